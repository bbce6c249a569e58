#pragma once
// The deseasonalisation "deseason": one periodic series (quarters, months or
// weeks), its centred moving averages, its seasonal coefficients under the
// additive or the multiplicative model and its deseasonalised series. The
// state below stays set after a run until the next one; the trend stage
// reads it.
#include "platform/runtime/array.h"

#include <QString>
#include <QStringList>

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

// The letters of the periodicities and what they stand for.
struct Periodicity {
    QString letter;         // "T", "M" or "S"
    std::int16_t periods;   // 4, 12, 52
    const char *french;
    const char *english;
};
// The periodicity of an upper-case letter; nullptr for any other text.
const Periodicity *periodicityof(const QString &letter);
// The period word of the result lines in the user's language.
QString periodword(const QString &letter);
// years = n / p, rounded up.
std::int32_t yearsof(std::int32_t n, std::int32_t p);
// n is long enough for centred moving averages of order p.
bool longenough(std::int32_t n, std::int32_t p);

// --- the module ----------------------------------------------------------------
// The command word "deseason" and the grid's statistics button (choice 3).
void run_deseason();

// Every array of the state allocated anew for n values of periodicity p.
void allocate(std::int32_t n, std::int16_t p);

// --- the seasonal stage -----------------------------------------------------------
// Its computing parts, on deas.series, deas.periodicity and deas.deascount.
void yearlyextremes();
// False when a value is not positive: nothing is changed then.
bool takelogs();
// Moving averages, deviations, sums and coefficients; the total deviation
// per year of moving averages is returned.
double coefficients();
// The deseasonalised series from the coefficients.
void deseasonalise();
// The result text as the viewer shows it; the pages go to deas.resultpages.
QString resulttext(const QString &letter);

// The whole stage with its plot, its questions and the viewer; false when
// the run must stop.
bool seasonalstage(const QString &letter);

// --- the trend stage ------------------------------------------------------------------
// The series of the fit from the deseasonalised one, by the model.
void trenddatafill();
// The sums, the line, its correlation and the statistics of its tests.
void trendfit();
// The results plot, the trend line, its equation and the tests; false when
// the run must stop.
bool trendstage();
// The tests at 5% on the results picture, then the forecasts.
void deastests();
// The lines of the tests' results, in the user's language.
QStringList deastestlines();
// The forecasts and the fitness of a datum, asked until the user stops.
void deasinference();
// The position of period p in a cycle of t periods, 1..t.
int cycleposition(int p, int t);
// The results of entry i of the forecasts, from deas.deasfcperiod(i), and
// its three lines.
void forecastentry(int i);
QStringList forecastlines(int i);
// The results of couple i of the fitness, from deas.fcdata(1..3, i), and
// its line.
void fitnessentry(int i);
QString fitnessline(int i);

} // namespace stats::seasonal
