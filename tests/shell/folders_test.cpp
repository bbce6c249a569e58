// The working folders: stored folders that can be used, fallbacks to the
// default folder of their kind under a temporary drive root, the network
// question, the writeable-folder test and the path routines.
#include "shellfixture.h"

#include "platform/companion/settings.h"
#include "platform/files/paths.h"
#include "tests/common/testenv.h"

#include <sys/stat.h>

namespace {

using namespace shell;

// Working folders are looked up, stored, reset and probed against a temporary tree that stands for
// drive c. Tests put a folder under a numeric settings key, call the routine, then compare the
// path returned, the key stored or the files on disk. Questions are answered by script steps
// queued before the call. The path routines at the end work on text alone.
class WorkFolders : public ShellFilesTest {};

// Put into links.isremotefolder, this makes ordinary folders of the temporary drive count as
// network folders.
bool everythingRemote(const QString &)
{
    return true;
}

TEST_F(WorkFolders, StoredFolderOrTheDefaultOfItsKind)
{
    // This is the one stored folder of the table that is created, so the other rows must fall
    // back: key 0 to xy_files, 1 to img_files and 7 to drawing_app.
    makeFolder(QStringLiteral("data/sets"));
    const struct {
        int key;
        const char *stored;
        const char *expected;
    } rows[] = {
        {0, "c:\\data\\sets", "c:\\data\\sets"},
        {0, "c:\\data\\missing", "c:\\documents\\xy_files"},
        {0, "", "c:\\documents\\xy_files"},
        {1, "c:\\nowhere", "c:\\documents\\img_files"},
        {7, "", "c:\\documents\\drawing_app"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.key) + " " + row.stored);
        companion::writeKey(row.key, 0, QString::fromLatin1(row.stored));
        EXPECT_EQ(getworkdir(row.key), QLatin1String(row.expected));
        // The folder must exist on disk and not merely be named; mapPath turns the c: path into
        // its place under the temporary root.
        EXPECT_TRUE(QFileInfo(files::mapPath(QString::fromLatin1(row.expected))).isDir());
    }
}

TEST_F(WorkFolders, NetworkFolderIsConfirmedOncePerRun)
{
    links.isremotefolder = everythingRemote;
    makeFolder(QStringLiteral("share/a"));
    makeFolder(QStringLiteral("share/b"));
    companion::writeKey(0, 0, QStringLiteral("c:\\share\\a"));
    queue(QStringLiteral("box yes"));
    EXPECT_EQ(getworkdir(0), QLatin1String("c:\\share\\a"));
    // The same folder again: no question (a box would fail the script).
    EXPECT_EQ(getworkdir(0), QLatin1String("c:\\share\\a"));
    // Another network folder asks again; No gives the default.
    companion::writeKey(0, 0, QStringLiteral("c:\\share\\b"));
    queue(QStringLiteral("box no"));
    EXPECT_EQ(getworkdir(0), QLatin1String("c:\\documents\\xy_files"));
    // A No is not remembered: the same call asks again and needs a second answer, whereas the Yes
    // above held for the next call.
    queue(QStringLiteral("box no"));
    EXPECT_EQ(getworkdir(0), QLatin1String("c:\\documents\\xy_files"));
}

TEST_F(WorkFolders, ShareNamesAreRemoteLocalFoldersAreNot)
{
    // The source text escapes each backslash, so the path tested is a share name starting with two
    // of them.
    EXPECT_TRUE(isnetworkfolder(QStringLiteral("\\\\server\\share")));
    makeFolder(QStringLiteral("local"));
    EXPECT_FALSE(isnetworkfolder(QStringLiteral("c:\\local")));
}

TEST_F(WorkFolders, SetWorkDirStoresTheFolderOfAFile)
{
    // The file has to exist: setworkdir stores the folder that holds it, stores a folder path as
    // it stands, and throws for a path that is missing.
    writeFile(native(QStringLiteral("data/set1.xy")), "x");
    setworkdir(QStringLiteral("c:\\data\\set1.xy"), 0);
    EXPECT_EQ(companion::readKey(0).text, QLatin1String("c:\\data"));
    setworkdir(QStringLiteral("c:\\data"), 7);
    EXPECT_EQ(companion::readKey(7).text, QLatin1String("c:\\data"));
    EXPECT_THROW(setworkdir(QStringLiteral("c:\\data\\none.xy"), 0), runtime::vberror);
}

