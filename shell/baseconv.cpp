/*
 * Converts whole numbers between decimal and the bases 2 to 16 in a dialogue with the user.
 * testbin asks a decimal number, then a base, and passes both to todigits. testbin2 asks the base
 * first, since the typed digits are checked against it, and then calls fromdigits. Both put their
 * questions through ask and askbase and end without a result when a box is closed or left empty.
 * getbit stands apart from the dialogues and works on a number its caller holds.
 */
#include "shell/baseconv.h"

#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "platform/companion/choices.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"

#include <cmath>
#include <optional>

namespace shell {

namespace {

using messages::msgtext;

// The command ends as cancelled.
void cancelcommand()
{
    messages::setcancel();
    ui::Screen::setMousePointer(ui::vbDefault);
    messages::abortop();
}

// One question of the commands: nullopt when the box was closed by its frame
// or the answer is empty (the command then ends quietly).
std::optional<QString> ask(const QString &prompt)
{
    QString answer;
    if (messages::askbox(answer, prompt, msgtext(1040), QStringLiteral("0"), 0, 0) != ui::Outcome::answered
        || answer.isEmpty())
        return std::nullopt;
    return answer;
}

// Asks the base until one from 2 to 16 is given; 0 when the command ends.
std::int16_t askbase(int prompt)
{
    for (;;) {
        const std::optional<QString> answer = ask(msgtext(prompt));
        if (!answer)
            return 0;
        QString text = *answer;
        const double lead = runtime::Val(text);
        // The range is tested on the double first, so that CInt cannot overflow on a large entry.
        // A refused text simply brings the question back.
        if (lead > 32767 || lead <= 0 || isnumtext(text) != -1)
            continue;
        const std::int16_t base = runtime::CInt(text);
        if (base >= 2 && base <= 16)
            return base;
    }
}

// Takes a digit of either case, so "f" and "F" both give 15. The -1 for any other character is
// what testbin2 refuses on.
int digitvalue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

void showresult(const QString &text)
{
    messages::msgbox(0, text, ui::vbInformation, QStringLiteral("information"));
}

} // namespace

QString todigits(std::int32_t value, std::int16_t base)
{
    // The magnitude is taken in 64 bits because that of -2147483648 does not fit in 32.
    if (value < 0)
        return QStringLiteral("-") + QString::number(-qint64(value), base).toUpper();
    // One count per position: the largest value, 2147483647, needs 31 digits in base 2.
    int counts[32] = {};
    double rest = value;
    // Takes away the highest power that fits as often as it fits. 255 in base 16 gives 15 times
    // 16, then 15 times 1: "FF". The base must be at least 2; with 0 the inner loop would not end.
    for (int p = 31; p >= 0; --p) {
        const double weight = std::pow(double(base), p);
        while (weight <= rest) {
            rest -= weight;
            ++counts[p];
        }
    }
    QString digits;
    for (int p = 31; p >= 0; --p) {
        if (digits.isEmpty() && counts[p] == 0)
            continue;
        digits += QChar(counts[p] < 10 ? u'0' + counts[p] : u'A' + counts[p] - 10);
    }
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

std::int32_t fromdigits(const QString &text, std::int16_t base)
{
    std::int32_t total = 0;
    const int n = int(text.size());
    for (int i = 1; i <= n; ++i) {
        const QChar c = text.at(n - i);
        // Digits are not compared with the base here; testbin2 does that before it calls.
        const int letter = c.toUpper() >= u'A' && c.toUpper() <= u'F' ? digitvalue(c) : -1;
        const double value = letter >= 0 ? letter : runtime::Val(QString(c));
        messages::ErrorScope scope(messages::HandlerForm::Unexpected);
        // Works from the last character up: "1F" in base 16 adds 15, then 16, giving 31. When CLng
        // throws, the assignment is not reached and total keeps its previous sum.
        scope.step([&] { total = runtime::CLng(total + std::pow(double(base), i - 1) * value); });
        if (scope.abandoned())
            return 0;
    }
    return total;
}

// Takes the weights 128 down to 1 out of value: 5 is 4 + 1, so k = 3 gives "1" and k = 2 gives
// "0". A value from 0 to 255 ends at 0, so a caller that wants several bits must set it again
// before each call. A k outside 1 to 8 gives "0".
QString getbit(std::int16_t &value, std::int16_t &k)
{
    int bits[9] = {};
    for (int b = 8; b >= 1; --b) {
        const int weight = 1 << (b - 1);
        if (weight <= value) {
            bits[b] = 1;
            value = std::int16_t(value - weight);
        }
    }
    return k >= 1 && k <= 8 && bits[k] == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

void testbin()
{
    shell.cmdword.clear();
    QString prompt = msgtext(1039);
    std::int32_t number = 0;
    for (;;) {
        const std::optional<QString> answer = ask(prompt);
        if (!answer)
            return;
        try {
            number = runtime::CLng(*answer);
            break;
        } catch (const runtime::vberror &error) {
            if (error.number() == runtime::err::Overflow) {
                // Built from message 1039 each time, so that repeated overflows do not pile up
                // notes in the prompt.
                prompt = msgtext(1039) + QStringLiteral(".") + shell.nl + msgtext(1046);
                continue;
            }
            messages::ErrorScope scope(messages::HandlerForm::Unexpected);
            // Thrown again inside the scope so that the message handler deals with it; if the user
            // goes on, the conversion runs with 0.
            scope.step([&] { throw error; });
            if (scope.abandoned())
                return;
            number = 0;
            break;
        }
    }
    const std::int16_t base = askbase(1041);
    if (base == 0)
        return;
    const QString digits = todigits(number, base);
    const QString text = french() ? QStringLiteral("Resultat de la conversion de :") + QString::number(number)
                                        + QStringLiteral(" en base : ") + QString::number(base)
                                        + QStringLiteral(" = ") + shell.nl + digits
                                  : QStringLiteral("Result of the conversion of :") + QString::number(number)
                                        + QStringLiteral(" in base : ") + QString::number(base)
                                        + QStringLiteral(" = ") + shell.nl + digits;
    showresult(text);
}

void testbin2()
{
    shell.cmdword.clear();
    const std::int16_t base = askbase(1043);
    if (base == 0)
        return;
    QString prompt = msgtext(1042);
    QString typed;
    for (;;) {
        const std::optional<QString> answer = ask(prompt);
        if (!answer)
            return;
        typed = *answer;
        try {
            // Tests whether the weight of the first digit fits in 32 bits: in base 2, 31
            // characters pass (2^30) and 32 do not (2^31). The sum may still overflow, as
            // "FFFFFFFF" in base 16 does, and fromdigits handles that.
            runtime::CLng(std::pow(double(base), typed.size() - 1));
        } catch (const runtime::vberror &) {
            prompt = msgtext(1042) + QStringLiteral(".") + shell.nl + msgtext(1047);
            continue;
        }
        int refusal = 0;
        for (QChar c : typed) {
            const int value = digitvalue(c);
            if (value < 0) {
                refusal = 1044;
                break;
            }
            // A digit must be below the base: "2" is refused in base 2. A minus sign already
            // failed the test above, so only unsigned texts get through.
            if (value >= base) {
                refusal = 1045;
                break;
            }
        }
        if (refusal == 0)
            break;
        // No ends the command as a cancelled operation, whereas closing the input box just
        // returns.
        if (messages::msgask(msgtext(refusal), ui::vbYesNo + ui::vbCritical, msgtext(98)) != ui::vbYes) {
            cancelcommand();
            return;
        }
    }
    const std::int32_t value = fromdigits(typed, base);
    // fromdigits returns 0 both for a true zero and for an abandoned sum; the cancel flag tells
    // them apart.
    if (messages::cancelled())
        return;
    const QString text = french() ? QStringLiteral("Resultat de la conversion de :") + typed
                                        + QStringLiteral(" de base : ") + QString::number(base)
                                        + QStringLiteral(" en décimal = ") + shell.nl + QString::number(value)
                                  : QStringLiteral("Result of the conversion of :") + typed
                                        + QStringLiteral(" in base : ") + QString::number(base)
                                        + QStringLiteral(" to decimal = ") + shell.nl + QString::number(value);
    showresult(text);
}

void testbin3()
{
    companion::cboxc(ascof(shell.langletter), 1);
}

} // namespace shell
