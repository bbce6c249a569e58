#include "platform/ui/script.h"

#include "platform/files/wholefile.h"
#include "platform/runtime/events.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fittext.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/mapping.h"
#include "platform/ui/realinput.h"
#include "platform/ui/screen.h"
#include "platform/ui/textpos.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace ui {

namespace {

// How many of the boxes answered since the last reset the geometry lines
// have listed already: each line lists the ones that came after.
std::size_t listedAnswers = 0;

// The pause between two actions: enough for the events an action posted.
constexpr int StepMs = 5;
// How many times longer the script's waits for a window or for an idle
// program last: a program built with the address sanitizer runs about four
// times slower than a plain one, and its windows come that much later.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Slowdown = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int Slowdown = 4;
#else
constexpr int Slowdown = 1;
#endif
#else
constexpr int Slowdown = 1;
#endif

// QUOREL_SCRIPT_NOPACE=1 takes that pause away for timing runs: the next
// line runs as soon as the event loop comes back to the driver, and a line
// that waits for its form or answer looks again every millisecond.
bool unpaced()
{
    static const bool off = qEnvironmentVariableIntValue("QUOREL_SCRIPT_NOPACE") != 0;
    return off;
}
int paceMs()
{
    return unpaced() ? 0 : StepMs;
}
int retryMs()
{
    return unpaced() ? 1 : StepMs;
}

const QStringList formVerbs{QStringLiteral("wait"), QStringLiteral("click"),
                            QStringLiteral("type"), QStringLiteral("key"),
                            QStringLiteral("choose"), QStringLiteral("mouse"),
                            QStringLiteral("snap"), QStringLiteral("text"),
                            QStringLiteral("textat"), QStringLiteral("painted"),
                            QStringLiteral("geometry"), QStringLiteral("close"),
                            QStringLiteral("press"), QStringLiteral("keys")};

// --- the grid and slider lines -------------------------------------------------
// select FORM.CONTROL ROW COL [ROWSEL COLSEL], dblclick FORM.CONTROL ROW COL and
// slide FORM.CONTROL VALUE act on a flexible grid or a slider as a person does;
// `text` on a grid saves its rows (cells joined by TAB).
const QStringList gridVerbs{QStringLiteral("select"), QStringLiteral("dblclick"),
                            QStringLiteral("slide")};

// The whole numbers of the rest of a grid line; false when one is not.
bool gridNumbers(const QString &rest, QList<int> &numbers)
{
    numbers.clear();
    for (const QString &part : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers << part.toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

bool gridLineFits(const QString &verb, const QString &rest)
{
    QList<int> numbers;
    if (!gridNumbers(rest, numbers))
        return false;
    if (verb == QLatin1String("select"))
        return numbers.size() == 2 || numbers.size() == 4;
    if (verb == QLatin1String("dblclick"))
        return numbers.size() == 2;
    return numbers.size() == 1;
}

bool writeGridText(FlexGrid *grid, const QString &file);
// --- end of the grid and slider lines ---------------------------------------------

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// FORM[(N)][.CONTROL[(I)]]
bool parseTarget(const QString &text, QString &form, int &formIndex, QString &control,
                 int &controlIndex)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([^\s.()]+)(?:\((\d+)\))?(?:\.([^\s.()]+)(?:\((\d+)\))?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    form = match.captured(1);
    formIndex = match.captured(2).isEmpty() ? -1 : match.captured(2).toInt();
    control = match.captured(3);
    controlIndex = match.captured(4).isEmpty() ? -1 : match.captured(4).toInt();
    return true;
}

Form *findForm(const QString &name, int index)
{
    Form *found = nullptr;
    for (Form *form : allForms()) {
        if (form->Name().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (index >= 0 && form->instanceIndex() != index)
            continue;
        if (!found || (form->isVisible() && !found->isVisible()))
            found = form;
    }
    return found;
}

QString describe(const QString &form, int formIndex, const QString &control, int controlIndex)
{
    QString text = form;
    if (formIndex >= 0)
        text += QStringLiteral("(%1)").arg(formIndex);
    if (!control.isEmpty()) {
        text += QLatin1Char('.') + control;
        if (controlIndex >= 0)
            text += QStringLiteral("(%1)").arg(controlIndex);
    }
    return text;
}

struct KeyStroke {
    int key = 0;
    QString text;
};

std::optional<KeyStroke> keyStrokeOf(const QString &name)
{
    if (name.compare(QLatin1String("Enter"), Qt::CaseInsensitive) == 0)
        return KeyStroke{Qt::Key_Return, QStringLiteral("\r")};
    if (name.compare(QLatin1String("Escape"), Qt::CaseInsensitive) == 0)
        return KeyStroke{Qt::Key_Escape, QStringLiteral("\x1b")};
    if (name.compare(QLatin1String("Tab"), Qt::CaseInsensitive) == 0)
        return KeyStroke{Qt::Key_Tab, QStringLiteral("\t")};
    if (name.compare(QLatin1String("Left"), Qt::CaseInsensitive) == 0)
        return KeyStroke{Qt::Key_Left, {}};
    if (name.compare(QLatin1String("Right"), Qt::CaseInsensitive) == 0)
        return KeyStroke{Qt::Key_Right, {}};
    if (name.compare(QLatin1String("Up"), Qt::CaseInsensitive) == 0)
        return KeyStroke{Qt::Key_Up, {}};
    if (name.compare(QLatin1String("Down"), Qt::CaseInsensitive) == 0)
        return KeyStroke{Qt::Key_Down, {}};
    static const QRegularExpression function(QStringLiteral("^[Ff]([1-9]|1[0-2])$"));
    if (const auto match = function.match(name); match.hasMatch())
        return KeyStroke{Qt::Key_F1 + match.captured(1).toInt() - 1, {}};
    if (name.size() == 1) {
        const QChar c = name[0];
        int key = 0;
        if (c.isLetter() && c.unicode() < 128)
            key = c.toUpper().unicode();
        else if (c.unicode() < 128)
            key = c.unicode();
        return KeyStroke{key, name};
    }
    return std::nullopt;
}

bool writeText(const QString &path, const QString &text)
{
    return files::writewholefile(path, text.toUtf8());
}

// A grid's rows, one line each, for `text FORM.GRID FILE`.
bool writeGridText(FlexGrid *grid, const QString &file)
{
    QString lines;
    for (const QString &line : grid->rowTexts())
        lines += line + QLatin1Char('\n');
    return writeText(file, lines);
}

} // namespace

Script &Script::instance()
{
    static Script script;
    return script;
}

Script::Script() = default;

bool Script::active() const
{
    return programMode_ || everQueued_ || QGuiApplication::platformName() == QLatin1String("offscreen");
}

void Script::reset()
{
    actions_.clear();
    failures_.clear();
    answered_.clear();
    listedAnswers = 0;
    mouseDown_ = false;
    mouseButton_ = Qt::LeftButton;
    queuedLines_ = 0;
    lastLine_ = 0;
    setWaitLimit(10000);
    markersOut_ = 0;
    lastBusy_.clear();
}

void Script::setWaitLimit(int milliseconds)
{
    waitLimitMs_ = milliseconds * Slowdown;
}

void Script::setFailureHook(std::function<void(const QString &)> hook)
{
    hook_ = std::move(hook);
}

void Script::registerVerb(const QString &verb)
{
    if (!answerVerbs_.contains(verb))
        answerVerbs_.append(verb);
}

bool Script::isAnswerVerb(const QString &verb) const
{
    return answerVerbs_.contains(verb);
}

int Script::timerInterval(int milliseconds) const
{
    return active() ? std::max(1, milliseconds / 100) : milliseconds;
}

// --- queueing -----------------------------------------------------------------

void Script::queue(const QString &line)
{
    add(++queuedLines_, line);
}

void Script::queueFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(0, QStringLiteral("cannot read the script file %1").arg(path));
        return;
    }
    QTextStream stream(&file);
    int number = 0;
    while (!stream.atEnd())
        add(++number, stream.readLine());
}

void Script::add(int line, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return;
    Action action;
    action.line = line;
    action.source = trimmed;
    if (!parse(action)) {
        fail(line, QStringLiteral("cannot read the action '%1'").arg(trimmed));
        return;
    }
    everQueued_ = true;
    if (actions_.empty())
        headSince_ = now();
    actions_.push_back(action);
    schedule(0);
}

bool Script::parse(Action &action)
{
    const QString source = action.source;
    const int space = int(source.indexOf(QLatin1Char(' ')));
    action.verb = space < 0 ? source : source.left(space);
    const QString rest = space < 0 ? QString() : source.mid(space + 1).trimmed();
    if (isAnswerVerb(action.verb)) {
        action.rest = rest;
        return !rest.isEmpty() || action.verb == QLatin1String("input");
    }
    if (action.verb == QLatin1String("sleep")) {
        bool ok = false;
        rest.toInt(&ok);
        action.rest = rest;
        return ok;
    }
    // idle [MS]: the wait for the program to be idle, 10 seconds unless given.
    if (action.verb == QLatin1String("idle")) {
        action.rest = rest;
        if (rest.isEmpty())
            return true;
        bool ok = false;
        const int milliseconds = rest.toInt(&ok);
        return ok && milliseconds >= 0;
    }
    // --- the clipboard line ------------------------------------------------------
    // clipboard FILE saves the clipboard's text to FILE, when the script reaches it.
    if (action.verb == QLatin1String("clipboard")) {
        action.rest = rest;
        return !rest.isEmpty();
    }
    // --- end of the clipboard line ---------------------------------------------------
    if (!formVerbs.contains(action.verb) && !gridVerbs.contains(action.verb))
        return false;
    const int gap = int(rest.indexOf(QLatin1Char(' ')));
    const QString target = gap < 0 ? rest : rest.left(gap);
    action.rest = gap < 0 ? QString() : rest.mid(gap + 1);
    if (!parseTarget(target, action.form, action.formIndex, action.control, action.controlIndex))
        return false;
    const QString &verb = action.verb;
    const bool needsControl = verb == QLatin1String("click") || verb == QLatin1String("type")
                              || verb == QLatin1String("choose") || verb == QLatin1String("press");
    if (needsControl && action.control.isEmpty())
        return false;
    // Grid and slider lines: a control and their numbers.
    if (gridVerbs.contains(verb))
        return !action.control.isEmpty() && gridLineFits(verb, action.rest);
    if (verb == QLatin1String("wait") || verb == QLatin1String("click") || verb == QLatin1String("press"))
        return action.rest.isEmpty();
    if (verb == QLatin1String("keys"))
        return action.control.isEmpty() && !action.rest.trimmed().isEmpty();
    if (verb == QLatin1String("close"))
        return action.rest.isEmpty() && action.control.isEmpty();
    if (verb == QLatin1String("key")) {
        action.rest = action.rest.trimmed();
        return action.control.isEmpty() && keyStrokeOf(action.rest).has_value();
    }
    if (verb == QLatin1String("choose") || verb == QLatin1String("snap")
        || verb == QLatin1String("text") || verb == QLatin1String("textat") || verb == QLatin1String("painted")
        || verb == QLatin1String("geometry"))
        return !action.rest.trimmed().isEmpty();
    if (verb == QLatin1String("mouse")) {
        const QStringList parts = action.rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool okX = false, okY = false;
        return (parts.size() == 3
                || (parts.size() == 4
                    && QStringList{QStringLiteral("left"), QStringLiteral("right")}.contains(parts[3])))
               && QStringList{QStringLiteral("down"), QStringLiteral("move"), QStringLiteral("up")}
                      .contains(parts[0])
               && (parts[1].toDouble(&okX), okX) && (parts[2].toDouble(&okY), okY);
    }
    return true;
}

void Script::run()
{
    programMode_ = true;
    schedule(0);
}

namespace {

void killAfterDelayFromEnvironment()
{
    bool given = false;
    const int delayMs = qEnvironmentVariableIntValue("QUOREL_KILL_AFTER_MS", &given);
    if (!given || delayMs < 0)
        return;
    if (delayMs == 0)
        ::kill(::getpid(), SIGKILL);
    // A timer of the kernel's that sends the signal itself when it expires:
    // no thread of the process has to run for the kill, so it lands in the
    // middle of whatever the program is doing or waiting for, a long write,
    // a wait of its windows or a stop by the terminal's job control.
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    itimerspec when{};
    when.it_value.tv_sec = delayMs / 1000;
    when.it_value.tv_nsec = long(delayMs % 1000) * 1000000;
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || ::timer_settime(timer, 0, &when, nullptr) != 0) {
        // A fault run whose kill would never come must not pass as a run
        // that was killed late.
        std::fprintf(stderr, "QUOREL_KILL_AFTER_MS: the kill could not be set\n");
        std::_Exit(1);
    }
}

} // namespace

