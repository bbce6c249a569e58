// The developed bellows model: the four faces laid flat side by side, over
// the total length (developlines) and between the frames (developframes),
// both layers in one lines file, and the model's rib-link file.
#include "drawings/developed.h"

#include "drawings/bellows.h"
#include "dataset/filetable.h"
#include "drawings/bellowsframe.h"
#include "drawings/folders.h"
#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "shell/utils.h"

#include <array>
#include <cmath>
#include <functional>

namespace drawings {

namespace {

using namespace bellows;

// The move of a width w along a face turned by the running angle.
Point step(Point from, double w, double sine, double cosine)
{
    return {from.x - w * sine, from.y + w * cosine};
}

Point firstof(const linerec &line) { return {line.x1, line.y1}; }
Point secondof(const linerec &line) { return {line.x2, line.y2}; }

// The running angles phi1..phi4 of the corner lines 2..5.
double angle(int k)
{
    const bellowsrec &bel = dwg.bel;
    return k * bel.alphaxrad + (k - 1) * bel.alphayrad;
}

bool istop(int i) { return dwg.linetab[i].side == QLatin1String("top"); }
bool iseven(int i) { return shell::iseven(std::int16_t(i)) != 0; }

// The frame edges 6..13 between corner lines k and k + 1 of the corner
// table given per line (k odd: a top/bottom face, k even: a left/right one).
void frameedges(const std::function<const linerec &(int k, int corner)> &corner)
{
    for (int i = 6; i <= 13; ++i) {
        const int k = (i - 4) / 2;
        const linerec &from = corner(k, k);
        const linerec &to = corner(k, k + 1);
        const QString side = k % 2 == 1 ? QStringLiteral("top") : QStringLiteral("side");
        if (iseven(i))
            setline(i, firstof(from), firstof(to), side);
        else
            setline(i, secondof(from), secondof(to), side);
    }
}

// --- the pattern over the total length --------------------------------------------

void totalgeometry()
{
    const bellowsrec &bel = dwg.bel;
    const double phi1 = angle(1);
    setline(1, {0, 0}, {bel.cornlentop, 0});
    setline(2, {-bel.wffxex * std::sin(phi1), bel.wffxex * std::cos(phi1)},
            {divide(bel.cenlentop, std::cos(phi1)) - bel.rearwidth * std::sin(phi1), bel.rearwidth * std::cos(phi1)});
    const float front[] = {bel.wffyex, bel.wffxex, bel.wffyex};
    const float rear[] = {bel.rearheight, bel.rearwidth, bel.rearheight};
    for (int k = 2; k <= 4; ++k) {
        const double phi = angle(k);
        const linerec &before = dwg.linetab[k];
        setline(k + 1, step(firstof(before), front[k - 2], std::sin(phi), std::cos(phi)),
                step(secondof(before), rear[k - 2], std::sin(phi), std::cos(phi)));
    }
    frameedges([](int, int corner) -> const linerec & { return dwg.linetab[corner]; });
}

void totalfigures()
{
    const bellowsrec &bel = dwg.bel;
    figures(msg(1416) + QStringLiteral(" -- ") + msg(1428),
            {fix(bel.cenlentop, 5), fix(bel.cenlensid, 5), fix(bel.cornlentop, 5)}, {gen(bel.alphaxrad), gen(bel.alphayrad)});
}

Check totalcheck(int i, int ncorner)
{
    const bellowsrec &bel = dwg.bel;
    const linerec &line = dwg.linetab[i];
    const bool top = istop(i);
    const QString n = QString::number(i);
    double expected = 0;
    QString diag;
    if (i <= ncorner) {
        expected = top ? bel.cornlentop : bel.cornlensid;
    } else if (iseven(i)) {
        expected = top ? bel.wffxex : bel.wffyex;
        diag = (top ? QStringLiteral("line length vs wffxex") : QStringLiteral("line length vs wffyex"));
    } else {
        expected = top ? bel.rearwidth : bel.rearheight;
        diag = (top ? QStringLiteral("line length vs wrf") : QStringLiteral("line length vs hrf"));
    }
    const float d = runtime::CSng(line.length - expected);
    Check check;
    check.blue = nearequal(d, 0);
    check.text = sideword(top) + fix(line.length, 4)
                 + QStringLiteral(" ; ") + fix(expected, 4);
    if (i <= ncorner)
        check.diag = msg(1418) + QStringLiteral(" line :") + n + QStringLiteral(" : ") + fix(d, 4);
    else
        check.diag = diag + QStringLiteral(" line :") + n + QStringLiteral(" : ") + fix(line.length, 4)
                     + QStringLiteral(" ; ") + fix(expected, 4);
    return check;
}

// The first layer: corner lines tagged as borders, the first one the upper
// border and the last one the lower.
QStringList totallayer(int ncorner, int nlines)
{
    QStringList lines = layerhead(msg(1428), QStringLiteral("$$color1"));
    for (int i = 1; i <= nlines; ++i) {
        if (i <= ncorner) {
            const QString tag = i == 1 ? QStringLiteral("sup>") : i == ncorner ? QStringLiteral("inf>") : QStringLiteral(">");
            lines << QStringLiteral("*line %1-spt").arg(i) << linerecord(i) + QStringLiteral(" <") + QStringLiteral("bord") + tag;
        } else {
            lines << edgelabel(i) + QStringLiteral("-spt") << linerecord(i);
        }
    }
    return lines;
}

// --- the pattern between the frames ----------------------------------------------

using Fan = std::array<linerec, 6>;  // corner lines 1..5

// A fan of five corner lines from its first line, each next line moved by
// the front and rear widths of its face along the running angle. The angle
// is held in single precision, but the cosine of the first angle is taken
// of alphaxrad itself.
Fan makefan(double start, double length, const std::array<double, 4> &front, const std::array<double, 4> &rear)
{
    Fan fan{};
    fan[1].x1 = start;
    fan[1].x2 = start + length;
    for (int k = 1; k <= 4; ++k) {
        const double phi = double(runtime::CSng(angle(k)));
        const double sine = std::sin(phi);
        const double cosine = k == 1 ? std::cos(dwg.bel.alphaxrad) : std::cos(phi);
        const Point first = step(firstof(fan[k]), front[k - 1], sine, cosine);
        const Point second = step(secondof(fan[k]), rear[k - 1], sine, cosine);
        fan[k + 1].x1 = first.x;
        fan[k + 1].y1 = first.y;
        fan[k + 1].x2 = second.x;
        fan[k + 1].y2 = second.y;
    }
    return fan;
}

void framegeometry()
{
    const bellowsrec &bel = dwg.bel;
    const Fan top = makefan(bel.extracorntop, bel.cornlentopfrm, {bel.wff, bel.wffydif, bel.wff, bel.wffydif},
                            {bel.rearwidth, bel.rearheightadj, bel.rearwidth, bel.rearheightadj});
    const Fan side = makefan(bel.extracornsid, bel.cornlensidfrm, {bel.wffxdif, bel.wff, bel.wffxdif, bel.wff},
                             {bel.rearwidthadj, bel.rearheightadj, bel.rearwidthadj, bel.rearheightadj});
    const Fan *corners[] = {nullptr, &top, &top, &side, &top, &side};
    for (int i = 1; i <= 5; ++i)
        setline(i, firstof((*corners[i])[i]), secondof((*corners[i])[i]));
    // Each face takes its edges from the fan of its own kind.
    frameedges([&](int k, int corner) -> const linerec & { return k % 2 == 1 ? top[corner] : side[corner]; });
}

void framefigures()
{
    const bellowsrec &bel = dwg.bel;
    figures(msg(1416) + QStringLiteral(" -- ") + msg(1427),
            {fix(bel.cenlentopfrm, 5), fix(bel.cenlensidfrm, 5), fix(bel.cornlentopfrm, 5)},
            {fix(bel.alphaxrad, 5), fix(bel.alphayrad, 5)});
}

Check framecheck(int i, int ncorner)
{
    const bellowsrec &bel = dwg.bel;
    const linerec &line = dwg.linetab[i];
    const bool top = istop(i);
    const QString n = QString::number(i);
    const QString word = sideword(top);
    Check check;
    if (i <= ncorner) {
        const double expected = top ? bel.cornlentopfrm : bel.cornlensidfrm;
        const float d = runtime::CSng(line.length - expected);
        check.blue = nearequal(line.length, bel.cornlensidfrm);
        check.text = word + fix(line.length, 4) + QStringLiteral(" ; ") + fix(expected, 4);
        check.diag = msg(1418) + QStringLiteral(" *** line : ") + n + QStringLiteral(" : ") + fix(d, 4);
    } else if (iseven(i)) {
        // Front edges are compared with the front frame, whatever their face.
        const float d = runtime::CSng(line.length - bel.wff);
        check.blue = nearequal(d, 0);
        check.text = fix(line.length, 4) + QStringLiteral(" ; ") + fix(bel.wff, 4);
        check.diag = QStringLiteral("line length vs wff ") + QStringLiteral(" ; line :") + n + QStringLiteral(" : ")
                     + fix(line.length, 4) + QStringLiteral(" ; ") + fix(bel.wff, 4);
    } else {
        const double expected = top ? bel.rearwidth : bel.rearheight;
        const float d = runtime::CSng(line.length - expected);
        check.blue = nearequal(d, 0);
        check.text = word + fix(line.length, 4) + QStringLiteral(" ; ") + fix(expected, 4);
        check.diag = (top ? QStringLiteral("line length vs wrf") : QStringLiteral("line length vs hrf"))
                     + QStringLiteral(" line :") + n + QStringLiteral(" : ") + fix(line.length, 4)
                     + QStringLiteral(" ; ") + fix(expected, 4);
    }
    return check;
}

QStringList framelayer(int ncorner, int nlines)
{
    QStringList lines = layerhead(msg(1427), QStringLiteral("$$color2"));
    for (int i = 1; i <= nlines; ++i) {
        lines << (i <= ncorner ? QStringLiteral("*line %1-frm").arg(i) : edgelabel(i) + QStringLiteral("-frm"))
              << linerecord(i);
    }
    return lines;
}

} // namespace

void developlines(int ncorner, int nlines, int &rc)
{
    const bool listed = layerlines(nlines, totalgeometry, totalfigures, [&](int i) { return totalcheck(i, ncorner); });
    if (!openlisted(listed, QStringLiteral("dev-form-coord-shifting.txt"), rc))
        return;
    const bellowsrec &bel = dwg.bel;
    writelines(dwg.fileno1, linesheader(QStringLiteral("forme développée"), 26,
                                        gen(bel.sidespacing) + QStringLiteral(" ; ") + bel.shapeword,
                                        QStringLiteral("develop")));
    writelines(dwg.fileno1, totallayer(ncorner, nlines));
}

void developframes(int ncorner, int nlines, int &rc)
{
    const bool listed = layerlines(nlines, framegeometry, framefigures, [&](int i) { return framecheck(i, ncorner); });
    endframes(listed, listed ? framelayer(ncorner, nlines) : QStringList(), rc);
}

int developpct()
{
    static const PctSection sections[4] = {
        {"[1:2]", true, true, false},
        {"[2:3]", false, false, false},
        {"[3:4]", true, true, false},
        {"[4:5]", false, false, false},
    };
    // The choice moves the run's drawing folder: the compact file starts
    // from the folder chosen here.
    return writepct(QStringLiteral("camera-dev-pct"), QStringLiteral("develop"), QStringLiteral("forme développée"),
                    sections, dwg.bel.drawingdir, true);
}

int compactpct()
{
    static const PctSection sections[4] = {
        {"[1:2]", true, true, false},
        {"[2:3]", true, true, true},
        {"[3:4]", false, false, true},
        {"[4:5]", false, false, true},
    };
    QString folder = dwg.bel.drawingdir;
    return writepct(QStringLiteral("camera-compact-pct"), QStringLiteral("compact"), QStringLiteral("forme compactée"),
                    sections, folder, false);
}

} // namespace drawings
