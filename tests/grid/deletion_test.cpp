// Deleting a grid row's point record on byte-made sets, each result read
// back and compared with the set that holds the remaining points: a
// three-point curve twice, record 1, a range, a blank row, the last page of
// a long set, the numbers made consecutive, the deleted point's weight, and
// a refused count and a failed rebuild that leave the file as it was.
#include "tests/grid/entryfixture.h"

#include "dataset/layout.h"
#include "grid/editing.h"
#include "messages/prompt.h"
#include "platform/files/filenum.h"
#include "tests/dataset/filesizelimit.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

using dataset::ds;

namespace {

// The byte offset of point record k's field in a file of nc curves.
qsizetype field(int nc, std::int32_t k, int offset)
{
    return dataset::pointpos(std::int16_t(nc), k) - 1 + offset;
}

} // namespace

class GridDeletion : public GridEntryTest {
protected:
    // The count text as the prompt window shows it, and whether its cancel
    // button could be pressed then.
    void SetUp() override
    {
        GridEntryTest::SetUp();
        messages::Feuille3 &f = messages::Feuille3::instance();
        f.RichText1p.Change = [this, &f] {
            if (!f.RichText1p.Text().isEmpty()) {
                shown = f.RichText1p.Text();
                cancellable = f.commande2.Enabled();
            }
        };
    }
    void TearDown() override
    {
        messages::Feuille3::instance().RichText1p.Change = nullptr;
        GridEntryTest::TearDown();
    }
    QString counttext() const
    {
        EXPECT_FALSE(cancellable);
        return shown;
    }
    QString shown;
    bool cancellable = true;
    // The answers of one deletion: 44 Yes, no backup copy, [47 Yes], 51 Yes,
    // then OK to the count text.
    void confirmed(bool first = false)
    {
        answer(QStringLiteral("box yes"));
        answer(QStringLiteral("box no"));
        if (first)
            answer(QStringLiteral("box yes"));
        answer(QStringLiteral("box yes"));
        counted();
    }
    static void counted() { answer(QStringLiteral("click Feuille3.Commande1")); }
    void remove(int row, int rowsel = -1)
    {
        g().setRow(row);
        g().setRowSel(rowsel < 0 ? row : rowsel);
        grid::delrecord();
    }
};

TEST_F(GridDeletion, ThreePointCurveLosesOnePointThenRefuses)
{
    openGrid(handSet({curve("one", 3), curve("two", 4)}));
    confirmed();
    remove(2);
    expectSame(readAll(file()), handSet({pts("one", {{1, 10}, {3, 30}}), curve("two", 4)}));
    const QString asked = boxtexts()[2];
    EXPECT_EQ(asked, msgtext(51) + QStringLiteral("  1  ") + msgtext(688) + QStringLiteral("  3  ") + msgtext(689)
                         + QStringLiteral("  2  ") + msgtext(287));
    EXPECT_TRUE(counttext().contains(QStringLiteral("number of records forecasted")));
    EXPECT_EQ(grid::grid.gridcount, 6);
    EXPECT_EQ(ds.dirtyflags[2], 0) << "the rebuild leaves nothing to save";
    const QByteArray twopoints = readAll(file());
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("box no"));
    answer(QStringLiteral("box ok"));
    remove(2);
    EXPECT_EQ(boxtexts().last(), msgtext(932));
    EXPECT_EQ(readAll(file()), twopoints);
    EXPECT_EQ(ds.storedpoints[2], 4) << "the counts stay whole";
}

TEST_F(GridDeletion, RecordOneRangeAndBlankRow)
{
    struct Row {
        const char *name;
        int row, rowsel;
        bool first;
        std::vector<std::pair<double, double>> left; // curve one afterwards
    };
    const Row rows[] = {
        {"record 1 asks 47 first", 1, 1, true, {{2, 20}, {3, 30}, {4, 40}, {5, 50}}},
        {"only the last row of a range", 2, 4, false, {{1, 10}, {2, 20}, {3, 30}, {5, 50}}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        openGrid(handSet({curve("one", 5), curve("two", 3)}));
        confirmed(r.first);
        remove(r.row, r.rowsel);
        expectSame(readAll(file()), handSet({pts("one", r.left), curve("two", 3)}));
        if (r.first) {
            EXPECT_EQ(boxtexts()[2], msgtext(47));
        }
        dataset::closefile(0);
        f8().Unload();
        ui::Script::instance().reset();
    }
    // A blank row below the records: nothing deleted, the same points.
    openGrid(handSet({curve("one", 5), curve("two", 3)}));
    g().setRows(10);
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("box no"));
    counted();
    remove(9);
    expectSame(readAll(file()), original);
    EXPECT_TRUE(counttext().contains(QStringLiteral("number of records forecasted")));
    EXPECT_EQ(grid::grid.gridcount, 8);
}

