#pragma once
// The colour tables of the plot: the palette, the base colours and the
// lookups in them.
#include "plot/curves/state.h"

#include <cstdint>

namespace plot::content {

// Colour tables. initpalette writes entries 0..139 of the palette (the rest
// stay as they are); initbasecolors the 17 base colours.
void initpalette();
void initbasecolors();
// 1 when the red, green and blue components all exceed 192, else 0.
std::int16_t islight(std::int32_t colour);
// The first entry 0..palcount of the model picture's colour tables equal to
// the colour, -1 for none (and at once for an empty table); a count above
// 255 counts as 255.
std::int16_t colorindex(std::int32_t colour);
// The empty date part of the information line.
plot::curves::cdatrec newcdat();
// Palette entry index (0..150), for the subsystems built before the content.
std::int32_t palettecolor(int index);

} // namespace plot::content
