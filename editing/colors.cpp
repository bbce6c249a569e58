// The curve colour editor: each curve's colour number in turn, with a
// swatch, and a new number from the companion's colour dialog written to
// the curve record with the general record's colour option switched on.
// It has its own error scope of the modification program's form.
#include "editing/colors.h"

#include "editing/names.h"
#include "editing/state.h"
#include "shell/utils.h"
#include "editing/ask.h"
#include "dataset/general.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "plot/content/content.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"
#include "platform/companion/plotdialogs.h"
#include "platform/files/filenum.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"

#include <cstdlib>
#include <vector>

namespace editing {

namespace {

// The highest colour number; with 0 included, the palette given to the dialog has 140 entries.
constexpr int LastColour = 139;

std::int32_t colourof(int k)
{
    return plot::content::pc.palette[k];
}

// The colour's line, then a filled box from where the print left the pen.
void swatch(const QString &line, float x, int k)
{
    surfaces::drz_forecolor(11, 0, 0);
    surfaces::drz_currentx(11, 0, x, 0, 0);
    say(line);
    // A line begun at x = 10 has its x put back to 0 before the box is drawn; a line begun at 0 is
    // left alone.
    if (x != 0)
        surfaces::drz_currentx(11, 0, 0, 0, 0);
    surfaces::drz_forecolor(11, 0, colourof(k));
    surfaces::drz_line(11, 0, 0, 0, 25, 1, 1, 0, colourof(k), QStringLiteral("BF"));
}

// The colour number chosen in the companion's dialog, 1..139; 0 when the
// user gave up (the operation is then over).
int choosecolour()
{
    // Entry k must stay colour k, so entry 0 is handed over too although the dialog's result 0 is
    // not accepted as a choice.
    std::vector<std::int32_t> palette;
    for (int i = 0; i <= LastColour; ++i)
        palette.push_back(colourof(i));
    for (;;) {
        std::int32_t reserved = 0;
        const int r = companion::dboxd(shell::ascof(shell::shell.langletter), 1, reserved, palette);
        if (r >= 1 && r <= LastColour)
            return r;
        // Any result outside 1..139 comes here: a retry opens the dialog again, a refusal gives
        // the 0 that the caller takes as leaving.
        if (!retryorabort(89, 98, ui::vbCritical))
            return 0;
    }
}

// Curve lets run go on with the following curve; Leave stops the loop and also skips the closing
// question.
enum class Next { Curve, Leave, End };

class Editor {
public:
    // start must come first, since it sets the n_ that bounds the loop. Each curve is a step of
    // its own in the error scope, and an abandoned scope ends the loop and skips end.
    void run()
    {
        scope_.step([&] { start(); });
        Next next = Next::Curve;
        for (int c = 1; c <= n_ && next == Next::Curve && !scope_.abandoned(); ++c)
            scope_.step([&] { next = curve(c); });
        if (next == Next::Curve && !scope_.abandoned())
            scope_.step([&] { end(); });
    }

private:
    void start()
    {
        plot::content::initpalette();
        dataset::loadgeneralrec();
        n_ = ds.generalbuf.ncurves;
        plot::curves::cv.reccolor.redim(0, n_);
    }

    Next curve(int c)
    {
        ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
        // With the option at 0 a curve's own number is its colour, so curve 7 shows colour 7;
        // otherwise the stored number counts without its sign, -12 giving 12.
        int k = ds.generalbuf.coloropt == 0 ? c : std::abs(int(ds.curvebuf.color));
        // Curve 140 without the colour option would give 140, past the last palette entry used
        // here; it is shown as colour 0 after the notice, and the record is not touched.
        if (k > LastColour) {
            notice(msgtext(815), ui::vbQuestion, msgtext(816));
            k = 0;
        }
        swatch(msgtext(647) + u' ' + CStr(c) + u' ' + msgtext(649) + u' ' + CStr(k), 0, k);
        showplot();
        // Going back at the confirmation returns to the first question for the same curve, with
        // the number just chosen still in curvebuf.
        for (;;) {
            if (!askorback(msgtext(648), false, false, "files"))
                return Next::Leave;
            if (!yes())
                return Next::Curve;
            const int r = choosecolour();
            if (r == 0)
                return Next::Leave;
            ds.curvebuf.color = std::int16_t(r);
            ds.generalbuf.coloropt = 1;
            swatch(QString(20, u' ') + msgtext(1144) + u' ' + CStr(c) + u' ' + msgtext(649) + u' ' + CStr(r), 10, r);
            const Reply reply = ask(hint(642) + shell::shell.nl + hint(63), false, true);
            if (reply == Reply::Stopped)
                return Next::Leave;
            if (reply == Reply::Back)
                continue;
            if (yes(QStringLiteral("oui"))) {
                // Both records are written together: the stored colour is read only when coloropt
                // is not 0, so the curve record alone would not show the new number.
                files::Put(2, c, dataset::encode(ds.curvebuf));
                files::Put(3, 1, dataset::encode(ds.generalbuf));
                dataset::setdirty(2, -1);
                dataset::setdirty(3, -1);
            }
            return Next::Curve;
        }
    }

    void end()
    {
        const Reply reply = ask(msgtext(69) + QStringLiteral("  ") + hint(62), false, false);
        if (reply == Reply::Stopped)
            return;
        // Going back counts as a yes here: both set the step code "parasel", while a no closes the
        // question and ends the operation.
        if (reply == Reply::Back || yes()) {
            messages::setstepcode(QStringLiteral("parasel"));
            return;
        }
        messages::closeask();
        msg.prompt = messages::addprompt(1, hint(72));
        messages::showmsg();
        messages::abortop();
    }

    messages::ErrorScope scope_{messages::HandlerForm::RetryCancel};
    int n_ = 0;
};

} // namespace

void editcolors()
{
    Editor editor;
    editor.run();
}

} // namespace editing
