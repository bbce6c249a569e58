#pragma once
// The plot content: what the plot drivers draw inside and around the frame,
// the curves with their styles, marks, bands and bars, the titles, the
// information line and the background picture.
#include "plot/content/state.h"

#include <cstdint>

namespace plot::content {

// --- colour tables, curve styles and marks, points, bands and bars ---

// --- titles, legend marks, information line and background pictures ---

} // namespace plot::content
