// A G-code file of 32,766 points read by the point-file reader and written as
// a one-curve data set by the section writer and the save, against a plain
// line-by-line read of the same file and a plain write of the same 30-byte
// point records in the same run: reading and writing every point once is
// the least the command can cost.
#include "bench/benchmain.h"
#include "dataset/dataset.h"
#include "drawings/lineset.h"
#include "drawings/pointfile.h"
#include "drawings/state.h"
#include "platform/files/filenum.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace {

using dataset::ds;
using drawings::dwg;

constexpr int Points = 32766;

struct Fixture {
    QTemporaryDir dir;
    QString gcode;
    QString plain;
    QByteArray records;
    Fixture()
    {
        gcode = dir.filePath(QStringLiteral("part.nc"));
        plain = dir.filePath(QStringLiteral("plain.bin"));
        QFile f(gcode);
        f.open(QIODevice::WriteOnly);
        f.write("%\r\n");
        dataset::pointrec point;
        point.filtercode = QStringLiteral("0");
        point.curve = 1;
        for (int k = 1; k <= Points; ++k) {
            const double x = k * 0.25;
            const double y = (k % 200) * 0.5 - 20;
            f.write(QStringLiteral("G01 X%1 Y%2;\r\n").arg(x).arg(y).toLatin1());
            point.x = x;
            point.y = y;
            point.point = k;
            records += dataset::encode(point);
        }
        f.write("M30\r\n");
    }
    // A new set of one curve with its general record and comments, open
    // under its numbers, as the data-set routine leaves it for the writer.
    void newset()
    {
        files::Reset();
        ds = {};
        ds.datafile = dir.filePath(QStringLiteral("part.xy"));
        ds.setbase = dir.filePath(QStringLiteral("part"));
        for (int member : {2, 3, 4})
            QFile::remove(dataset::memberPath(ds.setbase, member));
        QFile::remove(ds.datafile);
        ds.setfile2 = dataset::memberPath(ds.setbase, 2);
        ds.setfile3 = dataset::memberPath(ds.setbase, 3);
        ds.setfile4 = dataset::memberPath(ds.setbase, 4);
        ds.commentreclen = dataset::commentrec::length;
        dataset::openset(0, QStringLiteral("111100"), ds.commentreclen);
        dataset::generalrec g;
        g.ncurves = 1;
        g.xshift = g.yshift = g.weighted = g.xdates = QStringLiteral("n");
        g.extcomments = QStringLiteral("\"");
        files::Put(3, 1, dataset::encode(g));
        dataset::commentrec comment;
        for (int m = 1; m <= dataset::CommentCount; ++m)
            files::Put(4, m, dataset::encode(comment));
        dataset::setdirty(3, -1);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_PlainReadAndWrite(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        std::ifstream in(f.gcode.toStdString(), std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
        std::ofstream out(f.plain.toStdString(), std::ios::binary | std::ios::trunc);
        for (qsizetype at = 0; at < f.records.size(); at += dataset::pointrec::length)
            out.write(f.records.constData() + at, dataset::pointrec::length);
    }
}
BENCHMARK(BM_PlainReadAndWrite)->Unit(benchmark::kMillisecond);

int readpoints(Fixture &f)
{
    const int file = files::FreeFile();
    files::Open(f.gcode, files::Mode::Input, file);
    int outcome = 0;
    const int count = drawings::readgcode(file, outcome);
    files::Close(file);
    return count;
}

void writeandsave()
{
    dwg.inputkind = QStringLiteral("dxf");
    dwg.sectnames[1] = QStringLiteral("Drawing from : part.nc");
    drawings::sectcurves();
    dataset::saveset();
}

void checksaved(benchmark::State &state, Fixture &f)
{
    files::Reset();
    if (QFile(f.dir.filePath(QStringLiteral("part.xy"))).size() < qint64(Points) * 30)
        state.SkipWithError("the set was not saved");
}

void BM_ReadWriteSave(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.newset();
        state.ResumeTiming();
        if (readpoints(f) != Points)
            state.SkipWithError("the points were not all read");
        writeandsave();
    }
    checksaved(state, f);
}
BENCHMARK(BM_ReadWriteSave)->Unit(benchmark::kMillisecond);

// The two shares of the run apart, to tell where its time goes.
void BM_ReadOnly(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        if (readpoints(f) != Points)
            state.SkipWithError("the points were not all read");
    }
    files::Reset();
}
BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMillisecond);

void BM_WriteAndSaveOnly(benchmark::State &state)
{
    Fixture &f = fixture();
    f.newset();
    if (readpoints(f) != Points)
        state.SkipWithError("the points were not all read");
    // The new set forgets the point count that the read left in it.
    const auto stored = ds.storedpoints;
    for (auto _ : state) {
        state.PauseTiming();
        f.newset();
        ds.storedpoints = stored;
        ds.ncurves = 1;
        state.ResumeTiming();
        writeandsave();
    }
    checksaved(state, f);
}
BENCHMARK(BM_WriteAndSaveOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QCoreApplication>(argc, argv);
}
