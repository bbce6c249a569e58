#pragma once
// The axes, bands and 3-D ribbons of the prog2 and prog3 modes.
#include <cstdint>

namespace plot::frame {

// --- axes, bands and 3-D ribbons of the prog2 and prog3 modes ----------------------
// The x axis and its bands; the window side only when pass is 1. axistop is
// the y at which the driver starts its paper y axis.
void axesprog2(int window, float axistop, int pass, int paperarg);
void axesprog3(int window, int pass, int paperarg);
// One curve segment as a 3-D ribbon on the window cv.curgraph and on paper.
void drawarrow(float x1, float y1, float x2, float y2, float angle, int depth, std::int32_t colour);
void line3pd(float x1, float y1, float x2, float y2, float angle, int depth, std::int32_t colour);

} // namespace plot::frame
