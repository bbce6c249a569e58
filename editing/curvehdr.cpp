// The curve header editor: one curve record of member 2 (file 2), its
// weight, name and abscissa shift (its number of points is refused).
#include "editing/curvehdr.h"

#include "editing/names.h"
#include "editing/state.h"
#include "editing/ask.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"

namespace editing {

namespace {

// Replaces the whole of ds.curvebuf, so a change there that was not yet written to file 2 is lost.
void readcurve(int c)
{
    ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
}

void print(const QString &text, int mode)
{
    surfaces::drz_print(11, 0, text, mode, 0);
}

// Message 337: Yes asks again (true), No abandons the operation.
bool refusedagain()
{
    if (errorbox(337) == ui::vbYes)
        return true;
    messages::cancelop();
    return false;
}

enum class Next { Listing, Number, Value, Leave };

class Editor {
public:
    // Each step returns the one to run next, so going back and forth between the questions never
    // nests calls; Leave alone ends the loop.
    void run()
    {
        Next next = Next::Listing;
        while (next != Next::Leave) {
            switch (next) {
            case Next::Listing: next = listing(); break;
            case Next::Number: next = number(); break;
            case Next::Value: next = value(); break;
            case Next::Leave: break;
            }
        }
    }

private:
    Next listing()
    {
        surfaces::drz_cls(11, 0);
        plot::window::Feuille1 &window = plot::window::mainplot();
        window.Commande1.setEnabled(true);
        window.Hide();
        showplot();
        int lines = 1;
        for (int c = 1; c <= ds.ncurves; ++c) {
            // The listing uses the shared curvebuf and leaves the last curve in it, which is why
            // number reads the chosen curve again.
            readcurve(c);
            const dataset::curverec &r = ds.curvebuf;
            print(msgtext(577) + u' ' + CStr(c) + QString(4, u' ') + msgtext(661) + r.name + u' ', 1);
            print(QString(4, u' ') + msgtext(662) + u' ' + CStr(int(r.npoints)) + QString(4, u' ') + msgtext(757)
                      + u' ' + CStr(r.weight) + QString(4, u' ') + msgtext(663) + u' ' + CStr(int(r.xshift)),
                  0);
            // The count returned by waitenter, plus one, is what the next curve passes in, so it
            // has to go through this call for each curve.
            lines = messages::waitenter(lines, 20, QString()) + 1;
            if (messages::testflag(1))
                return Next::Leave;
        }
        return Next::Number;
    }

    Next number()
    {
        for (;;) {
            if (!askorback(hint(40) + shell::shell.nl + hint(631) + u' ' + CStr(int(ds.ncurves)), true, true, "parasel"))
                return Next::Leave;
            QString text = msg.answer;
            // A text that is no number asks again without a message; a number outside 1..ncurves
            // goes through the retry question below instead. The test works on a copy, so
            // msg.answer keeps what was typed.
            if (shell::isnumtext(text) == 0)
                continue;
            ed.hdrcurve = runtime::CInt(runtime::Val(text));
            if (ed.hdrcurve >= 1 && ed.hdrcurve <= ds.ncurves)
                break;
            if (retryorabort(89, 118, ui::vbCritical))
                continue;
            return Next::Leave;
        }
        // Read only once the number is known to lie within 1..ncurves; header then draws from this
        // buffer.
        readcurve(ed.hdrcurve);
        header();
        return Next::Value;
    }

    // Step 3's five lines from curvebuf.
    void header()
    {
        const dataset::curverec &r = ds.curvebuf;
        surfaces::drz_cls(11, 0);
        say(QStringLiteral("...................") + msgtext(577) + u' ' + CStr(int(ed.hdrcurve)));
        say(QStringLiteral("1 : ") + msgtext(630) + u' ' + CStr(int(r.npoints)));
        say(QStringLiteral("2 : ") + msgtext(632) + u' ' + CStr(r.weight));
        say(QStringLiteral("3 : ") + msgtext(633) + u' ' + r.name);
        say(QStringLiteral("4 : ") + msgtext(634) + u' ' + CStr(int(r.xshift)));
        showplot();
    }

    // Steps 4 to 9, from the value number on.
    Next value()
    {
        for (;;) {
            const Reply reply = ask(hint(76) + QStringLiteral("(1 -> 4)"), true, false);
            if (reply == Reply::Stopped)
                return Next::Leave;
            if (reply == Reply::Back)
                return Next::Listing;
            QString text = msg.answer;
            // k_ is set only after the range check, so newvalue and valueline can treat whatever
            // is not 1, 2 or 3 as the shift.
            if (shell::checknum(text, 1, 4) == QLatin1String("ok")) {
                k_ = runtime::CInt(runtime::Val(text));
                break;
            }
            if (!refusedagain())
                return Next::Leave;
        }
        // Going back from the new value returns to the choice of the value number for the same
        // curve, not to the listing.
        switch (newvalue()) {
        case Reply::Stopped: return Next::Leave;
        case Reply::Back: return Next::Value;
        case Reply::Given: break;
        }
        if (messages::testflag(1))
            return Next::Leave;
        return after();
    }

