// The parameters and values of the deseasonalisation and linear-relation
// sets, edited in place in their members. A change of the number of periods
// or of a dimension rewrites the value member to the new layout, every kept
// value staying with its period, criterion or pair and every new one 0: the
// header and its values then always agree, and the regrouped file neither
// shifts nor loses them.
#include "editing/statsets.h"

#include "editing/ask.h"
#include "editing/names.h"
#include "dataset/dataset.h"
#include "dataset/replace.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

namespace editing {

namespace {

constexpr int ValueLength = 8;
// The most values a regrouped statistics set holds (and its opening reads).
constexpr qint64 MaxValues = 4094;

// The answer as a number, normalised in place; false when it is not one.
bool numeric(QString &text, double &value)
{
    if (shell::isnumtext(text) == 0)
        return false;
    value = runtime::CDbl(text);
    return true;
}

// A typed number as a whole number from lo to hi (to the nearest, halves
// to even); false when it lies outside.
bool wholein(double value, qint64 lo, qint64 hi, int &n)
{
    if (value < double(lo) - 1 || value > double(hi) + 1)
        return false;
    n = runtime::CLng(value);
    return n >= lo && n <= hi;
}

// A box with Yes and No: true on Yes.
bool again(int message, int title)
{
    return errorbox(message, title) == ui::vbYes;
}

// No to a wrong answer: the files closed, the operation ended.
StatEnd giveup(bool cancel)
{
    if (cancel)
        messages::markcancelled();
    messages::abortop();
    return StatEnd::Leave;
}

QByteArray valuerecord(qint64 n)
{
    if (n < 1 || n * ValueLength > files::LOF(3))
        return QByteArray(ValueLength, '\0');
    return files::Get(3, n, ValueLength);
}

// The value member (file 3) rewritten with count records, record i taking
// the old record source(i) (0 for a new value of 0), beside the member and
// renamed over it; file 3 is open again afterwards.
void rewritevalues(qint64 count, const std::function<qint64(qint64)> &source)
{
    QString temp;
    try {
        temp = dataset::createBeside(ds.setfile2);
        const int scratch = files::FreeFile();
        files::Open(temp, files::Mode::Random, scratch, ValueLength);
        for (qint64 i = 1; i <= count; ++i)
            files::Put(scratch, i, valuerecord(source(i)));
        files::Close(scratch);
        dataset::closefile(3);
        dataset::replaceWith(temp, ds.setfile2);
    } catch (const runtime::vberror &) {
        dataset::discard(temp);
        if (!files::isOpen(3))
            dataset::openfile(0, ds.setfile2, 3, QStringLiteral("r"), ValueLength, 0);
        throw;
    }
    dataset::openfile(0, ds.setfile2, 3, QStringLiteral("r"), ValueLength, 0);
}

void regroupif(int header, int values)
{
    if (ds.dirtyflags[header] != 0 || ds.dirtyflags[values] != 0)
        dataset::regroupement();
}

// The header of the set, record 1 of its header member (file 2), read
// into rec or written from it.
template <typename Rec>
void readheader(Rec &rec)
{
    rec = dataset::decode<Rec>(files::Get(2, 1, Rec::length));
}

template <typename Rec>
void writeheader(const Rec &rec)
{
    files::Put(2, 1, dataset::encode(rec));
}

// The base of the two editors. The steps both sets have (the choice, the
// parameters and the values) are the editor's steps of those names, its
// other steps its ownstep's. run goes through them from the choice until
// End (the set regrouped when the editor's header member or its values
// member changed), FileChoice or Leave.
template <typename Editor>
class StatEditor {
public:
    StatEnd run()
    {
        using Step = typename Editor::Step;
        Editor &editor = static_cast<Editor &>(*this);
        Step step = Step::Choice;
        for (;;) {
            switch (step) {
            case Step::Choice: step = editor.choice(); break;
            case Step::Params: step = editor.params(); break;
            case Step::Line: step = editor.line(); break;
            case Step::MoreParams: step = editor.moreparams(); break;
            case Step::Current: step = editor.current(); break;
            case Step::NewValue: step = editor.newvalue(); break;
            case Step::MoreValues: step = editor.morevalues(); break;
            case Step::End:
                regroupif(Editor::HeaderFlag, Editor::ValuesFlag);
                return StatEnd::End;
            case Step::FileChoice: return StatEnd::FileChoice;
            case Step::Leave: return StatEnd::Leave;
            default: step = editor.ownstep(step); break;
            }
        }
    }
};

// The choice question of both sets: true with the answer in upper case in
// letter; false with otherwise the file selection after a Cancel, or Leave.
template <typename Step>
bool choiceletter(int message, QString &letter, Step &otherwise)
{
    surfaces::drz_cls(11, 0);
    const Reply reply = ask(hint(message), true, false);
    if (reply != Reply::Given) {
        otherwise = reply == Reply::Back ? Step::FileChoice : Step::Leave;
        return false;
    }
    letter = msg.answer.toUpper();
    return true;
}

// The choice question of a set: the step of the letter typed (each letter
// its step), End for any other letter.
template <typename Step>
Step choosestep(int message, std::initializer_list<std::pair<const char *, Step>> letters)
{
    QString letter;
    Step otherwise = Step::Leave;
    if (!choiceletter(message, letter, otherwise))
        return otherwise;
    for (const auto &[typed, step] : letters) {
        if (letter == QLatin1String(typed))
            return step;
    }
    return Step::End;
}

// The line question of both sets, "1" or "2" handing over to line(n): the
// step it leads to, Choice after a Cancel, and after another number the
// refusal box (message wrong, title message title) whose No ends the
// operation.
template <typename Step>
Step linequestion(int wrong, int title, const std::function<Step(int)> &line)
{
    for (;;) {
        const Reply reply = ask(hint(76) + QStringLiteral(" (1->2)"), true, false);
        if (reply != Reply::Given)
            return reply == Reply::Back ? Step::Choice : Step::Leave;
        QString text = msg.answer;
        double value = 0;
        if (!numeric(text, value))
            continue;
        const int n = runtime::CInt(value);
        if (n == 1 || n == 2) {
            const Step next = line(n);
            if (next == Step::Line)
                continue;
            return next;
        }
        if (again(wrong, title))
            continue;
        giveup(true);
        return Step::Leave;
    }
}

// The closing questions of a step: "another?" (message 67), whose yes goes
// to again; otherwise message done shown and the question asked, whose yes
// goes to onyes and no to End. A Cancel of the first goes back to Choice, of
// the second to back.
template <typename Step>
Step anotherorend(Step again, int done, const QString &question, Step back, Step onyes)
{
    Reply reply = ask(hint(67), false, false);
    if (reply != Reply::Given)
        return reply == Reply::Back ? Step::Choice : Step::Leave;
    if (yes(QStringLiteral("oui")))
        return again;
    say(msgtext(done));
    reply = ask(question, false, false);
    if (reply != Reply::Given)
        return reply == Reply::Back ? back : Step::Leave;
    return yes() ? onyes : Step::End;
}

// The parameters of a set listed under their title, the plot shown again.
void listparams(const QString &title, const QString &first, const QString &second)
{
    surfaces::drz_cls(11, 0);
    say(title);
    say(first);
    say(second);
    showplot();
}

// The value shown, then the question whether to change it: NewValue on
// yes, MoreValues on no, back after a Cancel.
template <typename Step>
Step changevalue(const QString &shown, const QString &question, Step back)
{
    say(shown);
    showplot();
    const Reply reply = ask(question, false, false);
    if (reply != Reply::Given)
        return reply == Reply::Back ? back : Step::Leave;
    return yes() ? Step::NewValue : Step::MoreValues;
}

// The new value typed (message 71), handed to keep: then MoreValues. A
// Cancel goes back; a text that is no number is refused with message wrong,
// whose No ends the operation.
template <typename Step>
Step newnumber(int wrong, Step back, const std::function<void(double)> &keep)
{
    for (;;) {
        const Reply reply = ask(hint(71), true, false);
        if (reply != Reply::Given)
            return reply == Reply::Back ? back : Step::Leave;
        QString text = msg.answer;
        double value = 0;
        if (numeric(text, value)) {
            keep(value);
            return Step::MoreValues;
        }
        if (!again(wrong, 118)) {
            giveup(false);
            return Step::Leave;
        }
    }
}

// --- the deseasonalisation set ----------------------------------------------

class DeseasEditor : public StatEditor<DeseasEditor> {
    friend StatEditor;

