#include "platform/ui/lists.h"

#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <deque>

namespace ui {

namespace {

QListWidget *listOf(const Control *control)
{
    return static_cast<QListWidget *>(control->widget());
}

QComboBox *comboOf(const Control *control)
{
    return static_cast<QComboBox *>(control->widget());
}

// The delegate of the list boxes. An item of a long text (a whole answer of a
// web service, a megabyte on one row) is laid out by the style whole, to size
// it and again to draw it, at every paint of the list: seconds a paint. Such an
// item keeps the size the style gives it, measured once, and draws only the
// part of its lines that the paint exposes, piece by piece; shorter items, and
// long ones that may run right to left, are the style's own.
class LongItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Longer texts are drawn by the pieces the paint exposes.
    static constexpr qsizetype LongText = 4096;

    // A long text drawn from the left in Latin characters, whose pieces
    // side by side are its lines: no run of it goes right to left.
    static bool piecewise(const QStyleOptionViewItem &opt)
    {
        const Qt::Alignment horizontal = QStyle::visualAlignment(opt.direction, opt.displayAlignment)
                                         & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
        return opt.text.size() > LongText && opt.direction == Qt::LeftToRight && horizontal == Qt::AlignLeft
               && std::all_of(opt.text.cbegin(), opt.text.cend(),
                              [](QChar c) { return c.unicode() <= 0xFF || c == QChar::LineSeparator; });
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        if (!piecewise(opt))
            return QStyledItemDelegate::sizeHint(option, index);
        return measured(option, index, opt.text).size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        if (!piecewise(opt)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        Measured &m = measured(option, index, opt.text);
        // The background, the selection and the focus as the style draws
        // them, then the text.
        opt.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                                 : QPalette::Inactive;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
        // The part of the item the paint exposes: the item is many times
        // the size of the list.
        QRectF exposed(painter->window());
        if (painter->hasClipping())
            exposed = exposed.intersected(painter->clipBoundingRect());
        const QRectF shown = exposed.intersected(QRectF(opt.rect));
        painter->setClipRect(opt.rect, Qt::IntersectClip);
        const qreal left = opt.rect.left() + m.margin;
        const qreal top = opt.rect.top() + (opt.rect.height() - m.lineHeight * qreal(m.lines.size())) / 2;
        const auto firstLine = qsizetype(std::max<qreal>(0, (shown.top() - top) / m.lineHeight));
        for (qsizetype l = firstLine; l < qsizetype(m.lines.size()); ++l) {
            const qreal lineTop = top + m.lineHeight * qreal(l);
            if (lineTop > shown.bottom())
                break;
            Line &line = m.lines[std::size_t(l)];
            // The pieces are measured as far as a paint has shown them.
            measureTo(line, m, shown.right() - left);
            // The first piece that ends right of the exposed part's left.
            const auto from = std::upper_bound(line.ends.begin(), line.ends.end(), shown.left() - left);
            for (auto end = from; end != line.ends.end(); ++end) {
                const std::size_t piece = std::size_t(end - line.ends.begin());
                const qreal x = piece == 0 ? 0 : line.ends[piece - 1];
                if (left + x > shown.right())
                    break;
                const qsizetype at = line.pieces[piece];
                painter->drawText(QPointF(left + x, lineTop + m.ascent), m.text.mid(at, line.pieces[piece + 1] - at));
            }
        }
        painter->restore();
    }

private:
    struct Line {
        // Where the line ends in the text.
        qsizetype end = 0;
        // Where each piece measured so far starts in the text (the line's
        // start first), and where the next one starts last.
        std::vector<qsizetype> pieces;
        // The x at each measured piece's end, from the line's start.
        std::vector<qreal> ends;
    };
    struct Measured {
        QString text;
        QString font;
        QSize size;
        QFontMetricsF metrics{QFont()};
        qreal margin = 0;
        qreal ascent = 0;
        qreal lineHeight = 1;
        std::vector<Line> lines;
    };

    // Characters a piece: a paint draws the few pieces it exposes.
    static constexpr qsizetype Piece = 256;

    // The measures of an item's text as the delegate gives it (opt.text):
    // its size as the style gives it, and its lines, whose pieces are
    // measured when a paint first shows them.
    Measured &measured(const QStyleOptionViewItem &option, const QModelIndex &index, const QString &text) const
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString font = opt.font.key();
        for (Measured &m : cache_) {
            if (m.font == font && m.text == text)
                return m;
        }
        Measured m;
        m.text = text;
        m.font = font;
        m.size = QStyledItemDelegate::sizeHint(option, index);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // The style's margin left of an item's text.
        m.margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        m.metrics = QFontMetricsF(opt.font);
        // A line's height and ascent as the style's layout of the text has them.
        QTextLayout probe(QStringLiteral("x"), opt.font);
        probe.beginLayout();
        const QTextLine first = probe.createLine();
        probe.endLayout();
        m.ascent = first.ascent();
        m.lineHeight = std::max<qreal>(1, first.height());
        // The style breaks the text at its line ends, which the delegate's
        // text gives as line separators.
        qsizetype start = 0;
        while (start <= text.size()) {
            qsizetype end = start;
            while (end < text.size() && text.at(end) != QChar::LineSeparator && text.at(end) != QLatin1Char('\n'))
                ++end;
            Line line;
            line.end = end;
            line.pieces.push_back(start);
            m.lines.push_back(std::move(line));
            start = end + 1;
        }
        // A few texts are kept: the lists that show one at a time.
        if (cache_.size() >= 4)
            cache_.pop_front();
        cache_.push_back(std::move(m));
        return cache_.back();
    }

