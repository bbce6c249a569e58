// The merge's passes over the points: two data sets of 500,000 points each
// (two curves apiece) read into the curve tables and written into the
// merged set, against a plain copy of the same bytes (both main files) in
// the same run. The merge reads every point once and writes it once, so
// the copy is the least it can cost.
#include "bench/benchmain.h"
#include "dataset/dataset.h"
#include "generated/merge.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

namespace {

using namespace dataset;

// Each of the two sets gets these counts, so the merged set must hold 2 * 2 * 250000 = 1,000,000
// points, the figure BM_MergeReadWrite checks.
constexpr int Curves = 2;
constexpr int PointsPerCurve = 250000;

struct SetFiles {
    QString main, curves, general, weights;
};

// Owns the temporary directory that holds every file here, so the paths in sets and copy are valid
// only while the fixture lives. The inputs are written once, by the constructor; the merged files
// are made anew for each iteration.
struct Fixture {
    QTemporaryDir dir;
    SetFiles sets[2];
    QString copy;

    Fixture()
    {
        for (int s = 0; s < 2; ++s)
            sets[s] = make(QStringLiteral("set%1").arg(s + 1), s);
        copy = dir.filePath(QStringLiteral("copy"));
    }
    // Returns the full path. The file is flushed and closed when the local QFile goes out of
    // scope, so it can be opened by name straight after.
    QString save(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    // Builds one set in memory, then saves it as four files. The main file holds the general
    // record and then the sections, each behind its marker; the curve and general records are also
    // written to files of their own, without markers, and the weights file is empty.
    SetFiles make(const QString &base, int s)
    {
        QByteArray bytes, curvebytes, generalbytes;
        // In this function cout is the writer of the curve file, not the standard stream.
        files::ByteWriter out(bytes), cout(curvebytes), gout(generalbytes);
        generalrec g;
        g.tag = QStringLiteral("00000");
        // Must match the number of curve records written below.
        g.ncurves = Curves;
        g.xshift = QStringLiteral("o");
        g.yshift = QStringLiteral("o");
        g.xdates = QStringLiteral("n");
        g.extcomments = QStringLiteral("0");
        write(out, g);
        write(gout, g);
        out.bytes(sectionMarker(1));
        for (int c = 1; c <= Curves; ++c) {
            curverec curve;
            curve.npoints = PointsPerCurve;
            curve.name = QStringLiteral("set %1 curve %2").arg(s + 1).arg(c);
            write(out, curve);
            write(cout, curve);
        }
        out.bytes(sectionMarker(2));
        // Points go out curve by curve, numbered from 1 within each curve. The curve and set
        // numbers shift y, so the data differ: for s = 1, c = 2, p = 4, y is 0.25 * 4 + 2 + 1 = 4.
        for (int c = 1; c <= Curves; ++c)
            for (int p = 1; p <= PointsPerCurve; ++p) {
                pointrec point;
                point.x = p;
                point.y = 0.25 * p + c + s;
                point.curve = std::int16_t(c);
                point.point = p;
                write(out, point);
            }
        // These two sections stay empty: their markers follow each other directly.
        for (int m : {3, 4}) {
            out.bytes(sectionMarker(m));
        }
        for (int m = 0; m < CommentCount; ++m)
            write(out, commentrec{});
        out.bytes(sectionMarker(5));
        return {save(base + QStringLiteral(".xy"), bytes), save(base + QStringLiteral("2"), curvebytes),
                save(base + QStringLiteral("3"), generalbytes), save(base + QStringLiteral("7"), QByteArray())};
    }
    // The sets' files under the numbers the merge reads them by.
    void openinputs()
    {
        for (int i = 1; i <= 2; ++i) {
            const SetFiles &set = sets[i - 1];
            // Four consecutive numbers per set: 1 to 4 for the first, 5 to 8 for the second, in
            // the order main, curves, general, weights.
            const int n = 4 * (i - 1);
            openfile(0, set.main, n + 1, QStringLiteral("b"), 0, 0);
            openfile(0, set.curves, n + 2, QStringLiteral("r"), curverec::length, 0);
            openfile(0, set.general, n + 3, QStringLiteral("r"), generalrec::length, 0);
            openfile(0, set.weights, n + 4, QStringLiteral("r"), weightrec::length, 0);
        }
    }
    // A fresh merged set: main file, curves and weights.
    void openoutputs()
    {
        // The numbers 1, 2 and 7 used below are also among those of openinputs, so the inputs have
        // to be closed before this is called.
        const QString base = dir.filePath(QStringLiteral("merged"));
        // Takes away what the previous iteration wrote, so that no old records remain. On the
        // first iteration there is nothing to remove, and the failed removal is ignored.
        for (const QString &file : {base + QStringLiteral(".xy"), base + QStringLiteral("2"), base + QStringLiteral("7")})
            QFile::remove(file);
        openfile(0, base + QStringLiteral(".xy"), 1, QStringLiteral("b"), 0, 0);
        openfile(0, base + QStringLiteral("2"), 2, QStringLiteral("r"), curverec::length, 0);
        openfile(0, base + QStringLiteral("7"), 7, QStringLiteral("r"), weightrec::length, 0);
    }
};

// Built on the first call and shared by both benchmarks, which call it before their loops, so that
// generating the sets is not timed.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_PlainCopy(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        // The targets, copy0 and copy1, exist from the second iteration on; without
        // overwrite_existing, copy_file would then throw.
        for (int s = 0; s < 2; ++s)
            std::filesystem::copy_file(f.sets[s].main.toStdString(), (f.copy + QString::number(s)).toStdString(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_MergeReadWrite(benchmark::State &state)
{
    Fixture &f = fixture();
    const std::vector<generated::MergeSetFlags> sets(2, {QStringLiteral("n"), QStringLiteral("o"), QStringLiteral("o"),
                                                         0, 0, QStringLiteral("n"), Curves});
    for (auto _ : state) {
        // Starts from an empty merge state, so nothing carries over from the last iteration.
        // Opening, removing and closing the files are all inside the timed part.
        generated::mst = {};
        f.openinputs();
        generated::readmergedcurves(sets);
        closefile(0);
        f.openoutputs();
        // SkipWithError marks the run as failed but does not leave the loop, so the files are
        // still closed below.
        if (generated::writemergedcurves() != 2 * Curves * PointsPerCurve)
            state.SkipWithError("the points were not all written");
        closefile(0);
    }
}
BENCHMARK(BM_MergeReadWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QCoreApplication>(argc, argv);
}
