#pragma once
// The deseasonalisation's own helpers, shared by its files and its tests.
#include "stats/regression/regprivate.h"

namespace stats::seasonal {

// The plot picture of the main plot window.
using regression::PlotPicture;
// Yes/No box with the question icon: true for Yes.
using regression::askyes;

// The modal wait on the plot window with its button at the axis; true when
// the run must stop.
bool waitresults();

} // namespace stats::seasonal
