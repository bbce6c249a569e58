// The point editor: one point record of the main file, chosen by its rank
// among all the points of the set, with the steps it shares with the weight
// editor, the location and value displays and the day number of a typed date.
#include "editing/points.h"

#include "editing/names.h"
#include "editing/state.h"
#include "editing/ask.h"
#include "editing/pointsteps.h"
#include "dataset/dataset.h"
#include "dataset/general.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "plot/curves/state.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "platform/calc/calc.h"
#include "platform/files/filenum.h"
#include "platform/gdi/color.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

#include <cmath>
#include <limits>

namespace editing {

namespace {

// The abscissa question and printabscissa take this flag from the general record, which must
// therefore be loaded before the editor runs. The value displays ask plot::curves::datedx()
// instead.
bool datedset()
{
    return dataset::isdated(ds.generalbuf);
}

// Message 337: Yes asks again (true); No abandons, the files staying open.
bool refusedagain()
{
    if (errorbox(337) == ui::vbYes)
        return true;
    // The cancel flag is set here because the callers return just Leave, which does not tell a
    // refusal from a normal end.
    messages::setcancel();
    return false;
}

// Message 9: Yes asks again (true); No closes the files and leaves.
bool wrongagain(int title)
{
    return retryorabort(9, title);
}

// A whole number within min..max typed at a date-part question: Done with
// it in value, Back on Cancel, Leave on a refusal answered No.
pointsteps::Outcome askpart(const QString &text, std::int32_t min, std::int32_t max, std::int32_t &value)
{
    // A refused text that the user wants to retype comes round to the same question, and value is
    // written just before Done.
    for (;;) {
        const Reply reply = ask(text, true, false);
        if (reply == Reply::Stopped)
            return pointsteps::Outcome::Leave;
        if (reply == Reply::Back)
            return pointsteps::Outcome::Back;
        // The check works on a copy, so msg.answer keeps the text as it was typed.
        QString typed = msg.answer;
        if (shell::checknum(typed, min, max) == QLatin1String("ok")) {
            value = runtime::CLng(runtime::CDbl(typed));
            return pointsteps::Outcome::Done;
        }
        if (!refusedagain())
            return pointsteps::Outcome::Leave;
    }
}

// The year, month and day questions; Back to the abscissa question when the
// year is cancelled, each later part going back to the one before.
pointsteps::Outcome askdate(const std::function<void()> &display)
{
    // part is 0 for the year, 1 for the month and 2 for the day. A Cancel at the day takes part
    // from 2 to 1, so the month is asked again while the year already typed stays in ed.
    int part = 0;
    while (part < 3) {
        std::int32_t value = 0;
        pointsteps::Outcome outcome = pointsteps::Outcome::Done;
        switch (part) {
        // The year may be any 32-bit number, zero and negatives included. The month and day are
        // held to 1..12 and 1..31 without regard to each other, so 31 passes in a 30-day month.
        case 0: outcome = askpart(hint(31), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), value); break;
        case 1: outcome = askpart(hint(32), 1, 12, value); break;
        default: outcome = askpart(msgtext(33), 1, 31, value); break;
        }
        if (outcome == pointsteps::Outcome::Leave)
            return outcome;
        if (outcome == pointsteps::Outcome::Back) {
            if (part == 0)
                return outcome;
            --part;
            continue;
        }
        switch (part) {
        // The parts go into ed and not into a result because datelines reads them there, both
        // between the questions and in the displays of the later steps.
        case 0: ed.typedyear = value; break;
        case 1: ed.typedmonth = std::int16_t(value); break;
        default: ed.typedday = std::int16_t(value); break;
        }
        // With the year 2020 just typed, the display shows 2020 with month 0 and day 0 until those
        // are answered. Nothing is shown after the day, since the step that follows draws the
        // values anew.
        if (part < 2)
            display();
        ++part;
    }
    return pointsteps::Outcome::Done;
}

// The date lines of the value displays: the typed parts while any is set,
// else the component's parts of day.
void datelines(std::int32_t day)
{
    // One part that is not zero is enough for all three lines to come from the typed parts. They
    // are never mixed with parts worked out from day.
    const bool typed = ed.typedyear != 0 || ed.typedmonth != 0 || ed.typedday != 0;
    calc::CalcComponent &cc = calc::calcobj();
    const std::int32_t year = typed ? ed.typedyear : cc.dayyear(day);
    const int month = typed ? ed.typedmonth : cc.daymonth(day);
    const int dayofmonth = typed ? ed.typedday : cc.dayofmonth(day);
    pointsteps::labelled(lang("année               =", "year                 ="), CStr(int(year)));
    pointsteps::labelled(lang("mois                 =", "month               ="), CStr(month));
    pointsteps::labelled(lang("jour                  =", "day                   ="), CStr(dayofmonth));
}

// The title of the value displays, then the date of day or the abscissa.
void valuesheader(std::int32_t day, const QString &abscissa)
{
    say(lang("valeur des données courantes du point sélectionné :", "current values of the selected point :"));
    if (plot::curves::datedx())
        datelines(day);
    else
        pointsteps::labelled(lang("abscisse      =", "abscissa      ="), abscissa);
}

void valuesfooter()
{
    for (int i = 0; i < 5; ++i)
        say(QString());
    showplot();
}

// The record written is whatever pointbuf holds, so k must be the rank that choosepoint last read
// into it. Another rank would overwrite a different point.
void writepoint(std::int32_t k)
{
    files::Put(1, dataset::pointpos(ds.ncurves, k), dataset::encode(ds.pointbuf));
}

// The names Listing, Choice and Leave are required by the templates after and runsteps, which
// refer to them directly.
enum class Next { Listing, Choice, Abscissa, Ordinate, Curve, Point, Update, Leave };

// Answers gather in ds.pointbuf and reach the file in the update step alone. A Cancel leads back
// to Choice, where the record is read afresh, so changes not yet written are dropped. The friend
// declaration lets the base class call the private perform.
class PointEditor : public pointsteps::StepEditor<PointEditor, Next> {
    friend StepEditor;

