// The look of each curve: its colour, fill style and cone mark, whether a
// point is joined to the one before it, and the point marks on the plot
// window and on paper.
#include "plot/content/styles.h"

#include "plot/content/content.h"

#include "options/plotoptions.h"
#include "plot/curves/curves.h"
#include "plot/frame/frame.h"
#include "surfaces/surfaces.h"

#include "platform/runtime/vberror.h"

#include <cmath>

namespace plot::content {

namespace {

using plot::curves::cv;
using plot::frame::pf;

// The single-precision value of pi the marks are computed with.
constexpr float Pi = 3.1415927f;
// Light grey: marks drawn in it on the window would not show on the grey
// bands, so they are drawn black there.
constexpr std::int32_t LightGrey = 12632256;
constexpr float MarkRadius = 3;

int curcurve()
{
    return surfaces::drz.curcurve;
}

bool fullcircle()
{
    return std::fabs(pc.markstart - pc.markend) < 0.01f;
}

} // namespace

float marksides(int curve)
{
    if (curve <= 1)
        return 1000;
    if (curve <= 18)
        return float(curve);
    const int rest = curve % 18;
    return rest <= 1 ? 1000 : float(rest);
}

void setmarkangles(float sides)
{
    // Base colours count their changes from 0; no change yet has no cone, so
    // the mark is the full circle of a 1000-sided one.
    if (sides == 0)
        sides = 1000;
    pc.markstart = Pi / sides - Pi / 2;
    pc.markend = -(Pi / sides + Pi / 2);
}

void setcurstyle(int)
{
    const int c = curcurve();
    const int g = cv.curgraph;
    plot::frame::runstaterec &run = pf.runstate;
    float sides = 0;
    if (cv.coloropt == 2) {
        const std::int32_t colour = pc.basecolors[plot::curves::curvepalidx(c)];
        pf.su.curcolor = colour;
        if (colour != run.lastcolor) {
            run.lastcolor = colour;
            if (run.colorcount == 32767)
                runtime::raise(runtime::err::Overflow);
            ++run.colorcount;
        }
        sides = run.colorcount;
    } else {
        pf.su.curcolor = pc.palette[plot::curves::curvepalidx(c)];
        sides = marksides(c);
    }
    setmarkangles(sides);
    surfaces::drz_forecolor(191, g, pf.su.curcolor);
    if (options::surfaceplot())
        surfaces::drz.curvecolor[c][g] = pf.su.curcolor;
    // Odd curves get hollow marks, even ones filled marks.
    const bool even = c % 2 == 0;
    const int style = even ? 0 : 1;
    surfaces::drz_fillstyle(191, g, style);
    if (frame::colouranswered() && plot::frame::setpaperout(0) > 0) {
        surfaces::prz_fillstyle(style, 0);
        if (even)
            surfaces::prz_fillcolor(surfaces::colorpair{0, pf.su.curcolor});
    }
}

std::int16_t joinprev(std::int32_t i)
{
    const bool selection = pf.mfcorner1 == u"o" && pf.su.mfcorner2 == u"o";
    if (selection)
        return i > 1 && pc.prevfound == u"o" ? 1 : 0;
    return i > 1 ? 1 : 0;
}

void marquesw(int graph)
{
    const int c = curcurve();
    const float x = cv.winptx(cv.curpoint, cv.curblock, c);
    const float y = cv.winpty(cv.curpoint, cv.curblock, c);
    const std::int32_t colour = std::abs(double(pf.su.curcolor) - LightGrey) < 1000 ? 0 : pf.su.curcolor;
    switch (options::plotopts.pointmark) {
    case 1:
        if (fullcircle())
            surfaces::drz_circle(191, graph, x, y, MarkRadius, colour, 0, 0, 1, 2);
        else
            surfaces::drz_circle(191, graph, x, y, MarkRadius, colour, pc.markstart, pc.markend, 1, 0);
        break;
    case 2:
        surfaces::drz_line(191, graph, x - 2, y - 2, x + 2, y + 2, 0, 0, colour, QStringLiteral("B"));
        break;
    case 3:
        surfaces::drz_circle(191, graph, x, y, MarkRadius, colour, 0, 0, 1, 2);
        break;
    default:
        break;
    }
}

void marquesp()
{
    const int c = curcurve();
    // A polar point was just drawn by prnpoint: its mark is placed from the
    // paper's current position, which is that point.
    const bool relative = options::polar();
    const float x = relative ? 0 : cv.paperptx(cv.curpoint, cv.curblock, c);
    const float y = relative ? 0 : cv.paperpty(cv.curpoint, cv.curblock, c);
    const float r = MarkRadius;
    long colour = pc.prncolor;
    const int circlemode = relative ? 3 : 2;
    switch (options::plotopts.pointmark) {
    case 1:
        if (fullcircle())
            surfaces::prz_circle(x, y, r, colour, 0, 0, 1, circlemode);
        else
            surfaces::prz_circle(x, y, r, colour, pc.markstart, pc.markend, 1, relative ? 1 : 0);
        break;
    case 2:
        if (relative)
            surfaces::prz_line(-r, -r, 2 * r, 2 * r, 1, 1, colour, QStringLiteral("B"), QStringLiteral("marquesp"));
        else
            surfaces::prz_line(x - r, y - r, x + r, y + r, 0, 0, colour, QStringLiteral("B"),
                               QStringLiteral("marquesp"));
        break;
    case 3:
        surfaces::prz_circle(x, y, r, colour, 0, 0, 1, circlemode);
        break;
    default:
        break;
    }
}

} // namespace plot::content
