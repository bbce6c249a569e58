// The 22-parameter editor of the general record: the listing, the item
// number, the item's question and its effect (one table row per item), then
// the update, another-item, other-parameters and comments questions.
#include "editing/params.h"

#include "editing/names.h"
#include "editing/state.h"
#include "editing/comments.h"
#include "editing/digits.h"
#include "editing/paramview.h"
#include "editing/ask.h"
#include "dataset/general.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/pipeline.h"
#include "plot/window/state.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"

namespace editing {

namespace {

using plot::frame::pf;

// What an item's answer did.
enum class Outcome {
    Changed,   // the item took the answer: the listing is drawn again
    Kept,      // refused with a notice, nothing changed
    Again,     // ask the item's question again
    Abandon,   // the operation was abandoned: leave the editor
};

// The word is for display only: the record fields get their own letters or characters, so a change
// of language never reaches the file.
QString yesword(bool yes)
{
    return yes ? lang("oui", "yes") : lang("non", "no");
}

// Only the lowest bit of the character code counts. Two different characters can therefore mean
// the same setting, and update() compares this bit, not the characters.
bool extended(const QString &item21)
{
    return (shell::ascof(item21) & 1) != 0;
}

// Message 337 for a refused number: Yes asks again, No abandons.
Outcome refused()
{
    if (errorbox(337) == ui::vbYes)
        return Outcome::Again;
    // Abandon makes item() leave the editor without passing through questions(), so no record is
    // written on this path.
    messages::cancelop();
    return Outcome::Abandon;
}

// A whole number a..b into target, then the item's own effect.
template <typename Effect>
Outcome whole(std::int16_t &target, int a, int b, Effect effect)
{
    QString text = msg.answer;
    if (shell::checknum(text, a, b) != QLatin1String("ok"))
        return refused();
    // The target is written only after the range check, so a refused answer leaves the record
    // buffer as it was. The effect then gets the stored number and brings the copies kept outside
    // the record into line.
    target = runtime::CInt(runtime::Val(text));
    effect(target);
    return Outcome::Changed;
}

// The field belongs to the record and takes O or N in both languages; shown is the copy the
// question displays and takes the translated word. An apply that set only one of them would make
// the display and the record disagree.
Outcome yesnoitem(QString &field, QString &shown)
{
    const bool y = yes();
    field = y ? QStringLiteral("O") : QStringLiteral("N");
    shown = yesword(y);
    return Outcome::Changed;
}

// Used by the items that can be looked at but not changed here. Kept skips the redrawing of the
// listing, yet the update and follow-up questions still come.
Outcome notallowed(int message)
{
    notice(msgtext(message), ui::vbInformation, msgtext(37));
    return Outcome::Kept;
}

// Codes 0 and 1 ask the question again before any field is touched. Another code goes to three
// places that must agree: the record, the view's code and the text made from that code.
Outcome digits(bool yaxis)
{
    ParamView &v = ed.paramview;
    std::int16_t code = yaxis ? parseydigits() : parsexdigits();
    if (code == 0 || code == 1)
        return Outcome::Again;
    (yaxis ? ds.generalbuf.ydigits : ds.generalbuf.xdigits) = code;
    (yaxis ? v.ydigits : v.xdigits) = code;
    (yaxis ? v.ydigitstext : v.xdigitstext) = digitstext(code);
    return Outcome::Changed;
}

// Both axes are set together, because moving the names to one axis also changes the other: the
// axis with the names gets 9 and the other one 5, the same pair the x/y inversion writes.
void setdigits(std::int16_t x, std::int16_t y)
{
    ParamView &v = ed.paramview;
    v.xdigits = ds.generalbuf.xdigits = x;
    v.ydigits = ds.generalbuf.ydigits = y;
    v.xdigitstext = digitstext(x);
    v.ydigitstext = digitstext(y);
}

Outcome axisitem()
{
    // The answer goes into the frame state first because the two tests below take no argument. The
    // record gets the letter only once one of them has accepted it.
    pf.nonnumaxis = msg.answer.toUpper();
    if (plot::frame::namesony()) {
        setdigits(5, 9);
    } else if (plot::frame::namesonx()) {
        setdigits(9, 5);
    } else {
        notice(msgtext(278), ui::vbCritical, msgtext(98));
        return Outcome::Again;
    }
    ds.generalbuf.namesaxis = pf.nonnumaxis;
    return Outcome::Changed;
}

Outcome extitem()
{
    const bool on = yes();
    std::int16_t code = shell::ascof(ds.generalbuf.extcomments);
    std::int16_t flag = on ? 1 : 0;
    // One character is all the record keeps of this item, so the merged text is cut to its first
    // character; extended() later reads the setting back from it.
    ds.generalbuf.extcomments = mergebits(code, flag).left(1);
    ed.paramview.extcomments = yesword(on);
    // The member itself is converted when the record is written.
    if (narrowingrefused(code))
        return Outcome::Abandon;
    return Outcome::Changed;
}

Outcome shiftvalue()
{
    // The test for a single comes before the conversion, so a text that fails it never reaches
    // CSng. An accepted value is copied to the record, the listing and the plot frame's origin.
    if (!shell::issingle(msg.answer))
        return refused();
    QString text = msg.answer;
    shell::isnumtext(text);
    const float value = runtime::CSng(text);
    ds.generalbuf.xshiftval = value;
    ed.paramview.xshiftval = value;
    pf.xorigin = value;
    return Outcome::Changed;
}

Outcome titleitem()
{
    ed.paramview.title = msg.answer;
    // The record's title is exactly 50 characters: a title of 5 letters gets 45 spaces, and one of
    // 60 loses its last 10. The view keeps the answer uncut, so it can show more than the record
    // holds.
    ds.generalbuf.title = msg.answer.left(50).leftJustified(50, u' ');
    return Outcome::Changed;
}

// One item: the first line of its question (label and present value), the
// addition after message 71, and what its answer does.
struct Item {
    // Both labels are null for the two significant-figures items, whose first line is a numbered
    // message; itemquestion() must pick those out before it uses the labels.
    const char *french;
    const char *english;
    // A function rather than a stored text, so a question asked again shows the value as it is at
    // that moment.
    QString (*present)();
    const char *frenchadd;
    const char *englishadd;
    Outcome (*apply)();
};

QString text(int n) { return runtime::CStr(n); }

// The position in the table is the item number less one. Inserting or moving a row renumbers the
// items, and then the tests for 7 and 8 in itemquestion() and the range 1 to 22 in number() must
// follow.
const Item items[22] = {
    {"la valeur actuelle du nombre de courbes est :", "the present value of number of curves is :",
     [] { return text(ed.paramview.ncurves); }, "", "", [] { return notallowed(948); }},
    {"l'option actuelle du changemt. var. x est :",
     "the present option for the shift of variable on axis 'x' is :", [] { return ed.paramview.xshift; }, "", "",
     [] { return yesnoitem(ds.generalbuf.xshift, ed.paramview.xshift); }},
    {"l'option actuelle du changemt . var. y est :",
     "the present option for the shift of variable on axis 'oy' is :", [] { return ed.paramview.yshift; }, "", "",
     [] { return yesnoitem(ds.generalbuf.yshift, ed.paramview.yshift); }},
    {"l'option actuelle de pondération est :", "the present option for weight is :",
     [] { return ed.paramview.weighted; }, "", "",
     [] { return yesnoitem(ds.generalbuf.weighted, ed.paramview.weighted); }},
    {"la valeur actuelle du param. date axe x est :", "the present value of parameter date on axis 'ox' is :",
     [] { return ed.paramview.xdates; }, "", "",
     [] { return yesnoitem(ds.generalbuf.xdates, ed.paramview.xdates); }},
    {"l'option actuelle d'entrée des dates est :", "the present option for entering dates is :",
     [] { return text(pf.su.datekind); }, "", "",
     [] { return whole(ds.generalbuf.dateopt, 1, 4, [](std::int16_t n) { pf.su.datekind = n; }); }},
    {nullptr, nullptr, [] { return ed.paramview.ydigitstext; }, "", "", [] { return digits(true); }},
    {nullptr, nullptr, [] { return ed.paramview.xdigitstext; }, "", "", [] { return digits(false); }},
    {"la valeur actuelle du changt. var. x est :", "the present value for the shift of variable 'x' is :",
     [] { return runtime::CStr(ed.paramview.xshiftval); }, "", "", shiftvalue},
    {"la valeur actuelle du nombre de lignes est :", "the present value for the number of lines is :",
     [] { return text(ed.paramview.nlines); }, " max : 25, min : 5", " max : 25, min : 5",
     [] {
         return whole(ds.generalbuf.nlines, 5, 25, [](std::int16_t n) {
             ed.paramview.nlines = n;
             // The text rows not used by the plot: 20 lines leave 5, and the range 5 to 25 keeps
             // the result between 0 and 20. It is set before the plot area is worked out again.
             pf.su.freerows = std::int16_t(25 - n);
             plot::window::plotarea(0);
         });
     }},
    {"la valeur actuelle du nombre de colonnes est :", "the present value for the number of columns is :",
     [] { return text(ed.paramview.ncols); }, " max 80, min : 20", " max 80, min : 20",
     [] {
         return whole(ds.generalbuf.ncols, 20, 80, [](std::int16_t n) {
             ed.paramview.ncols = n;
             // The same split across 80 columns: 64 leave 16, and the range 20 to 80 keeps the
             // result between 0 and 60.
             pf.freecols = std::int16_t(80 - n);
             plot::window::plotarea(0);
         });
     }},
    {"la valeur actuelle de l'option couleur est :", "the present value of the color option is :",
     [] { return text(plot::curves::cv.coloropt); }, " activée :1, désactivée :0", " enabled:1, disabled:0",
     [] {
         return whole(ds.generalbuf.coloropt, 0, 1, [](std::int16_t n) { plot::curves::cv.coloropt = n; });
     }},
    {"la valeur actuelle du filtrage données est :", "the present option for filtering data is :",
     [] { return plot::window::pw.filteropt; }, "", "",
     [] { return yesnoitem(ds.generalbuf.filter, plot::window::pw.filteropt); }},
    {"la valeur actuelle de l'ancrage du filtre données est :", "the present value for origin of data filter is :",
     [] { return runtime::CStr(ed.paramview.filterorigin); }, "", "", [] { return notallowed(817); }},
    {"la valeur actuelle de l'étendue du filtre données est :", "the present value for the scope of data filter is :",
     [] { return text(ed.paramview.filterscope); }, "", "", [] { return notallowed(817); }},
    {"la valeur actuelle de la position de l'ancrage du filtre données est :",
     "the present value for the position of the origin of data filter is :",
     [] { return ed.paramview.filterpos; }, "", "", [] { return notallowed(817); }},
    {"la valeur actuelle du paramêtre MAJ changemt. var. axe x est :",
     "the present value of the parameter update of the shift of variable on axis 'ox' is :",
     [] { return ed.paramview.xshiftupd; }, "", "",
     [] {
         // Unlike the other yes/no items, the listing gets the same letter as the record, not the
         // translated word.
         const QString letter = messages::yesno(msg.answer, QStringLiteral("oui"));
         ds.generalbuf.xshiftupd = letter;
         ed.paramview.xshiftupd = letter;
         return Outcome::Changed;
     }},
    {"la valeur actuelle de l'axe filtré est :", "the present value of filtered axis is :",
     [] { return ed.paramview.filteraxis; }, "", "", [] { return notallowed(817); }},
    {"la valeur actuelle concernant la var. non numérique est :",
     "the present value regarding the not numeric var. is :", [] { return text(ed.paramview.nnames); }, "", "",
     [] {
         // Zero is allowed and stands for no names: the inversion leaves the names' axis alone
         // when this count is not positive.
         return whole(ds.generalbuf.nnames, 0, 25, [](std::int16_t n) { ed.paramview.nnames = n; });
     }},
    {"la valeur actuelle concernant l'axe de la var. non numérique est :",
     "the present value regarding the axis of the not numeric var. is :", [] { return pf.nonnumaxis; }, "", "",
     axisitem},
    {"la valeur actuelle concernant l'activation des commentaires étendus est :",
     "the present value regarding the activation of extended comments is :",
     [] { return ed.paramview.extcomments; }, "", "", extitem},
    {"la valeur actuelle du titre est :", "the present value of graph title is :",
     [] { return ed.paramview.title; }, "", "", titleitem},
};

QString itemquestion(int n)
{
    const Item &item = items[n - 1];
    QString first;
    if (n == 7 || n == 8)
        first = hint(n == 7 ? 159 : 161);
    else
        first = lang(item.french, item.english);
    // For item 10 this gives the label, a space and the present number of lines, then on a new
    // line message 71 followed by the limits 25 and 5.
    return first + u' ' + item.present() + shell::shell.nl + hint(71) + lang(item.frenchadd, item.englishadd);
}

// Where the editor goes after a step.
enum class Next { Start, Listing, Number, Item, Leave };

// Each step returns the next one and run() goes there. The usual path is start, listing, number,
// item; the questions after an item then lead to the listing, to the start or out.
class Editor {
public:
    void run()
    {
        Next next = Next::Start;
        while (next != Next::Leave) {
            switch (next) {
            case Next::Start: start(); next = Next::Listing; break;
            case Next::Listing: showparams(); next = Next::Number; break;
            case Next::Number: next = number(); break;
            case Next::Item: next = item(); break;
            case Next::Leave: break;
            }
        }
    }

private:
    void start()
    {
        dataset::loadgeneralrec();
        paramtexts();
        ParamView &v = ed.paramview;
        // The digit texts are made last, since they are derived from codes the view must already
        // hold.
        v.ydigitstext = digitstext(v.ydigits);
        v.xdigitstext = digitstext(v.xdigits);
    }