bool Script::runFromEnvironment()
{
    const QString path = qEnvironmentVariable("QUOREL_SCRIPT");
    if (path.isEmpty())
        return false;
    Script &script = instance();
    script.programMode_ = true;
    script.queueFile(path);
    // A run under a tool that slows the program many times over (callgrind)
    // needs longer than a plain run for a window to come.
    bool given = false;
    const int waitMs = qEnvironmentVariableIntValue("QUOREL_SCRIPT_WAIT_MS", &given);
    if (given && waitMs > 0)
        script.setWaitLimit(waitMs);
    killAfterDelayFromEnvironment();
    script.run();
    return true;
}


bool Script::waitUntilDone(int timeoutMs)
{
    const int failuresBefore = int(failures_.size());
    QElapsedTimer clock;
    clock.start();
    while (!actions_.empty() && failures_.size() == failuresBefore && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Let the effects of the last action run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return actions_.empty() && failures_.size() == failuresBefore;
}

// --- failures -----------------------------------------------------------------

void Script::fail(int line, const QString &message)
{
    const QString text = QStringLiteral("script line %1: %2").arg(line).arg(message);
    failures_.append(text);
    actions_.clear();
    markersOut_ = 0;
    lastBusy_.clear();
    if (hook_) {
        hook_(text);
    } else if (programMode_) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        // No destructor runs, but the steps registered with at_quick_exit
        // do: a program this one started ends with it.
        std::quick_exit(1);
    } else {
        qWarning("%s", qPrintable(text));
    }
    closeModals();
}

