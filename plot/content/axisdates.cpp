// The end-of-axis dates of the information line on a date x axis: the date
// at the right end, the left end or both, on the window and on paper.
#include "plot/content/axisdates.h"

#include "plot/content/content.h"

#include "plot/curves/curves.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "platform/calc/calc.h"
#include "platform/runtime/convert.h"
#include "shell/state.h"
#include "surfaces/papertext.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace plot::content {

namespace {

using plot::curves::cdatrec;
using plot::frame::pf;

enum class End { Right, Left };
enum class Case { RightOnly, LeftOnly, Both };

// The day number at text column `column` for the y axis at `left` and the
// x scale `scale`.
std::int32_t daynumber(double column, float left, double scale)
{
    if (scale == 0 || pf.colratio == 0)
        runtime::raise(runtime::err::DivisionByZero);
    return runtime::CLng((column / pf.colratio - left) / scale - pf.xorigin);
}

double endcolumn(End end)
{
    return end == End::Right ? double(pf.su.infocols - pf.fp.infoshift) : double(pf.fp.axisleftcol);
}

bool longrange(Case c)
{
    switch (c) {
    case Case::RightOnly:
        return pf.plotx2 - pf.plotx1 > 365;
    case Case::LeftOnly:
        return std::fabs(pf.plotx1 - pf.plotx2) > 365;
    case Case::Both:
        return std::fabs(pf.plotx1) + std::fabs(pf.plotx2) > 365;
    }
    return false;
}

// The date parts of one end: year and month over a long range, month and
// day over a short one.
struct Parts {
    cdatrec a, b;
};

Parts dateparts(std::int32_t day, bool longer)
{
    calc::CalcComponent &calendar = calc::calcobj();
    const std::int16_t month = calendar.daymonth(day);
    const QString name = calendar.monthname(month, shell::shell.langletter).left(3);
    Parts p;
    if (longer) {
        plot::curves::letcdat(1, calendar.dayyear(day), QString(), p.a);
        plot::curves::letcdat(2, 0, name, p.b);
    } else {
        plot::curves::letcdat(2, 0, name, p.a);
        plot::curves::letcdat(3, calendar.dayofmonth(day), QString(), p.b);
    }
    return p;
}

QString f(const cdatrec &part, const char *pattern)
{
    return plot::curves::fmtcdat(part, QString::fromLatin1(pattern));
}

// The patterns of one end: the B piece, what stands between, the A piece
// and the closing blank. An empty era row prints nothing.
struct Pieces {
    QString b, between, a, after;
    bool shown = true;
};

Pieces rightpieces(const Parts &p, bool longer, bool paper)
{
    const QString era = plot::frame::pf.fp.dateera;
    const QString blank = QStringLiteral(" ");
    if (!longer) {
        if (paper)
            return {f(p.b, "##\\. "), QString(), f(p.a, "&&&"), QString()};
        return {f(p.b, "##\\ "), QString(), f(p.a, "&&&\\."), blank};
    }
    if (era == u"actuel")
        return paper ? Pieces{f(p.b, "&&&"), blank, f(p.a, "\\.##"), QString()}
                     : Pieces{f(p.b, "&&&\\."), blank, f(p.a, "##"), blank};
    if (era == u"actuel+" || era == u"histo")
        return paper ? Pieces{f(p.b, "&&&"), blank, f(p.a, "\\.####"), QString()}
                     : Pieces{f(p.b, "&&&\\."), blank, f(p.a, era == u"histo" ? "####" : "###"), blank};
    Pieces none;
    none.shown = false;
    return none;
}

// The left end alone, and each end of the both-ends case (closed by a blank
// on the window there).
Pieces otherpieces(const Parts &p, bool longer, bool paper, bool closed)
{
    const QString after = paper || !closed ? QString() : QStringLiteral(" ");
    if (longer)
        return {f(p.b, "$"), QString(), f(p.a, "\\.####"), after};
    return {f(p.b, "##\\."), QString(), f(p.a, "$"), paper ? QString() : QStringLiteral(" ")};
}

// Where the pieces go: the window w or the paper at row y; with a text
// to measure, the paper's pieces are only gathered there.
struct Target {
    bool paper = false;
    int w = 0;
    float row = 0;
    QString *measured = nullptr;
};

void move(const Target &t, int q)
{
    if (t.measured)
        return;
    if (t.paper) {
        surfaces::prz_currenty(t.row, 0, 0);
        infotabp(3, q);
    } else {
        surfaces::drz_currenty(surfaces::PlotPicture, t.w, pc.inforow, 0, 0);
        infotab(t.w, 3, q);
    }
}

// The paper's columns of the line are the screen's cells, which a page
// narrower than the screen in proportion fills with fewer letters: the
// group starts after the one before it and ends at the page's right edge,
// never over that one.
void placeonpaper(const QString &group)
{
    const int out = surfaces::drz.paperout;
    const float right = surfaces::prz_getscaleleft(out) + surfaces::prz_getscalewidth(out);
    const float after = pc.infoendxp + surfaces::prz_gettextwidth(out, QStringLiteral("  "));
    const float x = std::min(surfaces::prz_getcurrentx(out), right - surfaces::prz_gettextwidth(out, group));
    surfaces::prz_currentx(std::max(x, after), 0, 0);
}

void print(const Target &t, const Pieces &pieces, bool label)
{
    const QString group = (label ? QStringLiteral("Lx=") : QString()) + pieces.b + pieces.between + pieces.a;
    if (t.measured) {
        *t.measured += (t.measured->isEmpty() ? QString() : QStringLiteral("  ")) + group;
        return;
    }
    if (t.paper) {
        placeonpaper(group);
        if (label)
            surfaces::prz_print(QStringLiteral("Lx="), 1);
        for (const QString &text : {pieces.b, pieces.between, pieces.a})
            if (!text.isEmpty())
                surfaces::prz_print(text, 1);
        pc.infoendxp = runtime::CInt(surfaces::prz_getcurrentx(surfaces::drz.paperout));
        return;
    }
    if (label)
        surfaces::drz_print(surfaces::PlotPicture, t.w, QStringLiteral("Lx= "), 1, 0);
    surfaces::drz_print(surfaces::PlotPicture, t.w, pieces.b + pieces.between + pieces.a + pieces.after, 1, 0);
    pc.infoendx = runtime::CInt(surfaces::drz_posx(surfaces::PlotPicture, t.w));
}

Parts partsat(const Target &t, End end, Case c)
{
    const float left = t.paper ? pf.paperleft : pf.sc.plotleft;
    const double scale = t.paper ? pf.sc.paperxscale : pf.sc.winxscale[t.w];
    return dateparts(daynumber(endcolumn(end), left, scale), longrange(c));
}

void rightend(const Target &t, int q)
{
    const bool longer = longrange(Case::RightOnly);
    const Parts p = partsat(t, End::Right, Case::RightOnly);
    const Pieces pieces = rightpieces(p, longer, t.paper);
    if (!pieces.shown)
        return;
    const bool absolute = !t.paper && longer && plot::frame::pf.fp.dateera == u"actuel";
    if (absolute)
        surfaces::drz_currentx(surfaces::PlotPicture, t.w, (q - 9) * 8 * pc.scrfactor, 0, 0);
    else
        move(t, q);
    print(t, pieces, true);
}

void leftend(const Target &t, int q)
{
    const bool longer = longrange(Case::LeftOnly);
    const Parts p = partsat(t, End::Left, Case::LeftOnly);
    move(t, q);
    print(t, otherpieces(p, longer, t.paper, false), true);
}

void bothends(const Target &t, int q)
{
    const bool longer = longrange(Case::Both);
    const Parts left = partsat(t, End::Left, Case::Both);
    const Parts right = partsat(t, End::Right, Case::Both);
    move(t, q);
    print(t, otherpieces(left, longer, t.paper, true), true);
    move(t, q);
    print(t, otherpieces(right, longer, t.paper, true), false);
}

void dates(const Target &t, int q)
{
    if (pf.plotx1 < 0 && 0 < pf.plotx2) {
        bothends(t, q);
        return;
    }
    // Both tests hold only when both bounds are 0: then both ends print.
    if (pf.plotx1 >= 0)
        rightend(t, q);
    if (pf.plotx2 <= 0)
        leftend(t, q);
}

} // namespace

void axisdates(int w, int q)
{
    dates(Target{false, w, 0}, q);
}

void axisdatesp(int q, float row)
{
    dates(Target{true, 0, row}, q);
}

QString axisdatesptext(int q)
{
    QString text;
    dates(Target{true, 0, 0, &text}, q);
    return text;
}

} // namespace plot::content
