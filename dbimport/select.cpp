#include "dbimport/select.h"

#include "dbimport/browserform.h"
#include "dbimport/criteriaform.h"
#include "dbimport/routing.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "plot/frame/frame.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"
#include "shell/flags.h"
#include "shell/utils.h"

#include <algorithm>
#include <optional>

namespace dbimport {

using messages::msgtext;

namespace {

QString annul() { return QStringLiteral("annul"); }
QString num(long n) { return QString::number(n); }

// A button's state on a screen of the dialogue.
enum class B {
    On,
    Off,
    Keep,
    // On when the number of selected fields is even.
    Even,
    // On while the curve has no criterion field.
    CritEmpty,
    // On while the curve has no criterion field, or once the user asked for
    // another criterion, which may be on another field.
    CritOpen,
};

struct ButtonRow {
    B select, previous, next, crit, key, sort, fin;
};

struct ButtonTable {
    ButtonRow summaryodd, summaryeven, withfields, withoutfields, more, closingodd, closingeven;
};

// The two forms' tables differ only on the summary after the axis. After
// Yes to another criterion the summary lets the user move to the field of
// that criterion and give it there.
constexpr ButtonRow withfields{B::On, B::On, B::On, B::Off, B::Off, B::On, B::Even};
constexpr ButtonRow withoutfields{B::On, B::On, B::On, B::On, B::On, B::On, B::Even};
constexpr ButtonRow alloff{B::Off, B::Off, B::Off, B::Off, B::Off, B::Off, B::Off};
constexpr ButtonRow closingodd{B::On, B::On, B::On, B::Off, B::Off, B::Off, B::Off};
constexpr ButtonRow closingeven{B::On, B::On, B::On, B::Keep, B::Keep, B::Off, B::On};

constexpr ButtonTable buttons4{
    {B::On, B::On, B::On, B::On, B::On, B::Off, B::Off},
    {B::On, B::On, B::On, B::On, B::On, B::Off, B::On},
    withfields, withoutfields, alloff, closingodd, closingeven,
};
constexpr ButtonTable buttons10{
    {B::On, B::On, B::On, B::CritOpen, B::CritEmpty, B::On, B::Off},
    {B::On, B::On, B::On, B::CritOpen, B::CritEmpty, B::Keep, B::On},
    withfields, withoutfields, alloff, closingodd, closingeven,
};

// What one form's dialogue does its own way.
struct Road {
    DbForm &form;
    const ButtonTable &buttons;
    // The record count, the name of a field by its 0-based index and the
    // 1-based field number that the axis records.
    std::int32_t (*records)();
    QString (*fieldname)(int index);
    std::int16_t (*axisfield)();
    // The lowest end of a range above its beginning: 1 on Feuille4, where the
    // end must exceed the beginning, 0 on Feuille10.
    int endabove;
    // Feuille4 shows the end's lower bound in its prompt.
    bool endprompt;
    // Feuille10's summary heading runs its parts together (S3, K3), and its
    // field screen with criterion fields too (K4).
    bool runtogether;
    // Feuille10 prints the refusal of a taken axis under the question.
    bool refusalbelow;
};

std::int32_t records4() { return db_reccount(); }
QString fieldname4(int index) { return db_fieldname(std::int16_t(index)); }
std::int16_t axisfield4() { return db_fieldnum(selfield(sel.selcount)); }

const db::Recordset *browsed() { return Feuille10::instance().adodc.recordset; }
std::int32_t records10() { return browsed() ? browsed()->recordcount() : 0; }
QString fieldname10(int index)
{
    const db::Recordset *rs = browsed();
    if (!rs || index < 0 || index >= rs->fieldcount())
        runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("No field is on display"));
    return rs->fields()[std::size_t(index)].name;
}
std::int16_t axisfield10() { return std::int16_t(sel.scratchpos + 1); }

class SelectRun {
public:
    explicit SelectRun(const Road &road) : road_(road), f_(road.form) {}
    void run();

private:
    enum class Step { CancelCheck, Restart, First, Last, Axis, Summary, Fields, More, Closing, End };

    Step runstep(Step step);
    bool entry();
    Step cancelcheck();
    Step restart();
    Step first();
    Step last();
    Step axis();
    Step summary();
    Step fields();
    Step more();
    Step closing();
    // The acknowledged cancel of a question: message 376 and sélectionner on.
    void cancelshown();

