#include "printing/papercopy.h"

#include "printing/preview.h"

#include "dataset/filetable.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/result.h"
#include "platform/gdi/dc.h"
#include "platform/runtime/events.h"
#include "plot/content/content.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/drivers.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "plot/frame/surface.h"
#include "plot/window/state.h"
#include "options/plotoptions.h"
#include "platform/companion/bmc.h"
#include "platform/companion/memdc.h"
#include "platform/files/paths.h"
#include "platform/companion/plotdialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/flags.h"
#include "shell/settingskeys.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "surfaces/papertext.h"
#include "surfaces/registry.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace printing {

namespace {

using plot::content::pc;
using plot::curves::cv;
using plot::frame::pf;

using shell::isO;

// Round to the nearest whole number, halves to the even one.
// The date on paper is in the user's language: the system's own form when
// it speaks that language (or is the neutral C one, in English), else that
// language's usual form.
QLocale paperlocale()
{
    const bool french = shell::shell.langletter == u"F";
    const QLocale system = QLocale::system();
    const QLocale::Language wanted = french ? QLocale::French : QLocale::English;
    if (system.language() == wanted || (!french && system.language() == QLocale::C))
        return system;
    return QLocale(wanted);
}

// The footer's place: below the information line, whose top is row and
// height infoheight. False where a preview picture leaves less room under
// that line than the footer needs (a landscape page): the preview then
// shows no footer, whose only free place on the page is under that line.
bool placefooter(int out, float row, float infoheight, const QString &line)
{
    float y = row + 10.5f * pf.sizefactor;
    const ui::PictureBox *picture = out == 2 ? surfaces::prevpic() : nullptr;
    if (picture) {
        y = std::max(y, row + infoheight);
        if (y + picture->TextHeight(line) > picture->ScaleTop() + picture->ScaleHeight())
            return false;
    }
    surfaces::prz_currentx(0, 0, 0);
    surfaces::prz_currenty(y, 0, 0);
    return true;
}

float roundeven(double value)
{
    return float(std::nearbyint(value));
}

bool inprogramengine()
{
    return plot::frame::pf.su.fracengine == u"vb";
}

int paperout()
{
    return surfaces::drz.paperout;
}

// The end of the plot command deletes the bitmap that the plot converted
// from the window's model picture (".bmc"), while a preview or print asked
// for later still names it: that bitmap is made again from the model
// picture. True when it was made here.
bool remakemodelbitmap()
{
    const QString &bitmap = shell::cmds.backpicfile;
    const QString &model = pc.winmodelpic[cv.curgraph];
    if (!dataset::plotsmodel() || model.isEmpty() || bitmap.isEmpty() || bitmap == model)
        return false;
    if (dataset::fileexists(bitmap) != 0 || dataset::fileexists(model) == 0)
        return false;
    shell::packtext(model);
    return companion::convert_to_bmp(&shell::buffers.packbuf[0], 0, 0) == 1 && dataset::fileexists(bitmap) != 0;
}

// A bitmap made again for this copy goes once the copy is drawn, as the
// plot's own went at the end of its command.
struct RemadeBitmap {
    bool remade = false;
    ~RemadeBitmap()
    {
        if (remade)
            QFile::remove(files::mapPath(shell::cmds.backpicfile));
    }
};

// The picture of the background or the model, opened into two memory
// contexts; the previous pair is released first unless the plot window's
// release already did.
void openpicture(RemadeBitmap &bitmap)
{
    if (pc.picdc2 != 0 && gdi::imageOf(pc.picdc2))
        companion::deldc(pc.picdc2);
    if (pc.picdc != 0 && pc.picdc != pc.picdc2 && gdi::imageOf(pc.picdc))
        companion::deldc(pc.picdc);
    pc.picdc = pc.picdc2 = 0;
    bitmap.remade = remakemodelbitmap();
    shell::packtext(shell::cmds.backpicfile);
    const long backrefdc = surfaces::prz_gethdc(paperout());
    std::int32_t a = 0, b = 0, c = 0;
    pc.picdc = companion::openmemdc(backrefdc, pc.picdc2, &shell::buffers.packbuf[0], pc.bmpsize[0], pc.bmpsize[1], a, b, c, 0);
    if (pc.picdc == 0)
        runtime::raise(runtime::err::FileNotFound);
}

void copypicture()
{
    const int g = cv.curgraph;
    float left = 0, top = 0, width = 0, height = 0;
    plot::content::setbackrect(left, top, width, height);
    RemadeBitmap bitmap;
    openpicture(bitmap);
    plot::content::resetbltrect();
    if (dataset::plotsmodel())
        plot::content::copystretch(pc.picdc, pc.picdc2);
    surfaces::prz_scalemode(0, 3);
    const float scrw = shell::shell.scrwidth, scrh = shell::shell.scrheight;
    width = width * surfaces::prz_getscalewidth(paperout()) / scrw;
    left = left * surfaces::prz_getscalewidth(paperout()) / scrw;
    height = height * surfaces::prz_getscaleheight(paperout()) / scrh;
    top = top * surfaces::prz_getscaleheight(paperout()) / scrh;
    surfaces::prz_currentx(0, 0, 0);
    surfaces::prz_currenty(0, 0, 0);
    surfaces::prz_print(QStringLiteral("."), 0);
    const long done = gdi::StretchBlt(surfaces::prz_gethdc(paperout()), long(roundeven(left)),
                                      long(roundeven(top)), long(roundeven(width)),
                                      long(roundeven(height)), pc.picdc2, pc.backsrcx, pc.backsrcy,
                                      pc.backsrcw, pc.backsrch, gdi::SRCCOPY);
    if (done == 0)
        runtime::raise(runtime::err::InvalidCall);
    int window = g;
    plot::frame::redrawplot(window);
}

// The preview of a surface or polar plot draws straight on the picture and
// waits, the viewer open, until it closes however it does.
void copysurface()
{
    int g = cv.curgraph;
    plot::window::pw.paintok = 1;
    if (plot::frame::previewwanted()) {
        surfaces::prz_autoredraw(0);
        pc.donecurve = std::int16_t(surfaces::drz.curcurve);
        plot::content::fillsurface(g, 1);
        plot::frame::redrawplot(g);
        ui::Form *viewer = surfaces::previewform();
        vws.viewerclosed = 0;
        if (viewer) {
            viewer->Show(0);
            runtime::WaitUntil([viewer] { return vws.viewerclosed != 0 || !viewer->Loaded() || !viewer->Visible(); });
        }
    } else {
        // The paper's polygons are made by the plot's own paper pass, which
        // the set-up of this copy has just emptied: the plot is drawn first,
        // then its filled areas, as the direct print of the plot does. The
        // preview's drawing and repaints leave curcurve past the last curve,
        // so the areas are started from where it stands, as the preview does.
        plot::frame::redrawplot(g);
        pc.donecurve = std::int16_t(surfaces::drz.curcurve);
        plot::content::fillsurface(g, 0);
        pf.previewflag = QStringLiteral("o");
    }
    plot::window::pw.paintok = 0;
}

void copyengine()
{
    int g = cv.curgraph;
    surfaces::prz_scalewidth(0, shell::shell.scrwidth);
    surfaces::prz_scaleheight(0, shell::shell.scrheight);
    copyfracpixels(g);
    if (!plot::frame::redrawnwhole(g))
        plot::content::lastlin(g, 0, 0);
    if (pf.previewflag.contains(u'o'))
        surfaces::prz_refresh();
}

void showviewer()
{
    if (!plot::frame::previewwanted())
        return;
    ui::Form *viewer = surfaces::previewform();
    if (viewer && !viewer->Visible())
        surfaces::showform(-1, 0);
}

// A window whose pass drew only the points of a mouse selection is copied
// with that selection in force again: the pass then keeps the window's
// scales and draws only the points inside the rectangle, as the window
// shows them. The curve pass ends the selection once it has drawn.
void reselect()
{
    const int g = cv.curgraph;
    if (g < 0 || g > 16 || !shell::is(pf.winselection[g], "o"))
        return;
    pf.mfcorner1 = QStringLiteral("o");
    pf.su.mfcorner2 = QStringLiteral("o");
}

// The time a copy prints in its footer, taken once as the copy starts: a
// page drawn in several steps, or slowly across a minute, shows one time.
// Outside a copy each footer reads the clock.
std::optional<QDateTime> pagetime;

struct PageTime {
    PageTime() { pagetime = QDateTime::currentDateTime(); }
    ~PageTime() { pagetime.reset(); }
};

} // namespace

