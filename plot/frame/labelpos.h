#pragma once
// The spacing of the graduation labels and the text position where each
// label starts, on the window and on paper, by plot mode and font size.
#include <cstdint>

namespace plot::frame {

// Rows per label of a named y axis, columns per label of a named x axis and
// the first row of the y-label loop; more names than rows enlarge the plot.
void setdategrad();
// The x step of ticks and grid lines, and the step and start of the labels.
void setxsteps();
// The window position of the y label of the tick drawn at window row ticky:
// centred on it. False when the tick is too near the information line for
// its label to stand on it: no label is printed there.
bool ylabelpos(int window, float ticky);
// The same on paper, for the tick drawn at paper row ticky; paperarg goes to
// setpaperout.
void ylabelposprn(float ticky, int paperarg);
// The window position of an x label at offset; axisy is the y of the x axis.
void xlabelpos(int window, float offset, float axisy);
void xlabelposprn(float offset, int pad, float axisy);

} // namespace plot::frame
