#pragma once
// Shared state of the plot content: the colour tables, the curve style and
// mark of the point being drawn, the bars and stacked values of histograms,
// the titles, information line and background picture of the plot. Header-only,
// needing only Qt Core. One instance, plot::content::pc; a test resets it with
// pc = {}. Variables that have a home elsewhere (the drawing layer, the plot
// frame, the in-memory curves, the options) are read from there.
#include "plot/content/colortables.h"
#include "plot/curves/state.h"
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace plot::content {

struct ContentState {
    // --- colour tables, curve styles and marks, points, bands and bars ---
    // The curve colours by colour number: palette 0..150 (0..139 filled,
    // the rest black) and the base colours 0..16. Both start filled, so a
    // plot drawn before the options dialog ever opened has its colours.
    PaletteTable palette = standardpalette();
    BaseTable basecolors = standardbasecolors();
    // The paper colour of the curve being drawn (the window colour is the
    // frame's pf.su.curcolor, which the frame's surface set-up reads too).
    std::int32_t prncolor = 0;
    // Start and end angles (radians) of the cone mark of the current curve.
    float markstart = 0, markend = 0;
    // The colour tables of a model picture: components 0..255 of entries
    // 0..palcount, as the companion's palette reader leaves them.
    runtime::Array<std::int16_t, 0, 255> palred{}, palgreen{}, palblue{};
    std::int16_t palcount = 0;
    // "o" when the point before the current one inside the selection
    // rectangle was found, "n" when not.
    QString prevfound;
    // Direction codes "0".."4" of the thick segments drawn so far, on the
    // window and on paper; emptied by the curve pass for each pass.
    QString winhist, paperhist;
    // The tag of the drawing routine at work, for error texts.
    QString curproc;
    // Stacked histogram values by (component, offset, block, curve):
    // component 1 or 2 the stacked value of the stacked axis, 3 the base of
    // the point's bar.
    plot::curves::XyTable cumulvalues;

    // --- titles, legend marks, information line and background pictures ---

};

inline ContentState pc;

} // namespace plot::content
