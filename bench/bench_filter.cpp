// The "filter" command on a data set of 1,000,000 points (16 curves of
// 62,500): the dialogue answered by a script, the set opened and split, the
// marking pass over the working copy and its commit, then the closing
// rewrite; against a plain copy of the same file in the same run, the least
// any all-or-nothing pass over the file must do.
#include "bench/benchmain.h"
#include "bench/bigset.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/ui/script.h"
#include "plot/window/filter.h"
#include "shell/state.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString master, target;

    Fixture()
    {
        master = dir.filePath(QStringLiteral("master.xy"));
        target = dir.filePath(QStringLiteral("big.xy"));
        QFile file(master);
        file.open(QIODevice::WriteOnly);
        file.write(bench::bigSet());
    }
    // A fresh set that has no filter yet.
    void fresh() const
    {
        QFile::remove(target);
        QFile::copy(master, target);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_PlainCopy(benchmark::State &state)
{
    const Fixture &f = fixture();
    const QString copy = f.dir.filePath(QStringLiteral("copy.xy"));
    for (auto _ : state) {
        QFile::remove(copy);
        if (!QFile::copy(f.master, copy))
            state.SkipWithError("the copy failed");
    }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

// The answers of one run: the start box (344), the file, axis y, from the
// largest value, a scope of 10, the shift of variable confirmed, the end box.
void queueanswers(const QString &path)
{
    ui::Script &script = ui::Script::instance();
    script.queue(QStringLiteral("box ok"));
    script.queue(QStringLiteral("dialog ") + path);
    for (const char *text : {"y", "1", "10"}) {
        script.queue(QStringLiteral("type feuille13.Text2 ") + QLatin1String(text));
        script.queue(QStringLiteral("click feuille13.commande1"));
    }
    script.queue(QStringLiteral("box yes"));
    script.queue(QStringLiteral("box ok"));
}

void BM_Filter(benchmark::State &state)
{
    const Fixture &f = fixture();
    companion::writeKey(0, 0, f.dir.path());
    shell::shell.modword = QStringLiteral("filter");
    for (auto _ : state) {
        state.PauseTiming();
        f.fresh();
        dataset::ds = {};
        dataset::choice = {};
        dataset::ds.markopt = 0;
        messages::ops = {};
        queueanswers(f.target);
        state.ResumeTiming();
        plot::window::progfilter();
        state.PauseTiming();
        dataset::regroupement();
        dataset::closefile(0);
        files::Reset();
        if (!ui::Script::instance().failures().isEmpty()) {
            state.SkipWithError(ui::Script::instance().failures().join(u'\n').toStdString().c_str());
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The boxes, the file dialog and the input box are windows: offscreen.
    return bench::runall<QApplication>(argc, argv);
}