// Ends every modal wait, so that nothing hangs after a failure.
void Script::closeModals()
{
    for (Form *form : allForms()) {
        if (form->isModalShown())
            form->Hide();
    }
}

bool Script::modalShowing(const QString &name, const QString &caption)
{
    if (!active() || !actions_.empty())
        return true;
    fail(lastLine_, QStringLiteral("the form %1 \"%2\" was shown modally with no action queued")
                        .arg(name, caption));
    return false;
}

bool Script::nextActsOn(const QString &form) const
{
    if (actions_.empty())
        return false;
    const Action &head = actions_.front();
    return !isAnswerVerb(head.verb) && head.verb != QLatin1String("sleep")
           && head.form.compare(form, Qt::CaseInsensitive) == 0;
}

std::optional<QString> Script::answerFor(const QString &verb, const QString &what, const QString &caption,
                                         const QString &text, const QString &folder)
{
    if (actions_.empty()) {
        fail(lastLine_, QStringLiteral("%1 was shown with no action queued").arg(what));
        return std::nullopt;
    }
    const Action head = actions_.front();
    if (head.verb != verb) {
        fail(head.line, QStringLiteral("%1 was shown, but the next action is '%2'")
                            .arg(what, head.source));
        return std::nullopt;
    }
    actions_.pop_front();
    lastLine_ = head.line;
    headSince_ = now();
    schedule(paceMs());
    answered_.push_back({caption, text, head.rest, folder});
    return head.rest;
}

// --- running ------------------------------------------------------------------

void Script::schedule(int milliseconds)
{
    if (!QCoreApplication::instance())
        return;
    if (!timer_) {
        timer_ = new QTimer(QCoreApplication::instance());
        timer_->setSingleShot(true);
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] { step(); });
    }
    if (!timer_->isActive() || timer_->remainingTime() > milliseconds)
        timer_->start(milliseconds);
}

