// Histogram bars: the window and paper bar of a point, vertical or
// horizontal, single lines or filled in one of three kinds, stacked on the
// curves below in a stacked histogram; the reset of the plot style options
// and the floor of the top margin, which live beside them.
#include "plot/content/bars.h"

#include "plot/content/content.h"

#include "plot/content/bands.h"

#include "options/plotoptions.h"
#include "plot/curves/curves.h"
#include "plot/frame/state.h"
#include "surfaces/surfaces.h"

#include "platform/runtime/convert.h"

namespace plot::content {

namespace {

using plot::curves::cv;
using plot::frame::pf;

// A bar seen along its axis (from base B to tip T) and across it (offset k
// from the line through the point P). A vertical bar runs along y and
// widens in x, to the right (s = +1) unless every x is negative; a
// horizontal bar runs along x and widens upward on the screen unless every
// y is negative. The pen draws on the plot window or on paper.
class BarPen {
public:
    BarPen(bool vertical, bool paper, float across, std::int32_t colour, QString tag = QString())
        : vertical_(vertical), paper_(paper), p_(across), colour_(colour), tag_(std::move(tag))
    {
        s_ = vertical ? (pf.plotx2 >= 0 ? 1.0f : -1.0f) : (pf.ploty2 >= 0 ? 1.0f : -1.0f);
    }

    // Absolute stroke from (along a1, offset o1) to (along a2, offset o2).
    void line(float a1, float o1, float a2, float o2)
    {
        const QPointF from = at(a1, o1), to = at(a2, o2);
        stroke(float(from.x()), float(from.y()), float(to.x()), float(to.y()), 0);
    }
    // Stroke from the current position by da along and do across.
    void by(float da, float dof)
    {
        const QPointF d = delta(da, dof);
        stroke(0, 0, float(d.x()), float(d.y()), 1);
    }
    // Moves the current position by da along and do across.
    void move(float da, float dof)
    {
        const QPointF d = delta(da, dof);
        if (d.x() != 0)
            movex(float(d.x()), 1);
        if (d.y() != 0)
            movey(float(d.y()), 1);
    }
    void moveto(float a, float o)
    {
        const QPointF p = at(a, o);
        movex(float(p.x()), 0);
        movey(float(p.y()), 0);
    }

private:
    QPointF at(float along, float offset) const
    {
        if (vertical_)
            return {p_ + s_ * offset, along};
        return {along, p_ - s_ * offset};
    }
    QPointF delta(float da, float dof) const
    {
        if (vertical_)
            return {s_ * dof, da};
        return {da, -s_ * dof};
    }
    void stroke(float x1, float y1, float x2, float y2, int step)
    {
        if (paper_) {
            long colour = colour_;
            surfaces::prz_line(x1, y1, x2, y2, step, step, colour, QString(), tag_);
        } else {
            surfaces::drz_line(191, cv.curgraph, x1, y1, x2, y2, step, step, colour_, QString());
        }
    }
    void movex(float v, int relative)
    {
        if (paper_)
            surfaces::prz_currentx(v, relative, 0);
        else
            surfaces::drz_currentx(191, cv.curgraph, v, relative, 0);
    }
    void movey(float v, int relative)
    {
        if (paper_)
            surfaces::prz_currenty(v, relative, 0);
        else
            surfaces::drz_currenty(191, cv.curgraph, v, relative, 0);
    }

