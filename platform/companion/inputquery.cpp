/*
 * Asks the user for a short text, through a modal dialog or, while a script is active, from the
 * script's reply. inputquery packs its strings into fixed arrays of Windows-1252 codes, hands them
 * to inputqueryu10 and decodes the answer array afterwards. That one array carries the default in
 * and the reply out, so it must be filled before the call.
 */
#include "platform/companion/inputquery.h"

#include "platform/runtime/cp1252.h"
#include "platform/ui/script.h"

#include <QInputDialog>

#include <vector>

namespace companion {

namespace {

// The text of an array: its codes up to the first zero.
QString unpack(const std::int16_t *codes, int size)
{
    QByteArray bytes;
    // The size bound ends the text when the array holds no zero.
    for (int i = 0; i < size && codes[i] != 0; ++i)
        bytes.append(char(codes[i] & 0xFF));
    return runtime::cp1252::decode(bytes);
}

// The codes of text in an array of size elements, the last always zero.
void pack(const QString &text, std::int16_t *codes, int size)
{
    // One element is kept for the closing zero: with size 11, a text of 14 characters keeps its
    // first 10.
    const QByteArray bytes = runtime::cp1252::encode(text).left(size - 1);
    for (int i = 0; i < size; ++i)
        codes[i] = i < bytes.size() ? std::int16_t(static_cast<unsigned char>(bytes[i])) : 0;
}

} // namespace

std::int32_t inputqueryu10(const std::int16_t *title, const std::int16_t *prompt, std::int16_t *answer)
{
    const QString caption = unpack(title, QueryTitleCodes);
    const QString text = unpack(prompt, QueryPromptCodes);
    QString reply;
    ui::Script &script = ui::Script::instance();
    if (script.active()) {
        const std::optional<QString> scripted = script.answerFor(
            QStringLiteral("input"), QStringLiteral("the input query \"%1\"").arg(caption), caption, text);
        // No reply counts as a cancel; returning here leaves the answer array untouched.
        if (!scripted || *scripted == QLatin1String("cancel"))
            return 0;
        reply = *scripted;
    } else {
        QInputDialog dialog;
        dialog.setWindowTitle(caption);
        dialog.setLabelText(text);
        dialog.setTextValue(unpack(answer, QueryAnswerCodes));
        if (dialog.exec() != QDialog::Accepted)
            return 0;
        reply = dialog.textValue();
    }
    pack(reply, answer, QueryAnswerCodes);
    return 1;
}

std::int32_t inputquery(const QString &title, const QString &prompt, const QString &defaultanswer, QString &answer)
{
    std::vector<std::int16_t> titlecodes(QueryTitleCodes);
    std::vector<std::int16_t> promptcodes(QueryPromptCodes);
    std::vector<std::int16_t> answercodes(QueryAnswerCodes);
    pack(title, titlecodes.data(), QueryTitleCodes);
    pack(prompt, promptcodes.data(), QueryPromptCodes);
    pack(defaultanswer, answercodes.data(), QueryAnswerCodes);
    const std::int32_t result = inputqueryu10(titlecodes.data(), promptcodes.data(), answercodes.data());
    QByteArray bytes;
    for (std::int16_t code : answercodes) {
        if (code > 0)
            bytes.append(char(code));
    }
    // Runs after a cancel too: answer then receives the default, cut to 10 characters, so the
    // result must be checked.
    answer = runtime::cp1252::decode(bytes);
    return result;
}

} // namespace companion
