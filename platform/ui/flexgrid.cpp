/*
 * Keeps a grid's texts in one row-major vector and shows them through two table views that share
 * one model and one selection model: one scrolls, the other lies over its left margin and holds
 * the fixed columns. Setters check their arguments, change the members and mostly leave the view
 * for later: changed() queues one Refresh, which resets the model and then puts back widths and
 * selection. User input travels the other way, from the views' signals into the current cell, the
 * selection and the left column. Indexing relies on cells_ holding rows_ times cols_ texts and
 * widths_ holding cols_ entries.
 */
#include "platform/ui/flexgrid.h"

#include "platform/runtime/vberror.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/fittext.h"
#include "platform/ui/scaling.h"
#include "platform/ui/screen.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ui {

namespace err = runtime::err;

// The view's window on the flat table: it only reads, and learns of changes
// through one model reset per burst.
class FlexGridModel : public QAbstractTableModel {
public:
    explicit FlexGridModel(FlexGrid *grid) : grid_(grid) {}
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A cell has no children in a flat table, so a valid parent has no rows.
        return parent.isValid() ? 0 : grid_->rows_;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : grid_->cols_;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Cells lie row after row: in a grid of 3 columns, row 2, column 1 is at 2 * 3 + 1 = 7.
        if (role == Qt::DisplayRole)
            return grid_->cells_[std::size_t(index.row()) * grid_->cols_ + index.column()];
        const bool fixed = index.row() < grid_->fixedRows_ || index.column() < grid_->fixedCols_;
        if (role == Qt::BackgroundRole && fixed)
            return QColor(Qt::lightGray);
        if (role == Qt::FontRole && fixed)
            return titleFont(index);
        return {};
    }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    // A title or row number wider than its cell is drawn smaller rather than
    // cut: the cell's room is its width less the grid line and the item's
    // text margins.
    QVariant titleFont(const QModelIndex &index) const
    {
        const QString &text = grid_->cells_[std::size_t(index.row()) * grid_->cols_ + index.column()];
        if (text.isEmpty())
            return {};
        // Each view hides the other's columns, so the cell's width is read
        // from the view that shows it.
        const QTableView *view = index.column() < grid_->fixedCols_ ? grid_->fixedView_ : grid_->view_;
        // With a style margin of 2 the margin is 3, so a column 64 pixels wide leaves 64 - 1 - 6 =
        // 57 for the text.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QSize room(view->columnWidth(index.column()) - 1 - 2 * margin, view->rowHeight(index.row()) - 1);
        const QFont fitted = fittingFont(view->font(), text, room, Qt::AlignLeft | Qt::AlignVCenter);
        // An empty answer lets the view go on with its own font.
        if (fitted == view->font())
            return {};
        return fitted;
    }
    FlexGrid *grid_;
};

// The scrolling view: its viewport starts right of the fixed columns,
// which a second view, in that margin, shows in place.
class FlexGridView : public QTableView {
public:
    using QTableView::setViewportMargins;
    // Called without a test at each resize, so it must hold a callable even before the grid sets
    // its own.
    std::function<void()> resized = [] {};

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QTableView::resizeEvent(event);
        resized();
    }
};

