#include "platform/companion/messagebox.h"

#include "platform/companion/marks.h"

#include "platform/gdi/color.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/events.h"
#include "platform/ui/form.h"
#include "platform/ui/onscreen.h"
#include "platform/ui/realinput.h"
#include "platform/ui/script.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QFontMetrics>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace companion {

namespace {

struct Button {
    const char *word;
    std::int16_t code;
    const char *english;
    const char *french;
};

constexpr Button buttons[] = {
    {"ok", 1, "OK", "OK"},           {"cancel", 2, "Cancel", "Annuler"},
    {"abort", 3, "Abort", "Abandonner"}, {"retry", 4, "Retry", "Réessayer"},
    {"ignore", 5, "Ignore", "Ignorer"},  {"yes", 6, "Yes", "Oui"},
    {"no", 7, "No", "Non"},
};

const Button &buttonOf(std::int16_t code)
{
    for (const Button &button : buttons) {
        if (button.code == code)
            return button;
    }
    return buttons[0];
}

// The answers of a buttons letter, in the order the buttons stand. The
// letter "x" (a style value outside the button sets) shows OK alone.
std::vector<std::int16_t> buttonSet(std::int16_t letter)
{
    switch (letter) {
    case 'b': return {1, 2};
    case 'c': return {3, 4, 5};
    case 'd': return {6, 7, 2};
    case 'e': return {6, 7};
    case 'f': return {4, 2};
    default: return {1};
    }
}

QStyle::StandardPixmap iconOf(std::int16_t letter, bool *any)
{
    *any = true;
    switch (letter) {
    case 'a': return QStyle::SP_MessageBoxCritical;
    case 'b': return QStyle::SP_MessageBoxQuestion;
    case 'c': return QStyle::SP_MessageBoxWarning;
    case 'd': return QStyle::SP_MessageBoxInformation;
    default: *any = false; return QStyle::SP_MessageBoxInformation;
    }
}

QString decodeRun(const std::int16_t *codes, int length)
{
    QString text;
    for (int i = 0; i < length; ++i) {
        if (codes[i] != 0)
            text += runtime::cp1252::decodeByte(static_cast<unsigned char>(codes[i] & 0xFF));
    }
    return text;
}

QString captionOf(const MessageTexts &texts)
{
    if (texts.title.isEmpty())
        return texts.prodtitle;
    return texts.prodtitle + QStringLiteral(" - ") + texts.title;
}

std::int16_t scriptedAnswer(const MessageTexts &texts, const std::vector<std::int16_t> &codes)
{
    ui::Script &script = ui::Script::instance();
    const QString what = QStringLiteral("the companion message box \"%1\": \"%2\"")
                             .arg(texts.title, texts.text);
    const std::optional<QString> reply = script.answerFor(QStringLiteral("box"), what, texts.title, texts.text);
    if (!reply)
        return 2;
    for (std::int16_t code : codes) {
        if (reply->compare(QLatin1String(buttonOf(code).word), Qt::CaseInsensitive) == 0)
            return code;
    }
    script.failure(QStringLiteral("%1 has no button '%2'").arg(what, *reply));
    return 2;
}

// The box's window: icon and text above a row of buttons. It is a form, so
// that a script can find it by its name (wait, snap) before answering it.
class MessageWindow : public ui::Form {
public:
    MessageWindow(std::int16_t langcode, const MessageTexts &texts, const std::int16_t *boxstyle,
                  const std::vector<std::int16_t> &codes)
        : ui::Form(QStringLiteral("messagef")), codes_(codes)
    {
        setCaption(captionOf(texts));
        ui::centreonshow(*this);
        if (boxstyle[3] == 'c')
            setWindowFlag(Qt::WindowStaysOnTopHint);
        pressed = codes.size() == 1 ? codes.front() : std::int16_t(2);
        auto *content = new QWidget(clientArea());
        content->setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(content);
        layout->addLayout(textRow(content, texts.text, boxstyle[1]));
        layout->addLayout(buttonRow(content, langcode, boxstyle[2]));
        auto *outer = new QVBoxLayout(clientArea());
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(content);
        content->adjustSize();
        QWidget::resize(content->size());
        // The caption shows whole in the title bar, beside the title bar's
        // own icon and buttons: a short text does not make a narrow box.
        const int captionWidth = QFontMetrics(QApplication::font()).horizontalAdvance(windowTitle()) + CaptionRoom;
        if (width() < captionWidth)
            QWidget::resize(captionWidth, height());
        // The answer the box offers first is the one Enter gives, and has
        // the focus as the box comes up.
        if (default_)
            default_->setFocus();
        // The lines shown are also printed on the form's own surface, which
        // the content covers, so that a script's `text messagef FILE` saves
        // the box's text as a person reads it.
        for (const QString &line : showmarks(texts.text).text.split(u'\n'))
            Print(line);
    }

