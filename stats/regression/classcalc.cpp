// The class computations of the regression by classes: the class totals,
// the class points (first x, mean y) with their line, the sums over every
// point with the all-points line, and the sums of squares, then the
// statistics, the results record and the summary box.
#include "stats/regression/classcalc.h"

#include "stats/regression/classprivate.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/shared.h"

#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace stats::regression {

namespace {

using messages::msgtext;

constexpr int X = 1, Y = 2, XC = 3, YC = 4;  // columns of classpts
constexpr int PRODUCT = 1, FIT = 2, FIT2 = 3;  // columns of classfit

// The class's x, that of its first point; 0 for an empty class.
double classx(int i)
{
    return cls.classn[i] > 0 ? cls.classpts(1, 1, i) : 0.0;
}

bool occupied(int i)
{
    return cls.classn[i] > 0;
}

// A class holds at most 32767 points, whose sums take well under a
// millisecond: its progress line is shown once, at its first point, where
// a pass over a curve shows it once per block.
bool classprogressdue(std::int32_t n, std::int32_t k)
{
    return k == 1 && n > ProgressAbove;
}

// The tables the computations fill, sized afresh so that nothing of an
// earlier run is left in them.
void redimwork()
{
    const int n = cls.nclass;
    for (int col = 1; col <= 9; ++col)
        reg.regwork[col].redim(0, n);
    reg.regfit.redim(0, n);
    reg.regfit2.redim(0, n);
    cls.classsumy.redim(0, n);
    cls.classn.redim(0, n);
    // classfit is sized as the classes; a table of the same sizes is kept,
    // as every point of it is written again below.
    if (cls.classfit.classes() != n)
        cls.classfit.redim(n);
    for (int i = 1; i <= n && i <= cls.classpts.classes(); ++i) {
        if (cls.classfit.points(i) != cls.classpts.points(i))
            cls.classfit.sizeclass(i, cls.classpts.points(i));
    }
}

// Step 3: the number of points and the sum of the y of each class.
void classtotals()
{
    const bool curves = reg.nclasscurves > 1;
    for (int i = 1; i <= cls.nclass; ++i) {
        const std::int32_t n = curves ? reg.storedpoints[i] : runtime::CLng(double(cls.classcount[i]));
        cls.classn[i] = runtime::CInt(double(n));
        const double *ys = cls.classpts.column(Y, i, n);
        double sum = 0;
        for (std::int32_t k = 0; k < n; ++k)
            sum += ys[k];
        cls.classsumy[i] = sum;
    }
}

// Step 6: the class points' own columns and their sums.
void classcolumns()
{
    for (int i = 1; i <= cls.nclass; ++i) {
        const double x = classx(i);
        const double mean = occupied(i) ? cls.classsumy[i] / cls.classn[i] : 0.0;
        reg.regwork[1][i] = mean;
        reg.regwork[2][i] = x * mean;
        reg.regwork[3][i] = mean * mean;
        if (!occupied(i))
            continue;
        reg.regwork[4][i] = x * x;
        addsums(reg, x, mean);
    }
}

// Step 9: the centred columns of the class points.
void centredcolumns()
{
    const double p = cls.nclassocc;
    for (int i = 1; i <= cls.nclass; ++i) {
        if (!occupied(i))
            continue;
        const double dx = classx(i) - reg.sumx / p;
        const double dy = reg.regwork[1][i] - reg.sumy / p;
        addcentred(reg.regwork, 5, i, dx, dy, reg);
        cls.sumxc[0] += dx;
        cls.sumxc[1] += dy;
    }
}

// Step 10: the class-points line.
void meanline()
{
    const double p = cls.nclassocc;
    if (reg.ssx != 0) {
        cls.meanslope = reg.spxy / reg.ssx;
        cls.meanintercept = reg.sumy / p - (reg.sumx / p) * cls.meanslope;
    } else {
        cls.meanna = NotAvailable;
    }
}

// Step 2, and what a run must not inherit from the one before.
void clearsums()
{
    static_cast<ClassFigures &>(cls) = ClassFigures{};
    reg.sumx = reg.sumy = reg.sumxy = reg.sumx2 = reg.sumy2 = 0;
    reg.sumxc = reg.spxy = reg.ssx = reg.ssy = 0;
    reg.resstd = reg.sea = reg.seb = Undetermined;
}

QString F3(double value)
{
    return known(value) ? runtime::Format(value, QStringLiteral("0.###")) : NotAvailable;
}

void summarybox()
{
    const QString text = msgtext(791) + QStringLiteral(" ") + QStringLiteral("Variance x= ") + F3(cls.classvarx)
                         + QStringLiteral("; variance y= ") + F3(cls.classvary) + QStringLiteral("; covariance x,y= ")
                         + F3(cls.classcovxy) + QStringLiteral("; ") + msgtext(792) + F3(cls.classcorr[0]);
    messages::msgbox(0, text, ui::vbInformation, msgtext(789));
}

// The operation ends as after No to an error box: opcount + 1, cancel flag,
// then the abandon of the operation.
void endoperation()
{
    messages::setcancel();
    messages::abortop();
}

} // namespace

