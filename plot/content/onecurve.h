#pragma once
// One curve on its plot window: the window and paper coordinates of its
// points and the points drawn as the plot type asks.

namespace plot::content {

// One curve (curcurve) on plot window graph: its coordinate tables always,
// its drawing when draw is 1.
void courbe2(int &graph, int draw, int pass);
// Moves the current point of the curve onto the screen edge along its
// segment after an overflow; false when nothing could be moved.
bool ovfclip();

} // namespace plot::content
