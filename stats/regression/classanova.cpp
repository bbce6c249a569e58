// The statistics of the regression by classes: standard errors and Student
// statistics of both lines, the split of the total sum of squares into the
// regression of the class points, its lack of fit and the within-class part,
// the correlation measures, the coherence check of the class data and the
// Fisher statistics.
#include "stats/regression/classanova.h"

#include "stats/regression/classprivate.h"
#include "stats/regression/regprivate.h"

#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"
#include "platform/ui/dialogs.h"

#include <cmath>

namespace stats::regression {

namespace {

using messages::msgtext;

bool occupied(int i)
{
    return cls.classn[i] > 0;
}

double classx(int i)
{
    return cls.classpts(1, 1, i);
}

// A root of a value that is 0 by nature may come out a little below it.
constexpr double RoundingBelowZero = 1e-12;

// One point per class: the class-points line alone.
void onepointperclass()
{
    const double p = cls.nclassocc;
    cls.classcorr[1] = reg.ssy;
    cls.meanreg[0] = quotient(reg.spxy * reg.spxy, reg.ssx);
    cls.meanreg[1] = squaresleft(cls.classcorr[1], cls.meanreg[0]);
    reg.resstd = root(quotient(cls.meanreg[1], p - 2));
    reg.sea = quotient(reg.resstd, std::sqrt(reg.ssx));
    reg.seb = root(quotient((reg.sumx / p) * (reg.sumx / p), reg.ssx) + 1 / p) * reg.resstd;
    if (reg.ssx == 0 || cls.meanna == NotAvailable)
        cls.meantna = NotAvailable;
    else
        cls.meant = quotient(cls.meanslope, quotient(reg.resstd, std::sqrt(reg.ssx)));
}

// Step 3: the all-points line's sums and standard errors.
void allpointsline()
{
    const double N = cls.npts;
    cls.ptreg[0] = cls.ptsyy;
    cls.classcorr[1] = reg.ssy;
    if (cls.ptsxx == 0) {
        cls.ptssna = NotAvailable;
        return;
    }
    cls.ptreg[1] = cls.ptsxy * cls.ptsxy / cls.ptsxx;
    cls.ptres = squaresleft(cls.ptreg[0], cls.ptreg[1]);
    cls.ptsigma = root(quotient(cls.ptres, N - 2));
    cls.ptsiga = cls.ptsigma / std::sqrt(cls.ptsxx);
    cls.ptsigb = std::sqrt((cls.totx / N) * (cls.totx / N) / cls.ptsxx + 1 / N) * cls.ptsigma;
}

// Step 4: the class-points line's sums and standard errors.
void classpointsline()
{
    const double p = cls.nclassocc;
    if (reg.ssx == 0)
        return;
    cls.meanreg[0] = reg.spxy * reg.spxy / reg.ssx;
    cls.meanreg[1] = squaresleft(cls.classcorr[1], cls.meanreg[0]);
    if (p < 3) {
        cls.meansigna = NotAvailable;
        return;
    }
    reg.resstd = root(cls.meanreg[1] / (p - 2));
    reg.sea = reg.resstd / std::sqrt(reg.ssx);
    reg.seb = std::sqrt((reg.sumx / p) * (reg.sumx / p) / reg.ssx + 1 / p) * reg.resstd;
}

// Steps 5 and 6: the Student statistics of both slopes.
void studentstatistics()
{
    if (!known(cls.ptsigma) || cls.ptsigma == 0 || cls.ptna == NotAvailable)
        cls.pttna = NotAvailable;
    else
        cls.ptt = cls.ptslope / (cls.ptsigma / std::sqrt(cls.ptsxx));
    if (reg.ssx != 0 && cls.meanna != NotAvailable && known(reg.resstd)
        && !isundef(2, 0, 0, reg.resstd, QString()))
        cls.meant = cls.meanslope / (reg.resstd / std::sqrt(reg.ssx));
    else
        cls.meantna = NotAvailable;
}

// Step 7: the class means and the class-points line about the mean of the
// class means (R is the sum of the line's part); the residual of the line
// over the class means.
double classpointsums()
{
    const double centre = reg.sumy / cls.nclassocc;
    const bool line = cls.meanna != NotAvailable;
    double R = 0, residual = 0;
    for (int i = 1; i <= cls.nclass; ++i) {
        if (!occupied(i))
            continue;
        if (line) {
            const double d = reg.regfit[i] - centre;
            R += d * d;
            const double e = reg.regwork[1][i] - reg.regfit[i];
            residual += e * e;
        }
        const double m = reg.regwork[1][i] - centre;
        cls.meanssy += m * m;
    }
    cls.meanssreg = R;
    cls.meanssz = line ? residual : Undetermined;
    return R;
}

// Step 8: the regression of the class points counted per point and its lack
// of fit, each class weighing by its number of points: the line is the
// least-squares line of the class points weighted by their sizes, and the
// lack of fit the sum over the classes of n_i times the squared distance of
// the class mean from it. For classes of one size this is the unweighted
// class-points line; for classes of different sizes it keeps the lack of
// fit a sum of squares (counting every class as the largest would not).
void weightedsplit()
{
    double W = 0, sx = 0, sy = 0;
    for (int i = 1; i <= cls.nclass; ++i) {
        if (!occupied(i))
            continue;
        const double n = cls.classn[i];
        W += n;
        sx += n * classx(i);
        sy += n * reg.regwork[1][i];
    }
    const double xw = sx / W, yw = sy / W;
    double sxx = 0, sxy = 0;
    for (int i = 1; i <= cls.nclass; ++i) {
        if (!occupied(i))
            continue;
        const double n = cls.classn[i];
        const double dx = classx(i) - xw;
        sxx += n * dx * dx;
        sxy += n * dx * (reg.regwork[1][i] - yw);
    }
    const double b = sxx != 0 ? sxy / sxx : 0.0;
    double regression = 0, lof = 0;
    for (int i = 1; i <= cls.nclass; ++i) {
        if (!occupied(i))
            continue;
        const double n = cls.classn[i];
        const double fit = yw + b * (classx(i) - xw);
        regression += n * (fit - yw) * (fit - yw);
        lof += n * (reg.regwork[1][i] - fit) * (reg.regwork[1][i] - fit);
    }
    cls.ssregm = regression;
    cls.sslof[0] = lof;
}

// Step 9: the all-points line's regression sum over every point and the
// total sum of squares about the mean of every point; Rp is returned. The
// least-squares line goes through the mean point, so the sum of its squared
// distances from the mean is slope² times the centred sum of x², and the
// total is the centred sum of y² that clssquares took: no further pass over
// the points is needed.
double allpointsums()
{
    const bool line = cls.ptna != NotAvailable;
    const double Rp = line ? cls.ptslope * cls.ptslope * cls.ptsxx : 0.0;
    cls.ssregpt = line ? Rp : Undetermined;
    cls.sstot[1] = cls.ptsyy;
    return Rp;
}

// Step 16: the Fisher statistics; one whose condition fails stays
// Undetermined.
void fisherstatistics(double Lp, double Rp, double scr)
{
    const double p = cls.nclassocc, N = cls.npts;
    const double dflin = p - 2, dfres = N - p;
    const double lof = cls.sslof[0];
    cls.fmean = quotient(cls.ssregm, quotient(lof + scr, dflin + dfres));
    const bool linearity = p > 2 && cls.classsize > 1;
    if (linearity)
        cls.flin = quotient(quotient(lof, dflin), quotient(scr, dfres));
    if (cls.ptna == NotAvailable)
        return;
    if (N > 2)
        cls.fpt = quotient(Rp, quotient(Lp + scr, N - 2));
    if (linearity)
        cls.flinpt = quotient(quotient(Lp, dflin), quotient(scr, dfres));
}

} // namespace

double quotient(double a, double b)
{
    if (!known(a) || !known(b) || b == 0)
        return Undetermined;
    return a / b;
}

double root(double value)
{
    if (!known(value))
        return Undetermined;
    if (value < 0)
        return value > -RoundingBelowZero ? 0.0 : Undetermined;
    return std::sqrt(value);
}

double squaresleft(double whole, double part)
{
    if (!known(whole) || !known(part))
        return Undetermined;
    return std::max(whole - part, 0.0);
}

bool isundef(int kind, int i, std::int32_t l, double d, const QString &text)
{
    switch (kind) {
    case 0:
        return i == 0;
    case 1:
        return l == 0;
    case 2:
        return d == 0;
    case 3:
        return text == NotAvailable;
    default:
        return false;
    }
}

void clsstatistics(double sct, double sce, double scr)
{
    cls.meanssy = cls.meanssreg = 0;
    cls.meanssz = Undetermined;
    cls.sstot[1] = 0;
    cls.ssregpt = 0;
    cls.coherence = Undetermined;
    if (cls.classsize == 1) {
        onepointperclass();
        return;
    }
    allpointsline();
    classpointsline();
    studentstatistics();
    classpointsums();
    weightedsplit();
    const double Rp = allpointsums();
    cls.sslof[1] = scr;
    cls.sstot[0] = cls.ssregm + cls.sslof[0] + scr;
    const double Lp = cls.ptna != NotAvailable ? squaresleft(cls.sstot[1] - Rp, scr) : Undetermined;
    cls.corratio[0] = root(quotient(sce, sct));
    if (cls.meanssy != 0)
        cls.meancorr = root(cls.meanssreg / cls.meanssy);
    else if (cls.meanssreg == 0)
        cls.meancorr = 0;
    cls.corratio[1] = root(1 - quotient(scr + cls.sslof[0], cls.sstot[0]));
    if (cls.ptna != NotAvailable) {
        cls.corrpt = root(1 - quotient(scr + Lp, cls.sstot[0]));
        cls.ptcorr = root(quotient(cls.ssregpt, cls.sstot[1]));
        cls.coherence = (cls.corratio[0] * cls.corratio[0] - cls.corrpt * cls.corrpt) * cls.sstot[0] - cls.sslof[0];
        // The ratio of the check, kept for its box.
        cls.coherenceratio = quotient(cls.coherence, cls.ssregm - Rp);
    }
    fisherstatistics(Lp, Rp, scr);
}

void coherencebox()
{
    const double D = cls.coherence;
    if (!known(D))
        return;
    int msgno = 249;
    if (std::fabs(D) <= 0.0001)
        msgno = 250;
    else if (known(cls.coherenceratio) && std::fabs(cls.coherenceratio) < 1.01 && unequalclasses()
             && cls.xvaries != QLatin1String("o"))
        msgno = 247;
    QString text = msgtext(msgno);
    if (msgno == 249)
        text += runtime::Format(D, QStringLiteral(".###"));
    messages::msgbox(0, text, ui::vbInformation, msgtext(248));
}

void clsanova(double &sct, double &sce, double &scr)
{
    clsstatistics(sct, sce, scr);
    coherencebox();
}

} // namespace stats::regression
