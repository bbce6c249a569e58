#pragma once
// The options of the next plot that the options dialog sets and the drawing
// layer and the plot frame read. Header-only, since both are built before
// the options; the dialog adds its other option variables here. A test
// resets them with options::plotopts = {}.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace options {

struct PlotOptions {
    // Plot-type flags, "O" chosen or "N".
    QString scatterplot;
    QString surfaceopt;
    QString histoplot;
    QString linehisto;
    QString stackplot;
    QString polarplot;
    QString threedplot;
    // Fill style 0..7 of surface and polar plots.
    std::int16_t fillstyle = 0;
    // Plot-type code of each plot window: its type letter ("0", "N", "S",
    // "H", "P", "3", "L", "E"), then "B" with a background picture.
    runtime::Array<QString, 0, 16> plotcode;
    // "o" when the box "OH" (less horizontal overscan) is ticked.
    QString overscanopt;

    // --- the frame steps and the end of a plot run ---
    // "n" a plot without grid lines, "o" with them.
    QString gridopt;
    // "O": the plot window stays visible while the plot is drawn.
    QString progdisplay;

    // --- information line, curve titles and background picture ---
    // "o" when the information line is drawn (option "tout"), "n" otherwise.
    QString infoline = QStringLiteral("o");
    // Title spacing of the window and paper curve titles, 0..1000.
    std::int16_t nameintscr = 0, nameintprn = 0;
    // "o" when the plot is limited to a typed range of curves.
    QString curvefilteron;
    // "o" when regression lines are drawn.
    QString regropt;
    // The background picture file of each plot window.
    runtime::Array<QString, 0, 16> winbackpic;

    // --- styles of the curves, marks, bands and bars ---
    // "O" when bars and curve segments are single lines (thick lines off).
    QString thinline = QStringLiteral("O");
    // "O" with the thick-line option ("trait épais").
    QString thickline;
    // Fill pattern text of thick bands and bars: "plein"/"solid",
    // "hachures longitudinales"/"longitudinal lines", "hachures
    // latérales"/"lateral side lines"; any other text fills nothing.
    QString fillpattern;
    // Point marks: 1 cones, 2 squares, 3 rounds, 4 pixels.
    std::int16_t pointmark = 1;
    // Sparing level 0..100 of short segments and close points; 0 is off.
    std::int16_t turbolevel = 0;
    // "o" once the advice against a stacked histogram across zero was shown.
    QString advisedonce;

    // --- the options dialog ---
    // "O" once lines were chosen as the plot type (the other type flags are
    // then all "N").
    QString lineplot;
    // "O" a rubber band in the plot window selects points to filter, "N"
    // off, "n" as the dialog loads.
    QString mousefilter;
    // "solid" filled areas outlined, "n" not, "dots" dotted.
    QString borderline;
    // The direction named by the reason of the bar-direction check.
    QString dirword;
    // The curve the last pass ended at is the plot content's
    // (plot::content::pc.donecurve); the dialog sets it to 0 as it loads.
    // The graduation tunings, one row per opening of the dialog in modes
    // "center" and "preglage"; the last row, gradrows, is the one filled.
    std::int16_t gradrows = 0;
    runtime::DynArray<runtime::Array<std::int16_t, 0, 4>> gradaxes;
    runtime::DynArray<runtime::Array<std::int16_t, 0, 2>> graddirs;
    runtime::DynArray<std::int16_t> gradwinh;
    runtime::DynArray<float> gradvalues;
    // "o" once a tuning value was typed or picked.
    QString gradvalueset;
    // The explanatory text of a load in mode "center", and the printer
    // notice that the information buttons append to it.
    QString optinfotext, prnnotetext;
    // The plot type word, fill style and thickness of the last OK, which
    // the next load selects again.
    QString lastplottype;
    std::int16_t lastfillstyle = 0, lastthickness = 0;
    // "*" when the last curve-filter entry ended with "*", "#" otherwise.
    QString curvefiltermark;
    // The curve numbers typed for the "cumul" option, from index 1 (the
    // flags that the plot reads are plot::curves::cv.cumulcurves).
    runtime::DynArray<std::int16_t> cumultyped;
    // The copies of the 18 option variables that "annulation" gives back.
    struct SavedOptions {
        QString histoplot, thickline, scatterplot, thinline, histdir, linehisto, stackplot,
            threedplot, surfaceopt, polarplot;
        std::int16_t thickness = 0, backpicok = 0, donecurve = 0;
        QString fixedscale, printopt;
        std::int16_t pointmark = 0;
        QString borderline, progdisplay;
    } savedopts;
};

inline PlotOptions plotopts;

// The plot types and options chosen, compared as the options form stores them.
inline bool threed() { return plotopts.threedplot == u"O"; }
inline bool polar() { return plotopts.polarplot == u"O"; }
inline bool histogram() { return plotopts.histoplot == u"O"; }
inline bool thinlines() { return plotopts.thinline == u"O"; }
inline bool regression() { return plotopts.regropt == u"o"; }
inline bool curvefilter() { return plotopts.curvefilteron == u"o"; }
inline bool noinfoline() { return plotopts.infoline == u"n"; }
inline bool nogrid() { return plotopts.gridopt == u"n"; }
inline bool showwhiledrawing() { return plotopts.progdisplay == u"O"; }
inline bool mousefilter() { return plotopts.mousefilter == u"O"; }
inline bool surfaceplot() { return plotopts.surfaceopt == u"O"; }
inline bool stacked() { return plotopts.stackplot == u"O"; }
inline bool thicklines() { return plotopts.thickline == u"O"; }
inline bool overscan() { return plotopts.overscanopt == u"o"; }
// The plot window's type letter is "P" (polar) and nothing follows it.
inline bool polarcode(int window) { return plotopts.plotcode[window] == u"P"; }

} // namespace options
