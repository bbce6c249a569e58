#pragma once
// The application shell: start-up, the command loop that shows the main
// window and runs the command chosen there, the command table, shut-down.
#include <QString>
#include <QStringList>

#include <functional>

namespace ui {
class Form;
}

namespace shell {

// --- the command table --------------------------------------------------------
// Every command word of the loop is a row; the subsystem that owns a routine
// fills its row at start. A word in no row, or whose routine is not filled
// yet, runs nothing.
using Routine = std::function<void()>;
// False when the word is no command word of the table.
bool setcommand(const QString &word, Routine routine);
// The words of the table, in the order they are compared.
QStringList commandwords();
// Runs the routine of the word; false when none ran.
bool runcommand(const QString &word);
// Empties every row (a test starts afresh); the shell's own rows are filled
// again.
void resetcommands();

// --- start-up and the loop ------------------------------------------------------
// The program's entry point; returns when the program ends.
void startup();
// The command-line data set of start-up: opens the path named by the
// arguments when they hold ".xy" in any letter case. False when the program
// must end (the file could not be read, or the choice ended it).
bool opencmdlineset(const QString &arguments);
// Runs passes until the command word is "progend" or "progdied".
void commandloop();

QString stripquotes(QString &text);
void setsharing();
void checkspeed();
// The language letter from settings key 2: "fra" F, "eng" A, "usa" U,
// anything else A.
void getlang();
void opendataset();
void refreshupdmenus();
void updmenusifasked();

// --- shut-down ------------------------------------------------------------------
// Unloads the form, then shuts down.
void quitprogram(ui::Form &form);
// The close box of form n, which never refuses the close: the confirmation
// asked, the program left on 6, the form shown again modally on 99 (a system
// close the user refused). Returns the answer; on 1 (the user stays in the
// program) the caller cancels its command.
int answerclosebox(ui::Form &form, int n, int unloadMode);
// Saves the tunings and the data set, marks the program ending, writes the
// settings keys 2, 8, 3, 4, 5, deletes the per-window files, hides the main
// window and leaves "progdied". A failing step is reported and the others
// still run.
void shutdown();

} // namespace shell
