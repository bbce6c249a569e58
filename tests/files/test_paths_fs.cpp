/*
 * Checks how Windows paths lead to native files and how listing, copying, renaming, deleting and
 * attributes behave on them. The tests create files by their native path and then reach them
 * through Windows spellings, often in another case, below a drive folder that most of them set up
 * for themselves. A listing is state kept between calls: Dir with a pattern starts it and Dir
 * without one goes on. There is no fixture to reset open numbers, so a test that opens one closes
 * it itself.
 */
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "tests/common/testenv.h"

#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

namespace {

using namespace files;

// Makes the missing folders first, then creates the file or empties an existing one; the bytes are
// on disk on return, as the QFile closes when it goes out of scope. A failed ASSERT_TRUE leaves
// this helper alone, and the calling test runs on.
void touch(const QString &nativePath, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(nativePath).absolutePath());
    QFile file(nativePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << nativePath.toStdString();
    file.write(bytes);
}

// Runs one listing to its end, which an empty name marks, and keeps the order in which Dir gives
// the names. Afterwards no listing is active.
QStringList listAll(const QString &pattern, int attributes = vbNormal)
{
    QStringList names;
    for (QString name = Dir(pattern, attributes); !name.isEmpty(); name = Dir())
        names << name;
    return names;
}

TEST(PathMapping, MixedCaseWindowsPathsReachOneFile)
{
    testenv::DriveRoot drives;
    touch(drives.native(QStringLiteral("Temp/Z312/X.xy")));
    const QString expected = drives.native(QStringLiteral("Temp/Z312/X.xy"));
    // Besides the case, the spellings vary the separators: forward slashes mixed with backslashes,
    // and a doubled backslash.
    for (const char *spelling : {"c:\\temp\\z312\\x.xy", "C:\\TEMP\\Z312\\X.XY", "c:/Temp\\z312/x.XY",
                                 "C:\\temp\\\\Z312\\x.xy"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(mapPath(QString::fromLatin1(spelling)), expected);
    }
    // A new last component keeps its case; a missing folder too.
    EXPECT_EQ(mapPath(QStringLiteral("c:\\TEMP\\z312\\New.Txt")), drives.native(QStringLiteral("Temp/Z312/New.Txt")));
    // Each component is looked up by itself: "temp" takes the spelling on disk, while "Unpaired"
    // does not exist and stays as typed.
    EXPECT_EQ(mapPath(QStringLiteral("c:\\temp\\Unpaired\\a.bmc")),
              drives.native(QStringLiteral("Temp/Unpaired/a.bmc")));
    // The separator at the end has to survive the mapping.
    EXPECT_EQ(mapPath(QStringLiteral("c:\\pelmord\\")), drives.native(QStringLiteral("pelmord/")));
    // ".." never climbs out of the drive folder.
    EXPECT_EQ(mapPath(QStringLiteral("c:\\temp\\..\\..\\..\\etc\\passwd")),
              drives.native(QStringLiteral("etc/passwd")));
}

TEST(PathMapping, DriveFoldersNativeAndRelativePaths)
{
    testenv::DriveRoot drives;
    // Another drive letter becomes a folder of its own, in lower case, beside the one for c:.
    EXPECT_EQ(mapPath(QStringLiteral("D:\\data\\f.xy")), drives.path() + QStringLiteral("/d/data/f.xy"));
    EXPECT_TRUE(QFileInfo(drives.path() + QStringLiteral("/d")).isDir());
    // A path with a leading backslash and no drive letter belongs to drive c:.
    EXPECT_EQ(mapPath(QStringLiteral("\\transfile")), drives.native(QStringLiteral("transfile")));
    // A leading slash marks a native path, which passes unchanged; the backslash in it is an
    // ordinary character of the name.
    EXPECT_EQ(mapPath(QStringLiteral("/home/someone/A\\B")), QStringLiteral("/home/someone/A\\B"));

    QTemporaryDir current;
    touch(current.path() + QStringLiteral("/SUB/file.TXT"));
    // The current folder belongs to the whole process. It is put back at the end of the test,
    // before the temporary folder is destroyed.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(current.path());
    // A relative path stays relative and still takes its spelling from the disk, looked up from
    // the current folder.
    EXPECT_EQ(mapPath(QStringLiteral("sub\\FILE.txt")), QStringLiteral("SUB/file.TXT"));
    EXPECT_EQ(mapPath(QStringLiteral("transit")), QStringLiteral("transit"));
    QDir::setCurrent(previous);
}

TEST(PathMapping, DefaultDriveRootIsUnderTheUserDataFolder)
{
    // Saved and put back because later tests run in the same process. The check in between is an
    // EXPECT, so a failure does not skip the restoring.
    const QByteArray previous = qgetenv("QUOREL_DRIVES");
    qunsetenv("QUOREL_DRIVES");
    EXPECT_TRUE(driveRoot().endsWith(QStringLiteral("/quorel/drives")));
    qputenv("QUOREL_DRIVES", previous);
}

TEST(DirListing, PatternsMatchIgnoringCase)
{
    testenv::DriveRoot drives;
    for (const char *name : {"a.xy", "B.XY", "&#a.xy", "c.txt", "cc.txt", ".hidden.xy"})
        touch(drives.native(QStringLiteral("data/") + QString::fromLatin1(name)));
    // A folder whose name matches "*.xy", to show that folders are listed on request alone.
    QDir(drives.native(QStringLiteral("data"))).mkdir(QStringLiteral("sub.xy"));

    struct Case {
        const char *pattern;
        int attributes;
        QStringList names;
    };
    // The attributes add to the normal files and do not replace them. Names sort without regard to
    // case, which puts a.xy before B.XY, and "?" stands for exactly one character, so "?.TXT"
    // finds c.txt and not cc.txt.
    const QList<Case> cases = {
        {"c:\\DATA\\*.xy", vbNormal, {"&#a.xy", "a.xy", "B.XY"}},
        {"c:\\data\\&#*", vbNormal, {"&#a.xy"}},
        {"c:\\data\\?.TXT", vbNormal, {"c.txt"}},
        {"c:\\data\\*.*", vbNormal, {"&#a.xy", "a.xy", "B.XY", "c.txt", "cc.txt"}},
        {"c:\\data\\*.xy", vbDirectory, {"&#a.xy", "a.xy", "B.XY", "sub.xy"}},
        {"c:\\data\\*.xy", vbHidden, {"&#a.xy", ".hidden.xy", "a.xy", "B.XY"}},
        {"c:\\data\\b.xy", vbNormal, {"B.XY"}},
        {"c:\\data", vbDirectory, {"data"}},
        {"c:\\nodir\\*.xy", vbNormal, {}},
        {"c:\\data\\*.lin", vbNormal, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(listAll(QString::fromLatin1(c.pattern), c.attributes), c.names);
    }
    // The listing is over: a further Dir() without a pattern is refused.
    try {
        Dir();
        // Reached when Dir raises nothing, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "Dir() after the end of a listing";
    } catch (const runtime::vberror &e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST(FileSystem, KillCopyRenameAndFolders)
{
    testenv::DriveRoot drives;
    for (const char *name : {"a.xy", "B.XY", "keep.txt"})
        touch(drives.native(QStringLiteral("w/") + QString::fromLatin1(name)), "12345");

    // One call removes both a.xy and B.XY, as the pattern ignores case in the folder and in the
    // names.
    Kill(QStringLiteral("c:\\W\\*.xy"));
    EXPECT_EQ(listAll(QStringLiteral("c:\\w\\*")), QStringList{"keep.txt"});

    FileCopy(QStringLiteral("c:\\w\\KEEP.TXT"), QStringLiteral("c:\\w\\copy.txt"));
    EXPECT_EQ(FileLen(QStringLiteral("c:\\w\\copy.txt")), 5);
    // The copy carries the time of its source, not the time of copying.
    EXPECT_EQ(FileDateTime(QStringLiteral("c:\\w\\copy.txt")), FileDateTime(QStringLiteral("c:\\w\\keep.txt")));
    // A minute of slack covers a slow run, yet a time read in the wrong time zone would be off by
    // far more.
    EXPECT_LE(qAbs(FileDateTime(QStringLiteral("c:\\w\\keep.txt")).secsTo(QDateTime::currentDateTime())), 60);

    MkDir(QStringLiteral("c:\\w\\Sub"));
    // Name also moves a file into another folder, here one that exists as "Sub" and is spelled
    // "sub".
    Name(QStringLiteral("c:\\w\\copy.txt"), QStringLiteral("c:\\w\\sub\\moved.txt"));
    EXPECT_FALSE(exists(QStringLiteral("c:\\w\\copy.txt")));
    EXPECT_TRUE(exists(QStringLiteral("c:\\W\\SUB\\MOVED.TXT")));
    EXPECT_EQ(GetAttr(QStringLiteral("c:\\w\\sub")), vbDirectory);

    // The folder has to be empty before RmDir will take it.
    Kill(QStringLiteral("c:\\w\\sub\\moved.txt"));
    RmDir(QStringLiteral("c:\\w\\sub"));
    EXPECT_FALSE(exists(QStringLiteral("c:\\w\\sub")));
}

// "*" and "?" are plain characters of a Linux name: killFile deletes the one
// file so named, where Kill takes them as a pattern.
TEST(FileSystem, KillFileDeletesTheOneLiteralPath)
{
    testenv::DriveRoot drives;
    const QStringList names = {"*.xy", "data?.xy", "*", "a.xy", "data1.xy", "b0"};
    for (const QString &name : names)
        touch(drives.native(QStringLiteral("w/") + name));
    // The order of the rows matters: the first deletes the file named "*.xy", so the fourth finds
    // nothing and gets 53 although a.xy would match it as a pattern. In the same way "?0" must not
    // reach b0.
    const struct {
        const char *path;
        int error;
    } rows[] = {
        {"c:\\w\\*.xy", 0},
        {"c:\\w\\data?.xy", 0},
        {"c:\\w\\*", 0},
        {"c:\\w\\*.xy", 53},
        {"c:\\w\\?0", 53},
        {"c:\\w", 53},
        {"c:\\nodir\\*", 76},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(testenv::errorOf([&] { killFile(QString::fromLatin1(row.path)); }), row.error);
    }
    // The files that the deleted names would have matched as patterns are all still there.
    EXPECT_EQ(listAll(QStringLiteral("c:\\w\\*")), (QStringList{"a.xy", "b0", "data1.xy"}));
    Open(QStringLiteral("c:\\w\\b0"), Mode::Binary, 1);
    EXPECT_EQ(testenv::errorOf([] { killFile(QStringLiteral("c:\\w\\b0")); }), 75);
    Close(1);
    // A native path works as well, and the file can go now that number 1 is closed.
    killFile(drives.native(QStringLiteral("w/b0")));
    EXPECT_FALSE(exists(QStringLiteral("c:\\w\\b0")));
}

TEST(FileSystem, ReadOnlyAttributeFollowsTheWritePermission)
{
    testenv::DriveRoot drives;
    touch(drives.native(QStringLiteral("ro.xy")));
    EXPECT_EQ(GetAttr(QStringLiteral("c:\\ro.xy")), vbNormal);
    SetAttr(QStringLiteral("c:\\RO.XY"), vbReadOnly);
    EXPECT_EQ(GetAttr(QStringLiteral("c:\\ro.xy")), vbReadOnly);
    // Looks at the file itself, so the attribute cannot be something GetAttr merely remembers.
    EXPECT_FALSE(QFileInfo(drives.native(QStringLiteral("ro.xy"))).permission(QFile::WriteOwner));
    SetAttr(QStringLiteral("c:\\ro.xy"), vbNormal);
    EXPECT_EQ(GetAttr(QStringLiteral("c:\\ro.xy")), vbNormal);
}

TEST(FileSystem, CopyOntoAFileLockedByAnotherOpenIsRefused)
{
    testenv::DriveRoot drives;
    touch(drives.native(QStringLiteral("src.xy")), "new");
    touch(drives.native(QStringLiteral("dst.xy")), "old");
    Open(QStringLiteral("c:\\dst.xy"), Mode::Binary, 1, 0, Lock::LockWrite);
    try {
        FileCopy(QStringLiteral("c:\\src.xy"), QStringLiteral("c:\\dst.xy"));
        ADD_FAILURE() << "copy onto a locked file";
    } catch (const runtime::vberror &e) {
        EXPECT_EQ(e.number(), 70);
    }
    // The number is closed whether or not the copy was refused; left open, it would stay taken for
    // later tests in this process.
    Close(1);
    QFile dst(drives.native(QStringLiteral("dst.xy")));
    ASSERT_TRUE(dst.open(QIODevice::ReadOnly));
    EXPECT_EQ(dst.readAll(), QByteArray("old"));
}

// A copy that cannot be completed (the files may grow no further than
// 64 KB here, as on a disk that is full) leaves the old destination as it
// was and nothing beside it.
TEST(FileSystem, ACopyCutShortLeavesTheOldDestination)
{
    testenv::DriveRoot drives;
    // Four times the limit set below, so the copy has to break off partway.
    touch(drives.native(QStringLiteral("src.xy")), QByteArray(256 * 1024, 'n'));
    touch(drives.native(QStringLiteral("dst.xy")), "old");
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Ignoring SIGXFSZ turns the write beyond the limit into a failed call; by default the signal
    // would end the test program.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit cut = before;
    cut.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &cut), 0);
    bool raised = false;
    try {
        FileCopy(QStringLiteral("c:\\src.xy"), QStringLiteral("c:\\dst.xy"));
    } catch (const runtime::vberror &) {
        // Any runtime error will do here; its number is not part of this check.
        raised = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    // The limit and the signal handler are both back in place before the first check.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(raised);
    QFile dst(drives.native(QStringLiteral("dst.xy")));
    ASSERT_TRUE(dst.open(QIODevice::ReadOnly));
    EXPECT_EQ(dst.readAll(), QByteArray("old"));
    // An unfinished copy left under a plain name would appear as a third entry.
    EXPECT_EQ(QDir(drives.native(QString())).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("dst.xy"), QStringLiteral("src.xy")}));
}

} // namespace
