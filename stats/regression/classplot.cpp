// The plots of the regression by classes on the main plot picture, in
// pixels: the scatter of the class points, the class counts as bars (shared
// classes only) and the scatter with the class-points line and the
// all-points line, their coefficients and correlation measures. Each ends in
// a wait on the plot window.
#include "stats/regression/classplot.h"

#include "stats/regression/classshare.h"
#include "stats/regression/regclass.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"
#include "stats/regression/shared.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "surfaces/console.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace stats::regression {

using messages::msgtext;
using plot::frame::pf;

namespace {

constexpr long Black = 0x000000;
constexpr long DarkBlue = 0x800000;  // index 1
constexpr long Blue = 0xFF0000;      // index 9
constexpr long Red = 0x0000FF;       // index 12

// The width of the adjusted plot's class markers, wider than the lines
// they stand on so that they show around them.
constexpr int MarkerWidth = 5;

// Pixels between the base line and the top of the x graduation under it.
constexpr float GraduationGap = 3;

float screenwidth()
{
    return float(shell::shell.scrwidth);
}
float screenheight()
{
    return float(shell::shell.scrheight);
}

void at(float x, float y)
{
    surfaces::drz_currentx(PlotPicture, 0, x, 0, 0);
    surfaces::drz_currenty(PlotPicture, 0, y, 0, 0);
}

void line(float x1, float y1, float x2, float y2, long colour)
{
    surfaces::drz_line(PlotPicture, 0, x1, y1, x2, y2, 0, 0, colour, QString());
}

// The button of the plot window at a place given in pixels of the picture.
void placebutton(double left, double top)
{
    ui::CommandButton &button = plot::window::mainplot().Commande1;
    const TwipsPerUnit units = buttonunits();
    button.setLeft(left * units.x);
    button.setTop(top * units.y);
}

QString coefficient(double value)
{
    return known(value) ? runtime::Format(value, QStringLiteral("0.000")) : NotAvailable;
}
QString correlation(double value)
{
    return known(value) ? runtime::Format(value, QStringLiteral("0.#####")) : NotAvailable;
}

// The title stands 12 pixels above the base line, or higher where its text
// is taller than that (a larger font or screen), so that the line never runs
// through it.
void title(const QString &french, const QString &english)
{
    const QString text = (shell::french() ? french : english) + QStringLiteral("  '") + dataset::ds.setname
                         + QStringLiteral("'");
    const float rise = std::max(12.0f, surfaces::drz_textheight(PlotPicture, 0, text) + 3);
    at(50, std::max(0.0f, pf.plotbottom - rise));
    surfaces::drz_print(PlotPicture, 0, text, 0, 0);
}

// The ending of every plot: the wait on the plot window.
bool ending()
{
    return waitplot();
}

} // namespace

float axiscolumn(double xmin, double xmax)
{
    const float width = pf.plotwidth;
    float x0 = 15;
    if (xmin >= 0)
        x0 = 15;
    if (xmax <= 0)
        x0 = width - 30;
    if (xmin < 0 && 0 < xmax)
        x0 = float(width * std::fabs(xmin) / (std::fabs(xmin) + std::fabs(xmax)) + 15);
    return x0;
}

float baseline(double ylow, double yhigh)
{
    const float b = pf.plotheight - screenheight() / 5;
    float bottom = b;
    if (yhigh <= 0 && !(ylow >= 0))
        bottom = 15;
    if (ylow < 0 && 0 < yhigh)
        bottom = float(b - b * std::fabs(ylow) / (std::fabs(ylow) + std::fabs(yhigh)));
    return bottom;
}

void clscurveset()
{
    cls.nclasses = reg.nclasscurves;
    cls.classcount.redim(0, cls.nclasses);
    clsresbuf.classn.redim(0, cls.nclasses);
    clsresbuf.classmeany.redim(0, cls.nclasses);
    for (std::int32_t i = 1; i <= cls.nclasses; ++i)
        cls.classcount[i] = float(reg.storedpoints[i]);
}

namespace {

// Steps 1 to 5 of the common frame; the column of the vertical axis. The
// button's top edge stands buttongap pixels below the base line.
float frame(double xmin, double xmax, float buttongap)
{
    plot::window::mainplot().Commande1.setEnabled(true);
    bothscalemode(1);
    surfaces::drz_cls(PlotPicture, 0);
    bothscalemode(3);
    surfaces::drz_drawwidth(PlotPicture, 0, 1);
    const float x0 = axiscolumn(xmin, xmax);
    line(x0, 1, x0, pf.plotheight, Black);
    pf.plotbottom = baseline(pf.ploty1, pf.ploty2);
    line(1, pf.plotbottom, pf.plotwidth, pf.plotbottom, Black);
    placebutton(0.8 * screenwidth(), pf.plotbottom + buttongap);
    surfaces::drz_drawwidth(PlotPicture, 0, 3);
    return x0;
}

float px(float x0, double x, double xref)
{
    return float(x0 + (x - xref) * pf.sc.xscale);
}
float py(double y)
{
    return float(pf.plotbottom - y * pf.sc.yscale);
}

} // namespace

