#include "platform/companion/messagebox.h"

#include "platform/gdi/color.h"
#include "platform/runtime/cp1252.h"
#include "platform/ui/script.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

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

// The dialog itself: icon and text above a row of buttons. Its width follows
// the widest line the sender measured, within the screen's reach.
std::int16_t showBox(std::int16_t langcode, const MessageTexts &texts, std::int16_t widest,
                     const std::int16_t *boxstyle)
{
    const std::vector<std::int16_t> codes = buttonSet(boxstyle[0]);
    if (ui::Script::instance().active())
        return scriptedAnswer(texts, codes);

    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("messagef"));
    dialog.setWindowTitle(captionOf(texts));
    if (boxstyle[3] == 'c')
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(&dialog);
    auto *row = new QHBoxLayout;
    bool hasIcon = false;
    const QStyle::StandardPixmap icon = iconOf(boxstyle[1], &hasIcon);
    if (hasIcon) {
        auto *picture = new QLabel(&dialog);
        picture->setPixmap(dialog.style()->standardIcon(icon).pixmap(32, 32));
        picture->setAlignment(Qt::AlignTop);
        row->addWidget(picture);
    }
    auto *label = new QLabel(QString(texts.text).remove(QLatin1Char('\r')), &dialog);
    label->setWordWrap(widest >= 1000 || widest > 90);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label, 1);
    layout->addLayout(row);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    std::int16_t pressed = codes.size() == 1 ? codes.front() : std::int16_t(2);
    const size_t defaultIndex = boxstyle[2] == 'c' ? 2 : boxstyle[2] == 'b' ? 1 : 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const Button &button = buttonOf(codes[i]);
        auto *push = new QPushButton(QString::fromUtf8(langcode == 'F' ? button.french : button.english),
                                     &dialog);
        push->setObjectName(QLatin1String(button.word));
        push->setDefault(i == defaultIndex || (defaultIndex >= codes.size() && i == 0));
        const std::int16_t code = codes[i];
        QObject::connect(push, &QPushButton::clicked, &dialog, [&dialog, &pressed, code] {
            pressed = code;
            dialog.accept();
        });
        buttonRow->addWidget(push);
    }
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    dialog.exec();
    return pressed;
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
        painter.setPen(Qt::black);
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, text_);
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
    return showBox(langcode, unpackmessage(buffer, textlength, prodlength, titlelength), widest,
                   boxstyle);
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
