#pragma once
// The tests of the trend at 5%.
#include <QStringList>

namespace stats::seasonal {

// The tests at 5% on the results picture, then the forecasts.
void deastests();
// The lines of the tests' results, in the user's language.
QStringList deastestlines();

} // namespace stats::seasonal
