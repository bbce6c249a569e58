/*
 * Wraps the shared message boxes and catalogue texts for drawing commands; runfailure reports
 * through notice before it ends the operation.
 */
#include "drawings/boxes.h"

#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"

namespace drawings::box {

void notice(const QString &text, std::int16_t icon, const QString &title)
{
    // Callers pass the icon alone, since the button set is added here.
    messages::msgbox(0, text, std::int16_t(icon + ui::vbOKOnly), title);
}

bool askyes(const QString &text, std::int16_t icon, const QString &title)
{
    // Any answer other than vbYes counts as a refusal.
    return messages::msgask(text, std::int16_t(icon + ui::vbYesNo), title) == ui::vbYes;
}

void runfailure(const runtime::vberror &error)
{
    messages::errwhere();
    // Reads errwheretext after the errwhere call, so keep that order.
    notice(error.description() + messages::ops.errwheretext, ui::vbCritical, errortitle());
    messages::markcancelled();
    messages::abortop();
}

QString msg(int n)
{
    return messages::msgtext(n);
}

QString errortitle()
{
    return messages::msgtext(98);
}

QString infotitle()
{
    return QStringLiteral("information");
}

QString joinlines(const QString &first, const QString &second)
{
    // An empty second text still leaves the line break at the end.
    return first + shell::shell.nl + second;
}

} // namespace drawings::box
