#pragma once
// The tests of the two-variable regression.

namespace stats::regression {

// The tests at 5% of a and b and the interval of the error variance, then
// the forecasts. Needs calculs and the tables.
void regtests();

} // namespace stats::regression
