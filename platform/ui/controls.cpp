#include "platform/ui/controls.h"

#include "platform/gdi/color.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/fittext.h"
#include "platform/ui/form.h"
#include "platform/ui/framecaption.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/ui/script.h"
#include "platform/ui/textpos.h"

#include <QCheckBox>
#include <QColorSpace>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextOption>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

// Calls back on the mouse events of a widget that has no click signal.
class MouseWatcher : public QObject {
public:
    using Callback = std::function<void(QMouseEvent *)>;
    MouseWatcher(QWidget *widget, Callback callback) : QObject(widget), callback_(std::move(callback))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            callback_(static_cast<QMouseEvent *>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    Callback callback_;
};

int vbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

int vbButtons(Qt::MouseButtons buttons)
{
    return ((buttons & Qt::LeftButton) ? vbLeftButton : 0)
           | ((buttons & Qt::RightButton) ? vbRightButton : 0)
           | ((buttons & Qt::MiddleButton) ? vbMiddleButton : 0);
}

// Mouse events of a control in twips, its own coordinates (image controls).
void fireMouse(QMouseEvent *event, const MouseEvent &down, const MouseEvent &move,
               const MouseEvent &up)
{
    const double x = pixelsToTwipsX(event->position().x());
    const double y = pixelsToTwipsY(event->position().y());
    const int shift = shiftOf(event->modifiers());
    if (event->type() == QEvent::MouseButtonPress)
        fire(down, vbButton(event->button()), shift, x, y);
    else if (event->type() == QEvent::MouseMove)
        fire(move, vbButtons(event->buttons()), shift, x, y);
    else if (event->type() == QEvent::MouseButtonRelease)
        fire(up, vbButton(event->button()), shift, x, y);
}

bool clickEnds(QMouseEvent *event, QWidget *widget)
{
    return event->type() == QEvent::MouseButtonRelease && event->button() == Qt::LeftButton
           && widget->rect().contains(event->position().toPoint());
}

Qt::Alignment qtAlignment(int alignment)
{
    switch (alignment) {
    case vbRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case vbCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Draws a button, check box or option button as the style draws it, with its
// caption's look in its room: when the caption must wrap, the control is drawn
// without it and the caption then drawn wrapped in the room.
void drawButtonLike(QWidget *widget, QStyleOptionButton &option, QStyle::ControlElement element,
                    QStyle::SubElement contents, int flags, QPalette::ColorRole role)
{
    QStylePainter painter(widget);
    const QRect room = widget->style()->subElementRect(contents, &option, widget);
    const CaptionLook look = captionLook(widget->font(), option.text, room.size(), flags);
    painter.setFont(look.font);
    option.fontMetrics = QFontMetrics(look.font);
    if (!(look.flags & Qt::TextWordWrap)) {
        painter.drawControl(element, option);
        return;
    }
    const QString text = option.text;
    option.text.clear();
    painter.drawControl(element, option);
    widget->style()->drawItemText(&painter, room, look.flags, option.palette, widget->isEnabled(), text, role);
}

class CaptionButton : public QPushButton {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        drawButtonLike(this, option, QStyle::CE_PushButton, QStyle::SE_PushButtonContents,
                       Qt::AlignCenter | Qt::TextShowMnemonic, QPalette::ButtonText);
    }
};

class CaptionCheckBox : public QCheckBox {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        drawButtonLike(this, option, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents,
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, QPalette::WindowText);
    }
};

class CaptionRadioButton : public QRadioButton {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        drawButtonLike(this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents,
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, QPalette::WindowText);
    }
};

// A frame's title may take the frame's width less the title's margin on each
// side; it is measured bold, as some styles draw it.
class CaptionGroupBox : public QGroupBox {
public:
    // The bottom of the title's rectangle, in pixels from the frame's top.
    int titleBottom() const
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this).bottom() + 1;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        QFont bold = font();
        bold.setBold(true);
        const QSize room(width() - 2 * std::max(0, label.left()), QWIDGETSIZE_MAX);
        const QFont fitted = fittingFont(bold, option.text, room, Qt::AlignLeft | Qt::TextShowMnemonic);
        if (fitted.pointSizeF() < font().pointSizeF()) {
            QFont smaller = font();
            smaller.setPointSizeF(fitted.pointSizeF());
            painter.setFont(smaller);
            option.fontMetrics = QFontMetrics(smaller);
        }
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }
};

constexpr qsizetype LongCaption = 8192;

bool lineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar::LineSeparator;
}

// Where the lines a label can show end in a caption: Qt lays a caption's
// lines out until they fill the label's height and draws none after them,
// but it reads the whole text first (its line breaks, its scripts) at every
// paint, a megabyte for a whole answer. A line is at least the font's
// height, so the lines that fill the height at that height, and two more,
// hold every line that shows.
qsizetype shownEnd(const QString &text, const QFontMetricsF &metrics, qreal height)
{
    const auto lines = qsizetype(std::ceil(std::max<qreal>(0, height) / std::max<qreal>(1, metrics.height()))) + 2;
    qsizetype at = 0;
    for (qsizetype k = 0; k < lines; ++k, ++at) {
        while (at < text.size() && !lineEnd(text[at]))
            ++at;
        if (at >= text.size())
            return text.size();
    }
    return at - 1;
}

// The beginning of one line drawn from the left that shows in right pixels
// (from where the text starts): up to a piece beyond the right edge. What
// follows the shown part cannot move it.
QString lineBeginning(QStringView line, const QFontMetricsF &metrics, qreal right)
{
    constexpr qsizetype Piece = 256;
    const qreal beyond = right + 2 * metrics.maxWidth();
    qreal x = 0;
    qsizetype at = 0;
    while (at < line.size() && x <= beyond) {
        x += metrics.horizontalAdvance(line.mid(at, Piece).toString());
        at += Piece;
    }
    // One piece more, so that the last shown glyph is shaped with those after it.
    return line.left(at + Piece).toString();
}

