/*
 * Runs guarded steps and turns a run-time error in them into a decision: run again, go on, or
 * abandon the operation. Guarded steps pass through runstep, which calls the body and hands an
 * error to a policy. ErrorScope is the policy built on the handler forms; filestep and objstep
 * share guarded, which adds a retry limit and a three-way result. What was decided stays behind in
 * the shared ops, where callers find it through testflag once the step is back. The cancel and
 * file-error flags stand until resetop, so a later operation started without it would still read
 * as abandoned.
 */
#include "messages/errors.h"

#include "messages/faults.h"
#include "messages/links.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/result.h"
#include "platform/files/filenum.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shell/state.h"

#include <new>

namespace messages {

namespace {

// A flag holds one letter: it is compared as such, without a comparison of
// texts, because loops test the cancel flag once per record.
bool isflag(const QString &flag, char16_t letter)
{
    return flag.size() == 1 && flag.front() == letter;
}

bool ending()
{
    // The ending flag is a small "o", the other flags tested here a capital "O". isflag tells the
    // two apart, so the letters must not be mixed.
    return isflag(ops.endingflag, u'o');
}

QString errorTitle()
{
    return msgtext(98);
}

// The standard answer codes of a box, turned into the choice of the file and
// object decisions.
std::int16_t choiceOf(int answer)
{
    switch (answer) {
    // OK counts as retry, so a box with only an OK button cannot end a failing step: the retry
    // limit in guarded does.
    case ui::vbOK:
    case ui::vbRetry:
        return ChoiceRetry;
    case ui::vbCancel:
    case ui::vbIgnore:
        return ChoiceGoOn;
    case ui::vbAbort:
        return ChoiceUnrecoverable;
    default:
        return ChoiceFailed;
    }
}

// The failure path of the file-error handler.
void failstep(bool noCancel)
{
    // noCancel spares the cancel flag only. The file-error flag is set and the files are closed
    // all the same, so such a caller has to look at the result or testflag(4).
    if (!noCancel)
        markcancelled();
    ops.fileerr = QStringLiteral("O");
    abortop();
}

using Decide = std::function<std::int16_t(const runtime::vberror &)>;

// quiet: the decisions show no box, so neither does the failure.
StepResult guarded(const std::function<void()> &body, const Decide &decide, bool noCancel,
                   bool quiet)
{
    int retries = 0;
    StepResult result = StepResult::Done;
    runstep(body, [&](const runtime::vberror &error) {
        ops.errchoice = decide(error);
        // The body runs at most four times, once and then MaxRetries more. A fourth retry answer
        // finds retries at 3 and falls through to the failure below, with errchoice still
        // ChoiceRetry.
        if (ops.errchoice == ChoiceRetry && retries++ < MaxRetries)
            return StepAnswer::Again;
        // Going on sets no flag and closes no file. runstep returns false here as it does for a
        // failure, so only result tells the two apart.
        if (ops.errchoice == ChoiceGoOn) {
            result = StepResult::Skipped;
            return StepAnswer::Fail;
        }
        if (ops.errchoice == ChoiceUnrecoverable) {
            ui::MsgBox(QStringLiteral("Unrecoverable Error"));
            links.shutdown();
        } else if (!quiet) {
            ui::MsgBox(QStringLiteral("Unknown Error"));
        }
        failstep(noCancel);
        result = StepResult::Failed;
        return StepAnswer::Fail;
    });
    return result;
}

} // namespace

void closeallfiles()
{
    links.closeall();
}

void resetstate()
{
    msg = {};
    // This empties the ending flag and opcount as well, which resetop leaves alone.
    ops = {};
    resfont = {};
    plain::reset();
}

void abortop()
{
    closeallfiles();
    ++ops.opcount;
    shell::shell.chain.clear();
}

void setcancel()
{
    ++ops.opcount;
    markcancelled();
}

void cancelop()
{
    closeallfiles();
    setcancel();
}

void markcancelled()
{
    ops.cancelflag = QStringLiteral("O");
}

bool cancelled()
{
    return isflag(ops.cancelflag, u'O');
}

void clearcancel()
{
    // An empty flag reads like "N", since cancelled looks for "O" only. A step code waiting in the
    // flag is lost too.
    ops.cancelflag.clear();
}

void resetop()
{
    ui::Screen::setMousePointer(ui::vbDefault);
    // The ending flag is not reset with the others: a program that is ending still answers
    // testflag(0) and testflag(2) in the next pass.
    ops.cancelflag = QStringLiteral("N");
    ops.fileerr.clear();
    msg.hideprint.clear();
    links.resetflags();
}

std::int16_t testflag(int code)
{
    // Only the flags the code asks for are looked at: long loops test the
    // cancel flag once per record.
    bool result = false;
    switch (code) {
    case 0:
        result = ending();
        break;
    case 1:
        result = cancelled();
        break;
    case 2:
        result = ending() || cancelled();
        break;
    case 3:
        result = isflag(ops.inputclosed, u'O');
        break;
    case 4:
        result = isflag(ops.fileerr, u'O');
        break;
    default:
        break;
    }
    // True is -1, so callers must compare with 0 and not with 1. A code outside 0 to 4 gives 0.
    return result ? -1 : 0;
}

void errwhere()
{
    ops.errwheretext.clear();
}

void showerr(const runtime::vberror &error)
{
    errwhere();
    msgbox(0, described(error) + ops.errwheretext, ui::vbInformation, errorTitle());
}

QString handlertext(HandlerForm form, const runtime::vberror &error)
{
    // The suffix is taken as it stands; handle calls errwhere first so that it is current.
    const QString head = described(error) + ops.errwheretext;
    switch (form) {
    case HandlerForm::Resume:
        return head + QStringLiteral(". ") + msgtext(698);
    case HandlerForm::Continue:
        return head + QStringLiteral(" ; ") + msgtext(101);
    case HandlerForm::Unexpected:
        return head + QStringLiteral(". ") + msgtext(257);
    case HandlerForm::Notice:
    case HandlerForm::StatTests:
    case HandlerForm::StatTestsAgain:
    case HandlerForm::RetryCancel:
        break;
    }
    return head;
}

// --- the modification program's handler form and its step codes ---------------

namespace {

// The overflow goes on with the next step; any other error is retried or
// cancelled with the lower-case flag, which the editors' callers read as
// "leave" without the abandon of the operation.
bool retryorcancel(const runtime::vberror &error, bool &abandoned)
{
    const QString head = described(error) + ops.errwheretext;
    // False with abandoned untouched fails this step only, and the scope still runs the next one.
    if (error.number() == runtime::err::Overflow) {
        msgbox(0, head + msgtext(667), ui::vbCritical, errorTitle());
        return false;
    }
    const int answer = msgask(head + msgtext(668), ui::vbRetryCancel + ui::vbCritical, errorTitle());
    if (answer == ui::vbRetry)
        return true;
    // cancelled does not match the small letter, so testflag(1) stays 0. Within the scope it is
    // abandoned that stops the later steps.
    ops.cancelflag = QStringLiteral("o");
    abandoned = true;
    return false;
}

} // namespace

void setstepcode(const QString &code)
{
    // The code shares the field with the cancel flag and overwrites an "O" waiting there. A code
    // such as "files" is longer than one letter, so it never reads as a cancel; a code "O" would.
    ops.cancelflag = code;
}

QString stepcode()
{
    return ops.cancelflag;
}

bool ErrorScope::step(const std::function<void()> &body)
{
    if (abandoned_)
        return false;
    // False also comes back when the user chose to go on after the error. Only abandoned() says
    // whether the later steps will be skipped.
    return runstep(body, [this](const runtime::vberror &error) {
        return handle(error) ? StepAnswer::Again : StepAnswer::Fail;
    });
}

bool ErrorScope::handle(const runtime::vberror &error)
{
    if (form_ == HandlerForm::StatTests || form_ == HandlerForm::StatTestsAgain)
        return handlestattests(error);
    errwhere();
    if (form_ == HandlerForm::RetryCancel)
        return retryorcancel(error, abandoned_);
    const QString text = handlertext(form_, error);
    // Notice asks nothing and leaves the 0, which is not vbYes, so it takes the abandon path
    // below.
    int answer = 0;
    switch (form_) {
    case HandlerForm::Resume:
    case HandlerForm::Continue:
        answer = msgask(text, ui::vbYesNo + ui::vbCritical, errorTitle());
        break;
    case HandlerForm::Unexpected:
        answer = msgask(text, ui::vbYesNo + ui::vbQuestion, errorTitle());
        break;
    case HandlerForm::Notice:
    case HandlerForm::StatTests:
    case HandlerForm::StatTestsAgain:
        msgbox(0, text, ui::vbCritical, errorTitle());
        break;
    case HandlerForm::RetryCancel:
        break;
    }
    // False means "do not run it again". As abandoned_ is still unset, the scope's next step runs.
    if (answer == ui::vbYes)
        return false;
    abandoned_ = true;
    // abortop adds its own 1, so opcount rises by 2 for these two forms and by 1 for Continue and
    // Notice.
    if (form_ == HandlerForm::Resume || form_ == HandlerForm::Unexpected)
        ++ops.opcount;
    markcancelled();
    if (form_ == HandlerForm::Unexpected)
        ui::Screen::setMousePointer(ui::vbDefault);
    abortop();
    return false;
}

bool ErrorScope::handlestattests(const runtime::vberror &error)
{
    const bool tables = error.number() == runtime::err::Overflow
                        || error.number() == runtime::err::SubscriptOutOfRange;
    const int answer = msgask(msgtext(tables ? 256 : 257), ui::vbYesNo + ui::vbQuestion, msgtext(37));
    if (answer == ui::vbYes)
        return !tables && form_ == HandlerForm::StatTestsAgain;
    // No cancel flag is set and no file closed here, so callers must ask abandoned(), not
    // testflag. Without a quitform, No to message 257 merely leaves the routine.
    abandoned_ = true;
    if (!tables && quitform_)
        links.quitprogram(*quitform_);
    return false;
}

void reportunhandled(const runtime::vberror &error)
{
    ErrorScope scope(HandlerForm::Notice);
    // Throwing the error again inside a step sends it through handle, which shows the box, sets
    // the cancel flag and closes the files. An enclosing scope is not marked abandoned by this.
    scope.step([&] { throw error; });
}

bool onestep(HandlerForm form, const std::function<void()> &body)
{
    ErrorScope scope(form);
    scope.step(body);
    // A step that failed but was answered Yes still gives true here, unlike ErrorScope::step.
    return !scope.abandoned();
}

bool runstep(const std::function<void()> &body, const StepPolicy &policy)
{
    for (;;) {
        StepAnswer answer = StepAnswer::Fail;
        try {
            // Each new run starts the body from its first statement, so a body must bear being
            // repeated after a partial run. Exceptions of other types than the two caught below,
            // and what a policy itself throws, leave runstep.
            body();
            return true;
        } catch (const runtime::vberror &error) {
            answer = policy(error);
        } catch (const std::bad_alloc &) {
            answer = policy(runtime::vberror(runtime::err::OutOfMemory));
        }
        if (answer != StepAnswer::Again)
            return answer == StepAnswer::PassOver;
    }
}

bool resumenext(const std::function<void()> &body)
{
    // The error is dropped without a box or a flag; the return value is its only trace.
    return runstep(body, [](const runtime::vberror &) { return StepAnswer::Fail; });
}

bool passover(int number, const std::function<void()> &body)
{
    return runstep(body, [number](const runtime::vberror &error) {
        // Although the result is true, whatever followed the failing statement in the body has not
        // run.
        return error.number() == number ? StepAnswer::PassOver : StepAnswer::Fail;
    });
}

std::int16_t fileerror(const runtime::vberror &error, const QString &path, const QString &name,
                       int quiet)
{
    errwhere();
    const QString shown = name.isEmpty() ? path : name;
    // These are the platform's button codes, added to the icon to give the box style: a full disk
    // gives 48 + 2 = 50.
    enum { OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2 };
    QString text;
    int icon = ui::vbExclamation;
    int buttons = OkCancel;
    switch (error.number()) {
    case 5:
        text = QStringLiteral("Acces denied to Path : Anti-Virus software may cause this error.");
        break;
    case 52:
    case 64:
        text = QStringLiteral("That filename or file number is illegal : ") + shown;
        break;
    case 54:
        text = QStringLiteral("Can't open your file for that type of access : ") + shown;
        icon = 0;
        buttons = OkOnly;
        break;
    case 55:
        text = QStringLiteral("This file is already open : ") + shown;
        break;
    case 57:
        text = QStringLiteral("Internal disk error.");
        buttons = OkOnly;
        break;
    case 61:
        text = QStringLiteral("Disk is full. Continue?");
        buttons = AbortRetryIgnore;
        break;
    case 62:
        text = QStringLiteral("This file has a nonstandard end-of-file marker, "
                              "or an attempt was made to read beyond "
                              "the end-of-file marker : ")
               + shown;
        buttons = AbortRetryIgnore;
        break;
    case 68:
        text = QStringLiteral("That device appears unavailable.");
        break;
    case 70:
        text = QStringLiteral("File access : Permission denied.");
        break;
    case 71:
        text = QStringLiteral("Insert a disk in the drive and close the door.");
        break;
    case 75:
        text = QStringLiteral("An error is in this path : ") + shown;
        buttons = OkOnly;
        break;
    case 76:
        text = QStringLiteral("That path doesn't exist : ") + shown;
        break;
    default:
        // This comes before the test of quiet, so an unknown error fails the step at once in quiet
        // mode too, without retries.
        return ChoiceUnknown;
    }
    // In quiet mode a known error is thus retried three times without asking, and then guarded
    // fails the step without a box.
    if (quiet != 0)
        return ChoiceRetry;
    return choiceOf(msgask(text, std::int16_t(icon + buttons), errorTitle()));
}

std::int16_t objerror(const runtime::vberror &error)
{
    errwhere();
    QString text;
    int buttons = ui::vbOKCancel;
    switch (error.number()) {
    case 0:
        text = QStringLiteral("appel de fonction comporte un paramêtre plus attribué");
        buttons = ui::vbOKOnly;
        break;
    case 20:
        text = QStringLiteral("erreur interne de gestion erreur");
        buttons = ui::vbOKOnly;
        break;
    case 91:
        text = QStringLiteral("Undefined object.");
        break;
    case 380:
        text = QStringLiteral("Incorrect property.");
        break;
    case 382:
        text = QStringLiteral("Property unavailable in execution.");
        break;
    case 383:
        text = QStringLiteral("Read only property.");
        buttons = ui::vbOKOnly;
        break;
    case 424:
        text = QStringLiteral("An object required");
        buttons = ui::vbAbortRetryIgnore;
        break;
    case 438:
        text = QStringLiteral("Unmanaged property.");
        break;
    default:
        // guarded shows "Unknown Error" for this choice and fails the step without a retry.
        return ChoiceUnknown;
    }
    return choiceOf(ui::MsgBox(text, buttons + ui::vbExclamation, QStringLiteral("erreur objet")));
}

StepResult filestep(const QString &path, const QString &name, const std::function<void()> &body,
                    bool noCancel)
{
    // The flag is read once, before the body runs, so a body that changes it does not alter how
    // its own errors are treated. It silences both the question and the failure box.
    const bool quiet = ops.quietfileerr == QLatin1String("1");
    const Decide decide = [&](const runtime::vberror &error) {
        return fileerror(error, path, name, quiet ? 1 : 0);
    };
    return guarded(body, decide, noCancel, quiet);
}

StepResult objstep(const std::function<void()> &body)
{
    // A failure here goes through failstep as well: it sets the file-error flag and closes the
    // files, so testflag(4) cannot tell a drawing failure from a file failure.
    return guarded(body, [](const runtime::vberror &error) { return objerror(error); }, false, false);
}

} // namespace messages
