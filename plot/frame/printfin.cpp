// printfin, the end of every pass of a driver: one routine for the four
// moments of a plot run, told apart by the run flags (the options hand-over
// after the first pass, the wait after the full pass, the printed copies,
// then the weighted follow-up passes and the end-of-plot question).
#include "plot/frame/printfin.h"

#include "plot/frame/drivers.h"

#include "dataset/saving.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "options/layout.h"
#include "options/plotoptions.h"
#include "platform/companion/passchoice.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/links.h"
#include "plot/frame/state.h"
#include "plot/frame/surface.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"

#include <array>

namespace plot::frame {

namespace {

using plot::curves::cv;

constexpr int OptionsForm = 7;
// The resume markers of askprint: the print set-up, the print question.
constexpr std::int32_t PrintSetupFailed = 119030;
constexpr std::int32_t PrintQuestionFailed = 119090;
// The graph number from which no further plot window can be taken.
constexpr int LastGraph = 16;

using shell::is;

void notice(int number, const QString &title, int style = 64)
{
    messages::msgbox(0, messages::msgtext(number), std::int16_t(style), title);
}

QString information()
{
    return QStringLiteral("information");
}

void defaultpointer()
{
    surfaces::drz_mousepointer(0, 0, 0);
}

// The options form shows how the plot was drawn so far.
OptionsPreset optionspreset()
{
    OptionsPreset preset;
    const bool noline = options::noinfoline();
    const bool noaxes = is(pf.sc.infoaxes, "n");
    if (!noline && !noaxes)
        preset.infochoice = 13;
    else if (noline && axesdrawn())
        preset.infochoice = 14;
    else if (noline && noaxes)
        preset.infochoice = 15;
    if (is(options::plotopts.gridopt, "o"))
        preset.grid = 1;
    else if (options::nogrid())
        preset.grid = 0;
    preset.threed = options::threed();
    return preset;
}

// The options of this plot, asked after its first pass; the driver draws the
// full pass once optshown is "o".
void handover()
{
    pf.curvepass = QStringLiteral("o");
    for (;;) {
        if (surfaces::formOf(OptionsForm))
            surfaces::drz_load(OptionsForm, 0);
        driverlinks.presetoptions(optionspreset());
        messages::msg.needanswer = QStringLiteral("n");
        messages::msg.defanswer.clear();
        options::showoptions(1);
        shell::unloadform(OptionsForm);
        messages::msg.lastreply = pf.su.answer;
        if (messages::cancelled() || is(pf.su.answer, "annul"))
            return;
        driverlinks.askprint();
        if (pf.errpoint != PrintSetupFailed && pf.errpoint != PrintQuestionFailed) {
            // The options dialog measured the paper before the print set-up
            // chose its orientation (landscape unless told otherwise): the
            // filled areas are placed on the page as it now is.
            if (printwanted() && paperready())
                measurepaper();
            break;
        }
        pf.errpoint = 0;
        notice(1394, messages::msgtext(98));
    }
    defaultpointer();
    cv.graphinit = QStringLiteral("o");
    if (ui::Form *window = surfaces::formOf(19, cv.curgraph)) {
        if (ui::Control *button = window->control(QStringLiteral("Commande1")))
            button->setVisible(false);
        surfaces::drz_cls(191, cv.curgraph);
        window->Hide();
    }
    pf.optshown = QStringLiteral("o");
}

void hidegraph()
{
    if (ui::Form *window = surfaces::plotwin(cv.curgraph))
        window->Hide();
}

// The wait after the full pass and its bookkeeping; false when the
// operation was cancelled meanwhile.
bool endfullpass()
{
    pf.pkeymode = QStringLiteral("en1");
    busyclose(cv.totalpoints);
    const bool progressive = options::showwhiledrawing();
    if (!progressive)
        driverlinks.endgraph();
    if (pf.ngraphs < cv.curgraph)
        ++pf.ngraphs;
    if (picrescaled())
        restorescales();
    if (paperready())
        resetpaperx();
    if (progressive)
        driverlinks.endgraph();
    else
        hidegraph();
    return !messages::cancelled();
}

// The next printed copy: true when the driver draws the pass again.
bool nextcopy()
{
    if (extracopies()) {
        ++pf.copiesdone;
    } else if (printwanted()) {
        notice(217, information());
        pf.copiesdone = 1;
    } else {
        return false;
    }
    if (pf.copiesdone < pf.prncopies) {
        driverlinks.enddoc();
        pf.copyrun = QStringLiteral("o");
        pf.clickanswer = 0;
        return true;
    }
    busyclose(cv.totalpoints);
    driverlinks.enddoc();
    pf.copyrun = QStringLiteral("n");
    return false;
}

// A weighted follow-up pass in the next plot window.
void nextwindow(const char *kind)
{
    ++cv.curgraph;
    cv.newgraph = QStringLiteral("o");
    pf.passkind = QString::fromLatin1(kind);
    driverlinks.savewinscales();
}

// Starts a weighted follow-up pass, which begins with its own first pass.
void followup()
{
    if (!curves::weighted() || pf.weightpasses < 1)
        return;
    --pf.weightpasses;
    pf.sc.semilogasked = QStringLiteral("n");
    pf.clickanswer = 0;
    pf.optshown = QStringLiteral("n");
    pf.copyrun = QStringLiteral("n");
    pf.curvepass = QStringLiteral("n");
    cv.graphinit.clear();
    surfaces::drz_scaleheight(191, cv.curgraph, pf.sc.scaleh);
    surfaces::drz_scalewidth(191, cv.curgraph, pf.sc.scalew);
    driverlinks.getwindc();
    setupsurface();
    // The follow-up pass is not printed again.
    if (colouranswered())
        pf.printopt = QStringLiteral("n");
}

enum class Choice { Prompt, NoWeights, Followup, Unconfirmed };

// The companion's pass-choice dialog of a weighted data set.
Choice choosepass()
{
    if (cv.curgraph >= LastGraph) {
        notice(936, information());
        return Choice::Prompt;
    }
    if (pf.weightpasses == 2) {
        pf.passchoice[0] = 0;
        pf.passchoice[1] = 1;
    } else if (pf.weightpasses == 1) {
        pf.passchoice[0] = 1;
        pf.passchoice[1] = dataset::ds.nweights > 0 ? 0 : -1;
    }
    std::array<std::int16_t, 3> items{pf.passchoice[0], pf.passchoice[1], pf.passchoice[2]};
    const std::int16_t result = companion::pboxp(shell::ascof(shell::shell.langletter), 1, items);
    for (int i = 0; i < 3; ++i)
        pf.passchoice[i] = items[std::size_t(i)];
    if (result != 1)
        return Choice::Unconfirmed;
    if (items[0] == 1) {
        nextwindow("final");
        return Choice::Followup;
    }
    if (items[1] == 1) {
        nextwindow("histo");
        return Choice::Followup;
    }
    return items[2] == 1 ? Choice::NoWeights : Choice::Prompt;
}

// Message 219: Yes goes back to the question, No starts the weighted pass.
bool keepasking()
{
    const int reply = messages::msgask(messages::msgtext(219), ui::vbYesNo + ui::vbExclamation, messages::msgtext(220));
    if (reply == ui::vbYes)
        return true;
    pf.clickanswer = 0;
    followup();
    return false;
}

// The end-of-plot question, asked until an answer ends the run.
void endprompt()
{
    for (;;) {
        ++messages::ops.opcount;
        messages::msg.quietclose = QStringLiteral("n");
        driverlinks.releasewindc();
        if (shell::chained())
            return;
        messages::closeask();
        messages::msg.prompt = messages::addprompt(1, messages::msgtext(221, 1));
        messages::msg.needanswer = QStringLiteral("n");
        messages::msg.defanswer.clear();
        messages::Feuille3::instance().commande2.setEnabled(false);
        // No Cancel button here: an empty answer leaves as the close box
        // does, the program's end apart.
        const ui::Outcome outcome = messages::showask();
        if (messages::testflag(0))
            return;
        if (outcome == ui::Outcome::closed || messages::msg.answer.isEmpty()) {
            messages::markcancelled();
            dataset::savetuning();
            return;
        }
        pf.plotchoice = messages::msg.answer.toUpper();
        if (is(pf.plotchoice, "X")) {
            shell::shutdown();
            return;
        }
        if (is(pf.plotchoice, "P")) {
            notice(222, messages::msgtext(37), 48);
            pf.clickanswer = 0;
            pf.optshown = QStringLiteral("n");
            pf.weightpasses = 1;
            driverlinks.progentry(QString());
            // An "X" inside the new run ended the program: nothing more is asked.
            if (messages::testflag(2))
                return;
            pf.curmodule = QStringLiteral("printfin");
            continue;
        }
        if (curves::weighted() && pf.weightpasses >= 1 && !keepasking())
            return;
    }
}

// The copies, the weighted choice and the question.
void endofrun()
{
    messages::clearcancel();
    busyclose(cv.totalpoints);
    if (nextcopy())
        return;
    if (!shell::chained() && curves::weighted() && pf.weightpasses >= 1) {
        switch (choosepass()) {
        case Choice::Followup:
            followup();
            return;
        case Choice::Unconfirmed:
            // Left as it was, optshown "o" would draw the full pass and
            // open this dialog again without end: the run is abandoned.
            pf.clickanswer = 0;
            messages::markcancelled();
            return;
        case Choice::NoWeights:
            if (!keepasking())
                return;
            break;
        case Choice::Prompt:
            break;
        }
    }
    endprompt();
}

void printfinsteps()
{
    defaultpointer();
    if (pf.clickanswer == 1) {
        endofrun();
        return;
    }
    pf.plotdone = 0;
    driverlinks.waitticks(0);
    if (!optionsshown()) {
        handover();
        return;
    }
    if (extracopies()) {
        endofrun();
        return;
    }
    if (endfullpass())
        endofrun();
}

} // namespace

void printfin()
{
    try {
        printfinsteps();
    } catch (const runtime::vberror &) {
        notice(1394, messages::msgtext(98));
        // The flags keep what they had at the failure; the run goes back to
        // the command loop rather than drawing and failing again.
        messages::markcancelled();
    }
}

} // namespace plot::frame
