// One curve of a polar plot: every point placed around the polar centre at
// the angle of its sector, its mark drawn, and the polygons of the window
// and the printer closed on the first point for the surface fill.
#include "plot/content/polarcurves.h"

#include "plot/content/content.h"

#include "dataset/state.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/drivers.h"
#include "plot/frame/frame.h"
#include "plot/frame/surface.h"
#include "surfaces/surfaces.h"

#include "platform/runtime/convert.h"

#include <cmath>

namespace plot::content {

namespace {

using plot::curves::cv;
using plot::frame::pf;
using surfaces::drz;

// The angles the polar set-up gave: points beyond the last one are not
// placed.
std::int32_t placeable(std::int32_t n)
{
    const auto &angles = cv.sectorangle;
    // With no angles nothing is placed. Otherwise the count is cut to the last index of the table,
    // which courbe3 reads from index 1: 12 points with angles up to 8 give 8.
    if (angles.size() == 0)
        return 0;
    return std::min<std::int32_t>(n, angles.ubound());
}

QPoint rounded(float x, float y)
{
    return QPoint(runtime::CInt(x), runtime::CInt(y));
}

} // namespace

void courbe3(int &graph, int pass)
{
    pf.cursubmodule = QStringLiteral("courbe3");
    drz.wincurves[graph] = dataset::ds.ncurves;
    const int c = drz.curcurve;
    const bool paper = plot::frame::setpaperout(surfaces::isrecording(pass)) > 0;
    const std::int32_t n = placeable(dataset::ds.storedpoints[c]);
    const float cx = cv.polarcentre[graph][1], cy = cv.polarcentre[graph][2];
    const double scale = pf.winyscale[graph];
    const float f = plot::frame::polarpaperfactor();
    if (n >= 2) {
        runtime::DynArray<QPoint> &poly = plot::frame::polyslot(graph, c);
        if (poly.ubound() < n + 1)
            poly.redim(0, n + 1, true);
        // Slots 1 to n hold the points and n + 1 the closing one, so 5 points need indices 0 to 6,
        // a size of 7.
        if (paper && drz.prnpoly.size() > 0 && drz.prnpoly[c].size() <= n + 1)
            drz.prnpoly[c].redim(0, n + 1, true);
    }
    cv.curblock = 1;
    // The shared block and point are set before marquesw runs, since it is passed only the graph.
    for (cv.curpoint = 1; cv.curpoint <= n; ++cv.curpoint) {
        const std::int32_t k = cv.curpoint;
        const double r = double(cv.pointtab(2, k, 1, c)) * cv.ycoef[c];
        const double t = cv.sectorangle[k];
        cv.winptx(k, 1, c) = float(cx + r * scale * std::cos(t));
        // Window y grows downwards, hence the minus: centre (100, 100), scaled radius 50 and a
        // quarter turn give (100, 50).
        cv.winpty(k, 1, c) = float(cy - r * scale * std::sin(t));
        if (paper) {
            // Paper coordinates stay relative to the centre; onprinter adds the printer's centre
            // after scaling by f.
            cv.paperptx(k, 1, c) = float(r * pf.su.paperyscale * std::cos(t));
            cv.paperpty(k, 1, c) = float(-(r * pf.su.paperyscale * std::sin(t)));
        }
        // This changes the shared option itself, so mark 3 stays set after the curve is done.
        if (options::plotopts.pointmark == 0)
            options::plotopts.pointmark = 3;
        marquesw(graph);
        if (k < 2)
            continue;
        runtime::DynArray<QPoint> &poly = plot::frame::polyslot(graph, c);
        for (const std::int32_t v : {k - 1, k}) {
            poly[v] = rounded(cv.winptx(v, 1, c), cv.winpty(v, 1, c));
        }
        // Each pass closes the polygon anew: at k = 3 slot 4 holds point 1, then k = 4 overwrites
        // it with point 4 and closes in slot 5.
        poly[k + 1] = rounded(cv.winptx(1, 1, c), cv.winpty(1, 1, c));
        if (!paper || drz.prnpoly.size() == 0)
            continue;
        runtime::DynArray<QPoint> &prn = drz.prnpoly[c];
        auto onprinter = [&](std::int32_t v) {
            return rounded(f * cv.paperptx(v, 1, c) + pf.prnpolarx, f * cv.paperpty(v, 1, c) + pf.prnpolary);
        };
        prn[k - 1] = onprinter(k - 1);
        prn[k] = onprinter(k);
        prn[k + 1] = onprinter(1);
    }
}

} // namespace plot::content
