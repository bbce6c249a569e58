#include "printing/preview.h"

#include "messages/errors.h"
#include "options/layout.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "platform/ui/workarea.h"
#include "printing/feuille5.h"
#include "printing/printing.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace printing {

namespace {

using plot::frame::pf;

// A place in the viewer's user scale, whose units span its outer size,
// given to the control in twips of the client area the scale is drawn on:
// once the viewer was shown its frame is known, and the client is smaller
// than the outer size by that frame (before, the two are one size and the
// places are the scale's own).
struct ViewerScale {
    double x = 1, y = 1;
    void place(ui::Control &control, double left, double top, double width, double height) const
    {
        control.setLeft(left * x);
        control.setTop(top * y);
        control.setWidth(width * x);
        control.setHeight(height * y);
    }
};

// The twips the shown window's frame takes of an outer size: the window
// has whole pixels, and none is taken before the window was first shown.
double shownframe(double outer, double inner, int twips)
{
    return std::max(0.0, std::round(outer / twips) * twips - inner);
}

// The viewer sized to two thirds of the screen, the picture and the buttons
// laid out in a scale equal to its outer size. A portrait page on a wide
// screen is higher than the screen: the viewer keeps the page's proportions
// and is shrunk into the screen's work area, so that the picture, the
// information line and the buttons all stand on the screen.
void layoutviewer(Feuille5 &form)
{
    const double ws = double(shell::shell.scrwidth) * shell::shell.twipsx;
    const double hs = double(shell::shell.scrheight) * shell::shell.twipsy;
    const bool landscape = pf.portrait == u"N" || pf.portrait == u"*" || pf.portrait.isEmpty();
    // The outer size as given: a shown window may report its frame too.
    double width = 2 * (landscape ? ws : hs) / 3;
    double height = 2 * (landscape ? hs : ws) / 3;
    // The window manager's frame goes round that size: the two together fit
    // the work area, or the buttons at the foot would stand below it.
    const double roomwidth = ui::workAreaWidth() - form.frameWidth();
    const double roomheight = ui::workAreaHeight() - form.frameHeight();
    const double room = std::min({1.0, roomwidth / width, roomheight / height});
    width *= room;
    height *= room;
    // On a screen many times wider than high the turned sides would leave a
    // strip too narrow for the information line and the buttons: no viewer
    // is narrower than on the smallest screen the program takes, 800 x 600.
    width = std::max(width, std::min(roomwidth, 2.0 * 600 * shell::shell.twipsx / 3));
    form.setWidth(width);
    form.setHeight(height);
    form.relayout();
    surfaces::prz_scalewidth(1, float(width));
    surfaces::prz_scaleheight(1, float(height));
    const ViewerScale scale{1 - shownframe(width, form.innerWidth(), shell::shell.twipsx) / width,
                            1 - shownframe(height, form.innerHeight(), shell::shell.twipsy) / height};
    ui::PictureBox &picture = form.Image1;
    const double pw = 0.95 * width, ph = 0.95 * height;
    scale.place(picture, 10, 10, pw, ph);
    surfaces::prz_scaleheight(0, float(picture.Height()));
    surfaces::prz_scalewidth(0, float(picture.Width()));
    const double bw = 0.1 * pw, bh = 0.05 * ph;
    const double sw = width, sh = height;
    scale.place(form.commande1, sw - (bw + 5), sh - (bh + 5), bw, bh);
    scale.place(form.commande2, sw - (2 * bw + 10), sh - (bh + 5), bw, bh);
    // The buttons' captions grow with the screen as every form's controls'
    // texts do; the picture's plot text keeps the size the plot gives it.
    options::scaleparts(form);
}

} // namespace

void previewplot()
{
    shell::shell.modword = QStringLiteral("apersu");
    bool setready = false;
    pf.fontfitted = 0;
    pf.viewmode = QStringLiteral("previsu");
    if (plot::frame::printwanted())
        pf.printopt = QStringLiteral("oo");
    if (!plot::frame::previewwanted()) {
        pf.previewflag = QStringLiteral("o");
    } else {
        pf.previewflag = QStringLiteral("of");
        pf.printopt = QStringLiteral("O");
    }
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    if (plot::frame::setpaperout(0) == 2) {
        // Either dialog's Cancel ends the preview: the common path's cancels
        // the operation, the component's only its paper.
        ui::Outcome outcome = ui::Outcome::answered;
        scope.step([&] { outcome = setupprint(); });
        if (outcome != ui::Outcome::answered || messages::testflag(1) != 0) {
            pf.previewflag.clear();
            return;
        }
        pf.colorprn = QStringLiteral("O");
        if (pf.printready.isEmpty()) {
            pf.printready = QStringLiteral("O");
            setready = true;
        }
    }
    if (pf.previewflag == u"of" && plot::frame::printfrompreview()) {
        scope.step([] { copyplot(PaperTarget::Printer); });
        return;
    }
    scope.step([] { plot::frame::checkwidth(); });
    scope.step([] {
        Feuille5 &form = viewer();
        form.Load();
        setviewer();
        surfaces::prz_autoredraw(1);
        layoutviewer(form);
        // The picture outlives the viewer's unloading: every preview starts
        // on a clean page, whatever page size the one before it drew on.
        form.Image1.Cls();
    });
    scope.step([] { copyplot(PaperTarget::Preview); });
    if (plot::frame::setpaperout(0) == 2) {
        pf.colorprn.clear();
        if (setready)
            pf.printready.clear();
        pf.msgdone = 0;
    }
    pf.previewflag.clear();
    pf.printopt.clear();
    pf.viewmode.clear();
    messages::resumenext([] { plot::window::releasewindc(); });
}

} // namespace printing
