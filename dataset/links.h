#pragma once
// What the data set routines use of the application shell and of the error
// convention, in one place: the operation flags (cancel flag, file-error
// flag, operation counter), the file-error dialogue, the end of an abandoned
// operation, the module word and the main window's Save item. Each one
// forwards to its owner.
#include <QString>

namespace dataset::link {

// The cancel flag is "O".
bool cancelled();
// cancelflag "O" and opcount + 1 (the operation is abandoned; files stay open).
void setcancel();
// cancelflag "O" only.
void markcancelled();
// opcount + 1.
void countop();
// closes every file, opcount + 1, clears the chain flag.
void abortop();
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

// Enables (-1) or disables (0) the Save item of the main window, when loaded.
void majsavemnu(int enable);

} // namespace dataset::link