void Script::step()
{
    if (actions_.empty() || markersOut_ > 0)
        return;
    const Action head = actions_.front();
    const bool late = now() - headSince_ > waitLimitMs_;
    if (isAnswerVerb(head.verb)) {
        // Taken by the box or dialog it answers, when that shows.
        if (late)
            fail(head.line, QStringLiteral("no window took the answer '%1' in time")
                                .arg(head.source));
        else
            schedule(retryMs());
        return;
    }
    if (head.verb == QLatin1String("sleep")) {
        actions_.pop_front();
        lastLine_ = head.line;
        headSince_ = now() + head.rest.toInt();
        schedule(head.rest.toInt());
        return;
    }
    // A real click fails where it came to another widget; the next line
    // waits for the click or the keys to come, as a person waits for the
    // window to answer.
    if (const QString fault = realinput::takeFault(); !fault.isEmpty()) {
        fail(lastLine_, fault);
        return;
    }
    if (realinput::onItsWay()) {
        if (late)
            fail(lastLine_, QStringLiteral("%1 never came to the program's windows").arg(realinput::aim()));
        else
            schedule(retryMs());
        return;
    }
    // A modal window was answered and its loop returns next: the program
    // has not gone on yet, and no person could act in between.
    if (runtime::waitEnding()) {
        if (late)
            fail(head.line, QStringLiteral("the program did not go on from its answered window in time"));
        else
            schedule(retryMs());
        return;
    }
    if (!head.form.isEmpty()) {
        Form *form = findForm(head.form, head.formIndex);
        if (!form || !form->isVisible()) {
            if (late)
                fail(head.line, QStringLiteral("the form %1 was not shown within %2 seconds")
                                    .arg(describe(head.form, head.formIndex, {}, -1))
                                    .arg(waitLimitMs_ / 1000.0));
            else
                schedule(retryMs());
            return;
        }
        // A person acts on a window once it stands on the screen: mapped by
        // the window manager where the program knows it (a minimised one
        // stands nowhere).
        if (!form->isMinimized() && !mapping::placed(*form)) {
            if (late)
                fail(head.line, QStringLiteral("the form %1 was shown but not placed on the screen within %2 seconds")
                                    .arg(describe(head.form, head.formIndex, {}, -1))
                                    .arg(waitLimitMs_ / 1000.0));
            else
                schedule(retryMs());
            return;
        }
    }
    if (reads(head)) {
        awaitIdle(head);
        return;
    }
    perform();
}

// Runs the action at the head of the queue.
void Script::perform()
{
    const Action head = actions_.front();
    actions_.pop_front();
    lastLine_ = head.line;
    headSince_ = now();
    lastBusy_.clear();
    execute(head);
    schedule(paceMs());
}

// --- the wait for the program to be idle ---------------------------------------

// The marks of the quiet turn, posted behind every event of the program:
// updates are posted at low priority, so the markers' priority is lower.
class IdleProbe : public QObject {
public:
    IdleProbe(QObject *ignored, std::function<void(int turn)> arrived)
        : QObject(QCoreApplication::instance()), ignored_(ignored), arrived_(std::move(arrived))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    void post(int turn)
    {
        QCoreApplication::postEvent(this, new Marker(turn), std::numeric_limits<int>::min());
    }
    // Every event delivered to the program's objects (the driver's own
    // timer and markers aside).
    quint64 events = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != this && watched != ignored_)
            ++events;
        return QObject::eventFilter(watched, event);
    }
    bool event(QEvent *event) override
    {
        if (event->type() != markerType())
            return QObject::event(event);
        arrived_(static_cast<Marker *>(event)->turn);
        return true;
    }

private:
    static QEvent::Type markerType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    struct Marker : QEvent {
        explicit Marker(int turn) : QEvent(markerType()), turn(turn) {}
        int turn;
    };
    QObject *ignored_;
    std::function<void(int)> arrived_;
};

bool Script::reads(const Action &action)
{
    static const QStringList readers{QStringLiteral("text"), QStringLiteral("snap"),
                                     QStringLiteral("clipboard"), QStringLiteral("idle"),
                                     QStringLiteral("geometry"), QStringLiteral("painted")};
    return readers.contains(action.verb);
}

QString Script::busyReason() const
{
    if (!runtime::waitingForUser())
        return QStringLiteral("the program is still at work or about to go on from a window");
    for (Form *form : allForms()) {
        if (!form->Loaded())
            continue;
        for (Control *control : form->Controls()) {
            auto *timer = dynamic_cast<Timer *>(control);
            if (!timer)
                continue;
            const int remaining = timer->remainingMs();
            if (remaining >= 0 && remaining <= StepMs)
                return QStringLiteral("the timer %1.%2 is due").arg(form->Name(), timer->Name());
        }
    }
    return {};
}

void Script::awaitIdle(const Action &action)
{
    const qint64 limit = action.verb == QLatin1String("idle") && !action.rest.isEmpty()
                             ? action.rest.toLongLong() * Slowdown
                             : waitLimitMs_;
    const QString busy = busyReason();
    // The first look at an idle program always gets its quiet turn, so that
    // "idle 0" passes when nothing is going on.
    if (busy.isEmpty() && lastBusy_.isEmpty()) {
        startQuietTurn();
        return;
    }
    if (!busy.isEmpty())
        lastBusy_ = busy;
    if (now() - headSince_ > limit) {
        fail(action.line, QStringLiteral("the program was not idle within %1 seconds: %2")
                              .arg(limit / 1000.0)
                              .arg(lastBusy_));
        return;
    }
    if (busy.isEmpty())
        startQuietTurn();
    else
        schedule(retryMs());
}