namespace {

// The height of a row of the design's font, in pixels.
constexpr int RowPixels = 18;

// The settings both views need alike, so that their rows line up: the same row height, no headers,
// no editing in place and one rectangular selection.
void setUpView(QTableView *view, QAbstractItemModel *model)
{
    view->setModel(model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(RowPixels);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
}

} // namespace

FlexGrid::FlexGrid(Form *form, const QString &name, Control *container)
    : Control(form, Kind::Other, name, container)
{
    auto *view = new FlexGridView;
    view_ = view;
    model_ = new FlexGridModel(this);
    // A view does not own the model it is given; as the view's child, the model is deleted with
    // it.
    model_->setParent(view_);
    setUpView(view_, model_);
    // The fixed columns: the same cells and selection, never scrolled sideways.
    fixedView_ = new QTableView(view_);
    fixedView_->setObjectName(QStringLiteral("fixedcolumns"));
    setUpView(fixedView_, model_);
    // This must follow setUpView, because setModel gives a view a selection model of its own. With
    // the shared one, a click in either view moves the same current index, which userSelected()
    // reads from view_.
    fixedView_->setSelectionModel(view_->selectionModel());
    fixedView_->setFocusPolicy(Qt::NoFocus);
    fixedView_->setFrameShape(QFrame::NoFrame);
    fixedView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The two scroll bars drive each other. The loop ends by itself, since a scroll bar set to the
    // value it already has emits nothing.
    QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, fixedView_->verticalScrollBar(),
                     &QScrollBar::setValue);
    QObject::connect(fixedView_->verticalScrollBar(), &QScrollBar::valueChanged, view_->verticalScrollBar(),
                     &QScrollBar::setValue);
    QObject::connect(fixedView_, &QTableView::doubleClicked, fixedView_, [this](const QModelIndex &index) {
        doubleClickCell(index.row(), index.column());
    });
    QObject::connect(fixedView_, &QTableView::clicked, fixedView_, [this](const QModelIndex &) { userSelected(); });
    view->resized = [this] { placeFixedColumns(); };
    // Blank texts and default widths for the initial two rows and columns; from here on the
    // vectors' sizes match the counts.
    cells_.assign(std::size_t(rows_) * cols_, QString());
    widths_.assign(std::size_t(cols_), -1);
    QObject::connect(view_, &QTableView::doubleClicked, view_, [this](const QModelIndex &index) {
        doubleClickCell(index.row(), index.column());
    });
    QObject::connect(view_, &QTableView::clicked, view_, [this](const QModelIndex &) { userSelected(); });
    QObject::connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, view_, [this] {
        // columnAt gives -1 when no column lies at the viewport's left edge, as when all columns
        // are fixed; the first column after the fixed ones is then taken.
        const int first = view_->columnAt(0);
        leftCol_ = std::max(fixedCols_, first < 0 ? fixedCols_ : first);
    });
    attach(view_);
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::rescale()
{
    // At a part scale of 1.5 a row is 27 pixels high. Both views take the same height, or their
    // rows would no longer stand side by side.
    const int row = int(std::lround(RowPixels * partScale(view_)));
    view_->verticalHeader()->setDefaultSectionSize(row);
    fixedView_->verticalHeader()->setDefaultSectionSize(row);
    showWidths();
}

void FlexGrid::guard() const
{
    if (closing_)
        runtime::raise(err::GridClosing);
}

void FlexGrid::checkRow(int row) const
{
    // The guard comes first, so a closing grid reports that it is closing rather than a bad row.
    guard();
    if (row < 0 || row >= rows_)
        runtime::raise(err::GridRowOutOfRange);
}

void FlexGrid::checkCol(int col) const
{
    guard();
    if (col < 0 || col >= cols_)
        runtime::raise(err::GridBadColumn);
}

int FlexGrid::Rows() const { guard(); return rows_; }
int FlexGrid::Cols() const { guard(); return cols_; }
int FlexGrid::FixedRows() const { guard(); return fixedRows_; }
int FlexGrid::FixedCols() const { guard(); return fixedCols_; }

// Brings the cells to the new size, keeping the texts that still have a place. It checks nothing
// itself: callers have guarded and validated the counts.
void FlexGrid::resize(int rows, int cols)
{
    // Another column count moves the cells within the flat table: going from 2 to 3 columns, row
    // 1, column 0 moves from index 2 to 3. The old counts must stay in rows_ and cols_ until the
    // copy is done. With the same column count, rows only come or go at the end.
    if (cols != cols_) {
        std::vector<QString> cells(std::size_t(rows) * cols);
        for (int r = 0; r < std::min(rows, rows_); ++r)
            for (int c = 0; c < std::min(cols, cols_); ++c)
                cells[std::size_t(r) * cols + c] = std::move(cells_[std::size_t(r) * cols_ + c]);
        cells_ = std::move(cells);
        widths_.resize(std::size_t(cols), -1);
    } else {
        cells_.resize(std::size_t(rows) * cols);
    }
    rows_ = rows;
    cols_ = cols;
    // The current cell and the selection stay inside the grid.
    row_ = std::clamp(row_, std::min(fixedRows_, rows_ - 1), std::max(0, rows_ - 1));
    // The lower bound is cut to the last column so that it never passes the upper one, which
    // std::clamp requires. With 2 columns, both fixed, the bounds are both 1; with no columns they
    // are -1 and 0.
    col_ = std::clamp(col_, std::min(fixedCols_, cols_ - 1), std::max(0, cols_ - 1));
    rowSel_ = std::min(rowSel_, std::max(0, rows_ - 1));
    colSel_ = std::min(colSel_, std::max(0, cols_ - 1));
    changedSize();
}

void FlexGrid::setRows(int rows)
{
    guard();
    if (rows < fixedRows_ || rows < 0)
        runtime::raise(err::GridBadSetting);
    resize(rows, cols_);
}

void FlexGrid::setCols(int cols)
{
    guard();
    if (cols < fixedCols_ || cols < 0)
        runtime::raise(err::GridBadSetting);
    resize(rows_, cols);
}

