#pragma once
// The result display: the plot window's picture (surface 11) made a cleared
// text page in the result font before a module writes its result lines, the
// choice of that font, and the end of the display.
#include <QString>

#include <cstdint>
#include <functional>

namespace messages {

struct ResultFont {
    QString name;
    float size = 8;
    std::int16_t bold = 0;
    std::int16_t italic = 0;
};

// The chosen result font, kept for the plot code's own texts: on paper
// (prnfont...) and in the plot window (plotfont...).
struct ResultFontState {
    QString prnfontname;
    float prnfontsize = 0;
    std::int16_t prnfontbold = 0;
    std::int16_t prnfontitalic = 0;
    QString plotfont;
    float plotfontsize = 0;
    std::int16_t plotfontbold = 0;
    std::int16_t plotfontitalic = 0;
};

inline ResultFontState resfont;

// Surfaces, dialogs and state of later subsystems; app/ fills them.
struct ResultLinks {
    // resultsetup's steps on the plot side: plotresize "o", the plot
    // window's Commande1 hidden, surface 11 in twips, frame 0 current and
    // hidden without redrawing, surface 11 redrawn automatically.
    std::function<void()> preparesurface;
    // drz_cls on surface 11.
    std::function<void()> clearsurface;
    // resultclose's last step: frame 0 current and shown again.
    std::function<void()> showframe0;
    // The stored user font (hasuserfont, userfont, userfontsize).
    std::function<bool()> hasuserfont;
    std::function<ResultFont()> userfont;
    // fontdialog(4, name, flags, size, smallest, largest); its results go to
    // dlgresult items 5 to 8.
    std::function<void(const QString &name, long flags, int size, int smallest, int largest)> fontdialog;
    std::function<QString &(int item)> dlgresult;
    std::function<void(const QString &)> setprnfontname;
    std::function<void(float)> setprnfontsize;
    // Gives the font to the target of a mode: 2 the grid, 3 surface 191 of
    // the graph being built and the plot window's picture (after surface
    // 11), 4 the database form's picture, 5 the viewer (screen and paper).
    // Mode 1 and the first target of mode 3 are surface 11.
    std::function<void(int mode, const ResultFont &)> applyfont;
    // Sets the font of surface 11.
    std::function<void(const ResultFont &)> surfacefont;
    // The filter anomaly flag filtererr of the plotting pipeline.
    std::function<std::int16_t &()> filtererr;
};

inline ResultLinks resultlinks;

void resultsetup();
// mode: 1 result picture, 2 grid, 3 plot pictures, 4 database form, 5 viewer;
// ask 1 takes a usable stored user font without a question.
void resultfont(int mode, int ask);
void resultclose();

} // namespace messages
