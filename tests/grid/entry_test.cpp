// Point entry from the grid on byte-made sets: a series typed in the entry
// frame, compared byte for byte (tag apart) with the set that holds the same
// points as a new data set writes them; the prompts, the continued curve,
// the set without curves, the filter code, a second "ajouter", the window
// closed and a write that fails in the middle of a series.
#include "tests/grid/entryfixture.h"

#include "dataset/opening.h"

#include "dataset/layout.h"
#include "grid/editing.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "tests/dataset/filesizelimit.h"

using dataset::ds;

// Curve questions come up while the ordinate of a series' first point is entered, so the tests
// queue their answers between the two type calls. The script hands answers out in order, so their
// sequence must match that of the boxes.
class GridEntry : public GridEntryTest {};

// The grid opens with 10 records, so the first point typed becomes record 11, point 1 of curve 3.
// The series ends by itself once the announced number of points is in.
TEST_F(GridEntry, NewCurveSeriesWritesTheSetANewSetWouldHold)
{
    openGrid(twocurves());
    start();
    EXPECT_TRUE(f8().Text4.Text().endsWith(QStringLiteral("  1")));
    EXPECT_FALSE(f8().Commande2.Enabled()) << "supprimer waits for the end of the series";
    type(QStringLiteral("1.5"));
    EXPECT_EQ(f8().Text4.Text(), msgtext(5) + QStringLiteral("  1"));
    answer(QStringLiteral("box yes"));
    input(QStringLiteral("three"));
    input(QStringLiteral("0")); // a curve needs two points: 864, asked again
    answer(QStringLiteral("box ok"));
    // The count is of the points still to come after the current one: 2 more make 3 in all, hence
    // the prompts 2/3 and 3/3.
    input(QStringLiteral("2"));
    type(QStringLiteral("15"));
    EXPECT_EQ(f8().Text4.Text(), msgtext(95) + QStringLiteral("  2/3"));
    point(QStringLiteral("2.5"), QStringLiteral("25"));
    EXPECT_EQ(f8().Text4.Text(), msgtext(95) + QStringLiteral("  3/3"));
    EXPECT_EQ(cell(12, 0), QStringLiteral("12"));
    point(QStringLiteral("3.5"), QStringLiteral("35"));
    expectSame(readAll(file()), made({curve("one", 5), curve("two", 5), pts("three", {{1.5, 15}, {2.5, 25}, {3.5, 35}})}));
    EXPECT_TRUE(f8().Commande2.Enabled());
    EXPECT_FALSE(f8().Commande10.Enabled());
    EXPECT_EQ(grid::grid.gridcount, 13);
    EXPECT_EQ(grid::grid.gridadds, 1);
    EXPECT_EQ(ds.dirtyflags[1], 0) << "the series is committed: nothing left to save";
    EXPECT_TRUE(boxtext(0).startsWith(msgtext(2)));
}

// No to the new-curve question sends the point to the last curve. The count 0, refused for a new
// curve, is accepted here because the curve already has five points.
TEST_F(GridEntry, ContinuedLastCurveWithCountZeroEndsAtOnce)
{
    openGrid(twocurves());
    start();
    type(QStringLiteral("6"));
    answer(QStringLiteral("box no"));
    input(QStringLiteral("0"));
    type(QStringLiteral("60"));
    HandCurve two = curve("two", 5);
    two.points.emplace_back(6, 60);
    expectSame(readAll(file()), made({curve("one", 5), two}));
    EXPECT_EQ(grid::grid.gridcount, 11);
    EXPECT_TRUE(f8().Text4.Text().isEmpty());
}

