// Label spacing and positions. A plot mode "progNL" has the family N (1, 2,
// 3) and the letter L (a, b, c); the positions depend on both, on the screen
// height the layout was made for and on the font sizes.
#include "plot/frame/labelpos.h"

#include "dataset/dataset.h"
#include "messages/result.h"
#include "platform/runtime/vberror.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "surfaces/papertext.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plot::frame {

namespace {

QChar modeletter()
{
    return pf.curmodule.size() == 6 ? pf.curmodule.at(5) : QChar();
}

QChar modefamily()
{
    return pf.curmodule.startsWith(u"prog") && pf.curmodule.size() == 6 ? pf.curmodule.at(4) : QChar();
}

bool isO(const QString &flag)
{
    return flag.toUpper() == u"O";
}

float divided(float value, float by)
{
    if (by == 0)
        runtime::raise(runtime::err::DivisionByZero);
    return value / by;
}

// The small lift of the x labels, rounded halves to even.
float lift(float factor)
{
    return std::nearbyint(pf.sizefactor * factor);
}

// The x of an x label of the prog3 modes from the axis at left.
float prog3x(float offset, float left)
{
    const bool right = pf.su.xgradside == u"+";
    const float s = right ? 1 : -1;
    const float e = right ? (modeletter() == u'a' ? 0 : 1) : -1;
    return (s * offset + (shell::shell.scrwidth / 640.0f - 1) * 10 * e + left * pf.colratio) * 8;
}

// The x axis line runs from the picture's left edge, under the labels of
// the drivers that print them left of the y axis (on paper it runs past the
// y axis on the right too): a label it would cross (the one of the axis's
// own tick) stands beside the line instead, on the side away from the
// plot, where no other label is.
float clearofxaxis(float y, float h, QChar letter)
{
    const float axis = pf.plotbottom;
    const float gap = h / 8;
    if (y + h <= axis - gap || y >= axis + gap)
        return y;
    return letter == u'b' ? axis - gap - h : axis + gap;
}

} // namespace

void setdategrad()
{
    auto &su = pf.su;
    if (!namedvariable()) {
        su.namedrowstep = 1;
        su.xlabelcols = 10;
        su.ylabelstart = 1;
        return;
    }
    const int names = pf.nonnumcount;
    if (namesony()) {
        const bool fromorigin = isO(pf.sc.yshift) && names > 1;
        su.namedrowstep = divided(su.namedcells, fromorigin ? names - 1 : names);
        su.ylabelstart = 0;
        su.xlabelcols = 10;
        if (su.namedrowstep < 1) {
            pf.plotrows = std::int16_t(names + 1);
            su.namedrowstep = 1;
            su.freerows = std::int16_t(25 - pf.plotrows);
        }
        return;
    }
    const float xd = countdigits(pf.xdigits), yd = countdigits(pf.ydigits);
    const float w = su.namedcells - (xd / 2 + yd + 4.5f) * messages::resfont.plotfontsize / 8;
    const bool fromorigin = namesonx() && isO(pf.sc.xshift) && names > 1;
    su.xlabelcols = divided(w, fromorigin ? names - 1 : names);
    su.namedrowstep = 1;
    su.ylabelstart = 1;
}

void setxsteps()
{
    auto &su = pf.su;
    if (namedvariable() && !namesony()) {
        su.xlabelstep = su.xlabelcols * 8;
        su.xtickstep = su.xlabelstep;
        su.xlabelstart = isO(pf.sc.xshift) ? 0 : su.xlabelstep;
        return;
    }
    su.xlabelstep = shell::shell.scrwidth * 10 / 640.0f * 8;
    su.xtickstep = su.xlabelstep / 2;
    su.xlabelstart = 0;
}

bool ylabelpos(int window, float ticky)
{
    const QChar letter = modeletter(), family = modefamily();
    if (family != u'1' && family != u'2' && family != u'3')
        return true;
    if (letter != u'a' && letter != u'b' && letter != u'c')
        return true;
    // The label is centred on its tick, from the height of its text: a
    // place counted from the rows and the screen's height put it beside
    // the tick on the screens the counting was not made for.
    // A tick at the picture's edge (a model's image fills the window) keeps
    // its label inside, and above the information line on the last row.
    const float h = surfaces::drz_textheight(191, window);
    const float top = surfaces::drz_getscaletop(191, window);
    float bottom = top + surfaces::drz_getscaleheight(191, window) - h;
    const float centred = ticky - h / 2;
    if (pf.winrows > 1) {
        // A tick under the information line, or so near it that its label
        // moved above the line would cover the label above, gets none.
        const float lastrow = (pf.winrows - 1) * 16 * pf.sizefactor - h;
        if (centred > lastrow + h / 4)
            return false;
        bottom = std::min(bottom, lastrow);
    }
    const float clear = family == u'2' ? centred : clearofxaxis(centred, h, letter);
    const float y = std::max(top, std::min(bottom, clear));
    surfaces::drz_currenty(191, window, y, 0, 1);
    float x = 8;
    if (family == u'2')
        x = pf.sc.plotleft + 5;
    else if (family == u'3')
        x = (pf.sc.plotleft * pf.colratio + 1) * 8;
    surfaces::drz_currentx(191, window, x, 0, 1);
    return true;
}

