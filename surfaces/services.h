#pragma once
// The services of the messages subsystem that the drawing layer calls, in
// the forms its routines use them.
#include "messages/msgbox.h"
#include "platform/runtime/vberror.h"

#include <QString>

#include <functional>

namespace surfaces::services {

// The system's message box: with answerwanted 0 it shows the text with OK
// only and answers 1, otherwise it answers the button pressed.
int msgbox(int answerwanted, const QString &text, int style, const QString &title);
// The question box: the button pressed.
messages::BoxReply msgask(const QString &text, int style, const QString &title);
// The platform's plain box (OK only, the application's title).
void plainbox(const QString &text);

// The object-error box with no error pending: a warning answered with OK,
// which the callers take as "retry" (0).
int objerror();

// Runs one step of a routine with the common error handler (the error text,
// ". " and message 698 in the Yes/No box); false once the user answered No
// and the operation was abandoned (later steps must not run).
bool step(const std::function<void()> &body);

} // namespace surfaces::services
