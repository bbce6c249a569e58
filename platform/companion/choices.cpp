/*
 * Shows the small dialogs called by the shell commands and turns their outcome into plain numbers
 * or codes. openfile and kboxk ask the script for an answer when one is active and open a Qt
 * dialog otherwise. cboxc and lboxl create a form, set its language, show it modally and unload it
 * before they return. In the conversions window the four boxes share one handler, changed, which
 * rewrites the other three from the one that was edited.
 */
#include "platform/companion/choices.h"

#include "platform/gdi/color.h"
#include "platform/runtime/cp1252.h"
#include "platform/ui/onscreen.h"
#include "platform/ui/script.h"

#include <QColorDialog>
#include <QFileDialog>

#include <optional>

namespace companion {

namespace {

// Writes all 256 elements: the length in element 0, the codes from element 1 and zeros after them.
// A text of more than 255 bytes is cut.
void fillCodes(std::int16_t *codes, const QString &text)
{
    const QByteArray bytes = runtime::cp1252::encode(text).left(255);
    for (int i = 0; i < 256; ++i)
        codes[i] = 0;
    codes[0] = std::int16_t(bytes.size());
    // Going through an unsigned byte keeps accented letters positive: byte 0xE9 is stored as 233,
    // where a signed char would give -23.
    for (int i = 0; i < bytes.size(); ++i)
        codes[i + 1] = std::int16_t(std::uint8_t(bytes[i]));
}

// A missing answer and the word "cancel" both give nullopt, so the callers handle them as one
// case.
std::optional<QString> scriptAnswer(const QString &what)
{
    const std::optional<QString> reply = ui::Script::instance().answerFor(QStringLiteral("dialog"), what);
    if (!reply || *reply == QLatin1String("cancel"))
        return std::nullopt;
    return reply;
}

// The digits of a value in a base, capitals; the value is not negative.
QString digitsOf(qint64 value, int base)
{
    return QString::number(value, base).toUpper();
}

} // namespace

std::int16_t openfile(std::int16_t *codes, std::int16_t)
{
    QString path;
    // Under a script no dialog is opened, since it would wait for a user.
    if (ui::Script::instance().active()) {
        const std::optional<QString> reply = scriptAnswer(QStringLiteral("the companion's picture file choice"));
        if (!reply)
            return 0;
        path = *reply;
    } else {
        path = QFileDialog::getOpenFileName(nullptr, QStringLiteral("bmp"), QString(),
                                            QStringLiteral("bitmaps (*.bmp)"), nullptr,
                                            QFileDialog::DontUseNativeDialog);
        // getOpenFileName returns an empty string when the user cancels; codes is then left
        // untouched.
        if (path.isEmpty())
            return 0;
    }
    fillCodes(codes, path);
    return 1;
}

long kboxk(std::int16_t langcode, std::int16_t)
{
    const bool french = langcode == 'F';
    const QString title = french ? QStringLiteral("Couleur de fond des hachures")
                                 : QStringLiteral("Hatch brush back colour");
    if (ui::Script::instance().active()) {
        const std::optional<QString> reply = scriptAnswer(QStringLiteral("the hatch colour dialog"));
        if (!reply)
            return 0;
        bool ok = false;
        const long colour = reply->toLong(&ok);
        // The answer must be a decimal number; one that cannot be read counts as no colour.
        return ok ? colour : 0;
    }
    const QColor chosen = QColorDialog::getColor(Qt::white, nullptr, title, QColorDialog::DontUseNativeDialog);
    // A cancelled colour dialog returns an invalid colour, which becomes 0, the same number as
    // black.
    return chosen.isValid() ? gdi::fromQColor(chosen) : 0;
}

ConversionsWindow::ConversionsWindow() : ui::Form(QStringLiteral("cboxc"))
{
    ui::centreonshow(*this);
    setWidth(4800);
    setHeight(3000);
    ui::Label *labels[] = {&Label1, &Label2, &Label3, &Label4};
    ui::TextBox *boxes[] = {&Text1, &Text2, &Text3, &Text4};
    const int bases[] = {10, 16, 8, 2};
    for (int i = 0; i < 4; ++i) {
        labels[i]->Move(120, 150 + i * 500, 1400, 300);
        boxes[i]->Move(1600, 120 + i * 500, 2900, 330);
        // A copy made for each turn of the loop, so that every handler keeps the base of its own
        // box.
        const int base = bases[i];
        boxes[i]->Change = [this, base] { changed(base); };
    }
    Command1.Move(1800, 2200, 1200, 375);
    Command1.setCancel(true);
    // The button only hides the window; cboxc unloads it once Show has returned.
    Command1.Click = [this] { Hide(); };
    setLanguage(false);
}

void ConversionsWindow::setLanguage(bool french)
{
    setCaption(french ? QStringLiteral("Conversions multiples") : QStringLiteral("Multiple conversions"));
    Label1.setCaption(french ? QStringLiteral("décimal") : QStringLiteral("decimal"));
    Label2.setCaption(french ? QStringLiteral("hexadécimal") : QStringLiteral("hexadecimal"));
    Label3.setCaption(french ? QStringLiteral("octal") : QStringLiteral("octal"));
    Label4.setCaption(french ? QStringLiteral("binaire") : QStringLiteral("binary"));
    Command1.setCaption(french ? QStringLiteral("fermer") : QStringLiteral("close"));
}

// Reads the box that belongs to base and rewrites the other three. Typing FF in the hexadecimal
// box gives 255, 377 and 11111111 in the others.
void ConversionsWindow::changed(int base)
{
    // Stops a Change raised by the setText calls below from starting another conversion, which
    // would write over the box being typed in.
    if (updating_)
        return;
    updating_ = true;
    ui::TextBox *boxes[] = {&Text1, &Text2, &Text3, &Text4};
    const int bases[] = {10, 16, 8, 2};
    QString typed;
    for (int i = 0; i < 4; ++i) {
        if (bases[i] == base)
            typed = boxes[i]->Text().trimmed();
    }
    bool ok = false;
    const qint64 value = typed.toLongLong(&ok, base);
    // Accepts 0 to 2147483647. For a negative, larger, unreadable or empty text the other boxes
    // are emptied, so they do not show the result of an earlier number.
    const bool valid = ok && value >= 0 && value <= 0x7FFFFFFF;
    for (int i = 0; i < 4; ++i) {
        // The edited box is left as typed, so its spelling, such as small letters or leading
        // zeros, is not changed under the user's hands.
        if (bases[i] != base)
            boxes[i]->setText(valid ? digitsOf(value, bases[i]) : QString());
    }
    updating_ = false;
}

std::int16_t cboxc(std::int16_t langcode, std::int16_t)
{
    ConversionsWindow window;
    window.setLanguage(langcode == 'F');
    window.Show(ui::vbModal);
    window.Unload();
    return 1;
}

StartChoiceWindow::StartChoiceWindow() : ThreeButtonQuestion(QStringLiteral("lboxl"), {1, 2, -1}, 2, 2)
{
    setLanguage(false);
}

void StartChoiceWindow::setLanguage(bool french)
{
    setCaption(french ? QStringLiteral("Fichier de données") : QStringLiteral("Data file"));
    Label1.setCaption(french ? QStringLiteral("Que voulez-vous faire du fichier de données ?")
                             : QStringLiteral("What do you want to do with the data file?"));
    commande1.setCaption(french ? QStringLiteral("&Tracer") : QStringLiteral("&Plot"));
    commande2.setCaption(french ? QStringLiteral("&Ouvrir") : QStringLiteral("&Open"));
    commande3.setCaption(french ? QStringLiteral("&Quitter") : QStringLiteral("&End"));
}

// The window lives only for this call, so the language is set before it is shown and the answer is
// copied out before it is unloaded.
std::int16_t lboxl(std::int16_t langcode, std::int16_t)
{
    StartChoiceWindow window;
    window.setLanguage(langcode == 'F');
    window.Show(ui::vbModal);
    // Show is modal, so choice is final here; it still holds its starting value when no button was
    // pressed.
    const std::int16_t choice = window.choice;
    window.Unload();
    return choice;
}

} // namespace companion