    enum class Step { Choice, Params, Line, MoreParams, Values, Current, NewValue, MoreValues, End, FileChoice, Leave };
    static constexpr int HeaderFlag = 12;
    static constexpr int ValuesFlag = 13;

    Step ownstep(Step step) { return step == Step::Values ? number() : Step::Leave; }

    Step choice() { return choosestep<Step>(82, {{"P", Step::Params}, {"C", Step::Values}}); }

    Step params()
    {
        readheader(ds.deasbuf);
        listparams(lang("...................paramêtres module désaisonnalisation :", "...................parameters deseason module :"),
                   lang("1 : périodicité ('t' : trimestre, 'm' : mois, 'a' : année :)  ",
                        "1 : periodicity ('t' : term, 'm' : month, 'a' : year :)  ")
                       + u' ' + ds.deasbuf.periodicity,
                   lang("2 : nombre de périodes        :", "2 : number of periods        :") + u' '
                       + CStr(int(ds.deasbuf.nperiods)));
        return Step::Line;
    }

    Step line()
    {
        return linequestion<Step>(89, 98, [this](int n) { return n == 1 ? periodicity() : periods(); });
    }

    static QString present(const char *what, const QString &value)
    {
        return msgtext(635) + hint(636) + shell::shell.nl + QString::fromUtf8(what) + msgtext(638) + u' ' + value;
    }