    // Measures a line's pieces until one ends beyond x (from the line's
    // start) or the line is measured to its end. A paint shows a few pieces
    // of the megabyte an item may hold; measuring them all costs as much as
    // the style's own layout of the text.
    static void measureTo(Line &line, const Measured &m, qreal x)
    {
        const QString &text = m.text;
        while (line.pieces.back() < line.end && (line.ends.empty() || line.ends.back() <= x)) {
            const qsizetype p = line.pieces.back();
            qsizetype q = std::min(line.end, p + Piece);
            if (q < line.end && text.at(q - 1).isHighSurrogate())
                ++q;
            const qreal before = line.ends.empty() ? 0 : line.ends.back();
            line.ends.push_back(before + m.metrics.horizontalAdvance(text.mid(p, q - p)));
            line.pieces.push_back(q);
        }
    }

    mutable std::deque<Measured> cache_;
};

} // namespace

// --- ListControl --------------------------------------------------------------

ListControl::ListControl(Form *form, Kind kind, const QString &name, Control *container)
    : Control(form, kind, name, container)
{
}

void ListControl::checkIndex(int index) const
{
    // "Invalid procedure call or argument", as the platform answers a list
    // index outside the items.
    if (index < 0 || index >= ListCount())
        runtime::raise(runtime::err::InvalidCall);
}

void ListControl::AddItem(const QString &item, int index)
{
    if (index > ListCount() || index < -1)
        runtime::raise(runtime::err::InvalidCall);
    if (index == -1) {
        index = ListCount();
        if (sorted_) {
            index = 0;
            while (index < ListCount()
                   && items_[index].text.compare(item, Qt::CaseInsensitive) <= 0)
                ++index;
        }
    }
    items_.insert(items_.begin() + index, Item{item});
    newIndex_ = index;
    if (listIndex_ >= index)
        ++listIndex_;
    // A list box filled item by item shows each item once: the widget's rows
    // and their selections move with the insertion as the items do, and
    // only the current row is set again when it is not the one ListIndex
    // gives. Showing every item and selection again after each one made a
    // list of n items cost the square of n.
    if (kind() == Kind::ListBox) {
        showing_ = true;
        QListWidget *list = listOf(this);
        list->insertItem(index, item);
        if (list->currentRow() != listIndex_)
            list->setCurrentRow(listIndex_);
        showing_ = false;
        return;
    }
    showInserted(index);
    showSelection();
}

void ListControl::RemoveItem(int index)
{
    checkIndex(index);
    items_.erase(items_.begin() + index);
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    showRemoved(index);
    showSelection();
}

void ListControl::Clear()
{
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    showItems();
    showSelection();
}

