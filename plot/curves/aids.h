#pragma once
// The drawing aids the plot frame and the plot content call for every point
// or curve: weights, running totals, stacking and curve colours.
#include <cstdint>
#include <optional>

namespace plot::curves {

// --- drawing aids ----------------------------------------------------------------------
void setweightmode(std::int16_t mode);
std::int16_t hasweightat(int c, float x);
float weightfactor(int c, std::int32_t k);
// The factor weightfactor gives every point of curve c, when it gives one
// factor for the whole curve (no per-point weights in force); none else.
std::optional<float> curvefactor(int c);
void runningtotals();
std::int16_t iscumulcurve(int c);
float stackbase(int c);

std::int16_t curvepalidx(int c);
// Drops the index of window x that stackbase keeps; the curve pass calls it
// when it starts drawing.
void resetstackindex();

} // namespace plot::curves