    Next number()
    {
        for (;;) {
            showplot();
            if (!askorback(lang("entrez le numéro à modifier (1 à 22),", "enter the line number to modify (1 to 22),")
                                        + shell::shell.nl
                                        + lang("la réponse doit être un entier", "answer must be integer"),
                                    true, true, "files"))
                return Next::Leave;
            QString text = msg.answer;
            // A text that is no number is simply asked again. A number outside the range, such as
            // 23, goes on to the retry-or-abort question, where a retry draws the listing again.
            if (shell::isnumtext(text) == 0)
                continue;
            item_ = runtime::CInt(runtime::Val(text));
            if (item_ >= 1 && item_ <= 22)
                return Next::Item;
            if (retryorabort(89, 118))
                return Next::Listing;
            return Next::Leave;
        }
    }

    Next item()
    {
        for (;;) {
            const Reply reply = ask(itemquestion(item_), true, true);
            if (reply == Reply::Stopped)
                return Next::Leave;
            // A step back goes to the start, not the listing, so the general record is loaded and
            // the view texts made again.
            if (reply == Reply::Back)
                return Next::Start;
            const Outcome outcome = items[item_ - 1].apply();
            if (outcome == Outcome::Again)
                continue;
            if (outcome == Outcome::Abandon)
                return Next::Leave;
            if (outcome == Outcome::Changed)
                showparams();
            break;
        }
        // An answer's effect or the redrawing can end the operation without any Outcome saying so;
        // the flag is therefore tested before more questions are asked.
        if (messages::testflag(1))
            return Next::Leave;
        return questions();
    }

