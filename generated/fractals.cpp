/*
 * Draws Julia and Mandelbrot images and keeps the state that zooms and redraws start from. The
 * requests go to drawfractal, which settles the window, kind, constant and iteration limit, then
 * hands them either to calcfracpixels, the pixel loop run when the engine is "vb", or to the
 * companion's renderer, which writes a numbered model. The image size must be stored in pc before
 * the loop runs, since calcfracpixels reads it there and not from its arguments. The view dialog,
 * the iteration and the pixel colours are reached through one shared FractalLinks object, so
 * replacing a member changes the later calls.
 */
#include "generated/fractals.h"

#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "platform/calc/calc.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/events.h"
#include "platform/ui/dialogs.h"
#include "plot/content/elapsed.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "messages/progress.h"
#include "plot/frame/state.h"
#include "plot/window/form.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/folders.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include <QDir>
#include <QElapsedTimer>

#include <cmath>

namespace generated {

using messages::msgtext;
using plot::content::pc;
using plot::curves::cv;
using plot::frame::pf;
using plot::window::pw;

FractalLinks::FractalLinks()
{
    fractaliter = [](std::int16_t limit, double cre, double cim, double zre, double zim, float &s, std::int16_t &n) {
        return calc::calcobj().fractaliter(limit, cre, cim, zre, zim, s, n);
    };
}

FractalLinks &fraclinks()
{
    static FractalLinks links;
    return links;
}

namespace {

bool isinprogram()
{
    return pf.su.fracengine == u"vb";
}

// The pixel table of every window, resized to the image while what it held
// at the indexes both sizes share stays.
void fitpixels(int width, int height, int windows)
{
    auto &table = pc.fracpixels;
    if (!table.empty() && table.ubound(1) == windows && table.ubound(2) == height && table.ubound(3) == width)
        return;
    // The table holds the images of several windows, so a new size copies the common part instead
    // of starting blank: from 800 by 600 to 1024 by 500, columns 0 to 800 and rows 0 to 500 are
    // kept.
    plot::curves::Table<std::int32_t, 3> grown;
    grown.redim({windows, height, width});
    if (!table.empty()) {
        for (int w = 0; w <= std::min(windows, table.ubound(1)); ++w)
            for (int j = 0; j <= std::min(height, table.ubound(2)); ++j)
                for (int i = 0; i <= std::min(width, table.ubound(3)); ++i)
                    grown(w, j, i) = table(w, j, i);
    }
    table = std::move(grown);
}

// Stops the pixel loop as the user asked.
void stoploop(std::int32_t npix)
{
    shell::unloadform(3);
    plot::frame::busyclose(npix);
    messages::abortop();
    messages::markcancelled();
}

// The colour code handed to the renderer: the stored model's when it is
// reproduced and the user keeps it (message 1158), else the options'.
std::int16_t colourcode()
{
    const std::int16_t code = fraccolcode();
    if (fr.dbreplay.isEmpty())
        return code;
    // The stored colours are reduced to the codes of fraccolcode: modelcol1 of 0 gives 1,
    // modelcol1 of 3 with modelcol2 of 5 gives 2, and with modelcol2 of 0 gives 0. Equal codes
    // need no question.
    const std::int16_t stored = fr.modelcol1 <= 0 ? 1 : fr.modelcol2 > 0 ? 2 : 0;
    if (stored == code)
        return code;
    return messages::msgask(msgtext(1158), ui::vbYesNo + ui::vbQuestion, msgtext(102)) == 6 ? stored : code;
}

// The work folder exists once this has run: a missing one is made.
void checkworkfolder()
{
    const QString native = files::mapPath(shell::shell.tempdir);
    if (!QDir(native).exists())
        QDir().mkpath(native);
}

} // namespace

std::int16_t fraclangcode()
{
    const QString &letter = shell::shell.langletter;
    return std::int16_t(letter.isEmpty() ? 0 : letter.at(0).unicode());
}

void fracreset()
{
    shell::shell.modword = QStringLiteral("center");
    pw.fracpending = QStringLiteral("n");
    for (int k = 0; k <= 4; ++k)
        pw.tboxanswers[k] = 0;
}

void newfractal()
{
    // drawfractal writes the dialog's window back through its references, so it needs variables.
    // Here they are dropped afterwards, and the window drawn remains in fr.fracx1 to fr.fracy2.
    double x1 = -1.75, x2 = 1.75, y1 = -1.75, y2 = 1.75;
    drawfractal(x1, x2, y1, y2, 0);
}

void redrawfractal(double x1, double x2, double y1, double y2, int mode)
{
    drawfractal(x1, x2, y1, y2, std::int16_t(mode));
}

plot::window::FractalWindow fracwindow()
{
    return plot::window::FractalWindow{fr.fracx1, fr.fracx2, fr.fracy1, fr.fracy2};
}

QString fracmark(int n)
{
    return n >= 0 && n <= 17 ? fr.fracwin[n] : QString();
}

void calcfracpixels(std::int32_t npix, double xmin, double xmax, double ymin, double ymax, double cre,
                    double cim, std::int16_t iter, std::int16_t colmode)
{
    // Set before anything can stop the loop: each early return leaves "n", so fractalcomplete
    // stays false for a partly filled table.
    fr.fracdone = QStringLiteral("n");
    // Only a Cancel pressed during this loop stops it, not one left from an
    // earlier question.
    messages::msg.answer.clear();
    const int width = pc.fracwidth, height = pc.fracheight, graph = cv.curgraph;
    fitpixels(width, height, graph + 1);
    const std::int16_t flag = colmode == 2 ? 1 : 0;
    messages::msg.progtotal = npix;
    std::int32_t counter = 0;

    plot::window::Feuille1 *window = plot::window::plotwindow(graph);
    if (fr.speedfigure < 0)
        fr.speedfigure = plot::frame::speedtest();
    // A speed figure below 10000 or a visible plot window selects busyopen; otherwise the progress
    // line is used, unless progress windows are turned off.
    const bool slow = fr.speedfigure < 10000 || (window && window->Visible());
    if (slow)
        plot::frame::busyopen(npix, 0);
    const bool progress = !slow && !messages::noprogresswindow();
    // The last column and row land on the far bounds of the window: the
    // table was sized from the screen, or kept by a zoom.
    const std::int16_t scrw = std::int16_t(width), scrh = std::int16_t(height);
    const float bounds[4] = {float(xmin), float(xmax), float(ymin), float(ymax)};
    const bool mandel = fr.frackind != u"julia";
    FractalLinks &links = fraclinks();
    bool failureshown = false;
    // The queue and the progress line cost more than a pixel: both run a few
    // times a second, and the clock is read once per column.
    QElapsedTimer clock;
    clock.start();
    // Starting at -1000 makes the first column due at once. After that the queue runs at most once
    // per 50 ms, and not more than once per column.
    qint64 lastyield = -1000;
    // Both loops include their upper bound, so 800 by 600 gives 801 * 601 = 481401 pixels, the
    // count that drawfractal passes as npix.
    for (std::int32_t i = 0; i <= width; ++i) {
        const qint64 now = clock.elapsed();
        const bool due = now - lastyield >= 50;
        if (due) {
            runtime::DoEvents();
            lastyield = now;
        }
        const std::int16_t go = links.askpdu(i, width);
        // A 0 from askpdu counts as a stop when the loop is slow or has no progress window;
        // "annul" stops it in either case.
        if (messages::msg.answer == u"annul" || (go == 0 && (slow || messages::noprogresswindow()))) {
            stoploop(npix);
            return;
        }
        const double x = companion::fracpoint(xmin, xmax, i, scrw);
        for (std::int32_t j = 0; j <= height; ++j) {
            ++counter;
            if (progress && due && j == 0)
                messages::ifprgri(messages::msg.progtotal, counter, counter, std::int16_t(i));
            const double y = companion::fracpoint(ymin, ymax, j, scrh);
            float s = 0;
            std::int16_t n = 0;
            // For Mandelbrot the pixel is the constant and z starts at 0; for Julia the constant
            // is fixed and the pixel is the starting z.
            const std::int16_t r = mandel ? links.fractaliter(iter, x, y, 0, 0, s, n)
                                          : links.fractaliter(iter, cre, cim, x, y, s, n);
            if ((r == 998 || r == 999) && !failureshown) {
                // One box per image: the loop goes on with the next pixel.
                failureshown = true;
                ui::MsgBox(QStringLiteral("erreur survenue pour les valeurs : ") + QString::number(float(x))
                               + QStringLiteral(" ; ") + QString::number(float(y)) + QStringLiteral("(")
                               + QString::number(i) + QStringLiteral(" ; ") + QString::number(j) + QStringLiteral(")"),
                           ui::vbCritical, QStringLiteral("information"));
            }
            if (mandel) {
                // A Mandelbrot pixel that meets neither test is not written and keeps the value
                // the table already had.
                if (n != 0 || r == iter)
                    pc.fracpixels(graph, j, i) = links.mandelcol(iter, scrw, scrh, r, bounds[0], bounds[1],
                                                                 bounds[2], bounds[3], i, j, flag, 0);
            } else {
                pc.fracpixels(graph, j, i) = std::abs(links.juliacol(iter, scrw, scrh, r, s, bounds[0], bounds[1],
                                                                     bounds[2], bounds[3], i, j, flag, 0));
            }
        }
        if (messages::cancelled())
            return;
    }
    fr.fracwin[graph + 1] = QStringLiteral("o");
    fr.fracdone = QStringLiteral("o");
    if (plot::frame::keepsimage())
        pf.persistimg.clear();
}

// The early returns all come before the reference point, the ready mark and the state letter are
// updated at the end, so a refused, cancelled or failed drawing does not record itself there as
// the current image.
void drawfractal(double &x1, double &x2, double &y1, double &y2, std::int16_t mode)
{
    auto &sh = shell::shell;
    sh.modword = QStringLiteral("progsuit5");
    fr.fracparams[0] = -1;
    const std::int16_t flagc = shell::optionis(sh.fracopt3, shell::settings.fracopt3key, QStringLiteral("n")) ? 0 : 1;
    shell::getpicext();
    if (!isinprogram() && !files::exists(sh.sysdir + QStringLiteral("korvin6b.dll"))) {
        messages::msgbox(0, msgtext(1102), ui::vbCritical, msgtext(11));
        messages::markcancelled();
        return;
    }
    if (pf.su.fracengine.isEmpty())
        pf.su.fracengine = QStringLiteral("delfi");
    if (fr.fraciter == 0)
        fr.fraciter = 200;
    const std::int16_t colmode = fr.fracflag2 == u"o" ? 2 : 0;
    const std::int16_t flagb = fr.fracflag4 == u"o" ? 1 : 0;
    checkworkfolder();

    const std::int16_t langcode = fraclangcode();
    // A zoom in the pixel table draws the new window at the size of the
    // image it zooms, which the plot window shows in the same frame: the
    // options dialog may have changed the screen size since that image.
    const bool samesize = mode == 1 && isinprogram() && pc.fracwidth > 0 && pc.fracheight > 0;
    const std::int16_t w = samesize ? pc.fracwidth : sh.scrwidth;
    const std::int16_t h = samesize ? pc.fracheight : sh.scrheight;
    pc.fracwidth = w;
    pc.fracheight = h;
    const std::int32_t npix = (std::int32_t(w) + 1) * (std::int32_t(h) + 1);

    const bool mode3 = mode == 3;
    std::int16_t dialogiter = 0;
    if (mode != 1) {
        // Mode 3 sends a limit of 0 unless a stored model is reproduced. A 0 still there after the
        // dialog leaves fr.fraciter alone, and so does mode 1, which skips the dialog.
        dialogiter = mode3 && fr.dbreplay != u"o" ? 0 : fr.fraciter;
        const std::int16_t r = fraclinks().fboxf(langcode, 1, mode == 2 ? 1 : 0, mode3 ? 1 : 0, pw.fracrefx,
                                                 pw.fracrefy, x1, x2, y1, y2, fr.fracparams, dialogiter);
        if (r == 0) {
            fracreset();
            return;
        }
        // Answer 1 takes the dialog's window and 2 the default square; any other non-zero answer
        // keeps the window the caller gave.
        if (r == 1)
            x1 = fr.fracparams[1], x2 = fr.fracparams[2], y1 = fr.fracparams[3], y2 = fr.fracparams[4];
        else if (r == 2)
            x1 = -1.75, x2 = 1.75, y1 = -1.75, y2 = 1.75;
    }

    // Slot 0 was set to -1 at the start, so -1 here means that no kind was chosen, as in a zoom.
    // The kind then follows from the mode and the reference point: a point of (0.3, 0) gives
    // Julia, and (0, 0) outside mode 3 gives Mandelbrot.
    const long k = std::lround(fr.fracparams[0]);
    if (k == -1) {
        const bool reference = pw.fracrefx != 0 || pw.fracrefy != 0;
        fr.frackind = mode3 || reference ? QStringLiteral("julia") : QStringLiteral("mandel");
    } else {
        fr.frackind = k == 1 ? QStringLiteral("julia") : QStringLiteral("mandel");
    }
    double cre = 0, cim = 0;
    if (fr.frackind == u"julia") {
        // A zoom has no dialog to fill slots 5 and 6, so it takes the constant from the reference
        // point kept in pw.
        if (mode == 1)
            cre = pw.fracrefx, cim = pw.fracrefy;
        else
            cre = fr.fracparams[5], cim = fr.fracparams[6];
    }
    if (dialogiter != 0) {
        fr.fraciter = dialogiter;
        // This has to precede colourcode: a limit of 300 sets option 5 to "o", and option 5 is the
        // one fraccolcode tests first.
        if (dialogiter > 256)
            sh.fracopt5 = QStringLiteral("o");
    }
    const std::int16_t colcode = colourcode();

    const double xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    pf.plotx1 = float(xmin), pf.plotx2 = float(xmax), pf.ploty1 = float(ymin), pf.ploty2 = float(ymax);
    fr.fracx1 = xmin, fr.fracx2 = xmax, fr.fracy1 = ymin, fr.fracy2 = ymax;
    pf.ydigits = 5, pf.xdigits = 5;

    // The clock starts after the view dialog and the colour question, so that waiting for the user
    // there is not counted as drawing time.
    QElapsedTimer elapsed;
    elapsed.start();
    if (isinprogram()) {
        calcfracpixels(npix, xmin, xmax, ymin, ymax, cre, cim, fr.fraciter, colmode);
        if (messages::testflag(1))
            return;
    } else {
        plot::frame::busyopen(npix, 0);
        // The renderer receives fr.fracnum, so nextmodel has to run before the call; the 0 clears
        // the number left by the model before.
        fr.fracnum = 0;
        tidymodels();
        nextmodel(-1);
        const bool julia = fr.frackind == u"julia";
        const std::int16_t r = companion::memobmp(w, h, fr.fraciter, langcode, fr.fracnum, julia ? 1 : 0, xmin, xmax,
                                                  ymin, ymax, julia ? cre : 0, julia ? cim : 0, flagb, 1, flagc,
                                                  colcode, 0, colmode,
                                                  companion::ModelTarget{sh.tempdir, shell::settings.mdlext});
        if (r >= 10) {
            fracreset();
            plot::frame::busyclose(npix);
            messages::abortop();
            if (!plot::frame::fullpass())
                messages::markcancelled();
            return;
        }
    }
    const qint64 millis = elapsed.elapsed();
    plot::frame::busyclose(npix);
    if (isinprogram())
        messages::msgbox(0, msgtext(1050) + plot::content::elapsedtext(millis) + msgtext(1051), ui::vbInformation, QStringLiteral("information"));
    // A zoom on this image draws it again from this constant, whichever
    // engine drew it: (0, 0) marks a Mandelbrot image.
    pw.fracrefx = cre, pw.fracrefy = cim;
    pw.modelinmem = QStringLiteral("o");
    // "o1" needs both the "vb" engine and a full table. An image from the renderer gets "o2", even
    // when an earlier pixel loop left the table complete.
    pf.sc.fracstate = isinprogram() && fractalcomplete() ? QStringLiteral("o1") : QStringLiteral("o2");
    surfaces::drz_mousepointer(0, 0, 0);
}

} // namespace generated
