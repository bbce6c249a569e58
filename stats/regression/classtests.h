#pragma once
// The tests of the regression by classes.

namespace stats::regression {

// The tests at 5% of both lines of a class regression, written on the plot
// picture, then the forecasts on the all-points line. Needs calcul2 and the
// tables.
void clstests();

} // namespace stats::regression