    // Steps 7 to 10: each "annul" but the last goes back to the start.
    Next questions()
    {
        const QString nl = shell::shell.nl;
        Reply reply = ask(hint(642) + nl + hint(63), false, true);
        if (reply != Reply::Given)
            return reply == Reply::Back ? Next::Start : Next::Leave;
        if (yes(QStringLiteral("oui")))
            update();
        reply = ask(hint(643) + nl + hint(62), false, true);
        if (reply != Reply::Given)
            return reply == Reply::Back ? Next::Start : Next::Leave;
        // Returning to the listing skips start(), so changes not yet written stay in the buffer. A
        // No to the update followed by another item and then a Yes writes both items at once.
        if (yes())
            return Next::Listing;
        reply = ask(hint(644) + nl + hint(62), false, true);
        if (reply != Reply::Given)
            return reply == Reply::Back ? Next::Start : Next::Leave;
        if (yes()) {
            // The step code is set just before leaving and names what is to follow; the editor
            // does not start that step itself.
            messages::setstepcode(QStringLiteral("parasel"));
            return Next::Leave;
        }
        // Stop and step back are not told apart at this last question: both leave.
        if (!askorback(hint(645), false, false, "parasel"))
            return Next::Leave;
        if (yes()) {
            messages::setstepcode(QStringLiteral("textes"));
            return Next::Leave;
        }
        notice(msgtext(72), ui::vbInformation, QStringLiteral("information"));
        return Next::Leave;
    }

