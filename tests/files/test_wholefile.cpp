// Whole-file rewrites: the content, the old file kept when the write fails,
// no new file left beside the target, and, under strace, the order of the
// calls that make the rewrite safe: the new file synced, renamed over the
// target, then the folder synced.
#include "platform/files/wholefile.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/working.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstring>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WholeFile, ReplacesTheContentAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("sub/file.txt"));
    ASSERT_TRUE(files::writewholefile(target, "first"));
    ASSERT_TRUE(files::writewholefile(target, "second, longer"));
    EXPECT_EQ(contentOf(target), QByteArray("second, longer"));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("file.txt")});
}

TEST(WholeFile, AHeadReplacesTheFirstBytesAndKeepsTheRest)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("record.soa"));
    ASSERT_TRUE(files::replacehead(target, "abc"));
    EXPECT_EQ(contentOf(target), QByteArray("abc"));
    ASSERT_TRUE(files::writewholefile(target, "0123456789"));
    ASSERT_TRUE(files::replacehead(target, "xyz"));
    EXPECT_EQ(contentOf(target), QByteArray("xyz3456789"));
    ASSERT_TRUE(files::replacehead(target, QByteArray(12, 'h')));
    EXPECT_EQ(contentOf(target), QByteArray(12, 'h'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("record.soa")});
}

TEST(WholeFile, AFailedRenameLeavesTheOldFile)
{
    QTemporaryDir dir;
    // A folder under the target's name cannot be replaced by a file.
    const QString target = dir.filePath(QStringLiteral("taken"));
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/inside")));
    EXPECT_FALSE(files::writewholefile(target, "new"));
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("taken")});
}

// Run by the next test under strace only (left out of the CTests).
TEST(WholeFile, WriteForTrace)
{
    const QString target = qEnvironmentVariable("QUOREL_TRACE_TARGET");
    if (target.isEmpty())
        GTEST_SKIP() << "run under strace by WholeFile's trace test";
    // The per-user folder of the run that starts after it, for its journal.
    if (qEnvironmentVariableIsSet("QUOREL_TRACE_CONFIG"))
        qputenv("XDG_CONFIG_HOME", qgetenv("QUOREL_TRACE_CONFIG"));
    ASSERT_TRUE(files::writewholefile(target, "traced content"));
}

// The calls of one traced rewrite, in their order: what the checks below
// need of each line strace wrote.
struct Call {
    QString name;
    QStringList paths;  // the quoted arguments
    QString fd;         // fsync's argument
    QString result;
};

std::vector<Call> readTrace(const QString &log)
{
    static const QRegularExpression line(QStringLiteral(R"re(^(?:\d+\s+)?(\w+)\((.*)\)\s+=\s+(-?\d+))re"));
    static const QRegularExpression quoted(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    std::vector<Call> calls;
    for (const QString &text : QString::fromUtf8(contentOf(log)).split(u'\n')) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        Call call{m.captured(1), {}, QString(), m.captured(3)};
        for (auto q = quoted.globalMatch(m.captured(2)); q.hasNext();)
            call.paths << q.next().captured(1);
        if (call.name == QLatin1String("fsync") || call.name == QLatin1String("fdatasync"))
            call.fd = m.captured(2).trimmed();
        calls.push_back(call);
    }
    return calls;
}

// Index of the first sync, after from (and before to), of a descriptor
// opened on path; -1 when there is none.
long syncOf(const std::vector<Call> &calls, const QString &path, long from, long to)
{
    QString fd;
    for (long i = from; i < to; ++i) {
        const Call &c = calls[std::size_t(i)];
        if ((c.name == QLatin1String("openat") || c.name == QLatin1String("open")) && c.paths.contains(path)
            && c.result.toInt() >= 0)
            fd = c.result;
        else if (!fd.isEmpty() && !c.fd.isEmpty() && c.fd == fd)
            return i;
    }
    return -1;
}

