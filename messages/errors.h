#pragma once
// The one way failures are reported and operations abandoned.
//
// Every procedure with a handler opens one ErrorScope with its handler form
// and runs its body as steps:
//
//     messages::ErrorScope scope(messages::HandlerForm::Resume);
//     scope.step([&] { ... });
//     scope.step([&] { ... });
//     if (scope.abandoned()) return;
//
// A run-time error in a step shows the form's box: Yes goes on with the next
// step, No runs the form's abandon steps (cancel flag "O", files closed,
// chain flag cleared) and skips every later step. Callers test the flags with
// testflag after each call and return, up to the command loop.
//
// File and object errors of the low-level routines go through filestep and
// objstep, which ask fileerror or objerror and retry, go on or fail.
#include "platform/runtime/vberror.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace ui {
class Form;
} // namespace ui

namespace messages {

struct OpState {
    // "O" when the current operation was abandoned; "N" after resetop.
    QString cancelflag = QStringLiteral("N");
    // "o" once shutdown has run; never cleared.
    QString endingflag;
    // "O" after a file-open failure.
    QString fileerr;
    // "O" when the input box was closed with its close box.
    QString inputclosed;
    // "echec" when a statistics module failed.
    QString echecflag;
    // Grows with every command and abandon; only ever compared with 1.
    std::int16_t opcount = 0;
    // The location suffix of error texts: always empty.
    QString errwheretext;
    // The last choice of fileerror or objerror.
    std::int16_t errchoice = 0;
    // "1" while the per-user files check runs: file errors are decided
    // silently.
    QString quietfileerr;
};

inline OpState ops;

// --- steps of later subsystems -----------------------------------------------
// closefile(0) of the data sets through messages::links.closeall.
void closeallfiles();

// --- the operation state -----------------------------------------------------
// Closes every file, opcount + 1, empties the chain flag. The cancel flag is
// the caller's to set.
void abortop();
// opcount + 1 and cancel flag "O"; the files stay open.
void setcancel();
// Closes every open file, then opcount + 1 and cancel flag "O"; the chain
// flag stays (unlike abortop).
void cancelop();
// Cancel flag "O" only: the operation is abandoned, nothing else changes.
void markcancelled();
// The cancel flag is "O".
bool cancelled();
// The cancel flag emptied: the end of a plot run starts with no cancel.
void clearcancel();
// The start of a pass of the command loop: default mouse pointer, cancel
// flag "N", file-error flag and the other per-command flags emptied.
void resetop();
// 0 ending, 1 cancelled, 2 either, 3 input box closed, 4 file-open failure.
// Returns -1 when true, 0 when false.
std::int16_t testflag(int code);
// Sets errwheretext, the location suffix of error texts (always empty).
void errwhere();
// A notice box with the error's description, information icon, title
// message 98.
void showerr(const runtime::vberror &error);

// --- the error scope ---------------------------------------------------------
enum class HandlerForm {
    // ". " and message 698, critical icon; No: opcount + 1, then abort.
    Resume,
    // " ; " and message 101, critical icon; No: abort.
    Continue,
    // ". " and message 257, question icon; No: opcount + 1, default pointer,
    // then abort.
    Unexpected,
    // The description alone with OK; always abandons.
    Notice,
    // The tests at 5% of the statistics modules: an overflow or a subscript
    // out of range (a table row beyond the loaded size) asks message 256,
    // any other error message 257, both Yes/No under title message 37. Yes
    // goes on; No to 256 leaves the routine with no flag set, No to 257
    // ends the program through quitprogram on the scope's form.
    StatTests,
    // The same boxes, but Yes to message 257 runs the failed step again
    // (the class tests); Yes to 256 goes on.
    StatTestsAgain,
    // The modification program's form (see the block below): an overflow
    // is shown with message 667 and the next step runs; any other error
    // asks Retry (the step again) or Cancel (cancel flag "o").
    RetryCancel,
};

class ErrorScope {
public:
    explicit ErrorScope(HandlerForm form) : form_(form) {}
    // quitform: the form the program is quit from (HandlerForm::StatTests
    // and StatTestsAgain).
    ErrorScope(HandlerForm form, ui::Form *quitform) : form_(form), quitform_(quitform) {}