TEST_F(WorkFolders, ResetWorkDirWritesTheDocumentsDefault)
{
    // A completed reset goes through two boxes. Cancel at the first one, as for "df" below, leaves
    // the stored folder alone.
    queue(QStringLiteral("box ok"));
    queue(QStringLiteral("box ok"));
    resetworkdir(QStringLiteral("im"));
    EXPECT_EQ(companion::readKey(1).text, QLatin1String("c:\\documents\\img_files"));
    // This folder is never created; the key is only compared as text.
    companion::writeKey(0, 0, QStringLiteral("c:\\kept"));
    queue(QStringLiteral("box cancel"));
    resetworkdir(QStringLiteral("df"));
    EXPECT_EQ(companion::readKey(0).text, QLatin1String("c:\\kept"));
}

TEST_F(WorkFolders, WriteableTestLeavesAnExistingNofileUntouched)
{
    makeFolder(QStringLiteral("work"));
    const QString existing = native(QStringLiteral("work/nofile.txt"));
    // The file bears the name the writeable test might use for its own trial, so its contents must
    // come through unchanged.
    writeFile(existing, "precious contents");
    // The result is -1 for a writeable folder and 0 for one that is not, so it must not be tested
    // against 1.
    EXPECT_EQ(canwritedir(QStringLiteral("c:\\work")), -1);
    EXPECT_EQ(readFile(existing), QByteArray("precious contents"));
    // Hidden files are counted too, so a trial file left behind under another name would show up
    // as a second entry.
    EXPECT_EQ(QDir(native(QStringLiteral("work"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(canwritedir(QStringLiteral("c:\\absent")), 0);
}

TEST_F(WorkFolders, ReadOnlyFolderIsNotWriteableAndAsksQuietlyDuringTheCheck)
{
    makeFolder(QStringLiteral("locked"));
    ::chmod(QFile::encodeName(native(QStringLiteral("locked"))).constData(), 0555);
    // No answer is queued in this test, so the failing trial must stay quiet instead of raising a
    // box.
    messages::ops.quietfileerr = QStringLiteral("1");
    {
        // A privileged user can write despite mode 0555, so that power is dropped for the check.
        // The block ends the guard before the mode is restored.
        const testenv::WithoutFileOverrides asAUser;
        EXPECT_EQ(canwritedir(QStringLiteral("c:\\locked")), 0);
    }
    ::chmod(QFile::encodeName(native(QStringLiteral("locked"))).constData(), 0755);
}

TEST_F(WorkFolders, TempFoldersAreMade)
{
    maketempdirs(0);
    EXPECT_TRUE(QFileInfo(native(QStringLiteral("temp/z312"))).isDir());
    // Argument 1 adds the unpaired folder and records its path, without a closing backslash, in
    // folders.unpaireddir.
    maketempdirs(1);
    EXPECT_EQ(folders.unpaireddir, QLatin1String("c:\\temp\\z312\\unpaired"));
    EXPECT_TRUE(QFileInfo(native(QStringLiteral("temp/z312/unpaired"))).isDir());
}

TEST_F(WorkFolders, PathRoutines)
{
    const QString work = QStringLiteral("c:\\temp\\z312");
    // getparent drops the final separator and getfolder keeps it, so a file name can be joined
    // directly only to the latter.
    EXPECT_EQ(getparent(work), QLatin1String("c:\\temp"));
    EXPECT_EQ(getfolder(work), QLatin1String("c:\\temp\\"));
    EXPECT_EQ(filepart(work), QLatin1String("z312"));
    EXPECT_EQ(stripfolders(work), QLatin1String("z312"));
    EXPECT_EQ(getfolder(QStringLiteral("name")), QString());
    EXPECT_EQ(getparent(QStringLiteral("name")), QString());
    // Nothing follows the closing backslash, so the name part is empty.
    EXPECT_EQ(stripfolders(QStringLiteral("c:\\temp\\")), QString());
    // Forward slashes separate folders as well as backslashes do.
    EXPECT_EQ(getfolder(QStringLiteral("/home/u/set.xy")), QLatin1String("/home/u/"));
}

} // namespace