// The part of a long caption that a label shows in room (its width from
// where the text starts, and its height): the lines that can show and, when
// they are drawn one line each from the left, the beginning of each. Other
// captions keep their lines whole: wrapping, another alignment, or
// characters that may run right to left.
QString shownCaption(const QString &text, const QFont &font, int flags, QSizeF room)
{
    if (text.size() <= LongCaption)
        return text;
    const QFontMetricsF metrics(font);
    const QString lines = text.left(shownEnd(text, metrics, room.height()));
    const bool oneLineEach = !(flags & Qt::TextWordWrap)
                             && (flags & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify))
                                    == Qt::AlignLeft;
    // Latin characters only: no right-to-left run.
    const bool plain = std::all_of(lines.cbegin(), lines.cend(), [](QChar c) {
        return (c.unicode() <= 0xFF && c != QLatin1Char('\r')) || c == QChar::LineSeparator;
    });
    if (!oneLineEach || !plain)
        return lines;
    QString shown;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= lines.size(); ++at) {
        if (at < lines.size() && !lineEnd(lines[at]))
            continue;
        shown += lineBeginning(QStringView(lines).mid(start, at - start), metrics, room.width());
        if (at < lines.size())
            shown += lines[at];
        start = at + 1;
    }
    return shown;
}

// A plain-text label draws its caption in its contents rectangle, wrapped when
// WordWrap is on; a caption too large for it is drawn wrapped or smaller.
class CaptionLabel : public QLabel {
protected:
    void paintEvent(QPaintEvent *event) override
    {
        const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()))
                          | (wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect room = contentsRect();
        const CaptionLook look = captionLook(font(), text(), room.size(), flags);
        if (look == CaptionLook{font(), flags} || textFormat() == Qt::RichText || Qt::mightBeRichText(text())) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setFont(look.font);
        const QString shown = shownCaption(text(), look.font, look.flags, QSizeF(width() - room.left(), room.height()));
        style()->drawItemText(&painter, room, look.flags, palette(), isEnabled(), shown, foregroundRole());
    }
};

// A multi-line box shows the whole of a text the program gives it: when its
// lines do not all fit the box, they are drawn closer to its frame and, as
// they need, with a smaller copy of the box's font (the document's font; the
// box's own font stays). What the user types keeps the look the box has.
class MultiLineEdit : public QPlainTextEdit {
public:
    MultiLineEdit() : normalMargin_(document()->documentMargin()) {}

