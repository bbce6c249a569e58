// The drawing aids of the curve pass and the y scale: how a point's ordinate
// is weighted, the running totals of the "cumul" option with their scale,
// the curves of that option, the base of a stacked bar and the palette entry
// of a curve.
#include "plot/curves/aids.h"

#include "plot/curves/curves.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "plot/frame/frame.h"
#include "plot/frame/scales.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <unordered_map>

namespace plot::curves {

namespace {

using plot::frame::pf;

// The window x of the points of the curves stacked so far: for each x, the
// lowest curve that has a point there. Built as the pass goes from curve to
// curve, so that each point is looked up in constant time.
struct StackIndex {
    std::unordered_map<float, int> lowestcurve;
    int indexed = 0;          // curves 1..indexed are in the map
    int lastcurve = 0;        // the curve and point asked last
    std::int64_t lastpoint = 0;
};
StackIndex stackindex;

std::int32_t drawnpoints(int c)
{
    return cv.curvepoints[c] - cv.skippoints;
}

void indexcurve(int c)
{
    const std::vector<float> &xs = cv.winptx.run(1, c);
    const std::int32_t n = drawnpoints(c);
    for (std::int32_t k = 1; k <= n; ++k) {
        // A point the table does not hold reads 0.
        const float x = std::size_t(k) < xs.size() ? xs[std::size_t(k)] : 0.0f;
        stackindex.lowestcurve.try_emplace(x, c);
    }
}

std::int32_t runningpoint()
{
    return (cv.curblock - 1) * BlockPoints + cv.curpoint;
}

double scaledivision(double span)
{
    if (span == 0)
        runtime::raise(runtime::err::DivisionByZero);
    return (pf.plotheight - pf.plottop) / span;
}

} // namespace

void setweightmode(std::int16_t mode)
{
    const bool pointweights =
        weighted() && mode != 1 && (mode != 0 || pf.passkind != u"final");
    cv.usecurvefactor = pointweights ? 0 : -1;
}

std::int16_t hasweightat(int c, float x)
{
    const std::vector<float> &xs = cv.weighttab.run(1, c);
    const std::int32_t last = std::min<std::int32_t>(cv.maxweights, std::int32_t(xs.size()) - 1);
    for (std::int32_t i = 1; i <= last; ++i)
        if (xs[std::size_t(i)] == x)
            return 1;
    // Weight records beyond those held read 0.
    return x == 0 && last < cv.maxweights ? 1 : 0;
}

float weightfactor(int c, std::int32_t k)
{
    if (cv.usecurvefactor != 0)
        return cv.ycoef[c];
    const float x = cv.pointtab(1, cv.curpoint, cv.curblock, c);
    if (k != dataset::ds.storedpoints[c] || hasweightat(c, x) == 1)
        return plot::frame::pointweight(c, k == 1 ? 1 : 0, x);
    return cv.ycoef[c];
}

std::optional<float> curvefactor(int c)
{
    if (cv.usecurvefactor != 0)
        return cv.ycoef[c];
    return std::nullopt;
}

void runningtotals()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    float extreme = 0;
    scope.step([&] {
        cv.runtotals.redim({int(cv.blockdim), int(std::max<std::int16_t>(cv.nblocks, 1)), int(dataset::ds.ncurves)});
        const std::int16_t wp = plot::frame::isweightpass(0);
        const bool pointweights =
            weighted() && wp != 1 && (pf.passkind != u"final" || wp != 0);
        cv.usecurvefactor = pointweights ? 0 : -1;
        bool first = true;
        for (int c = 1; c <= dataset::ds.ncurves; ++c) {
            cv.ycoef[c] = weighted() && wp == 0 ? cv.curveweight[c] : 1.0f;
            const std::int32_t n = drawnpoints(c);
            cv.runtotals.hold(c, n);
            std::vector<float> &totals = cv.runtotals.run(1, c);
            // The total runs over the whole curve, across its blocks.
            float total = 0;
            for (std::int32_t k = 1; k <= n; ++k) {
                pointplace(k, cv.curblock, cv.curpoint);
                const float w = weightfactor(c, k);
                const float y = cv.pointtab(2, cv.curpoint, cv.curblock, c);
                total = k == 1 ? w * y : total + w * y;
                if (std::size_t(k) < totals.size())
                    totals[std::size_t(k)] = total;
                else
                    cv.runtotals(cv.curpoint, cv.curblock, c) = total;
                if (first || std::fabs(total) > std::fabs(extreme))
                    extreme = total;
                first = false;
            }
        }
    });
    if (scope.abandoned())
        return;
    const int w = cv.curgraph;
    const float e = extreme;
    const bool shifted = frame::yatorigin();
    if (e >= 0 && pf.y1neg != -1) {
        pf.plottop = 16 * pf.sizefactor;
        pf.yorigin = shifted ? -pf.ploty1 : 0;
        if (float(std::fabs(pf.yorigin)) == e && plot::frame::quitondivision())
            return;
        scope.step([&] { pf.sc.yscale = scaledivision(double(e) - std::fabs(pf.yorigin)); });
        if (scope.abandoned())
            return;
        pf.winyscale[w] = pf.sc.yscale;
    }
    if (!(e > 0 && pf.y2neg != -1)) {
        pf.plottop = 16 * pf.sizefactor;
        pf.yorigin = shifted ? -pf.ploty2 : 0;
        if (float(std::fabs(pf.yorigin)) == std::fabs(e) && plot::frame::quitondivision())
            return;
        scope.step([&] { pf.sc.yscale = scaledivision(std::fabs(double(e)) - std::fabs(pf.yorigin)); });
        if (scope.abandoned())
            return;
        pf.winyscale[w] = pf.sc.yscale;
    }
    if (frame::namedvariable() && (frame::namesonx() || frame::namesony())) {
        pf.sc.graphycat[w] = pf.nonnumcount != 0 ? std::fabs(e) / pf.nonnumcount : std::fabs(e);
        pf.sc.graphymax[w] = e;
    }
    surfaces::drz_mousepointer(0, 0, 0);
}

std::int16_t iscumulcurve(int c)
{
    const auto &table = cv.cumulcurves;
    if (table.size() == 0 || c < table.lbound() || c > table.ubound())
        return 0;
    return table[c] == 1 ? 1 : 0;
}

void resetstackindex()
{
    stackindex = {};
}

float stackbase(int c)
{
    if (c < 2)
        return pf.plotbottom;
    const std::int64_t point = runningpoint();
    // A lower curve, or a point of the same curve again, starts a new pass
    // whose window x may differ: the index is built afresh.
    if (c < stackindex.lastcurve || (c == stackindex.lastcurve && point <= stackindex.lastpoint)
        || stackindex.indexed >= c)
        resetstackindex();
    stackindex.lastcurve = c;
    stackindex.lastpoint = point;
    while (stackindex.indexed < c - 1)
        indexcurve(++stackindex.indexed);
    const float x = cv.winptx(cv.curpoint, cv.curblock, c);
    const auto found = stackindex.lowestcurve.find(x);
    if (found != stackindex.lowestcurve.end() && found->second < c)
        return cv.stacktop(cv.curpoint, cv.curblock, c);
    return pf.plotbottom;
}

std::int16_t curvepalidx(int c)
{
    cv.curvepal[c] = cv.coloropt != 0 ? cv.reccolor[c] : std::int16_t(c % 139);
    return cv.blackwhite == u"O" ? 0 : cv.curvepal[c];
}

} // namespace plot::curves