    Step periodicity()
    {
        const Reply reply = ask(present("périodicité/periodicity ", ds.deasbuf.periodicity), true, true);
        if (reply != Reply::Given)
            return reply == Reply::Back ? Step::Line : Step::Leave;
        ds.deasbuf.periodicity = msg.answer.left(1);
        writeheader(ds.deasbuf);
        dataset::setdirty(12, -1);
        return Step::MoreParams;
    }

    Step periods()
    {
        for (;;) {
            const Reply reply = ask(present("nombre de périodes/number of periods ", CStr(int(ds.deasbuf.nperiods))), true, true);
            if (reply != Reply::Given)
                return reply == Reply::Back ? Step::Line : Step::Leave;
            QString text = msg.answer;
            double value = 0;
            int n = 0;
            if (numeric(text, value) && value == runtime::Int(value) && wholein(value, 1, MaxValues, n)) {
                resize(n);
                return Step::MoreParams;
            }
            if (!again(89, 98)) {
                giveup(true);
                return Step::Leave;
            }
        }
    }

    static void resize(int periods)
    {
        if (periods != ds.deasbuf.nperiods) {
            rewritevalues(periods, [](qint64 i) { return i; });
            dataset::setdirty(13, -1);
        }
        ds.deasbuf.nperiods = std::int16_t(periods);
        writeheader(ds.deasbuf);
        dataset::setdirty(12, -1);
    }

    Step moreparams()
    {
        const QString question = msgtext(69) + QStringLiteral("  ") + hint(62);
        return anotherorend(Step::Params, 90, question, Step::Choice, Step::Choice);
    }

