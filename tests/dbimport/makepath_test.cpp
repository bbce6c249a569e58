// Target folders: every level made or found, the current folder unchanged,
// the "SETUP" box on failure.
#include "dbimport/makepath.h"
#include "tests/dbimport/fixtures.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace dbimport;

// Both tests pin down one contract: makepath() returns -1 when the folder was made or already
// existed and 0 when it was refused, and it writes state.targetfolder only in the first case.
class Makepath : public fixtures::ImportTest {};

TEST_F(Makepath, MakesTheMissingLevelsAndKeepsTheCurrentFolder)
{
    testenv::DriveRoot drives;
    QDir().mkpath(path(QStringLiteral("one")));
    QDir().mkpath(drives.path() + QStringLiteral("/c/base"));
    const QString before = QDir::currentPath();
    const struct {
        const char *name;
        QString typed;
        QString made;
    } rows[] = {
        {"three levels, the first exists", path(QStringLiteral("one/two/three")), path(QStringLiteral("one/two/three"))},
        {"trailing separator, the level exists", path(QStringLiteral("one/")), path(QStringLiteral("one"))},
        {"a drive path", QStringLiteral("c:\\base\\new\\deeper\\"), drives.path() + QStringLiteral("/c/base/new/deeper")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        state.targetfolder.clear();
        EXPECT_EQ(makepath(row.typed), -1);
        EXPECT_TRUE(QFileInfo(row.made).isDir());
        // Canonical paths are compared, so a trailing separator in the stored folder makes no
        // difference.
        EXPECT_EQ(QDir(state.targetfolder).canonicalPath(), QDir(row.made).canonicalPath());
        EXPECT_EQ(QDir::currentPath(), before);
    }
}

TEST_F(Makepath, RefusedLevelsShowTheSetupBox)
{
    // A plain file where the path needs a folder, so the level below it cannot be made. In the
    // second row "kept" is made first, then the path steps back up and fails at this file.
    fixtures::writefile(path(QStringLiteral("file")), "x");
    const struct {
        const char *name;
        QString typed;
    } rows[] = {
        {"a level that is a file", path(QStringLiteral("made/file/below")).replace(QStringLiteral("made/"), QString())},
        {"a level below a made one that is a file", path(QStringLiteral("kept")) + QStringLiteral("/../file/x")},
        {"a relative path", QStringLiteral("relative/folder")},
        {"no drive letter", QStringLiteral("1:\\folder")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        answer(QStringLiteral("box ok"));
        // A marker value: a refusal must leave the earlier target folder as it was.
        state.targetfolder = QStringLiteral("unchanged");
        EXPECT_EQ(makepath(row.typed), 0);
        expectScriptClean();
        ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
        EXPECT_EQ(ui::Script::instance().answered()[0].caption, QStringLiteral("SETUP"));
        EXPECT_TRUE(ui::Script::instance().answered()[0].text.contains(QStringLiteral("Erreur lors de la tentative")));
        EXPECT_EQ(state.targetfolder, QStringLiteral("unchanged"));
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("kept"))).isDir()) << "levels made before the failure stay";
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative")));
}

} // namespace
