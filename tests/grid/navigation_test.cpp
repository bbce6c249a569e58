// Navigation through byte-made sets: the window each button and slider move
// shows, checked by the record numbers of column 0 and the buttons' states.
#include "tests/grid/gridfixture.h"

#include <functional>

namespace {

// Drives the paged data grid over sets of 3 to 25000 points and checks which records land in which
// rows. The Step tables are run by walk on one open form, so a step starts from the window the
// step before it left, and reordering the rows would change the expected numbers. The tests after
// the two walks take single cases, some by setting the shared grid state by hand and calling the
// paging, row loading or layout functions directly.
struct Step {
    const char *name;
    std::function<void(grid::Feuille8 &)> act;
    // It is 1 when a move leads back to page 0, whose row 0 then stays blank, and 0 otherwise.
    int firstrow;          // the row holding the window's first record
    const char *first;     // its record number
    int lastrow;
    const char *last;
    int rows;
    std::int32_t page;
    // Four flags: the first two are off on page 0 and the last two on the last page, where moves
    // that way run out.
    const char *buttons;
};

} // namespace

class GridNav : public GridTest {
protected:
    void walk(const std::vector<Step> &steps)
    {
        for (const Step &s : steps) {
            SCOPED_TRACE(s.name);
            s.act(f8());
            EXPECT_EQ(cell(s.firstrow, 0), QString::fromLatin1(s.first));
            EXPECT_EQ(cell(s.lastrow, 0), QString::fromLatin1(s.last));
            EXPECT_EQ(g().Rows(), s.rows);
            EXPECT_EQ(grid::grid.gridpage, s.page);
            EXPECT_EQ(buttons(), QString::fromLatin1(s.buttons));
        }
    }
};

TEST_F(GridNav, ButtonsWalkASetOfAFewThousandRecords)
{
    openGrid(points(4500));
    auto next = [](grid::Feuille8 &f) { f.Commande13_Click(); };
    auto prev = [](grid::Feuille8 &f) { f.Commande12_Click(); };
    // After a step with < or >, page p starts at record 2000 * p, with record r in row r - 2000 *
    // p. Page 2 thus holds 4000 to 4500 in 501 rows, and page 0 only 1 to 1999, as row 0 would
    // fall to a record 0. The opening shows 1 to 2000 from row 0 instead, and >> the last 2000
    // records, from 4500 - 1999 = 2501.
    walk({
        {"opening", [](grid::Feuille8 &) {}, 0, "1", 1999, "2000", 2000, 0, "0011"},
        {">", next, 0, "2000", 1999, "3999", 2000, 1, "1111"},
        {"> to the cut last page", next, 0, "4000", 500, "4500", 501, 2, "1100"},
        {"> on the last page does nothing", next, 0, "4000", 500, "4500", 501, 2, "1100"},
        {"<", prev, 0, "2000", 1999, "3999", 2000, 1, "1111"},
        {"< to page 0", prev, 1, "1", 1999, "1999", 2000, 0, "0011"},
        {">>", [](grid::Feuille8 &f) { f.Commande14_Click(); }, 0, "2501", 1999, "4500", 2000, 2, "1100"},
        {"<<", [](grid::Feuille8 &f) { f.Commande11_Click(); }, 1, "1", 1999, "1999", 2000, 0, "0011"},
    });
    EXPECT_EQ(cell(0, 0), QString()) << "row 0 of page 0 stays blank";
    EXPECT_EQ(grid::grid.rowzero, QStringLiteral("n"));
}

TEST_F(GridNav, SliderMovesOnTwentyFiveThousandRecords)
{
    openGrid(points(25000));
    // The number of the last page, not a count: pages 0 to 12 make 13, the slider's Max, and
    // slider value v stands for page v - 1.
    ASSERT_EQ(grid::grid.gridpages, 12);
    ui::Slider &s = f8().Slider1;
    EXPECT_EQ(s.Max(), 13);
    EXPECT_TRUE(s.Enabled());
    // The value is captured by copy because the step runs after slide has returned.
    auto slide = [](int v) { return [v](grid::Feuille8 &f) { f.Slider1.setValue(v); }; };
    // A jump between the ends closes its window at v * 25000 / 13, cut to a whole number: 5 gives
    // 9615, so the window starts at 9615 - 1999 = 7616. The way onto Max matters: one step from 12
    // pages like > and starts at 24000, while a jump from 7 acts like >> and starts at 23001.
    walk({
        {"a jump to 5", slide(5), 0, "7616", 1999, "9615", 2000, 4, "1111"},
        {"> after it", [](grid::Feuille8 &f) { f.Commande13_Click(); }, 0, "10000", 1999, "11999", 2000, 5, "1111"},
        {"a move inside to 2", slide(2), 0, "1847", 1999, "3846", 2000, 1, "1111"},
        {"one step onto Min", slide(1), 1, "1", 1999, "1999", 2000, 0, "0011"},
        {"a move to 12", slide(12), 0, "21077", 1999, "23076", 2000, 11, "1111"},
        {"one step onto Max", slide(13), 0, "24000", 1000, "25000", 1001, 12, "1100"},
        {"a move to 7", slide(7), 0, "11462", 1999, "13461", 2000, 6, "1111"},
        {"a jump onto Max", slide(13), 0, "23001", 1999, "25000", 2000, 12, "1100"},
        {"a move to 9", slide(9), 0, "15308", 1999, "17307", 2000, 8, "1111"},
        {"a jump onto Min", slide(1), 1, "1", 1999, "1999", 2000, 0, "0011"},
    });
    EXPECT_EQ(s.Tag(), QString());
}

