// The data set routines' calls into the error convention, the message box
// and the shell's state.
#include "dataset/services.h"

#include "dataset/links.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "shell/feuille2.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/state.h"

namespace dataset::link {

namespace {

// Index of the main window in shell::forms.loadedflag, which majsavemnu tests before it asks for
// the window.
constexpr int MainWindowForm = 2;

} // namespace

void countop() { ++messages::ops.opcount; }
void setfileerr() { messages::ops.fileerr = QStringLiteral("O"); }
bool fileerr() { return shell::isO(messages::ops.fileerr); }

// The number becomes a vberror before it goes to the dialogue. Just the exact text "1" in
// quietfileerr counts as quiet; any other text, the empty one included, passes 0.
int fileerror(int number, const QString &path, const QString &shownname)
{
    const bool quiet = messages::ops.quietfileerr == QLatin1String("1");
    return messages::fileerror(runtime::vberror(number), path, shownname, quiet ? 1 : 0);
}

void seterrchoice(int choice) { messages::ops.errchoice = static_cast<std::int16_t>(choice); }
void shutdown() { shell::shutdown(); }
bool ending() { return messages::testflag(0) != 0; }
QString modword() { return shell::shell.modword; }
void setmodword(const QString &word) { shell::shell.modword = word; }
void setcurmodule(const QString &name) { links.setcurmodule(name); }

// The message box takes 16-bit values, so answer and style are narrowed here. A style is a small
// sum, such as 4 + 32 + 256 = 292, and stays far below the limit of 32767.
int msgbox(int answer, const QString &text, int style, const QString &title)
{
    return messages::msgbox(static_cast<std::int16_t>(answer), text, static_cast<std::int16_t>(style),
                            title);
}

messages::BoxReply msgask(const QString &text, int style, const QString &title)
{
    return messages::msgask(text, static_cast<std::int16_t>(style), title);
}

// With the main window not loaded the call does nothing, so a data routine can report a changed
// state without asking first.
void majsavemnu(int enable)
{
    if (shell::forms.loadedflag[MainWindowForm])
        shell::mainwindow().majsavemnu(enable);
}

} // namespace dataset::link
