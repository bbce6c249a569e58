#pragma once
// The trend stage of a run: the fit of the deseasonalised series.

namespace stats::seasonal {

// The series of the fit from the deseasonalised one, by the model.
void trenddatafill();
// The sums, the line, its correlation and the statistics of its tests.
void trendfit();
// The results plot, the trend line, its equation and the tests; false when
// the run must stop.
bool trendstage();

} // namespace stats::seasonal
