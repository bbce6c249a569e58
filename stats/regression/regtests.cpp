// The tests at 5% of the two-variable regression: the 95% intervals of a
// and b, their Student statistics with coloured verdicts and the interval of
// the error variance, written on the plot picture, then the forecasts.
#include "stats/regression/regtests.h"

#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"

#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "plot/window/window.h"
#include "shell/utils.h"
#include "stats/regression/tables.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace stats::regression {

namespace {

using messages::msgtext;

constexpr long Green = 0x00FF00;  // index 10
constexpr long Red = 0x0000FF;    // index 12

// A value of the report and whether it could be computed: one that needs a
// table value the user went on without is missing and shows "n/a".
struct Value {
    double v = 0;
    bool known = false;
};

QString F(const Value &value)
{
    return shell::fmtnum(value.v, value.known ? QString() : NotAvailable, QStringLiteral("0.####"));
}
QString F(double value)
{
    return F(Value{value, true});
}

struct Intervals {
    Value amin, amax, bmin, bmax, vmin, vmax;
};

void line(const QString &text)
{
    surfaces::drz_print(PlotPicture, 0, text, 0, 0);
}
void line(int msgno, const QString &value)
{
    line(msgtext(msgno) + QStringLiteral(" ") + value);
}

// A verdict line, in red unless significant, then the noted colour again.
void verdict(int msgno, bool significant, long forecolor)
{
    surfaces::drz_forecolor(PlotPicture, 0, Red);
    if (significant)
        surfaces::drz_forecolor(PlotPicture, 0, Green);
    line(msgtext(msgno));
    surfaces::drz_forecolor(PlotPicture, 0, forecolor);
}

// Division as the tests need it: a zero divisor is an error of its own,
// which the handler answers with message 257.
double divided(double a, double b)
{
    if (b == 0)
        runtime::raise(runtime::err::DivisionByZero);
    return a / b;
}

// Step 1: false when the routine leaves.
bool errorlevel()
{
    QString answer;
    if (messages::askbox(answer, msgtext(251), msgtext(533), QStringLiteral("5"), 0, 0) == ui::Outcome::closed)
        return false;
    if (answer.isEmpty() && !askyes(msgtext(97), msgtext(99))) {
        messages::setcancel();
        return false;
    }
    return true;
}

void writereport(const Intervals &in, long forecolor)
{
    const QString t = reg.tstudread ? runtime::CStr(reg.tstud) : NotAvailable;
    line(QString());
    line(msgtext(534));
    line(QString());
    line(535, F(in.amin));
    line(536, F(Value{(in.amin.v + in.amax.v) / 2, in.amin.known && in.amax.known}));
    line(537, F(in.amax));
    line(QString());
    line(538, F(reg.tslope));
    line(539, t);
    line(msgtext(540));
    line(msgtext(541));
    line(QString());
    if (reg.resstd == 0 || !reg.tstudread)
        verdict(542, false, forecolor);
    else if (std::fabs(float(reg.tslope)) > reg.tstud)
        verdict(543, true, forecolor);
    else
        verdict(544, false, forecolor);
    line(QString());
    line(545, F(in.bmin));
    line(546, F(Value{(in.bmin.v + in.bmax.v) / 2, in.bmin.known && in.bmax.known}));
    line(547, F(in.bmax));
    line(QString());
    if (reg.seb != 0)
        line(548, F(reg.intercept2 / reg.seb));
    else
        line(msgtext(549));
    line(550, t);
    line(QString());
    line(msgtext(551));
    line(msgtext(552));
    line(QString());
    if (reg.seb == 0 || !reg.tstudread)
        verdict(553, false, forecolor);
    else if (std::fabs(float(reg.intercept2 / reg.seb)) > reg.tstud)
        verdict(554, true, forecolor);
    else
        verdict(555, false, forecolor);
    line(QString());
    line(556, F(in.vmin));
    line(557, F(in.vmax));
}

} // namespace

void regtests()
{
    messages::ErrorScope scope(messages::HandlerForm::StatTests, &plot::window::mainplot());
    bool goon = false;
    scope.step([&] { goon = errorlevel(); });
    if (!goon || scope.abandoned())
        return;

    // Each look-up on its own: a row beyond the loaded tables is missing,
    // never the value of an earlier series.
    const int k = reg.regn - 2;
    reg.tstudread = reg.chi2loread = reg.chi2hiread = false;
    reg.tstud = reg.chi2lo = reg.chi2hi = 0;
    scope.step([&] {
        reg.tstud = studentat(k);
        reg.tstudread = true;
    });
    scope.step([&] {
        reg.chi2lo = chi2at(k).low;
        reg.chi2loread = true;
    });
    scope.step([&] {
        reg.chi2hi = chi2at(k).high;
        reg.chi2hiread = true;
    });
    if (scope.abandoned())
        return;

    const double n = reg.regn;
    const double s = reg.resstd;
    const double xbar = reg.sumx / n;
    const double d = reg.ssx - (reg.sumxc / n) * (reg.sumxc / n);
    Intervals in;
    scope.step([&] {
        if (!reg.tstudread)
            return;
        const double eb = reg.tstud * s * std::sqrt(divided(xbar * xbar, d) + 1 / n);
        in.bmin = {reg.intercept - eb, true};
        in.bmax = {reg.intercept + eb, true};
    });
    scope.step([&] {
        if (!reg.tstudread)
            return;
        const double ea = divided(reg.tstud * s, std::sqrt(d));
        in.amin = {reg.slope - ea, true};
        in.amax = {reg.slope + ea, true};
    });
    scope.step([&] {
        if (reg.chi2hiread)
            in.vmin = {divided(s * s * (n - 2), reg.chi2hi), true};
    });
    scope.step([&] {
        if (reg.chi2loread)
            in.vmax = {divided(s * s * (n - 2), reg.chi2lo), true};
    });
    long forecolor = 0;
    scope.step([&] {
        surfaces::drz_cls(PlotPicture, 0);
        forecolor = surfaces::drz_getforecolor(PlotPicture, 0);
    });
    scope.step([&] { writereport(in, forecolor); });
    if (scope.abandoned())
        return;
    bool stop = false;
    scope.step([&] { stop = waitplot(); });
    if (stop || scope.abandoned())
        return;
    // Forecasts need t: without it none is offered.
    if (reg.tstudread)
        scope.step([] { reginference(); });
}

} // namespace stats::regression