    // A box wraps its lines at words, and a word longer than a line where
    // the line is full. Qt's layout of that rule looks for the end of the
    // word before it breaks each line, which makes a long text without a
    // break (a long code, values joined without a blank) cost the square of
    // its length; such a text is wrapped where each line is full, which is
    // where the rule breaks it.
    //
    // Qt lays a paragraph out whole again at every change of the document's
    // margin or font and of the room its lines have (a scroll bar shown or
    // hidden), and a long paragraph's layout is most of what showing it
    // costs. So a long text takes the old one out first, then the wrapping, the margin, the
    // font and the scroll bar are set for the new text while the document
    // is empty, and the new text is laid out once.
    void showText(const QString &text)
    {
        if (text.size() <= LongText) {
            // A short text is laid out at little cost: the wrapping changes
            // while the shorter of the two texts is shown.
            const bool anywhere = unbreakable(text);
            if (anywhere)
                wrapAt(QTextOption::WrapAnywhere);
            setPlainText(text);
            if (!anywhere)
                wrapAt(QTextOption::WrapAtWordBoundaryOrAnywhere);
            return;
        }
        if (!document()->isEmpty()) {
            // The box's text changes once, to the new one.
            const QSignalBlocker quiet(this);
            clear();
        }
        wrapAt(unbreakable(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (isVisible()) {
            // The box's own fit at the resizes its scroll bar makes would
            // measure the empty document.
            const QScopedValueRollback fitted(showing_, true);
            fitPending_ = false;
            const Fit fit = fitFor(text);
            applyFit(fit);
            // A long text that even the smallest font leaves beyond the box
            // shows the scroll bar: it is there before the text is laid out,
            // so that the lines are not laid out again in the narrower room.
            if (fit.beyond && text.size() > LongText)
                setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        setPlainText(text);
    }

    // A hidden box is fitted when it is next shown: a form being loaded or
    // laid out again sets texts, fonts and sizes that later ones replace
    // before the box is seen, and each fit measures its text anew (at a new
    // size, with a font loaded for it).
    void fitText()
    {
        if (showing_)
            return;
        if (!isVisible()) {
            fitPending_ = true;
            return;
        }
        fitPending_ = false;
        applyFit(fitFor(toPlainText()));
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QPlainTextEdit::showEvent(event);
        if (fitPending_)
            fitText();
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QPlainTextEdit::resizeEvent(event);
        fitText();
    }
    void changeEvent(QEvent *event) override
    {
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fitText();
    }

private:
    // How the box shows a text: its margin, the document's font, the
    // vertical scroll bar's policy, and whether the text is beyond the box
    // even in that font.
    struct Fit {
        qreal margin;
        QFont font;
        Qt::ScrollBarPolicy bars;
        bool beyond;
    };
    Fit fitFor(const QString &text) const
    {
        constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const bool fits = text.isEmpty() || textFits(font(), text, room(normalMargin_), flags);
        const qreal margin = fits ? normalMargin_ : NarrowMargin;
        const QFont fitted = fits ? font() : fittingFont(font(), text, room(margin), flags);
        // A text made to fit takes the whole room: a scroll bar shown for
        // it before would narrow the lines and wrap them again.
        const bool whole = fits || textFits(fitted, text, room(margin), flags);
        return {margin, fitted, fits || !whole ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff, !whole};
    }
    void applyFit(const Fit &fit)
    {
        setVerticalScrollBarPolicy(fit.bars);
        if (document()->documentMargin() != fit.margin)
            document()->setDocumentMargin(fit.margin);
        if (document()->defaultFont() != fit.font)
            document()->setDefaultFont(fit.font);
    }
    // Beyond this many characters a text's layout costs more than a box's
    // fit (the fits measure the beginning of such a text first).
    static constexpr qsizetype LongText = 8192;
    // A text long enough for the layout's cost to show, whose paragraphs
    // hold no place where a line may break.
    static bool unbreakable(const QString &text)
    {
        constexpr qsizetype Short = 1000;
        if (text.size() < Short)
            return false;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
            const QChar before = text[at - 1];
            if (before != u'\n' && before != u'\r')
                return false;
        }
        return true;
    }
    void wrapAt(QTextOption::WrapMode mode)
    {
        if (wordWrapMode() != mode)
            setWordWrapMode(mode);
    }
    static constexpr qreal NarrowMargin = 1;
    // The room inside the frame, scroll bars included, since a text that
    // fits needs none; the box wants a pixel more than its margins below the
    // last line before it counts the line as shown.
    QSize room(qreal margin) const
    {
        const int m = int(std::ceil(margin));
        return contentsRect().size() - QSize(2 * m, 2 * m + 1);
    }
    qreal normalMargin_;
    bool fitPending_ = false;
    bool showing_ = false;
};

// A one-line box shows the whole of its text, as the program set it or the
// user typed it: when the text is wider than the box, it is laid out and
// drawn with a smaller copy of the box's font, never below SmallestPoints,
// and scrolls only when even that is too wide. The box's own font (the
// widget's, which the program reads back) stays.
//
// Qt's line edit lays its text out in the font the widget has when it is
// told of a font change, and draws it, places the cursor and the selection
// and maps the mouse in that one layout. So the box takes the smaller font
// and is told, then takes its own font back untold: what the user sees and
// where a click lands agree, and the box's font is the program's.
class LineEdit : public QLineEdit {
public:
    LineEdit() : drawn_(font())
    {
        connect(this, &QLineEdit::textChanged, this, [this] { fitText(); });
    }

    QFont drawnFont() const { return drawn_; }
    bool showsWhole() const { return textFits(drawn_, displayText(), room(), Flags); }

protected:
    void showEvent(QShowEvent *event) override
    {
        QLineEdit::showEvent(event);
        if (fitPending_)
            fitText();
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QLineEdit::resizeEvent(event);
        fitText();
    }
    void changeEvent(QEvent *event) override
    {
        if (event->type() != QEvent::FontChange || layingOut_) {
            QLineEdit::changeEvent(event);
            return;
        }
        if (restoring_)
            return;
        // A font set by the program, or inherited from the form: the text
        // is laid out in it, then fitted again.
        QLineEdit::changeEvent(event);
        drawn_ = font();
        fitText();
    }

private:
    static constexpr int Flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // Qt's line edit keeps this many pixels between its text and each side
    // of its contents, and wants one more than the text's width before it
    // shows the text without scrolling.
    static constexpr int TextMargin = 2;

    // The width the text may take; any height, since only a text wider than
    // the box hides a part of itself.
    QSize room() const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
                                   .marginsRemoved(textMargins());
        return {contents.width() - 2 * TextMargin - 1, QWIDGETSIZE_MAX};
    }

    // A hidden box is fitted when it is shown: a form being loaded or laid
    // out sets texts and sizes that later ones replace before it is seen.
    void fitText()
    {
        if (!isVisible()) {
            fitPending_ = true;
            return;
        }
        fitPending_ = false;
        const QFont wanted = fittingFont(font(), displayText(), room(), Flags);
        if (wanted != drawn_)
            layOutIn(wanted);
    }

    void layOutIn(const QFont &wanted)
    {
        drawn_ = wanted;
        if (wanted == font()) {
            QEvent told(QEvent::FontChange);
            QLineEdit::changeEvent(&told);
            return;
        }
        const QFont own = testAttribute(Qt::WA_SetFont) ? font() : QFont();
        {
            const QScopedValueRollback told(layingOut_, true);
            setFont(wanted);
        }
        const QScopedValueRollback untold(restoring_, true);
        setFont(own);
        update();
    }

    QFont drawn_;
    bool fitPending_ = false;
    bool layingOut_ = false;
    bool restoring_ = false;
};

} // namespace

// --- CaptionedControl ---------------------------------------------------------

void CaptionedControl::captureDesign()
{
    Control::captureDesign();
    designCaption_ = Caption();
}

void CaptionedControl::restoreDesign()
{
    Control::restoreDesign();
    setCaption(designCaption_);
}

// --- TextedControl ------------------------------------------------------------

void TextedControl::captureDesign()
{
    Control::captureDesign();
    designText_ = Text();
}

// An unloaded form's text comes back as designed without its Change event:
// the form is gone, and a handler that checks the text would refuse the
// design's empty one after the user's valid entry was taken.
void TextedControl::restoreDesign()
{
    Control::restoreDesign();
    const QSignalBlocker quiet(widget());
    setText(designText_);
}

// --- CommandButton ------------------------------------------------------------

CommandButton::CommandButton(Form *form, const QString &name, Control *container)
    : CaptionedControl(form, Kind::CommandButton, name, container)
{
    auto *button = new CaptionButton;
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { fire(Click); });
    new MouseWatcher(button, [this](QMouseEvent *event) {
        fireMouse(event, MouseDown, MouseEvent(), MouseUp);
    });
    attach(button);
}

QString CommandButton::Caption() const { return static_cast<QPushButton *>(widget())->text(); }
void CommandButton::setCaption(const QString &caption) { static_cast<QPushButton *>(widget())->setText(caption); }

void CommandButton::setValue(bool on)
{
    if (on)
        click();
}

void CommandButton::click()
{
    if (Enabled())
        fire(Click);
}

// --- TextBox ------------------------------------------------------------------