    Next perform(Next step)
    {
        switch (step) {
        case Next::Choice: return choice();
        case Next::Abscissa: return abscissa();
        // The number is both the message that labels the line and the key by which value picks the
        // field to store. The lambda reads pointbuf when the line is printed, so it shows the
        // current content.
        case Next::Ordinate: return value(625, [] { return CStr(ds.pointbuf.y); }, Next::Curve);
        case Next::Curve: return value(665, [] { return CStr(int(ds.pointbuf.curve)); }, Next::Point);
        case Next::Point: return value(664, [] { return CStr(int(ds.pointbuf.point)); }, Next::Update);
        case Next::Update: return update();
        // runsteps handles Listing itself and stops at Leave, so neither is passed to perform.
        // They are listed to complete the switch.
        case Next::Listing:
        case Next::Leave: break;
        }
        return Next::Leave;
    }

    static Next from(pointsteps::Outcome outcome, Next done) { return pointsteps::after(outcome, done); }

    Next choice()
    {
        // choosepoint answers Done or Leave and nothing else, because a Cancel there already ends
        // the editor.
        if (pointsteps::choosepoint(limit_, k_) == pointsteps::Outcome::Leave)
            return Next::Leave;
        locatepoint(k_, ed.editxday);
        pointsteps::printabscissa(k_);
        return Next::Abscissa;
    }

    Next abscissa()
    {
        double value = 0;
        bool date = false;
        // The day passed to the display is still the old one, but the parts being typed take
        // precedence over it in datelines.
        const auto outcome = pointsteps::askabscissa([] { showpointvalues(ed.editxday); }, value, date);
        if (outcome == pointsteps::Outcome::Done) {
            ds.pointbuf.x = value;
            // A typed date is already a whole day number and converts exactly. A plain number is
            // rounded, so 12.6 gives 13 here while pointbuf.x keeps 12.6.
            ed.editxday = date ? std::int32_t(value) : runtime::CLng(value);
        }
        return from(outcome, Next::Ordinate);
    }

