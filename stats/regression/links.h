#pragma once
// What the statistics need of subsystems built after them. app/wiring.cpp
// fills these hooks; each starts with a working default, so the routines
// also run alone and `links = {}` restores the defaults.
#include <functional>

namespace stats::regression {

struct RegressionLinks {
    // --- not built yet: generated curves ----------------------------------------
    // The bounds of the Julia and Mandelbrot window; 0 while that subsystem
    // is missing.
    std::function<double()> fracx1 = [] { return 0.0; };
    std::function<double()> fracx2 = [] { return 0.0; };
    std::function<double()> fracy1 = [] { return 0.0; };
    std::function<double()> fracy2 = [] { return 0.0; };
};

inline RegressionLinks links;

} // namespace stats::regression