void Script::startQuietTurn()
{
    if (!probe_)
        probe_ = new IdleProbe(timer_, [this](int turn) { markerArrived(turn); });
    markersOut_ = 1;
    probe_->post(++quietTurn_);
}

// The first marker: every event posted before it was delivered; the second
// then comes with nothing else delivered in between when the program is idle.
void Script::markerArrived(int turn)
{
    if (turn != quietTurn_ || markersOut_ == 0)
        return;
    if (actions_.empty() || !reads(actions_.front())) {
        markersOut_ = 0;
        schedule(0);
        return;
    }
    if (markersOut_ == 1) {
        markersOut_ = 2;
        eventsAtFirstMarker_ = probe_->events;
        probe_->post(turn);
        return;
    }
    markersOut_ = 0;
    const bool quiet = probe_->events == eventsAtFirstMarker_;
    const QString busy = quiet ? busyReason() : QStringLiteral("events kept coming");
    const Action &head = actions_.front();
    Form *form = head.form.isEmpty() ? nullptr : findForm(head.form, head.formIndex);
    // A form hidden meanwhile is waited for again by the next step.
    const bool shown = head.form.isEmpty() || (form && form->isVisible());
    if (busy.isEmpty() && shown) {
        perform();
        return;
    }
    lastBusy_ = busy;
    schedule(retryMs());
}

namespace {

// The control an action names, a toolbar button as its toolbar with the
// button's 1-based index or as the button's key.
struct Target {
    Control *control = nullptr;
    Toolbar *toolbar = nullptr;
    int button = 0;
};

Target findTarget(Form *form, const QString &name, int index)
{
    if (Control *control = form->control(name, index))
        return {control};
    if (index >= 0) {
        if (auto *bar = dynamic_cast<Toolbar *>(form->control(name)))
            return {nullptr, bar, index};
    }
    for (Control *control : form->Controls()) {
        auto *bar = dynamic_cast<Toolbar *>(control);
        if (!bar)
            continue;
        for (int i = 1; i <= bar->ButtonCount(); ++i) {
            if (bar->Buttons(i).Key().compare(name, Qt::CaseInsensitive) == 0)
                return {nullptr, bar, i};
        }
    }
    return {};
}

// Runs an action's effect from the event loop rather than inside the
// driver's step, so that a handler that opens a modal window leaves the
// driver free to answer it.
void deliver(Form *form, std::function<void()> effect)
{
    QPointer<Form> guard(form);
    QTimer::singleShot(0, form, [guard, effect] {
        if (guard)
            effect();
    });
}

void sendMouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButton which, bool held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : which;
    const Qt::MouseButtons buttons = held ? which : Qt::NoButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}


// --- the verbs ------------------------------------------------------------------
// Each verb of a form line is one function over what the line acts on; a
// failure is reported through fail with the line's number.

struct Call {
    const QString &verb;
    const QString &rest;
    Form *form;
    Target target;
    QString where;  // the form and control as the messages name them
    std::function<void(const QString &)> fail;
    // A press remembers its button, so that the moves of a drag hold it.
    bool &mouseDown;
    Qt::MouseButton &mouseButton;
};

void slideVerb(Call &call)
{
    QList<int> n;
    gridNumbers(call.rest, n);
    auto *slider = dynamic_cast<ScrollControl *>(call.target.control);
    if (!slider || !slider->Enabled() || !slider->Visible()) {
        call.fail(QStringLiteral("%1 is no enabled slider").arg(call.where));
        return;
    }
    const int value = n[0];
    deliver(call.form, [slider, value] {
        try {
            slider->setValue(value);
        } catch (const runtime::vberror &) {
            // A refused value leaves the slider as it was, as a person's drag would.
        }
    });
}

// select and dblclick: the cells named must be on the grid.
void gridVerb(Call &call)
{
    QList<int> n;
    gridNumbers(call.rest, n);
    auto *grid = dynamic_cast<FlexGrid *>(call.target.control);
    if (!grid) {
        call.fail(QStringLiteral("%1 is no grid").arg(call.where));
        return;
    }
    const int rows = grid->Rows(), cols = grid->Cols();
    for (int i = 0; i < n.size(); ++i) {
        if (n[i] < 0 || n[i] >= (i % 2 == 0 ? rows : cols)) {
            call.fail(QStringLiteral("%1 has no cell %2").arg(call.where, call.rest));
            return;
        }
    }
    if (call.verb == QLatin1String("dblclick")) {
        deliver(call.form, [grid, n] { grid->doubleClickCell(n[0], n[1]); });
        return;
    }
    grid->setRow(n[0]);
    grid->setCol(n[1]);
    if (n.size() == 4) {
        grid->setRowSel(n[2]);
        grid->setColSel(n[3]);
    }
}

void clickVerb(Call &call)
{
    if (Toolbar *bar = call.target.toolbar) {
        if (call.target.button > bar->ButtonCount()) {
            call.fail(QStringLiteral("no button %1 on %2").arg(call.target.button).arg(call.where));
            return;
        }
        const int button = call.target.button;
        deliver(call.form, [bar, button] { bar->clickButton(bar->Buttons(button)); });
        return;
    }
    if (!call.target.control->Enabled() || !call.target.control->Visible()) {
        call.fail(QStringLiteral("%1 is disabled or hidden").arg(call.where));
        return;
    }
    Control *control = call.target.control;
    deliver(call.form, [control] { control->click(); });
}

