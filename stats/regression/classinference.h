#pragma once
// The forecasts of the regression by classes.

namespace stats::regression {

// The forecasts on the all-points line of a class regression, after its
// tests.
void clsinference();

} // namespace stats::regression
