#pragma once
// The two-variable regression "regression": the least-squares line y = a x + b
// of each curve of a data set (or of one typed series), its sums, its two
// plots, its tests at 5% and its forecasts. The state below is also the
// working state of the later statistics modules, which reuse the series, the
// sums and the look-up values for their own series.
#include "platform/runtime/array.h"
#include "platform/runtime/vberror.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace stats::regression {

// Every point of a data set read once: (1, k, c) the x and (2, k, c) the y of
// point k of curve c, k = 1..blockdim, c = 1..ncurves. One flat block, so
// that a million points are one allocation; an index outside is error 9.
class ClassPoints {
public:
    void redim(std::int32_t blockdim, std::int16_t ncurves)
    {
        blockdim_ = blockdim;
        ncurves_ = ncurves;
        items_.assign(std::size_t(2) * std::size_t(std::max(blockdim, 0)) * std::size_t(std::max<int>(ncurves, 0)), 0.0);
    }
    double &operator()(int j, std::int32_t k, int c) { return items_[offset(j, k, c)]; }
    double operator()(int j, std::int32_t k, int c) const { return items_[offset(j, k, c)]; }
    std::int32_t blockdim() const { return blockdim_; }

private:
    std::size_t offset(int j, std::int32_t k, int c) const
    {
        if (j < 1 || j > 2 || k < 1 || k > blockdim_ || c < 1 || c > ncurves_)
            runtime::raise(runtime::err::SubscriptOutOfRange);
        return (std::size_t(c - 1) * std::size_t(blockdim_) + std::size_t(k - 1)) * 2 + std::size_t(j - 1);
    }
    std::int32_t blockdim_ = 0;
    std::int16_t ncurves_ = 0;
    std::vector<double> items_;
};

struct RegressionState {
    // --- the series ------------------------------------------------------------
    std::int32_t regn = 0;           // n, the points of the current series
    // regdata[1][i] the x, regdata[2][i] the y of point i (1..n).
    runtime::Array<runtime::DynArray<double>, 1, 2> regdata;
    std::int16_t regcurve = 0;       // the curve treated (1 for a typed series)
    std::int16_t nclasscurves = 0;   // the curves of the run (1 when typed)
    ClassPoints classpts;
    runtime::DynArray<std::int32_t> storedpoints;  // 1..nclasscurves
    runtime::DynArray<QString> curvenames;         // 40 characters each

    // --- the sums and coefficients of the current series -------------------
    double sumx = 0, sumy = 0, sumxy = 0, sumx2 = 0, sumy2 = 0;
    double sumxc = 0;                // the sum of the centred x (0 up to rounding)
    double ssx = 0, ssy = 0, spxy = 0;
    double slope = 0, intercept = 0;
    double intercept2 = 0;           // y mean - a x mean, for the test of b
    double resstd = 0;               // s, the residual standard deviation
    double tslope = 0;               // the Student statistic of a
    double sea = 0, seb = 0;         // the standard errors of a and b
    double corr = 0;                 // r, set by regcorr
    QString slopena;                 // "n/a" while a is undetermined
    // regwork[col][i]: 1 xy, 2 x², 3 y², 4 x - x mean, 5 y - y mean,
    // 6 their product, 7 and 8 their squares. The class computations use
    // columns 1 to 9 per class (see ClassState).
    runtime::Array<runtime::DynArray<double>, 1, 9> regwork;
    runtime::DynArray<double> regfit, regfit2;  // a x + b and its square

    // --- the look-ups of the tests at n - 2 degrees of freedom ---------------
    float tstud = 0, chi2lo = 0, chi2hi = 0;
    // false when the look-up failed and the user went on: the value is
    // missing, never that of an earlier series.
    bool tstudread = false, chi2loread = false, chi2hiread = false;

    // --- the forecasts of the last request (1..m) -------------------------------
    runtime::DynArray<double> fcpoint, fclow, fchigh, fcwidth, fcmlow, fcmhigh;
    // fcdata[1][i] = x0, fcdata[2][i] = y0 of the typed couples.
    runtime::Array<runtime::DynArray<float>, 1, 2> fcdata;
};

inline RegressionState reg;

// --- the module ---------------------------------------------------------------------
// The routine of the command word "regression" and of the grid's statistics
// button (links.fromgrid() "grille": the grid's open data set is read).
void run_regression();

// The sums and coefficients, the tests and the forecasts: regsums.h,
// regtests.h, reginference.h, included below.

// --- the regression by classes ----------------------------------------------------

// A value that could not be computed (a divisor of 0, the root of a
// negative number, a statistic whose condition fails, a table value given
// up): shown "n/a" and never compared, rather than 0 or the value of an
// earlier run. Test with known().
inline constexpr double Undetermined = std::numeric_limits<double>::quiet_NaN();
inline constexpr float Missing = std::numeric_limits<float>::quiet_NaN();
inline bool known(double value)
{
    return !std::isnan(value);
}
inline runtime::Array<double, 0, 1> undeterminedpair()
{
    runtime::Array<double, 0, 1> pair;
    pair.fill(Undetermined);
    return pair;
}

