#pragma once
// The points and segments of a curve, on the window and on paper.
#include <cstdint>

namespace plot::content {

// Points and segments. mode 0 at once, 1 progressively, 3 sparing short
// segments (any sparing level forces 3); relative 1 runs from the current
// position by (x2, y2). The last argument is not read.
void pointline(int mode, int relative, float x1, float y1, float x2, float y2, std::int32_t colour,
               int extra);
void winpoint(int &graph, int mark, int extra, float x, float y, std::int32_t colour);
void prnpoint(int mark, int extra, float x, float y, std::int32_t colour);

} // namespace plot::content