TEST_F(GridDeletion, LastPageOfALongSetDeletesTheRecordItsRowShows)
{
    openGrid(handSet({curve("one", 2600)}));
    f8().Commande14_Click();
    const int row = 17;
    const std::int32_t shown = cell(row, 0).toInt();
    ASSERT_EQ(shown, 601 + row) << "the last page shows records 601 to 2600 from row 0";
    confirmed();
    remove(row);
    HandCurve left = curve("one", 2600);
    left.points.erase(left.points.begin() + (shown - 1));
    expectSame(readAll(file()), handSet({left}));
    EXPECT_EQ(grid::grid.gridcount, 2599);
}

TEST_F(GridDeletion, NumbersAreConsecutiveAfterwardsAndTheWeightGoes)
{
    HandCurve one = curve("one", 4);
    one.weights = {{2, 0.5f}, {4, 1.5f}};
    HandCurve two = curve("two", 3);
    two.weights = {{1, 2.5f}};
    QByteArray set = handSet({one, two});
    // Weight records hold their points' record numbers: 2, 4 and 5.
    const qsizetype weights = dataset::pointpos(2, 8) - 1 + 2;
    const std::int32_t seqnos[] = {2, 4, 5};
    for (int i = 0; i < 3; ++i)
        qToLittleEndian<std::int32_t>(seqnos[i], set.data() + weights + 14 * i);
    // A stray curve and point number that the copy puts right.
    qToLittleEndian<std::int16_t>(1, set.data() + field(2, 6, 16));
    qToLittleEndian<std::int32_t>(77, set.data() + field(2, 6, 18));
    openGrid(set);
    confirmed();
    remove(2);
    const QByteArray after = readAll(file());
    for (std::int32_t k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const auto p = dataset::decode<dataset::pointrec>(after.mid(field(2, k, 0), 30));
        EXPECT_EQ(p.curve, k <= 3 ? 1 : 2);
        EXPECT_EQ(p.point, k <= 3 ? k : k - 3);
    }
    const qsizetype at = dataset::pointpos(2, 7) - 1 + 2;
    ASSERT_EQ(after.mid(at + 28, 2), QByteArray("D4")) << "two weight records left";
    const auto w1 = dataset::decode<dataset::weightrec>(after.mid(at, 14));
    const auto w2 = dataset::decode<dataset::weightrec>(after.mid(at + 14, 14));
    EXPECT_EQ(w1.x, 4.0f);
    EXPECT_EQ(w1.seqno, 3);
    EXPECT_EQ(w2.curve, 2);
    EXPECT_EQ(w2.seqno, 4);
    EXPECT_EQ(ds.nweights, 2);
    EXPECT_EQ(ds.weightfirst[2], 2);
}

TEST_F(GridDeletion, RefusedCountOrFailedRebuildLeavesTheFileIntact)
{
    openGrid(handSet({curve("one", 4), curve("two", 3)}));
    const QByteArray curves = readAll(ds.setfile2);
    const QString row3 = cell(3, 1);
    ds.reccount = 9; // the counts and the curve records disagree
    confirmed();
    remove(3);
    EXPECT_TRUE(counttext().contains(QStringLiteral("less records than forecasted")));
    EXPECT_EQ(readAll(file()), original);
    EXPECT_EQ(readAll(ds.setfile2), curves);
    EXPECT_EQ(grid::grid.gridcount, 7);
    EXPECT_EQ(cell(3, 1), row3) << "the page is filled again";
    EXPECT_TRUE(QDir(QFileInfo(file()).path()).entryList(QStringList{QStringLiteral("*.quorel-*")}, QDir::Files).isEmpty())
        << "no scratch file is left";

    ds.reccount = 7;
    confirmed();
    answer(QStringLiteral("box ok")); // the rebuild's failure
    {
        FileSizeLimit limit(original.size() - 200);
        remove(3);
    }
    EXPECT_EQ(readAll(file()), original);
    EXPECT_EQ(readAll(ds.setfile2), curves);
    EXPECT_EQ(ds.storedpoints[1], 4);
    EXPECT_EQ(cell(3, 1), row3);
    EXPECT_TRUE(boxtexts().last().startsWith(msgtext(854)));
}
