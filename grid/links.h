#pragma once
// What the grid needs of subsystems built after it, or not built yet. Each
// hook has a working default, so callers call it without testing; links = {}
// gives the defaults back.
#include <cstdint>
#include <functional>

namespace grid {

struct GridLinks {
    // --- statistics: the modules of the "statistiques" button ---------------------
    // Each one, seeing fromgrid "grille", works on the grid's open data set.
    std::function<void()> run_regression = [] {};
    std::function<void()> run_regclassgrid = [] {};
    std::function<void()> run_deseason = [] {};

    // --- generated curves -------------------------------------------------------------
    // The point count of the sets merged last (command "fusion").
    std::function<std::int32_t()> mergepoints = [] { return std::int32_t(0); };
};

inline GridLinks links;

} // namespace grid
