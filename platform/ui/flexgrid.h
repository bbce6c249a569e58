// The flexible grid control: a table of texts with fixed rows and columns, a
// current cell through which every cell is read and written, a selected range
// from the current cell to (RowSel, ColSel), column widths in twips, rows
// appended and removed, and a double-click event.
//
// The texts live in one flat table of ours; the widget is a Qt item view over
// that table (no widget item per cell), refreshed once per burst of changes,
// so that a page of thousands of rows is written at the cost of the strings.
//
// Errors: a row beyond the last row is 30009 (the caller may grow the grid
// and try again), a column beyond the last column 30010, a rejected setting
// (a negative count or width, fixed rows or columns beyond the grid) 30014,
// and any access while the grid's window is closing 30015.
#pragma once

#include "platform/ui/control.h"

#include <QString>

#include <functional>
#include <vector>

class QTableView;

namespace ui {

class FlexGridModel;

class FlexGrid : public Control {
public:
    FlexGrid(Form *form, const QString &name, Control *container = nullptr);
    ~FlexGrid() override;

    // --- size and frame -----------------------------------------------------------
    // Shows the cells at the grid's part scale (ui::setPartScale): the rows
    // and the columns, which the program gives in twips, grow with the font.
    void rescale();
    int Rows() const;
    // Fewer rows drop the last ones, more add blank rows.
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const;
    void setFixedRows(int rows);
    int FixedCols() const;
    void setFixedCols(int cols);

    // --- the current cell and the selection ----------------------------------------
    int Row() const;
    // Moving the current cell collapses the selection onto it, as a click does.
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    int RowSel() const;
    void setRowSel(int row);
    int ColSel() const;
    void setColSel(int col);
    QString Text() const;
    void setText(const QString &text);
    // The text of any cell without moving the current cell, for the driver
    // and the tests; the system's code goes through the current cell.
    QString cellText(int row, int col) const;

    // --- columns and rows ------------------------------------------------------------
    // Width in twips; -1 gives the column back its default width.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // The first scrollable column that is visible.
    int LeftCol() const;
    void setLeftCol(int col);
    // Appends a row whose cells, from column 0, are the parts of text split at TAB.
    void AddItem(const QString &text);
    void RemoveItem(int row);

    // --- look ------------------------------------------------------------------------
    // 0 never, 1 always, 2 only while the grid has the focus.
    int HighLight() const { return highlight_; }
    void setHighLight(int mode);
    // Shows every change at once.
    void Refresh();

    // The window is closing: every access raises 30015 until it is loaded again.
    void setClosing(bool on) { closing_ = on; }

    // Every row, its cells joined by TAB, for the script driver's `text`.
    QStringList rowTexts() const;
    // A user's double-click on a cell: it becomes the current cell, then
    // DblClick runs.
    void doubleClickCell(int row, int col);
    std::function<void()> DblClick;

    // The default width of a column, in twips.
    static constexpr int DefaultColWidth = 960;

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    friend class FlexGridModel;
    void guard() const;
    void checkRow(int row) const;
    void checkCol(int col) const;
    // Tells the view the table changed; the view reads it once, later.
    void changed();
    void changedSize();
    void showWidths();
    // The view of the fixed columns laid over the scrolling view's margin.
    void placeFixedColumns();
    void showSelection();
    void userSelected();
    void resize(int rows, int cols);

    QTableView *view_;
    QTableView *fixedView_;
    FlexGridModel *model_;
    std::vector<QString> cells_;
    std::vector<int> widths_;
    int rows_ = 2, cols_ = 2;
    int fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    int leftCol_ = 1;
    int highlight_ = 1;
    bool closing_ = false;
    bool pending_ = false;
    bool syncing_ = false;
    int designRows_ = 2, designCols_ = 2;
};

} // namespace ui