    // Runs the step unless the scope was abandoned. A run-time error in it
    // is answered by the form's box. Returns false when the step failed.
    bool step(const std::function<void()> &body);
    bool abandoned() const { return abandoned_; }

private:
    // True when the failed step is to run again.
    bool handle(const runtime::vberror &error);
    bool handlestattests(const runtime::vberror &error);
    HandlerForm form_;
    ui::Form *quitform_ = nullptr;
    bool abandoned_ = false;
};

// The text of the form's box for an error: its description, the location
// suffix, the separator and the question.
QString handlertext(HandlerForm form, const runtime::vberror &error);

// What an event handler or a command routine let escape: shown as the
// notice form shows it, and the operation is abandoned.
void reportunhandled(const runtime::vberror &error);

// One step in an error scope of its own: false once the form's box
// abandoned the operation (the caller's later steps must not run).
bool onestep(HandlerForm form, const std::function<void()> &body);

// --- the step runner ---------------------------------------------------------
// What a policy makes of a run-time error in a step.
enum class StepAnswer {
    Again,     // the step runs again
    PassOver,  // the step counts as done
    Fail,      // the step failed
};
using StepPolicy = std::function<StepAnswer(const runtime::vberror &)>;

// The one loop of every guarded step: runs body; a run-time error in it (an
// allocation failure as "out of memory") goes to policy, until the body
// runs to its end or the policy passes the error over or fails the step.
// True unless the step failed. The error scopes, resumenext, passover and
// the file and object steps are its policies.
bool runstep(const std::function<void()> &body, const StepPolicy &policy);

// Runs body, passing over a run-time error in it ("resume next"): for the
// steps whose errors are ignored. False when it failed.
bool resumenext(const std::function<void()> &body);
// Runs body; a run-time error of the given number is passed over as if the
// step ran, any other fails it (false).
bool passover(int number, const std::function<void()> &body);

// --- file and object errors --------------------------------------------------
// Choices of fileerror and objerror.
enum ErrChoice : std::int16_t {
    ChoiceRetry = 0,
    ChoiceGoOn = 1,
    ChoiceUnrecoverable = 2,
    ChoiceUnknown = 3,
    ChoiceFailed = 4,
};

// Explains a file or disk error and turns the answer into a choice: OK and
// Retry give retry, Cancel and Ignore go on, Abort is unrecoverable, anything
// else a failure. An error it does not know gives 3 with no box; quiet not 0
// gives retry with no box. The file shown is name, or path when name is
// empty.
std::int16_t fileerror(const runtime::vberror &error, const QString &path, const QString &name,
                       int quiet);
// The same for object and property errors, with the platform's box.
std::int16_t objerror(const runtime::vberror &error);

// How a guarded file step ended.
enum class StepResult {
    Done,     // the statement ran (perhaps after retries)
    Skipped,  // the user chose to go on without it
    Failed,   // cancel flag "O" (unless noCancel), fileerr "O", files closed
};

// A retried statement gives up after this many retries, as on a failure.
inline constexpr int MaxRetries = 3;

// The file-error handler of the file routines: runs body; on a run-time
// error asks fileerror (quiet while quietfileerr is "1") and retries, goes
// on, or on the unrecoverable choice shows "Unrecoverable Error", runs the
// shut-down routine and fails; on any other choice shows "Unknown Error"
// and fails.
StepResult filestep(const QString &path, const QString &name,
                    const std::function<void()> &body, bool noCancel = false);
// The same with objerror, for the drawing-surface routines.
StepResult objstep(const std::function<void()> &body);

// --- the modification program's handler form and its step codes ---------------
// HandlerForm::RetryCancel: error 6 (overflow) shows the description, the
// location suffix and message 667 (critical icon, title 98) and the scope
// goes on with the next step; any other error shows message 668 with Retry
// and Cancel (style 21): Retry runs the failing step again, Cancel sets the
// cancel flag to "o" (lower case: no abandon for testflag) and skips every
// later step, leaving the files open.
//
// The editors of the modification program hand their next step back in the
// cancel flag ("files", "parasel", "textes", ...); these two are the one
// place that writes and reads such a code.
void setstepcode(const QString &code);
QString stepcode();

} // namespace messages
