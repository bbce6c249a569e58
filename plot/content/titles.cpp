// The plot title line at the top of a plot, the curve titles under it and
// their legend marks, on the plot window and on paper.
#include "plot/content/titles.h"

#include "plot/content/content.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/result.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "surfaces/registry.h"
#include "surfaces/state.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include "surfaces/papertext.h"
#include <algorithm>
#include <cmath>

namespace plot::content {

namespace {

using plot::curves::cv;
using plot::frame::pf;
using surfaces::drz;
constexpr std::int32_t FrameGrey = 0xC0C0C0;

bool hasPaper(int surface)
{
    return plot::frame::setpaperout(surfaces::isrecording(surface)) > 0;
}

// The note of a variations plot on a date axis, in the user's language.
QString variationnote()
{
    return shell::french() ? QStringLiteral("  (taux annuel de variation en %)")
                           : QStringLiteral("  (yearly rate of variation in %)");
}

// A curve drawn near the light grey of the frame would vanish in its title:
// such a title is black.
long titlecolor()
{
    const std::int32_t colour = pf.su.curcolor;
    return std::abs(colour - FrameGrey) < 1000 ? 0 : colour;
}

// The short form of a name cut to w characters: the first w characters, or
// with many curves the last w characters of "name:number", which keep the
// curve number readable.
QString shortname(const QString &name, int curve, int w, bool longform)
{
    w = std::max(w, 0);
    if (!longform)
        return name.left(w);
    QString trimmed = name;
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    return (trimmed + QLatin1Char(':') + QString::number(curve)).right(w);
}

bool coefficienttitle()
{
    return plot::frame::isweightpass(0) == 0 && pf.passkind != u"histo";
}

// The regression note before a name title, and its length in the fit tests.
QString regrprefix(int curve, int &length)
{
    length = 0;
    if (!options::regression())
        return QString();
    const QString note = pc.regrtext[curve];
    length = note.size();
    return note + QLatin1Char(' ');
}

bool marksdrawn()
{
    return options::plotopts.scatterplot == u"O" || cv.blockdim <= 99;
}

void windowmark(int g)
{
    if (marksdrawn())
        legmark();
    else
        surfaces::drz_currenty(surfaces::PlotPicture, g, 12, 1, 0);
}

void papermark()
{
    if (marksdrawn())
        legmarkp();
    else
        surfaces::prz_currenty(12, 1, 0);
}

// The window counter: 1, 2, ..., n, 1, ... in drawing order, also across
// redrawings of the same window. The last curve counts n, not 0: a count of
// 0 would give it the first one's shift, over the name before it.
void advancewindowcounter(int g)
{
    auto &rs = pf.runstate;
    if (rs.titlewin == g) {
        const int n = drz.wincurves[g];
        if (n == 0)
            runtime::raise(runtime::err::DivisionByZero);
        rs.titlecount = std::int16_t(rs.titlecount % n + 1);
    } else {
        rs.titlewin = std::int16_t(g);
        rs.titlecount = 1;
    }
}

float windowshift(int k)
{
    const int spacing = options::plotopts.nameintscr;
    if (spacing >= 1)
        return float(k - 1) * spacing;
    return k < 2 ? 5.0f : float(k - 1) * 10;
}

float papershift(int k)
{
    const int paper = options::plotopts.nameintprn, window = options::plotopts.nameintscr;
    if (paper >= 1)
        return float(k - 1) * paper;
    if (window >= 1)
        return float(k - 1) * window;
    return k < 2 ? 3.0f : 5.0f * k - 5;
}

void windowtitle(float p, float q, float r)
{
    const int g = cv.curgraph, c = drz.curcurve;
    advancewindowcounter(g);
    const int k = pf.runstate.titlecount;
    const int drawn = pc.drawcount;
    if (std::min(drawn, drz.wincurves[g]) > 15)
        return;
    int pos = c;
    if (options::curvefilter()) {
        if (pc.curvesel[c] == 0)
            return;
        pos = cv.curverank[c];
    }
    const float e = windowshift(k);
    const long colour = titlecolor();
    const float cols = pf.plotcols;
    const float y0 = (pf.plotrows + 3) * 16 * q;
    const float x0 = (cols / drawn * (pos - 1) + p + 1) * r;
    surfaces::drz_currenty(surfaces::PlotPicture, g, y0, 0, 0);
    surfaces::drz_currentx(surfaces::PlotPicture, g, x0, 0, 0);
    const QString name = cv.curvenames[c];
    if (coefficienttitle()) {
        const float room = (cols - 2 * drawn) / drawn;
        const bool fits = name.size() <= room;
        const QString coef = runtime::CStr(cv.ycoef[c]);
        const float texty = ((pf.plotrows + 3) * 16 + 4) * q;
        surfaces::drz_forecolor(surfaces::PlotPicture, g, colour);
        surfaces::drz_currentx(surfaces::PlotPicture, g, e - 5, 1, 0);
        windowmark(g);
        surfaces::drz_currenty(surfaces::PlotPicture, g, texty, 0, 0);
        surfaces::drz_print(surfaces::PlotPicture, g, coef, 0, 0);
        surfaces::drz_currentx(surfaces::PlotPicture, g, x0 + r * (coef.size() + 1), 0, 0);
        surfaces::drz_currenty(surfaces::PlotPicture, g, texty, 0, 0);
        const QString text = fits ? name : shortname(name, c, runtime::CInt(room), drawn > 10);
        surfaces::drz_print(surfaces::PlotPicture, g, text, 0, 1);
        return;
    }
    int prefixlength = 0;
    const QString prefix = regrprefix(c, prefixlength);
    const bool fits = name.size() + prefixlength <= cols / drawn - 4;
    const int w = std::max(int(std::floor(cols / drawn)) - 4, 3);
    surfaces::drz_forecolor(surfaces::PlotPicture, g, colour);
    surfaces::drz_currentx(surfaces::PlotPicture, g, e, 1, 0);
    windowmark(g);
    surfaces::drz_currenty(surfaces::PlotPicture, g, -6, 1, 0);
    surfaces::drz_print(surfaces::PlotPicture, g, prefix + (fits ? name : shortname(name, c, w, drawn > 10)), 0, 0);
}

// The paper titles of more than fifteen curves, laid out from the page's
// own font and width: columns as wide as the widest name and its mark, as
// many as the page holds, and rows one text line high stacked up from the
// information line, no higher than the line under the row the x labels
// share. Names too many for that room give way to the curve numbers; the
// numbers that still find no room are left out (the window's curve list
// shows every name).
struct NameGrid {
    float left = 0, column = 0, top = 0, row = 0;
    int perrow = 1, rows = 1;
    bool numbers = false;
};

QString trimmedname(int c)
{
    QString name = cv.curvenames[c];
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

NameGrid namegrid(int n, float p, float q, float r)
{
    const int paper = surfaces::drz.paperout;
    NameGrid grid;
    grid.row = surfaces::prz_gettextheight(paper, QStringLiteral("A"));
    grid.left = (p + 1) * r;
    const float right = pf.plotcols * r - r / 2;
    const float gap = grid.row / 8;
    const float bottom = (pf.winrows - 1) * 16 * pf.sc.sizefactor0 - gap;
    const float ceiling = (pf.plotrows + 2) * 16 * q + grid.row;
    grid.rows = std::max(int((bottom - ceiling) / grid.row), 1);
    for (bool numbers : {false, true}) {
        float widest = 0;
        for (int c = 1; c <= dataset::ds.ncurves; ++c) {
            const QString text = numbers ? QString::number(c) : trimmedname(c);
            widest = std::max(widest, surfaces::prz_gettextwidth(paper, text));
        }
        grid.numbers = numbers;
        grid.column = widest + r;
        grid.perrow = std::max(int((right - grid.left) / grid.column), 1);
        if ((n + grid.perrow - 1) / grid.perrow <= grid.rows)
            break;
    }
    grid.rows = std::min(grid.rows, (n + grid.perrow - 1) / grid.perrow);
    grid.top = bottom - float(grid.rows) * grid.row;
    return grid;
}

// The title of the curve at place pos (1 up) in that grid: its mark, then
// its name or number.
void gridtitle(const NameGrid &grid, int c, int pos)
{
    const int i = pos - 1;
    if (i / grid.perrow >= grid.rows)
        return;
    const float x = grid.left + float(i % grid.perrow) * grid.column;
    const float y = grid.top + float(i / grid.perrow) * grid.row;
    surfaces::prz_currentx(x, 0, 0);
    surfaces::prz_currenty(y, 0, 0);
    surfaces::prz_forecolor(frame::colourprinter() ? pf.su.curcolor : 0);
    papermark();
    surfaces::prz_currentx(x + 3, 0, 0);
    surfaces::prz_currenty(y, 0, 0);
    surfaces::prz_print(grid.numbers ? QString::number(c) : trimmedname(c), 0);
}

} // namespace

void titleline(int window, float p, int draw, int surface)
{
    auto &title = pc.plottitle;
    if (surfaces::variationsplotted() && curves::datedx()) {
        QString trimmed = title;
        while (trimmed.endsWith(u' '))
            trimmed.chop(1);
        // A replot over the same loaded title must not add the note again.
        if (!trimmed.endsWith(variationnote()))
            title = trimmed + variationnote();
    }
    const int width = runtime::CInt(shell::shell.scrwidth / 8.0);
    const int n = std::max<int>(runtime::CInt(width - p - 10), 0);
    const QString text = title.left(n);
    const auto &fonts = messages::resfont;
    if (draw == 1) {
        surfaces::drz_currenty(surfaces::PlotPicture, window, 0, 0, 0);
        surfaces::drz_currentx(surfaces::PlotPicture, window, (p + 10) * 8, 0, 0);
        surfaces::drz_fontbold(surfaces::PlotPicture, window, 1);
        surfaces::drz_fontitalic(surfaces::PlotPicture, window, 1);
        surfaces::drz_fontsize(surfaces::PlotPicture, window, fonts.plotfontsize + 1);
        surfaces::drz_forecolor(surfaces::PlotPicture, window, 0);
        pc.titleright = (p + 10) * 8 + surfaces::drz_textwidth(surfaces::PlotPicture, window, text, 0);
        surfaces::drz_print(surfaces::PlotPicture, window, text, 0, 0);
        surfaces::drz_fontbold(surfaces::PlotPicture, window, fonts.plotfontbold);
        surfaces::drz_fontunderline(surfaces::PlotPicture, window, 0);
        surfaces::drz_fontitalic(surfaces::PlotPicture, window, fonts.plotfontitalic);
        surfaces::drz_fontsize(surfaces::PlotPicture, window, fonts.plotfontsize);
    }
    if (hasPaper(surface)) {
        surfaces::prz_currenty(0, 0, 0);
        surfaces::prz_currentx((p + 10) * 8, 0, 0);
        surfaces::prz_fontbold(1);
        surfaces::prz_fontitalic(1);
        surfaces::prz_fontsize(fonts.prnfontsize + 1);
        surfaces::prz_print(text, 0);
        surfaces::prz_fontbold(fonts.prnfontbold);
        surfaces::prz_fontunderline(0);
        surfaces::prz_fontitalic(fonts.prnfontitalic);
        surfaces::prz_fontsize(fonts.prnfontsize);
    }
}

void curtitre(float p, float q, float r)
{
    shell::shell.modword = QStringLiteral("center");
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] { windowtitle(p, q, r); });
}

