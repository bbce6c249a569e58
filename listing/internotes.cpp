// The listing program's pages of member 4 (the names of the non-numeric
// variable and the comment texts), on the screen and on paper, and the
// listings of a deseasonalisation set and of a linear-relation set.
#include "listing/internotes.h"

#include "listing/intero.h"
#include "listing/interolines.h"
#include "listing/names.h"

#include "editing/ask.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/hiddencontrols.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"

#include <cmath>

namespace listing {

namespace {

constexpr int Page = 11;
constexpr int HeaderFile = 2;
constexpr int ValuesFile = 3;
constexpr int CommentFile = 4;
constexpr int Comments = 25;
// Page lines of the statistics listings.
constexpr int StatPage = 25;

QString num(long n)
{
    return QString::number(n);
}

struct Note {
    QString text, label;
};

// Record k of member 4, of either record length.
Note note(int k)
{
    const int length = ds.commentreclen == dataset::commentxrec::length ? dataset::commentxrec::length
                                                                           : dataset::commentrec::length;
    const QByteArray bytes = files::Get(CommentFile, k, length);
    if (length == dataset::commentxrec::length) {
        const auto r = dataset::decode<dataset::commentxrec>(bytes);
        return {r.text, r.label};
    }
    const auto r = dataset::decode<dataset::commentrec>(bytes);
    return {r.text, r.label};
}

QString trimmedright(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// The prompt window's answer at the end of a page of comments; with cancel
// false its Cancel button is hidden. A closed page ends the listing.
ui::Outcome pagewait(bool cancel)
{
    messages::PromptControls controls;
    if (!cancel)
        controls.hidden.push_back(&messages::MessagesState::hidecancel);
    const ui::Outcome outcome = messages::showprompt(msgtext(984, 1), QStringLiteral("n"), true, false, controls);
    if (outcome == ui::Outcome::closed)
        messages::resultclose();
    return outcome;
}

// The statistics listings print nothing, so their prompts leave the print
// button out.
messages::HiddenControls noprintbutton()
{
    return messages::HiddenControls{&messages::MessagesState::hideprint};
}

// How a prompt of the statistics listings was answered.
enum class Answer { Given, Annul, Ended };

Answer statprompt(const QString &text)
{
    const ui::Outcome outcome = messages::showprompt(text, QStringLiteral("n"));
    if (outcome == ui::Outcome::closed) {
        messages::resultclose();
        return Answer::Ended;
    }
    return outcome == ui::Outcome::cancelled ? Answer::Annul : Answer::Given;
}

// The header and values members open as files 2 and 3.
bool openstat(int headerlength)
{
    dataset::closefile(HeaderFile);
    dataset::closefile(ValuesFile);
    dataset::openfile(0, ds.setbase, HeaderFile, QStringLiteral("r"), headerlength, 0);
    if (messages::testflag(4) != 0)
        return false;
    dataset::openfile(0, ds.setfile2, ValuesFile, QStringLiteral("r"), 8, 0);
    return messages::testflag(4) == 0;
}

// The header page of a statistics set under message 231, its two labelled
// values, then its pause: Given lists the values, Annul brings back the
// file choice.
Answer headerpage(const QString &first, const QString &firstvalue, const QString &second,
                  const QString &secondvalue)
{
    surfaces::drz_cls(Page, 0);
    editing::say(msgtext(231));
    surfaces::drz_print(Page, 0, first, 2, 0);
    editing::say(firstvalue);
    surfaces::drz_print(Page, 0, second, 2, 0);
    editing::say(secondvalue);
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    plot::window::mainplot().Show(ui::vbModeless);
    return statprompt(QStringLiteral("appuyer sur enter/click on enter"));
}

// A line of the values pages with its pause; title repeats at the top of a
// new page. False when the listing is to end.
bool valueline(const QString &line, int &counter, bool later, const QString &title)
{
    editing::say(line);
    counter = messages::waitenter(counter, StatPage, QString());
    if (messages::testflag(1) != 0)
        return false;
    if (counter == 1 && later)
        editing::say(title);
    ++counter;
    return true;
}

// The end of a statistics listing: "annul" lists again.
Answer statend(const QString &text)
{
    const Answer answer = statprompt(text);
    if (answer == Answer::Given) {
        ++messages::ops.opcount;
        messages::resultclose();
    }
    return answer;
}

} // namespace

// --- names and comments ------------------------------------------------------------

bool listnames()
{
    surfaces::drz_cls(Page, 0);
    editing::say(msgtext(911));
    if (ds.generalbuf.nnames > 0) {
        for (int k = 1; k <= Comments; ++k)
            editing::say(u' ' + num(k) + u' ' + note(k).label);
    } else {
        editing::say(QString());
        editing::say(msgtext(912));
    }
    return pressenter();
}

QStringList commentchunks(const QString &text, int width)
{
    QStringList chunks{text.left(width)};
    QString rest = text;
    while (width > 0 && rest.size() > width) {
        rest = rest.mid(width);
        chunks.append(rest.left(width));
    }
    return chunks;
}

void listcomments()
{
    for (;;) {
        surfaces::drz_cls(Page, 0);
        editing::say(msgtext(237));
        float &size = messages::resfont.prnfontsize;
        if (size == 0)
            size = 8;
        // A page of a wide screen is more twips wide than a 16-bit number holds.
        const int width = runtime::CLng(surfaces::drz_getscalewidth(Page, 0) * 6 / size);
        int row = 1;
        for (int j = 1; j <= Comments; ++j) {
            for (const QString &chunk : commentchunks(trimmedright(note(j).text), width)) {
                surfaces::drz_print(Page, 0, num(j) + u' ', 1, 0);
                surfaces::drz_print(Page, 0, chunk, 0, 1);
                ++row;
            }
            if (row > Comments && j < Comments) {
                if (pagewait(false) != ui::Outcome::answered)
                    return;
                surfaces::drz_cls(Page, 0);
                row = 1;
            }
        }
        // The last page's Cancel shows the notes again from the first.
        if (pagewait(true) != ui::Outcome::cancelled)
            return;
    }
}

namespace {

// The heading, then one printed line a note: its number, a tab and the
// field.
void printnotes(int heading, QString Note::*field)
{
    printwrapped(msgtext(heading));
    for (int k = 1; k <= Comments; ++k) {
        shell::prnprint(num(k), 1, 0);
        shell::prnprint(QString(), 1, 1);
        printwrapped(note(k).*field);
    }
}

} // namespace

void printnames()
{
    printnotes(911, &Note::label);
}

void printcomments()
{
    printnotes(237, &Note::text);
}

// --- the statistics sets ----------------------------------------------------------------

bool listdeseas()
{
    const messages::HiddenControls noprint = noprintbutton();
    if (!openstat(dataset::deasrec::length))
        return true;
    for (;;) {
        const auto header = dataset::decode<dataset::deasrec>(files::Get(HeaderFile, 1, dataset::deasrec::length));
        const Answer pause = headerpage(QStringLiteral("périodicité/periodicity"), header.periodicity,
                                        QStringLiteral("nombre de périodes/number of periods"), num(header.nperiods));
        if (pause != Answer::Given)
            return pause == Answer::Ended;
        surfaces::drz_cls(Page, 0);
        const QString title = QStringLiteral("valeurs périodiques/periodic values");
        editing::say(title);
        int counter = 1;
        for (int k = 1; k <= header.nperiods; ++k) {
            const auto v = dataset::decode<dataset::deasvalrec>(files::Get(ValuesFile, k, dataset::deasvalrec::length));
            surfaces::drz_print(Page, 0, QStringLiteral("période n° ") + u' ' + num(k), 2, 0);
            if (!valueline(runtime::CStr(v.value), counter, k > 1, title))
                return true;
        }
        if (statend(msgtext(245, 1)) != Answer::Annul)
            return true;
    }
}

bool listlinrelat()
{
    const messages::HiddenControls noprint = noprintbutton();
    if (!openstat(dataset::linrrec::length))
        return true;
    const QString gap(10, u' ');
    for (;;) {
        const auto header = dataset::decode<dataset::linrrec>(files::Get(HeaderFile, 1, dataset::linrrec::length));
        const Answer pause = headerpage(QStringLiteral("dimension x"), num(header.dimx), QStringLiteral("dimension y"),
                                        num(header.dimy));
        if (pause != Answer::Given)
            return pause == Answer::Ended;
        surfaces::drz_cls(Page, 0);
        auto value = [](long record) {
            return num(dataset::decode<dataset::linrvalrec>(files::Get(ValuesFile, record, dataset::linrvalrec::length))
                           .value);
        };
        int counter = 1;
        const QString xtitle = msgtext(1351) + QStringLiteral(" : X");
        editing::say(xtitle);
        for (int k = 1; k <= header.dimx; ++k) {
            if (!valueline(QStringLiteral("critère x/criterium x ") + u' ' + num(k) + gap + value(k), counter, k > 1,
                           xtitle))
                return true;
        }
        editing::say(QString());
        editing::say(msgtext(1351) + QStringLiteral(": Y"));
        ++counter;
        const QString ytitle = msgtext(1351) + QStringLiteral(" : Y");
        for (int j = 1; j <= header.dimy; ++j) {
            if (!valueline(QStringLiteral("critère y/criterium y ") + u' ' + num(j) + gap + value(header.dimx + j),
                           counter, j > 1, ytitle))
                return true;
        }
        editing::say(QString());
        const QString celltitle = msgtext(1352);
        editing::say(celltitle);
        const long first = header.dimx + header.dimy + 1;
        const long last = long(header.dimx) * header.dimy + header.dimx + header.dimy;
        int a = 1, b = 1;
        for (long r = first; r <= last; ++r) {
            const QString cell = QStringLiteral("(") + num(a) + u',' + num(b) + u')';
            if (!valueline(QStringLiteral("valeur (x,y) ") + u' ' + cell + gap + value(r), counter, r > first,
                           celltitle))
                return true;
            if (++b > header.dimy) {
                ++a;
                b = 1;
            }
        }
        if (statend(msgtext(245)) != Answer::Annul)
            return true;
    }
}

} // namespace listing
