// The flexible grid control: the current cell, the selection, rows added and
// removed, and the errors the grid's routines rely on.
#include "platform/runtime/vberror.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives the number carried by the vberror that body throws, or 0 when body returns normally, so a
// 0 in a table of cases means that no error is expected. An exception of another type is not
// caught here and fails the test.
int errorOf(const std::function<void()> &body)
{
    try {
        body();
    } catch (const runtime::vberror &e) {
        return e.number();
    }
    return 0;
}

struct GridForm : ui::Form {
    GridForm() : Form(QStringLiteral("GridForm")) {}
    ui::FlexGrid Grid1{this, QStringLiteral("Grid1")};
};

} // namespace

TEST(FlexGrid, RejectedAccessesReportTheNumbersTheGridRoutinesTest)
{
    GridForm f;
    ui::FlexGrid &g = f.Grid1;
    g.setCols(8);
    g.setRows(5);
    struct Row {
        const char *name;
        std::function<void()> body;
        int number;
    };
    // Rows and columns count from 0: with 5 rows and 8 columns the last good cell is (4, 7), so 5
    // and 8 are the first numbers refused. The bodies share one grid and run in table order.
    const Row rows[] = {
        {"row beyond the last", [&] { g.setRow(5); }, runtime::err::GridRowOutOfRange},
        {"negative row", [&] { g.setRow(-1); }, runtime::err::GridRowOutOfRange},
        {"column beyond the last", [&] { g.setCol(8); }, runtime::err::GridBadColumn},
        {"width of a missing column", [&] { g.setColWidth(9, 100); }, runtime::err::GridBadColumn},
        {"negative width", [&] { g.setColWidth(2, -5); }, runtime::err::GridBadSetting},
        {"fixed rows beyond the grid", [&] { g.setFixedRows(5); }, runtime::err::GridBadSetting},
        {"a good cell", [&] { g.setRow(4); g.setCol(7); g.setText(QStringLiteral("x")); }, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(errorOf(r.body), r.number);
    }
    // While the closing flag is set even reading the row count raises an error; the flag is
    // cleared again before the form is destroyed.
    g.setClosing(true);
    EXPECT_EQ(errorOf([&] { (void)g.Rows(); }), runtime::err::GridClosing);
    g.setClosing(false);
}

TEST(FlexGrid, RowsKeepTheirTextsWhenTheGridGrowsAndShrinks)
{
    GridForm f;
    ui::FlexGrid &g = f.Grid1;
    g.setCols(3);
    g.setRows(3);
    g.setRow(2);
    g.setCol(1);
    g.setText(QStringLiteral("kept"));
    g.setCols(8);
    g.setRows(10);
    EXPECT_EQ(g.cellText(2, 1), QStringLiteral("kept"));
    EXPECT_EQ(g.cellText(9, 7), QString());
    // The tabs split the text into cells, and the new row goes to the end: 10 rows become 11, with
    // the new one at index 10.
    g.AddItem(QStringLiteral("a\tb\tc"));
    EXPECT_EQ(g.Rows(), 11);
    EXPECT_EQ(g.cellText(10, 0), QStringLiteral("a"));
    EXPECT_EQ(g.cellText(10, 2), QStringLiteral("c"));
    // Takes out the row holding "kept" and moves the later ones up by one, so "a" goes from row 10
    // to row 9 and (2, 1) is now an empty cell.
    g.RemoveItem(2);
    EXPECT_EQ(g.Rows(), 10);
    EXPECT_EQ(g.cellText(2, 1), QString());
    EXPECT_EQ(g.cellText(9, 0), QStringLiteral("a"));
    g.setRows(2);
    EXPECT_EQ(errorOf([&] { g.setRow(2); }), runtime::err::GridRowOutOfRange);
}

TEST(FlexGrid, MovingTheCurrentCellCollapsesTheSelectionAndSelSetsTheOtherEnd)
{
    GridForm f;
    ui::FlexGrid &g = f.Grid1;
    g.setCols(8);
    g.setRows(10);
    g.setRow(3);
    g.setCol(1);
    // The far end is set after the current cell, since a later setRow pulls it back: below,
    // setRow(5) turns a RowSel of 6 into 5.
    g.setRowSel(6);
    g.setColSel(4);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.RowSel(), 6);
    EXPECT_EQ(g.ColSel(), 4);
    g.setRow(5);
    EXPECT_EQ(g.RowSel(), 5);
    int clicks = 0;
    // The handler checks that the current cell has already moved when the event arrives; the click
    // count proves that these checks ran at all.
    g.DblClick = [&] {
        ++clicks;
        EXPECT_EQ(g.Row(), 7);
        EXPECT_EQ(g.Col(), 2);
    };
    g.doubleClickCell(7, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g.rowTexts().size(), 10);
}

TEST(FlexGrid, TheFixedColumnStaysInPlaceOnASidewaysScroll)
{
    GridForm f;
    f.Grid1.Move(0, 0, 3000, 2000);
    ui::FlexGrid &g = f.Grid1;
    g.setCols(8);
    g.setRows(6);
    // setText writes to the current cell, so row and column are set first. Eight columns of 900
    // exceed the width of 3000, which leaves something to scroll.
    for (int c = 0; c < 8; ++c) {
        g.setRow(2);
        g.setCol(c);
        g.setText(QStringLiteral("c%1").arg(c));
        g.setColWidth(c, 900);
    }
    f.Show();
    g.Refresh();
    auto *view = static_cast<QTableView *>(g.widget());
    auto *fixed = view->findChild<QTableView *>(QStringLiteral("fixedcolumns"));
    ASSERT_NE(fixed, nullptr);
    // What the grid shows at a point of its frame: the view on top there.
    const auto columnAt = [&](int x) {
        const QPoint at(x, view->frameWidth() + 2);
        // The fixed column's view is tried first because it lies over the main one, which may have
        // another column scrolled beneath it.
        if (fixed->isVisible() && fixed->geometry().contains(at))
            return fixed->indexAt(fixed->viewport()->mapFrom(view, at)).column();
        return view->indexAt(view->viewport()->mapFrom(view, at)).column();
    };
    const int edge = view->frameWidth() + 2;
    const int width = fixed->columnWidth(0);
    EXPECT_EQ(columnAt(edge), 0);
    EXPECT_EQ(columnAt(edge + width + 2), 1);
    g.setLeftCol(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.LeftCol(), 4);
    EXPECT_EQ(columnAt(edge), 0) << "column 0 is still at the left edge";
    EXPECT_EQ(columnAt(edge + width + 2), 4) << "the first scrolled column follows it";
    // Moves the scroll bar itself instead of calling setLeftCol: LeftCol must follow it, and the
    // bar's start means column 1, as column 0 does not scroll.
    view->horizontalScrollBar()->setValue(0);
    EXPECT_EQ(g.LeftCol(), 1);
    EXPECT_EQ(columnAt(edge + width + 2), 1);
}
