// Polar plots: the axis angles of named values, the angle of a mouse
// position, and the radius range with its report of abnormal jumps.
#include "plot/curves/polar.h"

#include "plot/curves/curves.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/frame.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace plot::curves {

namespace {

using plot::frame::pf;

// The axis angles take 3.1415, the mouse angle the single closest to pi.
constexpr float AxisPi = 3.1415f;
constexpr float MousePi = 3.1415927f;

// Starts with the line break, so that lines can be appended one after another below the heading
// text. The new bound comes before the one it replaced.
QString jumpline(int which, int c, std::int32_t point, float bound, float previous)
{
    return u'\n' + messages::msgtext(which) + messages::msgtext(925) + u' ' + messages::msgtext(577)
           + QString::number(c) + QStringLiteral(" point : ") + QString::number(point) + u' '
           + messages::msgtext(922) + u' ' + QString::number(double(bound)) + QStringLiteral(" ; ")
           + QString::number(double(previous));
}

} // namespace

// A count outside 2..25 returns before the redim, so the angles of an earlier call stay in place.
void polarsectors(std::int16_t n)
{
    if (n < 2 || n > 25)
        return;
    const float p = AxisPi;
    cv.sectorangle.redim(1, n);
    auto &a = cv.sectorangle;
    switch (n) {
    // Two values lie on the vertical: 3p/2 (270 degrees) and p/2 (90 degrees).
    case 2:
        a[1] = 3 * p / 2;
        a[2] = p / 2;
        break;
    // 30, 150 and 270 degrees, a third of a turn apart.
    case 3:
        a[1] = p / 6;
        a[2] = p - p / 6;
        a[3] = 3 * p / 2;
        break;
    case 4:
        a[1] = p / 4;
        a[2] = p - p / 4;
        a[3] = p / 4 + p;
        a[4] = 2 * p - p / 4;
        break;
    // Equal steps that end on the full turn: for n = 5 the angles are 72, 144, 216, 288 and 360
    // degrees.
    default:
        for (int k = 1; k <= n; ++k)
            a[k] = float(2 * k) * p / float(n);
    }
}

// Gives radians counterclockwise from the right-hand direction; py grows downwards, hence the
// minus sign in the quotient. A position with px equal to cx returns 0 before the division.
float polarangle(std::int16_t g, float px, float py)
{
    const float cx = cv.polarcentre[g][1];
    const float cy = cv.polarcentre[g][2];
    if (px == cx)
        return 0;
    const float t = std::atan(-(py - cy) / (px - cx));
    // atan covers only the right half, so the quadrant is restored here. Around a centre (100,
    // 100), the point (150, 50) gives 0.785, (150, 150) gives -0.785 + 6.283 = 5.498, and (50, 50)
    // gives -0.785 + 3.142 = 2.356.
    if (px > cx)
        return py <= cy ? t : t + float(2 * MousePi);
    return t + MousePi;
}

// Widens pf.ploty1 and pf.ploty2 to the weighted radii of all curves and derives the y scale from
// the result. The two bounds are never reset here, so the values they hold on entry count as part
// of the range.
void reportjumps(std::int16_t w)
{
    if (!polarwindow(w))
        return;
    const float h = pf.sc.plotheight0 != 0 ? pf.sc.plotheight0 : pf.plotheight;
    cv.polarradius = 0.9f * h / 2;
    const bool weightpass = plot::frame::isweightpass(0) == 1;
    for (int c = 1; c <= dataset::ds.ncurves; ++c)
        cv.ycoef[c] = weightpass ? 1.0f : cv.curveweight[c];
    QString report;
    // Only the report depends on this count; the range is widened for smaller sets as well.
    const bool reporting = cv.totalpoints > 2000;
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        pf.sc.curveymax[c] = pf.sc.curveymin[c] = cv.pointtab(2, 1, 1, c);
        const std::int32_t n = cv.curvepoints[c] - cv.skippoints;
        for (std::int32_t k = 1; k <= n; ++k) {
            std::int16_t block;
            std::int32_t offset;
            pointplace(k, block, offset);
            if (n > 10000) {
                messages::msg.progtotal = n;
                messages::ifprgri(n, k, k, std::int16_t(c));
            }
            // Leaves with the bounds as far as they were widened and before any scale is stored.
            if (messages::testflag(1))
                return;
            // The bounds before this point are kept, since a jump is judged by the ratio of the
            // new bound to the old.
            const float previoushigh = pf.ploty2;
            const float previouslow = pf.ploty1;
            const float r = cv.ycoef[c] * float(cv.pointtab(2, offset, block, c));
            pf.sc.curveymax[c] = std::max(pf.sc.curveymax[c], r);
            pf.sc.curveymin[c] = std::min(pf.sc.curveymin[c], r);
            pf.ploty1 = std::min(pf.ploty1, r);
            pf.ploty2 = std::max(pf.ploty2, r);
            if (!reporting)
                continue;
            // A maximum going from 5 to 60 has ratio 12 and is reported. A point that leaves the
            // bound alone gives ratio 1 and adds nothing, and a former bound of 0 is passed over
            // as it cannot divide.
            if (previoushigh != 0 && float(pf.ploty2 / previoushigh) > 10)
                report += jumpline(920, c, k, pf.ploty2, previoushigh);
            // The mirror case for the minimum: from 5 down to 0.2 the ratio is 0.04, below 0.1.
            if (previouslow != 0 && float(pf.ploty1 / previouslow) < 0.1f)
                report += jumpline(921, c, k, pf.ploty1, previouslow);
        }
    }
    if (!report.isEmpty())
        messages::msgbox(0, messages::msgtext(919) + report, ui::vbInformation, messages::msgtext(11));
    if (pf.ploty2 == 0)
        runtime::raise(runtime::err::DivisionByZero);
    // For a plot height of 400, polarradius is 180; with a largest radius of 50 the scale is 180 *
    // 0.9 / 50 = 3.24.
    pf.sc.yscale = double(cv.polarradius) * 0.9 / std::fabs(pf.ploty2);
    if (frame::picrescaled()) {
        if (pf.sc.scaleh == 0)
            runtime::raise(runtime::err::DivisionByZero);
        pf.sc.yscale = pf.sc.yscale * pf.su.picscaleh / pf.sc.scaleh;
    }
    pf.sc.yscale0 = pf.sc.yscale;
    pf.winyorigin[w] = pf.yorigin;
    pf.winyscale[w] = pf.sc.yscale;
    if (pf.nonnumcount > 0)
        pf.nonnumaxis = QStringLiteral("XX");
    // The origin and scale above are stored for any polar window, these values only for the window
    // being built.
    if (w == cv.curgraph) {
        pf.sc.graphymax[w] = pf.ploty2;
        pf.sc.winnonnum[w] = pf.nonnum;
        pf.sc.winnonnumaxis[w] = pf.nonnumaxis;
        pf.sc.winplotwidth[w] = pf.plotwidth;
        pf.sc.winplotheight[w] = pf.plotheight;
        pf.sc.winplottop[w] = pf.plottop;
        pf.sc.winxshift[w] = pf.sc.xshift.toUpper();
        pf.sc.winyshift[w] = pf.sc.yshift.toUpper();
    }
    surfaces::drz_mousepointer(0, 0, 0);
}

} // namespace plot::curves
