// The colour tables of the curves, the light-colour test of the options
// dialog, the colour look-up in a model picture's tables and the empty date
// part of the information line.
#include "plot/content/colors.h"

#include "plot/content/content.h"

#include "platform/companion/colours.h"

#include <algorithm>

namespace plot::content {

void initpalette()
{
    for (int i = 0; i < int(PaletteColors.size()); ++i)
        pc.palette[i] = PaletteColors[std::size_t(i)];
}

void initbasecolors()
{
    for (int i = 0; i < int(BaseColors.size()); ++i)
        pc.basecolors[i] = BaseColors[std::size_t(i)];
}

std::int16_t islight(std::int32_t colour)
{
    const bool light = companion::redelem(colour) > 192 && companion::grnelem(colour) > 192
                       && companion::bluelem(colour) > 192;
    return light ? 1 : 0;
}

std::int16_t colorindex(std::int32_t colour)
{
    if (pc.palcount == 0)
        return -1;
    // The companion's reader sets the count; the tables end at 255.
    const int last = std::min<int>(pc.palcount, 255);
    for (int i = 0; i <= last; ++i) {
        if (rgb(pc.palred[i], pc.palgreen[i], pc.palblue[i]) == colour)
            return std::int16_t(i);
    }
    return -1;
}

std::int32_t palettecolor(int index)
{
    return pc.palette[index];
}

plot::curves::cdatrec newcdat()
{
    plot::curves::cdatrec part;
    part.year = 0;
    part.month = QStringLiteral("***");
    part.day = 0;
    part.kind = QStringLiteral("*");
    return part;
}

} // namespace plot::content
