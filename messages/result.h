#pragma once
// The result display: the plot window's picture (surface 11) made a cleared
// text page in the result font before a module writes its result lines, the
// choice of that font, and the end of the display.
#include "messages/resultfont.h"

#include <QString>

#include <cstdint>

namespace messages {

// The chosen result font, kept for the plot code's own texts: on paper
// (prnfont...) and in the plot window (plotfont...). The one home of these
// fonts: the shell's start-up (getfonts) sets them to arial 8, the choice of
// a result font changes them, the plot and printing code read them.
struct ResultFontState {
    QString prnfontname = QStringLiteral("arial");
    float prnfontsize = 8;
    std::int16_t prnfontbold = 0;
    std::int16_t prnfontitalic = 0;
    QString plotfont = QStringLiteral("arial");
    float plotfontsize = 8;
    std::int16_t plotfontbold = 0;
    std::int16_t plotfontitalic = 0;
};

inline ResultFontState resfont;

void resultsetup();
// mode: 1 result picture, 2 grid, 3 plot pictures, 4 database form, 5 viewer;
// ask 1 takes a usable stored user font without a question.
void resultfont(int mode, int ask);
void resultclose();

} // namespace messages
