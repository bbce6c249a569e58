// The sums and coefficients of the two-variable regression: one pass of
// calculs over the current series, its summary box, and the single values the
// plots and forecasts recompute from the sums.
#include "stats/regression/regsums.h"

#include "stats/regression/regression.h"
#include "stats/regression/shared.h"

#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "shell/registry.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/shared.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace stats::regression {

namespace {

using messages::msgtext;

QString F3(double value)
{
    return runtime::Format(value, QStringLiteral("0.###"));
}

// The squares the summary box shows.
struct Squares {
    double total = 0, explained = 0, residual = 0;
};

// Splits the spread of y around its mean from the centred sums, so ssx, ssy and spxy must already
// be complete. For the points (1,2), (2,3), (3,5), spxy is 3 and ssx is 2: explained is 9 / 2 =
// 4.5 out of a total of 4.667, leaving a residual of 0.167. With ssx 0 nothing is explained and
// the residual equals the total.
Squares squares()
{
    Squares s;
    s.total = reg.ssy;
    s.explained = reg.ssx != 0 ? reg.spxy * reg.spxy / reg.ssx : 0;
    s.residual = s.total - s.explained;
    return s;
}

// The variances and the covariance divide by n, whereas resstd further on divides by n - 2, so the
// figures in the box do not share one divisor.
QString summarytext()
{
    const double n = reg.regn;
    QString text = QStringLiteral("Variance x= ") + F3(reg.ssx / n) + QStringLiteral("; variance y= ")
                   + F3(reg.ssy / n) + QStringLiteral("; covariance x,y= ") + F3(reg.spxy / n);
    // Without a slope there is no line to split the squares by, so the text ends after the
    // variances.
    if (reg.slopena == NotAvailable)
        return text;
    const Squares s = squares();
    const QString crlf = QStringLiteral("\r\n");
    return text + QStringLiteral("; ") + msgtext(790) + F3(reg.resstd) + QStringLiteral("; ") + crlf
           + msgtext(786) + F3(s.total) + QStringLiteral("; ") + crlf + msgtext(787) + F3(s.explained)
           + QStringLiteral("; ") + crlf + msgtext(788) + F3(s.residual);
}

QString summarytitle()
{
    const int c = reg.regcurve;
    return msgtext(789) + msgtext(577) + runtime::CStr(int(c)) + QStringLiteral(" / ")
           + runtime::CStr(int(reg.nclasscurves)) + QStringLiteral(" ;") + reg.curvenames[c].left(5)
           + QStringLiteral(" ") + msgtext(662) + runtime::CStr(int(reg.storedpoints[c]));
}

// The points 1..n of a column as a plain block, its bounds checked once:
// the passes over a million points then run without a check per access.
double *column(runtime::DynArray<double> &values, std::int32_t n)
{
    // An empty series has no element 1 to point at. Callers may hold the null pointer because
    // their loops then run zero times.
    if (n < 1)
        return nullptr;
    (void)values[n];
    // The block counts from 0 while the columns count from 1: element i of the block is point i +
    // 1.
    return &values[1];
}

// Steps 4 to 9 of calculs: the centred columns, the line, the residual and
// the standard errors.
void centredsums()
{
    // Divides by n at once, so it relies on regsums having refused an empty series, whose sums are
    // all 0.
    const std::int32_t n = reg.regn;
    const double xbar = reg.sumx / n;
    const double ybar = reg.sumy / n;
    const double *xs = column(reg.regdata[1], n);
    const double *ys = column(reg.regdata[2], n);
    double *w4 = column(reg.regwork[4], n), *w5 = column(reg.regwork[5], n), *w6 = column(reg.regwork[6], n);
    double *w7 = column(reg.regwork[7], n), *w8 = column(reg.regwork[8], n);
    for (std::int32_t i = 0; i < n; ++i) {
        const double dx = xs[i] - xbar;
        const double dy = ys[i] - ybar;
        w4[i] = dx;
        w5[i] = dy;
        w6[i] = dx * dy;
        w7[i] = dx * dx;
        w8[i] = dy * dy;
        reg.sumxc += dx;
        reg.spxy += dx * dy;
        reg.ssx += dx * dx;
        reg.ssy += dy * dy;
    }
    // Equal x values, for instance 3, 3, 3, give ssx 0 and no defined slope. That branch leaves
    // regfit and regfit2 unwritten and the intercept at the 0 set by regsums.
    if (reg.ssx != 0) {
        reg.slope = reg.spxy / reg.ssx;
        reg.intercept = (reg.sumy - reg.slope * reg.sumx) / n;
        double *fit = column(reg.regfit, n), *fit2 = column(reg.regfit2, n);
        for (std::int32_t i = 0; i < n; ++i) {
            // linfunc takes its arguments by non-const reference, so the read-only column value
            // needs a local copy.
            double x = xs[i];
            fit[i] = linfunc(x, reg.slope, reg.intercept);
            fit2[i] = fit[i] * fit[i];
        }
    } else {
        reg.slope = 0;
        reg.slopena = NotAvailable;
    }
    // An exact fit can leave a residual a little below 0 by rounding: no
    // square root then, the fit is exact.
    const double residual = squares().residual;
    // Two coefficients are estimated, hence n - 2 degrees of freedom. The three points above give
    // sqrt(0.167 / 1) = 0.408.
    reg.resstd = residual > 0 ? std::sqrt(residual / (n - 2)) : 0;
    // A 0 here can mean that no t exists; regtests therefore looks at resstd before comparing
    // tslope with the table value.
    reg.tslope = reg.resstd == 0 || reg.slopena == NotAvailable ? 0 : reg.slope / (reg.resstd / std::sqrt(reg.ssx));
    // The same intercept as above, reached through the means instead of the sums, so the two may
    // differ by rounding. regtests takes the interval of b from intercept and its t from
    // intercept2.
    reg.intercept2 = reg.slopena == NotAvailable ? 0 : ybar - xbar * reg.slope;
    // The deviations from the mean add up to about 0, so the subtracted term is of rounding size
    // and d is practically ssx. regtests computes the same expression for its intervals; a change
    // here has to be made there too.
    const double d = reg.ssx - (reg.sumxc / n) * (reg.sumxc / n);
    if (d != 0) {
        reg.sea = reg.resstd / std::sqrt(d);
        reg.seb = reg.resstd * std::sqrt(xbar * xbar / d + 1.0 / n);
    } else {
        reg.sea = 0;
        reg.seb = 0;
    }
}

} // namespace

