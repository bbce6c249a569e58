// The scans of the scale computations over 1,000,000 points in 16 curves:
// the x range (findxrange) and the y scale (echelley, linear and
// semilogarithmic), each with the progress display of long curves and
// without it, against plain loops over the same floats in the same run (the
// smallest and largest value; for the semilogarithmic axis also the
// logarithms into a buffer).
#include "bench/benchmain.h"
#include "dataset/state.h"
#include "plot/curves/state.h"
#include "plot/frame/links.h"
#include "plot/frame/scales.h"
#include "plot/frame/state.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using plot::curves::cv;
using plot::frame::pf;

// Together 16 * 62500 = 1,000,000 points.
constexpr int Curves = 16;
constexpr int PointsPerCurve = 62500;

// The same values as plain arrays, for the baselines.
std::vector<float> &plainx()
{
    // Empty until loadcurves has run. The baselines call front() on these arrays, which is
    // undefined on an empty vector.
    static std::vector<float> values;
    return values;
}
std::vector<float> &plainy()
{
    static std::vector<float> values;
    return values;
}

// Fills the point table and the plain arrays with the same values in the same order, curve by
// curve. It appends to the plain arrays, so a second call would double them while the table kept
// its size.
void loadcurves()
{
    // Rounds up, so a last, partly filled block is counted too: with blocks of 1000 points this
    // would be 62 + 1 = 63.
    const int blocks = (PointsPerCurve - 1) / plot::curves::BlockPoints + 1;
    cv.pointtab.redim({2, plot::curves::BlockPoints, blocks, Curves});
    cv.inzoom.redim({plot::curves::BlockPoints, blocks, Curves});
    cv.ynegpoint.redim({plot::curves::BlockPoints, blocks, Curves});
    cv.curvepoints.redim(0, Curves);
    cv.curveweight.redim(0, Curves);
    cv.ycoef.redim(0, Curves);
    dataset::ds.ncurves = Curves;
    cv.totalpoints = Curves * PointsPerCurve;
    cv.curgraph = 1;
    for (int c = 1; c <= Curves; ++c) {
        cv.curvepoints[c] = PointsPerCurve;
        cv.curveweight[c] = 1;
        for (int k = 1; k <= PointsPerCurve; ++k) {
            // Block and offset both count from 1. Point BlockPoints is the last one of block 1,
            // and the next point is offset 1 of block 2.
            const int block = (k - 1) / plot::curves::BlockPoints + 1;
            const int offset = k - (block - 1) * plot::curves::BlockPoints;
            // Whole and half numbers of this size are exact in a float, so table and arrays hold
            // exactly these values.
            const float x = float(k), y = float(c * 0.5 + k);
            cv.pointtab(1, offset, block, c) = x;
            cv.pointtab(2, offset, block, c) = y;
            plainx().push_back(x);
            plainy().push_back(y);
        }
    }
    pf.plotheight = 300;
    pf.plotwidth = 800;
    pf.sc.infoaxes = QStringLiteral("O");
    pf.sc.semilogasked = QStringLiteral("o");  // the question was answered
}

// The links are reset in either case, so a silent callback from an earlier run does not remain
// when the display is wanted. With on set, the progress callback is then replaced by one that does
// nothing.
void quiet(bool on)
{
    plot::frame::scalelinks = {};
    if (on)
        plot::frame::scalelinks.showprogress = [](std::int32_t, std::int32_t, std::int32_t, std::int16_t) {};
}

void BM_PlainMinMax(benchmark::State &state)
{
    for (auto _ : state) {
        float lo = plainx().front(), hi = lo;
        for (float x : plainx()) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        // Without these the compiler could drop the loop, since nothing else uses the results.
        benchmark::DoNotOptimize(lo);
        benchmark::DoNotOptimize(hi);
    }
}
BENCHMARK(BM_PlainMinMax)->Unit(benchmark::kMillisecond);

