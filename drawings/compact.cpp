// The compact bellows model: the four faces laid flat as one strip of
// trapezoids, each turned the other way from its neighbour, over the total
// length (compactlines) and between the frames (compactframes), both layers
// in one lines file.
#include "drawings/compact.h"

#include "drawings/bellows.h"
#include "drawings/bellowsframe.h"
#include "drawings/state.h"
#include "platform/runtime/convert.h"
#include "shell/utils.h"

#include <cmath>

namespace drawings {

namespace {

using namespace bellows;


// The unit vector across a face turned by the half-angle a.
Point across(double a) { return {-std::sin(a), std::cos(a)}; }


bool iseven(int i) { return shell::iseven(std::int16_t(i)) != 0; }
bool istop(int i) { return dwg.linetab[i].side == QLatin1String("top"); }

// The point pair of an edge: from the first point of a to that of b.
Segment edge(Point a, Point b) { return {a, b}; }

// What the lines of a layer are compared with, top/bottom then left/right.
struct Expected {
    double corner[2];  // top, side
    double front[2];
    double rear[2];
};

// The check of line i against the corner length or the widths of its
// face; the front edges of the total-length strip name their width in the
// diagnostic line, those between the frames the front frame.
Check check(int i, int ncorner, const Expected &e, bool frames)
{
    const linerec &line = dwg.linetab[i];
    const bool top = istop(i);
    const int k = top ? 0 : 1;
    const QString n = QString::number(i);
    const double expected = i <= ncorner ? e.corner[k] : iseven(i) ? e.front[k] : e.rear[k];
    Check c = lengthcheck(line.length, expected, sideword(top));
    c.counted = i <= ncorner ? 3 : 2;
    const QString figures = QStringLiteral(" line :") + n + QStringLiteral(" : ") + fix(line.length, 4)
                            + QStringLiteral(" ; ") + fix(expected, 4);
    if (i <= ncorner)
        c.diag = msg(1418) + QStringLiteral(" line :") + n + QStringLiteral(" : ")
                 + fix(runtime::CSng(line.length - expected), 4);
    else if (!iseven(i))
        c.diag = (top ? QStringLiteral("line length vs wrf") : QStringLiteral("line length vs hrf")) + figures;
    else if (frames)
        c.diag = QStringLiteral("line length vs wff ") + QStringLiteral(" ;") + figures;
    else
        c.diag = (top ? QStringLiteral("line length vs wffxex") : QStringLiteral("line length vs wffyex")) + figures;
    return c;
}

// --- the strip over the total length ------------------------------------------------

void totalgeometry()
{
    const bellowsrec &bel = dwg.bel;
    const Point u = across(bel.alphaxrad);
    const Point v = across(bel.alphayrad);
    Segment c[6];
    c[1] = {{0, 0}, {bel.cornlentop, 0}};
    c[2] = {double(bel.wffxex) * u,
            Point{divide(bel.cenlentop, std::cos(bel.alphaxrad)), 0} + double(bel.rearwidth) * u};
    c[3] = {c[2].second + double(bel.wffxex) * u, c[2].first + double(bel.rearwidth) * u};
    c[4] = {c[3].second + double(bel.wffyex) * v, c[3].first + double(bel.rearheight) * v};
    c[5] = {c[4].second + double(bel.wffyex) * v, c[4].first + double(bel.rearheight) * v};
    for (int i = 1; i <= 5; ++i)
        setline(i, c[i].first, c[i].second);
    // Each face's front edge joins the ends its two corner lines share at
    // the front of the face.
    const Segment edges[8] = {
        edge(c[1].first, c[2].first),  edge(c[1].second, c[2].second), edge(c[2].second, c[3].first),
        edge(c[2].first, c[3].second), edge(c[3].second, c[4].first),  edge(c[3].first, c[4].second),
        edge(c[4].second, c[5].first), edge(c[4].first, c[5].second),
    };
    for (int j = 0; j < 8; ++j)
        setsegment(6 + j, edges[j], j < 4 ? QStringLiteral("top") : QStringLiteral("side"));
}

void totalfigures()
{
    const bellowsrec &bel = dwg.bel;
    figures(msg(1416), {fix(bel.cenlentop, 4), fix(bel.cenlensid, 4), fix(bel.cornlentop, 4)},
            {gen(bel.alphaxrad), gen(bel.alphayrad)});
}

QStringList totallayer(int ncorner, int nlines)
{
    QStringList lines = layerhead(msg(1428), QStringLiteral("$$color1"));
    for (int i = 1; i <= nlines; ++i) {
        if (i <= ncorner) {
            const QString tag = i == 1 ? QStringLiteral("sup>") : i == ncorner ? QStringLiteral("inf>") : QStringLiteral(">");
            lines << QStringLiteral("*line %1-spt").arg(i)
                  << linerecord(i) + QStringLiteral(" <") + QStringLiteral("bord") + tag;
        } else {
            lines << edgelabel(i) + QStringLiteral("-spt") << linerecord(i);
        }
    }
    return lines;
}

// --- the strip between the frames ---------------------------------------------------

void framegeometry()
{
    const bellowsrec &bel = dwg.bel;
    const Point u = across(bel.alphaxrad);
    const Point v = across(bel.alphayrad);
    // The moves back along corner lines 2 and 4, held in single precision.
    const Point et{runtime::CSng(bel.extralentop * std::cos(2 * bel.alphaxrad)),
                   runtime::CSng(bel.extralentop * std::sin(2 * bel.alphaxrad))};
    const Point es{runtime::CSng(bel.extralensid * std::cos(2 * bel.alphayrad)),
                   runtime::CSng(bel.extralensid * std::sin(2 * bel.alphayrad))};
    const double wff = bel.wff;
    Segment t1{{bel.extracorntop, 0}, {bel.extracorntop + bel.cornlentopfrm, 0}};
    Segment t2{t1.first + wff * u, t1.second + double(bel.rearwidth) * u};
    Segment t3{t2.second - et + wff * u, t2.first - et + double(bel.rearwidth) * u};
    // S3 lies on T3's line, as seen from the left/right face: its second
    // point first.
    Segment s3;
    s3.second = t3.second + Point{bel.extracornsid, 0};
    s3.first = {s3.second.x + bel.cornlensidfrm, t3.first.y};
    Segment s4{s3.second + wff * v, s3.first + double(bel.rearheight) * v};
    Segment s5{s4.second - es + wff * v, s4.first - es + double(bel.rearheight) * v};
    setsegment(1, t1);
    setsegment(2, t2);
    setsegment(3, t3);
    setsegment(4, s4);
    setsegment(5, s5);
    const Segment edges[8] = {
        edge(t1.first, t2.first),       edge(t1.second, t2.second),      edge(t2.second - et, t3.first),
        edge(t2.first - et, t3.second), edge(s3.second, s4.first),       edge(s3.first, s4.second),
        edge(s4.second - es, s5.first), edge(s4.first - es, s5.second),
    };
    for (int j = 0; j < 8; ++j)
        setsegment(6 + j, edges[j], j < 4 ? QStringLiteral("top") : QStringLiteral("side"));
}

void framefigures()
{
    const bellowsrec &bel = dwg.bel;
    figures(msg(1416), {fix(bel.cenlentopfrm, 5), fix(bel.cenlensidfrm, 5), fix(bel.cornlentopfrm, 5)},
            {fix(bel.alphaxrad, 5), fix(bel.alphayrad, 5)});
}

QStringList framelayer(int ncorner, int nlines)
{
    QStringList lines = layerhead(msg(1427), QStringLiteral("$$color2"));
    for (int i = 1; i <= nlines; ++i)
        lines << (i <= ncorner ? QStringLiteral("*line %1-frm").arg(i) : edgelabel(i) + QStringLiteral("-frm"))
              << linerecord(i);
    return lines;
}

} // namespace

void compactlines(int ncorner, int nlines, int &rc)
{
    const bellowsrec &bel = dwg.bel;
    const Expected e{{bel.cornlentop, bel.cornlensid}, {bel.wffxex, bel.wffyex}, {bel.rearwidth, bel.rearheight}};
    const bool listed =
        layerlines(nlines, totalgeometry, totalfigures, [&](int i) { return check(i, ncorner, e, false); }, false);
    if (!openlisted(listed, QStringLiteral("compact-form-coord-shifting.txt"), rc))
        return;
    writelines(dwg.fileno1, linesheader(QStringLiteral("forme compacte"), 26,
                                        gen(bel.sidespacing) + QStringLiteral(" ; ") + bel.shapeword,
                                        QStringLiteral("compact")));
    writelines(dwg.fileno1, totallayer(ncorner, nlines));
}

void compactframes(int ncorner, int nlines, int &rc)
{
    const bellowsrec &bel = dwg.bel;
    const Expected e{{bel.cornlentopfrm, bel.cornlensidfrm}, {bel.wff, bel.wff}, {bel.rearwidth, bel.rearheight}};
    const bool listed =
        layerlines(nlines, framegeometry, framefigures, [&](int i) { return check(i, ncorner, e, true); }, false);
    endframes(listed, listed ? framelayer(ncorner, nlines) : QStringList(), rc);
}

} // namespace drawings
