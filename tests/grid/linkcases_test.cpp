// The link operation's questions and corrections on whole runs: refused and
// corrected counts, the curve and point checks of the request run, the
// server chosen by its number, a server that answers late, two links in a
// row, a first target past the end, a second pass through the parameters,
// and a write that fails part way, which must leave the data file as it was.
#include "tests/grid/linkrunfixture.h"

#include "dataset/layout.h"
#include "dataset/records.h"
#include "platform/dde/server.h"
#include "tests/dataset/filesizelimit.h"
#include "tests/common/writefile.h"
#include "tests/common/settingsfile.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <map>

namespace {

// The curve and point numbers of the first n point records of a file of
// ncurves curves.
std::vector<std::pair<int, int>> curvepoints(const QByteArray &file, std::int16_t ncurves, int n)
{
    std::vector<std::pair<int, int>> numbers;
    for (int k = 1; k <= n; ++k) {
        const qsizetype at = dataset::pointpos(ncurves, k) - 1;
        const auto p = dataset::decode<dataset::pointrec>(file.mid(at, dataset::pointrec::length));
        numbers.emplace_back(p.curve, p.point);
    }
    return numbers;
}

// An "excel" server inside the test, on a thread of its own, serving the
// rows of a CSV text for any topic. The first request of one item gets its
// own answer, or the cell's, after a delay (past the client's time-out it
// comes too late).
class ThreadServer {
public:
    struct First {
        QByteArray item;
        std::optional<QByteArray> answer;
        int delayms = 0;
    };
    ThreadServer(const QByteArray &csv, const First &first)
    {
        for (const QByteArray &line : csv.split('\n'))
            rows_.push_back(line.split(';'));
        thread_ = QThread::create([this, first] {
            dde::Server::Handlers handlers;
            handlers.accept = [](const QByteArray &) { return true; };
            handlers.request = [this, first](const QByteArray &, const QByteArray &item) {
                QByteArray text = cell(item);
                if (item == first.item && !served_) {
                    served_ = true;
                    QThread::msleep(first.delayms);
                    text = first.answer.value_or(text);
                }
                return std::optional<QByteArray>(text + QByteArray("\r\n\0", 3));
            };
            dde::Server server(QStringLiteral("excel"), handlers);
            QString error;
            listening_ = server.listen(&error);
            started_.release();
            if (listening_) {
                QEventLoop loop;
                loop.exec();
            }
        });
        thread_->start();
        started_.acquire();
    }
    ~ThreadServer()
    {
        thread_->quit();
        thread_->wait();
        delete thread_;
    }
    bool listening() const { return listening_; }

private:
    QByteArray cell(const QByteArray &item) const
    {
        const auto m = QRegularExpression(QStringLiteral("^l(\\d+)c(\\d+)$")).match(QString::fromLatin1(item));
        const std::size_t row = m.captured(1).toUInt(), column = m.captured(2).toUInt();
        if (!m.hasMatch() || row < 1 || row > rows_.size() || column < 1 || column > std::size_t(rows_[row - 1].size()))
            return {};
        return rows_[row - 1][column - 1];
    }
    std::vector<QList<QByteArray>> rows_;
    QThread *thread_ = nullptr;
    QSemaphore started_;
    bool listening_ = false;
    std::atomic<bool> served_{false};
};

} // namespace

class LinkCases : public LinkRun {
protected:
    // The answers of a new two-curve excel link up to the rows, the target
    // in the test's folder.
    QStringList newexcel(const QString &source, const QString &target, const QStringList &counts)
    {
        QStringList lines = dialog(ExcelEntry, source);
        lines << QStringLiteral("box yes") << QStringLiteral("box no") << (QStringLiteral("dialog ") + target);
        return lines << counts << QStringLiteral("box no");
    }
    // A fresh start for another link of the test.
    void nextlink()
    {
        ui::Script::instance().reset();
        linkrun = {};
        dataset::ds = {};
    }
    // A new set linked to its end: the answers up to the rows, those of the
    // run, the finishing and closing questions, each taken.
    void linknew(const QString &source, const QString &target, const QStringList &counts, const QStringList &run)
    {
        answers(newexcel(source, target, counts));
        answers(run);
        answers(finishnew());
        answers(closing(true));
        grid::run_ddelink();
        EXPECT_FALSE(messages::cancelled());
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty()) << failures().toStdString();
    }
    void unloadall()
    {
        grid::ddeclose();
        if (f9().Loaded())
            f9().Unload();
        dataset::closefile(0);
        files::Reset();
    }
    QString failures() const { return ui::Script::instance().failures().join(QStringLiteral("; ")); }
    // The boxes whose text holds the message.
    int count(int message) const { return int(boxTexts().filter(messages::msgtext(message)).size()); }
};