void copyplot(PaperTarget)
{
    const PageTime page;
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([] {
        plot::frame::checkprinter();
        pf.clickanswer = 0;
        reselect();
    });
    const bool model = dataset::plotsmodel();
    if ((model && !inprogramengine()) || plot::frame::backpicture()) {
        scope.step(copypicture);
    } else if ((options::surfaceplot() && !plot::frame::backpicture()) || options::polar()) {
        scope.step(copysurface);
        return;
    } else if (model) {
        scope.step(copyengine);
    } else {
        scope.step([] {
            int g = cv.curgraph;
            plot::frame::redrawplot(g);
        });
    }
    scope.step(showviewer);
}

void fracrect()
{
    const float W = shell::shell.scrwidth;
    const float L = pf.paperleft;
    const float B = pf.plotbottom;
    const float H = roundeven(shell::shell.scrheight * pf.sizefactor / pf.sc.sizefactor0);
    const QString &mode = pf.curmodule;
    if (mode.size() != 6 || !mode.startsWith(u"prog"))
        return;
    const QChar column = mode.at(4), row = mode.at(5);
    if ((column != u'1' && column != u'2' && column != u'3') || (row != u'a' && row != u'b' && row != u'c'))
        return;
    PixelLoops &p = pixloops;
    if (column == u'3') {
        p.pixxstart = 1;
        p.pixxend = pc.fracwidth;
        p.pixxstep = 1;
    } else {
        p.pixxstart = std::int16_t(roundeven(L));
        p.pixxend = column == u'1' ? pc.fracwidth : 1;
        p.pixxstep = column == u'1' ? (W - L) / W : -L / W;
    }
    if (row == u'c') {
        p.pixystart = pc.fracheight;
        p.pixyend = 1;
        p.pixystep = -1;
    } else {
        p.pixystart = std::int16_t(roundeven(B));
        p.pixyend = row == u'a' ? 1 : pc.fracheight;
        p.pixystep = row == u'a' ? -B / H : (H - B) / H;
    }
    if (!plot::frame::previewwanted())
        return;
    const float sw = surfaces::prz_getscalewidth(paperout()) / W;
    const float sh = surfaces::prz_getscaleheight(paperout()) / float(shell::shell.scrheight);
    for (std::int16_t *x : {&p.pixxend, &p.pixxstart})
        if (*x > 1)
            *x = std::int16_t(roundeven(*x * sw));
    for (std::int16_t *y : {&p.pixyend, &p.pixystart})
        if (*y > 1)
            *y = std::int16_t(roundeven(*y * sh));
    p.pixxstep *= sw;
    p.pixystep *= sh;
}

