#pragma once
// The few services of neighbouring subsystems that the drawing layer calls
// and that are not built yet: the system's message box, the object-error box
// and the operation state of the error convention. Every call of the drawing
// layer goes through these functions, so that switching to the real ones
// (messages::msgbox, the shell's objerror, abortop and cancel flag) is a
// change of this file and links.cpp only.
#include "platform/runtime/vberror.h"

#include <QString>

#include <functional>

namespace surfaces::links {

// The system's message box: with answerwanted 0 it shows the text with OK
// only and answers 1, otherwise it answers the button pressed.
int msgbox(int answerwanted, const QString &text, int style, const QString &title);
// The platform's plain box (OK only, the application's title).
void plainbox(const QString &text);

// The object-error box with no error pending: a warning answered with OK,
// which the callers take as "retry" (0).
int objerror();

// The operation state of the error convention, until the shell's lands.
struct OperationState {
    QString cancelflag;  // "O" when the operation was cancelled
    int opcount = 0;
};
inline OperationState ops;

// Ends the current operation: every file closed, the operation counted.
void abortop();
// Marks the operation cancelled ("O") and ends it.
void cancelop();

// The common error handler: the error text, ". " and message 698 in the
// Yes/No box. Yes: true, go on with the next step. No: the operation is
// cancelled and ended, false.
bool resumeafter(const runtime::vberror &error);

// Runs one step of a routine with the common error handler; false once the
// user abandoned the routine (later steps must not run).
bool step(const std::function<void()> &body);

} // namespace surfaces::links
