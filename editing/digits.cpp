#include "editing/digits.h"

#include "editing/names.h"
#include "messages/messages.h"
#include "messages/prompt.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "platform/runtime/convert.h"
#include "shell/utils.h"

#include <cmath>

namespace editing {

namespace {

// Rounded to the nearest whole number, halves to even as the runtime's
// integer conversion does.
long nearest(const QString &number)
{
    return std::lrint(runtime::Val(number));
}

// The out-of-range note in the prompt window, answered by OK only.
void rangemessage()
{
    // A notice without Cancel; its close box leaves the cancel flag, which
    // closes the digits question asked again after it.
    ui::goeson(messages::showprompt(messages::msgtext(160, 1), QStringLiteral("n"), false));
}

// The digits answer for one axis; sumrefusal is what a refused "a+b" gives.
std::int16_t parsedigits(std::int16_t &target, std::int16_t sumrefusal)
{
    QString &answer = msg.answer;
    const qsizetype plus = answer.indexOf(u'+');
    if (plus < 0) {
        if (shell::isnumtext(answer) == 0)
            return 1;
        const long count = nearest(answer);
        if (count >= 2 && count <= 7) {
            target = std::int16_t(count);
            return target;
        }
        rangemessage();
        return 0;
    }
    // The part after the sign is read with as many characters as the part
    // before it: one digit each for the answers the question asks for.
    QString before = answer.left(plus);
    QString after = answer.right(plus);
    if (shell::isnumtext(before) == 0 || shell::isnumtext(after) == 0)
        return 1;
    const long a = nearest(before), b = nearest(after);
    if (a + b >= 2 && a + b <= 7) {
        target = std::int16_t(10 * a + b + 10);
        return target;
    }
    rangemessage();
    return sumrefusal;
}

} // namespace

std::int16_t parsexdigits()
{
    return parsedigits(plot::frame::pf.xdigits, 0);
}

std::int16_t parseydigits()
{
    return parsedigits(plot::frame::pf.ydigits, 1);
}

QString mergebits(std::int16_t &code, std::int16_t &flag)
{
    flag = std::int16_t(flag + 32);
    if (code >= 256 || flag >= 256) {
        messages::msgbox(0, messages::msgtext(1038), ui::vbCritical, messages::msgtext(98));
        return QStringLiteral("undef");
    }
    int highest = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (flag & (1 << bit))
            highest = bit + 1;
    const int low = (1 << highest) - 1;
    code = std::int16_t((code & ~low & 0xFF) | (flag & low));
    flag = 0;
    return QString(QChar(code));
}

} // namespace editing