void typeVerb(Call &call)
{
    Control *control = call.target.control;
    const QString text = call.rest;
    if (!dynamic_cast<TextBox *>(control) && !dynamic_cast<ComboBox *>(control)
        && !dynamic_cast<RichTextBox *>(control)) {
        call.fail(QStringLiteral("%1 takes no text").arg(call.where));
        return;
    }
    deliver(call.form, [control, text] {
        if (control->widget())
            control->widget()->setFocus(Qt::OtherFocusReason);
        if (auto *box = dynamic_cast<TextBox *>(control))
            box->setText(text);
        else if (auto *combo = dynamic_cast<ComboBox *>(control))
            combo->setText(text);
        else if (auto *rich = dynamic_cast<RichTextBox *>(control))
            rich->setText(text);
    });
}

void keyVerb(Call &call)
{
    const KeyStroke stroke = *keyStrokeOf(call.rest);
    Form *form = call.form;
    deliver(form, [form, stroke] {
        QWidget *receiver = form->focusWidget() ? form->focusWidget() : form;
        QKeyEvent press(QEvent::KeyPress, stroke.key, Qt::NoModifier, stroke.text);
        QCoreApplication::sendEvent(receiver, &press);
        QKeyEvent release(QEvent::KeyRelease, stroke.key, Qt::NoModifier, stroke.text);
        QCoreApplication::sendEvent(receiver, &release);
    });
}

// The item as written, else the first that differs only in case.
void chooseVerb(Call &call)
{
    auto *list = dynamic_cast<ListControl *>(call.target.control);
    if (!list) {
        call.fail(QStringLiteral("%1 is no list").arg(call.where));
        return;
    }
    const QString item = call.rest;
    int index = -1;
    for (int i = 0; i < list->ListCount() && index < 0; ++i) {
        if (list->List(i) == item)
            index = i;
    }
    for (int i = 0; i < list->ListCount() && index < 0; ++i) {
        if (list->List(i).compare(item, Qt::CaseInsensitive) == 0)
            index = i;
    }
    if (index < 0) {
        call.fail(QStringLiteral("%1 has no item '%2'").arg(call.where, item));
        return;
    }
    deliver(call.form, [list, index] { list->setListIndex(index); });
}

void mouseVerb(Call &call)
{
    const QStringList parts = call.rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QWidget *widget = call.form->clientArea();
    QPointF offset;
    if (Control *control = call.target.control) {
        const Kind kind = control->kind();
        if (kind != Kind::PictureBox && kind != Kind::CommandButton) {
            call.fail(QStringLiteral("%1 is no picture box or command button").arg(call.where));
            return;
        }
        widget = control->widget();
        if (kind == Kind::PictureBox)
            offset = QPointF(static_cast<QFrame *>(widget)->contentsRect().topLeft());
    }
    const QPointF at = offset + QPointF(parts[1].toDouble() / Screen::TwipsPerPixelX(),
                                        parts[2].toDouble() / Screen::TwipsPerPixelY());
    const QEvent::Type type = parts[0] == QLatin1String("down") ? QEvent::MouseButtonPress
                              : parts[0] == QLatin1String("up") ? QEvent::MouseButtonRelease
                                                                : QEvent::MouseMove;
    if (type == QEvent::MouseButtonPress) {
        call.mouseDown = true;
        call.mouseButton = parts.size() == 4 && parts[3] == QLatin1String("right") ? Qt::RightButton
                                                                                    : Qt::LeftButton;
    }
    Qt::MouseButton which = call.mouseButton;
    if (parts.size() == 4)
        which = parts[3] == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton;
    const bool held = call.mouseDown && type != QEvent::MouseButtonRelease;
    if (type == QEvent::MouseButtonRelease) {
        call.mouseDown = false;
        call.mouseButton = Qt::LeftButton;
    }
    QPointer<QWidget> guard(widget);
    deliver(call.form, [guard, type, at, which, held] {
        if (guard)
            sendMouse(guard, type, at, which, held);
    });
}

// The surface a snap or text line reads: the form, or the picture box it
// names; nullptr (and the failure said) for another control.
gdi::Surface *surfaceOf(Call &call)
{
    if (!call.target.control)
        return call.form;
    auto *surface = dynamic_cast<PictureBox *>(call.target.control);
    if (!surface)
        call.fail(QStringLiteral("%1 is no picture box").arg(call.where));
    return surface;
}

void snapVerb(Call &call)
{
    gdi::Surface *surface = surfaceOf(call);
    if (!surface)
        return;
    const QString file = call.rest.trimmed();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const bool saved = call.target.control ? surface->image().save(file, "PNG") : call.form->grab().save(file, "PNG");
    if (!saved)
        call.fail(QStringLiteral("cannot write %1").arg(file));
}