ClassStep clscompute()
{
    clearsums();
    cls.nclass = reg.nclasscurves > 1 ? reg.nclasscurves : runtime::CInt(double(cls.nclasses));
    redimwork();
    classtotals();
    for (int i = 1; i <= cls.nclasses; ++i) {
        if (cls.classcount[i] > 0)
            ++cls.nclassocc;
    }
    if (cls.nclassocc == 0)
        return ClassStep::Empty;
    classcolumns();
    clspointsums();
    if (messages::cancelled())
        return ClassStep::Cancelled;
    if ((reg.sumx2 == 0 && reg.sumx == 0) || (cls.ptsxx2 == 0 && cls.totx == 0))
        return ClassStep::Refused;
    centredcolumns();
    meanline();
    double s1 = 0, s2 = 0;
    clsmeanline(s1, s2);
    cls.sct = cls.sce = cls.scr = 0;
    clssquares(cls.sct, cls.sce, cls.scr);
    clsstatistics(cls.sct, cls.sce, cls.scr);
    const double p = cls.nclassocc;
    cls.classvarx = reg.ssx / p;
    cls.classvary = reg.ssy / p;
    cls.classcovxy = reg.spxy / p;
    cls.classcorr[0] = root(quotient(cls.sce, cls.sct));
    return ClassStep::On;
}

void calcul2()
{
    plot::frame::pf.curmodule = QStringLiteral("calcul2");
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    ClassStep outcome = ClassStep::On;
    scope.step([&] { outcome = clscompute(); });
    if (scope.abandoned() || outcome == ClassStep::Cancelled)
        return;
    if (outcome == ClassStep::Empty) {
        messages::msgbox(0, msgtext(1471), ui::vbCritical, msgtext(98));
        endoperation();
        return;
    }
    if (outcome == ClassStep::Refused) {
        messages::msgbox(0, msgtext(246), ui::vbCritical, msgtext(118));
        messages::setcancel();
        return;
    }
    scope.step([] { coherencebox(); });
    scope.step([] { clsresults(); });
    if (scope.abandoned() || messages::cancelled())
        return;
    scope.step([] { summarybox(); });
    scope.step([] {
        surfaces::drz_mousepointer(0, 0, 0);
        closeprompt();
    });
}