void curtitrep(float p, float q, float r)
{
    if (cv.coloropt == 2)
        return;
    const int g = cv.curgraph, c = drz.curcurve;
    auto &rs = pf.runstate;
    if (rs.ptitlewin == g) {
        ++rs.ptitlecount;
    } else {
        rs.ptitlewin = std::int16_t(g);
        rs.ptitlecount = 1;
    }
    const int k = rs.ptitlecount;
    const int n = std::min<int>(pc.nselcurves, dataset::ds.ncurves) < 1 ? dataset::ds.ncurves : pc.nselcurves;
    const int pos = options::curvefilter() ? int(cv.curverank[c]) : c;
    if (n > 15) {
        gridtitle(namegrid(n, p, q, r), c, pos);
        return;
    }
    const float cols = pf.plotcols;
    const float y1 = (pf.plotrows + 3) * 16 * q;
    surfaces::prz_currenty(y1, 0, 0);
    const float x0 = (cols / n * (pos - 1) + p + 1) * r;
    surfaces::prz_currentx(x0, 0, 0);
    const float e = papershift(k);
    const long colour = frame::colourprinter() ? pf.su.curcolor : 0;
    const QString name = cv.curvenames[c];
    if (coefficienttitle()) {
        const bool fits = name.size() <= cols / n - 4;
        const int w = runtime::CInt((cols - 2 * pc.drawcount) / pc.drawcount);
        const QString coef = runtime::CStr(cv.ycoef[c]);
        surfaces::prz_forecolor(colour);
        surfaces::prz_currentx(e - 5, 1, 0);
        papermark();
        surfaces::prz_currenty(-6, 1, 0);
        surfaces::prz_currenty(y1, 0, 0);
        surfaces::prz_print(coef, 0);
        surfaces::prz_currentx(x0 + r * (coef.size() + 1), 0, 0);
        surfaces::prz_currenty(y1, 0, 0);
        surfaces::prz_print(fits ? name : name.left(std::max(w, 0)), 0);
        return;
    }
    int prefixlength = 0;
    const QString prefix = regrprefix(c, prefixlength);
    const bool fits = name.size() + prefixlength <= cols / n - 4;
    const int w = std::max(int(std::floor(cols / n)) - 4, 3);
    surfaces::prz_forecolor(colour);
    surfaces::prz_currentx(e, 1, 0);
    papermark();
    surfaces::prz_currenty(-6, 1, 0);
    if (fits)
        surfaces::prz_print(prefix + name, 0);
    else if (prefix.isEmpty())
        surfaces::prz_print(shortname(name, c, w, false), 0);
    else
        surfaces::prz_print(prefix + name.left(w), 0);
}