// The points of the classes, each class in a block of its own, so that memory
// follows the number of points rather than the largest class times the
// number of classes: (j, k, i) is column j (1..columns) of point k
// (1..points(i)) of class i (1..classes()). An index outside is error 9.
class ClassTable {
public:
    explicit ClassTable(int columns) : columns_(columns) {}
    // Classes 1..nclass, all empty.
    void redim(int nclass) { items_.assign(std::size_t(std::max(nclass, 0)) + 1, {}); }
    // Class i holds n points, every column 0.
    void sizeclass(int i, std::int32_t n)
    {
        checkclass(i);
        items_[std::size_t(i)].assign(std::size_t(std::max(n, 0)) * std::size_t(columns_), 0.0);
    }
    double &operator()(int j, std::int32_t k, int i)
    {
        const std::size_t at = offset(j, k, i);
        return items_[std::size_t(i)][at];
    }
    double operator()(int j, std::int32_t k, int i) const
    {
        const std::size_t at = offset(j, k, i);
        return items_[std::size_t(i)][at];
    }
    int classes() const { return items_.empty() ? 0 : int(items_.size()) - 1; }
    std::int32_t points(int i) const
    {
        checkclass(i);
        return std::int32_t(items_[std::size_t(i)].size() / std::size_t(columns_));
    }
    int columns() const { return columns_; }
    // Points 1..n of column j of class i as one block; the bounds are checked
    // once here, so that the passes over every point run without a check per
    // access. Null for n = 0. Each column of a class is a block of its own,
    // so that a pass reads only the columns it needs.
    double *column(int j, int i, std::int32_t n)
    {
        if (j < 1 || j > columns_ || n > points(i))
            runtime::raise(runtime::err::SubscriptOutOfRange);
        return n > 0 ? items_[std::size_t(i)].data() + std::size_t(j - 1) * std::size_t(points(i)) : nullptr;
    }

private:
    void checkclass(int i) const
    {
        if (i < 0 || i > classes())
            runtime::raise(runtime::err::SubscriptOutOfRange);
    }
    std::size_t offset(int j, std::int32_t k, int i) const
    {
        if (j < 1 || j > columns_ || k < 1 || k > points(i))
            runtime::raise(runtime::err::SubscriptOutOfRange);
        return std::size_t(j - 1) * std::size_t(points(i)) + std::size_t(k - 1);
    }
    int columns_;
    std::vector<std::vector<double>> items_;
};

// What the class computations find, cleared at the start of each run (a
// value not computed in this run is Undetermined). The sums over the class
// points reuse the two-variable regression's variables: reg.sumx, sumy,
// sumxy, sumx2, sumy2 (over occupied classes of x_i, mean y, their product,
// x_i², mean y²), reg.spxy, ssx, ssy (centred), reg.resstd, sea, seb (the
// class-points line) and, per class i = 0..nclass, reg.regwork columns 1 to
// 9 (1 mean y, 2 x_i × mean, 3 mean², 4 x_i², 5 x_i centred, 6 mean
// centred, 7 their product, 8 and 9 their squares) and reg.regfit, regfit2
// (the class-points line at x_i and its square).
struct ClassFigures {
    runtime::DynArray<std::int16_t> classn;  // points used of each class, 0..nclass
    std::int16_t nclass = 0;                 // classes used
    std::int16_t nclassocc = 0;              // p, the classes with points
    runtime::Array<double, 0, 1> sumxc{};    // sums of the centred class x and means
    // The class-points line; meanna "n/a" when the class x do not vary.
    double meanslope = Undetermined, meanintercept = Undetermined;
    QString meanna;
    // All points: the sums of x and y and their number N.
    double totx = 0, toty = 0;
    std::int32_t npts = 0;
    // Over all points: the centred products and squares, and the sums of the
    // centred x and y.
    double ptsxy2 = 0, ptsxx2 = 0, ptsyy2 = 0, ptsumxc = 0, ptsumyc = 0;
    // The all-points line; ptna "n/a" when x does not vary.
    double ptslope = Undetermined, ptintercept = Undetermined;
    QString ptna;
    double ptsxx = 0, ptsyy = 0, ptsxy = 0;  // the same centred sums, again
    double sct = 0, sce = 0, scr = 0;        // total, between and within classes
    double classvarx = Undetermined, classvary = Undetermined, classcovxy = Undetermined;
    // (0) the correlation ratio, (1) the sum of squares of the class means.
    runtime::Array<double, 0, 1> classcorr = undeterminedpair();