TextBox::TextBox(Form *form, const QString &name, Control *container)
    : TextedControl(form, Kind::TextBox, name, container)
{
    build();
}

// A single-line box is a line edit, a multi-line one a plain-text edit; the
// widget is made again when MultiLine changes at design time.
void TextBox::build()
{
    const QString text = widget() ? Text() : QString();
    const double left = widget() ? Left() : 0, top = widget() ? Top() : 0;
    const double width = widget() ? Width() : 0, height = widget() ? Height() : 0;
    const bool hadWidget = widget() != nullptr;
    delete widget();
    QWidget *edit = nullptr;
    if (multiLine_) {
        auto *plain = new MultiLineEdit;
        plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [this] { fire(Change); });
        edit = plain;
    } else {
        auto *line = new LineEdit;
        QObject::connect(line, &QLineEdit::textChanged, line, [this] { fire(Change); });
        edit = line;
    }
    new MouseWatcher(edit, [this, edit](QMouseEvent *event) {
        if (clickEnds(event, edit))
            fire(Click);
    });
    attach(edit);
    if (hadWidget) {
        Move(left, top, width, height);
        setText(text);
        setLocked(locked_);
        setMaxLength(maxLength_);
        setAlignment(alignment_);
        setPasswordChar(passwordChar_);
    }
}

QFont TextBox::drawnFont() const
{
    if (auto *line = dynamic_cast<const LineEdit *>(widget()))
        return line->drawnFont();
    return static_cast<const QPlainTextEdit *>(widget())->document()->defaultFont();
}

bool TextBox::showsWhole() const
{
    if (auto *line = dynamic_cast<const LineEdit *>(widget()))
        return line->showsWhole();
    return static_cast<const QPlainTextEdit *>(widget())->verticalScrollBar()->maximum() == 0;
}

void TextBox::setMultiLine(bool on)
{
    if (on == multiLine_)
        return;
    multiLine_ = on;
    build();
}

QString TextBox::Text() const
{
    if (auto *line = qobject_cast<QLineEdit *>(widget()))
        return line->text();
    return toPlatformText(static_cast<QPlainTextEdit *>(widget())->toPlainText());
}

void TextBox::setText(const QString &text)
{
    if (text == Text())
        return;
    if (auto *line = qobject_cast<QLineEdit *>(widget())) {
        line->setText(text);
        return;
    }
    auto *plain = static_cast<MultiLineEdit *>(widget());
    plain->showText(toWidgetText(text));
    plain->fitText();
}

int TextBox::SelStart() const
{
    if (auto *line = qobject_cast<QLineEdit *>(widget()))
        return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const QTextCursor cursor = static_cast<QPlainTextEdit *>(widget())->textCursor();
    return toPlatformPosition(static_cast<QPlainTextEdit *>(widget())->toPlainText(),
                              cursor.selectionStart());
}

void TextBox::setSelStart(int start)
{
    const int length = std::max(0, int(Text().size()));
    start = std::clamp(start, 0, length);
    if (auto *line = qobject_cast<QLineEdit *>(widget())) {
        line->setCursorPosition(start);
        return;
    }
    auto *plain = static_cast<QPlainTextEdit *>(widget());
    QTextCursor cursor = plain->textCursor();
    cursor.setPosition(toWidgetPosition(Text(), start));
    plain->setTextCursor(cursor);
}

int TextBox::SelLength() const
{
    if (auto *line = qobject_cast<QLineEdit *>(widget()))
        return int(line->selectedText().size());
    return int(SelText().size());
}

void TextBox::setSelLength(int length)
{
    const int start = SelStart();
    length = std::clamp(length, 0, int(Text().size()) - start);
    if (auto *line = qobject_cast<QLineEdit *>(widget())) {
        line->setSelection(start, length);
        return;
    }
    auto *plain = static_cast<QPlainTextEdit *>(widget());
    QTextCursor cursor = plain->textCursor();
    const QString text = Text();
    cursor.setPosition(toWidgetPosition(text, start));
    cursor.setPosition(toWidgetPosition(text, start + length), QTextCursor::KeepAnchor);
    plain->setTextCursor(cursor);
}

QString TextBox::SelText() const
{
    if (auto *line = qobject_cast<QLineEdit *>(widget()))
        return line->selectedText();
    QString selected = static_cast<QPlainTextEdit *>(widget())->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return toPlatformText(selected);
}

void TextBox::setSelText(const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget()))
        line->insert(text);
    else
        static_cast<QPlainTextEdit *>(widget())->insertPlainText(toWidgetText(text));
}

void TextBox::setLocked(bool on)
{
    locked_ = on;
    if (auto *line = qobject_cast<QLineEdit *>(widget()))
        line->setReadOnly(on);
    else
        static_cast<QPlainTextEdit *>(widget())->setReadOnly(on);
}