    Step number()
    {
        readheader(ds.deasbuf);
        for (;;) {
            const Reply reply = ask(hint(83), true, false);
            if (reply != Reply::Given)
                return reply == Reply::Back ? Step::Choice : Step::Leave;
            QString text = msg.answer;
            double value = 0;
            if (!numeric(text, value)) {
                if (again(8, 118))
                    continue;
                giveup(false);
                return Step::Leave;
            }
            if (wholein(value, 1, ds.deasbuf.nperiods, n_))
                break;
            if (!again(89, 118)) {
                giveup(false);
                return Step::Leave;
            }
        }
        ds.deasvalbuf = dataset::decode<dataset::deasvalrec>(valuerecord(n_));
        return Step::Current;
    }

    Step current()
    {
        return changevalue(msgtext(659) + u' ' + CStr(n_) + QStringLiteral(" = ") + CStr(ds.deasvalbuf.value),
                           msgtext(61) + QStringLiteral("  ") + hint(62), Step::Values);
    }

    Step newvalue()
    {
        return newnumber(9, Step::Current, [this](double value) {
            ds.deasvalbuf.value = runtime::CSng(value);
            files::Put(3, n_, dataset::encode(ds.deasvalbuf));
            dataset::setdirty(13, -1);
        });
    }

    Step morevalues()
    {
        const QString question = msgtext(69) + QStringLiteral("  ") + hint(62);
        return anotherorend(Step::Values, 91, question, Step::FileChoice, Step::Params);
    }

    int n_ = 0;
};

// --- the linear-relation set ------------------------------------------------

class LinrelEditor : public StatEditor<LinrelEditor> {
    friend StatEditor;

    enum class Step {
        Choice, Params, Line, MoreParams, Listing, Cell, Current, NewValue, MoreValues, Criteria,
        Criterion, End, FileChoice, Leave
    };
    static constexpr int HeaderFlag = 10;
    static constexpr int ValuesFlag = 11;

    Step ownstep(Step step)
    {
        switch (step) {
        case Step::Listing: return listing();
        case Step::Cell: return cell();
        case Step::Criteria: return criteria();
        case Step::Criterion: return criterion();
        default: return Step::Leave;
        }
    }

    static int X() { return ds.linrbuf.dimx; }
    static int Y() { return ds.linrbuf.dimy; }
    static void readvalue(qint64 r) { ds.linrvalbuf = dataset::decode<dataset::linrvalrec>(valuerecord(r)); }
    static void writevalue(qint64 r)
    {
        files::Put(3, r, dataset::encode(ds.linrvalbuf));
        dataset::setdirty(11, -1);
    }

    Step choice() { return choosestep<Step>(654, {{"P", Step::Params}, {"V", Step::Listing}, {"C", Step::Criteria}}); }

    Step params()
    {
        readheader(ds.linrbuf);
        listparams(lang("...................paramêtres du module  : relation linéaire entre critères qualitatifs :",
                        "...................parameters for the module : linear relation between discrete variables :"),
                   QStringLiteral("1 : dimension x  :") + u' ' + CStr(X()),
                   QStringLiteral("2 : dimension y  :") + u' ' + CStr(Y()));
        return Step::Line;
    }

    Step line()
    {
        return linequestion<Step>(9, 118, [this](int n) { return dimension(n == 1); });
    }

    Step dimension(bool isx)
    {
        for (;;) {
            const QString label = isx ? QStringLiteral("dimension x:") + msgtext(638) : QStringLiteral("dimension y :") + hint(638);
            const Reply reply = ask(msgtext(635) + hint(636) + shell::shell.nl + label + u' ' + CStr(isx ? X() : Y()), true, true);
            if (reply != Reply::Given)
                return reply == Reply::Back ? Step::Line : Step::Leave;
            QString text = msg.answer;
            double value = 0;
            int n = 0;
            if (numeric(text, value) && value == runtime::Int(value) && wholein(value, 1, 32767, n)) {
                const int x = isx ? n : X();
                const int y = isx ? Y() : n;
                if (dataset::linValueCount(x, y) <= MaxValues) {
                    resize(x, y);
                    return Step::MoreParams;
                }
            }
            if (!again(89, 118)) {
                giveup(true);
                return Step::Leave;
            }
        }
    }

