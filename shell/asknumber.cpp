/*
 * Puts one number question in a loop: each pass shows the input box afresh, and the loop ends only
 * through a return, so the caller gets exactly one Asked value.
 */
#include "shell/asknumber.h"

#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/ui/dialogs.h"
#include "shell/utils.h"

namespace shell {

namespace {

bool again(int text, int title)
{
    return messages::msgask(messages::msgtext(text), ui::vbYesNo + ui::vbQuestion, messages::msgtext(title))
           == ui::vbYes;
}

} // namespace

Asked asknumber(const QString &prompt, const QString &title, std::int32_t low, std::int32_t high, int onEmpty,
                QString &answer)
{
    for (;;) {
        if (messages::askbox(answer, prompt, title, QString(), 0, 0) == ui::Outcome::closed)
            return Asked::Closed;
        if (answer.isEmpty()) {
            if (again(97, onEmpty))
                continue;
            return Asked::Empty;
        }
        // On Refused, answer still holds the rejected text, so a caller may use it as a number
        // only after Number.
        if (checknum(answer, low, high) != QLatin1String("ok")) {
            if (again(337, 98))
                continue;
            return Asked::Refused;
        }
        return Asked::Number;
    }
}

} // namespace shell