void TextBox::setMaxLength(int length)
{
    maxLength_ = length;
    if (auto *line = qobject_cast<QLineEdit *>(widget()))
        line->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::setPasswordChar(const QString &ch)
{
    passwordChar_ = ch.left(1);
    if (auto *line = qobject_cast<QLineEdit *>(widget()))
        line->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::setAlignment(int alignment)
{
    alignment_ = alignment;
    if (auto *line = qobject_cast<QLineEdit *>(widget()))
        line->setAlignment(qtAlignment(alignment));
}

// --- Label --------------------------------------------------------------------

Label::Label(Form *form, const QString &name, Control *container)
    : CaptionedControl(form, Kind::Label, name, container)
{
    auto *label = new CaptionLabel;
    label->setAutoFillBackground(true);
    new MouseWatcher(label, [this, label](QMouseEvent *event) {
        if (clickEnds(event, label))
            fire(Click);
    });
    attach(label);
}

QString Label::Caption() const { return static_cast<QLabel *>(widget())->text(); }

void Label::setCaption(const QString &caption)
{
    static_cast<QLabel *>(widget())->setText(caption);
    if (autoSize_)
        fitToCaption();
}

void Label::setAlignment(int alignment)
{
    alignment_ = alignment;
    static_cast<QLabel *>(widget())->setAlignment((qtAlignment(alignment) & ~Qt::AlignVCenter)
                                                  | Qt::AlignTop);
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitToCaption();
}

void Label::fitToCaption()
{
    const QSize size = widget()->sizeHint();
    setWidth(pixelsToTwipsX(size.width()));
    setHeight(pixelsToTwipsY(size.height()));
}

bool Label::WordWrap() const { return static_cast<QLabel *>(widget())->wordWrap(); }
void Label::setWordWrap(bool on) { static_cast<QLabel *>(widget())->setWordWrap(on); }

void Label::setBackStyle(int style)
{
    backStyle_ = style;
    widget()->setAutoFillBackground(style != 0);
}

void Label::click()
{
    if (Enabled())
        fire(Click);
}


// --- PictureBox ---------------------------------------------------------------

namespace {

// Shows a picture box's backing image inside its border. A text page grown
// taller than its place scrolls: the bar follows the newest line printed, and
// the user scrolls back to the first.
class PictureWidget : public QFrame {
public:
    explicit PictureWidget(PictureBox *box) : box_(box), bar_(new QScrollBar(Qt::Vertical, this))
    {
        setMouseTracking(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        bar_->hide();
        QObject::connect(bar_, &QScrollBar::valueChanged, this, [this] { update(); });
    }

    // The rows of the image shown: the bar's place is not.
    QRect shown() const
    {
        const QRect inside = contentsRect();
        const int width = bar_->isVisible() ? inside.width() - bar_->width() : inside.width();
        return {0, offset(), std::max(0, width), inside.height()};
    }

    // The bar matched to the surface's height; a surface that grew since
    // shows its bottom, where the newest line is.
    void syncScroll()
    {
        const QRect inside = contentsRect();
        const int height = box_->sizePixels().height();
        const int overflow = height - inside.height();
        if (overflow <= 0 || !box_->growsDown()) {
            bar_->hide();
            bar_->setValue(0);
            shownHeight_ = height;
            return;
        }
        const int width = bar_->sizeHint().width();
        bar_->setGeometry(inside.right() + 1 - width, inside.top(), width, inside.height());
        bar_->setRange(0, overflow);
        bar_->setPageStep(inside.height());
        bar_->setSingleStep(std::max(1, inside.height() / 20));
        if (height > shownHeight_)
            bar_->setValue(overflow);
        shownHeight_ = height;
        bar_->show();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.setClipRect(contentsRect());
            box_->paint(painter, contentsRect().topLeft() - QPoint(0, offset()));
        }
        QFrame::paintEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override { deliver(QEvent::MouseButtonPress, event); }
    void mouseMoveEvent(QMouseEvent *event) override { deliver(QEvent::MouseMove, event); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        deliver(QEvent::MouseButtonRelease, event);
    }
    void mouseDoubleClickEvent(QMouseEvent *) override { fire(box_->DblClick); }
    void wheelEvent(QWheelEvent *event) override
    {
        if (bar_->isVisible())
            QCoreApplication::sendEvent(bar_, event);
        else
            QFrame::wheelEvent(event);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QFrame::resizeEvent(event);
        box_->gdi::Surface::resize(contentsRect().width(), contentsRect().height());
        syncScroll();
    }

private:
    int offset() const { return bar_->isVisible() ? bar_->value() : 0; }
    void deliver(QEvent::Type type, QMouseEvent *event)
    {
        const int button = type == QEvent::MouseMove ? vbButtons(event->buttons())
                                                     : vbButton(event->button());
        box_->mouseAt(type, button, shiftOf(event->modifiers()),
                      event->position() - QPointF(contentsRect().topLeft()) + QPointF(0, offset()));
    }
    PictureBox *box_;
    QScrollBar *bar_;
    // The surface's height when the bar was last matched to it.
    int shownHeight_ = 0;
};

} // namespace

PictureBox::PictureBox(Form *form, const QString &name, Control *container, PrintedText printed)
    : Control(form, Kind::PictureBox, name, container), printed_(printed)
{
    auto *widget = new PictureWidget(this);
    changed = [widget] {
        widget->syncScroll();
        widget->update();
    };
    attach(widget);
}

QRect PictureBox::shown() const
{
    return static_cast<const PictureWidget *>(widget())->shown();
}

PictureBox::~PictureBox()
{
    changed = nullptr;
}

void PictureBox::geometryChanged()
{
    const int border = borderStyle_ ? 2 : 0;
    gdi::Surface::resize(std::max(0, widget()->width() - border),
                         std::max(0, widget()->height() - border));
}

void PictureBox::setVisible(bool on)
{
    const bool wasHidden = !Visible();
    Control::setVisible(on);
    if (on && wasHidden && exposed())
        firePaint();
}

void PictureBox::setBackColor(long color)
{
    gdi::Surface::setBackColor(color);
}

void PictureBox::setBorderStyle(int style)
{
    borderStyle_ = style;
    static_cast<QFrame *>(widget())->setFrameStyle(style ? QFrame::Box | QFrame::Plain
                                                         : QFrame::NoFrame);
    geometryChanged();
}

void PictureBox::setPicture(const gdi::Picture &picture)
{
    if (autoSize_ && !picture.isNull()) {
        const int border = borderStyle_ ? 2 : 0;
        setWidth(pixelsToTwipsX(picture.image().width() + border));
        setHeight(pixelsToTwipsY(picture.image().height() + border));
    }
    gdi::Surface::setPicture(picture);
}

void PictureBox::Refresh()
{
    widget()->repaint();
    if (!AutoRedraw())
        firePaint();
}

void PictureBox::click()
{
    if (Enabled())
        fire(Click);
}

void PictureBox::firePaint()
{
    fire(Paint);
}

void PictureBox::mouseAt(int type, int button, int shift, QPointF pixels)
{
    const QPointF at = fromPixels(pixels);
    switch (type) {
    case QEvent::MouseButtonPress:
        fire(MouseDown, button, shift, at.x(), at.y());
        break;
    case QEvent::MouseMove:
        fire(MouseMove, button, shift, at.x(), at.y());
        break;
    case QEvent::MouseButtonRelease:
        fire(MouseUp, button, shift, at.x(), at.y());
        // A picture box raises Click after the release of the right button
        // as well as of the left one.
        if (button == vbLeftButton || button == vbRightButton)
            fire(Click);
        break;
    default:
        break;
    }
}

// --- Image --------------------------------------------------------------------

Image::Image(Form *form, const QString &name, Control *container)
    : Control(form, Kind::Image, name, container)
{
    auto *label = new QLabel;
    new MouseWatcher(label, [this, label](QMouseEvent *event) {
        fireMouse(event, MouseDown, MouseMove, MouseUp);
        if (clickEnds(event, label))
            fire(Click);
    });
    attach(label);
}

void Image::setPicture(const gdi::Picture &picture)
{
    picture_ = picture;
    if (!stretch_ && !picture.isNull()) {
        Control::setWidth(pixelsToTwipsX(picture.image().width()));
        Control::setHeight(pixelsToTwipsY(picture.image().height()));
    }
    show();
}

void Image::setStretch(bool on)
{
    stretch_ = on;
    show();
}

namespace {

// The same rows of bytes, size, format, colours and pixel ratio: what a
// label shows the same way. (QImage's own comparison goes pixel by pixel.)
// Bytes that differ where the pixels do not (the unused byte of a 32-bit
// pixel) only make the pictures count as different.
bool samePicture(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format() || a.devicePixelRatio() != b.devicePixelRatio()
        || a.colorTable() != b.colorTable() || a.colorSpace() != b.colorSpace())
        return false;
    if (a.constBits() == b.constBits())
        return true;
    const auto row = std::size_t((qsizetype(a.width()) * a.depth() + 7) / 8);
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), row) != 0)
            return false;
    }
    return true;
}

} // namespace

