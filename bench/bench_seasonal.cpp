// The seasonal stage's computations on the longest series the module takes
// (32767 weekly values): moving averages, coefficients, the deseasonalised
// series and the result text with its pages, against a plain pass that
// writes every value as a line of text in the same run.
#include "stats/seasonal/seasonal.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using stats::seasonal::deas;

constexpr std::int32_t Values = 32767;
constexpr std::int16_t Weeks = 52;

void fill()
{
    stats::seasonal::allocate(Values, Weeks);
    deas.deascount = Values;
    deas.deasmodel = QStringLiteral("+");
    for (std::int32_t i = 1; i <= Values; ++i)
        deas.series[i] = 100 + 0.01 * i + 5 * std::sin(i * 0.12);
}

// The baseline: one plain pass that writes every value as a line of text
// with three decimals.
void BM_PlainText(benchmark::State &state)
{
    fill();
    for (auto _ : state) {
        QString text;
        for (std::int32_t i = 1; i <= Values; ++i)
            text += QString::number(i) + QLatin1Char(' ') + QString::number(deas.series[i], 'f', 3) + QLatin1String("\r\n");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PlainText)->Unit(benchmark::kMillisecond);

void BM_SeasonalStage(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        fill();
        state.ResumeTiming();
        stats::seasonal::yearlyextremes();
        stats::seasonal::coefficients();
        stats::seasonal::deseasonalise();
        benchmark::DoNotOptimize(stats::seasonal::resulttext(QStringLiteral("S")));
    }
}
BENCHMARK(BM_SeasonalStage)->Unit(benchmark::kMillisecond);

void BM_Coefficients(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        fill();
        state.ResumeTiming();
        stats::seasonal::coefficients();
    }
}
BENCHMARK(BM_Coefficients)->Unit(benchmark::kMillisecond);

// The trend fit of the deseasonalised series: its sums, line, correlation
// and test statistics, beside a plain pass over the same values that sums
// them with their squares and products.
void BM_PlainSums(benchmark::State &state)
{
    fill();
    stats::seasonal::deseasonalise();
    for (auto _ : state) {
        double sx = 0, sy = 0, sxy = 0, sx2 = 0, sy2 = 0;
        for (std::int32_t i = 1; i <= Values; ++i) {
            const double x = i, y = deas.deseasval[i];
            sx += x;
            sy += y;
            sxy += x * y;
            sx2 += x * x;
            sy2 += y * y;
        }
        benchmark::DoNotOptimize(sx + sy + sxy + sx2 + sy2);
    }
}
BENCHMARK(BM_PlainSums)->Unit(benchmark::kMicrosecond);

void BM_TrendFit(benchmark::State &state)
{
    fill();
    stats::seasonal::coefficients();
    stats::seasonal::deseasonalise();
    stats::seasonal::trenddatafill();
    for (auto _ : state) {
        stats::seasonal::trendfit();
        benchmark::DoNotOptimize(deas.trendf);
    }
}
BENCHMARK(BM_TrendFit)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