    // The value member to the layout of x by y criteria: each criterion and
    // each pair the two layouts share keeps its value.
    static void resize(int x, int y)
    {
        const qint64 oldx = X(), oldy = Y();
        if (x != oldx || y != oldy) {
            rewritevalues(dataset::linValueCount(x, y), [=](qint64 r) -> qint64 {
                if (r <= x)
                    return r <= oldx ? r : 0;
                if (r <= x + y) {
                    const qint64 j = r - x;
                    return j <= oldy ? oldx + j : 0;
                }
                const qint64 cell = r - x - y;
                const qint64 i = (cell - 1) / y + 1, j = (cell - 1) % y + 1;
                return i <= oldx && j <= oldy ? dataset::linCellRecord(oldx, oldy, i, j) : 0;
            });
            dataset::setdirty(11, -1);
        }
        ds.linrbuf.dimx = std::int16_t(x);
        ds.linrbuf.dimy = std::int16_t(y);
        writeheader(ds.linrbuf);
        dataset::setdirty(10, -1);
    }

    Step moreparams() { return anotherorend(Step::Choice, 90, hint(92), Step::Choice, Step::Choice); }

    Step listing()
    {
        readheader(ds.linrbuf);
        const QString header = QString(20, u' ') + msgtext(1390);
        say(header + QStringLiteral(" : ") + ds.datafile);
        say(QString());
        int x = 1, y = 1, lines = 3;
        const qint64 first = qint64(X()) + Y() + 1;
        const qint64 last = qint64(X()) + Y() + qint64(X()) * Y();
        for (qint64 r = first; r <= last; ++r) {
            readvalue(r);
            say(QStringLiteral("valeur (x,y) ") + u' ' + u'(' + CStr(x) + u',' + CStr(y) + u')' + QString(10, u' ')
                + CStr(int(ds.linrvalbuf.value)));
            lines = messages::waitenter(lines, 25, header);
            if (r != first && lines == 3)
                say(msgtext(1352));
            if (messages::cancelled())
                return Step::Leave;
            ++lines;
            if (++y > Y()) {
                ++x;
                y = 1;
            }
        }
        say(QStringLiteral("dimension x = ") + CStr(X()) + QStringLiteral(" ; dimension y = ") + CStr(Y()));
        return Step::Cell;
    }

    // The pair typed as "x-y" (x from 1 to X, y from 1 to Y, as the listing
    // shows them) or the serial number of the listing: the cell's serial
    // number in n.
    enum class Typed { Cell, Wrong, OutOfRange };
    Typed cellnumber(const QString &answer, int &n) const
    {
        double value = 0;
        const qsizetype dash = answer.indexOf(u'-');
        if (dash < 0) {
            QString text = answer;
            if (!numeric(text, value))
                return Typed::Wrong;
            return wholein(value, 1, qint64(X()) * Y(), n) ? Typed::Cell : Typed::OutOfRange;
        }
        QString xtext = answer.left(dash), ytext = answer.mid(dash + 1);
        double xv = 0, yv = 0;
        if (!numeric(xtext, xv) || !numeric(ytext, yv))
            return Typed::Wrong;
        int x = 0, y = 0;
        if (!wholein(xv, 1, X(), x) || !wholein(yv, 1, Y(), y))
            return Typed::OutOfRange;
        n = (x - 1) * Y() + y;
        return Typed::Cell;
    }

    Step cell()
    {
        for (;;) {
            const Reply reply = ask(hint(83) + hint(658) + shell::shell.nl + hint(1353) + shell::shell.nl, true, true);
            if (reply != Reply::Given)
                return reply == Reply::Back ? Step::Choice : Step::Leave;
            const Typed typed = cellnumber(msg.answer, n_);
            if (typed == Typed::Cell)
                break;
            if (!again(typed == Typed::Wrong ? 9 : 89, 118)) {
                giveup(false);
                return Step::Leave;
            }
        }
        readvalue(qint64(n_) + X() + Y());
        return Step::Current;
    }

