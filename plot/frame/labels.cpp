// The texts of the graduation labels on the window and on paper: numbers by
// the significant-figures code of their axis, or the names of a named
// variable; the small arithmetic of the codes, the x exponent and the point
// limit of the paper polygon buffer.
#include "plot/frame/labels.h"

#include "plot/frame/frame.h"

#include "messages/result.h"
#include "plot/curves/state.h"
#include "surfaces/papertext.h"
#include "surfaces/state.h"
#include "platform/calc/calc.h"
#include "platform/runtime/format.h"
#include "shell/settingskeys.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace plot::frame {

namespace {

// The fixed patterns of the codes 10a + b + 10 (a digits before the point,
// b after it). The x patterns drop leading zeros; the y patterns pad them so
// that the labels down the axis keep one width. Code 80 keeps a decimal on x.
struct LabelPattern {
    int code;
    const char *x;
    const char *y;
};

constexpr LabelPattern labelpatterns[] = {
    {12, "0.00", "0.00"},
    {13, "0.000", "0.000"},
    {14, "0.0000", "0.0000"},
    {15, "0.00000", "0.00000"},
    {16, "0.000000", "0.000000"},
    {17, "0.0000000", "0.0000000"},
    {18, "0.0000000", "0.0000000"},
    {19, "0.0000000", "0.0000000"},
    {21, "0.0", "0.0"},
    {22, "0.00", "0.00"},
    {23, "0.000", "0.000"},
    {24, "0.0000", "0.0000"},
    {25, "0.00000", "0.00000"},
    {26, "0.000000", "0.000000"},
    {30, "#0", "00"},
    {31, "#0.0", "00.0"},
    {32, "#0.00", "00.00"},
    {33, "#0.000", "00.000"},
    {34, "#0.0000", "00.0000"},
    {35, "#0.00000", "00.00000"},
    {40, "##0", "000"},
    {41, "##0.0", "000.0"},
    {42, "##0.00", "000.00"},
    {43, "##0.000", "000.000"},
    {44, "##0.0000", "000.0000"},
    {50, "###0", "0000"},
    {51, "###0.0", "0000.0"},
    {52, "###0.00", "0000.00"},
    {53, "###0.000", "0000.000"},
    {60, "####0", "00000"},
    {61, "####0.0", "00000.0"},
    {62, "####0.00", "00000.00"},
    {70, "#####0", "000000"},
    {71, "#####0.0", "000000.0"},
    {80, "######0.0", "0000000"},
};

bool namedaxis(const char *axis)
{
    return namedvariable() && pf.nonnumaxis == QLatin1String(axis);
}

int paperoutput(int recordingflag)
{
    return setpaperout(surfaces::isrecording(recordingflag));
}

QString ytext()
{
    const double magnitude = std::fabs(pf.gradvalue);
    if (pf.semilogmode == u"semilog")
        return runtime::Format(magnitude, QStringLiteral("0.00e+000"));
    return labeltext(pf.ydigits, 'y', magnitude).value_or(QString());
}

} // namespace

std::optional<QString> labeltext(int code, char axis, double magnitude)
{
    if (code >= 2 && code <= 9)
        return fmtgrad(std::min(code, 7), QString(QLatin1Char(axis)), magnitude);
    for (const LabelPattern &p : labelpatterns) {
        if (p.code == code)
            return runtime::Format(magnitude, QLatin1String(axis == 'x' ? p.x : p.y));
    }
    return std::nullopt;
}

void ygradlabel(int window, int code, int windowflag, int recordingflag)
{
    (void)code;  // the y routines read ydigits themselves
    if (namedaxis("Y")) {
        if (windowflag == 1)
            surfaces::drz_print(191, plot::curves::cv.curgraph, pf.namedlabel, 0, 0);
        if (paperoutput(recordingflag) > 0)
            surfaces::prz_print(pf.namedlabel, 0);
        return;
    }
    if (windowflag == 1)
        ylabel(window);
    const int paper = paperoutput(recordingflag);
    if (paper > 0) {
        // The lowest 3 % of the page, where the information line stands,
        // stays free of labels: a label reaching into it is left out.
        const float limit = 0.97f * surfaces::prz_getscaleheight(paper);
        const float height = surfaces::prz_gettextheight(paper, QStringLiteral("0"));
        if (surfaces::prz_getcurrenty(paper) + height < limit)
            ylabelp(recordingflag);
    }
}

void ylabel(int window)
{
    if (pf.semilogmode != u"semilog" && !labeltext(pf.ydigits, 'y', 0))
        return;
    surfaces::drz_print(191, window, ytext(), 0, 0);
}

