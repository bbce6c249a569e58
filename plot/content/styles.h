#pragma once
// The styles and point marks of the curves.
#include <cstdint>

namespace plot::content {

// Curve styles and marks. The number of mark sides of curve c (1000 draws a
// full circle), and the cone angles of n sides into markstart and markend
// (0 sides, which base colours can give, draws the full circle too).
float marksides(int curve);
void setmarkangles(float sides);
// Colour, mark angles, fore colour and fill style of the current curve on
// the plot window being built.
void setcurstyle(int flag);
// 1 when point i of the current curve is joined to the one before it.
std::int16_t joinprev(std::int32_t i);
// The point mark of the current point on plot window graph, and on paper.
void marquesw(int graph);
void marquesp();

} // namespace plot::content