// A picture the same as the one shown (the same pixels, as when a form
// loaded again reads its picture file again) is not given to the label
// again: the label keeps its copy scaled to its size, which a stretched
// picture of the main window's size takes long to make.
void Image::show()
{
    showDue_ = false;
    auto *label = static_cast<QLabel *>(widget());
    label->setScaledContents(stretch_);
    const QImage &image = picture_.isNull() ? QImage() : picture_.image();
    if (image.isNull() && shown_.isNull())
        return;
    if (!image.isNull() && samePicture(image, shown_)) {
        // The picture shown stands for the one given, a second copy of the
        // same pixels (a picture file read again), which is let go.
        if (image.dotsPerMeterX() == shown_.dotsPerMeterX() && image.dotsPerMeterY() == shown_.dotsPerMeterY())
            picture_ = gdi::Picture(shown_);
        return;
    }
    shown_ = image;
    label->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void Image::click()
{
    if (Enabled())
        fire(Click);
}

// The picture goes with the unload, but the hidden label keeps showing it
// until the form is loaded or shown again: a load that gives back the same
// picture then leaves the label as it was.
void Image::restoreDesign()
{
    Control::restoreDesign();
    picture_ = gdi::Picture();
    showDue_ = true;
}

void Image::formShowing()
{
    if (showDue_)
        show();
}

// --- Frame --------------------------------------------------------------------

Frame::Frame(Form *form, const QString &name, Control *container)
    : CaptionedControl(form, Kind::Frame, name, container)
{
    attach(new CaptionGroupBox);
}

QString Frame::Caption() const { return static_cast<QGroupBox *>(widget())->title(); }
void Frame::setCaption(const QString &caption) { static_cast<QGroupBox *>(widget())->setTitle(caption); }

double captionheight(const Frame &frame)
{
    return static_cast<CaptionGroupBox *>(frame.widget())->titleBottom() * Screen::TwipsPerPixelY();
}


// --- ValueButton --------------------------------------------------------------

template <typename V>
ValueButton<V>::ValueButton(Form *form, Kind kind, const QString &name, Control *container, V initial)
    : CaptionedControl(form, kind, name, container), value_(initial), designValue_(initial)
{
}

template <typename V>
QString ValueButton<V>::Caption() const
{
    return static_cast<QAbstractButton *>(widget())->text();
}

template <typename V>
void ValueButton<V>::setCaption(const QString &caption)
{
    static_cast<QAbstractButton *>(widget())->setText(caption);
}

template <typename V>
void ValueButton<V>::captureDesign()
{
    CaptionedControl::captureDesign();
    designValue_ = value_;
}

template <typename V>
void ValueButton<V>::restoreDesign()
{
    CaptionedControl::restoreDesign();
    value_ = designValue_;
    show();
}

template class ValueButton<int>;
template class ValueButton<bool>;

// --- CheckBox -----------------------------------------------------------------

CheckBox::CheckBox(Form *form, const QString &name, Control *container)
    : ValueButton(form, Kind::CheckBox, name, container, vbUnchecked)
{
    auto *box = new CaptionCheckBox;
    box->setTristate(true);
    // Qt has already changed the box when it reports the click; the click of
    // the user is then the same as setting the next value from code.
    QObject::connect(box, &QCheckBox::clicked, box, [this] {
        show();
        click();
    });
    box->setMouseTracking(true);
    new MouseWatcher(box, [this](QMouseEvent *event) {
        if (event->type() == QEvent::MouseMove)
            fireMouse(event, {}, MouseMove, {});
    });
    attach(box);
}

void CheckBox::setValue(int value)
{
    if (value < vbUnchecked || value > vbGrayed)
        runtime::raise(runtime::err::InvalidPropertyValue);
    if (value == value_)
        return;
    value_ = value;
    show();
    fire(Click);
}

void CheckBox::click()
{
    if (Enabled())
        setValue(value_ == vbUnchecked ? vbChecked : vbUnchecked);
}

void CheckBox::show()
{
    static_cast<QCheckBox *>(widget())->setCheckState(
        value_ == vbChecked ? Qt::Checked : value_ == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

// --- OptionButton -------------------------------------------------------------

OptionButton::OptionButton(Form *form, const QString &name, Control *container)
    : ValueButton(form, Kind::OptionButton, name, container, false)
{
    auto *button = new CaptionRadioButton;
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, button, [this] {
        show();
        click();
    });
    attach(button);
}

void OptionButton::setValue(bool on)
{
    if (on == value_)
        return;
    value_ = on;
    show();
    if (!on)
        return;
    for (Control *control : Parent()->Controls()) {
        auto *other = dynamic_cast<OptionButton *>(control);
        if (other && other != this && other->Container() == Container() && other->value_) {
            other->value_ = false;
            other->show();
        }
    }
    fire(Click);
}

void OptionButton::click()
{
    if (Enabled())
        setValue(true);
}

void OptionButton::show()
{
    static_cast<QRadioButton *>(widget())->setChecked(value_);
}

// --- Menu ---------------------------------------------------------------------

Menu::Menu(Form *form, const QString &name, Menu *parent)
    : Control(form, Kind::Menu, name, nullptr), parent_(parent)
{
    setGeometryless(false);
    action_ = new QAction(form);
    action_->setObjectName(name);
    QObject::connect(action_, &QAction::triggered, action_, [this] { fire(Click); });
    // Only an item of the bar itself can change the bar's height; the
    // items of a menu that opens from it leave the form's layout as it is.
    if (parent) {
        parent->submenu()->addAction(action_);
    } else {
        form->menuBar()->addAction(action_);
        form->relayout();
    }
}

Menu::~Menu()
{
    delete submenu_;
    delete action_;
}

QMenu *Menu::submenu()
{
    if (!submenu_) {
        submenu_ = new QMenu(Parent());
        // A menu that opens raises its own Click first, so that the program
        // can set up the items before they show.
        QObject::connect(submenu_, &QMenu::aboutToShow, submenu_, [this] { fire(Click); });
        action_->setMenu(submenu_);
    }
    return submenu_;
}

namespace {

// The caption as the program set it, access key marks included.
constexpr char CaptionProperty[] = "quorelCaption";

// A hidden item's text keeps no access key: the bar takes the access keys
// of its hidden items too, so that Alt+F of the English "&File" would be
// shared with the hidden French "&Fichier" and "A&ffichage", and the first
// press would go to a hidden one.
QString shownText(const QString &caption, bool visible)
{
    if (visible)
        return caption;
    QString text = caption;
    return text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1String("&&"));
}

} // namespace

QString Menu::Caption() const { return action_->property(CaptionProperty).toString(); }

void Menu::setCaption(const QString &caption)
{
    action_->setSeparator(caption == QLatin1String("-"));
    action_->setProperty(CaptionProperty, caption);
    action_->setText(shownText(caption, action_->isVisible()));
}

bool Menu::Visible() const { return action_->isVisible(); }

void Menu::setVisible(bool on)
{
    action_->setText(shownText(Caption(), on));
    action_->setVisible(on);
    if (!parent_)
        Parent()->relayout();
}

bool Menu::Enabled() const { return action_->isEnabled(); }
void Menu::setEnabled(bool on) { action_->setEnabled(on); }
bool Menu::Checked() const { return action_->isChecked(); }

void Menu::setChecked(bool on)
{
    action_->setCheckable(true);
    action_->setChecked(on);
}

void Menu::click()
{
    if (Enabled() && Visible())
        fire(Click);
}

void Menu::captureDesign()
{
    designCaption_ = Caption();
    designChecked_ = Checked();
    Control::captureDesign();
}

void Menu::restoreDesign()
{
    setCaption(designCaption_);
    if (action_->isCheckable())
        action_->setChecked(designChecked_);
    Control::restoreDesign();
}

// --- Timer --------------------------------------------------------------------

Timer::Timer(Form *form, const QString &name) : Control(form, Kind::Timer, name, nullptr)
{
    setGeometryless(true);
    timer_ = new QTimer;
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { fire(Tick); });
}

