#pragma once
// The two fixed colour tables of the curves: the 140 palette colours and the
// 17 base colours, as 32-bit RGB values with red in the low byte. The content
// state starts from them, so a plot never finds its tables empty.
#include "platform/runtime/array.h"

#include <array>
#include <cstdint>

namespace plot::content {

// Palette entries 0..139, written as the hexadecimal value of blue, green and
// red from the high byte down. Some entries carry a blue component of 1 on
// purpose: they are the system's colours and are kept exactly.
inline constexpr std::array<std::int32_t, 140> PaletteColors = {
    0x3475BF, 0xFFFF00, 0x800000, 0x0000FF, 0x018080, 0x00FF00, 0x800080, 0xFF00FF, 0x000000, 0x808080,
    0xC0C0C0, 0x018000, 0x808000, 0x01FF00, 0xFFFFFF, 0x000080, 0x01FFFF, 0xFFF8F0, 0x87B8DE, 0xD7EBFA,
    0xA09E5F, 0xD4FF7F, 0x01FF7F, 0xFFFFF0, 0x1E69D2, 0xDCF5F5, 0x507FFF, 0xC4E4FF, 0xED9564, 0xCDEBFF,
    0xDCF8FF, 0xE22B8A, 0x3C14DC, 0x2A2AA5, 0xFFFF00, 0x8B0000, 0x20A5DA, 0x8B8B00, 0x2FFFAD, 0x0B86B8,
    0xF0FFF0, 0xA9A9A9, 0xB469FF, 0x016400, 0x5C5CCD, 0x6BB7BD, 0x82004B, 0x8B008B, 0xF0FFFF, 0x2F6B55,
    0x8CE6F0, 0x018CFF, 0xFAE6E6, 0xCC3299, 0xF5F0FF, 0x00008B, 0x01FC7C, 0x7A96E9, 0xCDFAFF, 0x8FBC8F,
    0xE6D8AD, 0x8B3D48, 0x8080F0, 0x4F4F2F, 0xFFFFE0, 0xD1CE00, 0xD2FAFA, 0xD30094, 0x90EE90, 0x9314FF,
    0xD3D3D3, 0xFFBF00, 0xC1B6FF, 0x696969, 0x7AA0FF, 0xFF901E, 0xAAB220, 0x2222B2, 0xFACE87, 0xF0FAFF,
    0x998877, 0x228B22, 0xDEC4B0, 0xDCDCDC, 0xE0FFFF, 0xFFF8F8, 0x32CD32, 0xFF00FF, 0xCBC0FF, 0xAACD66,
    0xDDA0DD, 0xCD0000, 0xE6E0B0, 0xD355BA, 0x8F8FBC, 0xDB7093, 0xE16941, 0x71B33C, 0x13458B, 0xEE687B,
    0x7280FA, 0x9AFA00, 0x60A4F4, 0xCCD148, 0x578B2E, 0x8515C7, 0xEEF5FF, 0x701919, 0x2D52A0, 0xFAFFF5,
    0xC0C0C0, 0xE1E4FF, 0xEBCE87, 0xB5E4FF, 0xCD5A6A, 0xADDEFF, 0x908070, 0xE6F5FD, 0xFAFAFF, 0x238E6B,
    0x7FFF00, 0x01A5FF, 0xB48246, 0x0145FF, 0x8CB4D2, 0xD670DA, 0xD8BFD8, 0xAAE8EE, 0x4763FF, 0x98FB98,
    0xD0E040, 0xEEEEAF, 0xEE82EE, 0x9370DB, 0xB3DEF5, 0xD5EFFF, 0xF5F5F5, 0xB9DAFF, 0x32CD9A, 0x3F85CD,
};

constexpr std::int32_t rgb(int red, int green, int blue)
{
    return std::int32_t(red) + 256 * std::int32_t(green) + 65536 * std::int32_t(blue);
}

// The base colours 0..16 that a data set's colour option 2 numbers.
inline constexpr std::array<std::int32_t, 17> BaseColors = {
    rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(0, 0, 255),    rgb(0, 0, 0),      rgb(255, 255, 0),
    rgb(0, 255, 255), rgb(255, 0, 255), rgb(180, 0, 0),    rgb(0, 180, 0),    rgb(0, 0, 180),
    rgb(180, 180, 0), rgb(0, 180, 180), rgb(180, 0, 180),  rgb(50, 180, 255), rgb(255, 180, 50),
    rgb(50, 255, 180), rgb(180, 255, 50),
};

// The palette table 0..150: entries 140..150 stay black.
using PaletteTable = runtime::Array<std::int32_t, 0, 150>;
using BaseTable = runtime::Array<std::int32_t, 0, 16>;

inline PaletteTable standardpalette()
{
    PaletteTable table;
    for (int i = 0; i < int(PaletteColors.size()); ++i)
        table[i] = PaletteColors[std::size_t(i)];
    return table;
}

inline BaseTable standardbasecolors()
{
    BaseTable table;
    for (int i = 0; i < int(BaseColors.size()); ++i)
        table[i] = BaseColors[std::size_t(i)];
    return table;
}

} // namespace plot::content
