#pragma once
// The periodicities, the state's arrays and the computing parts of the
// seasonal stage: extremes, logarithms, coefficients, the deseasonalised
// series and the result text.
#include <QString>

#include <cstdint>

namespace stats::seasonal {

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

// Every array of the state allocated anew for n values of periodicity p.
void allocate(std::int32_t n, std::int16_t p);

// Its computing parts, on deas.series, deas.periodicity and deas.deascount.
void yearlyextremes();
// The first period whose value is not above 0, 0 when every value is.
std::int32_t firstnotpositive();
// False when a value is not positive: nothing is changed then.
bool takelogs();
// Moving averages, deviations, sums and coefficients; the total deviation
// per year of moving averages is returned.
double coefficients();
// The deseasonalised series from the coefficients.
void deseasonalise();
// The result text as the viewer shows it; the pages go to deas.resultpages.
QString resulttext(const QString &letter);

} // namespace stats::seasonal
