#pragma once
// The forecasts of the two-variable regression.

namespace stats::regression {

// The forecasts and the fitness of typed couples on the fitted line, after
// the tests.
void reginference();

} // namespace stats::regression
