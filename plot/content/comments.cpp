// The comment lines of a plot: the editor that asks for them line by line
// in the prompt window and stores their texts in member 4, and the printing
// of the bottom and margin lines on the plot window and on paper.
#include "plot/content/comments.h"

#include "plot/content/content.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "shell/flags.h"
#include "shell/settingskeys.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

#include <vector>

namespace plot::content {

namespace {

using dataset::ds;
using plot::frame::pf;

constexpr int CommentMember = 4;
constexpr int Records = 25;

using shell::is;

bool extended()
{
    return is(ds.extcomments, "1");
}

// The length of a record's text field, and so of a bottom line.
int textlimit()
{
    return extended() ? dataset::commentxrec::textLength : dataset::commentrec::textLength;
}

// A plot loaded from a data-set file keeps its comment lines there; a plot
// entered without saving keeps them only in memory.
bool hasfile()
{
    return is(ds.fileopt, "l") || is(ds.fileopt, "L") || is(ds.fileopt, "s") || is(ds.fileopt, "S");
}

// Ends editcomments from inside a statement, once its failure is reported.
struct Ended {};

[[noreturn]] void fail(const runtime::vberror &error)
{
    // A comment whose record could not be read or written would otherwise
    // be lost without a word.
    messages::msgbox(0, error.description(), ui::vbCritical, messages::msgtext(98));
    throw Ended{};
}

bool reopen()
{
    return dataset::openfile(-1, ds.setfile4, CommentMember, QStringLiteral("r"),
                             dataset::commentreclenFor(ds.extcomments), 0)
           == dataset::OpenDone;
}

// One statement on member 4. Error 52 (the member is not open) opens it
// again as file 4 and runs the statement once more; any other error, or a
// failed reopening, ends editcomments.
template <class Body>
auto guarded(Body body)
{
    try {
        return body();
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::BadFileNameOrNumber || !reopen())
            fail(error);
        try {
            return body();
        } catch (const runtime::vberror &again) {
            fail(again);
        }
    }
}

// Reads comment record recno into the buffer of its length; a record
// beyond the end of the member reads as blank.
void readrecord(int recno)
{
    if (extended()) {
        ds.commentxbuf = {};
        dataset::getrec(1, 46, std::int16_t(recno), 0, 6, QStringLiteral("r"));
    } else {
        ds.commentbuf = {};
        dataset::getrec(1, 44, std::int16_t(recno), 0, 4, QStringLiteral("r"));
    }
}

QString readtext(int recno)
{
    return guarded([&] {
        readrecord(recno);
        return extended() ? ds.commentxbuf.text : ds.commentbuf.text;
    });
}

// Only the text field changes; kind, label and flag are written back as
// they were read from the member.
void writetext(int recno, const QString &text)
{
    const QString field = text.leftJustified(textlimit(), u' ', true);
    guarded([&] {
        readrecord(recno);
        if (extended()) {
            ds.commentxbuf.text = field;
            files::Put(CommentMember, recno, dataset::encode(ds.commentxbuf));
        } else {
            ds.commentbuf.text = field;
            files::Put(CommentMember, recno, dataset::encode(ds.commentbuf));
        }
    });
}

// --- the editor ----------------------------------------------------------------------

enum class Reply { Answered, Cancelled, Ended };

// One question of the editor in the prompt window. The cancel flag ends
// the editor whatever was answered.
Reply ask(const QString &prompt, bool needed, bool richpane, bool cancelable)
{
    messages::closeask();
    messages::msg.prompt = messages::addprompt(1, prompt);
    messages::msg.needanswer = needed ? QStringLiteral("o") : QStringLiteral("n");
    messages::msg.defanswer.clear();
    messages::msg.richpane = richpane ? QStringLiteral("o") : QStringLiteral("n");
    auto &cancel = messages::Feuille3::instance().commande2;
    cancel.setEnabled(cancelable);
    const ui::Outcome outcome = messages::showask();
    cancel.setEnabled(true);
    if (outcome == ui::Outcome::closed)
        return Reply::Ended;
    if (outcome == ui::Outcome::cancelled)
        return Reply::Cancelled;
    return Reply::Answered;
}

QString upperanswer()
{
    return messages::msg.answer.toUpper();
}

class Editor {
public:
    Editor(int a, int c) : a_(a), c_(c), existing_(Records + 1) {}

