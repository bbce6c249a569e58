// Shut-down: the settings it writes, the data set saved before them, every
// step run even after a failing one, and the per-window files it deletes.
#include "shell/feuille2.h"
#include "shell/links.h"
#include "shell/settingskeys.h"
#include "shell/shell.h"
#include "shell/state.h"

#include "messages/errors.h"
#include "platform/companion/settings.h"
#include "platform/files/fs.h"
#include "platform/ui/script.h"
#include "tests/common/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using messages::ops;

// Shut-down works on global state, so the fixture resets that state on both sides of each test.
class ShutDown : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Script::instance().reset();
        shell::shell = {};
        shell::links = {};
        ops = {};
        // Without the old settings file, a key found later was written by this test, and an empty
        // key 2 means that nothing has been stored yet.
        QFile::remove(companion::settingsPath());
    }
    void TearDown() override
    {
        // The links may hold lambdas that capture locals of the test body by reference. Those
        // locals are gone by now, so the links are cleared before the window is released.
        shell::links = {};
        shell::releasemainwindow();
        ui::Script::instance().reset();
    }
    testenv::DriveRoot drives;
};

// All rows share one settings file and each shut-down overwrites the keys of the row before. Key 5
// is stored inverted: "o" gives 1 in keys 3 and 4 but 0 in key 5, so the row "n", "o", "n" ends as
// 0, 1, 1.
TEST_F(ShutDown, WritesTheLanguageFontAndViewOptions)
{
    const struct {
        const char *letter;
        const char *fracopt3, *fracopt4, *fracopt5;
        const char *key2;
        int key3, key4, key5;
    } rows[] = {
        {"U", "o", "o", "o", "usa", 1, 1, 0},
        // Options never set keep their stored defaults ("n", "n", "o").
        {"A", "", "", "", "eng", 0, 0, 0},
        {"F", "n", "o", "n", "fra", 0, 1, 1},
        {"X", "", "", "", "undef", 0, 0, 0},
    };
    // No start-up reads the keys here, so the stored defaults that stand in for empty live options
    // are set by hand.
    shell::settings.fracopt3key = QStringLiteral("n");
    shell::settings.fracopt4key = QStringLiteral("n");
    shell::settings.fracopt5key = QStringLiteral("o");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.letter);
        shell::shell.langletter = QLatin1String(row.letter);
        shell::shell.fracopt3 = QLatin1String(row.fracopt3);
        shell::shell.fracopt4 = QLatin1String(row.fracopt4);
        shell::shell.fracopt5 = QLatin1String(row.fracopt5);
        shell::shell.userfont = QStringLiteral("Arial");
        shell::shell.userfontsize = 10;
        shell::shutdown();
        EXPECT_EQ(companion::readKey(2).text, QLatin1String(row.key2));
        EXPECT_EQ(companion::readKey(3).value, row.key3);
        EXPECT_EQ(companion::readKey(4).value, row.key4);
        EXPECT_EQ(companion::readKey(5).value, row.key5);
        EXPECT_EQ(companion::readKey(8).text, QStringLiteral("Arial-10-normal"));
        EXPECT_EQ(shell::shell.cmdword, QStringLiteral("progdied"));
        EXPECT_EQ(messages::testflag(2), -1);
    }
}

TEST_F(ShutDown, SavesTheDataSetBeforeTheSettingsAndAFailureSkipsNothing)
{
    QStringList order;
    // The step notes its name before it raises, so the list shows that it ran although it failed.
    shell::links.savetuning = [&] {
        order << QStringLiteral("tuning");
        runtime::raise(runtime::err::PermissionDenied);
    };
    shell::links.finishdataset = [&] {
        order << QStringLiteral("dataset");
        // The order can only be seen from inside the step: once shut-down returns, key 2 is filled
        // whichever came first.
        EXPECT_TRUE(companion::readKey(2).text.isEmpty()) << "settings written before the data set";
    };
    shell::shell.langletter = QStringLiteral("F");
    // The answer must be queued before the call, since the error box opens and is answered while
    // shut-down runs.
    ui::Script::instance().queue(QStringLiteral("box ok"));  // the failure of the tunings
    shell::shutdown();
    // The data set step still follows the failed one, and the checks below show that the settings
    // were written as well.
    EXPECT_EQ(order, (QStringList{QStringLiteral("tuning"), QStringLiteral("dataset")}));
    EXPECT_EQ(companion::readKey(2).text, QStringLiteral("fra"));
    EXPECT_EQ(ops.endingflag, QStringLiteral("o"));
    EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
        << ui::Script::instance().failures().join('\n').toStdString();
}

TEST_F(ShutDown, DeletesThePerWindowFilesOfTheGraphsUsed)
{
    // Opening a file for writing does not create its folder, so temp has to exist first.
    QDir().mkpath(drives.native(QStringLiteral("temp")));
    // There is no doc2 on purpose: a missing file in the sequence must not keep doc3 from being
    // deleted.
    for (const char *name : {"temp/doc1", "temp/doc3", "temp/doc4"}) {
        QFile file(drives.native(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // With 3 as the current graph, doc1 to doc3 belong to the run; doc4 lies beyond it and must
    // survive.
    shell::links.curgraph = [] { return 3; };
    shell::shutdown();
    EXPECT_FALSE(files::exists(QStringLiteral("c:\\temp\\doc1")));
    EXPECT_FALSE(files::exists(QStringLiteral("c:\\temp\\doc3")));
    EXPECT_TRUE(files::exists(QStringLiteral("c:\\temp\\doc4")));
}

} // namespace
