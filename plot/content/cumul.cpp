// The values of a stacked histogram: for every point of every curve its own
// weighted value plus those of the earlier curves at the same abscissa, and
// the base its bar stands on; then the scale of the stacked axis that makes
// the highest stack fit the plot.
#include "plot/content/cumul.h"

#include "plot/content/content.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/result.h"
#include "plot/curves/curves.h"
#include "plot/frame/frame.h"
#include "plot/frame/scales.h"
#include "shell/settingskeys.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace plot::content {

namespace {

using plot::curves::BlockPoints;
using plot::curves::cv;
using plot::frame::pf;

// Abscissae compare exactly in single precision: 0 and -0 are one
// abscissa, a NaN matches nothing.
struct ZeroAwareHash {
    std::size_t operator()(float x) const { return std::hash<float>()(x == 0 ? 0.0f : x); }
};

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

// The places of the abscissae: every distinct abscissa of the curves is one
// place, numbered in the order it first occurs. Curves that share their
// abscissae usually hold them in the same order, so the place after the
// last one found is tried before the index.
class Places {
public:
    explicit Places(std::size_t expected) { index_.reserve(expected); }

    // Before the first point of each curve.
    void restart() { previous_ = std::numeric_limits<std::uint32_t>::max(); }

    // The place of x, made when it is new.
    std::uint32_t of(float x)
    {
        const std::uint32_t next = previous_ + 1;
        if (next < keys_.size() && keys_[next] == x) {
            previous_ = next;
            return next;
        }
        const auto [found, added] = index_.try_emplace(x, std::uint32_t(keys_.size()));
        if (added)
            keys_.push_back(x);
        previous_ = found->second;
        return found->second;
    }
    std::size_t size() const { return keys_.size(); }

private:
    std::unordered_map<float, std::uint32_t, ZeroAwareHash> index_;
    std::vector<float> keys_;  // the abscissa of each place
    std::uint32_t previous_ = 0;
};

// The contribution of one curve to a place: the weighted value of its first
// point there and that point's stacked value, the base of the next bar.
struct Contribution {
    float value = 0;
    float stacked = 0;
};

// Walks the points of each curve with their weighted value and abscissa.
template <typename Visit>
void walkcurves(const Axes &axes, Visit visit)
{
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const std::int32_t n = drawnpoints(c);
        const Component own(cv.pointtab, axes.stacked, c);
        const Component abscissa(cv.pointtab, axes.abscissa, c);
        visit(c, 0, 0.0f, 0.0f);
        cv.curblock = 1;
        for (std::int32_t i = 1; i <= n; ++i) {
            locate(i, cv.curblock, cv.curpoint);
            const float value = plot::curves::weightfactor(c, i) * own.get(cv.curblock, cv.curpoint);
            visit(c, i, value, abscissa.get(cv.curblock, cv.curpoint));
        }
    }
}

