// The two plots of a curve of the two-variable regression on the main plot
// picture: the scatter of points, then the same points with their fitted
// values, the adjusted line and the values of a, b and r. The picture gets a
// user scale of about one unit per pixel, so every position is a pixel.
#include "stats/regression/regplot.h"

#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "stats/regression/shared.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace stats::regression {

namespace {

using messages::msgtext;
using plot::frame::pf;

constexpr int PlotWindow = 1;
constexpr long Black = 0x000000;
constexpr long PointColour = 0x000080;   // dark red, index 4
constexpr long LabelColour = 0xC0C0C0;
constexpr long ResultColour = 0x0000FF;  // red, index 12

float W()
{
    return pf.plotwidth;
}
float H()
{
    return pf.plotheight;
}

void at(float x, float y)
{
    surfaces::drz_currentx(PlotPicture, 0, x, 0, 0);
    surfaces::drz_currenty(PlotPicture, 0, y, 0, 0);
}

void printat(float x, float y, const QString &text, int mode)
{
    at(x, y);
    surfaces::drz_print(PlotPicture, 0, text, mode, 0);
}

// A cleared picture in the user scale of the plots.
void preparepicture()
{
    pf.plotwidth = shell::shell.scrwidth;
    pf.plotheight = shell::shell.scrheight;
    surfaces::drz_cls(PlotPicture, 0);
    bothscalemode(3);
    surfaces::drz_drawwidth(PlotPicture, 0, 1);
    bothscaleheight(float(shell::shell.scrheight + 20));
    bothscalewidth(float(shell::shell.scrwidth + 25));
}

// The x range of the series and the y range rounded to single precision.
bool ranges(CurvePlot &plot)
{
    const std::int32_t n = reg.regn;
    plot.xmin = plot.xmax = reg.regdata[1][1];
    plot.imin = plot.imax = 1;
    pf.ploty1 = pf.ploty2 = float(reg.regdata[2][1]);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!pointprogress(n, i, reg.regcurve))
            return false;
        const double x = reg.regdata[1][i];
        const float y = float(reg.regdata[2][i]);
        if (x < plot.xmin) {
            plot.xmin = x;
            plot.imin = i;
        }
        if (x > plot.xmax) {
            plot.xmax = x;
            plot.imax = i;
        }
        if (y <= pf.ploty1)
            pf.ploty1 = y;
        if (y >= pf.ploty2)
            pf.ploty2 = y;
    }
    return true;
}

// The margin keeps a cluster of x far from 0 off the vertical axis.
void xlayout(CurvePlot &plot)
{
    const double spread = plot.xmax - plot.xmin;
    const bool farright = plot.xmin > 0 && spread < plot.xmin;
    const bool farleft = plot.xmax < 0 && 0 < spread && spread < std::fabs(plot.xmax);
    plot.margin = farright || farleft ? spread / 2 : 0;
    const double m = plot.margin;
    if (m != 0 && plot.xmin >= 0) {
        pf.sc.xscale = (W() - 100) / (spread + m);
        plot.x0 = plot.xmin - m;
        plot.axisx = 15;
    } else if (m != 0 && plot.xmax <= 0) {
        pf.sc.xscale = (W() - 100) / (spread + m);
        plot.x0 = plot.xmax + m;
        plot.axisx = W() - 30;
    } else if (plot.xmin >= 0) {
        pf.sc.xscale = (W() - 40) / plot.xmax;
        plot.x0 = 0;
        plot.axisx = 15;
    } else if (plot.xmax <= 0) {
        pf.sc.xscale = (W() - 40) / std::fabs(plot.xmin);
        plot.x0 = 0;
        plot.axisx = W() - 30;
    } else {
        const double whole = std::fabs(plot.xmin) + std::fabs(plot.xmax);
        pf.sc.xscale = (W() - 100) / whole;
        plot.x0 = 0;
        plot.axisx = float(W() * std::fabs(plot.xmin) / whole + 15);
    }
}

// A zero range (every y 0, or 0 at the far end) takes a unit range, so the
// points lie on the axis instead of the scale dividing by 0.
double unitrange(double range)
{
    return range != 0 ? range : 1;
}

void ylayout(double y1, double y2)
{
    if (y1 >= 0) {
        pf.sc.yscale = (H() - 200) / unitrange(y2);
        pf.plotbottom = H() - 100;
    } else if (y2 <= 0) {
        pf.sc.yscale = (H() - 200) / unitrange(std::fabs(y1));
        pf.plotbottom = 15;
    } else {
        const double whole = std::fabs(y1) + std::fabs(y2);
        pf.sc.yscale = (H() - 200) / whole;
        pf.plotbottom = float((H() - 100) - (H() - 100) * std::fabs(y1) / whole);
    }
}

void axes(const CurvePlot &plot)
{
    surfaces::drz_drawwidth(PlotPicture, 0, 1);
    surfaces::drz_line(PlotPicture, 0, plot.axisx, 1, plot.axisx, H(), 0, 0, Black, QString());
    surfaces::drz_line(PlotPicture, 0, 1, pf.plotbottom, W() - 25, pf.plotbottom, 0, 0, Black, QString());
}

float px(const CurvePlot &plot, double x)
{
    return float(plot.axisx + (x - plot.x0) * pf.sc.xscale);
}
float py(double y)
{
    return float(pf.plotbottom - y * pf.sc.yscale);
}

void startlabels(CurvePlot &plot)
{
    plot.forecolor = surfaces::drz_getforecolor(PlotPicture, 0);
    plot.labelpos = 16;
    plot.labelsdone = QStringLiteral("n");
}