    // The record written back. When its item 21 switches the extended
    // comments, the comment member is first brought into the layout the new
    // item tells; when that fails, item 21 keeps the value on file and the
    // other changes are written. A member is never converted when item 21
    // keeps its setting, so a write of other items cannot cut comments.
    void update()
    {
        // The record on file is read into a local copy before the write, as it is the only source
        // of the old item 21 once the buffer has been edited.
        const auto stored = dataset::readgeneralrec();
        const bool was = extended(stored.extcomments), now = extended(ds.generalbuf.extcomments);
        // The conversion runs only when the setting differs. If it was off, is now on and the
        // conversion fails, the old character is put back whole and the listing says no again.
        if (was != now && !convcomments()) {
            ds.generalbuf.extcomments = stored.extcomments;
            ed.paramview.extcomments = yesword(was);
        }
        files::Put(3, 1, dataset::encode(ds.generalbuf));
        // The member is marked as changed only after the write has returned.
        dataset::setdirty(3, -1);
    }

    // Counts from 1; number() keeps it within the table before item() uses it as an index.
    std::int16_t item_ = 0;
};

} // namespace

// Each call starts with a new Editor, but the edited values live in the shared data set, view and
// plot states and outlast it. Nothing is caught here, so a run-time error passes to the caller.
void editparams()
{
    Editor editor;
    editor.run();
}

} // namespace editing