void FlexGrid::setFixedRows(int rows)
{
    guard();
    // At least one row must stay unfixed: a grid of 5 rows takes up to 4 fixed ones. setRows is
    // looser and may shrink the grid to just its fixed rows.
    if (rows < 0 || rows >= rows_)
        runtime::raise(err::GridBadSetting);
    fixedRows_ = rows;
    // The current cell leaves the rows that became fixed for the first one below them, and the
    // selection's end goes with it.
    if (row_ < fixedRows_)
        row_ = rowSel_ = fixedRows_;
    changed();
}

void FlexGrid::setFixedCols(int cols)
{
    guard();
    if (cols < 0 || cols >= cols_)
        runtime::raise(err::GridBadSetting);
    fixedCols_ = cols;
    leftCol_ = std::max(leftCol_, fixedCols_);
    if (col_ < fixedCols_)
        col_ = colSel_ = fixedCols_;
    changed();
}

int FlexGrid::Row() const { guard(); return row_; }
int FlexGrid::Col() const { guard(); return col_; }
int FlexGrid::RowSel() const { guard(); return rowSel_; }
int FlexGrid::ColSel() const { guard(); return colSel_; }

void FlexGrid::setRow(int row)
{
    checkRow(row);
    row_ = rowSel_ = row;
}

void FlexGrid::setCol(int col)
{
    checkCol(col);
    col_ = colSel_ = col;
}

void FlexGrid::setRowSel(int row)
{
    checkRow(row);
    rowSel_ = row;
    // Has no effect on the view while a refresh is pending; that refresh then shows the selection.
    showSelection();
}

void FlexGrid::setColSel(int col)
{
    checkCol(col);
    colSel_ = col;
    showSelection();
}

QString FlexGrid::Text() const
{
    guard();
    return cells_[std::size_t(row_) * cols_ + col_];
}

void FlexGrid::setText(const QString &text)
{
    guard();
    cells_[std::size_t(row_) * cols_ + col_] = text;
    changed();
}

QString FlexGrid::cellText(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    return cells_[std::size_t(row) * cols_ + col];
}

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    return widths_[std::size_t(col)] < 0 ? DefaultColWidth : widths_[std::size_t(col)];
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    // -1 is kept as the mark of the default width, and 0 is accepted and gives a column no pixels.
    if (twips < -1)
        runtime::raise(err::GridBadSetting);
    widths_[std::size_t(col)] = twips;
    showWidths();
}

int FlexGrid::LeftCol() const { guard(); return leftCol_; }

void FlexGrid::setLeftCol(int col)
{
    checkCol(col);
    // A fixed column cannot be the left one, so a smaller number means the first scrolling column.
    // With 2 fixed columns, column 5 gives a scroll value of 3.
    leftCol_ = std::max(col, fixedCols_);
    // The view scrolls by whole columns, counting those it shows: the
    // column becomes the first one right of the fixed columns, as far as the
    // scroll reaches.
    view_->horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
}

void FlexGrid::AddItem(const QString &text)
{
    guard();
    const QStringList parts = text.split(QLatin1Char('\t'));
    resize(rows_ + 1, cols_);
    // Parts beyond the last column are dropped and missing ones leave blank cells. The refresh
    // that resize() queued runs later from the event loop, so it shows these texts too.
    for (int c = 0; c < cols_ && c < parts.size(); ++c)
        cells_[std::size_t(rows_ - 1) * cols_ + c] = parts[c];
}

void FlexGrid::RemoveItem(int row)
{
    checkRow(row);
    // The rows left may equal the fixed rows but not fall below them: with 2 fixed rows, a grid of
    // 3 can lose one and a grid of 2 cannot.
    if (rows_ - 1 < fixedRows_)
        runtime::raise(err::GridBadSetting);
    // In a grid of 3 columns, removing row 1 erases indexes 3 to 5, and the later rows move up.
    cells_.erase(cells_.begin() + std::ptrdiff_t(row) * cols_, cells_.begin() + std::ptrdiff_t(row + 1) * cols_);
    --rows_;
    // The sizes already agree; this call brings the current cell and the selection back inside the
    // grid and queues the refresh.
    resize(rows_, cols_);
}

void FlexGrid::setHighLight(int mode)
{
    guard();
    highlight_ = mode;
}

void FlexGrid::Refresh()
{
    guard();
    // The order matters: showSelection() does nothing while pending_ is set, and the model reset
    // clears the view's selection, so the selection is shown last. Widths also wait for the reset,
    // which tells the views the new column count.
    pending_ = false;
    model_->reset();
    showWidths();
    showSelection();
}