TEST(WholeFile, TheNewFileIsSyncedBeforeTheRenameAndTheFolderAfter)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("traced.txt"));
    const QString log = dir.filePath(QStringLiteral("trace.log"));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUOREL_TRACE_TARGET"), target);
    run.setProcessEnvironment(env);
    run.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"),
                       QStringLiteral("trace=open,openat,fsync,fdatasync,rename,renameat,renameat2"),
                       QStringLiteral("-o"), log, QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                       QStringLiteral("--gtest_filter=WholeFile.WriteForTrace")});
    ASSERT_TRUE(run.waitForFinished(60000));
    if (run.exitCode() != 0 && !QFileInfo::exists(target))
        GTEST_SKIP() << "strace cannot trace here: " << run.readAllStandardError().toStdString();
    ASSERT_EQ(contentOf(target), QByteArray("traced content"));

    const std::vector<Call> calls = readTrace(log);
    long renamed = -1;
    QString written;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name.startsWith(QLatin1String("rename")) && calls[i].paths.size() == 2
            && calls[i].paths[1] == target && calls[i].result == QLatin1String("0")) {
            renamed = long(i);
            written = calls[i].paths[0];
        }
    }
    ASSERT_GE(renamed, 0) << "no rename over the target";
    EXPECT_EQ(QFileInfo(written).absolutePath(), QFileInfo(target).absolutePath());
    EXPECT_GE(syncOf(calls, written, 0, renamed), 0) << "the new file is not synced before the rename";
    EXPECT_GE(syncOf(calls, QFileInfo(target).absolutePath(), renamed + 1, long(calls.size())), 0)
        << "the folder is not synced after the rename";
}

} // namespace

namespace {

// The per-user folder of a test's "next start" in place of the test
// process's own, for the journals.
class ConfigFolder {
public:
    explicit ConfigFolder(const QString &folder) : previous_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    }
    ~ConfigFolder() { qputenv("XDG_CONFIG_HOME", previous_); }

private:
    QByteArray previous_;
};

QStringList namesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// The rewrite killed (SIGKILL, by strace) as it syncs its complete new file,
// before the rename: the old file stays, and the new file, which bears the
// target's name and no set's, goes at the next start of the program.
TEST(WholeFile, TheNewFileOfAKilledRewriteGoesAtTheNextStart)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("settings"));
    const QString config = dir.filePath(QStringLiteral("config"));
    ASSERT_TRUE(files::writewholefile(target, "1=0,old\n"));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUOREL_TRACE_TARGET"), target);
    env.insert(QStringLiteral("QUOREL_TRACE_CONFIG"), config);
    run.setProcessEnvironment(env);
    run.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                       QStringLiteral("-e"), QStringLiteral("trace=fsync"), QStringLiteral("-e"),
                       QStringLiteral("inject=fsync:signal=SIGKILL"), QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                       QStringLiteral("--gtest_filter=WholeFile.WriteForTrace")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QStringList left = namesIn(dir.path(), QStringLiteral("settings.quorel-*"));
    if (left.isEmpty() && run.exitCode() != 0)
        GTEST_SKIP() << "strace cannot kill here: " << run.readAllStandardError().toStdString();
    ASSERT_EQ(left.size(), 1) << "the kill left no new file";
    EXPECT_EQ(contentOf(target), QByteArray("1=0,old\n"));

    const ConfigFolder next(config);
    files::sweepworking();
    EXPECT_EQ(namesIn(dir.path(), QStringLiteral("settings.quorel-*")), QStringList());
    EXPECT_EQ(namesIn(config + QStringLiteral("/quorel"), QStringLiteral("*")), QStringList()) << "the journal stays";
    EXPECT_EQ(contentOf(target), QByteArray("1=0,old\n"));
}

// What a killed run's journal lists goes only when it is a working file of
// ours that no live run holds.
TEST(WholeFile, TheStartRemovesOnlyUnheldWorkingFiles)
{
    QTemporaryDir dir;
    const ConfigFolder next(dir.filePath(QStringLiteral("config")));
    struct Listed {
        const char *name;
        bool held;
        bool goes;
    };
    const Listed listed[] = {
        {"listing.txt.quorel-abc123", false, true},
        {"quorel.pdf.quorel-Z9y8X7", false, true},
        {"basic0.quorel-def456", true, false},    // another run writes it still
        {"listing.txt", false, false},            // not a working file's name
        {"cut.quorel-ghi789", false, false},      // its line has no end
    };
    QByteArray journal;
    std::vector<int> holds;
    for (const Listed &l : listed) {
        const QString path = dir.filePath(QString::fromLatin1(l.name));
        ASSERT_TRUE(files::writewholefile(path, "x"));
        if (l.held)
            holds.push_back(files::hold(path));
        journal += QFile::encodeName(path) + (QByteArray(l.name).startsWith("cut") ? "" : "\n");
    }
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("config/quorel"))));
    const QString killed = dir.filePath(QStringLiteral("config/quorel/working-k1lled"));
    ASSERT_TRUE(files::writewholefile(killed, journal));
    files::sweepworking();
    for (const Listed &l : listed) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QString::fromLatin1(l.name))), !l.goes);
    }
    EXPECT_FALSE(QFileInfo::exists(killed));
    for (int h : holds)
        files::release(h);
}