void copyfracpixels(int window)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([window] {
        fracrect();
        const PixelLoops p = pixloops;
        // The counters stop at the table's last column and row, as on the
        // window: the screen size may have changed since the image was
        // computed.
        const int scrw = pc.fracwidth, scrh = pc.fracheight;
        // A zero step would never pass its end.
        if (p.pixxstep == 0 || p.pixystep == 0)
            return;
        const auto within = [](float v, float end, float step) { return step > 0 ? v <= end : v >= end; };
        const QString filled = QStringLiteral("BF");
        int j = 0;
        for (float x = p.pixxstart; within(x, p.pixxend, p.pixxstep); x += p.pixxstep) {
            int i = 0;
            if (j < scrw)
                ++j;
            // Each pixel of the table fills its cell of the page: a
            // printer's dot per pixel would leave the page mostly white.
            // The cells of a column that follow one another in one colour
            // are filled as one box, from the first cell's edge to the last
            // one's: the same area, a box a run instead of a box a pixel.
            float runstart = 0, runend = 0;
            long runcolour = 0;
            bool open = false;
            for (float y = p.pixystart; within(y, p.pixyend, p.pixystep); y += p.pixystep) {
                if (i < scrh)
                    ++i;
                const long colour = pc.fracpixels(window - 1, i, j);
                if (open && colour != runcolour) {
                    surfaces::prz_line(x, runstart, x + p.pixxstep, runend, 0, 0, runcolour, filled);
                    open = false;
                }
                if (!open) {
                    runstart = y;
                    runcolour = colour;
                    open = true;
                }
                runend = y + p.pixystep;
            }
            if (open)
                surfaces::prz_line(x, runstart, x + p.pixxstep, runend, 0, 0, runcolour, filled);
        }
    });
}

void prnow(int y, int)
{
    shell::shell.modword = QStringLiteral("center");
    pf.cursubmodule = QStringLiteral("prnow");
    const int out = plot::frame::setpaperout(0);
    if (out == 0)
        return;
    const QString font = surfaces::prz_getfontname(out);
    const float infoheight = surfaces::prz_gettextheight(out, QStringLiteral("0"));
    surfaces::prz_fontname(QStringLiteral("arial"));
    // The page's 6 points; a preview's picture shrinks them with its fonts.
    surfaces::prz_fontsize(6);
    const QDateTime now = pagetime.value_or(QDateTime::currentDateTime());
    const QString line = QStringLiteral("Vemo-Quorel  ")
                         + paperlocale().toString(now.date(), QLocale::ShortFormat)
                         + QStringLiteral("  %1:%2").arg(now.time().hour()).arg(now.time().minute(), 2, 10, QLatin1Char('0'));
    if (placefooter(out, float(y), infoheight, line))
        surfaces::prz_print(line, 0);
    surfaces::prz_fontsize(messages::resfont.prnfontsize);
    surfaces::prz_fontname(font);
}

void setprintline(float factor)
{
    const int rows = pf.plotrows < pf.winrows ? pf.plotrows + 4 : pf.winrows - 2;
    surfaces::prz_currenty(float(rows) * 16 * factor, 0, 0);
}

} // namespace printing
