// The end-of-plot wait: the modal one of ordinary plots, the non-modal one
// with the window's timer of surface, polar, progressive and in-program
// fractal plots; its end (docout), the continuation into the next window,
// the per-window copies of the scales and the release of the picture's
// device contexts.
#include "plot/window/waits.h"

#include "plot/window/form.h"
#include "plot/window/links.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "plot/window/names.h"
#include "plot/window/readout.h"
#include "shell/flags.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "options/plotoptions.h"
#include "platform/runtime/events.h"
#include "platform/ui/dialogs.h"
#include "plot/content/content.h"
#include "plot/content/state.h"
#include "plot/curves/curves.h"
#include "plot/curves/state.h"
#include "plot/frame/links.h"
#include "plot/frame/state.h"
#include "plot/frame/surface.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include <QPointer>

namespace plot::window {

namespace {

using shell::isO;

// Surface, polar, progressive and in-program fractal plots keep their
// window modeless with its timer running; every other plot waits modally.
bool nonmodalwait()
{
    return options::surfaceplot() || options::polar() || options::showwhiledrawing()
           || (dataset::plotsmodel() && is(plot::frame::pf.su.fracengine, "vb"));
}

// The continuation asked by a right-button close and its click.
void continueifasked()
{
    if (!tonextwindow())
        return;
    pw.rightclosed.clear();
    nextplotwin();
}

enum class After { Return, WaitAgain };

After waitmodeless()
{
    const int g = cv.curgraph;
    QPointer<Feuille1> window = plotwindow(g);
    if (!window)
        return After::Return;
    if (!window->Visible())
        window->Show(ui::vbModeless);
    window->Timer1.setEnabled(true);
    plot::content::pc.donecurve = std::int16_t(surfaces::drz.curcurve);
    pw.paintok = 1;
    int index = g;
    plot::content::fillsurface(index, 0);
    // Every wait starts afresh: a repeated wait after "annul" would find the
    // end signal of the first one. A window closed by its close box ends it
    // as well, since nothing else would.
    pf.plotdone = 0;
    runtime::WaitUntil([&window] { return pf.plotdone != 0 || !window || !window->Loaded(); });
    const bool closed = !window || !window->Loaded();
    if (window)
        window->Timer1.setEnabled(false);
    pw.paintok = 0;
    // A closed window ends the wait for good: an "annul" left by an earlier
    // end must not show it again.
    if (closed || messages::cancelled())
        return After::Return;
    continueifasked();
    return is(messages::msg.answer, "annul") ? After::WaitAgain : After::Return;
}

void waitmodal()
{
    const int g = cv.curgraph;
    Feuille1 *window = plotwindow(g);
    if (!window)
        return;
    if (window->Visible())
        window->Hide();
    placereadoutbox(g);
    surfaces::nestimg *frames = surfaces::drz.nest.get();
    if (frames)
        frames->ivisible(-1, 1);
    pw.paintok = 1;
    if (frames)
        frames->distinctfont(QStringLiteral("seeing"));
    surfaces::showform(0, g);
    // The wait is over however it ended: a paint after it must not redraw.
    pw.paintok = 0;
    if (messages::testflag(2) != 0)
        return;
    if (frames)
        frames->distinctfont(QStringLiteral("plotting"));
    continueifasked();
}

} // namespace

void endgraph()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([] {
        runtime::DoEvents();
        shell::shell.chain.clear();
    });
    scope.step([] {
        const int g = cv.curgraph;
        pf.winx1[g] = pf.plotx1;
        pf.winx2[g] = pf.plotx2;
        pf.winy1[g] = pf.ploty1;
        pf.winy2[g] = pf.ploty2;
        pw.windrawcount[g] = plot::content::pc.drawcount;
        plot::curves::setwinkind(std::int16_t(g));
    });
    scope.step([] {
        // "annul" at the end of a non-modal wait chooses the wait again.
        for (;;) {
            if (!nonmodalwait()) {
                waitmodal();
                return;
            }
            if (waitmodeless() == After::Return)
                return;
        }
    });
}

