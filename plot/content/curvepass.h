#pragma once
// The curve pass of a plot window: the pass flags, the list of curves, the
// curve-list tables, the curve colours, and every curve of the window for
// one pass of a driver.
#include <cstdint>

namespace plot::content {

// The curves of plot window `window` for one pass of a driver: titles,
// styles, regression lines, each curve on the window and, when the pass
// prints or previews, on paper; a model picture's colour grid instead.
void courbes(int &window, int windowflag, int recordingflag);
// The paper output and the plot-type flags of the pass.
void setpassflags(int recordingflag);
// The curves to draw into drawlist and drawcount.
void curvelist();
// The curve-list tables grown to windows 0..n, keeping their entries.
void preservadimcolem(int n);
// The colour of curve c, window and paper alike: the base colours with the
// base-colour option, else the palette.
std::int32_t curvecolour(int c);

} // namespace plot::content
