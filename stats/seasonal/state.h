#pragma once
// The state of the deseasonalisation: set by a run and kept until the next
// one; the trend stage reads it.
#include "platform/runtime/array.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace stats::seasonal {

// The deviations by year and season, (0..years, 0..p).
class YearSeason {
public:
    void redim(int years, int p)
    {
        years_ = years;
        p_ = p;
        items_.assign(std::size_t(years + 1) * std::size_t(p + 1), 0.0);
    }
    double &operator()(int y, int s) { return items_[offset(y, s)]; }
    double operator()(int y, int s) const { return items_[offset(y, s)]; }

private:
    std::size_t offset(int y, int s) const
    {
        if (y < 0 || y > years_ || s < 0 || s > p_)
            runtime::raise(runtime::err::SubscriptOutOfRange);
        return std::size_t(y) * std::size_t(p_ + 1) + std::size_t(s);
    }
    int years_ = -1, p_ = -1;
    std::vector<double> items_;
};

struct SeasonalState {
    std::int16_t periodicity = 0;   // p: 4, 12 or 52
    std::int16_t deascount = 0;     // n, copied when the computations start
    QString deasmodel;              // "+" additive, "*" multiplicative
    double deasmax = 0;             // the largest yearly maximum, at least 0

    // 1..n; element 0 unused.
    runtime::DynArray<double> series, movavg, deseasval, logseries, logdeseas;
    runtime::DynArray<std::int16_t> mavcount;
    // 1..p.
    runtime::DynArray<double> seasonsum, seasoncoef;
    runtime::DynArray<std::int16_t> seasoncount;
    runtime::DynArray<QString> seasonflag;   // "n": from a partial average
    // 1..years.
    runtime::DynArray<double> yearmin, yearmax;
    YearSeason seasondev;
    // The result pages: 1 and 2 the coefficients, 3 onwards the
    // deseasonalised values, 50 lines a page.
    runtime::DynArray<QString> resultpages;
    std::int32_t recno = 0;

    // The trend of the deseasonalised series, set by the trend stage:
    // trenddata 1 the period numbers, 2 the values fitted (logarithms in
    // the multiplicative model); regwork the per-point work columns 1..8;
    // regfit the fitted values in single precision, drawn only.
    std::array<runtime::DynArray<double>, 3> trenddata;
    std::array<runtime::DynArray<double>, 9> regwork;
    runtime::DynArray<float> regfit;
    double sumx = 0, sumy = 0, sumxy = 0, sumx2 = 0, sumy2 = 0;
    double sumxc = 0, spxy = 0, ssx = 0, ssy = 0;
    double trenda = 0, trendb = 0, trendr = 0, trendf = 0;
    // A constant series has no correlation coefficient.
    bool trendrknown = false;
    double resstd = 0, meant = 0;
    // The table values of the tests at n - 2 and whether each was read.
    float tstud = 0, chi2lo = 0, chi2hi = 0, fcrit = 0;
    bool tstudread = false, chi2loread = false, chi2hiread = false, fcritread = false;

    // The forecasts and the fitness of a datum, 1..k for the last count:
    // the periods typed, their positions in the cycle, the couples
    // (1 period, 2 value, 3 corrected value) and the results.
    runtime::DynArray<std::int16_t> deasfcperiod, deasfcseason;
    std::array<runtime::DynArray<float>, 4> fcdata;
    runtime::DynArray<double> deasfctrend, fclow, fchigh, deasfcwidth, fcmlow, fcmhigh, deasfcvalue;
};

inline SeasonalState deas;

} // namespace stats::seasonal
