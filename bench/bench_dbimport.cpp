// The database import's end of selection and writing on an SQLite table of
// 100,000 and 1,000,000 rows: a whole-table curve gathered and its points
// written as a data set, and a criteria curve of half the rows gathered
// through the finder and written, beside a plain forward-only read of the
// same two columns in the same run. The writer's questions are answered by a
// script with their defaults; the import of a one-row table is their fixed
// cost (the script's pacing between answers included), to be set apart from
// the larger runs.
#include "bench/benchmain.h"
#include "dataset/dataset.h"
#include "dbimport/criteriaform.h"
#include "dbimport/endselect.h"
#include "dbimport/multifind.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "dbimport/writer.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "platform/db/connection.h"
#include "platform/ui/script.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

using namespace dbimport;

// y runs over 0..999 again and again, so "y >= 500" holds on half the rows.
QString makesource(const QString &folder, int rows)
{
    const QString file = folder + QStringLiteral("/src%1.db").arg(rows);
    const QString name = QStringLiteral("bench_%1").arg(rows);
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        base.setDatabaseName(file);
        base.open();
        QSqlQuery q(base);
        q.exec(QStringLiteral("create table pts (id integer primary key, x double, y double)"));
        q.exec(QStringLiteral("begin"));
        q.prepare(QStringLiteral("insert into pts values (?, ?, ?)"));
        for (int i = 1; i <= rows; ++i) {
            q.addBindValue(i);
            q.addBindValue(double(i));
            q.addBindValue(i % 1000);
            q.exec();
        }
        q.exec(QStringLiteral("commit"));
        base.close();
    }
    QSqlDatabase::removeDatabase(name);
    return file;
}

struct Sources {
    QTemporaryDir dir;
    std::map<int, QString> files;
    const QString &of(int rows)
    {
        auto found = files.find(rows);
        if (found == files.end())
            found = files.emplace(rows, makesource(dir.path(), rows)).first;
        return found->second;
    }
};

Sources &sources()
{
    static Sources s;
    return s;
}

void BM_PlainRead(benchmark::State &state)
{
    const QString file = sources().of(int(state.range(0)));
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        base.setDatabaseName(file);
        base.open();
        for (auto _ : state) {
            QSqlQuery q(base);
            q.setForwardOnly(true);
            q.exec(QStringLiteral("select x, y from pts"));
            double sum = 0;
            while (q.next())
                sum += q.value(0).toDouble() + q.value(1).toDouble();
            benchmark::DoNotOptimize(sum);
        }
        base.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
}

// The table open as the import's records, with its finder keyed on id, and
// curve 1 on x and y over every row, under the criterion when one is given.
void opensource(const QString &file, int rows, const Criterion &criterion)
{
    dbimport::state.finder.reset();
    dbimport::state.adors.reset();
    dbimport::state.adocn.reset();
    dbimport::state = {};
    sel = {};
    imp = {};
    answers = {};
    dataset::ds = {};
    messages::resetstate();
    messages::ops.cancelflag = QStringLiteral("N");
    dbimport::state.adocn = std::make_unique<db::Connection>();
    dbimport::state.adocn->open({db::SourceKind::Sqlite, file, {}, {}});
    dbimport::state.dbtable = QStringLiteral("pts");
    dbimport::state.opentable = dbimport::state.dbtable;
    dbimport::state.adors = dbimport::state.adocn->opentable(dbimport::state.dbtable);
    dbimport::state.finder = std::make_unique<multifind>();
    dbimport::state.finder->RecordSource(dbimport::state.adors.get(), dbimport::state.adocn.get());
    dbimport::state.finder->Connect(dbimport::state.adocn.get());
    dbimport::state.finder->PrimaryKey(QStringLiteral("id"), NumericKey);
    imp.maxrec = dbimport::state.adors->recordcount();
    sel.selcurve = 1;
    sel.selaxes[1][1] = 2;
    sel.selaxes[2][1] = 3;
    sel.selfirst[1] = 1;
    sel.sellast[1] = rows;
    sel.storedpoints[1] = rows;
    sel.critconds[1] = criterion;
    sel.crittext[1] = criterion.empty() ? QString() : multifind::criteriontext(criterion);
    imp.dbsetname = QStringLiteral("imported");
}

// The writer's questions: the target folder, then every default but a title.
void queueanswers(const QString &folder)
{
    ui::Script &script = ui::Script::instance();
    script.queue(QStringLiteral("type feuille13.Text2 ") + folder);
    script.queue(QStringLiteral("click feuille13.commande1"));
    script.queue(QStringLiteral("box ok"));  // 461
    for (int i = 0; i < 6; ++i)
        script.queue(QStringLiteral("click Feuille4.Commande1"));
    script.queue(QStringLiteral("type Feuille4.Texte1 bench"));
    script.queue(QStringLiteral("click Feuille4.Commande1"));
    script.queue(QStringLiteral("click Feuille4.Commande1"));  // weight: n
    script.queue(QStringLiteral("click Feuille4.Commande1"));  // the curve's name
}

void importrun(benchmark::State &state, const Criterion &criterion)
{
    const int rows = int(state.range(0));
    const QString file = sources().of(rows);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        opensource(file, rows, criterion);
        const QString folder = sources().dir.filePath(QStringLiteral("out%1").arg(++run));
        queueanswers(folder);
        state.ResumeTiming();
        const bool gathered = gather4();
        const bool written = gathered && writeset(Feuille4::instance(), true) == WriteEnd::Written;
        state.PauseTiming();
        dataset::closefile(0);
        QDir(folder).removeRecursively();
        if (!written || !ui::Script::instance().failures().isEmpty()) {
            state.SkipWithError("the import did not write its set");
            break;
        }
        state.ResumeTiming();
    }
}

// The gathering alone: the points of the whole table read into the import's
// point table.
void BM_GatherWholeTable(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString file = sources().of(rows);
    for (auto _ : state) {
        state.PauseTiming();
        opensource(file, rows, {});
        state.ResumeTiming();
        if (!gather4()) {
            state.SkipWithError("the gathering failed");
            break;
        }
    }
}

void BM_WholeTable(benchmark::State &state)
{
    importrun(state, {});
}

void BM_HalfByCriterion(benchmark::State &state)
{
    importrun(state, {{QStringLiteral("y"), QStringLiteral(">="), {500}, false}});
}

BENCHMARK(BM_PlainRead)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GatherWholeTable)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeTable)->Arg(1)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalfByCriterion)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The writer's questions and the input box are windows. The source's
    // connection closes while Qt's database drivers are still there.
    return bench::runall<QApplication>(argc, argv, {}, [] {
        dbimport::state.finder.reset();
        dbimport::state.adors.reset();
        dbimport::state.adocn.reset();
    });
}
