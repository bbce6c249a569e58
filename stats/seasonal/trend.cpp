// The trend stage: the raw and the deseasonalised series drawn together on
// the plot picture, the least-squares line of the deseasonalised series
// against the period number, its equation, then the tests at 5%.
#include "stats/seasonal/trend.h"

#include "stats/seasonal/state.h"
#include "stats/seasonal/trendtests.h"
#include "stats/seasonal/private.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "stats/regression/shared.h"
#include "stats/regression/tables.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace stats::seasonal {

using messages::msgtext;

namespace {

constexpr long Black = 0;
constexpr long Red = 0x0000FF;  // index 12 of the sixteen colours
// Below this share of the total sum a residual sum is rounding left by the
// seasonal stage, not a deviation from the line.
constexpr double ResidualRounding = 1e-12;

bool multiplicative()
{
    return deas.deasmodel == QLatin1String("*");
}

// The y scale of one series by the sign of its extremes. An extreme of
// exactly 0 counts as non-negative (or non-positive); a series of zeros
// takes a unit range.
double yscaleof(double ymin, double ymax, double height)
{
    // 120 units of the height stay free. With a height of 720 the room is 600: extremes 0 and 50
    // give 600 / 50 = 12 units per value, and so do -10 and 40, whose distances from zero add up
    // to 50.
    const double room = height - 120;
    if (ymin >= 0 && ymax > 0)
        return room / ymax;
    if (ymax <= 0 && ymin < 0)
        return room / std::fabs(ymin);
    if (ymin < 0 && ymax > 0)
        return room / (std::fabs(ymin) + std::fabs(ymax));
    return room;
}

struct Extremes {
    double lo, hi;
};
// The search starts from values[1], so n must be at least 1.
Extremes extremesof(const runtime::DynArray<double> &values, int n)
{
    Extremes e{values[1], values[1]};
    for (int i = 2; i <= n; ++i) {
        e.lo = std::min(e.lo, values[i]);
        e.hi = std::max(e.hi, values[i]);
    }
    return e;
}

const runtime::DynArray<double> &rawseries()
{
    // The logarithms in the multiplicative model, as the seasonal stage left them.
    return deas.series;
}

// Needs trenddata filled. Besides the scales it sets plotx1..ploty2, the joint range of both
// series, from which frame places the axes.
void scales()
{
    using plot::frame::pf;
    const int n = deas.deascount;
    pf.plotheight = shell::shell.scrheight;
    pf.plotwidth = shell::shell.scrwidth;
    const double xscale = (pf.plotwidth - 75) / n;
    const Extremes fitted = extremesof(deas.trenddata[2], n);
    const Extremes raw = extremesof(rawseries(), n);
    pf.sc.paperxscale = xscale;
    pf.sc.xscale0 = xscale;
    const double fittedscale = yscaleof(fitted.lo, fitted.hi, pf.plotheight);
    pf.sc.yscale0 = yscaleof(raw.lo, raw.hi, pf.plotheight);
    pf.plotx1 = 1;
    pf.plotx2 = float(n);
    pf.ploty1 = float(std::min(fitted.lo, raw.lo));
    pf.ploty2 = float(std::max(fitted.hi, raw.hi));
    pf.sc.xscale = std::min(pf.sc.paperxscale, pf.sc.xscale0);
    // Both series are drawn on one scale, and the smaller one keeps both inside the picture: with
    // scales of 12 and 10 the picture uses 10.
    pf.sc.yscale = std::min(fittedscale, pf.sc.yscale0);
}

// The axes; the x of the vertical one is returned.
float frame()
{
    using plot::frame::pf;
    surfaces::drz_cls(PlotPicture, 0);
    regression::bothscalemode(3);
    surfaces::drz_drawwidth(PlotPicture, 0, 1);
    regression::bothscaleheight(pf.plotheight + 20);
    regression::bothscalewidth(pf.plotwidth + 25);
    const float x1 = std::fabs(pf.plotx1), x2 = std::fabs(pf.plotx2);
    // scales sets plotx1 to 1 and plotx2 to n, so in this stage neither test below applies and x0
    // stays 15.
    float x0 = 15;
    if (pf.plotx2 <= 0)
        x0 = pf.plotwidth - 30;
    if (pf.plotx1 < 0 && pf.plotx2 > 0)
        x0 = pf.plotwidth * x1 / (x1 + x2) + 15;
    surfaces::drz_line(PlotPicture, 0, x0, 1, x0, pf.plotheight, 0, 0, Black, QString());
    float y0 = 0;
    // The sign of the joint range decides where value zero lies: near the bottom when no value is
    // negative, near the top when none is positive. A range of zeros alone meets both tests, and
    // the second one sets the final y0.
    if (pf.ploty1 >= 0) {
        y0 = pf.plotheight - 100;
        surfaces::drz_line(PlotPicture, 0, 1, y0, pf.plotwidth, y0, 0, 0, Black, QString());
    }
    if (pf.ploty2 <= 0) {
        y0 = 5;
        surfaces::drz_line(PlotPicture, 0, 1, y0, pf.plotwidth, y0, 0, 0, Black, QString());
    }
    if (pf.ploty1 < 0 && pf.ploty2 > 0) {
        const float y1 = std::fabs(pf.ploty1), y2 = std::fabs(pf.ploty2);
        // Splits the height in proportion to the two extremes, with y growing downwards. For a
        // plotheight of 650 and a range of -10 to 40, y0 = 600 - 600 * 10 / 50 = 480, leaving four
        // fifths of the room above the axis.
        y0 = (pf.plotheight - 50) - (pf.plotheight - 50) * y1 / (y1 + y2);
        surfaces::drz_line(PlotPicture, 0, 1, y0, pf.plotwidth, y0, 0, 0, Black, QString());
    }
    // From here on plotbottom is the y of value zero, not the lower edge of the picture:
    // drawseries and trendline subtract scaled values from it, and waitresults puts the button
    // there.
    pf.plotbottom = y0;
    surfaces::drz_drawwidth(PlotPicture, 0, 3);
    return x0;
}

// Points at width 3 joined by lines of width 1.
void drawseries(float x0, const runtime::DynArray<double> &values, long colour)
{
    using plot::frame::pf;
    float lastx = 0, lasty = 0;
    for (int i = 1; i <= deas.deascount; ++i) {
        const float x = float(x0 + i * pf.sc.xscale);
        const float y = float(pf.plotbottom - pf.sc.yscale * values[i]);
        surfaces::drz_pset(PlotPicture, 0, x, y, 0, 0, colour);
        if (i > 1) {
            // The width goes back to 3 after each segment because the next point is drawn with it;
            // frame leaves it at 3 for the first point.
            surfaces::drz_drawwidth(PlotPicture, 0, 1);
            surfaces::drz_line(PlotPicture, 0, lastx, lasty, x, y, 0, 0, colour, QString());
            surfaces::drz_drawwidth(PlotPicture, 0, 3);
        }
        lastx = x;
        lasty = y;
    }
}

// Leaves the fore colour changed; legend saves it beforehand and restores it.
void printat(float x, float y, const QString &text, long colour)
{
    surfaces::drz_forecolor(PlotPicture, 0, colour);
    surfaces::drz_currentx(PlotPicture, 0, x, 0, 0);
    surfaces::drz_currenty(PlotPicture, 0, y, 0, 0);
    surfaces::drz_print(PlotPicture, 0, text, 0, 0);
}

// The two legends on one row, the second at its column unless the first,
// longer in some language, reaches it: it then starts a gap after the first.
void legendpair(float y, float first, const QString &raw, float second, const QString &deseasoned)
{
    constexpr float Gap = 20;
    printat(first, y, raw, Red);
    // With the first text at 50, a width of 230 and the gap of 20, end is 300, so a second column
    // of 250 moves to 300.
    const float end = first + surfaces::drz_textwidth(PlotPicture, 0, raw, 0) + Gap;
    printat(std::max(second, end), y, deseasoned, Black);
}

// The legend; the fore colour it found is returned, and set again.
long legend()
{
    const float y = plot::frame::pf.plotheight - 80;
    const long saved = surfaces::drz_getforecolor(PlotPicture, 0);
    if (multiplicative())
        legendpair(y, 50, msgtext(334), 250, msgtext(335));
    else
        legendpair(y, 100, msgtext(332), 300, msgtext(333));
    surfaces::drz_forecolor(PlotPicture, 0, saved);
    return saved;
}

} // namespace