// A set of 526 curves, as many as a data set holds, takes no new curve: the
// user is told, and the point goes on the last curve.
TEST_F(GridEntry, AFullSetContinuesItsLastCurve)
{
    std::vector<HandCurve> curves;
    for (int c = 1; c <= 525; ++c)
        curves.push_back(curve("c" + QByteArray::number(c), 1));
    curves.push_back(curve("last", 5));
    openGrid(handSet(curves));
    start();
    type(QStringLiteral("6"));
    answer(QStringLiteral("box yes"));  // a new curve
    answer(QStringLiteral("box ok"));   // the set is full
    input(QStringLiteral("0"));
    type(QStringLiteral("60"));
    HandCurve last = curves.back();
    last.points.emplace_back(6, 60);
    curves.back() = last;
    // Passing 526 as kept clears no colour, since each of these curves was there before the entry.
    expectSame(readAll(file()), made(curves, 526));
    EXPECT_EQ(ds.ncurves, 526);
    bool told = false;
    for (const auto &a : ui::Script::instance().answered())
        told = told || a.text == QStringLiteral("The data set would hold 527 curves, more than the 526 a data set can "
                                                "hold: the points go on the last curve.");
    EXPECT_TRUE(told);
}

// With no curve to continue, the new-curve question is not asked; the graph title, the curve name
// and the weights are asked in its place, then the count as usual.
TEST_F(GridEntry, SetWithoutCurvesAsksTitleNameAndWeightFirst)
{
    emptyGrid();
    start();
    type(QStringLiteral("1"));
    input(QStringLiteral("my graph"));
    input(QStringLiteral("first"));
    answer(QStringLiteral("box no")); // no weights
    input(QStringLiteral("1"));
    type(QStringLiteral("10"));
    point(QStringLiteral("2"), QStringLiteral("20"));
    // Kept is 0 because even the first curve is new here. The title is padded with blanks to its
    // full 50 bytes, so the offsets behind it stay unchanged.
    QByteArray expected = made({pts("first", {{1, 10}, {2, 20}})}, 0);
    expected.replace(GeneralTitle, 50, QByteArray("my graph").leftJustified(50, ' '));
    expectSame(readAll(file()), expected);
    EXPECT_EQ(ds.emptyset, QStringLiteral("n"));
}

TEST_F(GridEntry, FilterOnXGivesTheNewPointItsCodeAndOrigin)
{
    QByteArray set = twocurves();
    set[GeneralFilter] = 'o';
    set[GeneralFilterPos] = 'c';
    set[GeneralFilterAxis] = 'X';
    openGrid(set);
    start();
    type(QStringLiteral("7.25"));
    answer(QStringLiteral("box no"));
    input(QStringLiteral("0"));
    type(QStringLiteral("1"));
    const QByteArray after = readAll(file());
    // Record 11 is the new point, right behind the ten of the opened set. pointpos counts from 1
    // and mid() from 0, hence the minus 1.
    const auto p = dataset::decode<dataset::pointrec>(after.mid(dataset::pointpos(2, 11) - 1, 30));
    EXPECT_EQ(p.filtercode, QStringLiteral("3"));
    EXPECT_EQ(p.x, 7.25);
    const auto g = dataset::decode<dataset::generalrec>(after.left(dataset::generalrec::length));
    EXPECT_EQ(g.filterorigin, 7.25);
}

TEST_F(GridEntry, AjouterDuringASeriesStartsNothing)
{
    openGrid(twocurves());
    start();
    newcurve(QStringLiteral("three"), QStringLiteral("1"));
    // One point is still due at this click. The count of 11 must stay, and the next point must
    // still complete the curve as if nothing had been clicked.
    f8().Commande1_Click();
    EXPECT_EQ(grid::grid.gridcount, 11);
    point(QStringLiteral("3"), QStringLiteral("4"));
    expectSame(readAll(file()), made({curve("one", 5), curve("two", 5), pts("three", {{1, 2}, {3, 4}})}));
    // A second series after it: no message 2, the next record follows.
    f8().Commande1_Click();
    type(QStringLiteral("5"));
    answer(QStringLiteral("box no"));
    input(QStringLiteral("0"));
    type(QStringLiteral("6"));
    expectSame(readAll(file()), made({curve("one", 5), curve("two", 5), pts("three", {{1, 2}, {3, 4}, {5, 6}})}));
    EXPECT_EQ(grid::grid.gridcount, 13);
}