    // --- the statistics of the two lines -------------------------------------------
    double meant = Undetermined;             // Student statistic of the class-points slope
    QString meantna, meansigna, pttna, ptssna;
    // (0) regression and (1) residual sum of the class-points line.
    runtime::Array<double, 0, 1> meanreg = undeterminedpair();
    // (0) ptsyy and (1) the regression sum of the all-points line.
    runtime::Array<double, 0, 1> ptreg = undeterminedpair();
    double ptres = Undetermined;
    double ptsigma = Undetermined, ptsiga = Undetermined, ptsigb = Undetermined;
    double ptt = Undetermined;
    double meanssy = 0, meanssreg = 0, meanssz = Undetermined;
    // The regression sum of the class points counted per point, each class
    // weighing by its size, and that of the all-points line.
    double ssregm = Undetermined, ssregpt = 0;
    // (0) the lack of fit of the class points, (1) SCR.
    runtime::Array<double, 0, 1> sslof = undeterminedpair();
    // (0) ssregm + lack of fit + SCR, (1) the sum of (y - mean)² over all points.
    runtime::Array<double, 0, 1> sstot = undeterminedpair();
    // (0) sqrt(SCE / SCT), (1) sqrt(1 - (SCR + lack of fit) / sstot(0)).
    runtime::Array<double, 0, 1> corratio = undeterminedpair();
    double meancorr = Undetermined, corrpt = Undetermined, ptcorr = Undetermined;
    double fmean = Undetermined, flin = Undetermined, fpt = Undetermined, flinpt = Undetermined;
    // The difference D of the coherence check and its ratio to the
    // difference of the two lines' regression sums.
    double coherence = Undetermined, coherenceratio = Undetermined;
};

struct ClassState : ClassFigures {
    // --- set by the flow before the class computations ------------------------------
    // (1) x and (2) y of each point; (3) and (4), the centred x and y, are
    // filled by the computations.
    ClassTable classpts{4};
    // (1) the product of the centred x and y, (2) the all-points line at the
    // point's x, (3) its square.
    ClassTable classfit{3};
    std::int32_t nclasses = 0;               // classes of the class sharing (or curves)
    runtime::DynArray<float> classcount;     // points per class, 0..nclasses
    std::int16_t classsize = 0;              // points per class m (the largest)
    QString eqclasses;                       // "n" when the classes differ in size
    QString xvaries;                         // "o" when the x of a class differ
    QString clstables;                       // "n" when the run goes without tables
    bool fromsharing = false;                // the classes came from the class sharing
    // The Student value at 5% for N - 2 degrees of freedom that the tests
    // read for the forecasts; Missing when it was not read.
    float tstudpt = Missing;
    runtime::DynArray<double> classsumy;     // sum of the y of each class
};

inline ClassState cls;

// The classes differ in size.
inline bool unequalclasses() { return cls.eqclasses == u"n"; }
// The class run goes without the tests' tables.
inline bool classnotables() { return cls.clstables == u"n"; }

// The results of a class regression, from which its report is printed and its
// tests read their Fisher values. A Fisher value given up or out of the
// loaded tables is Missing.
struct clsresrec {
    std::int32_t npts = 0;
    runtime::DynArray<std::int16_t> classn;  // 0..nclasses
    std::int32_t nclasses = 0, nclassocc = 0;
    double sumx = 0, sumxc = 0, totx = 0, sumy = 0, sumyc = 0, spxy = 0, toty = 0, sumxy = 0, sumx2 = 0, sumy2 = 0;
    double ptsumxc = 0, ptsumyc = 0, ptsxy2 = 0, ptsxx2 = 0, ptsyy2 = 0;
    double classss = 0, meanreg = 0, meanres = 0;
    double sct = 0, sce = 0, scr = 0;
    double meanssy = 0, meanssreg = 0, meanssz = 0;
    double ptsyy = 0, ptssreg = 0, ptres = 0, sstotpt = 0, ssregpt = 0;
    double classcovxy = 0, ptslope = 0, ptintercept = 0, meanslope = 0, meanintercept = 0;
    double classvarx = 0, classvary = 0;
    double ssregm = 0, sslof = 0, sswithin = 0, sstot = 0;
    // N - p and N - 1 need 32 bits: a run of more than 32767 points is
    // ordinary here.
    std::int16_t df1 = 0, dflin = 0;
    std::int32_t dfres = 0, dftot = 0;
    double corratio = 0, meancorr = 0, corrline = 0, corrpt = 0, ptcorr = 0;
    runtime::DynArray<double> classmeany;    // 0..nclasses, 0 for an empty class
    double fmean = 0, flin = 0, fpt = 0;
    float fisherpt = Missing, fishermean = Missing, fisherlin = Missing;
};

inline clsresrec clsresbuf;

// The computations, statistics, results, report, tests and forecasts of the
// regression by classes: classcalc.h, classanova.h, classresults.h,
// classreport.h, classtests.h, classinference.h, included below.

} // namespace stats::regression

#include "stats/regression/classanova.h"
#include "stats/regression/classcalc.h"
#include "stats/regression/classinference.h"
#include "stats/regression/classreport.h"
#include "stats/regression/classresults.h"
#include "stats/regression/classtests.h"
#include "stats/regression/reginference.h"
#include "stats/regression/regsums.h"
#include "stats/regression/regtests.h"