TEST_F(LinkCases, AWholeRunTakesItsCorrections)
{
    const QByteArray clamped = "r\n1;1;10;1;1\n2;2.5;20;1;2\n3;3;30;3;1\n4;4;40;5;4\n5;5;50;2;9\n";
    const QByteArray fourpoints = untagged(mkxy(
        QStringLiteral("title linked\nxshift O\nyshift n\nxdigits 5\nydigits 5\n"
                       "curve first\n1 10\n2.5 20\ncurve second\n3 30\n4 40\n")));
    struct Row {
        const char *name;
        QByteArray sheet;
        QStringList counts; // the counts up to the rows
        QStringList run;    // the rows and what the run asks
        QByteArray expected; // empty: the numbers alone are checked
        std::vector<std::pair<int, int>> numbers;
        std::vector<int> once; // boxes shown exactly once
    };
    const Row rows[] = {
        {"16 curves refused, then 2", twocurves(),
         {INPUT(16), QStringLiteral("box yes"), INPUT(2), INPUT(2), INPUT(3)},
         {INPUT(2), INPUT(6)},
         untagged(expectednew()),
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}},
         {337}},
        {"Yes to the count check, the counts typed again", twocurves(),
         {INPUT(2), INPUT(2), INPUT(3)},
         {INPUT(2), INPUT(5), QStringLiteral("box yes"), INPUT(2), INPUT(2), INPUT(2)},
         fourpoints,
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}},
         {870}},
        {"curves beyond the count and points beyond their curve", clamped,
         {INPUT(2), INPUT(2), INPUT(3)},
         {INPUT(2), INPUT(6), QStringLiteral("box ok"), QStringLiteral("box ok")},
         {},
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}},
         {1447, 1448}},
    };
    int n = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        nextlink();
        const QString source = file(QStringLiteral("whole%1/points.xls").arg(n), r.sheet);
        const QString target = tmp.filePath(QStringLiteral("whole%1.xy").arg(n++));
        testdde::SheetServer server;
        server.start({QStringLiteral("--service"), QStringLiteral("excel")});
        linknew(source, target, r.counts, r.run);
        for (const int message : r.once)
            EXPECT_EQ(count(message), 1) << message;
        unloadall();
        const QByteArray made = readAll(target);
        if (!r.expected.isEmpty()) {
            EXPECT_EQ(untagged(made).toHex(' ').toStdString(), r.expected.toHex(' ').toStdString());
        }
        EXPECT_EQ(curvepoints(made, 2, int(r.numbers.size())), r.numbers);
    }
}