void ylabelposprn(float ticky, int paperarg)
{
    const int out = setpaperout(paperarg);
    if (out <= 0)
        return;
    // As on the window, the label is centred on its tick from the height of
    // its text in the page's own font and scale: constants fitted to one
    // screen's rows put it beside the tick when printed from another.
    const QChar letter = modeletter();
    if (letter == u'a' || letter == u'b' || letter == u'c') {
        const float h = surfaces::prz_gettextheight(out, QStringLiteral("0"));
        const float top = surfaces::prz_getscaletop(out);
        const float bottom = top + surfaces::prz_getscaleheight(out) - h;
        surfaces::prz_currenty(std::max(top, std::min(bottom, clearofxaxis(ticky - h / 2, h, letter))), 0, 3);
    }
    ylabelxprn();
}

void xlabelpos(int window, float offset, float axisy)
{
    const QChar letter = modeletter(), family = modefamily();
    if (family != u'1' && family != u'2' && family != u'3')
        return;
    const float sf = pf.sizefactor, k = lift(dataset::plotsmodel() ? 6 : 3);
    const float R = pf.plotrows;
    const int H = shell::shell.scrheight;
    const float textsize = pf.su.textfontsize;
    const QString &mode = pf.curmodule;
    bool sety = true;
    float y = 0;
    if (mode == u"prog1a") {
        if (H == 480 || H == 600)
            y = (R + 2) * 16 * sf - (textsize / 8 - 0.5f) * 8 - k;
        else if (H >= 768)
            y = (R + 2) * 16 * sf - (textsize / 8 + 1) * 8 - k;
        else
            sety = false;
    } else if (mode == u"prog2a") {
        y = (R + 1) * 16 * sf;
    } else if (mode == u"prog3a") {
        y = (R + 1.5f) * 16 * sf;
    } else if (letter == u'b') {
        y = 16 * sf - k;
    } else if (letter == u'c') {
        y = (pf.su.rowsperunit * axisy + 0.5f) * 16 * sf - k;
    } else {
        sety = false;
    }
    if (sety)
        surfaces::drz_currenty(191, window, y, 0, 2);
    const float left = pf.sc.plotleft;
    float x = 0;
    if (family == u'1')
        x = left + offset + (letter == u'a' ? 1 : letter == u'b' ? 2 : 0);
    else if (family == u'2')
        x = (left * pf.colratio - offset) * 8;
    else
        x = prog3x(offset, left);
    surfaces::drz_currentx(191, window, x, 0, 2);
}

void xlabelposprn(float offset, int pad, float axisy)
{
    const QChar letter = modeletter(), family = modefamily();
    if (family != u'1' && family != u'2' && family != u'3')
        return;
    const float sf = pf.sizefactor, k = lift(dataset::plotsmodel() ? 10 : 3);
    if (letter == u'a') {
        // Two of the screen's rows below the plot are more than the page's
        // line printed from a large screen: the label stays within half its
        // height of the axis.
        const int out = surfaces::drz.paperout;
        const float near = out > 0 ? pf.plotbottom + surfaces::prz_gettextheight(out, QStringLiteral("0")) / 2
                                   : std::numeric_limits<float>::max();
        surfaces::prz_currenty(std::min((pf.plotrows + 2) * 16 * sf - pad - k, near), 0, 4);
    }
    else if (letter == u'b')
        surfaces::prz_currenty(16 * sf - k, 0, 4);
    else if (letter == u'c')
        surfaces::prz_currenty((pf.su.rowsperunit * axisy + 0.5f) * 16 * sf - k, 0, 4);
    const float left = pf.paperleft;
    float x = 0;
    if (family == u'1')
        x = left + offset;
    else if (family == u'2')
        x = (left * pf.colratio - offset) * 8;
    else
        x = prog3x(offset, left);
    surfaces::prz_currentx(x, 0, 4);
}

} // namespace plot::frame
