// The values of a stacked histogram: for every point of every curve its own
// weighted value plus those of the earlier curves at the same abscissa, and
// the base its bar stands on; then the scale of the stacked axis that makes
// the highest stack fit the plot.
#include "plot/content/content.h"

#include "messages/errors.h"
#include "messages/messages.h"
#include "plot/curves/curves.h"
#include "plot/frame/frame.h"
#include "shell/settingskeys.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace plot::content {

namespace {

using plot::curves::BlockPoints;
using plot::curves::cv;
using plot::frame::pf;

// The first point of a curve at each abscissa, compared exactly in single
// precision (0 and -0 are the same abscissa, a NaN matches none).
struct ZeroAwareHash {
    std::size_t operator()(float x) const { return std::hash<float>()(x == 0 ? 0.0f : x); }
};
using FirstPoints = std::unordered_map<float, std::int32_t, ZeroAwareHash>;

// Reads and writes one component of a table of (component, offset, block,
// curve) through its contiguous run when the point is held there.
class Component {
public:
    Component(plot::curves::XyTable &table, int component, int curve)
        : table_(table), run_(table.run(component, curve)), component_(component), curve_(curve),
          bound_(table.ubound(2))
    {
    }
    float get(std::int16_t block, std::int32_t offset) const
    {
        const std::size_t at = slot(block, offset);
        return at < run_.size() ? run_[at] : 0.0f;
    }
    void set(std::int16_t block, std::int32_t offset, float value)
    {
        const std::size_t at = slot(block, offset);
        if (at < run_.size())
            run_[at] = value;
        else
            table_(component_, offset, block, curve_) = value;
    }

private:
    std::size_t slot(std::int16_t block, std::int32_t offset) const
    {
        return std::size_t(block - 1) * std::size_t(bound_) + std::size_t(offset);
    }
    plot::curves::XyTable &table_;
    std::vector<float> &run_;
    int component_;
    int curve_;
    int bound_;
};

std::int32_t drawnpoints(int c)
{
    return cv.curvepoints[c] - cv.skippoints;
}

// Block and offset of running point n, as the walk of a curve advances.
void locate(std::int32_t n, std::int16_t &block, std::int32_t &offset)
{
    if (n <= BlockPoints) {
        block = 1;
        offset = n;
    } else {
        plot::frame::splitpoint(block, n, offset);
    }
}

struct Axes {
    int stacked = 2;   // the component stacked: 2 y for vertical bars, 1 x
    int abscissa = 1;  // the component matched between curves
};

void stackvalues(const Axes &axes)
{
    pc.cumulvalues.redim({3, int(cv.blockdim), int(cv.nblocks), int(cv.ncurves)});
    const std::int16_t w = plot::frame::isweightpass(0);
    const bool pointweights = cv.weighton == u"O" && w != 1 && (pf.passkind != u"final" || w != 0);
    cv.usecurvefactor = pointweights ? 0 : -1;
    // Per curve: the first point at each abscissa and each point's own
    // weighted value, made once, so that a point finds its partners in the
    // earlier curves without scanning them.
    std::vector<FirstPoints> firstat(std::size_t(cv.ncurves) + 1);
    std::vector<std::vector<float>> weighted(std::size_t(cv.ncurves) + 1);
    for (int c = 1; c <= cv.ncurves; ++c) {
        cv.ycoef[c] = cv.weighton == u"O" && w == 0 && axes.stacked == 2 ? cv.curveweight[c] : 1.0f;
        const std::int32_t n = drawnpoints(c);
        pc.cumulvalues.hold(c, n);
        const Component own(cv.pointtab, axes.stacked, c);
        const Component abscissa(cv.pointtab, axes.abscissa, c);
        Component stack(pc.cumulvalues, axes.stacked, c);
        Component base(pc.cumulvalues, 3, c);
        FirstPoints &first = firstat[std::size_t(c)];
        first.reserve(std::size_t(std::max(n, 0)));
        std::vector<float> &mine = weighted[std::size_t(c)];
        mine.assign(std::size_t(std::max(n, 0)) + 1, 0.0f);
        cv.curblock = 1;
        for (std::int32_t i = 1; i <= n; ++i) {
            locate(i, cv.curblock, cv.curpoint);
            const float value = plot::curves::weightfactor(c, i) * own.get(cv.curblock, cv.curpoint);
            mine[std::size_t(i)] = value;
            const float x = abscissa.get(cv.curblock, cv.curpoint);
            float total = value;
            if (c >= 2 && axes.stacked == 1)
                total += pf.xorigin;
            for (int c2 = 1; c2 < c; ++c2) {
                const FirstPoints &earlier = firstat[std::size_t(c2)];
                const auto found = earlier.find(x);
                if (found == earlier.end())
                    continue;
                std::int16_t b2 = 1;
                std::int32_t o2 = 0;
                plot::curves::pointplace(found->second, b2, o2);
                total += weighted[std::size_t(c2)][std::size_t(found->second)];
                base.set(cv.curblock, cv.curpoint, Component(pc.cumulvalues, axes.stacked, c2).get(b2, o2));
            }
            stack.set(cv.curblock, cv.curpoint, total);
            if (!std::isnan(x))
                first.try_emplace(x, i);
        }
    }
}

// The stacked value of largest magnitude, its sign kept; ties keep the
// earlier one. Points beyond a curve's own count read 0 and never win.
float largest(const Axes &axes)
{
    float m = pc.cumulvalues(axes.stacked, 1, 1, 1);
    for (int c = 1; c <= cv.ncurves; ++c) {
        const Component stack(pc.cumulvalues, axes.stacked, c);
        const std::int32_t n = std::min(cv.maxstored, std::max(drawnpoints(c), 0));
        std::int16_t block = 1;
        std::int32_t offset = 0;
        for (std::int32_t i = 1; i <= n; ++i) {
            plot::curves::pointplace(i, block, offset);
            const float v = stack.get(block, offset);
            if (std::fabs(v) > std::fabs(m))
                m = v;
        }
    }
    if (cv.maxstored > 0)
        plot::curves::pointplace(cv.maxstored, cv.curblock, cv.curpoint);
    surfaces::plotvars.curcurve = cv.ncurves + 1;
    return m;
}

// Message 211 before a division by a zero extent: true when the user quits
// (the operation is then cancelled).
bool quitondivision()
{
    const std::int16_t answer =
        messages::msgbox(1, messages::msgtext(211), 4 + 48, QStringLiteral("traçage/plotting"));
    if (answer != 6)
        return false;
    messages::setcancel();
    return true;
}

// One step of the vertical scale: from the origin and the extent of the
// stack. A zero extent is asked about; going on leaves the scale as it was.
enum class Step { Done, Kept, Quit };
Step verticalscale(float origin, float extent)
{
    pf.yorigin = origin;
    if (float(std::fabs(pf.yorigin)) == extent)
        return quitondivision() ? Step::Quit : Step::Kept;
    pf.plottop = 16 * pf.sizefactor;
    pf.sc.yscale = (double(pf.plotheight) - pf.plottop) / (double(extent) - std::fabs(double(pf.yorigin)));
    pf.winyscale[cv.curgraph] = pf.sc.yscale;
    return Step::Done;
}

bool stackvertically(float m)
{
    const bool shifted = pf.sc.yshift == u"O";
    if (m >= 0 && pf.y1neg != -1) {
        if (verticalscale(shifted ? -pf.ploty1 : 0, m) == Step::Quit)
            return false;
    }
    if (!(m > 0 && pf.y2neg != -1)) {
        if (verticalscale(shifted ? -pf.ploty2 : 0, std::fabs(m)) == Step::Quit)
            return false;
    }
    return true;
}

bool stackhorizontally(float m)
{
    const float span = m + pf.xorigin;
    if (span == 0) {
        plot::frame::failplot();
        return false;
    }
    pf.sc.xscale = (double(pf.plotwidth) - (double(pf.sc.labelchars) + 4.5) * shell::settings.plotfontsize) / span;
    pf.sc.winxscale[cv.curgraph] = pf.sc.xscale;
    if (pf.plotx2 <= 0) {
        pf.xorigin = pf.sc.xshift == u"O" ? -pf.plotx2 : 0;
        const float negspan = std::fabs(m) - pf.xorigin;
        if (negspan == 0) {
            plot::frame::failplot();
            return false;
        }
        pf.sc.xscale = (double(pf.plotwidth) - (plot::frame::countdigits(pf.ydigits) + 2) * 8 - 13) / negspan;
        pf.sc.winxscale[cv.curgraph] = pf.sc.xscale;
    }
    return true;
}

void namedscale(float m)
{
    const int g = cv.curgraph;
    if (pf.nonnum != u"O")
        return;
    const double cell = pf.nonnumcount != 0 ? std::fabs(m) / pf.nonnumcount : std::fabs(m);
    if (pf.nonnumaxis == u"Y") {
        pf.sc.graphxcat[g] = cell;
        pf.sc.graphxmax[g] = m;
    } else if (pf.nonnumaxis == u"X") {
        pf.sc.graphycat[g] = cell;
        pf.sc.graphymax[g] = m;
    }
}

} // namespace

void buildcumul()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    Axes axes;
    if (pf.sc.histdir != u"histvert")
        axes = Axes{1, 2};
    float m = 0;
    scope.step([&] { stackvalues(axes); });
    scope.step([&] { m = largest(axes); });
    if (scope.abandoned())
        return;
    bool goon = true;
    scope.step([&] { goon = axes.stacked == 2 ? stackvertically(m) : stackhorizontally(m); });
    if (scope.abandoned() || !goon)
        return;
    scope.step([&] { namedscale(m); });
    surfaces::drz_mousepointer(0, 0, 0);
}

} // namespace plot::content
