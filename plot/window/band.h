#pragma once
// The rubber band over a plot picture and the curve list of a crowded plot,
// with the tests the mouse handlers share.
#include <cstdint>
#include <vector>

namespace plot::window {

// --- shared by the mouse handlers -----------------------------------------------------
// True while a stored graph is shown again by the redisplay command.
bool redisplaying();
// The companion's language code: the character code of the language letter.
std::int16_t langcode();

// --- the rubber band --------------------------------------------------------------------
// Keeps the picture of the current graph's window as a selection starts,
// and puts it back at the release, which takes the band's outlines away.
void keepband();
void eraseband();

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

} // namespace plot::window
