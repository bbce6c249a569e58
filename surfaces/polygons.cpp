// Plot-window device contexts, the display's capability test, the filled
// curve areas of surface and polar plots, and the length conversions.
#include "surfaces/polygons.h"

#include "shell/state.h"
#include "dataset/state.h"
#include "shell/shellcmds.h"
#include "surfaces/internal.h"
#include "surfaces/surfaces.h"

#include "options/plotoptions.h"
#include "plot/curves/state.h"

#include "platform/gdi/dc.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <vector>

namespace surfaces {

namespace {

// One buffer of vertices, reused for every polygon.
std::vector<gdi::POINTAPI> &pointBuffer()
{
    // The contents hold only until the next loadVertices call, so each polygon must be drawn
    // before the next one is loaded.
    static std::vector<gdi::POINTAPI> buffer;
    return buffer;
}

// The closing vertices a curve's polygon adds to its points.
int extraVertices(int n)
{
    // The first letter of the plot code decides: a curve of 50 points becomes 52 vertices for S
    // (50 when variations are plotted), 51 for P, and stays at 50 otherwise.
    const QString kind = options::plotopts.plotcode[n].left(1);
    if (kind == u"S")
        return variationsplotted() ? 0 : 2;
    if (kind == u"P")
        return 1;
    return 0;
}

// Compared with a curve's own points, before closing vertices are added: 10000 still passes, 10001
// is skipped.
constexpr long MaxFilledPoints = 10000;

// The point tables count from 1 and the buffer from 0, hence k - 1. The count includes the closing
// vertices, so the table must already hold them after the curve's last point. The resize also sets
// the vertex count handed to Polygon.
void loadVertices(const runtime::DynArray<QPoint> &points, long count)
{
    std::vector<gdi::POINTAPI> &buffer = pointBuffer();
    buffer.resize(static_cast<std::size_t>(count));
    for (long k = 1; k <= count; ++k)
        buffer[static_cast<std::size_t>(k - 1)] = {points[int(k)].x(), points[int(k)].y()};
}

void disable(ui::Form *options, const char *name)
{
    if (!options)
        return;
    if (ui::Control *control = options->control(QString::fromLatin1(name)))
        control->setEnabled(false);
}

double twipsPerPixel(const QString &axis)
{
    if (axis == u"x")
        return ui::Screen::TwipsPerPixelX();
    if (axis == u"y")
        return ui::Screen::TwipsPerPixelY();
    return 15;
}

} // namespace

// A non-zero whichdc stores the device context of plot window n's picture, or 0 when there is no
// picture. Zero tests the display instead and ignores n; the "o" flags are set here but not
// cleared.
void getplotdc(int whichdc, int n)
{
    if (whichdc != 0) {
        formOf(19, n);
        ui::PictureBox *picture = pictureOf(191, n);
        drz.windc[n] = picture ? gdi::GetDC(picture->hWnd()) : 0;
        return;
    }
    const long ic = gdi::CreateIC(QStringLiteral("DISPLAY"), QString(), QString());
    if (shell::shell.modword == u"center") {
        ui::Form *options = formOf(7);
        if (!(gdi::GetDeviceCaps(ic, gdi::RASTERCAPS) & gdi::RC_STRETCHBLT)) {
            disable(options, "Check2");
            drz.nobackpic = QStringLiteral("o");
        }
        // The 2 allows for the most closing vertices a curve can get. Both limits must be
        // exceeded: with maxpoly 1000, a blockdim of 999 gives 1001, yet counts only if ncurves
        // also exceeds maxcurves.
        const bool tooBig = plot::curves::cv.blockdim + 2 > plot::curves::cv.maxpoly && dataset::ds.ncurves > plot::curves::cv.maxcurves;
        if (gdi::GetDeviceCaps(ic, gdi::POLYGONALCAPS) <= 0 || tooBig) {
            disable(options, "Option6");
            drz.nosurface = QStringLiteral("o");
        }
    }
    gdi::DeleteDC(ic);
}

// The loop counter is the shared drz.curcurve, so it names the curve in hand while the loop runs
// and is left at wincurves[n] + 1.
int fillpolygons(int n, long hdc, long, long)
{
    const int brush = fillstylemap(options::plotopts.fillstyle, 0);
    const int extra = extraVertices(n);
    for (drz.curcurve = 1; drz.curcurve <= drz.wincurves[n]; ++drz.curcurve) {
        const int c = drz.curcurve;
        const long color = drz.curvecolor[c][n];
        long fill = color;
        // The hatch colour is the one the shell's colour command chose;
        // unchosen, the hatch is drawn in the curve's colour, as on paper:
        // the pale yellow of the plot area would hide it.
        const long hatch = shell::cmds.hatchcolor;
        if (brush != -1 && hatch != 0)
            fill = hatch;
        prochangecol(n, 0, QStringLiteral("drawf"), drz.winfillstyle[n], color, fill);
        const long points = plot::curves::cv.curvepoints[c];
        if (points > MaxFilledPoints)
            continue;
        if (options::plotopts.borderline == u"solid" || options::polarcode(n))
            setscreenpen(0, color, color, 1);
        loadVertices(drz.winpoly[n][c], points + extra);
        gdi::Polygon(hdc, pointBuffer().data(), long(pointBuffer().size()));
    }
    return 0;
}

int fillpolygonsprn(int n, long hdc, long, long)
{
    const int extra = extraVertices(n);
    for (drz.curcurve = 1; drz.curcurve <= drz.wincurves[n]; ++drz.curcurve) {
        const int c = drz.curcurve;
        const long points = plot::curves::cv.curvepoints[c];
        if (points > MaxFilledPoints)
            continue;
        loadVertices(drz.prnpoly[c], points + extra);
        // Without paper output the paper's colours stay untouched, but the polygon still goes to
        // hdc.
        if (drz.paperout > 0) {
            const long color = drz.curvecolor[c][n];
            // The window's fill style, so that the printout shows the
            // filling the window shows (kind 0 maps it to its brush).
            prz_fillstyle(drz.winfillstyle[n], 0);
            prz_forecolor(color);
            prz_fillcolor({0, color});
        }
        gdi::Polygon(hdc, pointBuffer().data(), long(pointBuffer().size()));
    }
    return 0;
}

// At 15 twips per pixel, 30 in unit 3 gives 2 in mode 1 and 450 in any other mode. Unit 4 is
// passed through unscaled, except that mode 1 answers 0 for an axis other than x or y.
float convxy(int mode, int v, int unit, const QString &axis)
{
    if (mode == 1) {
        if (unit == 4)
            return axis == u"x" || axis == u"y" ? float(v) : 0;
        return float(v / twipsPerPixel(axis));
    }
    return unit == 3 ? float(v * twipsPerPixel(axis)) : float(v);
}

// Unlike convxy, this divides by a fixed 15, not the screen's own ratio, and in mode 1 an unknown
// axis gives 0 through axisfactor.
float convxys(int mode, float v, int unit, const QString &axis)
{
    if (mode != 1)
        return v;
    return (unit == 4 ? v : v / 15.0f) * axisfactor(axis);
}

float convxyl(int mode, long v, int unit, const QString &axis)
{
    return convxys(mode, float(v), unit, axis);
}

float pixtotwips(float v)
{
    return v;
}

float axisfactor(const QString &axis)
{
    return axis == u"x" || axis == u"y" ? 1 : 0;
}

} // namespace surfaces