QStringList FlexGrid::rowTexts() const
{
    QStringList lines;
    lines.reserve(rows_);
    for (int r = 0; r < rows_; ++r) {
        QStringList cells;
        for (int c = 0; c < cols_; ++c)
            cells << cells_[std::size_t(r) * cols_ + c];
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

void FlexGrid::doubleClickCell(int row, int col)
{
    // The current cell moves before the event runs, so a handler that reads Text gets the cell
    // clicked.
    setRow(row);
    setCol(col);
    fire(DblClick);
}

// The first change of a burst starts a zero timer and later ones find pending_ set, so a thousand
// setText calls in a row cost one reset. A direct Refresh clears the flag, and the timer then
// finds nothing to do. The closing test keeps Refresh from raising out of the timer.
void FlexGrid::changed()
{
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, view_, [this] {
        if (pending_ && !closing_)
            Refresh();
    });
}

void FlexGrid::changedSize()
{
    changed();
}

void FlexGrid::showWidths()
{
    for (int c = 0; c < cols_; ++c) {
        const int twips = widths_[std::size_t(c)] < 0 ? DefaultColWidth : widths_[std::size_t(c)];
        // At 15 twips a pixel and a part scale of 1, the default 960 twips give 64 pixels; at a
        // scale of 1.5 they give 96.
        const int pixels = std::max(0, int(std::lround(twips / Screen::TwipsPerPixelX() * partScale(view_))));
        view_->setColumnWidth(c, pixels);
        fixedView_->setColumnWidth(c, pixels);
        // Each view shows its own columns: the fixed ones stay in the margin.
        view_->setColumnHidden(c, c < fixedCols_);
        fixedView_->setColumnHidden(c, c >= fixedCols_);
    }
    placeFixedColumns();
}

void FlexGrid::placeFixedColumns()
{
    int width = 0;
    // Read from the fixed view, since view_ hides these columns and would report 0 for them.
    for (int c = 0; c < fixedCols_ && c < cols_; ++c)
        width += fixedView_->columnWidth(c);
    // A new margin can resize the viewport and so call this method again through resized; the
    // second pass finds the same width and changes nothing more.
    static_cast<FlexGridView *>(view_)->setViewportMargins(width, 0, 0, 0);
    const int frame = view_->frameWidth();
    // The fixed view is a child of view_ itself, not of its viewport, so it starts inside the
    // frame. Taking the viewport's height keeps it clear of the horizontal scroll bar.
    fixedView_->setGeometry(frame, frame, width, view_->viewport()->height());
    fixedView_->setVisible(width > 0);
    fixedView_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
}

void FlexGrid::showSelection()
{
    // Until the pending reset has run, the view still counts the old rows and columns, and the new
    // cell may not exist for it.
    if (pending_ || rows_ == 0 || cols_ == 0)
        return;
    syncing_ = true;
    const QModelIndex a = model_->index(row_, col_);
    const QModelIndex b = model_->index(rowSel_, colSel_);
    view_->selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
}

void FlexGrid::userSelected()
{
    if (syncing_)
        return;
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid())
        return;
    // A drag leaves the current index at its end: the range runs from the
    // selection's anchor, the corner opposite the current index.
    const QItemSelection selection = view_->selectionModel()->selection();
    int top = current.row(), left = current.column(), bottom = top, right = left;
    if (!selection.isEmpty()) {
        top = selection.first().top();
        left = selection.first().left();
        bottom = selection.first().bottom();
        right = selection.first().right();
    }
    // A drag from row 2, column 1 to row 4, column 3 gives the current cell (2, 1) and the
    // selection's end (4, 3). Dragged the other way, the current index is the top left corner, so
    // the current cell becomes (4, 3) and the end (2, 1).
    row_ = current.row() == top ? bottom : top;
    col_ = current.column() == left ? right : left;
    rowSel_ = current.row();
    colSel_ = current.column();
    if (top == bottom && left == right) {
        row_ = rowSel_ = top;
        col_ = colSel_ = left;
    }
}

// The form calls this once, at its first load and before Form_Load, so the counts kept are those
// set up to then.
void FlexGrid::captureDesign()
{
    Control::captureDesign();
    designRows_ = rows_;
    designCols_ = cols_;
}

void FlexGrid::restoreDesign()
{
    Control::restoreDesign();
    closing_ = false;
    // The fixed rows are cut before the current row is taken from them: a design of 2 rows with 3
    // fixed comes down to 1, and the current row is 1.
    fixedRows_ = std::min(fixedRows_, std::max(0, designRows_ - 1));
    cells_.clear();
    cells_.resize(std::size_t(designRows_) * designCols_);
    widths_.assign(std::size_t(designCols_), -1);
    rows_ = designRows_;
    cols_ = designCols_;
    row_ = rowSel_ = std::min(fixedRows_, rows_ - 1);
    col_ = colSel_ = std::min(fixedCols_, cols_ - 1);
    leftCol_ = fixedCols_;
    changed();
}

} // namespace ui
