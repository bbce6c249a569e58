// The walk of the "L" option over a data set of 16 curves and 1,000,000
// points in all, against a plain sequential read of the same file in the
// same run: the walk reads the point records in large blocks, so it should
// cost little more than reading the bytes.
#include "bench/benchmain.h"
#include "bench/setfile.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "plot/curves/curves.h"
#include "surfaces/state.h"
#include "plot/window/state.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

constexpr int Curves = 16;
constexpr int PointsPerCurve = 62500;

struct Fixture {
    QTemporaryDir dir;
    QString file;
    Fixture()
    {
        file = dir.path() + QStringLiteral("/big.xy");
        // The walk reads only the point section; the bytes before it are
        // those of the general and curve records.
        QByteArray bytes(62 * Curves + 105, '\0');
        bytes.reserve(bytes.size() + 30 * Curves * PointsPerCurve);
        std::int32_t running = 0;
        for (int c = 1; c <= Curves; ++c)
            for (int p = 1; p <= PointsPerCurve; ++p) {
                dataset::pointrec point;
                point.x = p;
                point.y = c * 0.5 + p;
                point.curve = std::int16_t(c);
                point.point = ++running;
                point.filtercode = QStringLiteral("0");
                bytes += dataset::encode(point);
            }
        bench::writefile(file, bytes);
    }
    void size()
    {
        dataset::ds = {};
        plot::curves::cv = {};
        plot::window::pw = {};
        messages::ops = {};
        dataset::ds.datafile = file;
        dataset::ds.fileopt = QStringLiteral("L");
        dataset::ds.ncurves = Curves;
        dataset::ds.storedpoints.redim(0, Curves);
        dataset::ds.weightcount.redim(0, Curves);
        for (int c = 1; c <= Curves; ++c)
            dataset::ds.storedpoints[c] = PointsPerCurve;
        plot::curves::sizecurves(dataset::ds.fileopt);
        plot::curves::allocpoints(plot::curves::cv.nblocks, plot::curves::PointRoom::Reserved);
        // No variation plot for curves this long: the walk builds no staircase.
        surfaces::drz.variationopt = QStringLiteral("n");
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_PlainRead(benchmark::State &state)
{
    Fixture &f = fixture();
    QByteArray block(30 * 8192, '\0');
    for (auto _ : state) {
        QFile in(f.file);
        in.open(QIODevice::ReadOnly);
        in.seek(62 * Curves + 105);
        double sum = 0;
        for (;;) {
            const qint64 got = in.read(block.data(), block.size());
            if (got <= 0)
                break;
            for (qint64 at = 0; at + 30 <= got; at += 30)
                sum += qFromLittleEndian<double>(block.constData() + at)
                       + qFromLittleEndian<double>(block.constData() + at + 8);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Curves * PointsPerCurve);
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_LoadPoints(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.size();
        state.ResumeTiming();
        if (!plot::curves::loadpoints())
            state.SkipWithError("the walk was cancelled");
    }
    state.SetItemsProcessed(state.iterations() * Curves * PointsPerCurve);
    state.counters["bytes_per_point"] =
        double(plot::curves::pointbytes()) / double(Curves * PointsPerCurve);
}
BENCHMARK(BM_LoadPoints)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The progress line is a window: shown offscreen.
    return bench::runall<QApplication>(argc, argv);
}
