#pragma once
// What the deseasonalisation needs of subsystems built after it, and of its
// own stage still to come. app/wiring.cpp fills these hooks; each starts
// with a working default, so the module also runs alone and `links = {}`
// restores the defaults.
#include <QString>

#include <array>
#include <functional>

namespace stats::seasonal {

struct SeasonalLinks {
    // --- the grid -----------------------------------------------------------------
    // "grille" while the module runs on the grid's open data set.
    std::function<QString()> fromgrid = [] { return QString(); };

    // --- the trend of the deseasonalised series -------------------------------------
    // The results plot, the trend line and its tests; false when the run
    // must stop. Nothing to do until that stage exists.
    std::function<bool()> trendstage = [] { return true; };

    // --- the viewer (printing) ------------------------------------------------------
    // Prepares the viewer for the module word; without a viewer owner there
    // is nothing to prepare.
    std::function<void()> setviewer = [] {};
    // The three result pages the viewer prints by page.
    std::function<void(const std::array<QString, 3> &pages)> setdeaspages = [](const std::array<QString, 3> &) {};
};

inline SeasonalLinks links;

} // namespace stats::seasonal
