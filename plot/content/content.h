#pragma once
// The plot content: what the plot drivers draw inside and around the frame,
// the curves with their styles, marks, bands and bars, the titles, the
// information line and the background picture. Each family of routines has
// a header of its own named after its file; this one gathers them and
// declares the curve pass and the drawing of one curve.
#include "plot/content/axisdates.h"
#include "plot/content/backpic.h"
#include "plot/content/bars.h"
#include "plot/content/colorgrid.h"
#include "plot/content/colors.h"
#include "plot/content/comments.h"
#include "plot/content/cumul.h"
#include "plot/content/infoline.h"
#include "plot/content/infolinepaper.h"
#include "plot/content/points.h"
#include "plot/content/polarcurves.h"
#include "plot/content/regression.h"
#include "plot/content/state.h"
#include "plot/content/styles.h"
#include "plot/content/titles.h"

#include <QString>

#include <cstdint>

namespace plot::content {

// --- the curve pass and one curve ---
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
// One curve (curcurve) on plot window graph: its coordinate tables always,
// its drawing when draw is 1.
void courbe2(int &graph, int draw, int pass);
// Moves the current point of the curve onto the screen edge along its
// segment after an overflow; false when nothing could be moved.
bool ovfclip();

} // namespace plot::content
