#pragma once
// The helpers every routine of the modification program shares: its one
// way of asking a question in the prompt window, the bilingual fixed texts,
// the console lines on the main plot picture and the showing of the plot
// window without a wait.
#include "messages/msgbox.h"
#include "platform/ui/dialogs.h"

#include <QString>

namespace editing {

// How a question ended.
enum class Reply {
    Given,     // msg.answer holds the reply
    Back,      // "annul": message 29 was shown, the caller goes to its step
    Stopped,   // the operation was cancelled: abortop has run, leave
};

// Unload the prompt window, put text in msg.prompt, set needanswer ("o"
// when needed) and richpane ("o" when rich), show the window and wait.
// notice false leaves out message 29 on "annul" (the introduction).
Reply ask(const QString &text, bool needed, bool rich, bool notice = true);
// The question asked as ask asks it; false when it did not end with an
// answer. After "annul" the step code is set to back first, the step the
// program returns to ("files", "parasel").
bool askorback(const QString &text, bool needed, bool rich, const char *back);
// The closing notice of a program: asked without its answer being needed,
// the print, close and Cancel buttons left off and message 29 left out.
void askclosing(const QString &text);
// The last answer (msg.answer) read as yes: mode says what an empty or
// unclear answer means ("", "oui", "non": see messages::yesno).
bool yes(const QString &mode = QString());
// Message 29 in a notice box, information icon, title message 99.
void backnotice();
// A catalogue message with its default-answer hint for the prompt window.
QString hint(int number);
// French for the language letter "F", English for every other letter.
QString lang(const char *french, const char *english);
// One line on the plot picture (surface 11), then a new line.
void say(const QString &line);
// pkeymode "ena" and the main plot window shown without waiting.
void showplot();
// A notice box without an answer, and a box with one (its button code).
void notice(const QString &text, int style, const QString &title);
messages::BoxReply question(const QString &text, int style, const QString &title);
// The question box of a wrong answer: catalogue message number, Yes and No
// with the question icon, under the title message title (98, "error
// message", or 118, "invalid entry"): the button pressed.
int errorbox(int number, int title = 98);
// The box of a wrong answer that offers to ask again: catalogue message
// number, Yes and No with the icon given, under the title message title.
// True on Yes; on No the operation is abandoned (abortop) and false.
bool retryorabort(int number, int title, int icon = ui::vbQuestion);

} // namespace editing
