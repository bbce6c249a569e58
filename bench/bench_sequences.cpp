// The bifurcation diagram at its largest size, 100 cycles of 20,000 ratios:
// the terms computed and every point record written through the file layer
// by number, against a plain loop that computes the same terms and writes
// the same 30-byte records with std::fstream.
#include "dataset/dataset.h"
#include "generated/generated.h"
#include "generated/sequences.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "plot/curves/state.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

constexpr std::int32_t Ratios = 20000;
constexpr std::int16_t Cycles = 100;
constexpr float First = 0.5f;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

void setCounters(benchmark::State &state)
{
    // One iteration writes Cycles * (Ratios + 1) = 100 * 20,001 = 2,000,100 point records, the
    // extra one per cycle being its starting point.
    state.SetItemsProcessed(state.iterations() * std::int64_t(Cycles) * (Ratios + 1));
}

void BM_BifurcationCore(benchmark::State &state)
{
    qputenv("QUOREL_DRIVES", scratch().path().toLocal8Bit());
    dataset::ds.ncurves = Cycles;
    plot::curves::cv.curvenames.redim(0, Cycles);
    for (auto _ : state) {
        // Arrays are sized and files opened inside the timed loop, as the baseline does with its
        // vector and stream, so both sides pay for set-up.
        generated::gs.bifterm.redim(0, Ratios, 0, Cycles);
        generated::gs.bifratio.redim(0, Ratios, 0, Cycles);
        files::Open(QStringLiteral("c:\\bif.xy"), files::Mode::Binary, 1);
        files::Open(QStringLiteral("c:\\bif2"), files::Mode::Random, 2, dataset::curverec::length);
        generated::bifcurves(Ratios, Cycles, First, QStringLiteral("cycle"));
        files::Close(1);
        files::Close(2);
    }
    setCounters(state);
}

void BM_PlainBifurcation(benchmark::State &state)
{
    const std::string path = (scratch().path() + QStringLiteral("/bif.fstream")).toStdString();
    QByteArray record;
    record.reserve(dataset::pointrec::length);
    const QByteArray spare(8, ' ');
    const auto put = [&](std::fstream &file, double x, double y, std::int16_t c, std::int32_t j) {
        // Emptying by resize keeps the reserved capacity, so the buffer is reused for each record:
        // 8 + 8 + 2 + 4 bytes of fields and 8 blanks make 30.
        record.resize(0);
        files::ByteWriter(record).f64(x).f64(y).i16(c).i32(j).bytes(spare);
        file.write(record.constData(), record.size());
    };
    for (auto _ : state) {
        std::fstream file(path, std::ios::out | std::ios::binary | std::ios::trunc);
        // The extra row and column let i and c index directly from 1; index 0 stays unused.
        std::vector<double> terms(std::size_t(Ratios + 1) * (Cycles + 1));
        for (std::int16_t c = 1; c <= Cycles; ++c) {
            put(file, 1.0, First, c, 1);
            for (std::int32_t i = 1; i <= Ratios; ++i) {
                const double r = 1.0 + double(4.99f - 1.0f) * i / Ratios;
                double z = First;
                // Each cycle restarts from First and takes c - 1 steps, so cycle 1 stores 0.5
                // itself. At i = Ratios, r is about 4.99: cycle 2 gives 1.2475, and cycle 3 would
                // be negative, so it becomes 0.
                for (int n = 2; n <= c; ++n) {
                    z = r * z * (1 - z);
                    // The negated test catches NaN as well as negatives; once z is 0, every later
                    // step leaves it 0.
                    if (!(z >= 0))
                        z = 0;
                }
                terms[std::size_t(i) * (Cycles + 1) + std::size_t(c)] = z;
                // Only the stored x is rounded to single precision. Point number 1 is the starting
                // point, hence i + 1.
                put(file, double(float(r)), z, c, i + 1);
            }
        }
        benchmark::DoNotOptimize(terms.data());
    }
    setCounters(state);
}

} // namespace

BENCHMARK(BM_BifurcationCore)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainBifurcation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