QString ListControl::List(int index) const
{
    // Reading past the items gives an empty text, as on the platform.
    if (index < 0 || index >= ListCount())
        return QString();
    return items_[index].text;
}

void ListControl::setList(int index, const QString &item)
{
    checkIndex(index);
    items_[index].text = item;
    showItems();
    showSelection();
}

void ListControl::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        runtime::raise(runtime::err::InvalidPropertyValue);
    if (index == listIndex_)
        return;
    listIndex_ = index;
    for (Item &item : items_)
        item.selected = false;
    if (index >= 0)
        items_[index].selected = true;
    showSelection();
    selectionChanged();
}

void ListControl::selectionChanged()
{
    fire(Click);
}

long ListControl::ItemData(int index) const
{
    checkIndex(index);
    return items_[index].data;
}

void ListControl::setItemData(int index, long value)
{
    checkIndex(index);
    items_[index].data = value;
}

void ListControl::setSorted(bool on)
{
    sorted_ = on;
}

void ListControl::setItems(const QStringList &texts)
{
    items_.clear();
    for (const QString &text : texts)
        items_.push_back(Item{text});
    listIndex_ = -1;
    showItems();
    showSelection();
}

void ListControl::captureDesign()
{
    Control::captureDesign();
    designItems_ = items_;
}

void ListControl::restoreDesign()
{
    Control::restoreDesign();
    items_ = designItems_;
    listIndex_ = -1;
    showItems();
    showSelection();
}

// --- ListBox ------------------------------------------------------------------

ListBox::ListBox(Form *form, const QString &name, Control *container)
    : ListControl(form, Kind::ListBox, name, container)
{
    QListWidget *list = attachListWidget();
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [this] { fire(DblClick); });
}

QString ListBox::Text() const
{
    return List(ListIndex());
}

bool ListBox::Selected(int index) const
{
    if (index < 0 || index >= ListCount())
        runtime::raise(runtime::err::InvalidCall);
    return items()[index].selected;
}

void ListBox::setSelected(int index, bool on)
{
    if (index < 0 || index >= ListCount())
        runtime::raise(runtime::err::InvalidCall);
    if (multiSelect_ == 0) {
        if (on)
            setListIndex(index);
        return;
    }
    items()[index].selected = on;
    showSelection();
}

void ListBox::setMultiSelect(int mode)
{
    multiSelect_ = mode;
    listOf(this)->setSelectionMode(mode == 0   ? QAbstractItemView::SingleSelection
                                   : mode == 1 ? QAbstractItemView::MultiSelection
                                               : QAbstractItemView::ExtendedSelection);
}

int ListBox::TopIndex() const
{
    const QModelIndex top = listOf(this)->indexAt(QPoint(0, 0));
    return top.isValid() ? top.row() : 0;
}

void ListBox::setTopIndex(int index)
{
    if (QListWidgetItem *item = listOf(this)->item(index))
        listOf(this)->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

QListWidget *ListControl::attachListWidget()
{
    auto *list = new QListWidget;
    list->setItemDelegate(new LongItemDelegate(list));
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) {
        if (!showing_)
            setListIndex(row);
    });
    attach(list);
    return list;
}

void ListControl::showListItems()
{
    showing_ = true;
    QListWidget *list = listOf(this);
    list->clear();
    for (const Item &item : items())
        list->addItem(item.text);
    showing_ = false;
}

void ListControl::showListRow()
{
    showing_ = true;
    listOf(this)->setCurrentRow(ListIndex());
    showing_ = false;
}

void ListBox::showItems()
{
    showListItems();
}

void ListBox::showSelection()
{
    showing_ = true;
    QListWidget *list = listOf(this);
    list->setCurrentRow(ListIndex());
    for (int i = 0; i < ListCount(); ++i)
        list->item(i)->setSelected(items()[i].selected);
    showing_ = false;
}

// --- ComboBox -----------------------------------------------------------------

ComboBox::ComboBox(Form *form, const QString &name, Control *container)
    : ListControl(form, Kind::ComboBox, name, container)
{
    auto *combo = new QComboBox;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo, &QComboBox::activated, combo, [this](int row) { setListIndex(row); });
    QObject::connect(combo, &QComboBox::editTextChanged, combo, [this] {
        if (!showing_)
            fire(Change);
    });
    attach(combo);
}