    // Steps 5 to 7: the field of pointbuf that label names.
    Next value(int label, const std::function<QString()> &current, Next then)
    {
        // The surface is cleared and the point shown again from pointbuf, so a change made in an
        // earlier step is visible before it has been written.
        surfaces::drz_cls(11, 0);
        locatepoint(k_, ed.editxday);
        const std::int32_t k = k_;
        double typed = 0;
        const auto outcome = pointsteps::askvalue(
            [&] { say(msgtext(label) + u' ' + CStr(int(k)) + QStringLiteral(" = ") + current()); }, typed);
        if (outcome == pointsteps::Outcome::Done) {
            // The ordinate keeps its fraction, while the curve and point numbers are converted to
            // whole numbers. On Unchanged or Back the field is left alone.
            switch (label) {
            case 625: ds.pointbuf.y = typed; break;
            case 665: ds.pointbuf.curve = runtime::CInt(typed); break;
            default: ds.pointbuf.point = runtime::CLng(typed); break;
            }
        }
        return from(outcome, then);
    }

    Next update()
    {
        surfaces::drz_cls(11, 0);
        locatepoint(k_, ed.editxday);
        const std::int32_t k = k_;
        // pointsteps::update answers Back, Relist or Leave but not Done, so the step given here
        // for an answer is a formality.
        return from(pointsteps::update([k] { writepoint(k); }), Next::Leave);
    }
};

} // namespace

