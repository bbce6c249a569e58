// A lines file whose 100 lines are spread over 8,000, 16,000 and 32,000
// layers of their own (a layer marker before every few lines, each naming a
// new layer), read by the validation pass, against a plain line-by-line
// read of the same file in the same run.
#include "bench/benchmain.h"
#include "drawings/linesfile.h"
#include "drawings/state.h"
#include "platform/files/filenum.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

using drawings::dwg;

constexpr int Lines = 100;

struct LayersFile {
    QTemporaryDir dir;
    QString path;
    explicit LayersFile(int layers)
    {
        path = dir.filePath(QStringLiteral("layers.txt"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        for (int k = 1; k <= layers; ++k) {
            f.write("$$layer " + QByteArray::number(k) + "\r\n");
            if (k % (layers / Lines) == 0)
                f.write(QByteArray::number(k) + ":0&" + QByteArray::number(k) + ":5\r\n");
        }
    }
    int open() const
    {
        files::Reset();
        const int number = files::FreeFile();
        files::Open(path, files::Mode::Input, number);
        return number;
    }
};

void BM_LinesFileLayers(benchmark::State &state)
{
    const LayersFile file(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const int number = file.open();
        dwg.linetab.redim(0, Lines);
        dwg.bordtag.redim(0, Lines);
        dwg.layernames.erase();
        dwg.readstarted = 0;
        dwg.curlayer.clear();
        dwg.bordtagcount = 0;
        state.ResumeTiming();
        int outcome = -1;
        drawings::readlines(number, Lines, outcome);
        if (outcome != 0 || dwg.readstate.nlayers != state.range(0))
            state.SkipWithError("the file was not read whole");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LinesFileLayers)->Arg(8000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);

// The baseline: every line of the same file read and lower-cased, as the
// pass reads it before it looks at the line.
void BM_PlainLineRead(benchmark::State &state)
{
    const LayersFile file(int(state.range(0)));
    for (auto _ : state) {
        const int number = file.open();
        qsizetype chars = 0;
        while (!files::Eof(number))
            chars += files::LineInput(number).toLower().size();
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLineRead)->Arg(8000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QCoreApplication>(argc, argv);
}
