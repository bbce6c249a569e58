// Appending one point to, and deleting 1000 records from, a data set of 16
// curves and 1,000,000 points in all. Appending: the working copy of the main file, the move of every later
// record one record further and the rebuild that puts the file in place,
// against a plain copy of the same bytes in the same run. The append copies
// the file twice (the working copy and the rebuilt file), so about two
// copies is the least it can cost.
#include "bench/benchmain.h"
#include "bench/bigset.h"
#include "bench/setfile.h"
#include "dataset/general.h"
#include "dataset/dataset.h"
#include "editing/adddata.h"
#include "editing/deletion.h"
#include "editing/formula.h"
#include "editing/processing.h"
#include "editing/rebuild.h"
#include "editing/session.h"
#include "plot/window/window.h"
#include "platform/files/filenum.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace {

using dataset::ds;
using editing::ad;

struct Fixture : bench::SetFile {
    int curves;
    int points;
    explicit Fixture(int curves = bench::Curves, int points = bench::PointsPerCurve)
        : SetFile(bench::bigSet(curves, points)), curves(curves), points(points)
    {
    }
    // The set opened as the add-data program opens it, point 62,501 of
    // curve 1 pending.
    bool open()
    {
        ds = {};
        ds.datafile = file;
        ds.chosenfile = file;
        ds.selname = QStringLiteral("big.xy");
        ds.settitle = QStringLiteral("big");
        ds.setbase = file;
        dataset::openregroup();
        if (!dataset::setopened())
            return false;
        dataset::closefile(0);
        ds.commentreclen = dataset::commentrec::length;
        dataset::openset(0, QStringLiteral("111111"), ds.commentreclen);
        ds.storedpoints.redim(0, curves);
        for (int c = 1; c <= curves; ++c)
            ds.storedpoints[c] = points;
        ds.ncurves = std::int16_t(curves);
        dataset::loadgeneralrec();
        ad = {};
        ad.totalpoints = curves * points;
        ++ds.storedpoints[1];
        ad.pointno = ds.storedpoints[1];
        ad.newx = ad.pointno;
        ad.newy = 0.5;
        editing::session().start();
        return true;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// One curve of 1,000,000 points: the same bytes as the big set but for
// 15 curve records.
Fixture &onecurve()
{
    static Fixture f(1, bench::Curves * bench::PointsPerCurve);
    return f;
}

// The ordinate of the file's point record k (from 0) of a set of the given
// curves.
double ordinate(const QString &file, int curves, qint64 k)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(105 + 62 * curves + 30 * k + 8))
        return 0;
    return qFromLittleEndian<double>(f.read(8).constData());
}