namespace pointsteps {

void labelled(const QString &label, const QString &value)
{
    say(label + u'\t' + value);
}

void resettables()
{
    // Index 0 is kept in the tables because locatecurve starts its running sum from cumstored[0],
    // which must be zero. The tables must have this size before listcurves fills entries 1 to n.
    const int n = ds.ncurves;
    ds.storedpoints.redim(0, n);
    plot::curves::cv.curvenames.redim(0, n);
    ed.cumstored.redim(0, n);
}

std::int32_t listcurves()
{
    surfaces::drz_cls(11, 0);
    std::int32_t limit = 0;
    // The counts stored here are what locatecurve later adds up, so the listing must come before
    // any point is located. Curves of 10, 5 and 8 points give a rank limit of 23.
    for (int c = 1; c <= ds.ncurves; ++c) {
        ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
        plot::curves::cv.curvenames[c] = ds.curvebuf.name;
        ds.storedpoints[c] = ds.curvebuf.npoints;
        limit += ds.curvebuf.npoints;
        say(msgtext(577) + u' ' + ds.curvebuf.name + u'\t' + msgtext(662) + u' ' + CStr(int(ds.curvebuf.npoints)));
    }
    showplot();
    return limit;
}

Outcome choosepoint(std::int32_t ranklimit, std::int32_t &k)
{
    for (;;) {
        // A Cancel here leaves the editor with the code "files", which progmodif turns into a
        // return to its menu.
        if (!askorback(hint(60) + shell::shell.nl + hint(88), true, true, "files"))
            return Outcome::Leave;
        QString typed = msg.answer;
        if (shell::checknum(typed, 1, ranklimit) == QLatin1String("ok"))
            break;
        if (!refusedagain())
            return Outcome::Leave;
    }
    QString typed = msg.answer;
    shell::isnumtext(typed);
    k = runtime::CLng(runtime::CDbl(typed));
    // Parts left from the point edited before would otherwise be shown by datelines in place of
    // this point's own date.
    ed.typedyear = 0;
    ed.typedmonth = 0;
    ed.typedday = 0;
    // The record is read from the file even when the same rank is chosen again, which discards
    // unsaved edits in pointbuf.
    ds.pointbuf = dataset::decode<dataset::pointrec>(
        files::Get(1, dataset::pointpos(ds.ncurves, k), dataset::pointrec::length));
    ed.editxday = runtime::CLng(ds.pointbuf.x);
    return Outcome::Done;
}

bool locatecurve(std::int32_t k)
{
    int c = 1;
    for (; c <= ds.ncurves; ++c) {
        ed.cumstored[c] = ed.cumstored[c - 1] + ds.storedpoints[c];
        // With counts 10, 5 and 8, rank 12 passes the sum 10 and stops at 15: curve 2, point 12 -
        // 10 = 2. Rank 10 stops at curve 1 as its last point. A curve without points adds nothing
        // to the sum and is passed over.
        if (ed.cumstored[c] >= k)
            break;
    }
    // The loop ran out without reaching the rank; curcurve and recno keep their former values.
    if (c > ds.ncurves)
        return false;
    ed.curcurve = std::int16_t(c);
    ed.recno = k - ed.cumstored[c - 1];
    // The colour is saved and put back so that the value lines printed next do not take the
    // highlight.
    const long kept = surfaces::drz_getforecolor(11, 0);
    surfaces::drz_forecolor(11, 0, gdi::QBColor(13));
    say(msgtext(619) + CStr(c));
    say(msgtext(620) + CStr(int(ed.recno)) + u' ' + msgtext(621));
    surfaces::drz_forecolor(11, 0, kept);
    return true;
}

void printabscissa(std::int32_t k)
{
    if (!datedset()) {
        say(msgtext(624) + u' ' + CStr(int(k)) + QStringLiteral(" = ") + CStr(ds.pointbuf.x));
        return;
    }
    // The date comes from editxday and not from the typed parts, which choosepoint has just
    // cleared when the choice step calls this.
    calc::CalcComponent &cc = calc::calcobj();
    labelled(QStringLiteral("année/year         ="), CStr(int(cc.dayyear(ed.editxday))));
    labelled(QStringLiteral("mois/month         ="), CStr(int(cc.daymonth(ed.editxday))));
    labelled(QStringLiteral("jour/day             ="), CStr(int(cc.dayofmonth(ed.editxday))));
}

namespace {

// The question whether to change the value: Done on yes, Unchanged on no.
Outcome askchange(const QString &question, bool rich)
{
    const Reply reply = ask(question, false, rich);
    if (reply == Reply::Stopped)
        return Outcome::Leave;
    if (reply == Reply::Back)
        return Outcome::Back;
    // Unchanged is kept apart from Done so that the callers return at once, without asking for a
    // new value.
    return yes() ? Outcome::Done : Outcome::Unchanged;
}

// The new number (message 71): Done with it in value, Back on Cancel, Leave
// after a text that is no number when box 9 (title title) is answered No.
// The new value of a field; a field kept in single precision refuses a
// number beyond its range (message 337) instead of overflowing when stored.
Outcome asknewnumber(int title, double &value, bool single)
{
    for (;;) {
        const Reply reply = ask(hint(71), true, false);
        if (reply == Reply::Stopped)
            return Outcome::Leave;
        if (reply == Reply::Back)
            return Outcome::Back;
        QString typed = msg.answer;
        if (shell::isnumtext(typed) == 0) {
            if (!wrongagain(title))
                return Outcome::Leave;
            continue;
        }
        // value is overwritten before the range check, so a refused number stays in it. Callers
        // may use it after Done alone.
        value = runtime::CDbl(typed);
        // Either sign of 2 from checksingle means out of range, hence the absolute value.
        if (!single || std::abs(shell::checksingle(value)) != 2)
            return Outcome::Done;
        if (!refusedagain())
            return Outcome::Leave;
    }
}

} // namespace

Outcome askabscissa(const std::function<void()> &display, double &value, bool &date)
{
    // A Cancel at the year or at the new number repeats the question whether to change the
    // abscissa, while a Cancel at that question itself goes out as Back.
    for (;;) {
        showplot();
        const Outcome change = askchange(hint(61) + shell::shell.nl + hint(62), true);
        if (change != Outcome::Done)
            return change;
        if (datedset()) {
            say(msgtext(666));
            const Outcome outcome = askdate(display);
            if (outcome == Outcome::Back)
                continue;
            if (outcome == Outcome::Done) {
                // The typed parts stay in ed afterwards, so later displays of this point show the
                // date as typed.
                value = daynumber(ed.typedyear, ed.typedmonth, ed.typedday);
                date = true;
            }
            return outcome;
        }
        const Outcome typed = asknewnumber(98, value, false);
        if (typed == Outcome::Back)
            continue;
        if (typed == Outcome::Done)
            date = false;
        return typed;
    }
}

Outcome askvalue(const std::function<void()> &printline, double &value, bool single)
{
    printline();
    const Outcome change = askchange(msgtext(61) + QStringLiteral("  ") + hint(62), false);
    if (change != Outcome::Done)
        return change;
    // Unlike askabscissa, a Cancel of the new number does not return to the yes or no question:
    // the line is printed again and the number asked again.
    for (;;) {
        const Outcome typed = asknewnumber(118, value, single);
        if (typed != Outcome::Back)
            return typed;
        printline();
    }
}

Outcome update(const std::function<void()> &write)
{
    Reply reply = ask(hint(66), false, false);
    if (reply != Reply::Given)
        return reply == Reply::Back ? Outcome::Back : Outcome::Leave;
    // The write happens before the remaining questions, so a Cancel at one of those does not undo
    // it.
    if (yes(QStringLiteral("oui")))
        write();
    reply = ask(hint(67), false, false);
    if (reply != Reply::Given)
        return reply == Reply::Back ? Outcome::Back : Outcome::Leave;
    if (yes(QStringLiteral("oui")))
        return Outcome::Relist;
    say(msgtext(626));
    reply = ask(hint(68), false, false);
    if (reply != Reply::Given)
        return reply == Reply::Back ? Outcome::Back : Outcome::Leave;
    // progmodif sets the step code to "N" before it runs an editor. "param" leads it to the
    // parameter choice, and a code left at "N" counts the operation and ends.
    if (yes())
        messages::setstepcode(QStringLiteral("param"));
    return Outcome::Leave;
}

} // namespace pointsteps

