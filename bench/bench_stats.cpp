// The two-variable regression on a one-curve data set of 1,000,000 points:
// the points read into the module (block reads of the main file, the
// progress line and cancel test of a big curve), then its sums, against a
// plain read of the same point bytes in the same run.
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

namespace {

using namespace dataset;
using stats::regression::reg;

constexpr int Points = 1000000;

struct Fixture {
    QTemporaryDir dir;
    QString main, curves, general;
    std::int64_t pointsAt = 0;

    Fixture()
    {
        QByteArray bytes, curvebytes, generalbytes;
        files::ByteWriter out(bytes), cout(curvebytes), gout(generalbytes);
        generalrec g;
        g.tag = QStringLiteral("00000");
        g.ncurves = 1;
        write(out, g);
        write(gout, g);
        out.bytes(sectionMarker(1));
        curverec curve;
        curve.npoints = Points;
        curve.name = QStringLiteral("big");
        write(out, curve);
        write(cout, curve);
        out.bytes(sectionMarker(2));
        pointsAt = bytes.size();
        for (int p = 1; p <= Points; ++p) {
            pointrec point;
            point.x = p;
            point.y = 0.5 * p + (p % 7);
            point.curve = 1;
            point.point = p;
            write(out, point);
        }
        out.bytes(sectionMarker(3));
        out.bytes(sectionMarker(4));
        out.bytes(sectionMarker(5));
        main = save(QStringLiteral("big.xy"), bytes);
        curves = save(QStringLiteral("big2"), curvebytes);
        general = save(QStringLiteral("big3"), generalbytes);
    }
    QString save(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    // The members open as the grid leaves them.
    void open()
    {
        files::Open(main, files::Mode::Binary, 1);
        files::Open(curves, files::Mode::Random, 2, curverec::length);
        files::Open(general, files::Mode::Random, 3, generalrec::length);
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
    QByteArray block(8192 * pointrec::length, Qt::Uninitialized);
    for (auto _ : state) {
        QFile file(f.main);
        file.open(QIODevice::ReadOnly);
        file.seek(f.pointsAt);
        double sum = 0;
        for (std::int64_t left = Points; left > 0;) {
            const std::int64_t records = std::min<std::int64_t>(left, 8192);
            file.read(block.data(), records * pointrec::length);
            for (std::int64_t r = 0; r < records; ++r)
                sum += qFromLittleEndian<double>(block.constData() + r * pointrec::length);
            left -= records;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_ReadIntoModule(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        messages::ops = {};
        f.open();
        if (stats::regression::readset() != stats::regression::ReadStep::On)
            state.SkipWithError("the set was not read");
        files::Reset();
    }
}
BENCHMARK(BM_ReadIntoModule)->Unit(benchmark::kMillisecond);

// The series copied from the points read, then the sums of calculs (its
// summary box left out: a box waits for a person).
void BM_Sums(benchmark::State &state)
{
    Fixture &f = fixture();
    messages::ops = {};
    f.open();
    stats::regression::readset();
    files::Reset();
    reg.regn = Points;
    for (int j = 1; j <= 2; ++j)
        reg.regdata[j].redim(1, Points);
    for (int col = 1; col <= 8; ++col)
        reg.regwork[col].redim(1, Points);
    reg.regfit.redim(1, Points);
    reg.regfit2.redim(1, Points);
    for (int k = 1; k <= Points; ++k) {
        reg.regdata[1][k] = reg.classpts(1, k, 1);
        reg.regdata[2][k] = reg.classpts(2, k, 1);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::regression::regsums());
}
BENCHMARK(BM_Sums)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The progress line of a big curve is a window: shown offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
