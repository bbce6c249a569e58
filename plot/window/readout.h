#pragma once
// The read-out of the cursor position over a plot picture.
#include <QString>

#include <cstdint>
#include <optional>

namespace plot::window {

// --- the read-out ---------------------------------------------------------------------
// The read-out box of graph g placed on its finished plot, clear of its
// texts.
void placereadoutbox(int g);
// Digit counts of the read-out values of graph g.
std::int16_t xreaddigits(int g);
std::int16_t yreaddigits(int g);
// The read-out text of the cursor at (x, y) (mousex, mousey already stored)
// for graph g, live or from the window's stored values. No value on the
// anomaly of a redisplayed graph with a zero scale, which sets the anomaly
// text and flag instead.
std::optional<QString> readouttext(int g, bool redisplay, float x, float y);

} // namespace plot::window