namespace {

bool scatterat(double xmin, double xmax, double xref, float buttongap)
{
    const float x0 = frame(xmin, xmax, buttongap);
    for (int i = 1; i <= cls.nclass; ++i) {
        for (std::int32_t j = 1; j <= cls.classn[i]; ++j)
            surfaces::drz_pset(PlotPicture, 0, px(x0, cls.classpts(1, j, i), xref), py(cls.classpts(2, j, i)), 0, 0,
                               Red);
    }
    title(QStringLiteral("NUAGE DE POINTS :"), QStringLiteral("SCATTER OF POINTS :"));
    return ending();
}

bool scatter(double xmin, double xmax, double xref)
{
    return scatterat(xmin, xmax, xref, 20);
}

bool countplot(double xmin, double xmax, double xref)
{
    const float x0 = frame(xmin, xmax, 20);
    const long saved = surfaces::drz_getforecolor(PlotPicture, 0);
    for (std::int32_t i = 1; i <= cls.nclasses; ++i) {
        const float xi = px(x0, share.classmid[i], xref);
        line(xi, pf.plotbottom, xi, py(cls.classcount[i]), Red);
    }
    title(QStringLiteral("CARDINALITE DES CLASSES :"), QStringLiteral("CARDINALITY OF CLASSES :"));
    surfaces::drz_forecolor(PlotPicture, 0, Red);
    at(float(x0 + pf.sc.xscale), py(share.maxclasscount));
    surfaces::drz_print(PlotPicture, 0, QStringLiteral("-") + runtime::CStr(int(share.maxclasscount)), 0, 0);
    // The graduation stands under the first class's bar, so that the
    // centre it names is read where that bar is drawn, just below the base
    // line: counts of several units are tall, and ten of them below the
    // line would put it off the picture.
    if (cls.nclasses >= 1) {
        at(px(x0, share.classmid[1], xref), pf.plotbottom + GraduationGap);
        surfaces::drz_print(PlotPicture, 0, QStringLiteral("|") + runtime::CStr(share.classmid[1]), 0, 0);
    }
    surfaces::drz_forecolor(PlotPicture, 0, saved);
    return ending();
}

// The two plots under their own error box: Yes goes on with the run after
// the plot, No abandons it.
bool guarded(bool (*plot)(double, double, double), double xmin, double xmax, double xref)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    bool stop = false;
    scope.step([&] { stop = plot(xmin, xmax, xref); });
    return stop || scope.abandoned();
}

} // namespace

bool clsscatter(double xmin, double xmax, double xref)
{
    return guarded(scatter, xmin, xmax, xref);
}

bool clscountplot(double xmin, double xmax, double xref)
{
    return guarded(countplot, xmin, xmax, xref);
}

bool gridscatter(double xmin, double xmax, double xref)
{
    return scatterat(xmin, xmax, xref, 0);
}

namespace {

void legendtext(float column, float row, const QString &text, long colour, bool newline)
{
    surfaces::drz_forecolor(PlotPicture, 0, colour);
    if (column >= 0)
        at(column, row);
    surfaces::drz_print(PlotPicture, 0, text, newline ? 0 : 1, 0);
}

void legend()
{
    bothscalemode(4);
    bothscale(0, 0, screenwidth() / 8, screenheight() / 16);
    const long saved = surfaces::drz_getforecolor(PlotPicture, 0);
    const float r = screenheight() / 16;
    // The rows are a cell apart while a line of text fits in a cell; the
    // larger font of a large screen is higher than its cell, and its rows
    // are spread, from the lowest one up, by the text's height.
    const float step = std::max(1.0f, surfaces::drz_textheight(PlotPicture, 0, QStringLiteral("Ag")));
    const auto row = [&](int up) { return r - 3 - float(up - 3) * step; };
    const float half = screenwidth() / 16;
    const bool fr = shell::french();
    legendtext(2, row(7), QStringLiteral("a: (ax+b):   "), saved, false);
    legendtext(-1, 0, QStringLiteral("valeurs moyennes/mean values : ") + coefficient(cls.meanslope), DarkBlue, true);
    legendtext(half, row(7), QStringLiteral("; valeurs brutes/brutto values :") + coefficient(cls.ptslope), Red, true);
    legendtext(2, row(6), QStringLiteral("b: (ax+b):   "), saved, false);
    legendtext(-1, 0, QStringLiteral("valeurs moyennes/mean values : ") + coefficient(cls.meanintercept), DarkBlue,
               true);
    legendtext(half, row(6), QStringLiteral("; valeurs brutes/brutto values : ") + coefficient(cls.ptintercept), Red,
               true);
    const QString ratio = fr ? QStringLiteral("rapport de corrélation selon les moyennes conditionnelles (SCE/SCT : "
                                              "sce selon moyennes cond.) :")
                             : QStringLiteral("correlation ratio according to intra-class means (SES/STS : ses "
                                              "according to cond. means) :");
    const QString brut = fr ? QStringLiteral("coefficient de corrélation selon la régression linéaire (données y "
                                             "brutes) (SCE/SCT sce selon ajustement) :")
                            : QStringLiteral("correlation coefficient according to linear regression (data y : "
                                             "brutto) (SES/STS ses according to adjustment) :");
    const QString means = fr ? QStringLiteral("coefficient de corrélation selon la régression linéaire (données y "
                                              "moyennes) (SCE/SCT sce selon ajustement) :")
                             : QStringLiteral("correlation coefficient according to linear regression (data y : "
                                              "means) (SES/STS ses according to adjustment) :");
    legendtext(2, row(5), ratio + QStringLiteral(" ") + correlation(cls.corratio[0]), saved, true);
    legendtext(2, row(4), brut + QStringLiteral(" ") + correlation(cls.ptcorr), saved, true);
    legendtext(2, row(3), means + QStringLiteral(" ") + correlation(cls.meancorr), saved, true);
    surfaces::drz_forecolor(PlotPicture, 0, saved);
}

void notice(int no)
{
    messages::msgbox(0, msgtext(no), ui::vbExclamation, msgtext(37));
}

// Whether class i holds points and its first x is x; an empty class has no
// first point to read.
bool startsat(int i, double x)
{
    return cls.classn[i] > 0 && cls.classpts(1, 1, i) == x;
}

} // namespace

