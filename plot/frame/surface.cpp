// The surface set-up and restore of a plot pass. The window polygon buffer
// is dimensioned once per run, but only as a list of curves per window: a
// curve's points are made when it first needs them, so a run that fills two
// curves holds two curves' points, not every window's every curve.
#include "plot/frame/surface.h"

#include "dataset/dataset.h"
#include "messages/messages.h"
#include "options/plotoptions.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/links.h"
#include "plot/frame/polardriver.h"
#include "plot/frame/scales.h"
#include "plot/frame/state.h"
#include "shell/flags.h"
#include "surfaces/state.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "surfaces/registry.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <algorithm>

namespace plot::frame {

namespace {

using plot::curves::cv;
using surfaces::drz;

using shell::isO;

bool filledcurves()
{
    return options::surfaceplot() || options::polar();
}

bool pixelmodel()
{
    return dataset::plotsmodel() && pf.su.fracengine == u"vb";
}

float ratio(float part, float whole)
{
    if (whole == 0)
        runtime::raise(runtime::err::DivisionByZero);
    return part / whole;
}

// Once per run: every window's list of curves, and the colour of each curve
// per window, all cleared.
void dimensionbuffers()
{
    const int curves = plot::curves::cv.maxcurves;
    for (int w = 0; w <= 16; ++w)
        drz.winpoly[w].redim(0, curves);
    drz.curvecolor.redim(0, curves);
}

void showwindow(int window)
{
    ui::Form *form = surfaces::plotwin(window);
    if (!form)
        form = surfaces::formOf(19, window);
    if (!form)
        return;
    if (ui::Control *button = form->control(QStringLiteral("Commande1")))
        button->setVisible(false);
}

void rescaletopicture(int window)
{
    surfaces::drz_scalemode(191, window, 3);
    pf.su.picscaleh = surfaces::drz_getscaleheight(191, window);
    pf.su.picscalew = surfaces::drz_getscalewidth(191, window);
    const float share = ratio(pf.su.picscaleh, pf.sc.scaleh);
    pf.sizefactor = pf.sc.sizefactor0 * share;
    pf.plotheight = pf.sc.plotheight0 * share;
    if (pf.viewmode != u"pictur") {
        pf.sc.yscale = double(pf.su.picscaleh) * pf.sc.yscale0 / pf.sc.scaleh;
        pf.winyscale[window] = pf.sc.yscale;
    }
    pf.su.infocols = pf.plotcols;
    pf.su.gradscrwidth = shell::shell.scrwidth;
    pf.su.picrescaled = QStringLiteral("o");
}

} // namespace

void setupsurface()
{
    pf.su.picscalew = pf.su.paperscalew = pf.sc.scalew;
    pf.su.picscaleh = pf.su.paperscaleh = pf.sc.scaleh;
    if (filledcurves() || pixelmodel()) {
        inipoly(cv.curgraph);
        if (setpaperout(0) >= 1)
            checkprinter();
    } else if (dataset::plotsmodel() && backpicture() && surfaces::plotwin(cv.curgraph)) {
        // The companion's bitmap of a model is laid out in the picture's
        // pixels as the in-program image is: the picture may be smaller
        // than the screen, and both engines must show the same window. The
        // options may be taken before the plot window is made.
        rescaletopicture(cv.curgraph);
    }
}

void inipoly(int window)
{
    if (filledcurves()) {
        const std::int32_t wanted = !surfaces::variationsplotted() ? cv.maxpoints : 2 * cv.maxpoints;
        pf.su.polypoints = std::int16_t(std::min<std::int32_t>(wanted, 10000));
        if (pf.su.answer != u"annul" && pf.su.polybufok != u"o") {
            dimensionbuffers();
            pf.su.polybufok = QStringLiteral("o");
        }
        showwindow(window);
        // The areas of a surface plot are filled after its frame: the
        // window prints the frame's texts after the fill.
        if (options::surfaceplot() && !options::polar() && !backpicture())
            surfaces::drz_holdtexts(191, window);
        surfaces::drz_fillcolor(191, window, surfaces::colorpair{0, pf.su.curcolor});
        const int style = options::plotopts.fillstyle;
        drz.surfc1 = style != 0 && style != 1 ? pf.su.curcolor : 0;
        drz.surfc2 = pf.su.curcolor;
    }
    if (backpicture() || filledcurves() || pixelmodel())
        rescaletopicture(window);
}

runtime::DynArray<QPoint> &polyslot(int window, int curve)
{
    runtime::DynArray<QPoint> &points = drz.winpoly[window][curve];
    if (points.size() == 0)
        points.redim(0, pf.su.polypoints + 2);
    return points;
}

void checkprinter()
{
    drz.prnpoly.redim(0, dataset::ds.ncurves);
    for (int c = 0; c <= dataset::ds.ncurves; ++c)
        drz.prnpoly[c].redim(0, pf.su.polypoints + 2);
    pf.su.paperhdc = std::int32_t(surfaces::prz_gethdc(surfaces::drz.paperout));
    const auto hdc = gdi::HDC(pf.su.paperhdc);
    const auto notice = [](int n) {
        messages::msgbox(0, messages::msgtext(n), ui::vbInformation, QStringLiteral("information"));
        pf.printopt = QStringLiteral("n");
    };
    if (filledcurves() && gdi::GetDeviceCaps(hdc, gdi::POLYGONALCAPS) < 1)
        notice(934);
    const bool backpic = backpicture();
    if (backpic && (gdi::GetDeviceCaps(hdc, gdi::RASTERCAPS) & gdi::RC_STRETCHBLT) == 0)
        notice(935);
    if (backpic && pf.su.bigbackpic != 0 && (gdi::GetDeviceCaps(hdc, gdi::RASTERCAPS) & gdi::RC_BITMAP64) == 0)
        notice(1341);
    if (!backpic && !filledcurves() && !dataset::plotsmodel())
        return;
    // The areas of a surface plot are filled on the printed page after its
    // labels: the page prints its texts after the fill.
    const bool printer = surfaces::drz.paperout == 1 || surfaces::drz.paperout == 3;
    if (printer && options::surfaceplot() && !options::polar() && !backpic)
        surfaces::prz_holdtexts();
    measurepaper();
}

void measurepaper()
{
    if (setpaperout(0) > 0)
        surfaces::prz_scalemode(0, 3);
    const int out = surfaces::drz.paperout;
    pf.su.paperscaleh = surfaces::prz_getscaleheight(out);
    pf.su.paperscalew = surfaces::prz_getscalewidth(out);
    pf.su.paperxratio = ratio(pf.su.paperscalew, pf.sc.scalew);
    pf.su.paperyratio = ratio(pf.su.paperscaleh, pf.sc.scaleh);
    pf.su.paperyscale = pf.sc.yscale0;
    pf.su.paperready = QStringLiteral("o");
}

void restorescales()
{
    pf.sizefactor = pf.sc.sizefactor0;
    pf.plotheight = pf.sc.plotheight0;
    pf.sc.yscale = pf.sc.yscale0;
    pf.winyscale[cv.curgraph] = pf.sc.yscale0;
    pf.su.picrescaled = QStringLiteral("n");
}

void resetpaperx()
{
    pf.sc.paperxscale = 0;
    pf.su.paperready = QStringLiteral("n");
}

void rerunscales(int window)
{
    const bool optionsdone = optionsshown();
    if (options::polar() && optionsdone) {
        polarscale(window);
        return;
    }
    if (pf.su.mfcorner2 == u"o" || pf.su.keepscales == u"o")
        return;
    const bool stacked = options::stacked();
    if (optionsdone && !(stacked && pf.sc.histdir == u"histvert") && !cumulative()) {
        float none = 0;
        echelley(pf.ploty1, pf.ploty2, none);
    }
    if (optionsdone && !(stacked && pf.sc.histdir == u"histhori")) {
        float none = 0;
        echellex(none);
    }
    if (isO(pf.su.fixedscale))
        equalscales();
}

void equalscales()
{
    auto &sc = pf.sc;
    if (sc.xscale == 0 || sc.yscale == 0)
        return;
    setlargerscale(std::min(sc.xscale, sc.yscale));
}

void setlargerscale(double scale)
{
    auto &sc = pf.sc;
    if (sc.yscale > sc.xscale) {
        sc.yscale = scale;
        pf.winyscale[cv.curgraph] = scale;
    } else {
        sc.xscale = scale;
        sc.winxscale[cv.curgraph] = scale;
    }
}

void setplotback(int window)
{
    const bool automatic = isO(pf.su.autoback) || shell::shell.backcolor == 0;
    surfaces::drz_backcolor(191, window, automatic ? shell::cmds.autobackcolor : shell::shell.backcolor);
}

void setplotfore(int window)
{
    surfaces::drz_forecolor(191, window, dataset::plotsmodel() ? 0xFFFFFF : gdi::QBColor(0));
}

void checkdatekind()
{
    const float span = pf.plotx2 - pf.plotx1;
    const int option = dataset::ds.generalbuf.dateopt;
    if ((span >= 31 && option == 3) || (span < 31 && option == 2)) {
        messages::msgbox(0, messages::msgtext(982), ui::vbExclamation, messages::msgtext(11));
        pf.su.datekind = 1;
    }
    dataset::ds.datechecked = 1;
}

float widthextra()
{
    if (pf.su.widthfactor == 0)
        pf.su.widthfactor = shell::shell.scrwidth / 640.0f;
    return (pf.su.widthfactor - 1) * 10;
}

} // namespace plot::frame