    void run()
    {
        if (hasfile()) {
            for (int n = 1; n <= Records; ++n)
                existing_[std::size_t(n)] = readtext(n);
        }
        while (wantsedit()) {
            if (!editlines())
                return;
        }
    }

private:
    bool wantsedit()
    {
        return ask(messages::msgtext(199, 1), false, false, true) == Reply::Answered && is(upperanswer(), "O");
    }

    // The lines of one round; false when the editor ends, true when Cancel
    // of a line number goes back to the first question.
    bool editlines()
    {
        for (;;) {
            QString kind;
            if (!askkind(kind))
                return false;
            const int count = is(kind, "M") ? Records - a_ : a_;
            int n = 0;
            switch (asknumber(count, n)) {
            case Reply::Cancelled: return true;
            case Reply::Ended: return false;
            case Reply::Answered: break;
            }
            if (!edit(kind, n))
                return false;
            if (ask(messages::msgtext(207, 1), false, false, true) != Reply::Answered || !is(upperanswer(), "O"))
                return false;
        }
    }

    bool askkind(QString &kind)
    {
        if (a_ < 1 || c_ < 1) {
            kind = a_ >= 1 ? QStringLiteral("B") : QStringLiteral("M");
            return true;
        }
        for (;;) {
            const QString prompt = messages::msgtext(200, 1) + u'\n' + messages::msgtext(201, 1);
            if (ask(prompt, true, true, true) != Reply::Answered)
                return false;
            kind = upperanswer();
            if (is(kind, "M") || is(kind, "B"))
                return true;
            messages::msgbox(0, messages::msgtext(206), ui::vbInformation, QStringLiteral("information"));
        }
    }

    Reply asknumber(int count, int &n)
    {
        for (;;) {
            const Reply reply = ask(messages::msgtext(202, 1) + u' ' + QString::number(count), true, false, true);
            if (reply != Reply::Answered)
                return reply;
            QString text = messages::msg.answer;
            if (shell::checknum(text, 1, count) == QLatin1String("ok")) {
                n = runtime::CInt(text);
                return Reply::Answered;
            }
        }
    }

    // Steps of one line: its text, the length check, the store.
    bool edit(const QString &kind, int n)
    {
        const bool margin = is(kind, "M");
        const int recno = margin ? n : Records - a_ + n;
        // The margin accepts c characters, and says so when refusing more.
        const int limit = margin ? c_ : textlimit();
        QString text;
        for (int overlong = 0;;) {
            const QString prompt = messages::msgtext(705, 1) + u' ' + existing_[std::size_t(recno)].trimmed()
                                   + u'\n' + messages::msgtext(203, 1);
            if (ask(prompt, false, true, false) != Reply::Answered)
                return false;
            text = messages::msg.answer;
            if (text.size() <= limit)
                break;
            if (!refuselength(limit))
                return false;
            if (++overlong == 2) {
                text = text.left(limit);
                break;
            }
        }
        (margin ? pc.margintexts : pc.bottomtexts)[n] = text;
        if (hasfile()) {
            writetext(recno, text);
            existing_[std::size_t(recno)] = text;
        }
        dataset::setdirty(CommentMember, -1);
        return true;
    }

    bool refuselength(int limit)
    {
        const QString prompt = messages::msgtext(204, 1) + u' ' + QString::number(limit) + u' '
                               + messages::msgtext(205, 1) + u'\n' + messages::msgtext(646, 1);
        const Reply reply = ask(prompt, false, false, false);
        messages::msg.lastreply = messages::msg.answer;
        return reply == Reply::Answered;
    }

