// The comment editor: the 25 records of the comment member (file 4), their
// comment texts (mode "C1") or the labels of the non-numeric variable (mode
// "C2"), one line or a range of lines at a time. Each change is written at
// once and the lines are listed again on the plot picture.
#include "editing/texts.h"

#include "editing/names.h"
#include "editing/state.h"
#include "editing/progmodif.h"
#include "editing/ask.h"
#include "editing/links.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

namespace editing {

namespace {

constexpr int CommentLines = 25;
constexpr int LabelLength = 10;

bool extended()
{
    return ds.extcomments == QLatin1String("1");
}

bool labels()
{
    return ed.commentmode == QLatin1String("C2");
}

// One comment record in either layout; the record length follows item 21
// (extcomments), so a member open with the other length fails with error 59.
struct Line {
    QString kind, text, label, flag;
};

// The two layouts differ only in the width of the text.
template <typename Rec>
Line readas(int n)
{
    const auto r = dataset::decode<Rec>(files::Get(4, n, Rec::length));
    return {r.kind, r.text, r.label, r.flag};
}

template <typename Rec>
void writeas(int n, const Line &line)
{
    Rec r;
    r.kind = line.kind;
    r.text = line.text.left(Rec::textLength).leftJustified(Rec::textLength, u' ');
    r.label = line.label.left(LabelLength).leftJustified(LabelLength, u' ');
    r.flag = line.flag;
    files::Put(4, n, dataset::encode(r));
}

Line readline(int n)
{
    return extended() ? readas<dataset::commentxrec>(n) : readas<dataset::commentrec>(n);
}

void writeline(int n, const Line &line)
{
    if (extended())
        writeas<dataset::commentxrec>(n, line);
    else
        writeas<dataset::commentrec>(n, line);
}

// The field of the current mode.
QString &field(Line &line)
{
    return labels() ? line.label : line.text;
}

// Message 89 about a line number: Yes asks again (true), No abandons.
bool outoflimits(int style)
{
    return retryorabort(89, 118, style);
}

enum class Next { Restart, Mode, Listing, Kind, OneLine, Range, End, Leave };

class TextEditor {
public:
    void run()
    {
        guarded([this] {
            surfaces::drz_scalewidth(11, 0, 80);
            surfaces::drz_scaleheight(11, 0, 30);
        });
        longest_ = extended() ? dataset::commentxrec::textLength : dataset::commentrec::textLength;
        Next next = Next::Restart;
        while (next != Next::Leave && !stopped_)
            next = perform(next);
    }

private:
    Next perform(Next step)
    {
        Next next = Next::Leave;
        switch (step) {
        case Next::Restart:
            next = Next::Mode;
            guarded([] {
                surfaces::drz_scalemode(11, 0, 4);
                surfaces::drz_cls(11, 0);
            });
            break;
        case Next::Mode: next = Next::Listing; guarded([&] { next = mode(); }); break;
        case Next::Listing: next = Next::Kind; guarded([&] { next = listing(); }); break;
        case Next::Kind:
            next = question(msgtext(80), ui::vbYesNo + ui::vbQuestion, msgtext(81)) == ui::vbNo ? Next::OneLine
                                                                                                 : Next::Range;
            break;
        case Next::OneLine: next = Next::End; guarded([&] { next = oneline(); }); break;
        case Next::Range: next = Next::End; guarded([&] { next = range(); }); break;
        case Next::End: guarded([] { end(); }); break;
        case Next::Leave: break;
        }
        return next;
    }

    // The editor's own handler: a record length that does not match item 21
    // ends the editor with message 940; any other error asks whether to go
    // on with what follows the failed step.
    void guarded(const std::function<void()> &body)
    {
        if (stopped_)
            return;
        try {
            body();
        } catch (const runtime::vberror &error) {
            if (error.number() == runtime::err::BadRecordLength) {
                notice(msgtext(940), ui::vbCritical, msgtext(530));
            } else if (errorbox(257) == ui::vbYes) {
                return;
            }
            messages::abortop();
            messages::markcancelled();
            stopped_ = true;
        }
    }

    Next mode()
    {
        if (ds.generalbuf.nnames <= 0) {
            ed.commentmode = QStringLiteral("C1");
            return Next::Listing;
        }
        for (;;) {
            if (messages::askbox(ed.commentmode, msgtext(909), msgtext(910), QStringLiteral("C2"), 0, 0)
                == ui::Outcome::closed)
                return Next::Leave;
            ed.commentmode = ed.commentmode.toUpper();
            if (ed.commentmode == QLatin1String("C1") || ed.commentmode == QLatin1String("C2"))
                return Next::Listing;
            const QString text = msgtext(18) + QStringLiteral(". ") + msgtext(101);
            if (question(text, ui::vbYesNo + ui::vbExclamation, msgtext(11)) != ui::vbYes) {
                messages::abortop();
                return Next::Leave;
            }
        }
    }

    Next listing()
    {
        if (labels()) {
            for (int i = 1; i <= CommentLines; ++i) {
                surfaces::drz_currentx(11, 0, 1, 0, 0);
                surfaces::drz_currenty(11, 0, float(i - 1), 0, 0);
                surfaces::drz_print(11, 0, CStr(i) + u' ', 1, 0);
                surfaces::drz_print(11, 0, readline(i).label, 0, 1);
            }
        } else {
            links.listcomments();
            if (messages::testflag(1))
                return Next::Leave;
        }
        showplot();
        return Next::Kind;
    }

