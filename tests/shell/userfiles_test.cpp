// The start-up checks of files: the companion modules (a missing one ends
// start-up with its box), and the per-user copy of the pictures, help texts,
// demonstration data sets and statistical tables with every source missing,
// some present and all present.
#include "shellfixture.h"

#include "platform/files/filenum.h"
#include "shell/links.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/userfiles.h"

#include <QFileInfo>

namespace {

using namespace shell;

class UserFiles : public ShellFilesTest {
protected:
    void SetUp() override
    {
        ShellFilesTest::SetUp();
        previousShare_ = qgetenv("QUOREL_SHARE");
        qputenv("QUOREL_SHARE", share_.path().toLocal8Bit());
        initdiag();
    }
    void TearDown() override
    {
        if (previousShare_.isEmpty())
            qunsetenv("QUOREL_SHARE");
        else
            qputenv("QUOREL_SHARE", previousShare_);
        ShellFilesTest::TearDown();
    }
    QString shared(const QString &relative) const { return share_.filePath(relative); }
    void shipStandard()
    {
        for (const QString &name : standarduserfiles())
            writeFile(shared(name), "shipped " + name.toLatin1());
    }
    void shipDemos() { writeFile(shared(QStringLiteral("demo_files/one.xy")), "demo"); }
    void shipTables() { writeFile(shared(QStringLiteral("stat_tables/studnt95")), "table"); }
    QString user(const QString &relative) const
    {
        return native(QStringLiteral("appdata/local/Vemo-Quorel_c3.1.2/") + relative);
    }
    QString docs(const QString &relative) const
    {
        return native(QStringLiteral("documents/Vemo-Quorel_c3.1.2/") + relative);
    }

    QTemporaryDir share_;
    QByteArray previousShare_;
};

TEST_F(UserFiles, EverySourceMissing)
{
    QDir(share_.path()).removeRecursively();
    queue(QStringLiteral("box ok"));  // 1477: the shared folder is missing
    queue(QStringLiteral("box ok"));  // 1478, once for demos and tables
    queue(QStringLiteral("box ok"));  // the summary
    extendtouser(1, 1, 1);
    EXPECT_TRUE(ui::Script::instance().idle());
    EXPECT_EQ(messages::ops.quietfileerr, QLatin1String("1"));
    files::Reset();
    const QString log = QString::fromLatin1(readFile(native(QStringLiteral("temp/z312/extenduser.doc"))));
    EXPECT_TRUE(log.contains(QLatin1String("extendtouser called with : true, true, true")));
}

TEST_F(UserFiles, SomeSourcesPresent)
{
    shipStandard();
    queue(QStringLiteral("box ok"));  // 1478
    queue(QStringLiteral("box ok"));  // the summary of 1481 and 1482
    extendtouser(1, 1, 1);
    EXPECT_TRUE(ui::Script::instance().idle());
    for (const QString &name : standarduserfiles())
        EXPECT_EQ(readFile(user(name)), "shipped " + name.toLatin1()) << name.toStdString();
}

TEST_F(UserFiles, AllPresentCopiesOnceAndNeverOverwrites)
{
    shipStandard();
    shipDemos();
    shipTables();
    writeFile(user(QStringLiteral("inf3.gif")), "the user's own");
    writeFile(user(QStringLiteral("demo_files/one.xy")), "kept");
    extendtouser(1, 1, 1);
    EXPECT_EQ(readFile(user(QStringLiteral("inf3.gif"))), QByteArray("the user's own"));
    EXPECT_EQ(readFile(user(QStringLiteral("inf2.gif"))), QByteArray("shipped inf2.gif"));
    EXPECT_EQ(readFile(user(QStringLiteral("demo_files/one.xy"))), QByteArray("kept"));
    EXPECT_EQ(readFile(docs(QStringLiteral("demo_files/one.xy"))), QByteArray("demo"));
    EXPECT_EQ(readFile(user(QStringLiteral("stat_tables/studnt95"))), QByteArray("table"));
    // Tables go only to the user table folder.
    EXPECT_FALSE(QFile::exists(docs(QStringLiteral("stat_tables/studnt95"))));
    // A second run finds everything in place: no copy, no message.
    extendtouser(1, 1, 1);
    EXPECT_TRUE(ui::Script::instance().failures().isEmpty());
}

// A start finds a copy that a power loss cut short (the first bytes of its
// source, still bearing the source's time) and makes it again; a file the
// user changed, whatever its length, is kept.
TEST_F(UserFiles, ACopyCutShortIsMadeAgainAndAChangedOneIsKept)
{
    struct Row {
        const char *found;   // what the user's folder holds
        bool sourceTime;     // with the time of the installed file
        const char *after;   // what it holds after the start
    };
    const Row rows[] = {
        {"", true, "a demonstration set"},
        {"a demon", true, "a demonstration set"},
        {"a demon", false, "a demon"},
        {"the user's", true, "the user's"},
        {"", false, ""},
        {"the user's set, same", true, "the user's set, same"},
        {"a demonstration set, longer", true, "a demonstration set, longer"},
    };
    const QString source = shared(QStringLiteral("demo_files/one.xy"));
    writeFile(source, "a demonstration set");
    const QDateTime installed = QFileInfo(source).lastModified().addDays(-30);
    QFile sourceFile(source);
    ASSERT_TRUE(sourceFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(sourceFile.setFileTime(installed, QFileDevice::FileModificationTime));
    sourceFile.close();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.found);
        SCOPED_TRACE(row.sourceTime ? "with the source's time" : "with another time");
        for (const QString &copy : {user(QStringLiteral("demo_files/one.xy")), docs(QStringLiteral("demo_files/one.xy"))}) {
            writeFile(copy, row.found);
            QFile file(copy);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(row.sourceTime ? installed : installed.addSecs(3600),
                                         QFileDevice::FileModificationTime));
        }
        // The standard files and tables are not shipped: 1478, then the
        // summary of 1480 and 1482.
        queue(QStringLiteral("box ok"));
        queue(QStringLiteral("box ok"));
        extendtouser(1, 1, 1);
        EXPECT_TRUE(ui::Script::instance().idle());
        files::Reset();
        EXPECT_EQ(readFile(user(QStringLiteral("demo_files/one.xy"))), QByteArray(row.after));
        EXPECT_EQ(readFile(docs(QStringLiteral("demo_files/one.xy"))), QByteArray(row.after));
    }
}

