// Opening (splitting into members) and regrouping a data set of 16 curves
// and 1,000,000 points in all, against a plain copy of the same bytes in
// the same run. The regrouping rewrites the whole main file beside the old
// one, points included, so a copy is the least it can cost.
#include "bench/benchmain.h"
#include "bench/bigset.h"
#include "bench/setfile.h"
#include "dataset/dataset.h"
#include "platform/files/bytes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

namespace {

using bench::bigSet;

struct Fixture : bench::SetFile {
    Fixture() : SetFile(bigSet()) {}
    void choose()
    {
        dataset::ds = {};
        dataset::ds.datafile = file;
        dataset::ds.chosenfile = file;
        dataset::ds.selname = QStringLiteral("big.xy");
        dataset::ds.settitle = QStringLiteral("big");
        dataset::ds.setbase = file;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_PlainCopy(benchmark::State &state) { bench::plaincopy(state, fixture()); }
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_OpenSplit(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.choose();
        dataset::openregroup();
        if (!dataset::setopened())
            state.SkipWithError("the set did not open");
        state.PauseTiming();
        dataset::regroupement();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSplit)->Unit(benchmark::kMillisecond);

void BM_Regroup(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.choose();
        dataset::openregroup();
        dataset::setdirty(2, -1);
        state.ResumeTiming();
        dataset::regroupement();
    }
}
BENCHMARK(BM_Regroup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QCoreApplication>(argc, argv);
}