Timer::~Timer()
{
    delete timer_;
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds < 0 || milliseconds > 65535)
        runtime::raise(runtime::err::InvalidPropertyValue);
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    restart();
}

int Timer::remainingMs() const
{
    return timer_->isActive() ? timer_->remainingTime() : -1;
}

// A timer counts from the moment it is enabled or given a new interval, and
// only while its form is loaded.
void Timer::restart()
{
    timer_->stop();
    if (enabled_ && interval_ > 0 && Parent() && Parent()->Loaded()) {
        timer_->setInterval(Script::instance().timerInterval(interval_));
        timer_->start();
    }
}

void Timer::loadStateChanged()
{
    restart();
}

void Timer::captureDesign()
{
    Control::captureDesign();
    designInterval_ = interval_;
    designEnabled_ = enabled_;
}

void Timer::restoreDesign()
{
    interval_ = designInterval_;
    enabled_ = designEnabled_;
    Control::restoreDesign();
    restart();
}

// --- HScrollBar and Slider ----------------------------------------------------

namespace {

QAbstractSlider *sliderOf(const Control *control)
{
    return static_cast<QAbstractSlider *>(control->widget());
}

} // namespace

ScrollControl::ScrollControl(Form *form, Kind kind, const QString &name, Control *container)
    : Control(form, kind, name, container)
{
    QAbstractSlider *slider = kind == Kind::Slider ? static_cast<QAbstractSlider *>(new QSlider(Qt::Horizontal))
                                                   : new QScrollBar(Qt::Horizontal);
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [this] { fire(Change); });
    QObject::connect(slider, &QAbstractSlider::sliderMoved, slider, [this] { fire(Scroll); });
    attach(slider);
}

