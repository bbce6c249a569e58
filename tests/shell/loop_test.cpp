// The command loop with stub routines in the command table, driven through
// the real main window by a script: refused import, chained runs, the
// failure word of the statistics, words that run nothing.
#include "shell/feuille2.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/state.h"

#include "messages/errors.h"
#include "messages/msgstate.h"
#include "platform/ui/script.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QEvent>

namespace {

using messages::ops;
using ui::Script;

// Counts the main window's appearances and records a reading at each one.
class ShowWatch : public QObject {
public:
    std::function<void()> atShow;
    int shows = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("Feuille2")) {
            ++shows;
            if (atShow)
                atShow();
        }
        return false;
    }
};

class CommandLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        Script::instance().reset();
        shell::shell = {};
        shell::links = {};
        shell::forms = {};
        shell::resetcommands();
        ops = {};
        // Past the first-use notice.
        ops.opcount = 1;
        qApp->installEventFilter(&watch);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&watch);
        Script::instance().reset();
        shell::releasemainwindow();
        shell::links = {};
        shell::resetcommands();
    }
    // Runs the loop on the queued lines; the last one quits.
    void run(const QStringList &lines)
    {
        for (const QString &line : lines)
            Script::instance().queue(line);
        shell::commandloop();
        EXPECT_TRUE(Script::instance().failures().isEmpty())
            << Script::instance().failures().join('\n').toStdString();
        EXPECT_EQ(shell::shell.cmdword, QStringLiteral("progdied"));
    }
    ShowWatch watch;
};

TEST_F(CommandLoop, ImportIsRefusedWhileADataSetIsOpen)
{
    shell::links.datafile = [] { return QStringLiteral("c:\\data\\open.xy"); };
    int imports = 0;
    shell::setcommand(QStringLiteral("progimport"), [&] { ++imports; });
    run({QStringLiteral("click Feuille2.mnuimport1"), QStringLiteral("box ok"),
         QStringLiteral("click Feuille2.mnuquit1")});
    EXPECT_EQ(imports, 0);
    EXPECT_EQ(watch.shows, 2);
    // Unloading the window by code counts one operation each time (the
    // command, then Quit); the refusal one more, and its pass ends without
    // the end-of-pass count.
    EXPECT_EQ(ops.opcount, 1 + 1 + 1 + 1);
}

TEST_F(CommandLoop, AChainedRoutineRunsAgainWithoutTheMainWindow)
{
    int runs = 0;
    int showsAtSecondRun = -1;
    QString answerAtSecondRun = QStringLiteral("not run");
    shell::setcommand(QStringLiteral("progequa"), [&] {
        ++runs;
        if (runs == 1) {
            messages::msg.answer = QStringLiteral("left over");
            shell::shell.chain = QStringLiteral("o");
        } else {
            answerAtSecondRun = messages::msg.answer;
            showsAtSecondRun = watch.shows;
            shell::shell.chain.clear();
        }
    });
    run({QStringLiteral("click Feuille2.defequat2"), QStringLiteral("click Feuille2.mnuquit1")});
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(showsAtSecondRun, 1);
    EXPECT_EQ(answerAtSecondRun, QString());
    EXPECT_EQ(watch.shows, 2);
}

TEST_F(CommandLoop, TheStatisticsFailureWordIsEmptiedBeforeTheWindowShowsAgain)
{
    const struct {
        const char *item;
        const char *word;
        const char *echecAtShow;
    } rows[] = {
        {"regress21", "regression", ""},
        {"mnucrit1", "critere", ""},
        {"defequat2", "progequa", "echec"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.word);
        shell::setcommand(QString::fromUtf8(row.word), [] { ops.echecflag = QStringLiteral("echec"); });
        QString echecAtShow = QStringLiteral("not shown");
        watch.shows = 0;
        watch.atShow = [&] {
            if (watch.shows == 2)
                echecAtShow = ops.echecflag;
        };
        run({QStringLiteral("click Feuille2.%1").arg(QLatin1String(row.item)),
             QStringLiteral("click Feuille2.mnuquit1")});
        EXPECT_EQ(echecAtShow, QLatin1String(row.echecAtShow));
        ops.echecflag.clear();
        shell::resetcommands();
    }
}

TEST_F(CommandLoop, AWordWithoutARoutineRunsNothingAndTheWindowShowsAgain)
{
    run({QStringLiteral("click Feuille2.mnufusion1"), QStringLiteral("click Feuille2.mnuquit1")});
    EXPECT_EQ(watch.shows, 2);
}

// The start marks a slow machine by its speed figure below 500, and asks
// the benchmark for no more than that.
TEST(CheckSpeed, AFigureBelowFiveHundredMarksASlowMachine)
{
    const struct {
        long figure;
        int slowcpu;
    } rows[] = {{0, 1}, {499, 1}, {500, 0}, {20000, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.figure);
        shell::links = {};
        long asked = -1;
        shell::links.speedtest = [&](long enough) {
            asked = enough;
            return std::min(row.figure, enough);
        };
        shell::shell.slowcpu = -1;
        shell::checkspeed();
        EXPECT_EQ(asked, 500);
        EXPECT_EQ(shell::shell.slowcpu, row.slowcpu);
    }
    shell::links = {};
}

TEST(CommandTable, UnknownAndEmptyWordsRunNothing)
{
    shell::resetcommands();
    int runs = 0;
    EXPECT_FALSE(shell::setcommand(QStringLiteral("nosuchword"), [&] { ++runs; }));
    EXPECT_FALSE(shell::runcommand(QStringLiteral("nosuchword")));
    EXPECT_FALSE(shell::runcommand(QString()));
    // Compared exactly: letter case counts.
    EXPECT_TRUE(shell::setcommand(QStringLiteral("fusion"), [&] { ++runs; }));
    EXPECT_FALSE(shell::runcommand(QStringLiteral("Fusion")));
    EXPECT_TRUE(shell::runcommand(QStringLiteral("fusion")));
    EXPECT_EQ(runs, 1);
    shell::resetcommands();
    EXPECT_FALSE(shell::runcommand(QStringLiteral("fusion")));
}

} // namespace