bool regsums()
{
    plot::frame::pf.curmodule = QStringLiteral("calculs");
    // A series without a slope leaves "n/a" behind, which would suppress the line of the next
    // series if it stayed.
    reg.slopena.clear();
    // addsums and centredsums add to these fields, so a second run without the reset would count
    // the previous series again.
    reg.sumx = reg.sumy = reg.sumxy = reg.sumx2 = reg.sumy2 = 0;
    reg.sumxc = reg.ssx = reg.ssy = reg.spxy = 0;
    reg.slope = reg.intercept = reg.intercept2 = reg.resstd = reg.tslope = reg.sea = reg.seb = 0;
    const std::int32_t n = reg.regn;
    const double *xs = column(reg.regdata[1], n);
    const double *ys = column(reg.regdata[2], n);
    double *w1 = column(reg.regwork[1], n), *w2 = column(reg.regwork[2], n), *w3 = column(reg.regwork[3], n);
    for (std::int32_t i = 0; i < n; ++i) {
        const double x = xs[i];
        const double y = ys[i];
        w1[i] = x * y;
        w2[i] = x * x;
        w3[i] = y * y;
        addsums(reg, x, y);
    }
    // Also catches n = 0: the loop has not run, both sums are 0, and the divisions by n in
    // centredsums are never reached.
    if (reg.sumx2 == 0 && reg.sumx == 0)
        return false;
    centredsums();
    return true;
}

void calculs()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    bool refused = false;
    // If regsums raises an error, refused keeps its false, so message 246 appears only for a
    // series regsums itself turned down.
    scope.step([&] { refused = !regsums(); });
    if (scope.abandoned())
        return;
    if (refused) {
        messages::msgbox(0, msgtext(246), ui::vbCritical, msgtext(285));
        messages::setcancel();
        return;
    }
    scope.step([] { messages::msgbox(0, summarytext(), ui::vbInformation, summarytitle()); });
    scope.step([] {
        closeprompt();
        surfaces::drz_mousepointer(0, 0, 0);
    });
}

// Takes the sum of squares from reg.sumx2 but the other sums from the arguments, so both must
// belong to the same series. With sx 6, sy 10, sxy 23, sumx2 14 and n 3, d is 14 - 12 = 2 and a is
// (23 - 20) / 2 = 1.5.
double regslope(double &sx, double &sy, double n, double &sxy)
{
    const double d = reg.sumx2 - sx * (sx / n);
    double a = 0;
    if (d != 0) {
        a = (sxy - (sx / n) * sy) / d;
    } else {
        messages::msgbox(0,
                         msgtext(784) + QStringLiteral(" ") + msgtext(577) + QStringLiteral(" ")
                             + runtime::CStr(int(reg.regcurve)) + QStringLiteral("/")
                             + runtime::CStr(int(reg.nclasscurves)),
                         ui::vbExclamation, msgtext(37));
        // Set here but not cleared on success; regsums does the clearing.
        reg.slopena = NotAvailable;
    }
    reg.slope = a;
    return a;
}

// Reads reg.slope, so regslope or regsums has to run first for the same series. Slope 1.5 with
// sums 6 and 10 over 3 points gives (10 - 9) / 3 = 0.333.
double regintercept(double &sx, double &sy, double n, double &)
{
    return (sy - reg.slope * sx) / n;
}

// Works from the centred sums, which regsums must have filled. The points (1,2), (2,3), (3,5) give
// 3 / sqrt(2 x 4.667) = 0.982.
double regcorr()
{
    const double product = reg.ssx * reg.ssy;
    // The covariance keeps its sign, so a falling line has a negative r.
    const double r = product != 0 ? reg.spxy / std::sqrt(product) : 0;
    reg.corr = r;
    return r;
}

} // namespace stats::regression