    bool vertical_;
    bool paper_;
    float p_;
    float s_ = 1;
    std::int32_t colour_;
    QString tag_;
};

int thickness()
{
    return pf.sc.thickness;
}

int longstep()
{
    return thickness() <= 15 ? 2 : 4;
}

// Kind 1 on the window: one stroke per unit across, running alternately
// from the tip back and from the base up.
void solidwindow(BarPen &pen, float b, float t)
{
    const float u = t > b ? 1.0f : t < b ? -1.0f : 0.0f;
    for (int i = 1; i <= thickness(); ++i) {
        if (i == 1)
            pen.line(b, 0, t, 0);
        pen.move(0, 1);
        const float e = i % 2 == 1 ? 1.0f : -1.0f;
        pen.move(-e * u, 0);
        pen.by(-e * (t - b), 0);
    }
}

// Kind 1 on paper: nested three-sided rectangles of widths 1 to th.
void solidpaper(BarPen &pen, bool vertical, float b, float t)
{
    for (int i = 1; i <= thickness(); ++i) {
        if (vertical || i == 1)
            pen.line(b, 0, t, 0);
        else
            pen.moveto(t, 0);
        pen.by(0, float(i));
        pen.by(-(t - b), 0);
        pen.by(0, -float(i));
    }
}

// Kind 2: lines along the bar at offsets p, 2p, 3p, ... after the axis,
// each closed at both ends.
void longitudinal(BarPen &pen, float b, float t, int limit, int p)
{
    for (int c = 1; c <= limit; c += p) {
        if (c == 1) {
            pen.line(b, 0, t, 0);
            continue;
        }
        if (c == p + 1)
            c = p;
        pen.line(t, 0, t, float(c));
        pen.by(-(t - b), 0);
        pen.by(0, -float(c));
    }
}

// Kind 3: the axis, the tip cap, lines across every 3 units from 3 inside
// the tip toward the base, the base cap and the far side.
void lateral(BarPen &pen, float b, float t, int q)
{
    const float th = float(thickness());
    pen.line(b, 0, t, 0);
    pen.by(0, th);
    const std::int16_t n = runtime::CInt(double(t) - double(b));
    for (int j = q; q > 0 ? j <= n : j >= n; j += q)
        pen.line(t - float(j), 0, t - float(j), th);
    pen.line(b, 0, b, th);
    pen.line(b, th, t, th);
}

void drawwindowbar(bool vertical, int kind, int step, float base, float across, std::int32_t colour)
{
    const int c = surfaces::drz.curcurve;
    const float tip = vertical ? float(cv.winpty(cv.curpoint, cv.curblock, c))
                               : float(cv.winptx(cv.curpoint, cv.curblock, c));
    BarPen pen(vertical, false, across, colour);
    switch (kind) {
    case 1:
        solidwindow(pen, base, tip);
        break;
    case 2:
        // A horizontal window bar stops one unit short of the thickness.
        longitudinal(pen, base, tip, vertical ? thickness() : thickness() - 1, step);
        break;
    case 3:
        lateral(pen, base, tip, step);
        break;
    default:
        break;
    }
}

bool stacked(int curve)
{
    return options::stacked() && curve != 1;
}

int stepof(int kind, float length)
{
    if (kind == 2)
        return longstep();
    if (kind == 3)
        return length > 0 ? 3 : -3;
    return 1;
}

// A stacked bar near curve 1's bar at the same point is drawn on curve 1's
// line: within a tenth of curve 1's coordinate, compared in single precision.
bool nearcurve1(float own, float first)
{
    return float(own - first) <= float(first * 10.0f / 100.0f);
}

// Where a vertical bar of the point stands: its base B and across P, on the
// window (paper false) or on paper.
struct Placement {
    float base = 0;
    float across = 0;
};

Placement vertical(int curve, int block, std::int32_t point, bool paper)
{
    const int g = cv.curgraph;
    const float ownx = cv.winptx(point, block, curve);
    Placement at;
    at.across = paper ? float(cv.paperptx(point, block, curve)) : ownx;
    if (!stacked(curve)) {
        at.base = pf.fp.winbottom[g];
        return at;
    }
    // Window and paper share their y, so the stack base serves both.
    at.base = plot::curves::stackbase(curve);
    const float firstx = cv.winptx(point, block, 1);
    if (frame::namedvariable() && nearcurve1(ownx, firstx))
        at.across = paper ? float(cv.paperptx(point, block, 1)) : firstx;
    return at;
}

Placement horizontal(int curve, int block, std::int32_t point, bool paper)
{
    const float owny = cv.winpty(point, block, curve);
    Placement at;
    at.across = owny;
    if (!stacked(curve)) {
        at.base = paper ? pf.paperleft : pf.sc.plotleft;
        return at;
    }
    if (paper) {
        // The previous curve's paper bar end; no point there reads 0, which
        // stands for the axis as on the window.
        const float below = cv.paperptx(point, block, curve - 1);
        at.base = below == 0 ? pf.paperleft : below;
    } else {
        at.base = cv.winptx(point, block, curve - 1);
    }
    const float firsty = cv.winpty(point, block, 1);
    if (nearcurve1(owny, firsty))
        at.across = firsty;
    return at;
}

void paperbar(bool vertical, int curve, int block, std::int32_t point)
{
    const Placement at = vertical ? plot::content::vertical(curve, block, point, true)
                                  : horizontal(curve, block, point, true);
    const float tip = vertical ? float(cv.winpty(point, block, curve)) : float(cv.paperptx(point, block, curve));
    const QString tag = vertical ? QStringLiteral("histovp2") : QStringLiteral("histohp2");
    if (options::thinlines()) {
        // A single line stands on the point's own line, as on the window.
        const float own = vertical ? float(cv.paperptx(point, block, curve)) : float(cv.winpty(point, block, curve));
        BarPen(vertical, true, own, pc.prncolor, tag).line(at.base, 0, tip, 0);
        return;
    }
    BarPen pen(vertical, true, at.across, pc.prncolor, tag);
    const float length = tip - at.base;
    switch (fillkind(options::plotopts.fillpattern)) {
    case 1:
        solidpaper(pen, vertical, at.base, tip);
        break;
    case 2:
        longitudinal(pen, at.base, tip, thickness(), longstep());
        break;
    case 3:
        lateral(pen, at.base, tip, (vertical ? length >= 0 : length > 0) ? 3 : -3);
        break;
    default:
        break;
    }
}

} // namespace

void hbarrev(int kind, int step, float base, float across, std::int32_t colour)
{
    pf.cursubmodule = QStringLiteral("hbarrev");
    drawwindowbar(true, kind, step, base, across, colour);
}

void hbarrevx(int kind, int step, float across, float base, std::int32_t colour)
{
    drawwindowbar(false, kind, step, base, across, colour);
}

void histovw(int curve, int block, std::int32_t point)
{
    const Placement at = vertical(curve, block, point, false);
    const float tip = cv.winpty(point, block, curve);
    const std::int32_t colour = pf.su.curcolor;
    if (options::thinlines()) {
        surfaces::drz_line(191, cv.curgraph, at.across, at.base, cv.winptx(point, block, curve), tip, 0, 0, colour,
                           QString());
        return;
    }
    const int kind = fillkind(options::plotopts.fillpattern);
    hbarrev(kind, stepof(kind, tip - at.base), at.base, at.across, colour);
}

void histohw(int curve, int block, std::int32_t point)
{
    // The previous curve has no point here: its bar ends on the axis.
    if (curve >= 2 && float(cv.winptx(point, block, curve - 1)) == 0)
        cv.winptx(point, block, curve - 1) = pf.sc.plotleft;
    const Placement at = horizontal(curve, block, point, false);
    const float ownx = cv.winptx(point, block, curve);
    const float owny = cv.winpty(point, block, curve);
    const std::int32_t colour = pf.su.curcolor;
    if (options::thinlines()) {
        surfaces::drz_line(191, cv.curgraph, at.base, owny, ownx, owny, 0, 0, colour, QString());
        return;
    }
    const int kind = fillkind(options::plotopts.fillpattern);
    hbarrevx(kind, stepof(kind, ownx - at.base), at.across, at.base, colour);
}

void histovp2(int curve, int block, std::int32_t point)
{
    paperbar(true, curve, block, point);
}

void histohp2(int curve, int block, std::int32_t point)
{
    paperbar(false, curve, block, point);
}

QString resetplotopts()
{
    options::PlotOptions &o = options::plotopts;
    o.histoplot = QStringLiteral("N");
    o.thickline = QStringLiteral("N");
    o.scatterplot = QStringLiteral("N");
    o.thinline = QStringLiteral("O");
    pf.sc.histdir = QStringLiteral("histvert");
    o.linehisto = QStringLiteral("N");
    o.stackplot = QStringLiteral("N");
    o.threedplot = QStringLiteral("N");
    o.surfaceopt = QStringLiteral("N");
    o.polarplot = QStringLiteral("N");
    pf.sc.thickness = 0;
    o.advisedonce.clear();
    pf.printopt.clear();
    return QString();
}

float scaledmargin(int n)
{
    return std::max(float(n) * pf.sizefactor, pf.plottop);
}

} // namespace plot::content
