// Paging a data set of 16 curves and 1,000,000 points in the real grid window
// (offscreen), first to last with ">", against a plain block read of the same
// records in the same run, and that read with each record's cell texts made:
// the paging costs at least the read and the texts.
#include "dataset/dataset.h"
#include "grid/feuille8.h"
#include "grid/grid.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "platform/runtime/numtext.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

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
    Fixture()
    {
        file = dir.path() + QStringLiteral("/big.xy");
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(bigSet());
        f.close();
        dataset::ds.datafile = file;
        dataset::ds.chosenfile = file;
        dataset::ds.selname = QStringLiteral("big.xy");
        dataset::ds.settitle = QStringLiteral("big");
        dataset::ds.setbase = file;
        dataset::openregroup();
        grid::fillgridwords();
        dataset::openset(0, QStringLiteral("111111"), 82);
        ok = dataset::ds.openresult == QLatin1String("o") && grid::setupgrid();
    }
    bool ok = false;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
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
    Fixture &f = fixture();
    if (!f.ok) {
        state.SkipWithError("the set did not open in the grid");
        return;
    }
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
    Fixture &f = fixture();
    if (!f.ok) {
        state.SkipWithError("the set did not open in the grid");
        return;
    }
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
