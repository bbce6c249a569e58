// The consistency check on a data set of 16 curves and 1,000,000 points
// with 10,000 weights, one record in a hundred out of place: the counts,
// the scan that marks the records, the elimination of the 10,000 marked
// records with the rebuild of the file, the abscissae and the weights,
// driven through its pages by a script as a person would answer them. A
// plain copy of the same file in the same run is the baseline.
#include "bench/benchmain.h"
#include "bench/bigset.h"
#include "bench/setfile.h"
#include "dataset/dataset.h"
#include "listing/listing.h"
#include "messages/errors.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/ui/script.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <filesystem>

namespace {

using dataset::ds;

constexpr int Weights = 10000;
constexpr int Every = 100;

// The big set with weights on the first points of curve 1 and one record
// in a hundred claiming a curve the set does not have.
QByteArray checkedSet()
{
    QByteArray bytes = bench::bigSet();
    const qint64 curves = 103;
    const qint64 points = curves + 62 * bench::Curves + 2;
    const qint64 total = qint64(bench::Curves) * bench::PointsPerCurve;
    auto general = dataset::decode<dataset::generalrec>(bytes.left(dataset::generalrec::length));
    general.weighted = QStringLiteral("O");
    bytes.replace(0, dataset::generalrec::length, dataset::encode(general));
    auto first = dataset::decode<dataset::curverec>(bytes.mid(curves, 62));
    first.nweights = Weights;
    bytes.replace(curves, 62, dataset::encode(first));
    for (qint64 k = Every; k <= total; k += Every)
        qToLittleEndian<std::int16_t>(99, bytes.data() + points + 30 * (k - 1) + 16);
    QByteArray weights;
    for (int w = 1; w <= Weights; ++w)
        weights += dataset::encode(dataset::weightrec{w, 1, float(w), 1});
    bytes.insert(points + 30 * total + 2, weights);
    return bytes;
}

struct Fixture : bench::SetFile {
    Fixture() : SetFile(checkedSet()) {}
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void queue(const char *line)
{
    ui::Script::instance().queue(QString::fromUtf8(line));
}

// The answers of one run: the pages, the elimination without its listing,
// the zones confirmed, the end.
void answers(const QString &file)
{
    ui::Script &script = ui::Script::instance();
    script.reset();
    queue("click Feuille1.Commande1");
    script.queue(QStringLiteral("dialog ") + file);
    queue("box no");
    for (int page = 1; page <= 3; ++page)
        queue("click Feuille1.Commande1");
    queue("type Feuille3.Texte2 1");
    queue("click Feuille3.Commande1");
    queue("box no");
    // The progress line of the elimination's pass is shown in the prompt
    // window: the answer waits until the pass is over and the question is
    // asked.
    queue("idle 60000");
    queue("type Feuille3.Texte2 N");
    queue("click Feuille3.Commande1");
    for (int page = 4; page <= 5; ++page)
        queue("click Feuille1.Commande1");
    for (int zone = 7; zone <= 8; ++zone) {
        queue("click Feuille3.Commande1");
        queue("idle");
        queue("click Feuille1.Commande1");
    }
    queue("click Feuille3.Commande1");
}

void BM_PlainCopy(benchmark::State &state) { bench::plaincopy(state, fixture()); }
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_CheckAndEliminate(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.write();
        ds = {};
        dataset::choice = {};
        // As the command loop starts each command.
        messages::resetop();
        answers(f.file);
        QElapsedTimer clock;
        clock.start();
        listing::progdetect();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        dataset::closefile(0);
        files::Reset();
        const ui::Script &script = ui::Script::instance();
        if (!script.failures().isEmpty()) {
            for (const auto &box : script.answered())
                fprintf(stderr, "box: %s\n", qPrintable(box.text));
            state.SkipWithError(script.failures().join(QStringLiteral("; ")).toStdString().c_str());
            break;
        }
        if (listing::ls.eliminated != qint64(bench::Curves) * bench::PointsPerCurve / Every) {
            state.SkipWithError("the records in anomaly were not eliminated");
            break;
        }
    }
}
// Timed by hand: the script's wait during the elimination is taken off.
BENCHMARK(BM_CheckAndEliminate)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir settings;
    qputenv("QUOREL_SETTINGS", settings.filePath(QStringLiteral("settings")).toLocal8Bit());
    // The script's pause between its answers is a person's, not the check's.
    qputenv("QUOREL_SCRIPT_NOPACE", "1");
    return bench::runall<QApplication>(
        argc, argv,
        [] {
            companion::writeKey(0, 0, fixture().dir.path());
            shell::shell.langletter = QStringLiteral("U");
            shell::shell.scrwidth = 1024;
            shell::shell.scrheight = 768;
            plot::window::mainplot();
        },
        [] { plot::window::releaseplotwindows(); });
}
