// The computing part of the seasonal stage: the yearly extremes, the
// logarithms of the multiplicative model, the centred moving averages, the
// deviations by year and season, the seasonal coefficients and the
// deseasonalised series, and the result text with its pages.
#include "stats/seasonal/coefficients.h"

#include "stats/seasonal/state.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "shell/state.h"

#include <cmath>

namespace stats::seasonal {

using messages::msgtext;

namespace {

constexpr int LinesPerPage = 50;
// The note of a season whose coefficient comes from a partial average.
const QString PartialNote = QString::fromUtf8("  calcul sur moins d'un an faute de données");

const Periodicity periodicities[] = {
    {QStringLiteral("T"), 4, "trimestre", "term"},
    {QStringLiteral("M"), 12, "mois", "month"},
    {QStringLiteral("S"), 52, "semaine", "week"},
};

// Periods and years count from 1: with p = 4, period 5 is year 2, season 1, and period 4 is still
// year 1, season 4.
int yearof(std::int32_t i, int p) { return int((i - 1) / p + 1); }
int seasonof(std::int32_t i, int p) { return int((i - 1) % p + 1); }

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

QString whole(std::int32_t value) { return QString::number(value); }

// The moving average of order p centred on period i: p + 1 values, the two
// ends with half weight.
double movingaverage(std::int32_t i, int p)
{
    const int half = p / 2;
    double sum = 0;
    for (std::int32_t k = i - half; k <= i + half; ++k) {
        const int weight = (k == i - half || k == i + half) ? 1 : 2;
        // Multiplying before halving matters: weight / 2 alone would be an integer division and
        // turn the end weights into 0. For p = 4 and i = 3 the sum is x1/2 + x2 + x3 + x4 + x5/2,
        // four full weights, hence the division by p.
        sum += weight * deas.series[k] / 2;
    }
    return sum / p;
}

// The coefficient of a season that has no moving average in any year: the
// deviation of its first value from the plain mean of the values around it.
void partialaverage(int s, std::int32_t n, int p)
{
    const int half = p / 2;
    deas.seasonflag[s] = QStringLiteral("n");
    deas.movavg[s] = 0;
    deas.mavcount[s] = 0;
    for (std::int32_t k = s - half; k <= s + half; ++k) {
        // The window is cut at the ends of the series. For p = 4 and season 1 it would run from -1
        // to 3, so only periods 1 to 3 enter and mavcount is 3.
        if (k < 1 || k > n)
            continue;
        deas.movavg[s] += deas.series[k];
        ++deas.mavcount[s];
    }
    deas.movavg[s] /= deas.mavcount[s];
    deas.seasondev(1, s) = deas.series[s] - deas.movavg[s];
    deas.seasoncoef[s] = deas.seasondev(1, s);
}

// The "n" flag is set by partialaverage alone, so this answers correctly only once coefficients
// has run.
bool partial(int s) { return deas.seasonflag[s] == QLatin1String("n"); }

} // namespace

// The pointer leads into the static table, so the caller does not own it; an unknown letter gives
// null, which periodword turns into an empty string.
const Periodicity *periodicityof(const QString &letter)
{
    for (const Periodicity &p : periodicities) {
        if (p.letter == letter)
            return &p;
    }
    return nullptr;
}

QString periodword(const QString &letter)
{
    const Periodicity *p = periodicityof(letter);
    if (!p)
        return QString();
    return QString::fromUtf8(shell::french() ? p->french : p->english);
}

// Rounds up, so an incomplete last year counts: 12 quarters make 3 years, 13 make 4.
std::int32_t yearsof(std::int32_t n, std::int32_t p)
{
    return n % p == 0 ? n / p : n / p + 1;
}

// For an even p this asks for at least p + 2 periods. With p = 4, n = 6 passes (4 > 3) and n = 5
// does not (3 > 3).
bool longenough(std::int32_t n, std::int32_t p)
{
    return n - p / 2 > p / 2 + 1;
}

// Sizes the arrays for indexes up to n, p or the number of years; the computing routines use them
// from 1. It records the periodicity but not deascount, which the caller has to set to match n.
void allocate(std::int32_t n, std::int16_t p)
{
    const int years = yearsof(n, p);
    for (auto *a : {&deas.series, &deas.movavg, &deas.deseasval, &deas.logseries, &deas.logdeseas})
        a->redim(0, n);
    deas.mavcount.redim(0, n);
    deas.seasonsum.redim(0, p);
    deas.seasoncoef.redim(0, p);
    deas.seasoncount.redim(0, p);
    deas.seasonflag.redim(0, p);
    deas.yearmin.redim(0, years);
    deas.yearmax.redim(0, years);
    deas.seasondev.redim(years, p);
    deas.resultpages.redim(0, 3);
    deas.periodicity = p;
}

// Reads deas.series as it stands, so it has to run before takelogs if the extremes are to be in
// the original units.
void yearlyextremes()
{
    const int p = deas.periodicity;
    const std::int32_t n = deas.deascount;
    // Starting from 0 means that a series of negative values leaves deasmax at 0.
    deas.deasmax = 0;
    for (int y = 1; y <= yearsof(n, p); ++y) {
        const std::int32_t first = std::int32_t(p) * (y - 1) + 1;
        // The last year may be short: with p = 4 and n = 13, year 4 runs from 13 to 13 instead of
        // to 16.
        const std::int32_t last = std::min<std::int32_t>(std::int32_t(p) * y, n);
        deas.yearmin[y] = deas.series[first];
        deas.yearmax[y] = deas.series[first];
        for (std::int32_t i = first; i <= last; ++i) {
            if (deas.series[i] <= deas.yearmin[y])
                deas.yearmin[y] = deas.series[i];
            if (deas.series[i] >= deas.yearmax[y])
                deas.yearmax[y] = deas.series[i];
        }
        if (deas.yearmax[y] >= deas.deasmax)
            deas.deasmax = deas.yearmax[y];
    }
}

std::int32_t firstnotpositive()
{
    for (std::int32_t i = 1; i <= deas.deascount; ++i) {
        // Written as a negation so that a NaN, which fails every comparison, is reported as well.
        if (!(deas.series[i] > 0))
            return i;
    }
    return 0;
}

bool takelogs()
{
    // The whole series is tested before the first value changes, so a false return leaves it
    // untouched.
    if (firstnotpositive() != 0)
        return false;
    const std::int32_t n = deas.deascount;
    for (std::int32_t i = 1; i <= n; ++i) {
        // The logarithms replace the series itself, which lets coefficients and deseasonalise work
        // by subtraction in both models. A second call would take logarithms of logarithms.
        deas.series[i] = std::log(deas.series[i]);
        deas.logseries[i] = deas.series[i];
    }
    return true;
}

// Adds to seasoncount and seasonsum without resetting them, so both must be 0 on entry. The series
// must also have passed longenough. The returned total is the sum of the deviations per year,
// before the coefficients are adjusted by it.
double coefficients()
{
    const int p = deas.periodicity;
    const int half = p / 2;
    const std::int32_t n = deas.deascount;
    double total = 0;
    // Half a year at each end has no full window: with p = 4 and n = 12 the averages cover periods
    // 3 to 10.
    for (std::int32_t i = half + 1; i <= n - half; ++i) {
        deas.movavg[i] = movingaverage(i, p);
        deas.mavcount[i] = std::int16_t(p + 1);
        const double deviation = deas.series[i] - deas.movavg[i];
        deas.seasondev(yearof(i, p), seasonof(i, p)) = deviation;
        // Every period with a moving average counts, a deviation of exactly
        // 0 included: it is a measured deviation like any other.
        ++deas.seasoncount[seasonof(i, p)];
        deas.seasonsum[seasonof(i, p)] += deviation;
        total += deviation;
    }
    // The n - p deviations span n / p - 1 years: 12 quarters give 8 deviations over 2 years. The
    // cast keeps the fraction; with n = 6 and p = 4 an integer quotient would make the divisor 0.
    total /= double(n) / p - 1;
    for (int s = 1; s <= p; ++s) {
        // Subtracting total / p spreads the yearly excess evenly, so the coefficients add up to
        // about 0 when the seasons have equal counts. Seasons left to partialaverage do not get
        // this adjustment.
        if (deas.seasoncount[s] != 0)
            deas.seasoncoef[s] = deas.seasonsum[s] / deas.seasoncount[s] - total / p;
        else
            partialaverage(s, n, p);
    }
    return total;
}

// In the "*" model the series must already hold logarithms: subtracting there is dividing in the
// original units, and exp leads back to them. A value of 120 with a coefficient of ln 1.2 gives
// exp(ln 120 - ln 1.2) = 100.
void deseasonalise()
{
    const int p = deas.periodicity;
    const bool logs = deas.deasmodel == QLatin1String("*");
    for (std::int32_t i = 1; i <= deas.deascount; ++i) {
        const double value = deas.series[i] - deas.seasoncoef[seasonof(i, p)];
        if (logs) {
            deas.logdeseas[i] = value;
            deas.deseasval[i] = std::exp(value);
        } else {
            deas.deseasval[i] = value;
        }
    }
}

// Returns the complete text and fills resultpages with the same lines cut into pages: coefficients
// on 1 and 2, the deseasonalised series from 3 on. Needs coefficients and deseasonalise to have
// run.
QString resulttext(const QString &letter)
{
    const int p = deas.periodicity;
    const QString &nl = shell::shell.nl;
    const QString word = periodword(letter);
    const bool weekly = letter == QLatin1String("S");
    const QString component = msgtext(deas.deasmodel == QLatin1String("*") ? 323 : 322);
    deas.resultpages.redim(0, 3);
    QString text;
    for (int s = 1; s <= p; ++s) {
        QString line = QStringLiteral("n° de ") + word + blanks(2) + whole(s) + blanks(5) + component + blanks(3)
                       + runtime::Format(deas.seasoncoef[s], QStringLiteral("0.000"));
        if (partial(s))
            line += blanks(5) + PartialNote;
        line += nl;
        text += line;
        deas.resultpages[2] += line;
        // The 52 weeks are split in two: after week 26 the text so far becomes page 1, and page 2
        // is emptied to collect weeks 27 to 52.
        if (weekly && s == p / 2) {
            deas.resultpages[1] = text;
            deas.resultpages[2].clear();
        }
    }
    // Shorter lists fit on page 1, so the copy gathered on page 2 meanwhile is dropped.
    if (!weekly) {
        deas.resultpages[1] = text;
        deas.resultpages[2].clear();
    }
    text += nl + nl + msgtext(324) + nl;
    deas.resultpages[3] = msgtext(324) + nl;
    // p + 1 is the number of values in a full moving average, 5 for quarters; lines of partial
    // seasons state their own smaller count.
    const QString heading = msgtext(325) + blanks(2) + whole(p + 1) + msgtext(326) + nl + nl;
    text += heading;
    deas.resultpages[3] += heading;
    // The texts of every line, looked up once.
    const QString datum = msgtext(330) + blanks(2), period = blanks(2) + msgtext(328) + blanks(2);
    const QString mobil = msgtext(327) + blanks(2), periods = blanks(1) + msgtext(329);
    const QString zero = QStringLiteral("0.000");
    int page = 3, lines = 1;
    for (std::int32_t i = 1; i <= deas.deascount; ++i) {
        const int s = seasonof(i, p);
        // Only period lines are counted, not the headings: periods 1 to 50 go to page 3, and
        // period 51 finds lines at 51 and opens page 4.
        if (lines > LinesPerPage) {
            lines = 1;
            ++page;
            // The earlier pages are already filled, so the array has to grow with its contents
            // kept, unlike the redim at the start.
            deas.resultpages.redim(0, page, true);
        }
        QString line = datum + whole(i) + period + whole(s) + blanks(4) + runtime::Format(deas.deseasval[i], zero)
                       + blanks(5);
        // Looks up the count by season, so the note appears in each year in which that season
        // occurs, not just the first.
        if (partial(s))
            line += mobil + whole(deas.mavcount[s]) + periods;
        line += nl;
        text += line;
        deas.resultpages[page] += line;
        ++lines;
    }
    return text;
}

} // namespace stats::seasonal