// The working file of a new set at set and the save's working file beside
// it; with staging, an import's staging folder beside set and the staged
// set in it.
static QString newSetWorking(const QString &set, bool staging)
{
    return staging ? QFileInfo(set).absolutePath() + QStringLiteral("/.quorel-import-Ab12Cd")
                   : set + QStringLiteral(".quorel-Ab12Cd");
}

static QString newSetSaving(const QString &set, bool staging)
{
    return staging ? newSetWorking(set, true) + QStringLiteral("/merged.xy")
                   : newSetWorking(set, false) + QStringLiteral(".quorel-Ef34Gh");
}

// Run by the next test only (left out of the CTests): a run that begins a
// new set under the name QUOREL_KILLED_SET, its working file, the save's
// working file beside it and two members made, and dies before the set
// takes its name; with QUOREL_KILLED_STAGING, an import whose staging
// folder holds the set, two of its members already moved in beside the name.
TEST(WholeFile, NewSetForKill)
{
    const QString set = qEnvironmentVariable("QUOREL_KILLED_SET");
    if (set.isEmpty())
        GTEST_SKIP() << "run by WholeFile's new-set test";
    qputenv("XDG_CONFIG_HOME", qgetenv("QUOREL_KILLED_CONFIG"));
    const bool staging = qEnvironmentVariableIsSet("QUOREL_KILLED_STAGING");
    const QString base = set.chopped(3);
    const QString working = newSetWorking(set, staging);
    const QStringList members = {base + u'2', base + u'3'};
    const QString saving = newSetSaving(set, staging);
    if (staging) {
        ASSERT_TRUE(QDir().mkdir(working));
    }
    for (const QString &path : QStringList{staging ? saving : working, saving} + members) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("part of a new set");
    }
    files::noteworkingset(working, set, members);
    // Gone as a killed run goes: its journal stays.
    std::_Exit(0);
}

// A new set whose run died before it took its name is a set nobody can
// open: the next start removes its working file and members, unless the
// name has a file by then (its opening sees to its members) or another run
// holds a member.
TEST(WholeFile, TheStartRemovesANewSetThatNeverTookItsName)
{
    const struct {
        const char *what;
        bool staging;       // an import's staging folder stands for the set
        bool named;         // a file has the set's name at the start
        bool heldMember;    // another run holds member 3
        bool working, member2, member3;  // what stays
    } rows[] = {
        {"no file of the name", false, false, false, false, false, false},
        {"the name taken since", false, true, false, true, true, true},
        {"a member held", false, false, true, false, false, true},
        // The staging folder is of no use once its run is gone; the members
        // moved in go while the set has not taken its name.
        {"an import, no file of the name", true, false, false, false, false, false},
        {"an import, the name taken since", true, true, false, false, true, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("config"));
        const QString set = dir.filePath(QStringLiteral("merged.xy"));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUOREL_KILLED_SET"), set);
        env.insert(QStringLiteral("QUOREL_KILLED_CONFIG"), config);
        if (row.staging)
            env.insert(QStringLiteral("QUOREL_KILLED_STAGING"), QStringLiteral("1"));
        run.setProcessEnvironment(env);
        run.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                  {QStringLiteral("--gtest_filter=WholeFile.NewSetForKill")});
        ASSERT_TRUE(run.waitForFinished(60000));
        ASSERT_TRUE(QFileInfo::exists(newSetSaving(set, row.staging))) << run.readAllStandardOutput().toStdString();
        if (row.named) {
            ASSERT_TRUE(files::writewholefile(set, "a set"));
        }
        const int hold = row.heldMember ? files::hold(dir.filePath(QStringLiteral("merged3"))) : -1;

        const ConfigFolder next(config);
        files::sweepworking();
        EXPECT_EQ(QFileInfo::exists(newSetWorking(set, row.staging)), row.working);
        EXPECT_EQ(QFileInfo::exists(newSetSaving(set, row.staging)), row.working);
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QStringLiteral("merged2"))), row.member2);
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QStringLiteral("merged3"))), row.member3);
        EXPECT_EQ(namesIn(config + QStringLiteral("/quorel"), QStringLiteral("*")), QStringList()) << "the journal stays";
        files::release(hold);
    }
}

