#pragma once
// The selection rectangle over a plot picture, its zoom, and the curve
// selection the options dialog asks for.
#include <QString>

#include <cstdint>

namespace plot::window {

// --- selection and zoom -------------------------------------------------------------------
// A corner of the rectangle in plot units from a picture position of the
// current graph: the abscissa (the day number on a date axis) and the
// ordinate.
struct Corner {
    double x = 0;
    std::int32_t day = 0;
    double y = 0;
};
Corner cornerat(float px, float py);
// The selection-log line of a corner, for the press ("mousedw") or the
// release ("mouseup"), stamped with the time text given.
QString selectionline(const Corner &corner, bool press, const QString &stamp);
// Flags the points inside the rectangle and sets the zoomed ranges.
void zoomrect();
// The curves first..last to draw (0 and 0 every curve, last 0 the single
// curve first), with their ranks and the scales the selection asks for.
void selcurves(std::int16_t &first, std::int16_t &last);

} // namespace plot::window
