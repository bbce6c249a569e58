#pragma once
// The save dialog of a data set that has no file name yet, as the closing
// rewrite asks for one: the common dialog with the ".xy" filter.
#include <QString>

namespace dataset {

// The common dialog, open (save false) or save, with the ".xy" filter, on
// the folder of the current data file; the chosen path, empty when
// cancelled.
QString choosedatafile(bool save);

} // namespace dataset
