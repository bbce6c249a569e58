// The numbered output channels: the first write opens the file with its
// date-and-time line, a close-all makes the next write append, channel 10
// continues an earlier run's file after its separator block, and a channel
// that cannot open counts its failures without touching the file-error flag,
// while a failed open of its own sets that flag.
#include "shellfixture.h"

#include "platform/files/filenum.h"

namespace {

using namespace shell;

class Channels : public ShellFilesTest {
protected:
    void SetUp() override
    {
        ShellFilesTest::SetUp();
        initdiag();
    }
    void TearDown() override
    {
        files::Reset();
        ShellFilesTest::TearDown();
    }
    QStringList lines(const QString &relative) const
    {
        QStringList all = QString::fromLatin1(readFile(native(relative))).split(QStringLiteral("\r\n"));
        if (!all.isEmpty() && all.last().isEmpty())
            all.removeLast();
        return all;
    }
};

TEST_F(Channels, FirstWriteOpensWithHeaderThenAppendsAfterCloseAll)
{
    writediag(9, QStringLiteral("first"));
    files::Reset();
    markdiagclosed();
    writediag(9, QStringLiteral("second"));
    files::Reset();
    const QStringList got = lines(QStringLiteral("temp/z312/balgappli.txt"));
    ASSERT_EQ(got.size(), 4);
    EXPECT_TRUE(got[0].contains(u','));
    EXPECT_EQ(got[1], QLatin1String("first"));
    EXPECT_TRUE(got[2].contains(u','));
    EXPECT_EQ(got[3], QLatin1String("second"));
}

TEST_F(Channels, TwoRunsOfChannelTenAppendWithTheirSeparator)
{
    writediag(10, QStringLiteral("run one"));
    files::Reset();
    initdiag();  // a new run forgets the kept names
    writediag(10, QStringLiteral("run two"));
    files::Reset();
    const QStringList got = lines(QStringLiteral("temp/z312/statistics.txt"));
    ASSERT_EQ(got.size(), 8);
    EXPECT_EQ(got[1], QLatin1String("run one"));
    EXPECT_EQ(got[2], QString());
    EXPECT_EQ(got[3], QStringLiteral("#~").repeated(32));
    EXPECT_EQ(got[4], QStringLiteral("#~").repeated(32));
    EXPECT_EQ(got[5], QString());
    EXPECT_TRUE(got[6].contains(u','));
    EXPECT_EQ(got[7], QLatin1String("run two"));
}

TEST_F(Channels, ChannelZeroStartsAfreshWithItsName)
{
    opendiag(0, QStringLiteral("abc"));
    writediag(0, QStringLiteral("one"));
    opendiag(0, QStringLiteral("abc"));
    writediag(0, QStringLiteral("two"));
    files::Reset();
    const QStringList got = lines(QStringLiteral("temp/z312/controlabc.doc"));
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[1], QLatin1String("two"));
}

// A file named afresh replaces the old one only once written and closed: a
// run cut short leaves the old report whole.
TEST_F(Channels, AFileNamedAfreshReplacesTheOldOneAtItsClose)
{
    writeFile(native(QStringLiteral("report.txt")), "old report\r\n");
    newdiag(10, QStringLiteral("c:\\report.txt"));
    writediag(10, QStringLiteral("new line"));
    EXPECT_EQ(lines(QStringLiteral("report.txt")), QStringList{QStringLiteral("old report")});
    files::Reset();
    const QStringList got = lines(QStringLiteral("report.txt"));
    ASSERT_EQ(got.size(), 2);
    EXPECT_TRUE(got[0].contains(u','));
    EXPECT_EQ(got[1], QLatin1String("new line"));
}

TEST_F(Channels, UnopenableChannelShowsOneBoxAndLeavesTheFileErrorFlag)
{
    QDir(native(QStringLiteral("temp/z312"))).removeRecursively();
    queue(QStringLiteral("box ok"));
    writediag(12, QStringLiteral("lost"));
    writediag(12, QStringLiteral("lost again"));
    EXPECT_EQ(diag.diagtab[3][12], 2);
    EXPECT_TRUE(messages::ops.fileerr.isEmpty());
    EXPECT_TRUE(ui::Script::instance().idle());
}

TEST_F(Channels, AFailedOpenOfAChannelSetsTheFileErrorFlag)
{
    QDir(native(QStringLiteral("temp/z312"))).removeRecursively();
    opendiag(9, QString());
    EXPECT_EQ(messages::ops.fileerr, QLatin1String("O"));
    EXPECT_EQ(diag.diagtab[2][9], 0);
    EXPECT_TRUE(ui::Script::instance().idle()) << "the open itself shows no box";
}

TEST_F(Channels, LogsWriteNothing)
{
    writelog(QStringLiteral("x"), QStringLiteral("perf"));
    EXPECT_TRUE(QDir(native(QStringLiteral("temp/z312"))).entryList(QDir::Files).isEmpty());
}

} // namespace
