// The command-line data set of start-up: which arguments name a data set,
// how the path is named, where a grid set goes, and a path that is missing.
#include "shell/links.h"
#include "shell/shell.h"
#include "shell/state.h"

#include "platform/ui/script.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using ui::Script;

// Start-up's handling of a command-line path is checked by replacing the routines in shell::links
// with stubs that record into this struct. The fixture installs the stubs, writes small data sets
// into a temporary folder and passes their paths to shell::opencmdlineset. The tests then read
// which stub was reached, with what path, and whether the call returned true to go on or false to
// end. A last test covers the removal of quotes.
struct Calls {
    QString namedpath, namedfile, gridpath;
    int opened = 0;
    int choices = 0;
};

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        Script::instance().reset();
        // Emptying the whole table first leaves links without a stub unset, such as progentry,
        // which one test fills for itself.
        shell::links = {};
        shell::links.namecmdlineset = [this](const QString &path, const QString &name) {
            calls.namedpath = path;
            calls.namedfile = name;
        };
        shell::links.run_grid = [this](const QString &path) { calls.gridpath = path; };
        shell::links.openregroup = [this] { ++calls.opened; };
        // The list box answers with the fixture's choice, so a test picks the branch by setting it
        // before the call; 0 leads to openregroup.
        shell::links.lboxl = [this](int, int) {
            ++calls.choices;
            return choice;
        };
    }
    void TearDown() override
    {
        // The stubs capture this fixture, so they must leave the global table before the fixture
        // is destroyed.
        shell::links = {};
        Script::instance().reset();
    }
    // The file object closes on return, so the bytes are on disk before the path is used.
    QString make(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir folder;
    Calls calls;
    int choice = 0;
};

TEST_F(CommandLine, PathsHoldingXyInAnyCaseAreOpened)
{
    const QString capital = make(QStringLiteral("Set.XY"), "00000rest");
    const QString blanks = make(QStringLiteral("my set.xy"), "00000rest");
    const struct {
        QString arguments;
        QString path;
        QString name;
    } rows[] = {
        {capital, capital, QStringLiteral("Set.XY")},
        {QStringLiteral("\"") + blanks + QStringLiteral("\""), blanks, QStringLiteral("my set.xy")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.arguments.toStdString());
        // The counters add up across calls; without this the second row would find 2 where it
        // expects 1.
        calls = {};
        EXPECT_TRUE(shell::opencmdlineset(row.arguments));
        EXPECT_EQ(calls.namedpath, row.path);
        EXPECT_EQ(calls.namedfile, row.name);
        EXPECT_EQ(calls.choices, 1);
        EXPECT_EQ(calls.opened, 1);
        EXPECT_TRUE(calls.gridpath.isEmpty());
    }
}

TEST_F(CommandLine, ArgumentsWithoutXyOpenNothing)
{
    // The content starts with 88888 like the grid set in the next test, so it is the missing xy in
    // the name that keeps this file closed.
    const QString text = make(QStringLiteral("notes.txt"), "88888");
    for (const QString &arguments : {text, QString()}) {
        EXPECT_TRUE(shell::opencmdlineset(arguments));
        EXPECT_TRUE(calls.namedpath.isEmpty());
        EXPECT_EQ(calls.opened + calls.choices, 0);
        EXPECT_TRUE(calls.gridpath.isEmpty());
    }
}

TEST_F(CommandLine, AGridSetGoesToTheGridWithoutTheChoice)
{
    // Five eights at the start send the set to run_grid, while the sets starting with 00000 go
    // through the choice.
    const QString path = make(QStringLiteral("grid.xy"), "88888 and more");
    EXPECT_TRUE(shell::opencmdlineset(path));
    EXPECT_EQ(calls.gridpath, path);
    EXPECT_EQ(calls.choices, 0);
    EXPECT_EQ(calls.opened, 0);
}

TEST_F(CommandLine, TheChoiceCanEndTheProgramOrPlot)
{
    const QString path = make(QStringLiteral("plot.xy"), "00000");
    QString plotted;
    shell::links.progentry = [&](const QString &p) { plotted = p; };
    // A choice of 1 hands the path to progentry and the program goes on; -1 makes the call return
    // false. Neither reaches openregroup.
    choice = 1;
    EXPECT_TRUE(shell::opencmdlineset(path));
    EXPECT_EQ(plotted, path);
    choice = -1;
    EXPECT_FALSE(shell::opencmdlineset(path));
    EXPECT_EQ(calls.opened, 0);
}

TEST_F(CommandLine, AMissingPathIsReportedAndNeverCreated)
{
    const QString path = folder.filePath(QStringLiteral("absent.xy"));
    // The report is a box that needs an answer, so its OK is queued before the call.
    Script::instance().queue(QStringLiteral("box ok"));
    EXPECT_FALSE(shell::opencmdlineset(path));
    // Opening a file for writing would create it, so the path must still be absent afterwards.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(calls.choices + calls.opened, 0);
    EXPECT_TRUE(Script::instance().failures().isEmpty())
        << Script::instance().failures().join('\n').toStdString();
}

TEST(StripQuotes, DropsTheFirstAndLastCharacterOfAQuotedText)
{
    // Only the opening quote decides: "a b.xyz without a closing quote still loses its last
    // character, giving a b.xy.
    const struct {
        const char *in;
        const char *out;
    } rows[] = {{"\"a b.xy\"", "a b.xy"}, {"\"a b.xyz", "a b.xy"}, {"plain.xy", "plain.xy"}, {"", ""}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.in);
        QString text = QString::fromLatin1(row.in);
        EXPECT_EQ(shell::stripquotes(text), QLatin1String(row.out));
        // The argument is changed in place as well as returned, so both are compared.
        EXPECT_EQ(text, QLatin1String(row.out));
    }
}

} // namespace