// Run by the next test only (left out of the CTests): a run that writes
// QUOREL_KILLED_OUTPUT as a sequential output file and dies before it
// closes it, its new file beside the old one.
TEST(WholeFile, OutputForKill)
{
    const QString target = qEnvironmentVariable("QUOREL_KILLED_OUTPUT");
    if (target.isEmpty())
        GTEST_SKIP() << "run by WholeFile's killed-output test";
    qputenv("XDG_CONFIG_HOME", qgetenv("QUOREL_KILLED_CONFIG"));
    files::Open(target, files::Mode::Output, 1);
    files::Print(1, QStringLiteral("a new listing"));
    std::_Exit(0);
}

// A listing or report written through a numbered output file whose run died
// before closing it: the old file stays and the new one beside it goes at
// the next start.
TEST(WholeFile, TheNewFileOfAKilledOutputGoesAtTheNextStart)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    const QString target = dir.filePath(QStringLiteral("listing.txt"));
    ASSERT_TRUE(files::writewholefile(target, "the old listing"));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUOREL_KILLED_OUTPUT"), target);
    env.insert(QStringLiteral("QUOREL_KILLED_CONFIG"), config);
    run.setProcessEnvironment(env);
    run.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
              {QStringLiteral("--gtest_filter=WholeFile.OutputForKill")});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(namesIn(dir.path(), QStringLiteral("listing.txt.quorel-*")).size(), 1)
        << run.readAllStandardOutput().toStdString();

    const ConfigFolder next(config);
    files::sweepworking();
    EXPECT_EQ(namesIn(dir.path(), QStringLiteral("listing.txt.quorel-*")), QStringList());
    EXPECT_EQ(contentOf(target), QByteArray("the old listing"));
}


namespace {

// A name as long as a file's may be: 250 characters, four of them accented,
// 254 bytes.
QString longestName()
{
    return QStringLiteral("éééé") + QString(246, u'a');
}

} // namespace

// A file whose name leaves no room for the working name's ".quorel-" and six
// letters is still rewritten whole, by a whole-file rewrite and by a
// numbered output file, and nothing is left beside it.
TEST(WholeFile, AFileWithTheLongestNameIsRewritten)
{
    QTemporaryDir dir;
    const ConfigFolder config(dir.filePath(QStringLiteral("config")));
    const QString target = dir.filePath(longestName());
    ASSERT_EQ(QFile::encodeName(longestName()).size(), 254);
    ASSERT_TRUE(files::writewholefile(target, "first")) << strerror(errno);
    ASSERT_TRUE(files::replacehead(target, "F")) << strerror(errno);
    EXPECT_EQ(contentOf(target), QByteArray("First"));
    files::Open(target, files::Mode::Output, 1);
    files::Print(1, QStringLiteral("a new listing"));
    files::Close(1);
    EXPECT_EQ(contentOf(target), QByteArray("a new listing\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{longestName()});
}

TEST(WholeFile, AWorkingNameNeverPassesTheLongestName)
{
    const struct {
        QString name, stem;
    } rows[] = {
        {QStringLiteral("file.txt"), QStringLiteral("file.txt.quorel-")},
        {QString(241, u'a'), QString(241, u'a') + QStringLiteral(".quorel-")},
        {QString(242, u'a'), QStringLiteral(".quorel-")},
        {longestName(), QStringLiteral(".quorel-")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name.size());
        EXPECT_EQ(files::workingstem(row.name), row.stem);
        EXPECT_LE(QFile::encodeName(files::workingstem(row.name)).size() + 6, 255);
    }
}