void BM_PlainCopy(benchmark::State &state) { bench::plaincopy(state, fixture()); }
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_AppendOnePoint(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.write();
        if (!f.open())
            state.SkipWithError("the set did not open");
        state.ResumeTiming();
        editing::writepoint(1, bench::PointsPerCurve + 1);
        if (!editing::session().commit())
            state.SkipWithError("the rebuild failed");
        state.PauseTiming();
        if (QFile(f.file).size() != f.bytes.size() + dataset::pointrec::length)
            state.SkipWithError("the file did not grow by one record");
        dataset::killmembers();
        dataset::closefile(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppendOnePoint)->Unit(benchmark::kMillisecond);

// Deleting 1000 records from the middle of the set: the kept records
// written once, renumbered, into the scratch file and the rebuild from it,
// so about two copies of the file again.
void BM_DeleteThousandRecords(benchmark::State &state)
{
    Fixture &f = fixture();
    // The attribution lists the curves on the main plot's picture.
    plot::window::mainplot();
    constexpr std::int32_t total = bench::Curves * bench::PointsPerCurve;
    for (auto _ : state) {
        state.PauseTiming();
        f.write();
        if (!f.open())
            state.SkipWithError("the set did not open");
        --ds.storedpoints[1];
        ds.reccount = total;
        state.ResumeTiming();
        editing::listdeleted(total / 2 - 500, 1000);
        if (editing::dropattributed(total / 2 - 500) != ds.reccount)
            state.SkipWithError("the kept records and the curves disagree");
        dataset::closefile(0);
        if (editing::rebuildxy())
            state.SkipWithError("the rebuild failed");
        state.PauseTiming();
        if (QFile(f.file).size() != f.bytes.size() - 1000 * dataset::pointrec::length)
            state.SkipWithError("the file did not shrink by 1000 records");
        dataset::killmembers();
        dataset::closefile(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteThousandRecords)->Unit(benchmark::kMillisecond);

// Update > Delete of a whole curve of 10,000, 30,000 and 100,000 points:
// the list of the points that go, drawn on the main plot's picture page by
// page, against a plain read of the same point records in the same run.
Fixture &curveof(int points)
{
    static std::map<int, std::unique_ptr<Fixture>> sets;
    auto &set = sets[points];
    if (!set)
        set = std::make_unique<Fixture>(1, points);
    return *set;
}

void BM_ListDeletedCurve(benchmark::State &state)
{
    const int points = int(state.range(0));
    Fixture &f = curveof(points);
    plot::window::mainplot();
    if (!f.open())
        state.SkipWithError("the set did not open");
    ds.storedpoints[1] = points;
    for (auto _ : state)
        benchmark::DoNotOptimize(editing::listcurve(1));
    dataset::killmembers();
    dataset::closefile(0);
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_ListDeletedCurve)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The baseline: the curve's point records read from the file and decoded,
// the least the list can cost.
void BM_PlainCurveRead(benchmark::State &state)
{
    const int points = int(state.range(0));
    Fixture &f = curveof(points);
    for (auto _ : state) {
        QFile file(f.file);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(105 + 62))
            state.SkipWithError("the set did not open");
        const QByteArray records = file.read(qint64(points) * dataset::pointrec::length);
        double sum = 0;
        for (int k = 0; k < points; ++k)
            sum += dataset::decode<dataset::pointrec>(records.mid(k * dataset::pointrec::length,
                                                                  dataset::pointrec::length)).y;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_PlainCurveRead)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Times pass on the freshly written and opened set of f, then the commit
// that puts it in the data file's place; check looks at the result.
void timepass(benchmark::State &state, Fixture &f, const std::function<bool()> &pass,
              const std::function<bool()> &check)
{
    for (auto _ : state) {
        state.PauseTiming();
        f.write();
        if (!f.open())
            state.SkipWithError("the set did not open");
        editing::pr = {};
        state.ResumeTiming();
        if (!pass() || !editing::session().commit())
            state.SkipWithError("the pass failed");
        state.PauseTiming();
        if (!check())
            state.SkipWithError("the file does not hold what the pass makes");
        dataset::killmembers();
        dataset::closefile(0);
        state.ResumeTiming();
    }
}

// The intra-curve processing of one curve of 1,000,000 points by the
// formula "* 2" on y: the working copy, the curve read, computed and
// written in one block, and the rebuild; about two copies of the file
// again, plus the formula's pass.
void BM_IntraCurveMillionPoints(benchmark::State &state)
{
    Fixture &f = onecurve();
    editing::formulastep twice;
    twice.kind = 1;
    twice.oper = 3;
    twice.withconst = true;
    twice.constval = 2;
    editing::Formula formula;
    formula.steps = {twice};
    timepass(
        state, f, [&] { return editing::processcurve(1, formula, true, false); },
        [&] { return ordinate(f.file, 1, 999) == 2 * (0.5 + 1000); });
}
BENCHMARK(BM_IntraCurveMillionPoints)->Unit(benchmark::kMillisecond);

// The x/y inversion of the whole big set: every record's two values
// exchanged in blocks on the working copy, then the rebuild.
void BM_InvertMillionPoints(benchmark::State &state)
{
    Fixture &f = fixture();
    timepass(
        state, f,
        [] {
            editing::invertset();
            return true;
        },
        [&] { return ordinate(f.file, bench::Curves, 999) == 1000; });
}
BENCHMARK(BM_InvertMillionPoints)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The point's write unloads the prompt window, so the program's widgets
    // must exist, on the offscreen platform when no other is asked for.
    return bench::runall<QApplication>(argc, argv);
}
