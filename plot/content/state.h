#pragma once
// Shared state of the plot content: the colour tables, the curve style and
// mark of the point being drawn, the bars and stacked values of histograms,
// the titles, information line and background picture of the plot. Header-only,
// needing only Qt Core. One instance, plot::content::pc; a test resets it with
// pc = {}. Variables that have a home elsewhere (the drawing layer, the plot
// frame, the in-memory curves, the options) are read from there.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace plot::content {

struct ContentState {
    // --- colour tables, curve styles and marks, points, bands and bars ---

    // --- titles, legend marks, information line and background pictures ---

};

inline ContentState pc;

} // namespace plot::content
