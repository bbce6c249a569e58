#pragma once
// pc: the plot content's state, "plot content" (plot/content).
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

#include <array>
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
    // 0..palcount, as the companion's palette reader leaves them when the
    // model loader reads the picture's palette.
    std::array<std::int16_t, 256> palred{}, palgreen{}, palblue{};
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
    // The texts of the four shifted bounds of the last window information
    // line; the paper line prints them as that line left them.
    QString x1text, x2text, y1text, y2text;
    float inforow = 0;            // window y of the information line
    float titleright = 0;         // window x where the title line ends
    std::int16_t infoendx = 0;    // window x reached by the last group
    std::int16_t infoendxp = 0;   // paper x reached by the last group
    float scrfactor = 0;          // scrwidth / 640
    // The data set's title, with its notes, and the curve selection: 1 for
    // a selected curve (0..ncurves), and how many are selected (set by the
    // plotting pipeline and the options dialog, read by the titles here).
    QString plottitle;
    runtime::DynArray<std::int16_t> curvesel;
    std::int16_t nselcurves = 0;

    // Read by the curve titles; their routines (the curve pass, the
    // regression lines, the printing set-up) set them.
    std::int16_t drawcount = 0;   // curves drawn in the pass
    runtime::DynArray<QString> regrtext;  // regression note of each curve

    // Background pictures: the model picture of each plot window, the
    // conversion result ("o", "n" or ""), whether choosebackpic left a
    // temporary bitmap ("o") in dataset::choice.basename, the picture size
    // as reported, the source rectangle, the window rectangle of each plot
    // window and the paper rectangle.
    runtime::Array<QString, 0, 16> winmodelpic;
    // The ranges a window plots after a mouse zoom, for its information
    // line; "o" in zoomed for such a window.
    struct ZoomRanges {
        QString zoomed;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    runtime::Array<ZoomRanges, 0, 16> winzoom{};
    QString bmcconv;
    QString backpictemp;
    runtime::Array<std::int32_t, 0, 5> bmpsize{};
    std::int32_t backsrcx = 0, backsrcy = 0, backsrcw = 0, backsrch = 0;
    runtime::Array<std::int16_t, 0, 16> backleft{}, backtop{}, backwidth{}, backheight{};
    float prnbackx = 0, prnbacky = 0, prnbackw = 0, prnbackh = 0;
    // The memory contexts of the hardcopy: the picture and its copy.
    std::int32_t picdc = 0, picdc2 = 0;

    // --- the curve pass, one curve, polar curves, regression lines, colour grids ---
    // The paper outputs of the pass (0 window only, 1 printer, 2 preview, 3
    // both) and its plot-type flags, "O" or "N", set at the start of a pass.
    std::int16_t curpaper = 0;
    QString curscatter, curhisto, cursurface, curlinehisto, curstack, cur3d;
    // "O" while the surface curve being drawn fits the polygon buffer.
    QString polyfill;
    // 1 when the point routines draw marks; -1 the curve coefficient applies
    // to every point, 0 the per-point weights.
    std::int16_t markflag = 0;
    std::int16_t wtmode = -1;
    // The curves to draw, entries 1..drawcount (drawcount is above).
    runtime::DynArray<std::int16_t> drawlist;
    // The curve list of a window of many curves: per curve and window the
    // length of the trimmed name and the colour, per window the total length,
    // and the centre's y of the list spot (its x is cv.listspotx).
    runtime::DynArray<runtime::DynArray<std::int16_t>> winnamelen;
    runtime::DynArray<runtime::DynArray<std::int32_t>> wincolour;
    runtime::DynArray<std::int16_t> winnamestotal;
    float listspoty = 0;
    // Cumulated window y of each point of a cumulated curve, indexed like the
    // point tables, so a cumulated curve of any length is drawn in full.
    plot::curves::PointTable cumpty;
    // The paper brush colours of filled areas.
    std::int32_t prnsurfc1 = 0, prnsurfc2 = 0;
    // The regression line of each curve, 0..ncurves: its end points in data
    // units, whether the line is determined, and its end points on the window
    // and on paper for the pass.
    struct RegrLine {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool determined = false;
        float winx1 = 0, winy1 = 0, winx2 = 0, winy2 = 0;
        float prnx1 = 0, prnx2 = 0;
    };
    runtime::DynArray<RegrLine> regrcoefs;
    std::int16_t regrdone = 0;
    double sumx = 0, sumy = 0;  // the sums of the last curve
    // The loop bounds of a colour grid for the plot mode.
    std::int16_t gridxstart = 0, gridxend = 0, gridystart = 0, gridyend = 0;
    float gridxstep = 0, gridystep = 0;
    QString gridyscaled;
    // The pixels of the model picture of each window, (window - 1, row,
    // column), and the picture's size; filled by the fractal engine.
    plot::curves::Table<std::int32_t, 3> fracpixels;
    std::int16_t fracwidth = 0, fracheight = 0;
    // The curve number at which the last polar, surface or grid pass ended.
    std::int16_t donecurve = 0;


    // --- comment lines and filter remarks ---
    // The lines typed in the editor for the bottom rows (1..freerows) and
    // the margin (1..25 - freerows), printed in place of member 4 when the
    // plot has no data-set file. Emptied when the editor starts for a new
    // plot, so the printing calls of that plot still find them.
    runtime::Array<QString, 1, 25> bottomtexts, margintexts;
};

inline ContentState pc;

// The curve being drawn is not a scatter plot.
inline bool notscatter() { return pc.curscatter == u"N"; }

} // namespace plot::content