void editpoint()
{
    // A new editor starts with rank and limit at zero and lists the curves first. How it ended is
    // told to the caller through the step code and cancel flag, as nothing is returned.
    PointEditor editor;
    editor.run();
}

void locatepoint(std::int32_t k, std::int32_t day)
{
    // This relies on the counts that listcurves stored. The values shown are those of pointbuf,
    // which the caller must have filled for the same rank.
    if (pointsteps::locatecurve(k))
        showpointvalues(day);
}

void showpointvalues(std::int32_t day)
{
    const dataset::pointrec &p = ds.pointbuf;
    valuesheader(day, CStr(p.x));
    pointsteps::labelled(lang("ordonnée         =", "ordinate         ="), CStr(p.y));
    pointsteps::labelled(lang("N° point           =", "N° point          ="), CStr(int(p.point)));
    pointsteps::labelled(lang("N° courbe         =", "N° curve          ="), CStr(int(p.curve)));
    valuesfooter();
}

void showweightvalues(std::int32_t day)
{
    // Nothing is read from the file here: weightbuf must already hold the wanted record.
    const dataset::weightrec &w = ds.weightbuf;
    valuesheader(day, CStr(w.x));
    pointsteps::labelled(QStringLiteral("N°                   ="), CStr(int(w.seqno)));
    pointsteps::labelled(lang("N° courbe         =", "N° curve          ="), CStr(int(w.curve)));
    pointsteps::labelled(lang("poids              =", "weight             ="), CStr(w.weight));
    valuesfooter();
}

// The component takes the day first and the year last, the reverse of this signature. It is the
// same component that datelines uses to split a day number.
std::int32_t daynumber(std::int32_t year, std::int16_t month, std::int16_t day)
{
    // One calendar for what is typed and what is shown: the component's.
    return calc::calcobj().daynumber(day, month, year);
}

} // namespace editing