bool clsadjusted(double xmin, double xmax, double xref, std::int16_t ximin, std::int16_t ximax)
{
    surfaces::drz_cls(PlotPicture, 0);
    bothscalemode(3);
    surfaces::drz_drawwidth(PlotPicture, 0, 2);
    title(QStringLiteral("NUAGE DE POINTS  AVEC AJUSTEMENT : "), QStringLiteral("SCATTER OF POINTS  WITH ADJUSTMENT : "));
    if (!startsat(ximin, xmin) || ximin == ximax || !startsat(ximax, xmax))
        notice(272);
    double lo = xmin, hi = xmax;
    double m1 = linfunc(lo, cls.meanslope, cls.meanintercept);
    double p1 = linfunc2(lo, cls.ptslope, cls.ptintercept);
    double m2 = linfunc(hi, cls.meanslope, cls.meanintercept);
    double p2 = linfunc2(hi, cls.ptslope, cls.ptintercept);
    const double ylow = !(float(m1) > pf.ploty1) ? m1 : pf.ploty1;
    const double yhigh = float(m2) >= pf.ploty2 ? m2 : pf.ploty2;
    if (p1 < ylow || p2 > yhigh)
        notice(775);
    const double h = pf.plotheight - screenheight() / 4;
    if (ylow >= 0)
        pf.sc.yscale = h / unitdivisor(yhigh);
    else if (yhigh <= 0)
        pf.sc.yscale = h / unitdivisor(std::fabs(ylow));
    else
        pf.sc.yscale = h / (std::fabs(ylow) + std::fabs(yhigh));
    const float x0 = axiscolumn(xmin, xmax);
    line(x0, 1, x0, pf.plotheight, Black);
    pf.plotbottom = baseline(ylow, yhigh);
    line(1, pf.plotbottom, pf.plotwidth, pf.plotbottom, Black);
    const float xa = px(x0, xmin, xref), xb = px(x0, xmax, xref);
    std::int32_t callno = 0;
    for (int i = 1; i <= cls.nclass; ++i) {
        // An empty class has no points to draw.
        const std::int32_t n = cls.classn[i];
        for (std::int32_t j = 1; j <= n; ++j) {
            ++callno;
            if (progressdue(n, j) && !pointprogress(n, j, std::int16_t(i), callno))
                return true;
            surfaces::drz_pset(PlotPicture, 0, px(x0, cls.classpts(1, j, i), xref), py(cls.classpts(2, j, i)), 0, 0,
                               Red);
        }
    }
    surfaces::drz_drawwidth(PlotPicture, 0, 2);
    line(xa, py(m1), xb, py(m2), DarkBlue);
    line(xa, py(p1), xb, py(p2), Red);
    // The class markers stand on the class-points line: drawn after both
    // lines, as wide as them, they would be hidden under their own line.
    surfaces::drz_drawwidth(PlotPicture, 0, MarkerWidth);
    for (int i = 1; i <= cls.nclass; ++i)
        if (cls.classn[i] > 0)
            surfaces::drz_pset(PlotPicture, 0, px(x0, cls.classpts(1, 1, i), xref), py(reg.regfit[i]), 0, 0, Blue);
    surfaces::drz_drawwidth(PlotPicture, 0, 2);
    legend();
    return ending();
}

} // namespace stats::regression
