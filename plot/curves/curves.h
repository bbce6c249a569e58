#pragma once
// The in-memory curves and the drawing aids: sizing and allocating the point
// tables, loading the points of a data set into them, the variation plot,
// the filter codes of the points, and the small services the plot frame and
// the plot content call for every point or curve (weights, running totals,
// stacking, curve colours, polar angles, point identification, date parts).
// Each family but the loading has a header of its own named after its
// file. The shared state is in plot/curves/state.h.
#include "plot/curves/aids.h"
#include "plot/curves/filters.h"
#include "plot/curves/links.h"
#include "plot/curves/memory.h"
#include "plot/curves/points.h"
#include "plot/curves/polar.h"
#include "plot/curves/state.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace plot::curves {

// The points to plot of curves 1..n (those in memory), 0 for none.
long pointsupto(int n);

// --- loading -----------------------------------------------------------------------
// The walk of the "L" option: every point record of the main file into the
// point tables, with the shift, the range check, the filter, the weights and
// the variation staircase; message 1345 after it. False when cancelled.
// Each curve it walks ends held for all its stored points.
bool loadpoints();
// curvepoints and maxpoints after the walk.
void countstoplot();
// The variation offer of the plot preparation: showsel2, then the variation
// layout (1), nothing (0), or the cancel flag (9).
void offervariation();
// Replaces the points by the staircase of vartab.
void variationlayout();

} // namespace plot::curves
