#pragma once
// The mouse over a plot picture: the read-out of the cursor position, the
// rubber band, the curve list of a crowded plot, the selection rectangle
// with its zoom, and the curve selection the options dialog asks for.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace plot::window {

// --- shared by the mouse handlers -----------------------------------------------------
// True while a stored graph is shown again by the redisplay command.
bool redisplaying();
// The companion's language code: the character code of the language letter.
std::int16_t langcode();

// --- the read-out ---------------------------------------------------------------------
// Digit counts of the read-out values of graph g.
std::int16_t xreaddigits(int g);
std::int16_t yreaddigits(int g);
// The read-out text of the cursor at (x, y) (mousex, mousey already stored)
// for graph g, live or from the window's stored values. No value on the
// anomaly of a redisplayed graph with a zero scale, which sets the anomaly
// text and flag instead.
std::optional<QString> readouttext(int g, bool redisplay, float x, float y);

// --- the curve list ---------------------------------------------------------------------
// The three tables handed to the curve-list display: name lengths and
// colours (1..251) and name codes (1..2501), index 0 unused.
struct CurveListTables {
    std::int16_t count = 0;
    std::vector<std::int16_t> lengths = std::vector<std::int16_t>(252, 0);
    std::vector<std::int16_t> codes = std::vector<std::int16_t>(2502, 0);
    std::vector<std::int32_t> colours = std::vector<std::int32_t>(252, 0);
};
inline constexpr int ListSlots = 251;
inline constexpr int ListCodes = 2501;
// The live tables of graph g from the drawing list (keeps the window's name
// codes and drawn count), and the tables of a redisplayed graph g.
CurveListTables livecurvelist(int g);
CurveListTables storedcurvelist(int g);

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
