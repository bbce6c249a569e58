#pragma once
// The plot types of the options dialog, as other parts of the program name
// them.
#include <QString>

namespace options::dialog {

// "histvert" for 1, "histhori" for 2 (and the y range is to be computed
// again), "" for any other code.
QString defhstori(int code);

} // namespace options::dialog
