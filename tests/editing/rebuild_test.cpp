// The rebuild of a data set's main file from its members and the gathered
// point records: the layout of the new file, and the old file kept byte for
// byte when the rebuild cannot finish.
#include "editing/rebuild.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "platform/files/filenum.h"
#include "tests/common/testenv.h"
#include "tests/dataset/filesizelimit.h"
#include "tests/editing/xyfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

using dataset::ds;
using namespace xyfixture;

// Runs the rebuild on real files in a temporary folder, with the data set described by the global
// ds. A test calls prepare, which writes the members, an old main file and the scratch file of
// points, then calls editing::rebuildxy and reads the main file back. A result without a value
// means success: the areas must sit at their offsets and the dirty mark be cleared. A result with
// a value means failure: the old bytes and the mark must still be there. The tests share ds, so it
// is emptied before and after each one.
class RebuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = {};
        messages::ops = {};
    }
    void TearDown() override
    {
        // The files are closed here because the folder goes later, when the destructor of dir runs
        // after TearDown.
        dataset::closefile(0);
        files::Reset();
        editing::droptransit();
        ds = {};
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // The members of spec on disk and the old main file beside them (old),
    // as an opened set leaves them; the points in the scratch file.
    SetBytes prepare(const SetSpec &spec, const QByteArray &old)
    {
        SetBytes b = make(spec);
        ds.datafile = path(QStringLiteral("set.xy"));
        ds.setbase = path(QStringLiteral("set"));
        ds.setfile2 = path(QStringLiteral("set2"));
        ds.setfile3 = path(QStringLiteral("set3"));
        ds.setfile7 = spec.weights ? path(QStringLiteral("set7")) : QString();
        ds.extcomments = spec.extended ? QStringLiteral("1") : QStringLiteral("0");
        ds.hasweights = spec.weights ? QStringLiteral("O") : QStringLiteral("n");
        ds.nweights = b.nweights;
        ds.ncurves = std::int16_t(b.ncurves);
        // Slots 0 to ncurves, since curves are numbered from 1; a weighted set puts all its
        // weights on curve 1.
        ds.weightcount.redim(0, b.ncurves);
        if (spec.weights)
            ds.weightcount[1] = b.nweights;
        write(ds.setfile2, b.curves);
        write(ds.setfile3, b.general);
        write(path(QStringLiteral("set4")), b.comments);
        write(path(QStringLiteral("set5")), b.tunings);
        if (spec.weights)
            write(ds.setfile7, b.weights);
        write(ds.datafile, old);
        scratch = editing::newtransit();
        write(scratch, b.points);
        // Marks member 2 as changed (-1): a finished rebuild must turn this into 0, a failed one
        // must leave it.
        dataset::setdirty(2, -1);
        return b;
    }

    QTemporaryDir dir;

public:
    // The scratch file of the points, made as a deletion makes it.
    QString scratch;
};

struct LayoutRow {
    const char *name;
    SetSpec spec;
    int ntunings;
};

TEST_F(RebuildTest, TheNewFileHoldsEveryAreaWhereTheFormatPutsIt)
{
    // A tuning record takes 46 bytes, so the 100 bytes of the first row hold two; the 8 left over
    // must not reach the new file.
    const LayoutRow rows[] = {
        {"three curves, the middle one empty, a tunings member of 100 bytes", {{5, 0, 6}, false, false, 100}, 2},
        {"weights and extended comments", {{5, 4, 6}, true, true, 92}, 2},
        {"one curve, no tuning", {{3}, false, true, 0}, 0},
    };
    for (const LayoutRow &row : rows) {
        SCOPED_TRACE(row.name);
        const SetBytes b = prepare(row.spec, QByteArray("an old main file"));
        ASSERT_FALSE(editing::rebuildxy().has_value());
        const QByteArray file = read(ds.datafile);
        const qint64 nc = b.ncurves, np = b.npoints, nw = b.nweights, L = b.commentlen;
        // 111 is the general record of 101 bytes and five marks of 2. The first row gives 111 + 62
        // * 3 + 30 * 11 + 46 * 2 = 719 before weights and comments.
        EXPECT_EQ(file.size(), 111 + 62 * nc + 30 * np + 14 * nw + 25 * L + 46 * row.ntunings);
        EXPECT_EQ(file.left(101), b.general);
        EXPECT_EQ(file.mid(101, 2), "A1");
        EXPECT_EQ(file.mid(103, 62 * nc), b.curves);
        EXPECT_EQ(file.mid(103 + 62 * nc, 2), "B2");
        // Point record k at 62 nc + 30 k + 76, from 1.
        EXPECT_EQ(file.mid(62 * nc + 30 + 75, 30 * np), b.points);
        EXPECT_EQ(file.mid(62 * nc + 30 * np + 105, 2), "C3");
        EXPECT_EQ(file.mid(62 * nc + 30 * np + 107, 14 * nw), b.weights);
        EXPECT_EQ(file.mid(62 * nc + 30 * np + 14 * nw + 107, 2), "D4");
        // Counted from 1, so the byte offset is one less: just after the two bytes of D4.
        const qint64 comments = 62 * nc + 30 * np + 14 * nw + 110;
        EXPECT_EQ(file.mid(comments - 1, 25 * L), b.comments);
        EXPECT_EQ(file.mid(comments - 1 + 25 * L, 2), "E5");
        EXPECT_EQ(file.mid(comments + 1 + 25 * L), b.tunings.left(46 * row.ntunings));
        EXPECT_EQ(ds.ntunings, row.ntunings);
        EXPECT_EQ(ds.storedpoints[b.ncurves], row.spec.counts.back());
        EXPECT_EQ(ds.dirtyflags[2], 0) << "the marks are cleared";
        EXPECT_FALSE(QFile::exists(scratch)) << "the scratch file is deleted";
        EXPECT_TRUE(editing::transitpath().isEmpty());
        EXPECT_NE(ds.opentable[1], 0) << "the new main file is open as number 1";
        // The rebuild leaves the new file open; it is closed before prepare writes the same path
        // for the next row.
        dataset::closefile(0);
        files::Reset();
    }
}

