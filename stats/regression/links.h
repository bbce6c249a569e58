#pragma once
// What the statistics need of subsystems built after them. app/wiring.cpp
// fills these hooks; each starts with a working default, so the routines
// also run alone and `links = {}` restores the defaults.
#include <QString>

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

    // --- the grid -----------------------------------------------------------------
    // The grid's fromgrid: "grille" while a module runs on the grid's open
    // data set; "" (no grid) by default.
    std::function<QString()> fromgrid = [] { return QString(); };

    // --- the tests at 5% of the regression by classes ---------------------------
    // Run after the plots of a class regression when the tables are loaded;
    // nothing until those tests exist.
    std::function<void()> clstests = [] {};
};

inline RegressionLinks links;

} // namespace stats::regression