    // Step 6a: the line number, or the step after a Cancel or a refusal.
    bool linenumber(int &n, Next &otherwise)
    {
        for (;;) {
            const Reply reply = ask(hint(76), true, false);
            if (reply == Reply::Stopped) {
                otherwise = Next::Leave;
                return false;
            }
            if (reply == Reply::Back) {
                otherwise = Next::Restart;
                return false;
            }
            QString typed = msg.answer;
            if (shell::isnumtext(typed) == 0)
                continue;
            n = runtime::CInt(runtime::CDbl(typed));
            if (n < 1 || n > CommentLines) {
                if (outoflimits(ui::vbCritical))
                    continue;
                otherwise = Next::Leave;
                return false;
            }
            // A line that only the right margin shows, while that margin
            // has no column, is kept only when the user confirms it.
            const plot::frame::FrameState &pf = plot::frame::pf;
            if (!labels() && n < pf.plotrows + 5 && pf.freecols == 0
                && question(msgtext(914), ui::vbYesNo + ui::vbCritical, msgtext(102)) != ui::vbYes)
                continue;
            return true;
        }
    }

    Next oneline()
    {
        for (;;) {
            int n = 0;
            Next otherwise = Next::Leave;
            if (!linenumber(n, otherwise))
                return otherwise;
            Line line = readline(n);
            QString typed;
            const Reply reply = newtext(hint(915) + shell::shell.nl + field(line), rtrim(field(line)), typed);
            if (reply != Reply::Given)
                return reply == Reply::Back ? Next::Restart : Next::Leave;
            field(line) = typed;
            writeline(n, line);
            dataset::setdirty(4, -1);
            relistcomments();
            const Reply more = ask(hint(77), false, false);
            if (more == Reply::Stopped)
                return Next::Leave;
            if (more == Reply::Back)
                return Next::Restart;
            if (msg.answer != QLatin1String("o") && msg.answer != QLatin1String("O"))
                return Next::End;
        }
    }

    static QString rtrim(const QString &text)
    {
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == u' ')
            --end;
        return text.left(end);
    }

    // Steps 6d and 6e: the new text, asked again with the typed one in the
    // answer box while it is longer than the field.
    Reply newtext(const QString &current, const QString &prefill, QString &typed)
    {
        QString text = current;
        msg.prefill = prefill;
        const int limit = labels() ? LabelLength : longest_;
        for (;;) {
            const Reply reply = ask(text + shell::shell.nl + hint(650), false, true);
            if (reply != Reply::Given)
                return reply;
            if (msg.answer.size() <= limit) {
                typed = msg.answer;
                return Reply::Given;
            }
            const QString count = labels() ? QStringLiteral(" 10 ") : CStr(limit);
            notice(msgtext(204) + count + msgtext(205), ui::vbCritical, msgtext(206));
            msg.prefill = msg.answer;
            text.clear();
        }
    }

    // Step 7a and 7b: a line number from the input box; false when the box
    // was closed or the user gave up.
    bool rangeline(int prompt, const char *proposed, int above, int &line)
    {
        for (;;) {
            QString typed;
            if (messages::askbox(typed, msgtext(prompt), msgtext(652), QString::fromLatin1(proposed), 0, 0)
                == ui::Outcome::closed)
                return false;
            if (!typed.isEmpty() && shell::isnumtext(typed) != 0) {
                const double value = runtime::CDbl(typed);
                if (value > above && value <= CommentLines) {
                    line = runtime::CInt(value);
                    if (line > above)
                        return true;
                }
            }
            if (!outoflimits(ui::vbQuestion))
                return false;
        }
    }

    Next range()
    {
        int first = 0;
        int last = 0;
        if (!rangeline(651, "1", 0, first) || !rangeline(653, "25", first, last))
            return Next::Leave;
        const Reply reply = ask(shell::shell.nl + hint(78), false, true);
        if (reply == Reply::Stopped)
            return Next::Leave;
        if (reply == Reply::Back)
            return Next::Restart;
        const QString text = msg.answer;
        for (int k = first; k <= last; ++k) {
            Line line = readline(k);
            field(line) = text;
            writeline(k, line);
        }
        dataset::setdirty(4, -1);
        relistcomments();
        return Next::End;
    }

    static void end()
    {
        if (ask(hint(72), false, false) != Reply::Back)
            return;
        ed.modreentry = QStringLiteral("o");
        progmodif();
    }

    int longest_ = dataset::commentrec::textLength;
    bool stopped_ = false;
};

} // namespace

void edittexts()
{
    TextEditor editor;
    editor.run();
}

void relistcomments()
{
    surfaces::drz_cls(11, 0);
    plot::window::Feuille1 &window = plot::window::mainplot();
    window.Image1.setWidth(surfaces::drz_getscalewidth(1, 0));
    for (int i = 1; i <= CommentLines; ++i) {
        surfaces::drz_currentx(11, 0, 1, 0, 0);
        surfaces::drz_currenty(11, 0, float(i - 1), 0, 0);
        surfaces::drz_print(11, 0, CStr(i) + u' ', 1, 0);
        const Line line = readline(i);
        surfaces::drz_print(11, 0, labels() ? line.label : line.text, labels() ? 1 : 0, 1);
    }
    window.Hide();
    showplot();
}

} // namespace editing