// Sheets whose point numbers are out of order, repeated, missing or out of
// range: the first row out of its place is told once, with the row and the
// numbers its place gives; OK numbers the rows as they come, so that the
// set written passes the consistency check (every record numbered by its
// place, the curves' counts those of the records); Cancel writes nothing.
TEST_F(LinkCases, RowsOutOfPlaceAreNumberedAsTheyCome)
{
    const std::vector<std::pair<int, int>> placed = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}};
    struct Row {
        const char *name;
        const char *letter;
        QByteArray sheet;
        const char *answer; // to the box of the first row out of place, "" for none
        int message;         // that box: 1448, or 0 for a row out of place
        const char *facts;   // what the box adds
    };
    const char *ordered = "r\n1;1;10;1;1\n2;2.5;20;1;2\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;3\n";
    const Row rows[] = {
        {"ordered", "A", ordered, "", 0, ""},
        {"a curve's first point numbered 2", "A", "r\n1;1;10;1;2\n2;2.5;20;1;3\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;3\n",
         "ok", 0, "Worksheet row 2: curve, point 1, 2; in its place: curve, point 1, 1."},
        {"a repeated point", "A", "r\n1;1;10;1;1\n2;2.5;20;1;2\n3;3;30;2;1\n4;4;40;2;1\n5;5;50;2;2\n",
         "ok", 0, "Worksheet row 5: curve, point 2, 1; in its place: curve, point 2, 2."},
        {"unordered rows", "F", "r\n1;1;10;1;2\n2;2.5;20;1;1\n3;3;30;2;3\n4;4;40;2;1\n5;5;50;2;2\n",
         "ok", 0, "Ligne 2 du tableur : courbe, point 1, 2 ; à sa place : courbe, point 1, 1."},
        {"a missing point", "A", "r\n1;1;10;1;1\n2;2.5;20;1;2\n3;3;30;2;1\n4;4;40;2;3\n5;5;50;2;4\n",
         "ok", 0, "Worksheet row 5: curve, point 2, 3; in its place: curve, point 2, 2."},
        {"a point 0 and a negative point", "A", "r\n1;1;10;1;0\n2;2.5;20;1;-3\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;3\n",
         "ok", 0, "Worksheet row 2: curve, point 1, 0; in its place: curve, point 1, 1."},
        {"a point above its curve's count", "A", "r\n1;1;10;1;1\n2;2.5;20;1;2\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;30000\n",
         "ok", 1448, "Worksheet row 6: curve, point 2, 30000; in its place: curve, point 2, 3."},
        {"a curve out of its place", "A", "r\n1;1;10;1;1\n2;2.5;20;2;1\n3;3;30;2;2\n4;4;40;2;3\n5;5;50;2;4\n",
         "ok", 0, "Worksheet row 3: curve, point 2, 1; in its place: curve, point 1, 2."},
        {"cancelled on a repeated point", "A", "r\n1;1;10;1;1\n2;2.5;20;1;1\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;3\n",
         "cancel", 0, "Worksheet row 3: curve, point 1, 1; in its place: curve, point 1, 2."},
    };
    int n = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        nextlink();
        shell::shell.langletter = QString::fromLatin1(r.letter);
        const QString source = file(QStringLiteral("place%1/points.xls").arg(n), r.sheet);
        const QString target = tmp.filePath(QStringLiteral("place%1.xy").arg(n++));
        testdde::SheetServer server;
        server.start({QStringLiteral("--service"), QStringLiteral("excel")});
        QStringList run{INPUT(2), INPUT(6)};
        const bool asked = *r.answer != 0;
        if (asked)
            run << QStringLiteral("box ") + QString::fromLatin1(r.answer);
        const bool cancelled = QByteArray(r.answer) == "cancel";
        if (cancelled) {
            answers(newexcel(source, target, {INPUT(2), INPUT(2), INPUT(3)}));
            answers(run);
            grid::run_ddelink();
            EXPECT_TRUE(messages::cancelled());
        } else {
            linknew(source, target, {INPUT(2), INPUT(2), INPUT(3)}, run);
        }
        const QStringList texts = boxTexts();
        const QString facts = QString::fromUtf8(r.facts);
        EXPECT_EQ(int(texts.filter(QStringLiteral("curve, point")).size() + texts.filter(QStringLiteral("courbe, point")).size()),
                  asked ? 1 : 0);
        if (asked) {
            EXPECT_TRUE(texts.filter(facts).size() == 1) << texts.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(texts.filter(messages::msgtext(1448)).size(), r.message == 1448 ? 1 : 0);
        }
        EXPECT_EQ(count(1383), 0) << "the numbers written are right";
        unloadall();
        const QByteArray made = readAll(target);
        if (cancelled) {
            EXPECT_EQ(made.size(), 0);
            continue;
        }
        EXPECT_EQ(dataset::diagnose(made).damage, dataset::Damage::none);
        EXPECT_EQ(curvepoints(made, 2, 5), placed);
        EXPECT_EQ(untagged(made).toHex(' ').toStdString(), untagged(expectednew()).toHex(' ').toStdString());
    }
    shell::shell.langletter = QStringLiteral("A");
}