// The label of point i while there is room; "..." once, when there is not.
void label(CurvePlot &plot, std::int32_t i)
{
    if (plot.labelsdone != QLatin1String("n"))
        return;
    const float y = float(shell::shell.scrheight - 60);
    surfaces::drz_forecolor(PlotPicture, 0, LabelColour);
    if (plot.labelpos > shell::shell.scrwidth - 152) {
        printat(plot.labelpos + 16, y, QStringLiteral("..."), 1);
        plot.labelsdone = QStringLiteral("o");
    } else {
        const QString text = runtime::Format(reg.regdata[1][i], QStringLiteral("#####0")) + QStringLiteral(",")
                             + runtime::Format(reg.regdata[2][i], QStringLiteral("#####0")) + QStringLiteral(" -")
                             + QStringLiteral(" ");
        printat(plot.labelpos, y, text, 1);
        plot.labelpos = surfaces::drz_posx(PlotPicture, 0) + 12;
    }
    surfaces::drz_forecolor(PlotPicture, 0, plot.forecolor);
}

void point(const CurvePlot &plot, std::int32_t i)
{
    surfaces::drz_drawwidth(PlotPicture, 0, 3);
    surfaces::drz_pset(PlotPicture, 0, px(plot, reg.regdata[1][i]), py(reg.regdata[2][i]), 0, 0, PointColour);
    surfaces::drz_drawwidth(PlotPicture, 0, 1);
}

void titles(bool adjusted)
{
    QString title = msgtext(576);
    if (adjusted)
        title += QStringLiteral(" ") + msgtext(774);
    printat(200, H() - 80, title, 0);
    const int c = reg.regcurve;
    printat(450, H() - 80,
            QStringLiteral("(") + msgtext(577) + runtime::CStr(c) + QStringLiteral("/")
                + runtime::CStr(int(reg.nclasscurves)) + QStringLiteral("  ") + reg.curvenames[c]
                + QStringLiteral(")"),
            0);
}

void resultline()
{
    bothscalemode(3);
    surfaces::drz_forecolor(PlotPicture, 0, ResultColour);
    const float y = float(shell::shell.scrheight - 45);
    double n = reg.regn;
    double a = regslope(reg.sumx, reg.sumy, n, reg.sumxy);
    const double b = regintercept(reg.sumx, reg.sumy, n, a);
    const double r = regcorr();
    // The three results are spaced for a screen 1024 pixels wide at least:
    // a narrower one brings them in, so that the last still shows whole.
    const float k = std::min(1.0f, float(shell::shell.scrwidth) / 1024);
    printat(30, y, msgtext(578) + QStringLiteral(" ") + runtime::Format(a, QStringLiteral("0.000")), 1);
    printat(405 * k, y, msgtext(579) + QStringLiteral(" ") + runtime::Format(b, QStringLiteral("0.000")), 1);
    printat(780 * k, y,
            msgtext(580) + QStringLiteral(" ")
                + (r != 0 ? runtime::Format(r, QStringLiteral("0.#####")) : msgtext(581)),
            1);
}

} // namespace

bool scatterplot(CurvePlot &plot)
{
    preparepicture();
    if (!ranges(plot))
        return false;
    xlayout(plot);
    ylayout(pf.ploty1, pf.ploty2);
    axes(plot);
    startlabels(plot);
    for (std::int32_t i = 1; i <= reg.regn; ++i) {
        label(plot, i);
        point(plot, i);
    }
    titles(false);
    return true;
}

void adjustedplot(CurvePlot &plot)
{
    preparepicture();
    plot.ylo = linfunc(plot.xmin, reg.slope, reg.intercept);
    plot.yhi = linfunc(plot.xmax, reg.slope, reg.intercept);
    ylayout(std::min(plot.ylo, double(pf.ploty1)), std::max(plot.yhi, double(pf.ploty2)));
    axes(plot);
    const float x1 = px(plot, reg.regdata[1][plot.imin]);
    const float x2 = px(plot, reg.regdata[1][plot.imax]);
    startlabels(plot);
    for (std::int32_t i = 1; i <= reg.regn; ++i) {
        label(plot, i);
        surfaces::drz_drawwidth(PlotPicture, 0, 1);
        surfaces::drz_pset(PlotPicture, 0, px(plot, reg.regdata[1][i]), py(reg.regfit[i]), 0, 0, plot.forecolor);
        point(plot, i);
    }
    surfaces::drz_line(PlotPicture, 0, x1, py(plot.ylo), x2, py(plot.yhi), 0, 0, Black, QString());
    titles(true);
    resultline();
}

TwipsPerUnit buttonunits()
{
    plot::window::Feuille1 &window = plot::window::mainplot();
    // The button is placed in twips; the window's scale is the plots' user
    // scale, whose units are converted through the client area.
    const float scaleheight = surfaces::drz_getscaleheight(PlotWindow, 0);
    const float scalewidth = surfaces::drz_getscalewidth(PlotWindow, 0);
    TwipsPerUnit units;
    units.y = scaleheight != 0 ? window.innerHeight() / scaleheight : 1;
    units.x = scalewidth != 0 ? window.innerWidth() / scalewidth : 1;
    return units;
}

void placebutton(bool firstpass)
{
    ui::CommandButton &button = plot::window::mainplot().Commande1;
    const TwipsPerUnit units = buttonunits();
    const double twipsx = units.x, twipsy = units.y;
    const float scaleheight = surfaces::drz_getscaleheight(PlotWindow, 0);
    const double height = button.Height() / twipsy;
    const double top = scaleheight - pf.plotbottom > 35 ? scaleheight - (height + 35) : pf.plotbottom - (height + 5);
    button.setTop(top * twipsy);
    if (firstpass)
        button.setLeft(shell::shell.scrwidth * 0.8 * twipsx);
}

} // namespace stats::regression