// The flag is read after showform returns, so a stop asked for during the wait is seen.
bool waitresults()
{
    plot::window::mainplot().Commande1.setTop(plot::frame::pf.plotbottom);
    plot::window::mainplot().Hide();
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    surfaces::showform(1, 0);
    return messages::testflag(2) != 0;
}

namespace {

// Runs after trendfit, on the scales and the zero line left by the first drawing. It reuses ploty1
// and ploty2 for the heights of the line at periods 1 and n, so they no longer hold the range of
// the series.
void trendline(float x0, long colour)
{
    using plot::frame::pf;
    const int n = deas.deascount;
    for (int i = 1; i <= n; ++i)
        surfaces::drz_pset(PlotPicture, 0, float(x0 + i * pf.sc.xscale), float(pf.plotbottom - deas.regfit[i] * pf.sc.yscale),
                           0, 0, colour);
    pf.ploty1 = float(pf.plotx1 * deas.trenda + deas.trendb);
    pf.ploty2 = float(deas.trendb + deas.trenda * pf.plotx2);
    surfaces::drz_line(PlotPicture, 0, float(x0 + 1 * pf.sc.xscale), float(pf.plotbottom - pf.ploty1 * pf.sc.yscale),
                       float(x0 + n * pf.sc.xscale), float(pf.plotbottom - pf.ploty2 * pf.sc.yscale), 0, 0, Black, QString());
}

void cell(int column, int row, const QString &text)
{
    surfaces::drz_currentx(PlotPicture, 0, surfaces::convxy(0, column, 0, QStringLiteral("x")), 0, 0);
    surfaces::drz_currenty(PlotPicture, 0, surfaces::convxys(0, float(row), 0, QStringLiteral("y")), 0, 0);
    surfaces::drz_print(PlotPicture, 0, text, 0, 0);
}

QString threedecimals(double value, bool known = true)
{
    return shell::fmtnum(value, known ? QString() : regression::NotAvailable, QStringLiteral("0.000"));
}

void equation()
{
    const int width = shell::shell.scrwidth, height = shell::shell.scrheight;
    regression::bothscalemode(4);
    regression::bothscale(0, 0, float(width / 8), float(height / 16));
    surfaces::drz_fontbold(PlotPicture, 0, 1);
    // Rows are counted in sixteenths of the screen height: a height of 768 gives 48 rows, with the
    // title on row 45 and the coefficients on row 44.
    const int row = height / 16 - 3;
    cell(3, row, dataset::ds.settitle + QStringLiteral("          ") + msgtext(336));
    cell(3, row - 1, QStringLiteral("a: ") + threedecimals(deas.trenda));
    cell(20, row - 1, QStringLiteral("b: ") + threedecimals(deas.trendb));
    // When r is undefined trendr holds 0; trendrknown is what tells this from a true correlation
    // of zero.
    cell(40, row - 1, QStringLiteral("r: ") + threedecimals(deas.trendr, deas.trendrknown));
}

} // namespace

