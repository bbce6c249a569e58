// The stacked values of a stacked histogram over 16 curves that share their
// abscissae, at 100,000 and at 1,000,000 points in all, beside a plain loop
// that adds the aligned ordinates of the curves below in the same run. Each
// point finds its partners through an index built once per curve, so the
// time per point should stay about the same from the small to the large set.
#include "bench/benchmain.h"
#include "dataset/state.h"
#include "plot/content/content.h"
#include "plot/curves/curves.h"
#include "plot/frame/state.h"
#include "surfaces/state.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace {

constexpr int Curves = 16;

// Curves of n points each, at the abscissae 1..n, in the point table.
void makecurves(std::int32_t n)
{
    using plot::curves::cv;
    cv = {};
    plot::frame::pf = {};
    plot::content::pc = {};
    plot::frame::pf.sc.histdir = QStringLiteral("histvert");
    plot::frame::pf.plotheight = 400;
    cv.curgraph = 1;
    dataset::ds.ncurves = Curves;
    plot::curves::blockrule(n, cv.nblocks, cv.blockdim);
    cv.maxstored = n;
    cv.pointtab.redim({2, int(cv.blockdim), int(cv.nblocks), Curves});
    cv.curvepoints.redim(0, Curves);
    cv.curveweight.redim(0, Curves);
    cv.ycoef.redim(0, Curves);
    for (int c = 1; c <= Curves; ++c) {
        cv.curvepoints[c] = n;
        cv.pointtab.hold(c, n);
        std::vector<float> &xs = cv.pointtab.run(1, c);
        std::vector<float> &ys = cv.pointtab.run(2, c);
        for (std::int32_t k = 1; k <= n; ++k) {
            xs[std::size_t(k)] = float(k);
            ys[std::size_t(k)] = float(c) + float(k % 7);
        }
    }
}

void BM_PlainStack(benchmark::State &state)
{
    const std::int32_t n = std::int32_t(state.range(0) / Curves);
    makecurves(n);
    std::vector<std::vector<float>> stacked(Curves + 1, std::vector<float>(std::size_t(n) + 1));
    for (auto _ : state) {
        for (int c = 1; c <= Curves; ++c) {
            const std::vector<float> &ys = plot::curves::cv.pointtab.run(2, c);
            for (std::int32_t k = 1; k <= n; ++k)
                stacked[std::size_t(c)][std::size_t(k)] =
                    ys[std::size_t(k)] + (c > 1 ? stacked[std::size_t(c - 1)][std::size_t(k)] : 0.0f);
        }
        benchmark::DoNotOptimize(stacked.back().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainStack)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_BuildCumul(benchmark::State &state)
{
    makecurves(std::int32_t(state.range(0) / Curves));
    for (auto _ : state)
        plot::content::buildcumul();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildCumul)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QApplication>(argc, argv);
}