TEST_F(LinkCases, TheServerTypedByItsNumber)
{
    struct Row {
        const char *typed;
        QStringList after;   // answers after the number
        const char *service; // the key the link then holds
        const char *program;
    };
    // A target abandoned (865 No, the save dialog cancelled, Cancel to 499)
    // leads back to the dialog, which "fermer" closes.
    const QStringList abandon{QStringLiteral("box no"), QStringLiteral("dialog cancel"), QStringLiteral("box cancel"),
                              QStringLiteral("click Feuille9.Commande2")};
    const Row rows[] = {
        {"6", abandon, "soffice", "libreoffice.org"},
        {"0", QStringList{INPUT(mysheet)} << abandon, "mysheet", "0"},
        {"7", QStringList{INPUT(soffice)} << abandon, "soffice", "0"},
        // A number outside the list is refused and asked again.
        {"11", QStringList{QStringLiteral("box ok"), QStringLiteral("input 6")} << abandon, "soffice", "libreoffice.org"},
        {"abc", QStringList{QStringLiteral("box ok"), QStringLiteral("input 6")} << abandon, "soffice", "libreoffice.org"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.typed);
        ui::Script::instance().reset();
        messages::ops = {};
        linkrun = {};
        lienz.linkcount = 1;
        const QString source = file(QStringLiteral("numbers/points.xls"), twocurves());
        answers(dialog(ExcelEntry, source));
        answers({QStringLiteral("box no"), QStringLiteral("input ") + QString::fromLatin1(r.typed)});
        answers(r.after);
        grid::run_ddelink();
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty()) << failures().toStdString();
        EXPECT_EQ(lienz.ddeservice, QString::fromLatin1(r.service));
        EXPECT_EQ(lienz.ddeprogram, QString::fromLatin1(r.program));
        EXPECT_TRUE(messages::cancelled());
        unloadall();
    }
}

TEST_F(LinkCases, CellsAskedAgainAndEmptyCells)
{
    const QString head = QStringLiteral("title linked\nxshift O\nyshift n\nxdigits 5\nydigits 5\n");
    struct Row {
        const char *name;
        QByteArray sheet;
        ThreadServer::First first;
        QStringList retries; // the answers of the request run
        int timeouts;
        QString points;      // the linked points as quorel_mkxy reads them
    };
    // 517 OK and 519 Yes ask a cell again; 1384 tells of the late answers.
    const QStringList again{QStringLiteral("box ok"), QStringLiteral("box yes")};
    const QString linked = QStringLiteral("curve first\n1 10\n2.5 20\ncurve second\n3 30\n4 40\n5 50\n");
    const Row rows[] = {
        {"an ordinate that comes too late", twocurves(), {"l3c3", std::nullopt, 2300},
         QStringList(again) << QStringLiteral("box ok"), 1, linked},
        {"a cell of letters corrected", twocurves(), {"l3c2", QByteArray("abc"), 0}, again, 0, linked},
        {"an empty abscissa and ordinate", "r\n1;1;10;1;1\n2;;;1;2\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;3\n", {}, {}, 0,
         QStringLiteral("curve first\n1 10\n0 0\ncurve second\n3 30\n4 40\n5 50\n")},
    };
    int n = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        nextlink();
        const QByteArray expected = untagged(mkxy(head + r.points));
        ThreadServer server(r.sheet, r.first);
        ASSERT_TRUE(server.listening());
        const QString source = file(QStringLiteral("again%1/points.xls").arg(n), r.sheet);
        const QString target = tmp.filePath(QStringLiteral("again%1.xy").arg(n++));
        linknew(source, target, {INPUT(2), INPUT(2), INPUT(3)}, QStringList{INPUT(2), INPUT(6)} << r.retries);
        EXPECT_EQ(linkrun.timeoutcount, r.timeouts);
        EXPECT_EQ(boxTexts().contains(messages::msgtext(1384) + QStringLiteral(" : 1")), r.timeouts == 1);
        EXPECT_EQ(count(517), r.retries.isEmpty() ? 0 : 1);
        unloadall();
        EXPECT_TRUE(untagged(readAll(target)) == expected) << "the linked set";
    }
}