TEST_F(UserFiles, MissingCompanionModuleEndsWithItsBoxes)
{
    const struct {
        bool wolpa;
        bool korvin;
        int boxes;
        int result;
    } rows[] = {{true, true, 0, 0}, {true, false, 1, 1}, {false, true, 1, 2}, {false, false, 2, 3}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.wolpa) + std::to_string(row.korvin));
        QDir(shared(QStringLiteral("modules"))).removeRecursively();
        QDir().mkpath(shared(QStringLiteral("modules")));
        if (row.wolpa)
            writeFile(shared(QStringLiteral("modules/wolpa6.dll")), "marker");
        if (row.korvin)
            writeFile(shared(QStringLiteral("modules/korvin6a.dll")), "marker");
        for (int i = 0; i < row.boxes; ++i)
            queue(QStringLiteral("box ok"));
        EXPECT_EQ(checkcompanions(), row.result);
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_EQ(userfiles.noprndlg, QLatin1String("O"));
    }
}

TEST_F(UserFiles, CutnulAndBoolword)
{
    EXPECT_EQ(cutnul(QStringLiteral(" c:\\x") + QChar(0)), QLatin1String("c:\\x"));
    EXPECT_EQ(cutnul(QStringLiteral("c:\\x")), QString());
    EXPECT_EQ(boolword(5), QLatin1String("true"));
    EXPECT_EQ(boolword(0), QLatin1String("false"));
}

} // namespace

namespace {

TEST_F(UserFiles, StartUpEndsWhenACompanionModuleIsMissing)
{
    QDir().mkpath(shared(QStringLiteral("modules")));
    writeFile(shared(QStringLiteral("modules/korvin6a.dll")), "marker");
    shipStandard();
    shell::links = {};
    queue(QStringLiteral("box ok"));  // wolpa6.dll; the main window never shows
    shell::startup();
    EXPECT_TRUE(ui::Script::instance().idle());
    // The per-user files are not made: start-up ended before them.
    EXPECT_FALSE(QFileInfo::exists(user(standarduserfiles().front())));
    EXPECT_EQ(shell::shell.cmdword, QLatin1String("progdied"));
    shell::links = {};
}

} // namespace
