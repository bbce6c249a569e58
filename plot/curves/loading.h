#pragma once
// The loading of the points of a data set into the point tables, the counts
// of the points to plot, and the variation plot's staircase.

namespace plot::curves {

// The points to plot of curves 1..n (those in memory), 0 for none.
long pointsupto(int n);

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