QString ComboBox::Text() const
{
    if (style_ == vbComboDropdownList)
        return List(ListIndex());
    return comboOf(this)->currentText();
}

void ComboBox::setText(const QString &text)
{
    if (style_ != vbComboDropdownList) {
        if (text != Text())
            comboOf(this)->setEditText(text);
        return;
    }
    for (int i = 0; i < ListCount(); ++i) {
        if (List(i).compare(text, Qt::CaseInsensitive) == 0) {
            setListIndex(i);
            return;
        }
    }
    // A drop-down list only takes the text of one of its items.
    runtime::raise(runtime::err::ReadOnlyProperty);
}

void ComboBox::setStyle(int style)
{
    style_ = style;
    comboOf(this)->setEditable(style != vbComboDropdownList);
    if (style != vbComboDropdownList) {
        comboOf(this)->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(comboOf(this)->lineEdit(), &QLineEdit::textEdited, widget(),
                         [this] { fire(Change); }, Qt::UniqueConnection);
    }
}

// The items shown change by change(); the widget is then left as showing
// all the items again would: no current row and the edit text kept, for
// showSelection to choose the row again (and raise Change when the chosen
// item's text replaces the edit).
void ComboBox::changeItems(const std::function<void()> &change)
{
    showing_ = true;
    QComboBox *combo = comboOf(this);
    const QString edit = combo->currentText();
    change();
    combo->setCurrentIndex(-1);
    if (style_ != vbComboDropdownList)
        combo->setEditText(edit);
    showing_ = false;
}

void ComboBox::showItems()
{
    changeItems([this] {
        QComboBox *combo = comboOf(this);
        combo->clear();
        for (const Item &item : items())
            combo->addItem(item.text);
    });
}

void ComboBox::showInserted(int index)
{
    changeItems([this, index] { comboOf(this)->insertItem(index, items()[index].text); });
}

void ComboBox::showRemoved(int index)
{
    changeItems([this, index] { comboOf(this)->removeItem(index); });
}

void ComboBox::showSelection()
{
    const QString before = Text();
    showing_ = true;
    // Items added or removed with no item chosen leave the edit text as it
    // is; only moving off a chosen item empties it.
    if (comboOf(this)->currentIndex() != ListIndex())
        comboOf(this)->setCurrentIndex(ListIndex());
    showing_ = false;
    // A choice in the list changes the edit text, which raises Change.
    if (style_ != vbComboDropdownList && ListIndex() >= 0 && Text() != before)
        fire(Change);
}

void ComboBox::captureDesign()
{
    ListControl::captureDesign();
    designText_ = comboOf(this)->currentText();
}

void ComboBox::restoreDesign()
{
    ListControl::restoreDesign();
    showing_ = true;
    if (style_ != vbComboDropdownList)
        comboOf(this)->setEditText(designText_);
    showing_ = false;
}

// --- DriveListBox -------------------------------------------------------------

namespace {

// The drive letters that have a folder under the drive root, "c" at least.
QStringList mappedDrives()
{
    QStringList drives{QStringLiteral("c:")};
    const QDir root(files::driveRoot());
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString drive = name.toLower() + QLatin1Char(':');
        if (name.size() == 1 && name[0].isLetter() && !drives.contains(drive))
            drives.append(drive);
    }
    drives.sort();
    return drives;
}

} // namespace

DriveListBox::DriveListBox(Form *form, const QString &name, Control *container)
    : ListControl(form, Kind::DriveListBox, name, container)
{
    auto *combo = new QComboBox;
    QObject::connect(combo, &QComboBox::activated, combo, [this](int row) { setListIndex(row); });
    attach(combo);
    Refresh();
}

void DriveListBox::setDrive(const QString &drive)
{
    const QString letter = drive.left(1).toLower() + QLatin1Char(':');
    for (int i = 0; i < ListCount(); ++i) {
        if (List(i) == letter) {
            setListIndex(i);
            return;
        }
    }
    // "Device unavailable"
    runtime::raise(runtime::err::DeviceUnavailable);
}

