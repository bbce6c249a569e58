// Paging a data set of 16 curves and 1,000,000 points in the real grid window
// (offscreen), first to last with ">", against a plain block read of the same
// records in the same run, and that read with each record's cell texts made:
// the paging costs at least the read and the texts. Then the editing of the
// grid on that set: one record deleted and a one-point entry series, each
// beside a plain copy of the data file in the same run (both rewrite the
// whole file), and the spreadsheet link's change of the curve count on it
// (every point record moved, then the rebuild) beside the same copy.
#include "bench/benchmain.h"
#include "bench/bigset.h"
#include "bench/setfile.h"
#include "dataset/general.h"
#include "dataset/dataset.h"
#include "dataset/filetable.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "grid/criteria.h"
#include "grid/editing.h"
#include "grid/feuille8.h"
#include "grid/grid.h"
#include "grid/linkrun.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/script.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <initializer_list>

namespace {

using bench::Curves;
using bench::PointsPerCurve;
using bench::bigSet;

struct Fixture {
    QTemporaryDir dir;
    QString file;
    Fixture()
    {
        file = dir.path() + QStringLiteral("/big.xy");
        bench::writefile(file, bigSet());
        dataset::ds.datafile = file;
        dataset::ds.chosenfile = file;
        dataset::ds.selname = QStringLiteral("big.xy");
        dataset::ds.settitle = QStringLiteral("big");
        dataset::ds.setbase = file;
        dataset::openregroup();
        grid::fillgridwords();
        dataset::openset(0, QStringLiteral("111111"), 82);
        ok = dataset::setopened() && grid::setupgrid();
    }
    bool ok = false;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The big set opened in the grid; false, the benchmark skipped, when it
// did not open.
bool gridopen(benchmark::State &state)
{
    if (fixture().ok)
        return true;
    state.SkipWithError("the set did not open in the grid");
    return false;
}

constexpr int Total = Curves * PointsPerCurve;

// The records of a page read in one block each.
void BM_BlockRead(benchmark::State &state)
{
    Fixture &f = fixture();
    QByteArray block(grid::PageRows * dataset::pointrec::length, '\0');
    for (auto _ : state) {
        for (std::int32_t first = 1; first <= Total; first += grid::PageRows) {
            files::Get(1, dataset::pointpos(Curves, first), block);
            benchmark::DoNotOptimize(block.data());
        }
    }
    (void)f;
}
BENCHMARK(BM_BlockRead)->Unit(benchmark::kMillisecond);

// The same read, with the eight cell texts of every record made.
void BM_BlockReadTexts(benchmark::State &state)
{
    Fixture &f = fixture();
    QByteArray block(grid::PageRows * dataset::pointrec::length, '\0');
    for (auto _ : state) {
        for (std::int32_t first = 1; first <= Total; first += grid::PageRows) {
            files::Get(1, dataset::pointpos(Curves, first), block);
            for (int r = 0; r < grid::PageRows; ++r) {
                const auto p = dataset::decode<dataset::pointrec>(
                    QByteArrayView(block).sliced(r * dataset::pointrec::length, dataset::pointrec::length));
                QString cells[8] = {runtime::CStr(int(first + r)), runtime::CStr(p.x), runtime::CStr(p.y),
                                    runtime::CStr(int(p.curve)), runtime::CStr(int(p.point)), QString(),
                                    p.filtercode, p.indicator};
                benchmark::DoNotOptimize(cells);
            }
        }
    }
    (void)f;
}
BENCHMARK(BM_BlockReadTexts)->Unit(benchmark::kMillisecond);

// Every page, first to last, by ">".
void BM_PageForward(benchmark::State &state)
{
    if (!gridopen(state))
        return;
    grid::Feuille8 &w = grid::feuille8();
    for (auto _ : state) {
        state.PauseTiming();
        grid::grid.gridpage = 0;
        state.ResumeTiming();
        while (grid::grid.gridpage < grid::grid.gridpages)
            w.Commande13_Click();
    }
}
BENCHMARK(BM_PageForward)->Unit(benchmark::kMillisecond);

// One page by ">": onto page 1, and onto the last page.
void onepage(benchmark::State &state, std::int32_t from)
{
    if (!gridopen(state))
        return;
    grid::Feuille8 &w = grid::feuille8();
    for (auto _ : state) {
        state.PauseTiming();
        grid::grid.gridpage = from < 0 ? grid::grid.gridpages - 1 : from;
        state.ResumeTiming();
        w.Commande13_Click();
    }
}
void BM_FirstPage(benchmark::State &state) { onepage(state, 0); }
void BM_LastPage(benchmark::State &state) { onepage(state, -1); }
BENCHMARK(BM_FirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastPage)->Unit(benchmark::kMillisecond);

// The criterion of the two filter benchmarks: the ordinates above 0.
void setcriterion()
{
    grid::grid.critxop = 0;
    grid::grid.crityop = 62;
    grid::grid.critylow = 0;
}

// "rechercher" without its dialog: the count of every record.
void BM_Search(benchmark::State &state)
{
    if (!gridopen(state))
        return;
    setcriterion();
    for (auto _ : state) {
        grid::countmatches();
        benchmark::DoNotOptimize(grid::grid.critcount);
    }
    state.counters["matches"] = grid::grid.critcount;
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

// "appliquer": the timed block index of the matches and their first page.
void BM_Apply(benchmark::State &state)
{
    if (!gridopen(state))
        return;
    setcriterion();
    grid::countmatches();
    grid::Feuille8 &w = grid::feuille8();
    for (auto _ : state) {
        w.Commande16_Click();
        benchmark::DoNotOptimize(grid::grid.matchblocks);
    }
    w.Commande17_Click();
}
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond);

// --- editing ---------------------------------------------------------------------------

// A set of its own for the editing benchmarks, made afresh before each
// timed operation (the operation changes it).
struct EditFixture {
    QTemporaryDir dir;
    QString file;
    QByteArray bytes = bigSet();
    EditFixture() { file = dir.path() + QStringLiteral("/edit.xy"); }
    bool reopen()
    {
        dataset::closefile(0);
        if (!bench::writefile(file, bytes))
            return false;
        dataset::ds.datafile = file;
        dataset::ds.chosenfile = file;
        dataset::ds.selname = QStringLiteral("edit.xy");
        dataset::ds.settitle = QStringLiteral("edit");
        dataset::ds.setname = QStringLiteral("edit");
        dataset::ds.setbase = file;
        dataset::ds.updexisting.clear();
        dataset::openregroup();
        grid::fillgridwords();
        grid::grid.gridpage = 0;
        grid::grid.gridadds = 0;
        dataset::openset(0, QStringLiteral("111111"), 82);
        return dataset::setopened() && grid::setupgrid();
    }
};

EditFixture &editfixture()
{
    static EditFixture f;
    return f;
}

// Before a timed operation: the set made afresh and the answers of its
// questions queued; false (the benchmark ends with an error) when the set
// did not open.
bool prepare(benchmark::State &state, std::initializer_list<const char *> answers)
{
    state.PauseTiming();
    if (!editfixture().reopen()) {
        state.SkipWithError("the set did not open");
        return false;
    }
    for (const char *line : answers)
        ui::Script::instance().queue(QString::fromLatin1(line));
    return true;
}

// The baseline: the data file read and written to a new file in 1 MB blocks.
void BM_PlainCopy(benchmark::State &state)
{
    EditFixture &f = editfixture();
    if (!f.reopen()) {
        state.SkipWithError("the set did not open");
        return;
    }
    const QString target = f.dir.path() + QStringLiteral("/copy.xy");
    for (auto _ : state) {
        QFile in(f.file);
        QFile out(target);
        in.open(QIODevice::ReadOnly);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (QByteArray block = in.read(1 << 20); !block.isEmpty(); block = in.read(1 << 20))
            out.write(block);
        out.close();
        benchmark::DoNotOptimize(out.size());
    }
    QFile::remove(target);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Iterations(5);

// The runs of one command of the grid: each iteration the set made afresh,
// the answers queued and setup done before the command is timed; the grid's
// record count after the last.
template <class Setup, class Command>
void commandruns(benchmark::State &state, std::initializer_list<const char *> answers, Setup setup, Command command)
{
    for (auto _ : state) {
        if (!prepare(state, answers))
            return;
        setup();
        state.ResumeTiming();
        command();
    }
    state.counters["records"] = grid::grid.gridcount;
}

// "supprimer" on row 5: the questions answered, "transit" written and the
// main file rebuilt.
void BM_DeleteRecord(benchmark::State &state)
{
    grid::Feuille8 &w = grid::feuille8();
    const auto onrow5 = [&w] {
        w.Grid1.setRow(5);
        w.Grid1.setRowSel(5);
    };
    commandruns(state, {"box yes", "box no", "box yes", "click Feuille3.Commande1"}, onrow5, [] { grid::delrecord(); });
}
BENCHMARK(BM_DeleteRecord)->Unit(benchmark::kMillisecond)->Iterations(3);

// "ajouter" and one point that continues the last curve (count "0"): the
// working copy made, the point written and the copy committed by a rebuild.
void BM_OnePointSeries(benchmark::State &state)
{
    grid::Feuille8 &w = grid::feuille8();
    const auto onepoint = [&w] {
        grid::addpoints();
        w.Text5.setText(QStringLiteral("2"));
        w.Commande10_Click();
        w.Text5.setText(QStringLiteral("3"));
        w.Commande10_Click();
    };
    commandruns(state, {"box ok", "box no", "type feuille13.Text2 0", "click feuille13.commande1"}, [] {}, onepoint);
}
BENCHMARK(BM_OnePointSeries)->Unit(benchmark::kMillisecond)->Iterations(3);

// The link's update of the set to one curve fewer, the last two curves'
// points counted as one curve: the working copy made, the million point
// records moved in blocks to their new places, the general and curve
// records written, the copy committed by a rebuild.
void BM_CurveCountChange(benchmark::State &state)
{
    using dataset::ds;
    for (auto _ : state) {
        if (!prepare(state, {}))
            return;
        state.ResumeTiming();
        const std::int16_t shrunk = Curves - 1;
        ds.updexisting = QStringLiteral("o");
        grid::linkrun.oldcurves = Curves;
        ds.ncurves = shrunk;
        ds.reccount = Total;
        ds.storedpoints.redim(0, shrunk);
        for (int c = 1; c <= shrunk; ++c)
            ds.storedpoints[c] = c == shrunk ? 2 * PointsPerCurve : PointsPerCurve;
        grid::beginwrites();
        grid::movepoints();
        dataset::loadgeneralrec();
        ds.generalbuf.ncurves = shrunk;
        files::Put(3, 1, dataset::encode(ds.generalbuf));
        dataset::curverec last = dataset::decode<dataset::curverec>(files::Get(2, shrunk, dataset::curverec::length));
        last.npoints = 2 * PointsPerCurve;
        files::Put(2, shrunk, dataset::encode(last));
        if (!grid::commitwrites()) {
            state.SkipWithError("the rebuild failed");
            return;
        }
    }
    // One curve record fewer, the points all there.
    dataset::closefile(0);
    if (QFileInfo(editfixture().file).size() != editfixture().bytes.size() - dataset::curverec::length)
        state.SkipWithError("the rebuilt file has not the new layout's length");
    state.counters["records"] = Total;
}
BENCHMARK(BM_CurveCountChange)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QApplication>(argc, argv);
}
