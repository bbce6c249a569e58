// Opening (splitting into members) and regrouping a data set of 16 curves
// and 1,000,000 points in all, against a plain copy of the same bytes in
// the same run. The regrouping rewrites the whole main file beside the old
// one, points included, so a copy is the least it can cost.
#include "dataset/dataset.h"
#include "platform/files/bytes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

namespace {

constexpr int Curves = 16;
constexpr int PointsPerCurve = 62500;

QByteArray bigSet()
{
    using namespace dataset;
    QByteArray bytes;
    files::ByteWriter out(bytes);
    generalrec general;
    general.tag = QStringLiteral("00000");
    general.ncurves = Curves;
    general.weighted = QStringLiteral("n");
    general.extcomments = QStringLiteral("0");
    write(out, general);
    out.bytes(sectionMarker(1));
    for (int c = 1; c <= Curves; ++c) {
        curverec curve;
        curve.npoints = PointsPerCurve;
        curve.name = QStringLiteral("curve %1").arg(c);
        write(out, curve);
    }
    out.bytes(sectionMarker(2));
    for (int c = 1; c <= Curves; ++c) {
        for (int p = 1; p <= PointsPerCurve; ++p) {
            pointrec point;
            point.x = p;
            point.y = c * 0.5 + p;
            point.curve = static_cast<std::int16_t>(c);
            point.point = p;
            write(out, point);
        }
    }
    out.bytes(sectionMarker(3));
    out.bytes(sectionMarker(4));
    for (int m = 0; m < CommentCount; ++m)
        write(out, commentrec{});
    out.bytes(sectionMarker(5));
    return bytes;
}

struct Fixture {
    QTemporaryDir dir;
    QString file;
    QString copy;
    Fixture()
    {
        file = dir.path() + QStringLiteral("/big.xy");
        copy = dir.path() + QStringLiteral("/copy.xy");
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(bigSet());
    }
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

void BM_PlainCopy(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        std::filesystem::copy_file(f.file.toStdString(), f.copy.toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_OpenSplit(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.choose();
        dataset::openregroup();
        if (dataset::ds.openresult != QLatin1String("o"))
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
