// The command "pictur": a graph kept in one of the plot windows shown again,
// restored from its stored bounds when its picture did not keep its image.
#include "plot/frame/showgraph.h"

#include "plot/frame/drivers.h"

#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/messages.h"
#include "plot/curves/state.h"
#include "plot/frame/links.h"
#include "plot/frame/state.h"
#include "plot/frame/surface.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

namespace plot::frame {

namespace {

using plot::curves::cv;

using shell::is;

messages::BoxReply ask(int question, int title)
{
    return messages::msgask(messages::msgtext(question), ui::vbYesNo + ui::vbQuestion, messages::msgtext(title));
}

bool yes(int question, int title)
{
    return ask(question, title) == ui::vbYes;
}

// Counts a command ended without a graph: none stored, or an empty or out-of-range answer that the
// user does not want to correct. Closing the input box does not pass here.
void giveup()
{
    ++messages::ops.opcount;
}

// Graph means pf.viewgraph holds a number in range, Again asks anew, End leaves the command.
enum class Choice { Graph, Again, End };

// The graph number asked in the input box, into pf.viewgraph.
Choice askgraph()
{
    const int prompt = is(pf.ngraphsreset, "o") ? 106 : 105;
    QString text;
    if (messages::askbox(text, messages::msgtext(prompt) + QStringLiteral("  ") + QString::number(pf.ngraphs),
                                    messages::msgtext(107), QStringLiteral("1"), 0, 0) == ui::Outcome::closed)
        return Choice::End;
    if (text.isEmpty()) {
        if (yes(101, 98))
            return Choice::Again;
        giveup();
        pf.viewmode.clear();
        return Choice::End;
    }
    // Text that is not a number becomes 0, so it fails the range test below and gets the same
    // question as a number out of range.
    if (shell::isnumtext(text) != -1)
        text = QStringLiteral("0");
    const double number = runtime::Val(text);
    // The range is tested before the conversion to an integer: with 3 graphs, 3.4 is refused here.
    if (number < 1 || number > pf.ngraphs) {
        if (ask(108, 98) != ui::vbNo)
            return Choice::Again;
        giveup();
        return Choice::End;
    }
    pf.viewgraph = runtime::CInt(number);
    return Choice::Graph;
}

// The stored graph's bounds, plot area, mode and picture, when its window
// picture did not keep its image.
void restoregraph(int g)
{
    // inipoly may rescale to the picture. The caller has already set pf.viewmode to "pictur",
    // which makes that rescaling leave pf.sc.yscale and pf.winyscale[g] as they are.
    inipoly(g);
    pf.plotx1 = pf.winx1[g];
    pf.plotx2 = pf.winx2[g];
    pf.ploty1 = pf.winy1[g];
    pf.ploty2 = pf.winy2[g];
    driverlinks.plotarea(g);
    if (is(cv.winkind[g][1], "polar"))
        pf.curmodule = QStringLiteral("prog4d");
    else
        setplotmode();
    getpicinfo(g);
    if (is(pf.pickind, "surface") || is(pf.pickind, "polar") || is(pf.pickind, "backpic"))
        surfaces::getplotdc(1, g);
    if (is(pf.pickind, "backpic") && is(pf.picname, "vb"))
        driverlinks.drawcolorgrid(g);
}

void showgraphs()
{
    shell::shell.modword = QStringLiteral("pictur");
    if (pf.ngraphs == 0) {
        messages::msgbox(0, messages::msgtext(109), ui::vbExclamation, messages::msgtext(37));
        giveup();
        return;
    }
    for (;;) {
        const Choice choice = askgraph();
        if (choice == Choice::End)
            return;
        if (choice == Choice::Again)
            continue;
        int g = pf.viewgraph;
        pf.viewmode = QStringLiteral("pictur");
        // A window other than the current one must take its size again when shown.
        if (g != cv.curgraph)
            pf.plotresize = QStringLiteral("o");
        // A nonzero value means the picture kept its image, so the plot mode is enough; otherwise
        // the stored bounds are put back first.
        if (surfaces::drz_getautoredraw(surfaces::PlotPicture, g) != 0)
            setplotmode();
        else
            restoregraph(g);
        surfaces::showform(0, g);
        // This exit skips the question about another graph and leaves pf.viewmode at "pictur".
        if (messages::testflag(2) != 0)
            return;
        if (!yes(110, 111)) {
            pf.viewmode.clear();
            return;
        }
    }
}

} // namespace

void showgraph()
{
    // The whole command, with its loop over graphs, runs as one step of this scope.
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step(showgraphs);
}

} // namespace plot::frame