TEST_F(LinkCases, ASecondLinkReadsItsOwnSource)
{
    const QByteArray other = "r\n1;6;60;1;1\n2;7;70;1;2\n3;8;80;2;1\n4;9;90;2;2\n5;10;100;2;3\n";
    const QByteArray expected = untagged(mkxy(
        QStringLiteral("title linked\nxshift O\nyshift n\nxdigits 5\nydigits 5\n"
                       "curve first\n6 60\n7 70\ncurve second\n8 80\n9 90\n10 100\n")));
    testdde::SheetServer server;
    server.start({QStringLiteral("--service"), QStringLiteral("excel")});
    const QString sources[] = {file(QStringLiteral("first/points.xls"), twocurves()),
                               file(QStringLiteral("second/points.xls"), other)};
    const QString targets[] = {tmp.filePath(QStringLiteral("one.xy")), tmp.filePath(QStringLiteral("two.xy"))};
    // The two links follow each other as the command loop runs them: only
    // the data files are closed in between.
    for (int i = 0; i < 2; ++i) {
        linknew(sources[i], targets[i], {INPUT(2), INPUT(2), INPUT(3)}, {INPUT(2), INPUT(6)});
        dataset::closefile(0);
        files::Reset();
    }
    EXPECT_EQ(lienz.linkcount, 3);
    EXPECT_TRUE(untagged(readAll(targets[0])) == untagged(expectednew()));
    EXPECT_TRUE(untagged(readAll(targets[1])) == expected) << "the second link's file";
}

TEST_F(LinkCases, TheFirstTargetRecordLiesWithinTheSet)
{
    struct Row {
        const char *name;
        std::int32_t rowfirst;
        QStringList answers;
        bool taken;
        std::int32_t firstrec;
    };
    // The set holds 2 point records: the first target is 1 to 3.
    const Row rows[] = {
        {"the source's row, within", 3, {QStringLiteral("box yes")}, true, 3},
        {"the source's row past the end, given up", 4, {QStringLiteral("box yes"), QStringLiteral("box no")}, false, 0},
        {"the source's row past the end, then typed", 4,
         {QStringLiteral("box yes"), QStringLiteral("box yes"), INPUT(2)}, true, 2},
        {"typed past the end, then within", 2, {QStringLiteral("box no"), INPUT(4), QStringLiteral("box yes"), INPUT(3)},
         true, 3},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        messages::ops = {};
        dataset::ds.updexisting = QStringLiteral("o");
        dataset::ds.npointrecs = 2;
        linkrun.rowfirst = r.rowfirst;
        linkrun.firstrec = 0;
        answers(r.answers);
        EXPECT_EQ(grid::askfirstrecord(), r.taken);
        EXPECT_TRUE(ui::Script::instance().idle());
        if (r.taken) {
            EXPECT_EQ(linkrun.firstrec, r.firstrec);
        } else {
            EXPECT_EQ(messages::ops.opcount, 1) << "the operation is abandoned";
        }
    }
}

TEST_F(LinkCases, ASecondPassMayKeepTheTargetAndCounts)
{
    // The counts of a first pass, a new target open.
    dataset::ds.updexisting = QStringLiteral("n");
    dataset::ds.ncurves = 2;
    dataset::ds.reccount = 5;
    lienz.ddeservice = QStringLiteral("excel");
    lienz.curveparams = QStringLiteral("o");
    answer(QStringLiteral("box yes"));
    EXPECT_EQ(grid::linkparams(0), 0);
    EXPECT_EQ(boxTexts(), QStringList{messages::msgtext(496)});
    EXPECT_EQ(dataset::ds.ncurves, 2);
    EXPECT_EQ(dataset::ds.reccount, 5);
    EXPECT_EQ(grid::ddeml.convitem, QStringLiteral("l1c1"));

    // From the grid the target is the grid's: no 496, the counts asked.
    ui::Script::instance().reset();
    grid::grid.fromgrid = QStringLiteral("grille");
    answers({INPUT(1), INPUT(4)});
    EXPECT_EQ(grid::linkparams(0), 0);
    EXPECT_EQ(count(496), 0);
    EXPECT_EQ(dataset::ds.reccount, 4);
}