int ScrollControl::Min() const { return sliderOf(this)->minimum(); }
int ScrollControl::Max() const { return sliderOf(this)->maximum(); }
int ScrollControl::Value() const { return sliderOf(this)->value(); }
int ScrollControl::SmallChange() const { return sliderOf(this)->singleStep(); }
int ScrollControl::LargeChange() const { return sliderOf(this)->pageStep(); }
void ScrollControl::setMin(int value) { sliderOf(this)->setMinimum(value); }
void ScrollControl::setMax(int value) { sliderOf(this)->setMaximum(value); }
void ScrollControl::setSmallChange(int value) { sliderOf(this)->setSingleStep(value); }
void ScrollControl::setLargeChange(int value) { sliderOf(this)->setPageStep(value); }

void ScrollControl::setValue(int value)
{
    if (value < Min() || value > Max())
        runtime::raise(runtime::err::InvalidPropertyValue);
    sliderOf(this)->setValue(value);
}

void ScrollControl::captureDesign()
{
    Control::captureDesign();
    designMin_ = Min();
    designMax_ = Max();
    designValue_ = Value();
}

void ScrollControl::restoreDesign()
{
    Control::restoreDesign();
    QSignalBlocker quiet(sliderOf(this));
    setMin(designMin_);
    setMax(designMax_);
    sliderOf(this)->setValue(designValue_);
}

HScrollBar::HScrollBar(Form *form, const QString &name, Control *container)
    : ScrollControl(form, Kind::HScrollBar, name, container)
{
    setMax(32767);
    setLargeChange(1);
}

Slider::Slider(Form *form, const QString &name, Control *container)
    : ScrollControl(form, Kind::Slider, name, container)
{
    setMax(10);
    setLargeChange(5);
}

// --- RichTextBox --------------------------------------------------------------

namespace {

QTextEdit *editOf(const Control *control)
{
    return static_cast<QTextEdit *>(control->widget());
}

} // namespace

RichTextBox::RichTextBox(Form *form, const QString &name, Control *container)
    : TextedControl(form, Kind::RichTextBox, name, container)
{
    auto *edit = new QTextEdit;
    edit->setAcceptRichText(false);
    QObject::connect(edit, &QTextEdit::textChanged, edit, [this] { fire(Change); });
    attach(edit);
}

QString RichTextBox::Text() const
{
    return toPlatformText(editOf(this)->toPlainText());
}

void RichTextBox::setText(const QString &text)
{
    editOf(this)->setPlainText(toWidgetText(text));
}

int RichTextBox::SelStart() const
{
    return toPlatformPosition(editOf(this)->toPlainText(),
                              editOf(this)->textCursor().selectionStart());
}

void RichTextBox::setSelStart(int start)
{
    QTextCursor cursor = editOf(this)->textCursor();
    const QString text = Text();
    cursor.setPosition(toWidgetPosition(text, std::clamp(start, 0, int(text.size()))));
    editOf(this)->setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    return int(SelText().size());
}

void RichTextBox::setSelLength(int length)
{
    const QString text = Text();
    const int start = SelStart();
    length = std::clamp(length, 0, int(text.size()) - start);
    QTextCursor cursor = editOf(this)->textCursor();
    cursor.setPosition(toWidgetPosition(text, start));
    cursor.setPosition(toWidgetPosition(text, start + length), QTextCursor::KeepAnchor);
    editOf(this)->setTextCursor(cursor);
}

QString RichTextBox::SelText() const
{
    QString selected = editOf(this)->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return toPlatformText(selected);
}

void RichTextBox::setSelText(const QString &text)
{
    editOf(this)->textCursor().insertText(toWidgetText(text));
}

namespace {

// The format of the selection's first character (the character after the
// cursor when nothing is selected).
QTextCharFormat selectionFormat(const QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(cursor.selectionStart());
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

} // namespace

long RichTextBox::SelColor() const
{
    const QTextCharFormat format = selectionFormat(editOf(this));
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        return gdi::fromQColor(editOf(this)->palette().color(QPalette::Text));
    return gdi::fromQColor(format.foreground().color());
}

void RichTextBox::setSelColor(long color)
{
    QTextCharFormat format;
    format.setForeground(gdi::toQColor(color));
    QTextCursor cursor = editOf(this)->textCursor();
    cursor.mergeCharFormat(format);
    editOf(this)->mergeCurrentCharFormat(format);
}

bool RichTextBox::SelBold() const
{
    return selectionFormat(editOf(this)).fontWeight() >= QFont::Bold;
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    QTextCursor cursor = editOf(this)->textCursor();
    cursor.mergeCharFormat(format);
    editOf(this)->mergeCurrentCharFormat(format);
}

double RichTextBox::TextHeight() const
{
    const QTextEdit *edit = editOf(this);
    const int frame = edit->frameWidth();
    // A copy of the text laid out at the box's width, so that the box itself
    // keeps its layout and its scroll position.
    std::unique_ptr<QTextDocument> laid(edit->document()->clone());
    laid->setTextWidth(std::max(1.0, Width() / Screen::TwipsPerPixelX() - 2 * frame));
    return pixelsToTwipsY(laid->size().height() + 2 * frame);
}

bool RichTextBox::Locked() const { return editOf(this)->isReadOnly(); }
void RichTextBox::setLocked(bool on) { editOf(this)->setReadOnly(on); }

long RichTextBox::BackColor() const
{
    return gdi::fromQColor(editOf(this)->palette().color(QPalette::Base));
}

void RichTextBox::setBackColor(long color)
{
    QPalette palette = editOf(this)->palette();
    palette.setColor(QPalette::Base, gdi::toQColor(color));
    editOf(this)->setPalette(palette);
}

} // namespace ui