// The same loop reading the floats where the scales read them, in the
// point table.
void BM_PlainTableMinMax(benchmark::State &state)
{
    for (auto _ : state) {
        // Starts from the first point of the first curve, so the extremes come from the data and
        // not from an arbitrary starting value.
        float lo = cv.pointtab(1, 1, 1, 1), hi = lo;
        for (int c = 1; c <= Curves; ++c) {
            for (int k = 1; k <= PointsPerCurve; ++k) {
                // Worked out for every point, so this baseline also pays for the indexing that
                // BM_PlainMinMax does not have.
                const int block = (k - 1) / plot::curves::BlockPoints + 1;
                const float x = cv.pointtab(1, k - (block - 1) * plot::curves::BlockPoints, block, c);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
        benchmark::DoNotOptimize(lo);
        benchmark::DoNotOptimize(hi);
    }
}
BENCHMARK(BM_PlainTableMinMax)->Unit(benchmark::kMillisecond);

void BM_PlainMinMaxLogs(benchmark::State &state)
{
    // Allocated once, outside the timed loop.
    std::vector<float> logs(plainy().size());
    for (auto _ : state) {
        float lo = plainy().front(), hi = lo;
        for (std::size_t i = 0; i < plainy().size(); ++i) {
            const float y = plainy()[i];
            lo = std::min(lo, y);
            hi = std::max(hi, y);
            // The logarithm of 0 is minus infinity, so a zero is stored as 0, and the absolute
            // value admits negative numbers. The data loaded here start at y = 1.5, so neither
            // case occurs, but the test and the absolute value are part of the cost.
            logs[i] = y != 0 ? std::log(std::fabs(y)) : 0;
        }
        benchmark::DoNotOptimize(logs.data());
        benchmark::DoNotOptimize(lo);
        benchmark::DoNotOptimize(hi);
    }
}
BENCHMARK(BM_PlainMinMaxLogs)->Unit(benchmark::kMillisecond);

void BM_FindXRange(benchmark::State &state)
{
    // The argument is the reverse of quiet's: 0 silences the progress display and 1 leaves the
    // default links.
    quiet(state.range(0) == 0);
    for (auto _ : state) {
        plot::frame::findxrange(1, Curves);
        benchmark::DoNotOptimize(pf.plotx2);
    }
}
BENCHMARK(BM_FindXRange)->Arg(0)->Arg(1)->ArgName("progress")->Unit(benchmark::kMillisecond);

void BM_EchelleyLinear(benchmark::State &state)
{
    quiet(state.range(0) == 0);
    for (auto _ : state) {
        // Set again in every iteration, so the linear case is timed even if a call changes the
        // mode.
        pf.semilogmode.clear();
        float none = 0;
        plot::frame::echelley(pf.ploty1, pf.ploty2, none);
        benchmark::DoNotOptimize(pf.sc.yscale);
    }
}
BENCHMARK(BM_EchelleyLinear)->Arg(0)->Arg(1)->ArgName("progress")->Unit(benchmark::kMillisecond);

void BM_EchelleySemilog(benchmark::State &state)
{
    quiet(state.range(0) == 0);
    for (auto _ : state) {
        // The only setting that differs from BM_EchelleyLinear, so the gap between the two is the
        // cost of the semilogarithmic axis.
        pf.semilogmode = QStringLiteral("semilog");
        float none = 0;
        plot::frame::echelley(pf.ploty1, pf.ploty2, none);
        benchmark::DoNotOptimize(pf.sc.yscale);
    }
}
BENCHMARK(BM_EchelleySemilog)->Arg(0)->Arg(1)->ArgName("progress")->Unit(benchmark::kMillisecond);

} // namespace

// The benchmarks do not load any points themselves; they depend on loadcurves, handed to runall
// here, having run before them.
int main(int argc, char **argv)
{
    // The progress display is a window.
    return bench::runall<QApplication>(argc, argv, [] { loadcurves(); });
}