TEST_F(LinkCases, DefaultSheetsFollowTheServiceAndLanguage)
{
    struct Row {
        const char *service, *language, *sheet;
    };
    const Row rows[] = {
        {"123w", "F", "A"},          {"123w", "E", "A"},         {"soffice", "F", "feuille1"},
        {"soffice", "E", "sheet1"},  {"soffice", "D", "sheet1"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.service) + " " + r.language);
        lienz.ddeservice = QString::fromLatin1(r.service);
        shell::shell.langletter = QString::fromLatin1(r.language);
        EXPECT_EQ(grid::defsheet(), QString::fromLatin1(r.sheet));
    }
    // The sheet question offers it: an empty answer field takes the default.
    shell::shell.langletter = QStringLiteral("E");
    lienz.ddeservice = QStringLiteral("soffice");
    dataset::ds.reccount = 3;
    answers({QStringLiteral("click feuille13.commande1"), INPUT(2), QStringLiteral("click feuille13.commande1")});
    grid::askrows();
    EXPECT_EQ(linkrun.sheetname, QStringLiteral("sheet1"));
    EXPECT_EQ(linkrun.rowlast, 4);
}

TEST_F(LinkCases, AFailedWriteLeavesTheUpdatedFileAsItWas)
{
    const testenv::SettingsFile settingsfile(tmp.filePath(QStringLiteral("settings")));
    companion::writeKey(0, 0, tmp.path());
    const QByteArray original = mkxy(QStringLiteral("title orig\ncurve one\n7 70\n8 80\n"));
    const QString source = file(QStringLiteral("full/points.xls"), twocurves());
    const QString target = tmp.filePath(QStringLiteral("fullx.xy"));
    ASSERT_NO_FATAL_FAILURE(testenv::writefile(target, original));
    testdde::SheetServer server;
    server.start({QStringLiteral("--service"), QStringLiteral("excel")});
    answers(dialog(ExcelEntry, source));
    answers({QStringLiteral("box yes"), QStringLiteral("box yes"), QStringLiteral("dialog ") + target,
             QStringLiteral("box ok"), INPUT(2), INPUT(2), INPUT(3), QStringLiteral("box no"), INPUT(2), INPUT(6),
             QStringLiteral("box no"), INPUT(1), INPUT(first), INPUT(second)});
    // The rows fit in the working copy (the comment area follows the
    // points); the rebuilt file, larger, does not fit under the limit.
    answer(QStringLiteral("box ok"));
    {
        const FileSizeLimit limit(rlim_t(original.size()));
        grid::run_ddelink();
    }
    EXPECT_TRUE(ui::Script::instance().idle());
    EXPECT_TRUE(ui::Script::instance().failures().isEmpty()) << failures().toStdString();
    EXPECT_EQ(boxTexts().filter(QStringLiteral("Disk full")).size(), 1)
        << boxTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(messages::cancelled());
    unloadall();
    EXPECT_TRUE(readAll(target) == original) << "the data file changed";
}

TEST_F(LinkCases, AKeptFolderThatIsGoneAsksWhereToGoOn)
{
    struct Row {
        const char *name;
        QStringList answers; // after message 529
        std::int16_t linkcount;
        const char *service;
        QStringList texts;
    };
    const Row rows[] = {
        // Cancel counts the link and shows the dialog again, which "fermer"
        // closes.
        {"Cancel", {QStringLiteral("box cancel"), QStringLiteral("click Feuille9.Commande2")}, 2, "",
         {messages::msgtext(529)}},
        // OK asks the service name; the lists then name no source (1146).
        {"OK", {QStringLiteral("box ok"), INPUT(excel), QStringLiteral("box cancel")}, 1, "excel",
         {messages::msgtext(529), messages::msgtext(1146)}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        messages::ops = {};
        lienz.linkcount = 1;
        lienz.ddeservice.clear();
        lienz.linkfolder = tmp.filePath(QStringLiteral("gone"));
        answers(r.answers);
        grid::run_ddelink();
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty()) << failures().toStdString();
        EXPECT_TRUE(messages::cancelled());
        EXPECT_EQ(lienz.linkcount, r.linkcount);
        EXPECT_EQ(boxTexts(), r.texts);
        if (*r.service) {
            EXPECT_EQ(lienz.ddeservice, QString::fromLatin1(r.service));
            EXPECT_EQ(lienz.ddeprogram, QStringLiteral("0"));
        }
        unloadall();
    }
}
