// The plot window's repaint and the click on its picture. The repaint
// redraws, from what the last pass left, the plots whose picture the
// runtime does not keep: filled surfaces, polar plots and fractal pictures
// drawn point by point. The click is the next step of the conversation with
// the user: swallowed after a selection, the second half of the right-button
// continuation, the end of the presentation, the question whether to go on.
#include "plot/window/form.h"
#include "plot/window/links.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "plot/window/names.h"
#include "shell/flags.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "options/plotoptions.h"
#include "platform/runtime/events.h"
#include "platform/ui/dialogs.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/drivers.h"
#include "plot/frame/links.h"
#include "plot/frame/state.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include <QElapsedTimer>
#include <QTime>

#include <cstdint>

namespace plot::window {

using plot::frame::driverlinks;

namespace {

QChar plotkind(int g)
{
    const QString &code = options::plotopts.plotcode[g];
    return code.isEmpty() ? QChar() : code.at(0);
}

void comments()
{
    driverlinks.editcomments(pf.su.freerows, pf.freecols, 0, 0);
}

void fillstored(int g)
{
    const auto &pv = surfaces::drz;
    surfaces::fillpolygons(g, surfaces::drz.windc[g], pv.surfc1, pv.surfc2);
}

void repaintsurface(int g)
{
    fillstored(g);
    surfaces::drz_forecolor(191, g, 0);
    int window = g;
    plot::frame::redrawplot(window);
    surfaces::drz_forecolor(191, g, 0);
    window = g;
    driverlinks.lastlin(window, 1, 0);
    comments();
    // A redisplay's set-up may have held the texts for a fill: this one is done.
    surfaces::drz_releasetexts(191, g);
}

void repaintpolar(int g)
{
    surfaces::drz_forecolor(191, g, 0);
    int window = g;
    plot::frame::prog4d(window, 1, 0, 0);
    fillstored(g);
    plot::frame::polarwindowlabels(g);
    comments();
}

// A model picture drawn by the program's own loop, timed for the user.
void repaintmodel(int g)
{
    QElapsedTimer clock;
    clock.start();
    surfaces::drz_autoredraw(191, g, 1);
    driverlinks.drawcolorgrid(g);
    int window = g;
    plot::frame::redrawframe(window);
    window = g;
    driverlinks.lastlin(window, 1, 0);
    const QTime elapsed = QTime(0, 0).addMSecs(clock.elapsed());
    messages::msgok(messages::msgtext(1063) + elapsed.toString(QStringLiteral("H:mm:ss")), ui::vbInformation,
                    QStringLiteral("information"));
    surfaces::drz_refresh(191, g);
}

bool redisplay()
{
    return is(pf.viewmode, "pictur");
}

bool modulewithoutclicks()
{
    const QString &word = shell::shell.modword;
    return word == QStringLiteral("détection") || word == QLatin1String("suppression")
           || word == QLatin1String("ajout") || word == QLatin1String("fusion") || word == QLatin1String("intero")
           || word.startsWith(QLatin1String("stat"));
}

void hidewindow(int g)
{
    if (Feuille1 *window = existingwindow(g); window && window->Visible())
        window->Hide();
}

void hidemain()
{
    if (Feuille1 *main = existingwindow(0); main && main->Visible())
        main->Hide();
}

// A cancelled answer or a pending fractal choice redraws the set as the
// box chose.
void fractalredraw()
{
    pf.pkeymode = QStringLiteral("en1");
    plot::content::pc.donecurve = std::int16_t(surfaces::drz.curcurve);
    pw.fracpending.clear();
    if (pw.tboxanswers[1] == 1)
        links.drawfractal(-1.75, 1.75, -1.75, 1.75, 2);
    if (pw.tboxanswers[2] == 1) {
        const FractalWindow w = links.fracwindow();
        links.drawfractal(w.x1, w.x2, w.y1, w.y2, 3);
    }
}

// The plot again with new parameters, nested in the click.
void plotagain(int g)
{
    if (!messages::cancelled()) {
        pw.presstate = QStringLiteral("OO");
        hidemain();
        driverlinks.progentry(QString());
        return;
    }
    hidemain();
    hidewindow(g);
}

} // namespace

void Feuille1::Image1_Paint()
{
    if (surfaces::drz.lastautoredraw == 0 && pw.paintok == 1)
        mig_frm_paint();
}

void Feuille1::mig_frm_paint()
{
    if (is(shell::shell.modword, "progsuit5"))
        return;
    const bool pictur = redisplay();
    const int g = pictur ? pf.viewgraph : cv.curgraph;
    const bool allowed = pictur || surfaces::drz.curcurve == plot::content::pc.donecurve;
    pf.repainting = QStringLiteral("o");
    if (!allowed || g < 0 || g > 16)
        return;
    if (plotkind(g) == u'S')
        repaintsurface(g);
    if (plotkind(g) == u'P')
        repaintpolar(g);
    if (dataset::plotsmodel() && is(plot::frame::pf.su.fracengine, "vb"))
        repaintmodel(g);
}

void Feuille1::mig_image1_click()
{
    const int g = cv.curgraph;
    if (messages::cancelled()) {
        docout();
        hidewindow(g);
        return;
    }
    std::int16_t &answer = pf.clickanswer;
    const bool fractal = is(pw.fracpending, "o");
    if (fractal) {
        answer = 2;
    } else {
        if (skipclick == 1) {
            skipclick = 0;
            return;
        }
        if (is(pw.rightclosed, "o")) {
            pw.nextwindow = QStringLiteral("o");
            return;
        }
        if (tonextwindow()) {
            pw.nextwindow = QStringLiteral("n");
            return;
        }
        if (modulewithoutclicks())
            return;
        if (is(pw.presstate, "OO")) {
            pw.presstate = QStringLiteral("OOO");
            hidemain();
            return;
        }
        answer = messages::msgask(pw.anomalytext + messages::msgtext(271) + QStringLiteral(" ?"),
                                  ui::vbOKCancel + ui::vbQuestion, QStringLiteral("tracé/plot"));
        pw.anomalytext.clear();
        if (redisplay() || is(shell::shell.modword, "pictur")) {
            if (answer == 2)
                return;
            if (answer == 1) {
                hidewindow(pf.viewgraph);
                docout();
                return;
            }
            plotagain(g);
            return;
        }
    }
    if (answer == 2) {
        fractalredraw();
        return;
    }
    if (answer == 1) {
        docout();
        hidewindow(g);
        return;
    }
    answer = 0;
    plotagain(g);
}

} // namespace plot::window