// Must run before scales and trendfit, which read trenddata; it also sizes the work columns that
// trendfit fills. Arrays run from 0 to n so that the index is the period number.
void trenddatafill()
{
    const int n = deas.deascount;
    for (auto &column : deas.trenddata)
        column.redim(0, n);
    for (auto &column : deas.regwork)
        column.redim(0, n);
    deas.regfit.redim(0, n);
    for (int i = 1; i <= n; ++i) {
        deas.trenddata[1][i] = i;
        deas.trenddata[2][i] = multiplicative() ? deas.logdeseas[i] : deas.deseasval[i];
    }
}

// The plain sums give a, b and r; a second pass over centred values gives the residual deviation,
// t and F. For the values 2, 3, 5, 6: cross = 47 - 10 * 16 / 4 = 7 and xvar = 30 - 100 / 4 = 5, so
// a = 1.4 and b = (16 - 14) / 4 = 0.5.
void trendfit()
{
    const int n = deas.deascount;
    // The sums accumulate in the shared state, so those of an earlier run must be cleared first.
    deas.sumx = deas.sumy = deas.sumxy = deas.sumx2 = deas.sumy2 = 0;
    deas.sumxc = deas.spxy = deas.ssx = deas.ssy = 0;
    for (int i = 1; i <= n; ++i) {
        const double x = deas.trenddata[1][i], y = deas.trenddata[2][i];
        deas.regwork[1][i] = x * y;
        deas.regwork[2][i] = x * x;
        deas.regwork[3][i] = y * y;
        stats::regression::addsums(deas, x, y);
    }
    const double cross = deas.sumxy - deas.sumx * deas.sumy / n;
    const double xvar = deas.sumx2 - deas.sumx * deas.sumx / n;
    const double yvar = deas.sumy2 - deas.sumy * deas.sumy / n;
    deas.trenda = cross / xvar;
    deas.trendb = (deas.sumy - deas.trenda * deas.sumx) / n;
    for (int i = 1; i <= n; ++i)
        deas.regfit[i] = float(deas.trenda * i + deas.trendb);
    for (int i = 1; i <= n; ++i) {
        const double cx = deas.trenddata[1][i] - deas.sumx / n;
        const double cy = deas.trenddata[2][i] - deas.sumy / n;
        stats::regression::addcentred(deas.regwork, 4, i, cx, cy, deas);
        deas.sumxc += cx;
    }
    // A constant series leaves r undetermined rather than a value of an
    // earlier run; so does a variance that is only rounding of its mean.
    const bool flat = deas.ssy <= ResidualRounding * deas.sumy2;
    deas.trendrknown = yvar > 0 && !flat;
    deas.trendr = deas.trendrknown ? cross / std::sqrt(xvar * yvar) : 0;
    // sce is the part of the total sum explained by the line, scr the remainder. For 2, 3, 5, 6
    // they are 49 / 5 = 9.8 and 10 - 9.8 = 0.2.
    const double sce = deas.spxy * deas.spxy / deas.ssx;
    double scr = deas.ssy - sce;
    // The subtraction can leave a tiny remainder, even a negative one, when the points lie on the
    // line; it is cleared before the square root.
    if (std::fabs(scr) < ResidualRounding * deas.ssy || flat)
        scr = 0;
    // Two degrees of freedom go to a and b, so n must be above 2.
    deas.resstd = std::sqrt(scr / (n - 2));
    // An exact fit would divide by zero, so t and F are then stored as 0, which does not mean a
    // weak trend. In the example above F = 9.8 / 0.1 = 98 and t is about 9.9, its square root.
    deas.meant = deas.resstd != 0 ? deas.trenda / (deas.resstd / std::sqrt(deas.ssx)) : 0;
    deas.trendf = scr != 0 ? sce / (scr / (n - 2)) : 0;
}

// The user first sees the two series alone; the line is fitted only after that wait. A stop there
// leaves the fit results in deas as they were.
bool trendstage()
{
    trenddatafill();
    scales();
    const float x0 = frame();
    drawseries(x0, rawseries(), Red);
    drawseries(x0, deas.trenddata[2], Black);
    const long saved = legend();
    if (waitresults())
        return false;
    trendfit();
    trendline(x0, saved);
    equation();
    const bool stop = waitresults();
    // equation turned bold on, so it is turned off before either way out.
    surfaces::drz_fontbold(PlotPicture, 0, 0);
    if (stop)
        return false;
    if (!regression::notables())
        deastests();
    // Read again because the flag may have been set since the last wait, during the tests.
    return messages::testflag(2) == 0;
}

} // namespace stats::seasonal
