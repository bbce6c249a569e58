#pragma once
// The message boxes of the drawing routines and the joined texts of their
// catalogue messages.
#include "platform/runtime/vberror.h"

#include "platform/ui/dialogs.h"

#include <QString>

#include <cstdint>

namespace drawings::box {

// A notice with its OK button.
void notice(const QString &text, std::int16_t icon, const QString &title);
// A Yes/No question; true for Yes.
bool askyes(const QString &text, std::int16_t icon, const QString &title);

// The end of a drawing command after a run-time error: the error's
// description and location in an OK-only critical box titled message 98,
// then the cancel flag and the end of the operation; it never resumes.
void runfailure(const runtime::vberror &error);

// The catalogue message n; the title message 98 "error message".
QString msg(int n);
QString errortitle();
// The literal title "information", the same in both languages.
QString infotitle();
// Messages joined by a line break of the shell.
QString joinlines(const QString &first, const QString &second);

} // namespace drawings::box