void stackvalues(const Axes &axes)
{
    pc.cumulvalues.redim({3, int(cv.blockdim), int(cv.nblocks), int(dataset::ds.ncurves)});
    const std::int16_t w = plot::frame::isweightpass(0);
    const bool pointweights = curves::weighted() && w != 1 && (pf.passkind != u"final" || w != 0);
    cv.usecurvefactor = pointweights ? 0 : -1;
    for (int c = 1; c <= dataset::ds.ncurves; ++c)
        cv.ycoef[c] = curves::weighted() && w == 0 && axes.stacked == 2 ? cv.curveweight[c] : 1.0f;

    // The first walk counts the curves at each place (a curve counts once,
    // at its first point there).
    Places places(std::size_t(std::max(cv.maxstored, 0)));
    std::vector<std::uint32_t> counts;
    std::vector<int> lastcurve;
    walkcurves(axes, [&](int c, std::int32_t i, float, float x) {
        if (i == 0) {
            places.restart();
            return;
        }
        if (std::isnan(x))
            return;
        const std::uint32_t p = places.of(x);
        if (p == counts.size()) {
            counts.push_back(0);
            lastcurve.push_back(0);
        }
        if (lastcurve[p] != c) {
            lastcurve[p] = c;
            ++counts[p];
        }
    });
    // The contributions of each place lie side by side, in curve order.
    std::vector<std::uint32_t> begins(counts.size());
    std::uint32_t total = 0;
    for (std::size_t p = 0; p < counts.size(); ++p) {
        begins[p] = total;
        total += counts[p];
    }
    std::vector<Contribution> contributions(total);
    std::vector<std::uint32_t> filled(counts.size(), 0);
    std::fill(lastcurve.begin(), lastcurve.end(), 0);

    // The second walk, curve after curve: a point adds the earlier curves'
    // values at its place in their order, as a stack is read from the bottom
    // up, and stands on the highest of them.
    std::optional<Component> stack, base;
    walkcurves(axes, [&](int c, std::int32_t i, float value, float x) {
        if (i == 0) {
            places.restart();
            pc.cumulvalues.hold(c, drawnpoints(c));
            stack.emplace(pc.cumulvalues, axes.stacked, c);
            base.emplace(pc.cumulvalues, 3, c);
            return;
        }
        float sum = value;
        if (c >= 2 && axes.stacked == 1)
            sum += pf.xorigin;
        if (!std::isnan(x)) {
            const std::uint32_t p = places.of(x);
            const bool first = lastcurve[p] != c;
            // A later point of the curve at the same abscissa sees the same
            // earlier curves as its first one.
            const std::uint32_t earlier = first ? filled[p] : filled[p] - 1;
            const Contribution *below = contributions.data() + begins[p];
            for (std::uint32_t r = 0; r < earlier; ++r)
                sum += below[r].value;
            if (earlier > 0)
                base->set(cv.curblock, cv.curpoint, below[earlier - 1].stacked);
            if (first) {
                lastcurve[p] = c;
                contributions[begins[p] + filled[p]++] = {value, sum};
            }
        }
        stack->set(cv.curblock, cv.curpoint, sum);
    });
}

// The stacked value of largest magnitude, its sign kept; ties keep the
// earlier one. Points beyond a curve's own count read 0 and never win.
float largest(const Axes &axes)
{
    float m = pc.cumulvalues(axes.stacked, 1, 1, 1);
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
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
    surfaces::drz.curcurve = dataset::ds.ncurves + 1;
    return m;
}

// One step of the vertical scale: from the origin and the extent of the
// stack. A zero extent is asked about; going on leaves the scale as it was.
enum class Step { Done, Kept, Quit };
Step verticalscale(float origin, float extent)
{
    pf.yorigin = origin;
    if (float(std::fabs(pf.yorigin)) == extent)
        return plot::frame::quitondivision() ? Step::Quit : Step::Kept;
    pf.plottop = 16 * pf.sizefactor;
    pf.sc.yscale = (double(pf.plotheight) - pf.plottop) / (double(extent) - std::fabs(double(pf.yorigin)));
    pf.winyscale[cv.curgraph] = pf.sc.yscale;
    return Step::Done;
}

bool stackvertically(float m)
{
    const bool shifted = frame::yatorigin();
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
    pf.sc.xscale = (double(pf.plotwidth) - (double(pf.sc.labelchars) + 4.5) * messages::resfont.plotfontsize) / span;
    pf.sc.winxscale[cv.curgraph] = pf.sc.xscale;
    if (pf.plotx2 <= 0) {
        pf.xorigin = frame::xatorigin() ? -pf.plotx2 : 0;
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
    if (!frame::namedvariable())
        return;
    const double cell = pf.nonnumcount != 0 ? std::fabs(m) / pf.nonnumcount : std::fabs(m);
    if (frame::namesony()) {
        pf.sc.graphxcat[g] = cell;
        pf.sc.graphxmax[g] = m;
    } else if (frame::namesonx()) {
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