// text on a grid saves its rows, on a text box or a rich text box what it
// holds, as a person would copy it out; on a form or a picture, the texts
// printed on it, textat their places, and painted the record of the texts'
// boxes and the filled areas in the order they were painted.
void textVerb(Call &call)
{
    const QString file = call.rest.trimmed();
    const bool copied = call.verb == QLatin1String("text");
    bool written = true;
    if (auto *grid = dynamic_cast<FlexGrid *>(call.target.control); copied && grid)
        written = writeGridText(grid, file);
    else if (auto *box = dynamic_cast<TextBox *>(call.target.control); copied && box)
        written = writeText(file, box->Text());
    else if (auto *rich = dynamic_cast<RichTextBox *>(call.target.control); copied && rich)
        written = writeText(file, rich->Text());
    else {
        gdi::Surface *surface = surfaceOf(call);
        if (!surface)
            return;
        QString lines;
        // The places come in the surface's scale: a first line gives it with
        // the picture's size in pixels, so that a reader can find them on
        // the picture.
        if (call.verb != QLatin1String("text"))
            lines = QStringLiteral("# scale %1 %2 %3 %4 pixels %5 %6\n")
                        .arg(surface->ScaleLeft())
                        .arg(surface->ScaleTop())
                        .arg(surface->ScaleWidth())
                        .arg(surface->ScaleHeight())
                        .arg(surface->image().width())
                        .arg(surface->image().height());
        const QStringList printed = copied                                 ? surface->printedTexts()
                                    : call.verb == QLatin1String("textat") ? surface->printedPlaces()
                                                                           : surface->paintedRecord();
        for (const QString &line : printed)
            lines += line + QLatin1Char('\n');
        written = writeText(file, lines);
    }
    if (!written)
        call.fail(QStringLiteral("cannot write %1").arg(file));
}

// How long a geometry line waits for the window manager.
constexpr int SettleMs = 2000;

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// A control is in front when the widget at its centre is its own (or one of
// its children): nothing of the form covers it there.
bool inFront(Form *form, Control *control)
{
    QWidget *widget = control->widget();
    const QPoint centre = widget->mapTo(form, widget->rect().center());
    QWidget *top = form->childAt(centre);
    return top && (top == widget || widget->isAncestorOf(top));
}

// A text box or pane whose text is wider (one line) or taller than the box
// even in the font it is drawn in: part of it shows only by scrolling.
bool scrolls(const Control *control)
{
    if (const auto *box = dynamic_cast<const TextBox *>(control))
        return !box->showsWhole();
    const auto *area = qobject_cast<const QAbstractScrollArea *>(control->widget());
    return area && area->verticalScrollBar()->maximum() > 0;
}

// geometry FORM FILE: where the form stands on its screen, as a person sees
// it, in pixels: the screen's available area, the form's frame (title bar
// and borders included), its client area, the control that has the focus
// and whether the form is the active window, then each visible control's
// place on the screen, whether it is in front of the others and, for a
// text box or pane whose text does not show whole, "scrolls".
void geometryVerb(Call &call)
{
    Form *form = call.form;
    // A window manager frames, places and activates a window shortly after
    // it is shown: what a person sees is read once it has, or after a while.
    QElapsedTimer waited;
    waited.start();
    while (!form->isActiveWindow() && waited.elapsed() < SettleMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QStringList lines;
    const QScreen *screen = form->screen();
    lines << QStringLiteral("screen ") + (screen ? rectText(screen->availableGeometry()) : QStringLiteral("0 0 0 0"));
    lines << QStringLiteral("frame ") + rectText(form->frameGeometry());
    lines << QStringLiteral("client ") + rectText(QRect(form->mapToGlobal(QPoint(0, 0)), form->size()));
    lines << QStringLiteral("caption ") + form->windowTitle();
    // A box of the companion's holds buttons that are no controls: the
    // focused one is named by its object name.
    const Control *focused = form->ActiveControl();
    const QWidget *focusWidget = form->focusWidget();
    const QString focusName = focused                                      ? focused->Name()
                              : focusWidget && !focusWidget->objectName().isEmpty() ? focusWidget->objectName()
                                                                                     : QStringLiteral("-");
    lines << QStringLiteral("focus %1 %2")
                 .arg(focusName,
                      form->isActiveWindow() ? QStringLiteral("active") : QStringLiteral("inactive"));
    for (Control *control : form->Controls()) {
        QWidget *widget = control->widget();
        if (!widget || !widget->isVisible())
            continue;
        const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        const QString name = control->Index() >= 0
                                 ? QStringLiteral("%1(%2)").arg(control->Name()).arg(control->Index())
                                 : control->Name();
        lines << QStringLiteral("control %1 %2 %3%4")
                     .arg(name, rectText(place),
                          inFront(form, control) ? QStringLiteral("front") : QStringLiteral("behind"),
                          scrolls(control) ? QStringLiteral(" scrolls") : QString());
    }
    // The marks of check boxes and option buttons beside the height of
    // their texts, and the menu bar with the height of its texts: parts
    // drawn out of proportion with the form show there.
    for (Control *control : form->Controls()) {
        QWidget *widget = control->widget();
        if (!widget || !widget->isVisible()
            || (control->kind() != Kind::CheckBox && control->kind() != Kind::OptionButton))
            continue;
        const QStyle::PixelMetric mark = control->kind() == Kind::CheckBox ? QStyle::PM_IndicatorWidth
                                                                           : QStyle::PM_ExclusiveIndicatorWidth;
        lines << QStringLiteral("mark %1 %2 %3")
                     .arg(control->Name())
                     .arg(widget->style()->pixelMetric(mark, nullptr, widget))
                     .arg(QFontMetrics(widget->font()).height());
    }
    // A picture that shows printed text, with the height of its text's
    // line: a page's text drawn out of proportion with the page shows there.
    for (Control *control : form->Controls()) {
        auto *box = dynamic_cast<PictureBox *>(control);
        if (!box || !box->Visible() || box->printedTexts().isEmpty())
            continue;
        lines << QStringLiteral("printed %1 %2")
                     .arg(control->Name())
                     .arg(std::ceil(QFontMetricsF(box->drawnFont()).height()));
        // The rows of its picture that show, out of all it holds: a page
        // taller than its box shows only part at a time.
        lines << QStringLiteral("shown %1 %2 of %3").arg(control->Name(), rectText(box->shown())).arg(box->image().height());
    }
    // Each command button with the height of its caption's line as drawn
    // and whether the caption is drawn whole: a caption left at its design
    // size on a grown button, or one made smaller to fit, shows there.
    for (Control *control : form->Controls()) {
        auto *button = qobject_cast<QPushButton *>(control->widget());
        if (!button || !button->isVisible() || control->kind() != Kind::CommandButton)
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        const CaptionLook look = captionLook(button->font(), option.text, room.size(), flags);
        lines << QStringLiteral("button %1 %2 %3")
                     .arg(control->Name())
                     .arg(QFontMetrics(look.font).height())
                     .arg(textFits(look.font, option.text, room.size(), look.flags) ? QStringLiteral("whole")
                                                                                      : QStringLiteral("cut"));
    }
    if (const QMenuBar *bar = form->findChild<QMenuBar *>(); bar && bar->isVisible())
        lines << QStringLiteral("menubar %1 %2")
                     .arg(rectText(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())))
                     .arg(QFontMetrics(bar->font()).height());
    // The program's other windows on the screen, each with its frame: the
    // other forms, then those that are no forms (the companion's notices).
    for (Form *other : allForms()) {
        if (other != form && other->isVisible())
            lines << QStringLiteral("form %1 %2").arg(other->Name(), rectText(other->frameGeometry()));
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || qobject_cast<Form *>(window) || type == Qt::Popup || type == Qt::ToolTip)
            continue;
        lines << QStringLiteral("window %1 %2").arg(window->objectName(), rectText(window->frameGeometry()));
    }
    // What the user was told on the way to this window: an error box among
    // them is a fault of the road, whatever answer took it away.
    const std::vector<Script::Answered> &answered = Script::instance().answered();
    for (std::size_t i = std::min(listedAnswers, answered.size()); i < answered.size(); ++i) {
        const Script::Answered &box = answered[i];
        const QString told = box.folder.isEmpty() ? QString(box.text).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                                  : QStringLiteral("folder ") + box.folder;
        lines << QStringLiteral("box %1: %2").arg(box.caption, told);
    }
    listedAnswers = answered.size();
    if (!writeText(call.rest.trimmed(), lines.join(QLatin1Char('\n')) + QLatin1Char('\n')))
        call.fail(QStringLiteral("cannot write %1").arg(call.rest.trimmed()));
}

