// The overlap bellows model: one pattern symmetric about the x axis, a
// whole left/right face in the middle, the top and bottom faces beside it,
// half left/right faces and overlap strips on its outer edges; over the
// total length (overlaplines) and between the frames (overlapframes), both
// layers in one lines file.
#include "drawings/overlap.h"

#include "drawings/bellows.h"
#include "drawings/bellowsframe.h"
#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "platform/runtime/convert.h"
#include "shell/utils.h"

#include <array>
#include <cmath>

namespace drawings {

namespace {

using namespace bellows;

// The vector w·u halved, the product taken first.
Point half(double w, Point u) { return {w * u.x / 2, w * u.y / 2}; }

// The running angle of the pattern: each new value is stored as a single
// and its sine, cosine and tangent are taken of the stored value.
class Angle {
public:
    void set(double t) { t_ = runtime::CSng(t); }
    void add(double a) { set(double(t_) + a); }
    double value() const { return t_; }
    Point up() const { return {-std::sin(double(t_)), std::cos(double(t_))}; }
    Point down() const { return {-std::sin(double(t_)), -std::cos(double(t_))}; }

private:
    float t_ = 0;
};

// Half the single-precision pi.
double halfpi() { return double(3.1415927f) / 2; }

// The outer edges of the overlap strips, w beyond the edges of the half
// faces.
void strips(Angle &t, double w, const Segment &upper, const Segment &lower, Segment &seven, Segment &eight)
{
    t.add(halfpi());
    const double c = std::cos(t.value());
    const double s = std::sin(t.value());
    const Point outward{w * c, w * s};
    const Point inward{w * c, -w * s};
    seven = {upper.first + outward, upper.second + outward};
    eight = {lower.first + inward, lower.second + inward};
}

// The cross lines 9..22: the longitudinal lines they join, at the front
// ("o", first points) or at the rear ("c", second points).
struct Cross {
    int a;
    int b;
    const char *side;
};
constexpr Cross Crosses[7] = {
    {1, 2, "side"}, {1, 3, "top"}, {2, 4, "top"}, {3, 5, "overl-side"},
    {5, 7, "overl"}, {4, 6, "overl-side"}, {6, 8, "overl"},
};

QString crosslabel(int i)
{
    const Cross &c = Crosses[(i - 9) / 2];
    return QStringLiteral("*line %1-%2").arg(c.a).arg(c.b) + (i % 2 == 1 ? QStringLiteral("o") : QStringLiteral("c"));
}

// Stores the longitudinal lines 1..8 and the cross lines; from[k] is the
// segment a cross line of row k starts on (its first named line, or the
// help line standing for it).
void storelines(const std::array<Segment, 9> &lon, const std::array<Segment, 7> &from)
{
    for (int i = 1; i <= 8; ++i)
        setsegment(i, lon[std::size_t(i)]);
    for (int k = 0; k < 7; ++k) {
        const Segment &a = from[std::size_t(k)];
        const Segment &b = lon[std::size_t(Crosses[k].b)];
        const QString side = QLatin1String(Crosses[k].side);
        setsegment(9 + 2 * k, {a.first, b.first}, side);
        setsegment(10 + 2 * k, {a.second, b.second}, side);
    }
}

std::array<Segment, 7> namedfrom(const std::array<Segment, 9> &lon)
{
    std::array<Segment, 7> from;
    for (int k = 0; k < 7; ++k)
        from[std::size_t(k)] = lon[std::size_t(Crosses[k].a)];
    return from;
}

bool istop(int i) { return dwg.linetab[i].side == QLatin1String("top"); }
bool iseven(int i) { return shell::iseven(std::int16_t(i)) != 0; }

// What the lines of a layer are compared with.
struct Expected {
    double corner[2];  // lines 1..4, top then side
    double centre;     // lines 5..ncorner
    double front[2];   // the front cross lines, top then side
    double rear[2];    // the rear cross lines
};

// The check of a cross line of the middle, top or bottom face against E;
// front tells a front ("o") line from a rear one.
using CrossCheck = Check (*)(double length, double expected, bool top, bool front);

// The check of a longitudinal line, or of the cross lines of the middle,
// top and bottom faces; the cross lines of the half faces and the strips
// have none.
Check check(int i, int ncorner, const Expected &e, CrossCheck cross)
{
    const linerec &line = dwg.linetab[i];
    const bool top = istop(i);
    Check c;
    if (i <= 4) {
        c = lengthcheck(line.length, e.corner[top ? 0 : 1], sideword(top));
    } else if (i <= ncorner) {
        c.blue = nearequal(line.length, e.centre);
        c.text = fix(runtime::CSng(line.length - e.centre), 4);
        c.message = 1418;
    } else if (i <= 14) {
        const bool front = !iseven(i);
        c = cross(line.length, (front ? e.front : e.rear)[top ? 0 : 1], top, front);
    } else {
        c.shown = false;
        c.counted = 2;
    }
    return c;
}

QStringList layer(int ncorner, int nlines, const QString &caption, const QString &colour, const QString &ending,
                  bool tagged)
{
    QStringList lines = layerhead(caption, colour);
    for (int i = 1; i <= nlines; ++i) {
        if (i > ncorner) {
            lines << crosslabel(i) + ending << linerecord(i);
            continue;
        }
        QString record = linerecord(i);
        if (tagged && i <= 6)
            record += QStringLiteral(" <") + QStringLiteral("bord") + (i <= 4 ? QStringLiteral(">") : QStringLiteral("inf>"));
        lines << QStringLiteral("*line %1").arg(i) + ending << record;
    }
    return lines;
}

// --- the pattern over the total length ------------------------------------------------

void totalgeometry()
{
    const bellowsrec &bel = dwg.bel;
    const double a = bel.alphaxrad;
    const double b = bel.alphayrad;
    const double length = bel.cenlensid + 5;
    std::array<Segment, 9> lon{};
    Angle t;
    t.set(b);
    const double rise = length * std::tan(t.value());
    const double h = double(bel.wffyex) / 2;
    lon[1] = {{0, h}, {length, h + rise}};
    lon[2] = {{0, -h}, {length, -h - rise}};
    t.add(a);
    lon[3] = {lon[1].first + double(bel.wffxex) * t.up(), lon[1].second + bel.rearwidthext * t.up()};
    lon[4] = {lon[2].first + double(bel.wffxex) * t.down(), lon[2].second + bel.rearwidthext * t.down()};
    t.add(a + b);
    lon[5] = {lon[3].first + half(bel.wffyex, t.up()), lon[3].second + half(bel.rearheightext, t.up())};
    lon[6] = {lon[4].first + half(bel.wffyex, t.down()), lon[4].second + half(bel.rearheightext, t.down())};
    strips(t, bel.overlaplen, lon[5], lon[6], lon[7], lon[8]);
    storelines(lon, namedfrom(lon));
}

// Over the total length the cross lines show their figures as general
// texts, the widths as the singles they are.
Check totalcross(double length, double expected, bool top, bool)
{
    Check c;
    c.blue = nearequal(runtime::CSng(length - expected), 0);
    c.text = sideword(top) + gen(length) + QStringLiteral(" ; ") + gen(runtime::CSng(expected));
    return c;
}

// --- the pattern between the frames ---------------------------------------------------

void framegeometry()
{
    const bellowsrec &bel = dwg.bel;
    const double a = bel.alphaxrad;
    const double b = bel.alphayrad;
    const double xs = bel.extralensid;
    const double xt = bel.extralentop;
    const double ls = bel.cenlensidfrm;
    const double lt = bel.cenlentopfrm;
    // Help lines laid out from the frame positions of the left/right
    // sections (sid) and of the top/bottom sections (top).
    Segment sid[5];
    Segment top[5];
    Angle t;
    t.set(b);
    const double tangent = std::tan(t.value());
    const double hw = double(bel.wff) / 2;
    const double hy = double(bel.wffydif) / 2;
    sid[1] = {{xs, hw}, {xs + ls, hw + ls * tangent}};
    sid[2] = {{xs, -hw}, {xs + ls, -hw - ls * tangent}};
    top[1] = {{xt, hy}, {xt + lt, hy + lt * tangent}};
    top[2] = {{xt, -hy}, {xt + lt, -hy - lt * tangent}};
    t.add(a);
    sid[3] = {sid[1].first + double(bel.wffxdif) * t.up(), sid[1].second + double(bel.rearwidth) * t.up()};
    top[3] = {top[1].first + double(bel.wff) * t.up(), top[1].second + double(bel.rearwidth) * t.up()};
    sid[4] = {sid[2].first + double(bel.wffxdif) * t.down(), sid[2].second + double(bel.rearwidth) * t.down()};
    top[4] = {top[2].first + double(bel.wff) * t.down(), top[2].second + double(bel.rearwidth) * t.down()};
    t.add(a + b);
    std::array<Segment, 9> lon{};
    lon[1] = sid[1];
    lon[2] = sid[2];
    lon[3] = top[3];
    lon[4] = top[4];
    // The half faces start on a left/right help line and end on a
    // top/bottom one.
    lon[5] = {sid[3].first + half(bel.wff, t.up()), top[3].second + half(bel.rearheightadj, t.up())};
    lon[6] = {sid[4].first + half(bel.wff, t.down()), top[4].second + half(bel.rearheightadj, t.down())};
    strips(t, bel.overlaplen, lon[5], lon[6], lon[7], lon[8]);
    std::array<Segment, 7> from = namedfrom(lon);
    from[1] = top[1];
    from[2] = top[2];
    from[3] = sid[3];
    from[5] = sid[4];
    storelines(lon, from);
}

// Between the frames every front cross line is compared with the front
// frame and shows no side word.
Check framecross(double length, double expected, bool top, bool front)
{
    return lengthcheck(length, expected, front ? QString() : sideword(top));
}

// Both layers of the model: the figures list the layer's lengths (the
// centre lengths top and side, the corner length top), the checks take the
// layer's cross check.
bool listlayer(int ncorner, int nlines, void (*geometry)(), const double (&lengths)[3], const Expected &e,
               CrossCheck cross)
{
    const auto figured = [&lengths] {
        const bellowsrec &bel = dwg.bel;
        figures(msg(1416), {fix(lengths[0], 5), fix(lengths[1], 5), fix(lengths[2], 5)},
                {fix(bel.alphaxrad, 5), fix(bel.alphayrad, 5)});
    };
    return layerlines(nlines, geometry, figured, [&](int i) { return check(i, ncorner, e, cross); }, false);
}

} // namespace

void overlaplines(int ncorner, int nlines, int &rc)
{
    const bellowsrec &bel = dwg.bel;
    const Expected e{
        {bel.cornlentop, bel.cornlensid}, bel.cenlensid, {bel.wffxex, bel.wffyex}, {bel.rearwidth, bel.rearheight}};
    const bool listed =
        listlayer(ncorner, nlines, totalgeometry, {bel.cenlentop, bel.cenlensid, bel.cornlentop}, e, totalcross);
    if (!openlisted(listed, QStringLiteral("devov-form-coord-shifting.txt"), rc))
        return;
    writelines(dwg.fileno1, linesheader(QStringLiteral("forme développée overlap"), 44, gen(bel.sidespacing),
                                        QStringLiteral("overlap")));
    writelines(dwg.fileno1, layer(ncorner, nlines, msg(1428), QStringLiteral("$$color1"), QStringLiteral("-spt"), true));
}

void overlapframes(int ncorner, int nlines, int &rc)
{
    const bellowsrec &bel = dwg.bel;
    const Expected e{
        {bel.cornlentopfrm, bel.cornlensidfrm}, bel.cenlensidfrm, {bel.wff, bel.wff}, {bel.rearwidth, bel.rearheight}};
    const bool listed = listlayer(ncorner, nlines, framegeometry,
                                  {bel.cenlentopfrm, bel.cenlensidfrm, bel.cornlentopfrm}, e, framecross);
    endframes(listed,
              listed ? layer(ncorner, nlines, msg(1427), QStringLiteral("$$color2"), QStringLiteral("-frm"), false)
                     : QStringList(),
              rc);
}

} // namespace drawings
