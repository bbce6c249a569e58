#pragma once
// The polar angles and sectors of the points, and the radius jumps of a
// polar window.
#include <cstdint>

namespace plot::curves {

// --- polar angles and sectors -----------------------------------------------------------
void polarsectors(std::int16_t n);
float polarangle(std::int16_t g, float px, float py);

// --- polar radius range and jumps ---------------------------------------------------------
void reportjumps(std::int16_t w);

} // namespace plot::curves