    // The curve of the run: the shared selcurve, read afresh after every
    // wait, as nested runs move it.
    std::size_t c() const { return curveslot(sel.selcurve); }
    bool even() const { return sel.selcount % 2 == 0; }
    void say(const QString &line) { f_.say(1, line); }
    void clear()
    {
        f_.clear(1);
        f_.settext(QString());
    }
    void lock();
    void setbuttons(const ButtonRow &row);
    bool wait() { return f_.wait(); }
    // The form locked until the answer to a bound's question: End when the
    // wait ended, CancelCheck (the cancel shown) after "annul"; nothing
    // while the answer in msg.answer is to be read.
    std::optional<Step> awaitbound();
    // The buttons of row set, the form hidden until the answer: End when the
    // wait ended, Restart (message 29 shown) after "annul"; nothing while
    // the answer is to be read.
    std::optional<Step> awaitchoice(const ButtonRow &row);
    // The answer to a bound's question, from low to the last record: the
    // default "vide" (Empty), a number in range (Typed, into value), a text
    // that is no number (NotNumber: the lines are cleared for the question
    // again) or a number out of range (Refused, checknum's box shown).
    enum class Bound { Empty, Typed, NotNumber, Refused };
    Bound readbound(std::int32_t low, std::int32_t &value);
    // A question's screen: the form hidden, the lines cleared, then the
    // selection's line and its criterion.
    void begin(const QString &selection, const QString &criterion)
    {
        f_.Hide();
        clear();
        say(selection);
        say(critline(criterion));
    }

    QString field() const { return selfield(sel.selcount); }
    QString numbered() const { return msgtext(374) + u' ' + num(sel.selcount) + QStringLiteral(", ") + field(); }
    QString plain() const { return msgtext(374) + u' ' + field(); }
    QString critline(const QString &x) const { return msgtext(377) + u' ' + x; }
    QString textorfields() const
    {
        return sel.crittext[c()].isEmpty() ? sel.critfields[c()] : sel.crittext[c()];
    }
    QString count(int message) const { return msgtext(381) + u' ' + num(sel.selcount) + u' ' + msgtext(message); }
    void reminders();

