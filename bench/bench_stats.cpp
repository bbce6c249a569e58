// The two-variable regression on a one-curve data set of 1,000,000 points:
// the points read into the module (block reads of the main file, the
// progress line and cancel test of a big curve), then its sums, against a
// plain read of the same point bytes in the same run.
#include "bench/benchmain.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "plot/curves/state.h"
#include "stats/regression/classprivate.h"
#include "stats/regression/classshare.h"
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

// The class computations on 1,000,000 points in 40 classes of 25,000 (a
// class holds at most 32767 points): totals, both lines, the sums of
// squares and the statistics, their boxes left out. The baseline is a plain
// two-pass sum of squares over the same points.
constexpr int Classes = 40;
constexpr int PerClass = Points / Classes;

void fillclasses()
{
    using stats::regression::cls;
    cls = {};
    reg.nclasscurves = 1;
    cls.nclasses = Classes;
    cls.classpts.redim(Classes);
    cls.classcount.redim(0, Classes);
    for (int i = 1; i <= Classes; ++i) {
        cls.classpts.sizeclass(i, PerClass);
        cls.classcount[i] = float(PerClass);
        for (int k = 1; k <= PerClass; ++k) {
            cls.classpts(1, k, i) = i;
            cls.classpts(2, k, i) = 0.5 * i + (k % 7);
        }
    }
    cls.classsize = PerClass;
    cls.eqclasses = QStringLiteral("n");
}

void BM_PlainSquares(benchmark::State &state)
{
    std::vector<double> xs(Points), ys(Points);
    for (int p = 0; p < Points; ++p) {
        xs[std::size_t(p)] = 1 + p / PerClass;
        ys[std::size_t(p)] = 0.5 * xs[std::size_t(p)] + (p % 7);
    }
    for (auto _ : state) {
        double sx = 0, sy = 0;
        for (int p = 0; p < Points; ++p) {
            sx += xs[std::size_t(p)];
            sy += ys[std::size_t(p)];
        }
        const double mx = sx / Points, my = sy / Points;
        double sxx = 0, syy = 0, sxy = 0;
        for (int p = 0; p < Points; ++p) {
            const double dx = xs[std::size_t(p)] - mx, dy = ys[std::size_t(p)] - my;
            sxx += dx * dx;
            syy += dy * dy;
            sxy += dx * dy;
        }
        benchmark::DoNotOptimize(sxx + syy + sxy);
    }
}
BENCHMARK(BM_PlainSquares)->Unit(benchmark::kMillisecond);

void BM_ClassComputations(benchmark::State &state)
{
    messages::ops = {};
    fillclasses();
    for (auto _ : state) {
        if (stats::regression::clscompute() != stats::regression::ClassStep::On)
            state.SkipWithError("the classes were refused");
    }
    stats::regression::closeprompt();
}
BENCHMARK(BM_ClassComputations)->Unit(benchmark::kMillisecond);

// The class sharing of the same curve: every point loaded into the
// in-memory curves with the plot bounds, the distinct x values, and the
// count of every point into 100 classes, the per-point lines of the class
// log left out (they go to a file, one line a point). Compare with
// BM_PlainRead above.
void BM_ShareLoadAndCount(benchmark::State &state)
{
    Fixture &f = fixture();
    const stats::regression::ClassAxis axis(0, 10000, 100);
    for (auto _ : state) {
        messages::ops = {};
        f.open();
        dataset::ds.ncurves = 1;
        plot::curves::cv.filteron = QStringLiteral("n");
        if (!stats::regression::loadsharedpoints())
            state.SkipWithError("the points were not loaded");
        stats::regression::distinctvalues();
        stats::regression::countclasses(axis, false);
        files::Reset();
    }
}
BENCHMARK(BM_ShareLoadAndCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The progress line of a big curve is a window: shown offscreen.
    return bench::runall<QApplication>(argc, argv);
}
