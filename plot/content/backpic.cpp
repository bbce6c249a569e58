// Background pictures: the picture chosen for an ordinary plot or the model
// picture of a Julia or Mandelbrot plot, painted behind the frame on the
// plot window and on paper in the rectangle of the plot mode, mirrored as
// the mode's axes require; the paper background colour.
#include "plot/content/backpic.h"

#include "plot/content/content.h"

#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "messages/result.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "platform/companion/bmc.h"
#include "platform/companion/choices.h"
#include "platform/files/paths.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/dc.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"
#include "shell/settingskeys.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

#include <QFile>
#include <QFileInfo>

namespace plot::content {

namespace {

using plot::frame::pf;
constexpr std::int64_t BigPicture = 65536;

// The plot mode's digit (1 y axis left, 2 right, 3 inside) and letter (a x
// axis at the bottom, b at the top, c on the zero line); 0 for a mode that
// has no background rectangle.
struct Mode {
    int digit = 0;
    char letter = 0;
};

Mode plotmode()
{
    const QString &m = pf.curmodule;
    if (m.size() != 6 || !m.startsWith(QStringLiteral("prog")))
        return {};
    const int digit = m[4].unicode() - '0';
    const char letter = char(m[5].unicode());
    if (digit < 1 || digit > 3 || letter < 'a' || letter > 'c')
        return {};
    return {digit, letter};
}

std::int16_t r(double v)
{
    return runtime::CInt(v);
}

// A destination (x, y, width, height) mirrored as the mode's axes require,
// from the rectangle (x, y, w, h).
struct Dest {
    double x, y, w, h;
};

Dest mirrored(Mode m, double x, double y, double w, double h)
{
    if (m.digit == 2 && m.letter == 'b')
        return {w, y, -w, h};
    if (m.digit == 2)
        return {w, h, -w, -h};
    if (m.letter == 'b')
        return {x, y, w, h};
    return {x, h, w, -h};
}

// The bitmap names of a model picture: its last character replaced by "p",
// and that name followed by "r" ("mdl0.bmc" gives "mdl0.bmp", "mdl0.bmpr").
QString bitmapname(const QString &path)
{
    return path.left(path.size() - 1) + QLatin1Char('p');
}

void preparemodelpicture(int g)
{
    QString &basename = dataset::choice.basename;
    if (pc.winmodelpic[g].isEmpty()) {
        basename = shell::shell.tempdir + QStringLiteral("\\mdl0.bmc");
        pc.winmodelpic[g] = basename;
        if (dataset::fileexists(basename) == 0)
            messages::msgbox(0, messages::msgtext(1053), ui::vbExclamation, messages::msgtext(11));
    } else {
        basename = pc.winmodelpic[g];
    }
    const QString bmp = bitmapname(basename), bmpr = bmp + QLatin1Char('r');
    shell::packtext(basename);
    // The companion answers 0 on a failed conversion.
    if (companion::convert_to_bmp(&shell::buffers.packbuf[0], 0, 0) == 1) {
        basename = dataset::fileexists(bmpr) != 0 ? bmpr : bmp;
        pc.bmcconv = QStringLiteral("o");
        pc.backpictemp = QStringLiteral("o");
    } else {
        pc.bmcconv = QStringLiteral("n");
        pc.backpictemp = QStringLiteral("n");
    }
    shell::cmds.backpicfile = basename;
    resetbltrect();
}

void choosepicturefile()
{
    pc.backpictemp = QStringLiteral("n");
    if (shell::cmds.backpicok == 1)
        return;
    shell::buffers.unpackbuf.fill(0);
    shell::cmds.backpicfile.clear();
    shell::cmds.backpicok = companion::openfile(&shell::buffers.unpackbuf[0], 1);
    if (shell::cmds.backpicok == 1) {
        shell::cmds.backpicfile = shell::unpacktext();
        const QFileInfo file(files::mapPath(shell::cmds.backpicfile));
        pf.su.bigbackpic = file.size() > BigPicture ? 1 : 0;
    }
    resetbltrect();
}

void saveScale(int n, float (&scale)[4])
{
    scale[0] = surfaces::drz_getscaleleft(surfaces::PlotPicture, n);
    scale[1] = surfaces::drz_getscaletop(surfaces::PlotPicture, n);
    scale[2] = surfaces::drz_getscalewidth(surfaces::PlotPicture, n);
    scale[3] = surfaces::drz_getscaleheight(surfaces::PlotPicture, n);
}

void restoreScale(int n, const float (&scale)[4])
{
    surfaces::drz_scaleleft(surfaces::PlotPicture, n, scale[0]);
    surfaces::drz_scaletop(surfaces::PlotPicture, n, scale[1]);
    surfaces::drz_scalewidth(surfaces::PlotPicture, n, scale[2]);
    surfaces::drz_scaleheight(surfaces::PlotPicture, n, scale[3]);
}

} // namespace

void choosebackpic()
{
    pf.su.backpicopt = QStringLiteral("O");
    pc.bmcconv.clear();
    pc.backpictemp.clear();
    const int g = plot::curves::cv.curgraph;
    if (surfaces::drz.windc[g] == 0)
        surfaces::getplotdc(1, g);
    if (dataset::plotsmodel())
        preparemodelpicture(g);
    else
        choosepicturefile();
}

void readbmpsize(const QString &path)
{
    shell::packtext(path);
    std::int32_t size[6] = {pc.bmpsize[0], pc.bmpsize[1], 0, 0, 0, 0};
    companion::infobmp(&shell::buffers.packbuf[0], size);
    pc.bmpsize[0] = size[0];
    pc.bmpsize[1] = size[1];
    resetbltrect();
}

void resetbltrect()
{
    pc.backsrcx = 0;
    pc.backsrcy = 0;
    pc.backsrcw = pc.bmpsize[0];
    pc.backsrch = pc.bmpsize[1];
}

void drawbackpic(int &window, int recordingflag)
{
    const int n = window;
    // With the picture dialog cancelled there is no picture to paint.
    if (shell::cmds.backpicfile.isEmpty())
        return;
    float scale[4];
    saveScale(n, scale);
    backwinrect(n);
    paintbackwin(n);
    if (frame::printwanted() && !frame::inpaint())
        copybackprn(recordingflag);
    if (dataset::plotsmodel())
        restoreScale(n, scale);
}

void backwinrect(int n)
{
    const Mode m = plotmode();
    if (m.digit == 0)
        return;
    const bool model = dataset::plotsmodel();
    double t = 0, h = 0, l = 0, w = 0;
    switch (m.letter) {
    case 'a':
        t = model ? 0 : shell::shell.scrheight / 32.0;
        h = model ? pf.plotbottom : pf.plotbottom - r(t);
        break;
    case 'b':
        t = pf.plotbottom;
        h = model && m.digit != 2 ? pf.plotheight - r(t) : pf.plotheight;
        break;
    default:
        t = model ? 0 : pf.plottop;
        h = pf.plotheight;
        break;
    }
    switch (m.digit) {
    case 1:
        l = pf.fp.winleft[n];
        w = pf.plotwidth - r(l);
        break;
    case 2:
        l = model ? 0 : pf.freecols * 8 * messages::resfont.plotfontsize / 12.0;
        w = model ? pf.fp.winleft[n] : pf.fp.winleft[n] - r(l);
        break;
    default:
        l = 0;
        w = pf.plotwidth;
        break;
    }
    pc.backtop[n] = r(t);
    pc.backheight[n] = r(h);
    pc.backleft[n] = r(l);
    pc.backwidth[n] = r(w);
}

void paintbackwin(int n)
{
    const double L = pc.backleft[n], T = pc.backtop[n], W = pc.backwidth[n], H = pc.backheight[n];
    long rop = gdi::vbSrcCopy;
    Dest d{L, T, W, H};
    if (dataset::plotsmodel()) {
        // The picture keeps the scale its frame is drawn in, its pixels once
        // rescaled to it: the rectangle is in those units. A scale of the
        // screen's size would shrink the image against its frame on a
        // picture smaller than the screen.
        readbmpsize(dataset::choice.basename);
        d = mirrored(plotmode(), L, T, W, H);
    }
    surfaces::drz_paintpicture(surfaces::PlotPicture, n, shell::cmds.backpicfile, int(d.x), int(d.y), int(d.w), int(d.h),
                               0, 0, 0, 0, rop, QStringLiteral("c2"));
}

void copybackprn(int recordingflag)
{
    const int paper = plot::frame::setpaperout(surfaces::isrecording(recordingflag));
    const float scale[4] = {surfaces::prz_getscaleleft(paper), surfaces::prz_getscaletop(paper),
                            surfaces::prz_getscalewidth(paper), surfaces::prz_getscaleheight(paper)};
    setbackrect(pc.prnbackx, pc.prnbacky, pc.prnbackw, pc.prnbackh);
    // The rectangle is recomputed at every painting, so every painting
    // converts it to printer units.
    if (pf.sc.scaleh == 0 || pf.sc.scalew == 0)
        runtime::raise(runtime::err::DivisionByZero);
    const float sh = pf.su.paperscaleh / float(pf.sc.scaleh), sw = pf.su.paperscalew / float(pf.sc.scalew);
    pc.prnbacky *= sh;
    pc.prnbackh *= sh;
    pc.prnbackx *= sw;
    pc.prnbackw *= sw;
    if (!dataset::plotsmodel())
        pf.runstate.prnbackdone = QStringLiteral("o");
    backpic();
    if (dataset::plotsmodel()) {
        surfaces::prz_scaleleft(0, scale[0]);
        surfaces::prz_scaletop(0, scale[1]);
        surfaces::prz_scalewidth(0, scale[2]);
        surfaces::prz_scaleheight(0, scale[3]);
    }
}

void setbackrect(float &left, float &top, float &width, float &height)
{
    const Mode m = plotmode();
    if (m.digit == 0)
        return;
    const bool model = dataset::plotsmodel();
    switch (m.letter) {
    case 'a':
        top = model ? 0 : pf.plottop;
        height = model ? r(pf.plotbottom) : pf.plotbottom - pf.plottop;
        break;
    case 'b':
        top = model ? r(pf.plotbottom) : pf.plotbottom;
        height = model ? (m.digit == 2 ? r(pf.plotheight) : r(pf.plotheight) - top) : pf.plotheight;
        break;
    default:
        top = model ? 0 : pf.plottop;
        height = model ? shell::shell.scrheight : pf.plotheight;
        break;
    }
    switch (m.digit) {
    case 1:
        left = pf.paperleft;
        width = model ? r(pf.plotwidth) - left : pf.plotwidth - pf.paperleft;
        break;
    case 2:
        left = model ? 0 : pf.freecols * 8 * messages::resfont.prnfontsize / pf.fp.prnfontref;
        width = pf.paperleft;
        break;
    default:
        left = 0;
        width = model && m.letter != 'a' ? r(pf.plotwidth) : pf.plotwidth;
        break;
    }
}

void backpic()
{
    const Mode m = plotmode();
    if (m.digit == 0)
        return;
    const int x = r(pc.prnbackx), y = r(pc.prnbacky), w = r(pc.prnbackw), h = r(pc.prnbackh);
    if (dataset::plotsmodel()) {
        readbmpsize(dataset::choice.basename);
        surfaces::prz_scaleheight(0, shell::shell.scrheight);
        surfaces::prz_scalewidth(0, shell::shell.scrwidth);
    }
    const Dest d = mirrored(m, x, y, w, h);
    long rop = gdi::vbSrcCopy;
    surfaces::prz_paintpicture(shell::cmds.backpicfile, int(d.x), int(d.y), int(d.w), int(d.h), 0, 0, -1, -1, rop,
                               QStringLiteral("backpic"));
}

void copystretch(std::int32_t source, std::int32_t destination)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        const Mode m = plotmode();
        if (!dataset::plotsmodel() || m.digit == 0)
            return;
        const long bw = pc.backsrcw, bh = pc.backsrch;
        long x = 0, y = 0, w = bw, h = bh;
        if (m.digit == 3 && m.letter == 'b') {
            // unchanged
        } else if (m.letter == 'b') {
            x = bw;
            w = -bw;
        } else if (m.digit == 2) {
            x = bw;
            y = bh;
            w = -bw;
            h = -bh;
        } else {
            y = bh;
            h = -bh;
        }
        gdi::StretchBlt(destination, x, y, w, h, source, pc.backsrcx, pc.backsrcy, bw, bh, gdi::vbSrcCopy);
    });
}

void setpaperback(int recordingflag)
{
    if (plot::frame::setpaperout(surfaces::isrecording(recordingflag)) <= 0)
        return;
    const bool automatic = pf.su.autoback == u"O" || shell::shell.backcolor == 0;
    surfaces::prz_backcolor(automatic ? shell::cmds.autobackcolor : shell::shell.backcolor);
}

void dropbackpictemp()
{
    const QString path = dataset::choice.basename;
    if (pc.backpictemp != u"o")
        return;
    // Only once, and only a bitmap: basename is shared with the data-set
    // naming routines, which may have put a data set's name there since.
    pc.backpictemp = QStringLiteral("n");
    const bool bitmap = path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)
                        || path.endsWith(QStringLiteral(".bmpr"), Qt::CaseInsensitive);
    if (bitmap && dataset::testopen(path) == 0)
        QFile::remove(files::mapPath(path));
}

} // namespace plot::content
