#pragma once
// The grid (module GRILLZ): the grid run, the pages and rows of the grid
// window, navigation, and the rules every way out of the grid applies. The
// state is grid::grid (grid/state.h); the window is grid::Feuille8.
#include "grid/navigation.h"
#include "grid/rows.h"
#include "grid/run.h"
#include "grid/state.h"
#include "grid/window.h"

#include <QString>

#include <cstdint>

namespace grid {

// The spreadsheet link: rows of a worksheet read over DDE into a data set.
void run_ddelink();

// The data's bounds the point entry keeps (double precision).
struct GridBounds {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    QString xshift, yshift;
};
inline GridBounds bounds;

} // namespace grid