    const Road &road_;
    DbForm &f_;
};

void SelectRun::lock()
{
    if (&f_ == &Feuille4::instance()) {
        lockdbform();
        return;
    }
    f_.setrow(false);
    f_.compatcritere(false);
    f_.k1enable(false);
}

void SelectRun::setbuttons(const ButtonRow &row)
{
    const auto apply = [this](ui::CommandButton &button, B state) {
        bool on = false;
        switch (state) {
        case B::Keep: return;
        case B::On: on = true; break;
        case B::Off: on = false; break;
        case B::Even: on = even(); break;
        case B::CritEmpty: on = sel.critfields[c()].isEmpty(); break;
        case B::CritOpen: on = sel.critfields[c()].isEmpty() || anothercriterion(); break;
        }
        button.setEnabled(on);
    };
    apply(f_.selectionner, row.select);
    apply(f_.precedent, row.previous);
    apply(f_.suivant, row.next);
    apply(f_.critere, row.crit);
    apply(f_.cleprim, row.key);
    apply(f_.classement, row.sort);
    apply(f_.finselect, row.fin);
}

void SelectRun::reminders()
{
    if (sel.selaxes[1][c()] == 0)
        say(msgtext(386) + u' ' + num(sel.selcurve));
    if (sel.selaxes[2][c()] == 0)
        say(msgtext(387) + u' ' + num(sel.selcurve));
}

void SelectRun::cancelshown()
{
    clear();
    say(msgtext(376));
    f_.selectionner.setEnabled(true);
}

// The tables hold 15 curves: a press that would open a 16th is refused and
// records nothing; the form stays as it was.
bool SelectRun::entry()
{
    if (!selectionrestarted() && sel.selclicks >= 2 * (CurveSlots - 1)) {
        messages::msgbox(0, msgtext(236), ui::vbCritical, msgtext(98));
        return false;
    }
    f_.Hide();
    if (selectionrestarted()) {
        sel.selcount = 0;
        sel.selclicks = 0;
        sel.selfirst = {};
        sel.sellast = {};
        sel.selaxes = {};
        sel.selrestart.clear();
    }
    ++sel.selcount;
    sel.selfields.resize(sel.selcount + 1);
    sel.selfields[sel.selcount] = road_.fieldname(sel.scratchpos);
    say(plain());
    ++sel.selclicks;
    return true;
}

SelectRun::Step SelectRun::cancelcheck()
{
    if (messages::msg.answer == annul())
        return Step::Restart;
    sel.selcurve = std::int16_t((sel.selclicks + 1) / 2);
    if (sel.selclicks % 2 != 0 && sel.crittext[c()].isEmpty())
        return Step::First;
    return Step::Axis;
}

SelectRun::Step SelectRun::restart()
{
    const int curve = int(c());
    const int reply = messages::msgask(msgtext(375), ui::vbYesNo + ui::vbQuestion, msgtext(99));
    if (reply == ui::vbYes) {
        sel.selrestart = QStringLiteral("o");
        sel.selclicks = 0;
        for (int k = 1; k <= curve; ++k) {
            sel.selaxes[1][std::size_t(k)] = 0;
            sel.selaxes[2][std::size_t(k)] = 0;
            sel.critfields[std::size_t(k)].clear();
        }
        sel.selcount = 0;
        messages::msg.answer.clear();
        return Step::End;
    }
    messages::msgbox(0, msgtext(753) + num(curve), ui::vbInformation, msgtext(37));
    sel.selaxes[1][std::size_t(curve)] = 0;
    sel.selaxes[2][std::size_t(curve)] = 0;
    sel.critfields[std::size_t(curve)].clear();
    sel.selmade = QStringLiteral("o");
    // A run resumed after an inner restart finds the counts already at 0:
    // they are kept from going below it, where no curve could be indexed.
    const int back = sel.selclicks % 2 != 0 ? 1 : 2;
    sel.selclicks = std::int16_t(std::max(0, sel.selclicks - back));
    sel.selcount = plot::frame::maxint(0, std::int16_t(sel.selcount - back));
    messages::msg.answer.clear();
    return Step::End;
}

std::optional<SelectRun::Step> SelectRun::awaitbound()
{
    lock();
    if (!wait())
        return Step::End;
    if (messages::msg.answer == annul()) {
        cancelshown();
        return Step::CancelCheck;
    }
    return std::nullopt;
}

std::optional<SelectRun::Step> SelectRun::awaitchoice(const ButtonRow &row)
{
    setbuttons(row);
    f_.Hide();
    if (!wait())
        return Step::End;
    if (messages::msg.answer == annul()) {
        messages::msgbox(0, msgtext(29), ui::vbInformation, msgtext(99));
        return Step::Restart;
    }
    return std::nullopt;
}

SelectRun::Bound SelectRun::readbound(std::int32_t low, std::int32_t &value)
{
    QString answer = messages::msg.answer;
    if (answer == QLatin1String("vide"))
        return Bound::Empty;
    if (shell::isnumtext(answer) != -1) {
        f_.clear(1);
        return Bound::NotNumber;
    }
    if (shell::checknum(answer, low, road_.records()) != QLatin1String("ok"))
        return Bound::Refused;
    value = runtime::CLng(answer);
    return Bound::Typed;
}

SelectRun::Step SelectRun::first()
{
    begin(numbered(), sel.critfields[c()]);
    messages::msg.defanswer = QStringLiteral("vide");
    for (;;) {
        const std::int32_t n = road_.records();
        say(msgtext(398) + u' ' + num(n) + u')');
        say(msgtext(395));
        say(msgtext(399));
        f_.Texte1.setEnabled(true);
        f_.enabledatacontrol(false);
        if (const std::optional<Step> leave = awaitbound())
            return *leave;
        std::int32_t typed = 0;
        switch (readbound(1, typed)) {
        case Bound::NotNumber: continue;
        case Bound::Refused: return Step::First;
        case Bound::Empty: sel.selfirst[c()] = 1; break;
        case Bound::Typed: sel.selfirst[c()] = typed; break;
        }
        return Step::Last;
    }
}

SelectRun::Step SelectRun::last()
{
    begin(plain(), sel.critfields[c()]);
    for (;;) {
        const std::int32_t n = road_.records();
        const std::int32_t low = sel.selfirst[c()] + road_.endabove;
        say(msgtext(397) + u' '
            + (road_.endprompt ? num(plot::frame::maxlong(1, low)) + QStringLiteral(" à/to ") : QString()) + num(n)
            + u')');
        say(msgtext(395));
        say(msgtext(396));
        if (const std::optional<Step> leave = awaitbound())
            return *leave;
        std::int32_t typed = 0;
        switch (readbound(std::max(low, 1), typed)) {
        case Bound::NotNumber: continue;
        case Bound::Refused: return Step::Last;
        case Bound::Empty: sel.sellast[c()] = road_.records(); break;
        case Bound::Typed: sel.sellast[c()] = typed; break;
        }
        sel.storedpoints[c()] = sel.sellast[c()] - sel.selfirst[c()] + 1;
        return Step::Axis;
    }
}

SelectRun::Step SelectRun::axis()
{
    begin(numbered(), sel.crittext[c()]);
    say(msgtext(400));
    lock();
    if (!wait())
        return Step::End;
    for (;;) {
        const QString answer = messages::msg.answer;
        if (answer == annul()) {
            cancelshown();
            return Step::CancelCheck;
        }
        const QString axis = answer.toUpper();
        if (axis != QLatin1String("X") && axis != QLatin1String("Y")) {
            messages::msgbox(0, msgtext(380), ui::vbCritical, msgtext(98));
            return Step::Axis;
        }
        const std::size_t k = axis == QLatin1String("X") ? 1 : 2;
        if (sel.selaxes[k][c()] <= 0) {
            sel.selaxes[k][c()] = road_.axisfield();
            sel.selmade = QStringLiteral("o");
            return Step::Summary;
        }
        const QString refusal = msgtext(k == 1 ? 378 : 379);
        clear();
        say(road_.refusalbelow ? numbered() : plain());
        say(critline(sel.crittext[c()]));
        if (!road_.refusalbelow)
            say(refusal);
        say(msgtext(400));
        if (road_.refusalbelow)
            say(refusal);
        lock();
        if (!wait())
            return Step::End;
    }
}

SelectRun::Step SelectRun::summary()
{
    clear();
    if (road_.runtogether) {
        say(msgtext(374) + num(sel.selcount) + QStringLiteral(", ") + field());
        say(msgtext(377) + textorfields());
    } else {
        say(numbered());
        say(critline(textorfields()));
    }
    say(count(382));
    if (even()) {
        say(msgtext(383));
        say(msgtext(384));
    } else {
        say(msgtext(385));
        reminders();
    }
    if (const std::optional<Step> leave = awaitchoice(even() ? road_.buttons.summaryeven : road_.buttons.summaryodd))
        return *leave;
    // A move on the way to the field of the other criterion asked for keeps
    // the summary, with its criteria button, until that criterion is given.
    if (anothercriterion() && sel.fieldmoved == QLatin1String("o"))
        return Step::Summary;
    return Step::Fields;
}

SelectRun::Step SelectRun::fields()
{
    if (selectionended())
        return Step::End;
    while (!criterionpending()) {
        clear();
        say(numbered());
        if (!sel.critfields[c()].isEmpty() && sel.selcount > 0) {
            say(road_.runtogether ? msgtext(377) + sel.critfields[c()] : critline(sel.critfields[c()]));
            say(msgtext(388));
            say(msgtext(even() ? 389 : 390));
            setbuttons(road_.buttons.withfields);
        } else {
            say(critline(sel.critfields[c()]));
            say(msgtext(388));
            say(msgtext(391));
            say(msgtext(392));
            setbuttons(road_.buttons.withoutfields);
        }
        if (!wait() || selectionended())
            return Step::End;
        if (messages::msg.answer == annul()) {
            cancelshown();
            messages::msg.answer.clear();
            return Step::CancelCheck;
        }
        if (sel.fieldmoved != QLatin1String("o"))
            break;
    }
    return Step::More;
}

SelectRun::Step SelectRun::more()
{
    if (!criterionpending())
        return Step::Closing;
    clear();
    say(msgtext(393));
    if (const std::optional<Step> leave = awaitchoice(road_.buttons.more))
        return *leave;
    // The entry itself decides, not the answer word: an empty entry is no.
    if (shell::isOany(f_.Texte1.Text())) {
        sel.critagain = QStringLiteral("o");
        return Step::Summary;
    }
    sel.critcount = 0;
    sel.critpending = QStringLiteral("n");
    sel.critagain = QStringLiteral("n");
    return Step::Closing;
}

SelectRun::Step SelectRun::closing()
{
    sel.selmade = QStringLiteral("o");
    clear();
    say(numbered());
    say(critline(textorfields()));
    if (even()) {
        say(count(394));
        say(msgtext(384));
        setbuttons(road_.buttons.closingeven);
    } else {
        say(count(382));
        reminders();
        setbuttons(road_.buttons.closingodd);
    }
    if (!wait())
        return Step::End;
    if (messages::msg.answer != annul())
        return Step::End;
    cancelshown();
    return Step::Restart;
}

SelectRun::Step SelectRun::runstep(Step step)
{
    switch (step) {
    case Step::CancelCheck: return cancelcheck();
    case Step::Restart: return restart();
    case Step::First: return first();
    case Step::Last: return last();
    case Step::Axis: return axis();
    case Step::Summary: return summary();
    case Step::Fields: return fields();
    case Step::More: return more();
    case Step::Closing: return closing();
    case Step::End: break;
    }
    return Step::End;
}

// A run-time error asks whether to resume: Yes goes on with the step that
// follows the failed one, No abandons the operation.
void SelectRun::run()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    bool going = false;
    scope.step([&] { going = entry(); });
    if (!going)
        return;
    Step step = Step::CancelCheck;
    while (step != Step::End && !scope.abandoned()) {
        Step next = Step::End;
        if (!scope.step([&] { next = runstep(step); }))
            next = step == Step::CancelCheck || step == Step::Restart ? Step::End : Step(int(step) + 1);
        step = next;
    }
}

} // namespace

void dbselect()
{
    static const Road road{Feuille4::instance(), buttons4, records4, fieldname4, axisfield4, 1, true, false, false};
    SelectRun(road).run();
}

void browserselect()
{
    static const Road road{Feuille10::instance(), buttons10, records10, fieldname10, axisfield10, 0, false, true, true};
    SelectRun(road).run();
}

} // namespace dbimport