void legmark()
{
    shell::shell.modword = QStringLiteral("center");
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        const int g = cv.curgraph;
        const long colour = titlecolor();
        surfaces::drz_forecolor(surfaces::PlotPicture, g, colour);
        const float x = surfaces::drz_posx(surfaces::PlotPicture, g), y = surfaces::drz_posy(surfaces::PlotPicture, g);
        switch (options::plotopts.pointmark) {
        case 1:
            if (std::fabs(pc.markstart - pc.markend) < 0.01f)
                surfaces::drz_circle(surfaces::PlotPicture, g, x, y + 10, 3, colour, 0, 0, 1, 2);
            else
                surfaces::drz_circle(surfaces::PlotPicture, g, x, y + 10, 3, colour, pc.markstart, pc.markend, 1, 0);
            break;
        case 2:
            surfaces::drz_line(surfaces::PlotPicture, g, x - 2, y + 8, x + 2, y + 12, 0, 0, colour, QStringLiteral("B"));
            break;
        case 3:
            surfaces::drz_circle(surfaces::PlotPicture, g, x, y + 10, 3, colour, 0, 0, 1, 2);
            break;
        case 4:
            surfaces::drz_pset(surfaces::PlotPicture, g, x, y, 1, 1, colour);
            break;
        default:
            break;
        }
    });
}

