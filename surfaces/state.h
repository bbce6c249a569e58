#pragma once
// drz: the drawing layer's state, "drz" as in the drz_ drawing routines (surfaces).
// Shared state of the drawing layer: the targets checked last, the bound
// pictures, the tracked text positions and margins, the paper output of the
// pass, the pens and brushes and the plot-frames object. One instance,
// surfaces::drz; a test resets it with drz = {}.
#include "surfaces/graphobj.h"
#include "surfaces/nestimg.h"
#include "platform/runtime/array.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace ui {
class Form;
class PictureBox;
} // namespace ui

namespace surfaces {

// The targets checked last: picture and form codes with their indexes, then
// the window pen, the kept and the current fill-brush colour pairs.
struct DispSel {
    int piccode = 0, picindex = 0;
    int formcode = 0, formindex = 0;
    colorpair pen, keptbrush, brush;
};

struct PaperColors {
    colorpair pen, keptbrush, brush;
};

// A bound picture, forgotten when its form is destroyed.
struct BoundPicture {
    ui::PictureBox *picture = nullptr;
    QPointer<QWidget> alive;
    // The picture while its form lives (window.cpp).
    ui::PictureBox *get() const;
};

struct DrawingState {
    // "o" when the variations between successive points are plotted (point
    // tables doubled, no closing points for surfaces), "n" when they cannot
    // be, "" while still possible. Set by the in-memory curves and the
    // plotting pipeline; the polygons here are its first reader.
    QString variationopt;

    DispSel dispsel;
    QPointer<ui::Form> curform;
    BoundPicture curpic;      // every picture code but 11 and 191
    BoundPicture curplotpic;  // codes 11 and 191
    int lastautoredraw = 0;
    int curscalemode = 0;
    int clscount = 0;
    // Tracked text positions: textpos[code div 10][code mod 10][1 x, 2 y],
    // wintextpos[plot window][1 or 2][1 x, 2 y].
    runtime::Array<runtime::Array<runtime::Array<float, 0, 4>, 0, 3>, 0, 20> textpos;
    runtime::Array<runtime::Array<runtime::Array<float, 0, 4>, 0, 2>, 0, 16> wintextpos;
    // Label offsets: rows 1, 2 window y and x labels, 3, 4 paper; column 1
    // vertical, 2 horizontal; row 5 the read-out frame.
    runtime::Array<runtime::Array<float, 0, 2>, 0, 5> margins;
    // Paper output of the pass: 0 window only, 1 printer, 2 preview, 3 both.
    int paperout = 0;
    runtime::Array<long, 0, 10> paperprops;
    PaperColors papercolors;
    QString nopapershown;
    runtime::Array<long, 0, 16> windc;
    QString nobackpic, nosurface;
    graphobj screenpen, fillbrush, paperpen, paperbrush;

    // --- the filled areas of the curves --------------------------------------
    // The plot content fills them in as it draws the curves; the polygon
    // fills of this layer read them.
    runtime::DynArray<runtime::Array<long, 0, 16>> curvecolor;  // [curve][window]
    runtime::Array<int, 0, 16> wincurves;     // curves drawn in each window
    runtime::Array<int, 0, 16> winfillstyle;  // fill style 0..7 of each window's filled areas
    // Polygon points in device units: winpoly[window][curve][point], prnpoly[curve][point].
    runtime::Array<runtime::DynArray<runtime::DynArray<QPoint>>, 0, 16> winpoly;
    runtime::DynArray<runtime::DynArray<QPoint>> prnpoly;
    // The pen and fill colours of the surface polygons.
    long surfc1 = 0, surfc2 = 0;
    // The curve being drawn or filled.
    int curcurve = 0;
    // Made by the start-up routine (its frames measure the screen).
    std::unique_ptr<nestimg> nest;
};

inline DrawingState drz;

// The variations between successive points are plotted.
inline bool variationsplotted() { return drz.variationopt == u"o"; }
// The variations cannot be plotted.
inline bool novariations() { return drz.variationopt == u"n"; }
// The display cannot stretch pictures: no background picture can be chosen.
inline bool nobackpicture() { return drz.nobackpic == u"o"; }
// The display cannot fill the curves' polygons: no surface plot can be chosen.
inline bool nosurfaceplot() { return drz.nosurface == u"o"; }

} // namespace surfaces
