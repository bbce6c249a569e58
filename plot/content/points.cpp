// One segment of a curve on the plot window (at once, progressively or
// sparing short ones) and one point on the window or on paper, with its mark.
#include "plot/content/points.h"

#include "plot/content/content.h"

#include "messages/errors.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "surfaces/surfaces.h"

#include "platform/runtime/events.h"

#include <algorithm>
#include <cmath>

namespace plot::content {

namespace {

using plot::curves::cv;
using plot::frame::pf;

constexpr float Pi = 3.1415927f;

// The sparing threshold in window units: the level itself, computed in
// floating point so that no level up to 100 can overflow.
double sparethreshold()
{
    return 0.001 * double(options::plotopts.turbolevel) * 1000.0;
}

void drawnow(int relative, float x1, float y1, float x2, float y2, std::int32_t colour)
{
    if (relative == 1)
        surfaces::drz_line(191, cv.curgraph, 0, 0, x2, y2, 1, 0, colour, QString());
    else
        surfaces::drz_line(191, cv.curgraph, x1, y1, x2, y2, 0, 0, colour, QString());
}

// Segments whose offset is below the threshold on both axes are left out.
void drawsparing(int relative, float x1, float y1, float x2, float y2, std::int32_t colour)
{
    const double h = sparethreshold();
    double dx = relative == 1 ? double(x2) : double(x2) - x1;
    double dy = relative == 1 ? -double(y2) : double(y1) - y2;
    if (std::fabs(dx) < h)
        dx = 0;
    if (std::fabs(dy) < h)
        dy = 0;
    if (dx == 0 && dy == 0)
        return;
    drawnow(relative, x1, y1, x2, y2, colour);
}

void showstep()
{
    surfaces::drz_refresh(191, cv.curgraph);
    runtime::DoEvents();
}

// The segment grows from (x1, y1) by speedcount units per step, so that the
// user watches the curve being drawn; it ends at the whole length, within one
// unit of (x2, y2).
void drawprogressive(int relative, float x1, float y1, float x2, float y2, std::int32_t colour)
{
    const int g = cv.curgraph;
    if (relative == 1) {
        x1 = surfaces::drz_posx(191, g);
        y1 = surfaces::drz_posy(191, g);
        x2 = x1 + x2;
        y2 = y1 + y2;
    }
    float dx = x2 - x1;
    float dy = y1 - y2;
    if (std::fabs(dx) < 0.001f)
        dx = 0;
    if (std::fabs(dy) < 0.001f)
        dy = 0;
    if ((dx == 0 && dy == 0) || messages::testflag(1) != 0)
        return;
    const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    const float a = plot::frame::angleof(dx, dy, length);
    // Straight strokes keep their other coordinate exactly.
    const bool upright = a == Pi / 2 || a == 3 * Pi / 2;
    const bool level = a == 0 || a == Pi;
    auto at = [&](std::int32_t k) {
        const float px = upright ? x1 : float(x1 + k * std::cos(double(a)));
        const float py = level ? y1 : float(y1 - k * std::sin(double(a)));
        return QPointF(px, py);
    };
    // No window holds a segment of a thousand million units.
    const std::int32_t n = std::int32_t(std::min(std::floor(length), 1e9));
    const std::int32_t step = std::clamp<std::int32_t>(pf.speedcount, 1, 32767);
    std::int32_t last = 0;
    for (std::int32_t k = 1; k <= n; k += step) {
        const QPointF p = at(k);
        surfaces::drz_pset(191, g, float(p.x()), float(p.y()), 1, 1, colour);
        if (last > 0) {
            const QPointF q = at(last);
            surfaces::drz_line(191, g, float(q.x()), float(q.y()), float(p.x()), float(p.y()), 0, 0, colour,
                               QString());
        }
        showstep();
        last = k;
        if (k > n - step)
            break;
    }
    if (n > last) {
        const QPointF q = at(last);
        const QPointF p = at(n);
        surfaces::drz_line(191, g, float(q.x()), float(q.y()), float(p.x()), float(p.y()), 0, 0, colour, QString());
        showstep();
    }
    if (n >= 1) {
        // A segment of one step is a dot only: the next relative stroke still
        // starts where this one ended.
        const QPointF end = at(n > last ? n : last);
        surfaces::drz_currentx(191, g, float(end.x()), 0, 0);
        surfaces::drz_currenty(191, g, float(end.y()), 0, 0);
    }
}

// A point is left out when the last point drawn on that surface is close on
// both axes; the first point of a surface (none recorded yet) is drawn.
bool spared(float x, float y, float lastx, float lasty)
{
    if (lastx == 0 || lasty == 0)
        return false;
    const double h = sparethreshold();
    return std::fabs(double(x) - lastx) < h && std::fabs(double(y) - lasty) < h;
}

} // namespace

void pointline(int mode, int relative, float x1, float y1, float x2, float y2, std::int32_t colour, int)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        pc.curproc = QStringLiteral("pointline");
        if (options::plotopts.turbolevel > 0)
            mode = 3;
        switch (mode) {
        case 0:
            drawnow(relative, x1, y1, x2, y2, colour);
            break;
        case 1:
            drawprogressive(relative, x1, y1, x2, y2, colour);
            break;
        case 3:
            drawsparing(relative, x1, y1, x2, y2, colour);
            break;
        default:
            break;
        }
    });
}

void winpoint(int &graph, int mark, int, float x, float y, std::int32_t colour)
{
    plot::frame::runstaterec &run = pf.runstate;
    const bool sparing = options::plotopts.turbolevel > 0;
    if (sparing && spared(x, y, run.lastwinx, run.lastwiny))
        return;
    surfaces::drz_pset(191, graph, x, y, 1, 1, colour);
    if (mark == 1)
        marquesw(graph);
    if (sparing) {
        run.lastwinx = x;
        run.lastwiny = y;
    }
}

void prnpoint(int mark, int, float x, float y, std::int32_t colour)
{
    plot::frame::runstaterec &run = pf.runstate;
    const bool sparing = options::plotopts.turbolevel > 0;
    if (sparing && spared(x, y, run.lastprnx, run.lastprny))
        return;
    // std::nearbyint rounds halves to even in the default rounding mode.
    surfaces::prz_pset(std::nearbyint(x), std::nearbyint(y), colour);
    if (mark == 1)
        marquesp();
    if (sparing) {
        run.lastprnx = x;
        run.lastprny = y;
    }
}

} // namespace plot::content