void Feuille1::docout()
{
    pf.repainting.clear();
    pf.persistimg.clear();
    messages::msg.answer.clear();
    pf.plotdone = -1;
    cv.tickcount = 0;
    if (options::showwhiledrawing())
        options::plotopts.progdisplay = QStringLiteral("n");
    if (!is(pf.sc.fracstate, "o1"))
        return;
    const int mark = cv.curgraph + 1;
    if (mark > 16 || links.fracmark(mark).isEmpty())
        pf.sc.fracstate.clear();
}

void nextplotwin()
{
    pf.repainting = QStringLiteral("n");
    pf.curvepass = QStringLiteral("n");
    const int g = cv.curgraph;
    if (!cv.winpolar[g].isEmpty()) {
        pf.sc.rescaley = QStringLiteral("o");
        cv.polarradius = 0;
    }
    if (frame::picrescaled())
        plot::frame::restorescales();
    if (frame::paperready())
        plot::frame::resetpaperx();
    if (is(messages::msg.answer, "annul"))
        return;
    // The tables end at window 16: a seventeenth window is refused as a new
    // graph would be, and the command loop does not chain.
    if (g >= 16) {
        messages::msgok(messages::msgtext(937), ui::vbInformation, QStringLiteral("information"));
        return;
    }
    cv.curgraph = g + 1;
    cv.newgraph = QStringLiteral("o");
    savewinscales();
    auto &backpics = options::plotopts.winbackpic;
    if (!backpics[g].isEmpty())
        backpics[g + 1] = backpics[g];
    cv.graphinit.clear();
    surfaces::drz_autoredraw(191, cv.curgraph, 1);
    plot::frame::driverlinks.getwindc();
    surfaces::drz_scaleheight(191, cv.curgraph, pf.sc.scaleh);
    surfaces::drz_scalewidth(191, cv.curgraph, pf.sc.scalew);
    if (surfaces::drz.paperout > 0) {
        surfaces::prz_scaleheight(0, pf.sc.scaleh);
        surfaces::prz_scalewidth(0, pf.sc.scalew);
    }
    shell::shell.chain = QStringLiteral("o");
}

void savewinscales()
{
    const int g = cv.curgraph;
    auto &sc = pf.sc;
    if (is(sc.zoompending, "o")) {
        sc.winxscale[g] = sc.zoomxscale;
        sc.graphxcat[g] = sc.zoomxcat;
        pf.winyscale[g] = sc.zoomyscale;
        sc.graphycat[g] = sc.zoomycat;
        pf.winyorigin[g] = sc.zoomyorigin;
        sc.graphxmax[g] = sc.zoomxmax;
        sc.graphymax[g] = sc.zoomymax;
    }
    sc.winnonnum[g] = sc.zoomnonnum;
    sc.winnonnumaxis[g] = sc.zoomnonnumaxis;
    sc.winplotwidth[g] = sc.zoomplotwidth;
    sc.winplotheight[g] = sc.zoomplotheight;
    sc.winplottop[g] = sc.zoomplottop;
    sc.winxshift[g] = sc.zoomxshift;
    sc.winyshift[g] = sc.zoomyshift;
    pf.winxdates[g] = cv.xdates;
    pf.winxorigin[g] = pf.xorigin;
    cv.winsemilog[g] = pf.semilogmode;
}

void releasewindc()
{
    // Our pictures draw through their own painters: there is no device
    // context to give back, only the handles to forget.
    plot::content::pc.picdc = 0;
    plot::content::pc.picdc2 = 0;
    const int g = cv.curgraph;
    if (g >= 0 && g <= 16)
        surfaces::drz.windc[g] = 0;
}

void setwaitticks(std::int32_t ticks)
{
    cv.tickcount = ticks;
}

void dropunkeptgraph()
{
    if (pf.ngraphs >= cv.curgraph || cv.curgraph > 16)
        return;
    shell::forms.formstate[1][cv.curgraph].clear();
    --cv.curgraph;
}

} // namespace plot::window