void legmarkp()
{
    long colour = pf.su.curcolor;
    surfaces::prz_forecolor(colour);
    const int paper = surfaces::drz.paperout;
    const float x = surfaces::prz_getcurrentx(paper), y = surfaces::prz_getcurrenty(paper);
    // A polar mark is sized in paper units per window unit: the printer
    // ratios while the paper is in printer pixels, 1 once the polar frame
    // has put it back to the window's scale.
    const bool polar = options::polar();
    const float across = polar && pf.sc.scalew != 0 ? surfaces::prz_getscalewidth(paper) / float(pf.sc.scalew) : 1;
    const float down = polar && pf.sc.scaleh != 0 ? surfaces::prz_getscaleheight(paper) / float(pf.sc.scaleh) : 1;
    const float a = 3 * across;
    const float v = 11 * down;
    const float yc = y + v - pf.fp.prnrowpad;
    switch (options::plotopts.pointmark) {
    case 1:
        if (std::fabs(pc.markstart - pc.markend) < 0.01f)
            surfaces::prz_circle(x, yc, a, colour, 0, 0, 1, 2);
        else
            surfaces::prz_circle(x, yc, a, colour, pc.markstart, pc.markend, 1, 0);
        break;
    case 2:
        surfaces::prz_line(x - a, yc - a, x + a, yc + a, 0, 0, colour, QStringLiteral("B"), QStringLiteral("legmarkp"));
        break;
    case 3:
        surfaces::prz_circle(x, yc, a, colour, 0, 0, 1, 2);
        break;
    case 4:
        surfaces::prz_pset(x, y, colour);
        break;
    default:
        break;
    }
}

} // namespace plot::content