namespace {

// A paper label left of the y axis ends before the axis: the page's font,
// wider in the plot's units than the cells the layout counted for the
// screen's, would run it over the axis line.
// A label right of a y axis near the page's right edge (x at or below 0)
// ends at that edge, whole.
void endbeforeaxis(int out, const QString &text)
{
    const QString group = pf.curmodule.left(5);
    if (group == u"prog2") {
        surfaces::prz_keepinside(out, text);
        return;
    }
    if (group != u"prog1" && group != u"prog3")
        return;
    const float axis = group == u"prog3" ? pf.fp.yaxisx : pf.paperleft;
    // Left of the axis at the left, the label also ends before its tick.
    const float tick = group == u"prog1" ? papertick(out) : 0;
    const float end = axis - tick - surfaces::prz_gettextwidth(out, QStringLiteral(" ")) / 2;
    const float width = surfaces::prz_gettextwidth(out, text);
    if (surfaces::prz_getcurrentx(out) + width > end)
        surfaces::prz_currentx(std::max(surfaces::prz_getscaleleft(out), end - width), 0, 0);
}

} // namespace

void ylabelp(int recordingflag)
{
    const QString text = ytext();
    const int out = paperoutput(recordingflag);
    if (out == 2 && pf.fontfitted == 0) {
        // The first label of a preview pass sets the font for the rest of it.
        const float x = surfaces::prz_getcurrentx(2);
        surfaces::prz_fitfont(2, x, pf.paperleft, text);
        pf.fontfitted = 1;
    }
    if (out > 0)
        endbeforeaxis(out, text);
    surfaces::prz_print(text, 0);
}

namespace {

// A name at the last cell boundary would run past the picture's right
// edge: it ends at the edge instead.
void keepinside(int window, const QString &text)
{
    const float right = surfaces::drz_getscaleleft(191, window) + surfaces::drz_getscalewidth(191, window);
    const float width = surfaces::drz_textwidth(191, window, text, 0);
    if (surfaces::drz_posx(191, window) + width > right)
        surfaces::drz_currentx(191, window, std::max(0.0f, right - width), 0, 0);
}

} // namespace

void xlabel(int window, int code, int labelnumber, float textrow)
{
    if (namedaxis("X")) {
        const float cols = pf.plotcols, wincols = pf.wincols, names = pf.nonnumcount;
        const bool crowded = 10 * pf.sizefactor * cols / wincols < names
                             || (cols * 16 / wincols < names * pf.sizefactor && messages::resfont.plotfontsize > 8);
        const bool even = labelnumber % 2 == 0;
        // Crowded names alternate below and above the row so that they do not overlap.
        const float down = crowded ? (even ? 4.0f : -6.0f) : -3.0f;
        surfaces::drz_currenty(191, window, textrow + down, 0, 0);
        keepinside(window, pf.namedlabel);
        surfaces::drz_print(191, window, pf.namedlabel, 0, 0);
        surfaces::drz_currenty(191, window, -down, 1, 0);
        return;
    }
    if (const std::optional<QString> text = labeltext(code, 'x', std::fabs(pf.xgradval)))
        surfaces::drz_print(191, window, *text, 0, 0);
}

void xlabelp(int code, int labelnumber, int recordingflag)
{
    if (paperoutput(recordingflag) <= 0)
        return;
    if (namedaxis("X")) {
        const float cols = pf.plotcols, wincols = pf.wincols, names = pf.nonnumcount;
        const bool crowded = cols * 16 / wincols < names
                             || (portraitpaper() && cols * 14 / wincols < names)
                             || (cols * 10 / wincols < names && messages::resfont.prnfontsize > 10);
        const bool even = labelnumber % 2 == 0;
        const float down = crowded ? (even ? 4.0f : -6.0f) : -3.0f;
        surfaces::prz_currenty(down, 1, 0);
        surfaces::prz_keepinside(paperoutput(recordingflag), pf.namedlabel);
        surfaces::prz_print(pf.namedlabel, 0);
        surfaces::prz_currenty(-down, 1, 0);
        return;
    }
    if (const std::optional<QString> text = labeltext(code, 'x', std::fabs(pf.xgradval)))
        surfaces::prz_print(*text, 0);
}

std::int16_t countdigits(std::int16_t code)
{
    calc::CalcComponent &calcobj = calc::calcobj();
    return std::int16_t(calcobj.intdigits(code) + calcobj.decdigits(code));
}

std::int16_t figcount(std::int16_t code)
{
    const int units = code % 10;
    return std::int16_t(units + (code - units) / 10 - 1);
}

void setxexponent(double value)
{
    const std::int16_t total = pf.xdigits <= 7 ? pf.xdigits : figcount(pf.xdigits);
    pf.xexponent = calc::calcobj().calcxexponent(value, total, pf.plotx1);
}

std::int16_t pointlimit()
{
    // Variations double the point tables; the paper buffer stays within 10000.
    const std::int32_t points = plot::curves::cv.maxpoints;
    const std::int32_t wanted = surfaces::variationsplotted() ? 2 * points : points;
    return std::int16_t(std::min<std::int32_t>(wanted, 10000));
}

} // namespace plot::frame