void DriveListBox::Refresh()
{
    const QStringList drives = mappedDrives();
    setItems(drives);
    if (!drives.contains(drive_))
        drive_ = QStringLiteral("c:");
    showing_ = true;
    ListControl::setListIndex(int(drives.indexOf(drive_)));
    showing_ = false;
}

void DriveListBox::selectionChanged()
{
    if (ListIndex() < 0 || List(ListIndex()) == drive_)
        return;
    drive_ = List(ListIndex());
    if (!showing_)
        fire(Change);
}

void DriveListBox::showItems()
{
    QComboBox *combo = comboOf(this);
    QSignalBlocker quiet(combo);
    combo->clear();
    for (const Item &item : items())
        combo->addItem(item.text);
}

void DriveListBox::showSelection()
{
    QSignalBlocker quiet(comboOf(this));
    comboOf(this)->setCurrentIndex(ListIndex() >= 0 ? ListIndex() : comboOf(this)->findText(drive_));
}

// --- DirListBox and FileListBox -----------------------------------------------

namespace {

// A folder of a Windows path kept as text, joined the way the path is written.
QString joinPath(const QString &folder, const QString &name)
{
    const QChar separator = folder.contains(QLatin1Char('/')) && !folder.contains(QLatin1Char('\\'))
                                ? QLatin1Char('/')
                                : QLatin1Char('\\');
    if (folder.endsWith(separator))
        return folder + name;
    return folder + separator + name;
}

QStringList entriesOf(const QString &path, QDir::Filters filters)
{
    const QDir dir(files::mapPath(path));
    return dir.entryList(filters | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// A list's path set to a folder that must exist (error 76 otherwise); true
// when it changed.
bool takefolder(QString &held, const QString &path)
{
    if (!QDir(files::mapPath(path)).exists())
        runtime::raise(runtime::err::PathNotFound);
    const bool changed = path != held;
    held = path;
    return changed;
}

} // namespace

DirListBox::DirListBox(Form *form, const QString &name, Control *container)
    : ListControl(form, Kind::DirListBox, name, container)
{
    QListWidget *list = attachListWidget();
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [this](QListWidgetItem *item) {
        setPath(item->text());
    });
}

void DirListBox::setPath(const QString &path)
{
    const bool changed = takefolder(path_, path);
    Refresh();
    if (changed)
        fire(Change);
}

void DirListBox::Refresh()
{
    QStringList folders;
    for (const QString &name : entriesOf(path_, QDir::Dirs))
        folders.append(joinPath(path_, name));
    setItems(folders);
}

void DirListBox::selectionChanged()
{
    fire(Click);
}

void DirListBox::showItems()
{
    showListItems();
}

void DirListBox::showSelection()
{
    showListRow();
}

FileListBox::FileListBox(Form *form, const QString &name, Control *container)
    : ListControl(form, Kind::FileListBox, name, container)
{
    QListWidget *list = attachListWidget();
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [this] { fire(DblClick); });
}

void FileListBox::setPath(const QString &path)
{
    const bool changed = takefolder(path_, path);
    Refresh();
    if (changed)
        fire(PathChange);
}

void FileListBox::setPattern(const QString &pattern)
{
    const bool changed = pattern != pattern_;
    pattern_ = pattern;
    Refresh();
    if (changed)
        fire(PatternChange);
}

QString FileListBox::FileName() const
{
    return List(ListIndex());
}

// A name with a wildcard sets the pattern, as on the platform; a plain name
// selects that file.
void FileListBox::setFileName(const QString &name)
{
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        setPattern(name);
        return;
    }
    for (int i = 0; i < ListCount(); ++i) {
        if (List(i).compare(name, Qt::CaseInsensitive) == 0) {
            setListIndex(i);
            return;
        }
    }
    setListIndex(-1);
}

void FileListBox::Refresh()
{
    if (path_.isEmpty())
        return;
    const QStringList patterns = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList matching;
    for (const QString &name : entriesOf(path_, QDir::Files)) {
        for (const QString &pattern : patterns) {
            if (files::matchesPattern(name, pattern.trimmed())) {
                matching.append(name);
                break;
            }
        }
    }
    setItems(matching);
}

void FileListBox::showItems()
{
    showListItems();
}

void FileListBox::showSelection()
{
    showListRow();
}

} // namespace ui
