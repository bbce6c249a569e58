#pragma once
// What the plot content uses of the subsystems built after it. app/wiring.cpp
// fills these once those subsystems are in; each default is the plain form,
// and contentlinks = {} restores them.
#include <functional>

namespace plot::content {

struct ContentLinks {
    // --- the footer of a printed page (printing) ---
    // The footer line under the paper information line at paper row y.
    std::function<void(int row, int recordingflag)> prnow = [](int, int) {};
    // Puts the paper y on the row below the plot for a size factor.
    std::function<void(float factor)> setprintline = [](float) {};

    // --- the curve pass (printing) ---
    // The colour grid of plot window `window` copied to paper.
    std::function<void(int window)> copyfracpixels = [](int) {};
};

inline ContentLinks contentlinks;

} // namespace plot::content
