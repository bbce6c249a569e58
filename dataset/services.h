#pragma once
// The services of earlier subsystems (the shell and the error convention)
// that the data set routines call, in one place: the file-error flag and the
// operation counter, the file-error dialogue, the module word and the main
// window's Save item. Each one forwards to its owner; the cancel flag is
// messages/errors' own (markcancelled, cancelled, setcancel, abortop).
#include "messages/msgbox.h"

#include <QString>

namespace dataset::link {

// opcount + 1.
void countop();
// fileerr "O" / the flag.
void setfileerr();
bool fileerr();
// The file-error dialogue for the pending error number: 0 retry, 1 go on,
// 2 unrecoverable, 3 an error it does not know. quiet is fileerrquiet.
int fileerror(int number, const QString &path, const QString &shownname);
void seterrchoice(int choice);
// Ends the program after an unrecoverable error.
void shutdown();
// The program is ending (the ending flag is "o").
bool ending();

// The word of the module now running, and the operation shown in error texts.
QString modword();
void setmodword(const QString &word);
void setcurmodule(const QString &name);

// The system's message box: style is buttons + icon (+ 256 for the second
// button as default); with answer 1 the button pressed (1 OK .. 7 No),
// with 0 a notice answering 1.
int msgbox(int answer, const QString &text, int style, const QString &title);
// The question box: the button pressed.
messages::BoxReply msgask(const QString &text, int style, const QString &title);

// Enables (-1) or disables (0) the Save item of the main window, when loaded.
void majsavemnu(int enable);

} // namespace dataset::link
