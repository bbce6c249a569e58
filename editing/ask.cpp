/*
 * Asks the user questions through the prompt window or a message box and reduces each outcome to a
 * Reply, a button code or a bool. askorback and askclosing build on ask, errorbox and retryorabort
 * on question. A prompt's reply text stays in the shared msg.answer, so yes has to be called
 * before another prompt replaces it.
 */
#include "editing/ask.h"

#include "editing/names.h"
#include "messages/errors.h"
#include "messages/hiddencontrols.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"
#include "platform/ui/dialogs.h"

namespace editing {

bool yes(const QString &mode)
{
    return messages::saidyes(msg.answer, mode);
}

Reply ask(const QString &text, bool needed, bool rich, bool notice)
{
    const ui::Outcome outcome =
        messages::showprompt(text, needed ? QStringLiteral("o") : QStringLiteral("n"), true, rich);
    // Closing the window abandons the whole operation, while cancelling only asks for a step back,
    // which the caller must carry out itself.
    if (outcome == ui::Outcome::closed) {
        messages::abortop();
        return Reply::Stopped;
    }
    if (outcome == ui::Outcome::cancelled) {
        if (notice)
            backnotice();
        return Reply::Back;
    }
    return Reply::Given;
}

void backnotice()
{
    messages::msgbox(0, messages::msgtext(29), ui::vbInformation, messages::msgtext(99));
}

QString hint(int number)
{
    return messages::msgtext(number, 1);
}

QString lang(const char *french, const char *english)
{
    // Both texts are decoded as UTF-8, so accented literals must be stored in that encoding.
    return QString::fromUtf8(shell::french() ? french : english);
}

void say(const QString &line)
{
    surfaces::drz_print(11, 0, line, 0, 0);
}

void showplot()
{
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    plot::window::mainplot().Show(ui::vbModeless);
}

void notice(const QString &text, int style, const QString &title)
{
    messages::msgbox(0, text, std::int16_t(style), title);
}

messages::BoxReply question(const QString &text, int style, const QString &title)
{
    return messages::msgask(text, std::int16_t(style), title);
}

bool askorback(const QString &text, bool needed, bool rich, const char *back)
{
    // False covers Back and Stopped alike, but only Back sets the step code here.
    const Reply reply = ask(text, needed, rich);
    if (reply == Reply::Back)
        messages::setstepcode(QString::fromLatin1(back));
    return reply == Reply::Given;
}

void askclosing(const QString &text)
{
    using messages::MessagesState;
    // A named local, so it lives until ask has returned; a temporary would be gone before the
    // window opens.
    const messages::HiddenControls hidden{&MessagesState::hideprint, &MessagesState::hideclose,
                                          &MessagesState::hidecancel};
    // The reply is dropped, yet closing the window still runs abortop inside ask.
    ask(text, false, false, false);
}

int errorbox(int number, int title)
{
    return question(messages::msgtext(number), ui::vbYesNo + ui::vbQuestion, messages::msgtext(title));
}

bool retryorabort(int number, int title, int icon)
{
    if (question(messages::msgtext(number), ui::vbYesNo + icon, messages::msgtext(title)) == ui::vbYes)
        return true;
    messages::abortop();
    return false;
}

} // namespace editing