    Step current()
    {
        const int x = (n_ - 1) / Y() + 1, y = (n_ - 1) % Y() + 1;
        return changevalue(msgtext(657) + u' ' + CStr(x) + u' ' + QStringLiteral(" y :") + u' ' + CStr(y) + u' ' + u'='
                               + u' ' + CStr(int(ds.linrvalbuf.value)),
                           msgtext(61) + hint(62), Step::Cell);
    }

    // The new value of record r, message wrong for a text that is no number:
    // MoreValues once written, else back or Leave.
    static Step asknew(qint64 r, int wrong, Step back)
    {
        return newnumber(wrong, back, [r](double value) {
            ds.linrvalbuf.value = runtime::CLng(value);
            writevalue(r);
        });
    }

    Step newvalue() { return asknew(qint64(n_) + X() + Y(), 9, Step::Current); }

    Step morevalues() { return anotherorend(Step::Cell, 93, hint(84), Step::FileChoice, Step::Choice); }

    Step criteria()
    {
        readheader(ds.linrbuf);
        for (;;) {
            const Reply reply = ask(hint(615), true, false);
            if (reply != Reply::Given)
                return reply == Reply::Back ? Step::Choice : Step::Leave;
            const QString axis = msg.answer.toUpper();
            if (axis == QLatin1String("X") || axis == QLatin1String("Y")) {
                isx_ = axis == QLatin1String("X");
                return Step::Criterion;
            }
            if (!again(9, 118)) {
                giveup(true);
                return Step::Leave;
            }
        }
    }

    // Steps 11 and 12: one criterion of the x or the y axis.
    Step criterion()
    {
        enum class Sub { Number, Show, Value, More };
        Sub sub = Sub::Number;
        const int count = isx_ ? X() : Y();
        qint64 r = 0;
        for (;;) {
            switch (sub) {
            case Sub::Number: {
                const Reply reply = ask(hint(isx_ ? 616 : 617), true, false);
                if (reply != Reply::Given)
                    return reply == Reply::Back ? Step::Criteria : Step::Leave;
                QString text = msg.answer;
                double value = 0;
                int i = 0;
                if (numeric(text, value) && wholein(value, 1, count, i)) {
                    r = isx_ ? i : qint64(X()) + i;
                    readvalue(r);
                    sub = Sub::Show;
                } else if (!again(isx_ ? 9 : 89, 118)) {
                    giveup(false);
                    return Step::Leave;
                }
                break;
            }
            case Sub::Show: {
                say(msgtext(isx_ ? 656 : 655) + u' ' + CStr(int(ds.linrvalbuf.value)));
                showplot();
                const Reply reply = ask(msgtext(61) + hint(62), false, false);
                if (reply != Reply::Given) {
                    if (reply == Reply::Stopped)
                        return Step::Leave;
                    sub = Sub::Number;
                    break;
                }
                sub = yes() ? Sub::Value : Sub::More;
                break;
            }
            case Sub::Value: {
                const Step next = asknew(r, isx_ ? 9 : 8, Step::Criterion);
                if (next == Step::MoreValues)
                    sub = Sub::More;
                else if (next == Step::Criterion)
                    sub = Sub::Show;
                else
                    return next;
                break;
            }
            case Sub::More:
                // Another criterion starts this step again at its number.
                return anotherorend(Step::Criterion, isx_ ? 94 : 93, hint(92), Step::Choice, Step::Choice);
            }
        }
    }

    int n_ = 0;
    bool isx_ = true;
};

} // namespace

StatEnd editdeseas()
{
    DeseasEditor editor;
    return editor.run();
}

StatEnd editlinrel()
{
    LinrelEditor editor;
    return editor.run();
}

} // namespace editing