void clspointsums()
{
    // The sums run in locals: a sum kept in the shared state would be read
    // and written at every point, as a store to a column might change it.
    double totx = 0, toty = 0;
    std::int32_t npts = 0;
    bool stopped = false;
    for (int i = 1; i <= cls.nclass && !stopped; ++i) {
        const std::int32_t n = cls.classn[i];
        const double *xs = cls.classpts.column(X, i, n);
        const double *ys = cls.classpts.column(Y, i, n);
        for (std::int32_t k = 1; k <= n; ++k) {
            if (classprogressdue(n, k) && !pointprogress(n, k, std::int16_t(i), npts + 1)) {
                stopped = true;
                break;
            }
            totx += xs[k - 1];
            toty += ys[k - 1];
            ++npts;
        }
    }
    cls.totx = totx;
    cls.toty = toty;
    cls.npts = npts;
    if (stopped || npts == 0)
        return;
    const double mx = totx / npts, my = toty / npts;
    double sxy = 0, sxx = 0, syy = 0, sxc = 0, syc = 0;
    for (int i = 1; i <= cls.nclass; ++i) {
        const std::int32_t n = cls.classn[i];
        const double *xs = cls.classpts.column(X, i, n);
        const double *ys = cls.classpts.column(Y, i, n);
        double *xc = cls.classpts.column(XC, i, n);
        double *yc = cls.classpts.column(YC, i, n);
        double *product = cls.classfit.column(PRODUCT, i, n);
        for (std::int32_t k = 0; k < n; ++k) {
            const double dx = xs[k] - mx, dy = ys[k] - my;
            xc[k] = dx;
            yc[k] = dy;
            product[k] = dx * dy;
            sxy += dx * dy;
            sxx += dx * dx;
            syy += dy * dy;
            sxc += dx;
            syc += dy;
        }
    }
    cls.ptsxy2 = sxy;
    cls.ptsxx2 = sxx;
    cls.ptsyy2 = syy;
    cls.ptsumxc = sxc;
    cls.ptsumyc = syc;
    if (sxx != 0) {
        cls.ptslope = sxy / sxx;
        cls.ptintercept = my - mx * cls.ptslope;
    } else {
        cls.ptna = NotAvailable;
    }
}

void clsmeanline(double &s1, double &s2)
{
    if (cls.meanna == NotAvailable)
        return;
    for (int i = 1; i <= cls.nclass; ++i) {
        double x = classx(i);
        reg.regfit[i] = occupied(i) ? linfunc(x, cls.meanslope, cls.meanintercept) : 0.0;
        reg.regfit2[i] = reg.regfit[i] * reg.regfit[i];
        s1 += reg.regfit[i];
        s2 += reg.regfit2[i];
    }
}

void clssquares(double &sct, double &sce, double &scr)
{
    const bool line = cls.ptna != NotAvailable;
    const bool unequal = unequalclasses();
    const double N = cls.npts;
    const double mx = cls.totx / N, my = cls.toty / N;
    // Classes of one size take the mean of the class means, others that of
    // every point.
    const double centre = unequal ? my : reg.sumy / cls.nclassocc;
    double slope = cls.ptslope, intercept = cls.ptintercept;
    for (int i = 1; i <= cls.nclass; ++i) {
        const std::int32_t n = cls.classn[i];
        const double *xs = cls.classpts.column(X, i, n);
        const double *ys = cls.classpts.column(Y, i, n);
        double *fit = cls.classfit.column(FIT, i, n);
        double *fit2 = cls.classfit.column(FIT2, i, n);
        const double mean = reg.regwork[1][i];
        const double between = (mean - centre) * (mean - centre);
        double total = 0, within = 0, sxx = 0, syy = 0, sxy = 0;
        for (std::int32_t k = 0; k < n; ++k) {
            double x = xs[k];
            const double y = ys[k];
            const double value = line ? linfunc2(x, slope, intercept) : 0.0;
            fit[k] = value;
            fit2[k] = value * value;
            const double dx = x - mx, dy = y - my;
            sxx += dx * dx;
            syy += dy * dy;
            sxy += dx * dy;
            total += (y - centre) * (y - centre);
            within += (y - mean) * (y - mean);
        }
        cls.ptsxx += sxx;
        cls.ptsyy += syy;
        cls.ptsxy += sxy;
        sct += total;
        scr += within;
        sce += between * n;
    }
}

} // namespace stats::regression