    QString valueline() const
    {
        const dataset::curverec &r = ds.curvebuf;
        const QString in = msgtext(637), is = msgtext(638);
        switch (k_) {
        case 1: return QStringLiteral("nombre de points/number of points ") + in + u' ' + r.name + u' ' + is + u' ' + CStr(int(r.npoints));
        case 2: return QStringLiteral("pondération/weight") + in + u' ' + r.name + u' ' + is + u' ' + CStr(r.weight);
        case 3: return QStringLiteral("courbe/curve n° : ") + CStr(int(ed.hdrcurve)) + u' ' + is + u' ' + r.name;
        default: return QStringLiteral("décalage abscisse/shift of abscissae ") + in + u' ' + r.name + u' ' + is + u' ' + CStr(int(r.xshift));
        }
    }

    // Step 5: Given once the value was taken (or refused by 948).
    Reply newvalue()
    {
        for (;;) {
            const Reply reply = ask(hint(635) + hint(636) + shell::shell.nl + valueline(), true, true);
            if (reply != Reply::Given)
                return reply;
            QString text = msg.answer;
            bool taken = true;
            switch (k_) {
            case 1:
                // The number of points is checked like the others but never stored: message 948 is
                // shown and the answer counts as taken, so the questions go on with the record
                // unchanged.
                taken = shell::checknum(text, 2, 2147483647) == QLatin1String("ok");
                if (taken)
                    notice(msgtext(948), ui::vbInformation, msgtext(37));
                break;
            case 2:
                taken = shell::issingle(text);
                if (taken) {
                    // Called for what it does to text, which it takes by reference; its result is
                    // not needed after issingle.
                    shell::isnumtext(text);
                    ds.curvebuf.weight = runtime::CSng(text);
                }
                break;
            case 3:
                // The name keeps a fixed width of 40: "abc" gets 37 blanks after it, and a text of
                // 45 characters loses its last 5.
                ds.curvebuf.name = msg.answer.left(40).leftJustified(40, u' ');
                break;
            default:
                // The lower limit is written as a difference because 2147483648 does not fit an
                // int; the two limits span the whole 32-bit range that CLng can return.
                taken = shell::checknum(text, -2147483647 - 1, 2147483647) == QLatin1String("ok");
                if (taken)
                    ds.curvebuf.xshift = runtime::CLng(runtime::Val(text));
                break;
            }
            if (taken) {
                // Redraws the header from curvebuf with the new value; nothing is in file 2 until
                // after gets its confirmation. Value 1 changed nothing, so it needs no redraw.
                if (k_ != 1)
                    showcurvehdr(ed.hdrcurve);
                return Reply::Given;
            }
            if (!refusedagain())
                return Reply::Stopped;
        }
    }

    // Steps 6 to 9.
    Next after()
    {
        const QString nl = shell::shell.nl;
        // At the questions below, going back leads to the choice of the value number, and a
        // stopped question leaves the editor.
        Reply reply = ask(hint(66), false, false);
        if (reply != Reply::Given)
            return reply == Reply::Back ? Next::Value : Next::Leave;
        // Only a no writes nothing: an empty answer writes, "non" does not.
        if (yes(QStringLiteral("oui"))) {
            // The whole record is written, so it carries all values changed since the curve was
            // last read, not just the latest one.
            files::Put(2, ed.hdrcurve, dataset::encode(ds.curvebuf));
            dataset::setdirty(2, -1);
        }
        reply = ask(hint(639) + u' ' + CStr(int(ed.hdrcurve)) + u' ' + hint(640) + nl + hint(62) + QStringLiteral(" ?"),
                    false, true);
        if (reply != Reply::Given)
            return reply == Reply::Back ? Next::Value : Next::Leave;
        // Staying on the same curve redraws from curvebuf without reading file 2 again.
        if (yes()) {
            header();
            return Next::Value;
        }
        if (!askorback(hint(641) + nl + hint(62) + QStringLiteral(" ?"), false, true, "parasel"))
            return Next::Leave;
        // Another curve starts again from the listing, which reads the records afresh from file 2.
        if (yes())
            return Next::Listing;
        reply = ask(hint(69) + nl + hint(62), false, true);
        if (reply != Reply::Given)
            return reply == Reply::Back ? Next::Value : Next::Leave;
        // Both answers end the editor; a yes also sets the step code "parasel", a no leaves it as
        // it was.
        if (yes())
            messages::setstepcode(QStringLiteral("parasel"));
        return Next::Leave;
    }

    // The number of the value being edited: 1 points, 2 weight, 3 name, 4 shift; 0 until value has
    // accepted an answer.
    int k_ = 0;
};

} // namespace

void editcurvehdr()
{
    Editor editor;
    editor.run();
}

void showcurvehdr(std::int16_t n)
{
    // The figures come from curvebuf while n only labels them, so the caller must have curve n
    // loaded there; newvalue calls this with ed.hdrcurve, the curve that number read.
    const dataset::curverec &r = ds.curvebuf;
    surfaces::drz_cls(11, 0);
    say(msgtext(618));
    say(lang("................courbe :", "...................curve :") + u' ' + CStr(int(n)));
    say(lang("1 : nombre de points :", "1 : number of points :") + u' ' + CStr(int(r.npoints)));
    say(lang("2 : pondération        :", "2 : weight        :") + u' ' + CStr(r.weight));
    say(lang("3 : nom                   :", "3 : name                   :") + u' ' + r.name);
    say(lang("4 : décalage abscissses :", "4 : shift of abscissae :") + u' ' + CStr(int(r.xshift)));
    showplot();
}

} // namespace editing