// Five more points are announced but one follows in full, so the curve must be closed with the 2
// points it has, not the 6 promised. Reopening then checks that the set still loads without a
// question.
TEST_F(GridEntry, WindowClosedMidSeriesKeepsTheFinishedPoints)
{
    openGrid(twocurves());
    start();
    newcurve(QStringLiteral("three"), QStringLiteral("5"));
    point(QStringLiteral("3"), QStringLiteral("4"));
    type(QStringLiteral("5")); // the third point's abscissa: dropped
    f8().Unload();
    const QByteArray expected = made({curve("one", 5), curve("two", 5), pts("three", {{1, 2}, {3, 4}})});
    expectSame(readAll(file()), expected);
    dataset::closefile(0);
    dataset::openregroup();
    EXPECT_EQ(ds.openresult, QStringLiteral("o"));
    EXPECT_TRUE(ui::Script::instance().failures().isEmpty()) << "the reopened set asks nothing";
}

TEST_F(GridEntry, CancelBeforeTheFirstPointLeavesTheFileAsItWas)
{
    openGrid(twocurves());
    start();
    type(QStringLiteral("1"));
    answer(QStringLiteral("box yes"));
    input(QStringLiteral("three"));
    input(QString());                   // empty count: 101
    answer(QStringLiteral("box no"));   // No: a cancel
    type(QStringLiteral("2"));
    // Compared in full, tag included, unlike expectSame, which skips the first five bytes: a
    // series cancelled before its first point must leave no trace at all.
    EXPECT_EQ(readAll(file()), original);
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(ds.ncurves, 2);
    EXPECT_EQ(grid::grid.gridcount, 10);
    EXPECT_FALSE(grid::entryopen());
}

TEST_F(GridEntry, FailedWriteMidSeriesRollsTheSeriesBack)
{
    openGrid(twocurves());
    start();
    newcurve(QStringLiteral("three"), QStringLiteral("3"));
    type(QStringLiteral("3"));
    answer(QStringLiteral("box no")); // the error box
    {
        // The limit ends 9 bytes before the place where record 12 would begin in a set of three
        // curves, so the second point's record cannot be written. The block confines the limit to
        // this one entry, ahead of the reopening below.
        FileSizeLimit limit(dataset::pointpos(3, 12) - 10);
        type(QStringLiteral("4"));
    }
    // The first point, already accepted, goes too: the bytes, the ten records and the 11 rows
    // (headings and ten points) are those from before the series.
    EXPECT_EQ(readAll(file()), original);
    EXPECT_FALSE(grid::entryopen());
    EXPECT_EQ(grid::grid.gridcount, 10);
    EXPECT_EQ(g().Rows(), 11);
    dataset::closefile(0);
    dataset::openregroup();
    EXPECT_EQ(ds.ncurves, 2);
    EXPECT_EQ(ds.npointrecs, 10);
}

// Row 0 holds the headings, so row 12 is record 12, the second point of curve three. The edit
// works out the record from the numbers in the row, which must therefore be right for a row added
// by entry.
TEST_F(GridEntry, CellEditAfterASeriesFindsTheRightRecord)
{
    openGrid(twocurves());
    start();
    newcurve(QStringLiteral("three"), QStringLiteral("1"));
    point(QStringLiteral("3"), QStringLiteral("4"));
    f8().List1.setListIndex(1);
    f8().List1_Click();
    f8().coche1.setValue(1);
    f8().coche1_Click();
    answer(QStringLiteral("box ok"));
    input(QStringLiteral("99"));
    answer(QStringLiteral("box yes")); // curve and point numbers are right: no record question
    g().setRow(12);
    g().setCol(2);
    f8().Grid1_DblClick();
    const auto p = dataset::decode<dataset::pointrec>(readAll(file()).mid(dataset::pointpos(3, 12) - 1, 30));
    EXPECT_EQ(p.y, 99);
    EXPECT_EQ(p.point, 2);
}
