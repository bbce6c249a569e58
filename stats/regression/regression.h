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
#include <cstdint>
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
    // 6 their product, 7 and 8 their squares.
    runtime::Array<runtime::DynArray<double>, 1, 8> regwork;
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

// --- sums and coefficients -----------------------------------------------------
// Everything above for reg.regdata's n points, then the summary box; a
// series whose x are all 0 is refused (message 246, cancel flag set).
void calculs();
// The computing part of calculs alone: false for the refused series (no
// box, no flag).
bool regsums();
// a from the raw sums, stored in reg.slope; an undetermined a (message 784)
// is 0 with slopena "n/a".
double regslope(double &sx, double &sy, double n, double &sxy);
// (sum y - slope x sum x) / n with the current slope; a is not used.
double regintercept(double &sx, double &sy, double n, double &a);
// r = the square root of spxy² / (ssx ssy), never negative; 0 when ssx ssy
// is 0. Stored in reg.corr.
double regcorr();

// --- tests and forecasts ---------------------------------------------------------
// The tests at 5% of a and b and the interval of the error variance, then
// the forecasts. Needs calculs and the tables.
void regtests();
void reginference();

} // namespace stats::regression