void waitVerb(Call &) {}

// press FORM.CONTROL: a real click at the control's centre; keys FORM KEYS:
// real key strokes, once the form is shown, to whatever has the focus.
void pressVerb(Call &call)
{
    if (const QString failed = realinput::click(call.target.control->widget(), call.where); !failed.isEmpty())
        call.fail(failed);
}

void keysVerb(Call &call)
{
    if (const QString failed = realinput::keys(call.rest); !failed.isEmpty())
        call.fail(failed);
}

// close FORM: the form's close box, as a person closes the window; the
// form's unload handler decides what follows. Delivered as a click is, so
// that a box the handler shows finds the next lines (text, snap) ready to
// run against it rather than waiting behind this one.
void closeVerb(Call &call)
{
    Form *form = call.form;
    deliver(form, [form] { form->close(); });
}

const std::map<QString, void (*)(Call &)> &formVerbTable()
{
    static const std::map<QString, void (*)(Call &)> table{
        {QStringLiteral("wait"), waitVerb},       {QStringLiteral("slide"), slideVerb},
        {QStringLiteral("select"), gridVerb},     {QStringLiteral("dblclick"), gridVerb},
        {QStringLiteral("click"), clickVerb},     {QStringLiteral("type"), typeVerb},
        {QStringLiteral("key"), keyVerb},         {QStringLiteral("choose"), chooseVerb},
        {QStringLiteral("mouse"), mouseVerb},     {QStringLiteral("snap"), snapVerb},
        {QStringLiteral("text"), textVerb},       {QStringLiteral("textat"), textVerb},
        {QStringLiteral("painted"), textVerb},
        {QStringLiteral("geometry"), geometryVerb}, {QStringLiteral("close"), closeVerb},
        {QStringLiteral("press"), pressVerb},       {QStringLiteral("keys"), keysVerb},
    };
    return table;
}

} // namespace

void Script::execute(const Action &action)
{
    if (action.verb == QLatin1String("idle"))
        return;
    // --- the clipboard line ------------------------------------------------------
    if (action.verb == QLatin1String("clipboard")) {
        if (!writeText(action.rest, Clipboard::GetText()))
            fail(action.line, QStringLiteral("cannot write %1").arg(action.rest));
        return;
    }
    // --- end of the clipboard line ---------------------------------------------------
    const auto verb = formVerbTable().find(action.verb);
    if (verb == formVerbTable().end())
        return;
    Call call{action.verb,
              action.rest,
              findForm(action.form, action.formIndex),
              {},
              describe(action.form, action.formIndex, action.control, action.controlIndex),
              [this, line = action.line](const QString &message) { fail(line, message); },
              mouseDown_,
              mouseButton_};
    if (!action.control.isEmpty()) {
        call.target = findTarget(call.form, action.control, action.controlIndex);
        if (!call.target.control && !call.target.toolbar) {
            fail(action.line, QStringLiteral("no control %1").arg(call.where));
            return;
        }
    }
    verb->second(call);
}

} // namespace ui