TEST_F(GridNav, ACancelledOperationLoadsOnlyTheFirstRecordOfAPage)
{
    openGrid(points(4500));
    // The page is set by hand because gridnav loads the page gridpage already names: page 1 starts
    // at record 2000.
    grid::grid.gridpage = 1;
    grid::cleargrid();
    grid::gridrows();
    // Cancelled before the load begins, yet one record is still written, so the flag takes effect
    // only after the first row.
    messages::markcancelled();
    grid::gridnav(QStringLiteral("suivant"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("2000"));
    EXPECT_EQ(cell(1, 0), QString());
    EXPECT_EQ(grid::grid.navfirst, 2000);
    EXPECT_EQ(grid::grid.navrow, 0);
}

TEST_F(GridNav, ARowBeyondTheGridsEndGrowsIt)
{
    openGrid(points(30));
    g().setRows(2);
    // Passed by reference: loadrow leaves it on the row after the one written, ready for the next
    // record.
    std::int32_t row = 10;
    grid::loadrow(5, row);
    EXPECT_EQ(row, 11);
    EXPECT_EQ(g().Rows(), 11);
    EXPECT_EQ(cell(10, 0), QStringLiteral("5"));
    EXPECT_EQ(cell(10, 2), QStringLiteral("50"));
}

TEST_F(GridNav, AWeightedPointWithoutAWeightRecordLeavesItsCellUnwritten)
{
    HandCurve c = curve("w", 3);
    // Each pair is a point number and its weight; point 2 has none.
    c.weights = {{1.0f, 0.5f}, {3.0f, 1.5f}};
    openGrid(handSet({c}));
    EXPECT_EQ(cell(1, 5), QStringLiteral("0.5"));
    EXPECT_EQ(cell(2, 5), QString());
    EXPECT_EQ(cell(3, 5), QStringLiteral("1.5"));
    EXPECT_NE(g().ColWidth(5), 1) << "a weighted set shows its weights";
}

TEST_F(GridNav, ASmallSetKeepsItsTitlesInRowZeroWhenItGrowsPastAPage)
{
    openGrid(points(1500));
    EXPECT_EQ(cell(0, 1), QStringLiteral("  abscissa"));
    EXPECT_EQ(cell(1500, 0), QStringLiteral("1500"));
    EXPECT_EQ(g().Rows(), 1501);
    EXPECT_EQ(buttons(), QStringLiteral("0000"));
    EXPECT_FALSE(f8().Frame1.Enabled());
    EXPECT_EQ(g().ColWidth(0), 600) << "four digits need 400 twips, the title \"record\" 600";
    EXPECT_EQ(g().ColWidth(5), 1) << "an unweighted set hides its weight column";
    // Only the count grows, no record is added: the page setup alone must turn paging on while the
    // titles stay in row 0.
    grid::grid.gridcount = 2500;
    grid::pagesetup(2500);
    EXPECT_EQ(grid::grid.gridclass0 + grid::grid.gridclass, QStringLiteral("s1s3"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("  abscissa"));
    EXPECT_FALSE(f8().frame2.Visible());
    EXPECT_TRUE(f8().Frame1.Enabled());
    EXPECT_EQ(buttons(), QStringLiteral("0011"));
    EXPECT_EQ(grid::grid.gridpages, 1);
}

TEST_F(GridNav, ALargeSetPutsItsTitlesInTheLabels)
{
    // Exactly one full page: a title row would make 2001 rows, so record 1 takes row 0 and no
    // button is on.
    openGrid(points(2000));
    EXPECT_EQ(g().FixedRows(), 0);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(1999, 0), QStringLiteral("2000"));
    EXPECT_EQ(f8().etiq2.Caption(), QStringLiteral("  abscissa"));
    EXPECT_EQ(buttons(), QStringLiteral("0000"));
    EXPECT_EQ(grid::grid.gridclass, QStringLiteral("s2"));
}

TEST_F(GridNav, AnOverflowingWidthAsksAndLeavesThatColumnAsItWas)
{
    openGrid(points(30));
    const int before = g().ColWidth(1);
    grid::grid.gridfontsize = 40;
    // Both answers must be used up, the first on a box carrying the text of error 6, Overflow; the
    // layout then still runs to its end.
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("box yes"));
    grid::gridlayout(0);
    EXPECT_EQ(g().ColWidth(1), before);
    EXPECT_EQ(g().ColWidth(3), 2500);
    ASSERT_EQ(ui::Script::instance().answered().size(), 2u);
    EXPECT_TRUE(ui::Script::instance().answered()[0].text.contains(runtime::vberror(6).description()));
}
