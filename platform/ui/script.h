// The script driver: actions a person would take, queued by a test or read
// from the file named by QUOREL_SCRIPT, run one at a time from a timer so
// that they also run inside the modal waits that earlier actions started.
// README.md ("Scripts") lists the action lines.
//
// A line that reads what the windows show (text, snap, clipboard) and the
// line "idle" run only once the program is idle: it waits for the user (no
// work of its own letting events through, no modal window about to return),
// no timer of its own is due within the next step, and a whole turn of the
// event loop passes with no event (no paint or update pending).
//
// A modal window with nothing queued to answer it fails the script at once,
// so that a test never hangs: the failure is recorded (failures()), the
// modal returns as cancelled, and in the program the process exits with
// status 1 after "script line N: <message>" on stderr.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QTimer;

namespace ui {

class Form;
class IdleProbe;

class Script {
public:
    static Script &instance();

    // Adds one action line; a line that does not parse fails at once.
    void queue(const QString &line);
    // Adds the lines of a text file, numbered as in the file.
    void queueFile(const QString &path);
    // The program's mode: failures end the process with status 1.
    void run();
    // Runs the script that QUOREL_SCRIPT names, in the program's mode;
    // false when the variable is not set. With QUOREL_KILL_AFTER_MS set too,
    // the process is killed (SIGKILL) that many milliseconds later, wherever
    // it is: the fault runs check that no write leaves a user's file broken.
    static bool runFromEnvironment();

    // True while modal windows must be answered by the script: once anything
    // was queued, in the program's mode, and always on the offscreen
    // platform, where no person could answer.
    bool active() const;
    // Lets events run until every queued action has run (true), or until a
    // failure or timeoutMs passed (false).
    bool waitUntilDone(int timeoutMs = 10000);
    bool idle() const { return actions_.empty(); }

    const QStringList &failures() const { return failures_; }
    // Empties the queue and the failures, as a test starts.
    void reset();
    // Called with each failure's message, after it was recorded.
    void setFailureHook(std::function<void(const QString &message)> hook);

    // --- for modal windows ---------------------------------------------------
    // A form (or a higher layer's dialog that is driven through its
    // controls) is being shown modally. False when the script fails it: the
    // caller then returns at once, as cancelled.
    bool modalShowing(const QString &name, const QString &caption);
    // A modal box answered by one action line "VERB TEXT" (verbs "box",
    // "input", "dialog", or one added with registerVerb). nullopt when the
    // next action is not that verb: the script has failed and the caller
    // returns as cancelled. what describes the window for the message.
    // The box's caption and text, when given, are kept in answered().
    // A file dialog gives the folder it starts in.
    std::optional<QString> answerFor(const QString &verb, const QString &what, const QString &caption = {},
                                     const QString &text = {}, const QString &folder = {});
    // A window the script answered: its caption and text, and the answer;
    // a file dialog's starting folder.
    struct Answered {
        QString caption;
        QString text;
        QString answer;
        QString folder;
    };
    // The boxes answered since the last reset, oldest first, so that a test
    // can answer "box ok" and then look at what the box said.
    const std::vector<Answered> &answered() const { return answered_; }
    // True when the next action acts on the form of that name (wait, snap,
    // ...). A box of a lower layer that is answered by an answer verb shows
    // itself as such a form and lets these actions run before its answer.
    bool nextActsOn(const QString &form) const;
    // Fails the script at the line that ran last (an answer that does not
    // fit its window).
    void failure(const QString &message) { fail(lastLine_, message); }
    // Accepts "VERB TEXT" lines for a dialog of a higher layer.
    void registerVerb(const QString &verb);

    // How long an action waits for its form, or an answer for its window,
    // before the script fails: 10 seconds unless a test shortens it; four
    // times as long in a program built with the address sanitizer.
    void setWaitLimit(int milliseconds);

    // Timer intervals under a script run a hundred times faster.
    int timerInterval(int milliseconds) const;

private:
    struct Action {
        int line = 0;
        QString source;
        QString verb;
        QString form;
        int formIndex = -1;
        QString control;
        int controlIndex = -1;
        QString rest;
    };

    Script();
    void add(int line, const QString &text);
    bool parse(Action &action);
    void schedule(int milliseconds);
    void step();
    void perform();
    void execute(const Action &action);
    // --- the wait for the program to be idle ---------------------------------
    static bool reads(const Action &action);
    // Why the program is not idle yet, empty when nothing but the event
    // loop's quiet turn is left to check.
    QString busyReason() const;
    void awaitIdle(const Action &action);
    void startQuietTurn();
    void markerArrived(int turn);
    void fail(int line, const QString &message);
    void closeModals();
    bool isAnswerVerb(const QString &verb) const;

    std::deque<Action> actions_;
    QStringList failures_;
    std::vector<Answered> answered_;
    QStringList answerVerbs_{QStringLiteral("box"), QStringLiteral("input"), QStringLiteral("dialog")};
    std::function<void(const QString &)> hook_;
    QTimer *timer_ = nullptr;
    // The quiet turn: two markers posted behind every other event, with no
    // other event delivered between them.
    IdleProbe *probe_ = nullptr;
    int markersOut_ = 0;
    int quietTurn_ = 0;
    quint64 eventsAtFirstMarker_ = 0;
    QString lastBusy_;
    qint64 headSince_ = 0;
    qint64 waitLimitMs_ = 10000;
    int queuedLines_ = 0;
    int lastLine_ = 0;
    bool everQueued_ = false;
    bool programMode_ = false;
    bool mouseDown_ = false;
    Qt::MouseButton mouseButton_ = Qt::LeftButton;
};

} // namespace ui