TEST_F(RebuildTest, AWorkingCopysPointAreaIsASourceAndStaysItsOwners)
{
    const SetBytes b = prepare({{2, 3}, false, false, 46}, QByteArray("old"));
    // Without the scratch file the points can come only from the copy.
    editing::droptransit();
    const QString copy = path(QStringLiteral("copy.xy"));
    write(copy, b.main());
    // Counted from 1: with two curves 62 * 2 + 30 + 76 = 230, which is byte offset 229 of the
    // copy.
    const qint64 first = dataset::pointpos(std::int16_t(b.ncurves), 1);
    ASSERT_FALSE(editing::rebuildxy({copy, first, false}).has_value());
    EXPECT_EQ(read(ds.datafile), b.main());
    EXPECT_TRUE(QFile::exists(copy));
}

TEST_F(RebuildTest, AFailedRebuildKeepsTheOldFileAndItsMarks)
{
    const QByteArray old = make({{5, 4, 6}, true, false, 92}).main();
    struct FailRow {
        const char *name;
        // The lambdas reach the fixture through a RebuildTest reference, which gives a derived
        // test class no access to protected members; scratch is public for this reason.
        void (*before)(RebuildTest &);
    };
    const FailRow rows[] = {
        {"a scratch file shorter than the points", [](RebuildTest &t) {
             const QByteArray points = read(t.scratch);
             // Takes away one point record of 30 bytes: 15 points make 450 bytes, and 420 are
             // left.
             write(t.scratch, points.left(points.size() - 30));
         }},
        {"a missing scratch file", [](RebuildTest &t) { QFile::remove(t.scratch); }},
    };
    for (const FailRow &row : rows) {
        SCOPED_TRACE(row.name);
        prepare({{5, 4, 6}, true, false, 92}, old);
        row.before(*this);
        const editing::Rebuilt failure = editing::rebuildxy();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(read(ds.datafile), old);
        EXPECT_EQ(ds.dirtyflags[2], -1);
        QStringList left = QDir(dir.path()).entryList(QStringList{QStringLiteral("set.xy.quorel-*")}, QDir::Files | QDir::Hidden);
        // The scratch file can match the same pattern, so its name is taken out before the list is
        // compared with an empty one.
        left.removeAll(QFileInfo(scratch).fileName());
        EXPECT_EQ(left, QStringList{}) << "no new file is left beside the data file";
    }
}

TEST_F(RebuildTest, AWriteStoppedByTheFileSizeLimitKeepsTheOldFile)
{
    const QByteArray old = make({{5, 4, 6}, false, false, 46}).main();
    // Runs before the limit is set, as its own scratch file needs 150 * 30 = 4500 bytes, more than
    // the 2000 allowed below.
    prepare({{50, 40, 60}, false, false, 46}, old);
    editing::Rebuilt failure;
    {
        const FileSizeLimit small(2000);
        failure = editing::rebuildxy();
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(read(ds.datafile), old);
    EXPECT_EQ(ds.dirtyflags[2], -1);
    EXPECT_TRUE(QFile::exists(scratch)) << "the scratch file stays for another try";
}

TEST_F(RebuildTest, AReadOnlyFolderKeepsTheOldFile)
{
    const QByteArray old = make({{2}, false, false, 0}).main();
    prepare({{2, 2}, false, false, 0}, old);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    editing::Rebuilt failure;
    {
        const testenv::WithoutFileOverrides asAUser;
        // Checks that the folder really refuses a new file; a user who bypasses permission bits
        // would make the rebuild's result meaningless here.
        ASSERT_FALSE(QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly))
            << "the folder can be written";
        failure = editing::rebuildxy();
    }
    // Comes before the assertions: a failed ASSERT_TRUE returns at once, and a folder without
    // write permission could not be emptied by QTemporaryDir.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(read(ds.datafile), old);
    EXPECT_EQ(ds.dirtyflags[2], -1);
}

} // namespace
