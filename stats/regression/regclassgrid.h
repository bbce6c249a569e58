#pragma once
// The regression by classes on the grid's data.

namespace stats::regression {

// The same on the grid's open data set (fromgrid "grille"): every curve one
// class, no class sharing, no report; the scatter and the adjusted plot are
// drawn with the button under the scatter, and the tests come last.
void run_regclassgrid();

} // namespace stats::regression