    int a_, c_;
    std::vector<QString> existing_;
};

void editor(int a, int c, int offer)
{
    if (a < 1 && c < 1)
        return;
    // A driver offers editing in the first pass of a new plot only: the
    // lines typed for the plot before are no longer wanted, while the
    // printing calls of this plot must still find the new ones.
    if (offer == 1) {
        pc.bottomtexts = {};
        pc.margintexts = {};
    }
    if (!shell::chained() && is(shell::shell.modword, "center") && offer == 1)
        Editor(a, c).run();
}

// --- printing --------------------------------------------------------------------------

class Printer {
public:
    explicit Printer(int recordingflag) : recordingflag_(recordingflag), w_(plot::curves::cv.curgraph) {}

    void bottom(int a)
    {
        const int limit = textlimit();
        for (int i = 1; i <= a; ++i) {
            moveto(8, (pf.plotrows + 3 + i) * 16 * pf.sizefactor);
            if (hasfile()) {
                const QString text = filterremark(readtext(Records - a + i), i).left(limit);
                put(text + u' ', text);
            } else {
                put(pc.bottomtexts[i] + u' ', pc.bottomtexts[i]);
            }
        }
    }

    void margin(int a)
    {
        const int width = runtime::CInt(pf.freecols * 10 / messages::resfont.plotfontsize);
        const bool right = pf.plotx2 > 0;
        const float x = right ? (pf.plotcols + 1) * 8 : 8;
        for (int i = 1; i <= Records - a; ++i) {
            moveto(x, i * 16 * pf.sizefactor);
            if (hasfile()) {
                const QString text = filterremark(readtext(i), 0).left(width);
                put(text + u' ', text);
            } else {
                put(right ? pc.margintexts[i] + u' ' : pc.margintexts[i], pc.margintexts[i]);
            }
        }
    }

private:
    // The paper output is asked again before every paper step.
    bool paper() const { return plot::frame::setpaperout(surfaces::isrecording(recordingflag_)) > 0; }

    void moveto(float x, float y)
    {
        surfaces::drz_currentx(surfaces::PlotPicture, w_, x, 0, 0);
        surfaces::drz_currenty(surfaces::PlotPicture, w_, y, 0, 0);
        if (paper()) {
            surfaces::prz_currentx(x, 0, 0);
            surfaces::prz_currenty(y, 0, 0);
        }
    }

    void put(const QString &onwindow, const QString &onpaper)
    {
        surfaces::drz_print(surfaces::PlotPicture, w_, onwindow, 1, 0);
        if (paper())
            surfaces::prz_print(onpaper, 1);
    }

    int recordingflag_;
    int w_;
};

void printcomments(int a, int c, int recordingflag)
{
    Printer printer(recordingflag);
    if (a >= 1)
        printer.bottom(a);
    if (c >= 1)
        printer.margin(a);
}

} // namespace

void editcomments(int freerows, int freecols, int offer, int recordingflag)
{
    try {
        if (frame::printwanted() || frame::optionsshown())
            printcomments(freerows, freecols, recordingflag);
        else
            editor(freerows, freecols, offer);
    } catch (const Ended &) {
    }
}

QString filterremark(const QString &text, int first)
{
    auto &marks = pf.runstate.filtmarks;
    if (first == 1)
        marks = 0;
    if (text.isEmpty())
        return text;
    int f = 0;
    for (int k = 1; k <= 3 && f == 0; ++k) {
        if (text.contains(QStringLiteral("lter : ") + QString::number(k)))
            f = k;
    }
    if (f == 0)
        return text;
    const int selection = plot::curves::cv.filtersel.trimmed().toInt();
    if ((selection & (1 << (f - 1))) == 0)
        return text;
    QString marked = runtime::RTrim(text) + (shell::french() ? QStringLiteral(" (util)") : QStringLiteral(" (used)"));
    if (marks != 1) {
        const QString &mode = shell::cmds.filtermode;
        const bool intersection = !mode.isEmpty() && !is(mode, "union");
        marked += QStringLiteral(" ; ") + QStringLiteral(" mode:") + (intersection ? u'I' : u'U');
    }
    ++marks;
    return marked;
}

} // namespace plot::content