    std::int16_t pressed;

protected:
    // Enter presses the default button, Escape closes the box, as in a
    // dialog.
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && default_)
            default_->click();
        else if (event->key() == Qt::Key_Escape)
            close();
        else
            ui::Form::keyPressEvent(event);
    }

private:
    QHBoxLayout *textRow(QWidget *content, const QString &text, std::int16_t iconLetter)
    {
        auto *row = new QHBoxLayout;
        bool hasIcon = false;
        const QStyle::StandardPixmap icon = iconOf(iconLetter, &hasIcon);
        if (hasIcon) {
            auto *picture = new QLabel(content);
            picture->setPixmap(style()->standardIcon(icon).pixmap(32, 32));
            picture->setAlignment(Qt::AlignTop);
            row->addWidget(picture);
        }
        // The marks become emphasis; the box measures the text as shown, so
        // a long passage set on its own line is what makes the box wrap.
        const ShownText shown = showmarks(text);
        auto *label = new QLabel(richtext(shown), content);
        label->setObjectName(QStringLiteral("text"));
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(measureshown(shown.text).widest > WrapColumns);
        row->addWidget(label, 1);
        return row;
    }

    QHBoxLayout *buttonRow(QWidget *content, std::int16_t langcode, std::int16_t defaultLetter)
    {
        auto *row = new QHBoxLayout;
        row->addStretch();
        const size_t defaultIndex = defaultLetter == 'c' ? 2 : defaultLetter == 'b' ? 1 : 0;
        for (size_t i = 0; i < codes_.size(); ++i) {
            const Button &button = buttonOf(codes_[i]);
            auto *push = new QPushButton(
                QString::fromUtf8(langcode == 'F' ? button.french : button.english), content);
            push->setObjectName(QLatin1String(button.word));
            if (i == defaultIndex || (defaultIndex >= codes_.size() && i == 0)) {
                push->setDefault(true);
                default_ = push;
            }
            const std::int16_t code = codes_[i];
            QObject::connect(push, &QPushButton::clicked, this, [this, code] {
                pressed = code;
                Hide();
            });
            row->addWidget(push);
        }
        row->addStretch();
        return row;
    }

    // The room a title bar keeps beside its caption, in pixels.
    static constexpr int CaptionRoom = 120;

    // Lines longer than this wrap; shorter texts keep their own line breaks.
    static constexpr int WrapColumns = 90;

    std::vector<std::int16_t> codes_;
    QPushButton *default_ = nullptr;
};

// Runs the events of a moment, while a script acts on the shown box.
void runEventsBriefly()
{
    const runtime::UserWait wait;
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows the box and returns the pressed button. Under a script the answer
// comes from the script's "box" line; actions queued before it that name the
// box (wait, snap) run against the shown box first.
std::int16_t showBox(std::int16_t langcode, const MessageTexts &texts, const std::int16_t *boxstyle)
{
    const std::vector<std::int16_t> codes = buttonSet(boxstyle[0]);
    ui::Script &script = ui::Script::instance();
    if (script.active() && !script.nextActsOn(QStringLiteral("messagef")))
        return scriptedAnswer(texts, codes);

    MessageWindow window(langcode, texts, boxstyle, codes);
    if (!script.active()) {
        window.Show(ui::vbModal, QApplication::activeWindow());
        return window.pressed;
    }
    window.Show(ui::vbModeless);
    const qsizetype failures = script.failures().size();
    while (window.isVisible() && (script.nextActsOn(window.Name()) || ui::realinput::onItsWay())
           && script.failures().size() == failures)
        runEventsBriefly();
    if (script.failures().size() != failures)
        return 2;
    // Answered by real keys or a real click, as a person answers it.
    if (!window.isVisible())
        return window.pressed;
    return scriptedAnswer(texts, codes);
}

// The warning window: its back colour can be keyed out, leaving the text.
class WarningBox : public QWidget {
public:
    WarningBox(const QString &text, long colour) : text_(text), colour_(colour)
    {
        setObjectName(QStringLiteral("zboxz"));
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_TranslucentBackground);
        resize(360, 120);
    }
    void setKey(long colour) { key_ = colour; update(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (colour_ != key_)
            painter.fillRect(rect(), gdi::toQColor(colour_));
        // The text centred both ways, with its marks shown as in the
        // message box.
        QTextDocument document;
        QTextOption centred(Qt::AlignHCenter);
        centred.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(centred);
        document.setDefaultFont(font());
        document.setHtml(richtext(showmarks(text_)));
        const QRect inside = rect().adjusted(8, 8, -8, -8);
        document.setTextWidth(inside.width());
        const qreal top = inside.top() + std::max<qreal>(0, (inside.height() - document.size().height()) / 2);
        painter.translate(inside.left(), top);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
    }

private:
    QString text_;
    long colour_;
    long key_ = -1;
};

QPointer<WarningBox> warning;

} // namespace

MessageTexts unpackmessage(const std::int16_t *buffer, int textlength, int prodlength,
                           int titlelength)
{
    return {decodeRun(buffer + MessageTextStart, textlength),
            decodeRun(buffer + MessageProdStart, prodlength),
            decodeRun(buffer + MessageTitleStart, titlelength)};
}

std::int16_t messagef(std::int16_t langcode, std::int16_t textlength, std::int16_t prodlength,
                      std::int16_t titlelength, std::int16_t widest, std::int16_t linecount,
                      const std::int16_t *boxstyle, const std::int16_t *buffer)
{
    (void)linecount;
    (void)widest;
    return showBox(langcode, unpackmessage(buffer, textlength, prodlength, titlelength), boxstyle);
}

std::int16_t messagep(std::int16_t langcode, std::int16_t textlength, std::int16_t prodlength,
                      std::int16_t titlelength, std::int16_t widest, std::int16_t linecount,
                      const std::int16_t *boxstyle, const std::int16_t *buffer,
                      std::int16_t &reserved)
{
    reserved = 0;
    messagef(langcode, textlength, prodlength, titlelength, widest, linecount, boxstyle, buffer);
    return 1;
}

std::int16_t messagej(std::int16_t a, std::int16_t b, const std::int16_t *codes,
                      std::int16_t &busynotice)
{
    (void)a;
    (void)b;
    (void)codes;
    (void)busynotice;
    return 0;
}

QWidget *zboxz(std::int16_t langcode, std::int16_t kind, std::int16_t n, long colour,
               const QString &text)
{
    (void)langcode;
    (void)kind;
    (void)n;
    hidewarning();
    warning = new WarningBox(text, colour);
    warning->setAttribute(Qt::WA_DeleteOnClose);
    warning->show();
    return warning;
}

void setcolorkey(QWidget *window, int alpha, long colour)
{
    (void)alpha;
    if (auto *box = dynamic_cast<WarningBox *>(window))
        box->setKey(colour);
}

void initdef() {}

void hidewarning()
{
    if (warning)
        warning->close();
}

} // namespace companion
