// The x and y scales. The three y routines share one code path: a YRun says
// which curves are measured and how the zoom and the selection differ from
// the full computation (their start bounds, their weighted points, where the
// results are recorded).
#include "plot/frame/scales.h"

#include "dataset/general.h"
#include "dataset/dataset.h"
#include "dataset/recordaccess.h"
#include "messages/errors.h"
#include "messages/links.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "messages/progress.h"
#include "messages/result.h"
#include "options/plotoptions.h"
#include "platform/companion/notices.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "plot/frame/extremes.h"
#include "plot/frame/frame.h"
#include "plot/frame/links.h"
#include "shell/settingskeys.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace plot::frame {

namespace {

using plot::curves::BlockPoints;
using plot::curves::cv;

// The start values of a range scan, a little inside the Single range.
constexpr float Huge = 3.402823E+38f;

bool isO(const QString &flag)
{
    return flag.toUpper() == u"O";
}

void setstage()
{
    pf.stagefr = QStringLiteral("calcul échelles");
    pf.stageen = QStringLiteral("scales reckoning");
}

// Places the shared loop variables on running point k.
void placeloop(std::int32_t k)
{
    const std::int16_t block = std::int16_t((k - 1) / BlockPoints + 1);
    cv.curblock = block;
    cv.curpoint = k - (std::int32_t(block) - 1) * BlockPoints;
}

// Visits points 1 .. curvepoints - skippoints of curve c a slice of 1,024
// at a time, with the progress line of a long curve and the cancel test
// where each slice starts, where the pacer lets the events run; the shared
// loop variables are on the slice's first point meanwhile and left on the
// last point visited. visit(first, last) is false when the operation was
// cancelled within the slice. False when the operation was cancelled.
constexpr std::int32_t ScanSlice = 1024;

template <class VisitSlice>
bool scanslices(int c, VisitSlice visit)
{
    const std::int32_t n = cv.curvepoints[c] - cv.skippoints;
    const bool longcurve = n > 10000;
    if (longcurve)
        messages::msg.progtotal = n;
    surfaces::drz.curcurve = c;
    messages::ProgressPacer pacer;
    for (std::int32_t k = 1; k <= n; k += ScanSlice) {
        placeloop(k);
        if (longcurve && pacer.due(k))
            scalelinks.showprogress(n, k, k, std::int16_t(c));
        if (messages::testflag(1))
            return false;
        if (!visit(k, std::min(n, k + ScanSlice - 1)))
            return false;
    }
    if (n >= 1)
        placeloop(n);
    return true;
}

// The same point by point for a visit that may call out: the shared loop
// variables on each point as it is visited and the cancel test at every
// point. visit(k, offset, block).
template <class Visit>
bool walkcurve(int c, Visit visit)
{
    return scanslices(c, [&visit](std::int32_t first, std::int32_t last) {
        for (std::int32_t k = first; k <= last; ++k) {
            placeloop(k);
            if (k > first && messages::testflag(1))
                return false;
            visit(k, cv.curpoint, cv.curblock);
        }
        return true;
    });
}

// The extremes of points first..last of a run, or none when the run does
// not hold them all or an extreme is zero (see extremes).
std::optional<Extremes> sliceextremes(const std::vector<float> &run, std::int32_t first, std::int32_t last,
                                      float f)
{
    if (std::size_t(last) >= run.size())
        return std::nullopt;
    const Extremes e = extremes(run.data(), first, last, f);
    if (e.lo == 0 || e.hi == 0)
        return std::nullopt;
    return e;
}

// Row row of curve c of the point table, indexed by running number, when it
// covers points 1..n; null else, and the scan goes through the checked
// access, which raises the error as before.
const std::vector<float> *pointrun(int row, int c, std::int32_t n)
{
    const auto &points = cv.pointtab;
    if (!plot::curves::coversrunning(points, 2, c, n) || points.ubound(1) < row)
        return nullptr;
    return &points.run(row, c);
}

// Element k of a run; what the run does not hold reads 0, as in the table.
template <typename T>
T runat(const std::vector<T> &run, std::int32_t k)
{
    return std::size_t(k) < run.size() ? run[std::size_t(k)] : T{};
}

// --- x ---------------------------------------------------------------------------

// How a computation of the x scale takes its usable width.
struct XRule {
    float bar = 0;      // bar room of vertical histograms
    float fill = 0;     // share of the width without axes
    bool model = false; // a model picture with its own branch
    float axispos = 0;
};

// The x origin and scale for x1..x2 in the modes their signs choose; false
// after failplot. record runs after each mode that computed a scale.
template <class Record>
bool xscalefor(double x1, double x2, const XRule &rule, Record record)
{
    const float width = pf.plotwidth;
    const float digits = countdigits(pf.ydigits);
    if (x1 >= 0) {
        pf.xorigin = isO(pf.sc.xorgatmin) ? float(-x1) : -pf.sc.xshiftval;
        if (!isO(pf.sc.xshift))
            pf.xorigin = 0;
        const float R = float(x2 + pf.xorigin);
        if (R == 0) {
            failplot();
            return false;
        }
        float W = width * rule.fill;
        if (axesdrawn()) {
            W = rule.model && rule.axispos != 0
                    ? width - rule.axispos
                    : width - (pf.sc.labelchars + 4.5f) * messages::resfont.plotfontsize - rule.bar;
        }
        pf.sc.xscale = double(W) / R;
        record();
    }
    if (x2 <= 0) {
        pf.xorigin = isO(pf.sc.xorgatmin) ? float(-x2) : -pf.sc.xshiftval;
        if (!isO(pf.sc.xshift))
            pf.xorigin = 0;
        const float R = float(std::fabs(x1) - pf.xorigin);
        if (R == 0) {
            failplot();
            return false;
        }
        float W = width * rule.fill;
        if (axesdrawn())
            W = rule.model && rule.axispos != 0 ? rule.axispos : width - (digits + 2) * 8 - 13 - rule.bar;
        pf.sc.xscale = double(W) / R;
        record();
    }
    if (x1 < 0 && x2 > 0) {
        // The zoom's origin is set here too: the scale assumes 0.
        pf.xorigin = 0;
        const float P = negativeshare(width, x1, x2);
        const float R = float(std::fabs(x1) + x2);
        float W = width * rule.fill;
        if (width - digits * 8 > P) {
            if (axesdrawn() && rule.model)
                W = rule.axispos == 0 ? width * rule.fill - rule.bar : rule.axispos;
            else if (axesdrawn())
                W = (width - 29) * rule.fill - rule.bar;
        } else if (axesdrawn()) {
            W = width - 29 - digits * 8 - rule.bar;
        }
        pf.sc.xscale = double(W) / R;
        record();
    }
    return true;
}

} // namespace

float negativeshare(float plotwidth, double x1, double x2)
{
    const double a = std::fabs(x1);
    return float(std::floor((plotwidth - 16) * a / (a + std::fabs(x2)) / 8) * 8 + 5);
}

void echellex(float &axispos)
{
    setstage();
    const bool model = dataset::plotsmodel();
    float bar = pf.sc.thickness;
    if (options::histogram() && pf.sc.histdir == u"histvert")
        bar = float(pf.sc.thickness) * dataset::ds.ncurves;
    if (model)
        bar = 0;
    const int g = cv.curgraph;
    const XRule rule{bar, pf.sc.plotfill, model, axispos};
    const bool done = xscalefor(pf.plotx1, pf.plotx2, rule, [g] {
        pf.sc.xscale0 = pf.sc.xscale;
        pf.sc.winxscale[g] = pf.sc.xscale;
    });
    if (!done)
        return;
    pf.sc.graphxmax[g] = pf.plotx2;
    if (namedvariable() && namesonx())
        pf.sc.graphxcat[g] = std::fabs(pf.plotx2) / (pf.nonnumcount != 0 ? pf.nonnumcount : 1);
}

void echellexzoom(double &zx1, double &zx2)
{
    setstage();
    const XRule rule{0, 0.95f, false, 0};
    const bool done = xscalefor(zx1, zx2, rule, [] {
        pf.sc.xscale0 = pf.sc.xscale;
        pf.sc.zoomxscale = pf.sc.xscale;
    });
    if (!done)
        return;
    pf.sc.zoomxmax = float(zx2);
    pf.sc.zoomx1 = zx1;
    pf.sc.zoomx2 = zx2;
    if (namedvariable() && namesonx())
        pf.sc.zoomxcat = std::fabs(zx2) / (pf.nonnumcount != 0 ? pf.nonnumcount : 1);
    pf.sc.zoompending = QStringLiteral("o");
}

void findxrange(int first, int last)
{
    setstage();
    pf.plotx1 = pf.plotx2 = cv.pointtab(1, 1, 1, first);
    for (int c = first; c <= last; ++c) {
        const std::vector<float> *xs = pointrun(1, c, cv.curvepoints[c] - cv.skippoints);
        bool going = true;
        if (xs) {
            float lo = pf.plotx1, hi = pf.plotx2;
            going = scanslices(c, [&](std::int32_t first, std::int32_t last) {
                if (const auto e = sliceextremes(*xs, first, last, 1.0f)) {
                    if (e->lo < lo)
                        lo = e->lo;
                    if (e->hi > hi)
                        hi = e->hi;
                    return true;
                }
                for (std::int32_t k = first; k <= last; ++k) {
                    const float x = runat(*xs, k);
                    if (x < lo)
                        lo = x;
                    if (x > hi)
                        hi = x;
                }
                return true;
            });
            pf.plotx1 = lo;
            pf.plotx2 = hi;
        } else {
            going = walkcurve(c, [c](std::int32_t, std::int32_t offset, int block) {
                const float x = cv.pointtab(1, offset, block, c);
                if (x < pf.plotx1)
                    pf.plotx1 = x;
                if (x > pf.plotx2)
                    pf.plotx2 = x;
            });
        }
        if (!going)
            return;
    }
}

// --- y ---------------------------------------------------------------------------

namespace {

enum class YKind { Full, Zoom, Selection };

struct YRun {
    YKind kind = YKind::Full;
    int first = 1, last = 0;  // the curves measured and transformed
    float axispos = 0;
    bool full() const { return kind == YKind::Full; }
    bool zoom() const { return kind == YKind::Zoom; }
};

bool semilog()
{
    return pf.semilogmode == u"semilog";
}

QString shortest(double value, bool single)
{
    char text[32];
    const auto end = single ? std::to_chars(text, text + sizeof text, float(value)).ptr
                            : std::to_chars(text, text + sizeof text, value).ptr;
    return QString::fromLatin1(text, int(end - text));
}

void growcurvetables()
{
    const int n = dataset::ds.ncurves;
    if (pf.sc.curveymin.size() < n + 1) {
        pf.sc.curveymin.redim(0, n, true);
        pf.sc.curveymax.redim(0, n, true);
    }
}

// The jump notification of one point: a line for the bound that grew or
// fell tenfold. Its first line is message 919 for the full computation.
struct Jumps {
    QString text;
    bool any = false;
    void add(int which, int c, std::int32_t k, double bound, double before, bool single)
    {
        text += QLatin1Char('\n') + messages::msgtext(which) + messages::msgtext(925) + QLatin1Char(' ')
                + messages::msgtext(577) + QString::number(c) + QStringLiteral(" point : ")
                + QString::number(k) + QLatin1Char(' ') + messages::msgtext(922) + QLatin1Char(' ')
                + shortest(bound, single) + QStringLiteral(" ; ") + shortest(before, true);
        any = true;
    }
};

// Whether no point of a slice moves the bounds lo..hi: then no point of it
// gives a jump line and the curve's extremes take the slice's; else the
// slice is walked point by point. A bound out of the Single range is
// walked too: its single copy, being infinite, takes part in the jump test.
bool quietslice(const std::vector<float> &ys, std::int32_t first, std::int32_t last, float f, double lo,
                double hi, float &cmin, float &cmax)
{
    if (!std::isfinite(float(lo)) || !std::isfinite(float(hi)))
        return false;
    const auto e = sliceextremes(ys, first, last, f);
    if (!e || e->lo < lo || e->hi > hi)
        return false;
    if (e->hi > cmax)
        cmax = e->hi;
    if (e->lo < cmin)
        cmin = e->lo;
    return true;
}

// Steps 6 and 7: the weighted range of every measured curve. False when
// cancelled.
bool rangescan(const YRun &run, double &y1, double &y2)
{
    Jumps jumps;
    if (!run.zoom()) {
        y1 = Huge;
        y2 = -Huge;
        jumps.text = messages::msgtext(919);
    }
    const bool notify = cv.totalpoints > 2000;
    const bool single = !run.zoom();
    for (int c = run.first; c <= run.last; ++c) {
        // The curve's extremes in locals, stored after its walk (also when
        // cancelled): nothing reads them during it; so are the bounds
        // before the last point.
        float cmax = -Huge, cmin = Huge;
        float pmax = pf.sc.prevymax, pmin = pf.sc.prevymin;
        // The bounds in locals too, given back after the walk.
        double lo = y1, hi = y2;
        // Inlined in both walks below: it is their whole work per point.
        const auto measure = [&](int k, float v) __attribute__((always_inline)) {
            if (v > cmax)
                cmax = v;
            if (v < cmin)
                cmin = v;
            const bool lower = v < lo, higher = v > hi;
            if (lower)
                lo = v;
            if (higher)
                hi = v;
            if (!notify)
                return;
            // A bound that did not move gives a ratio of 1, unless the
            // single it was kept in overflowed.
            if ((higher || std::isinf(pmax)) && pmax != 0 && pmax != -Huge && hi / pmax > 10)
                jumps.add(920, c, k, hi, pmax, single);
            if ((lower || std::isinf(pmin)) && pmin != 0 && pmin != Huge && lo / pmin < 0.1)
                jumps.add(921, c, k, lo, pmin, single);
        };
        const std::int32_t n = cv.curvepoints[c] - cv.skippoints;
        // One factor for the curve, and its ordinates and zoom flags in
        // runs: the scan calls out to nothing per point.
        const std::optional<float> factor = scalelinks.curvefactor(c);
        const std::vector<float> *ys = factor ? pointrun(2, c, n) : nullptr;
        const bool flagged = !run.zoom() || plot::curves::coversrunning(cv.inzoom, 1, c, n);
        bool going = true;
        if (ys && flagged) {
            const float f = *factor;
            const std::vector<std::int16_t> &inzoom = std::as_const(cv.inzoom).run(1, c);
            const bool zoom = run.zoom();
            going = scanslices(c, [&](std::int32_t first, std::int32_t last) {
                if (!zoom && quietslice(*ys, first, last, f, lo, hi, cmin, cmax)) {
                    pmax = float(hi);
                    pmin = float(lo);
                    return true;
                }
                for (std::int32_t k = first; k <= last; ++k) {
                    pmax = float(hi);
                    pmin = float(lo);
                    const float v = f * runat(*ys, k);
                    if (zoom && runat(inzoom, k) != 1)
                        continue;
                    measure(k, v);
                }
                return true;
            });
        } else {
            going = walkcurve(c, [&](std::int32_t k, std::int32_t offset, int block) {
                pmax = float(hi);
                pmin = float(lo);
                const float v = scalelinks.weightfactor(c, k) * cv.pointtab(2, offset, block, c);
                if (run.zoom() && cv.inzoom(offset, block, c) != 1)
                    return;
                measure(k, v);
            });
        }
        y1 = lo;
        y2 = hi;
        pf.sc.prevymax = pmax;
        pf.sc.prevymin = pmin;
        pf.sc.curveymax[c] = cmax;
        pf.sc.curveymin[c] = cmin;
        if (!going)
            return false;
    }
    if (jumps.any)
        messages::msgbox(0, jumps.text, ui::vbInformation, messages::msgtext(11));
    return true;
}

// Step 9: whether two curves differ in magnitude beyond the band lo..hi.
// A curve with no point in a zoom still holds the scan's start values as
// its extremes; compared, they would always fall out of the band, so such
// a curve takes no part in the zoom's test.
bool outofband(const YRun &run, float lo, float hi)
{
    const auto out = [lo, hi](float a, float b) {
        const float r = float(std::fabs(double(a) / b));
        return !(lo <= r && r <= hi);
    };
    const auto &mn = pf.sc.curveymin;
    const auto &mx = pf.sc.curveymax;
    const auto takespart = [&](int c) {
        return cv.curvepoints[c] != 0 && !(run.zoom() && mn[c] == Huge && mx[c] == -Huge);
    };
    for (int c1 = run.first; c1 <= run.last; ++c1) {
        if (!takespart(c1))
            continue;
        for (int c2 = 1; c2 <= dataset::ds.ncurves; ++c2) {
            if (!takespart(c2))
                continue;
            if (mx[c2] > 0 && mx[c1] != 0) {
                if (out(mx[c1], mx[c2]))
                    return true;
            } else if (mn[c2] != 0 && mn[c1] != 0 && out(mn[c1], mn[c2])) {
                return true;
            }
            if (mn[c2] != 0 && mx[c1] != 0 && out(mx[c1], mn[c2]))
                return true;
            if (mn[c2] == 0 && mx[c1] != 0 && out(mx[c1], 1))
                return true;
            if (mx[c2] == 0 && mn[c1] != 0 && out(mn[c1], 1))
                return true;
            if (mn[c2] == 0 && mn[c1] != 0 && out(mn[c1], 1))
                return true;
            if (mx[c2] == 0 && mx[c1] != 0 && out(mx[c1], 1))
                return true;
        }
    }
    return false;
}

// Step 10: a stored y strictly between -1 and 1 (not 0) rules logarithms out.
bool hasfraction(const YRun &run)
{
    for (int c = run.first; c <= run.last; ++c) {
        const std::int32_t n = cv.curvepoints[c] - cv.skippoints;
        const std::vector<float> *ys = pointrun(2, c, n);
        for (std::int32_t k = 1; k <= n; ++k) {
            const int block = (k - 1) / BlockPoints + 1;
            const float y = ys ? runat(*ys, k) : cv.pointtab(2, k - (block - 1) * BlockPoints, block, c);
            const float a = std::fabs(y);
            if (a > 0 && a < 1)
                return true;
        }
    }
    return false;
}

void closeselection()
{
    pf.selhandle = companion::showsel(pf.selmode, shell::ascof(shell::shell.langletter),
                                      shell::shell.scrwidth, 0, pf.selstate);
    pf.selopen = QStringLiteral("n");
}

// Step 11: the question of the semilogarithmic axis. False on abandon.
bool askaxis(int weightpass)
{
    pf.ydigits = 8;
    if (!selectionopen() || weightpass == 0) {
        pf.selhandle = companion::showsel(pf.selmode, shell::ascof(shell::shell.langletter),
                                          shell::shell.scrwidth, 1, pf.selstate);
        pf.selopen = QStringLiteral("o");
    }
    std::int16_t work = 0;
    const std::int16_t answer = companion::showsel4(0, work);
    if (answer == 0) {
        pf.semilogmode.clear();
        dataset::refreshgeneralrec();
        pf.ydigits = dataset::ds.generalbuf.ydigits;
    } else if (answer == 1) {
        pf.semilogmode = QStringLiteral("semilog");
    } else if (answer == 9) {
        messages::setcancel();
        return false;
    }
    pf.sc.semilogasked = QStringLiteral("o");
    return true;
}

// Step 13: the logarithms of the loaded y of the measured curves into the
// frame's copy; pointtab keeps the loaded values.
void takelogs(const YRun &run)
{
    auto &logs = pf.sc.logtab;
    const auto &points = cv.pointtab;
    if (logs.empty() || logs.ubound(1) != points.ubound(2) || logs.ubound(2) != points.ubound(3)
        || logs.ubound(3) != points.ubound(4))
        logs.redim({points.ubound(2), points.ubound(3), points.ubound(4)});
    for (int c = run.first; c <= run.last; ++c) {
        const std::int32_t n = cv.curvepoints[c] - cv.skippoints;
        const std::vector<float> *ys = pointrun(2, c, n);
        for (std::int32_t k = 1; k <= n; ++k) {
            const int block = (k - 1) / BlockPoints + 1;
            const std::int32_t offset = k - (block - 1) * BlockPoints;
            const float y = ys ? runat(*ys, k) : points(2, offset, block, c);
            float log = 0;
            if (y > 0) {
                log = std::log(y);
            } else if (y < 0) {
                log = std::log(-y);
                cv.ynegpoint(offset, block, c) = -1;
            }
            logs(offset, block, c) = log;
        }
    }
}

// A point the sign table does not hold reads 0 already, so only the points
// it holds are cleared: a plot on a linear axis makes no sign table.
void clearnegatives(const YRun &run)
{
    auto &signs = cv.ynegpoint;
    for (int c = run.first; c <= run.last; ++c) {
        const std::int32_t n = cv.curvepoints[c] - cv.skippoints;
        if (n < 1)
            continue;
        // The widest offset and the last point: an index outside the
        // table's bounds is error 9, as for any point.
        const int lastblock = (n - 1) / BlockPoints + 1;
        (void)std::as_const(signs)(std::min<std::int32_t>(n, BlockPoints), 1, c);
        (void)std::as_const(signs)(n - (lastblock - 1) * BlockPoints, lastblock, c);
        std::vector<std::int16_t> &held = signs.run(1, c);
        const std::size_t end = std::min(held.size(), std::size_t(n) + 1);
        if (end > 1)
            std::fill(held.begin() + 1, held.begin() + std::ptrdiff_t(end), std::int16_t(0));
    }
}

double logbound(double y, std::int16_t &negflag)
{
    if (y > 0)
        return std::log(y);
    if (y < 0) {
        negflag = -1;
        return std::log(-y);
    }
    return 0;
}

// The span of a semilogarithmic axis of one sign above its origin. A zero
// origin sits at ln Y = 0, as the labels and the curves place it, so the
// span is the bound itself; a D not above 0 is an empty range.
double semilogspan(double bound)
{
    const double origin = std::fabs(pf.yorigin);
    if (origin == 0) {
        if (!(bound > 0))
            runtime::raise(runtime::err::DivisionByZero);
        return bound;
    }
    const double inner = std::exp(bound) - std::exp(origin);
    if (!(inner > 0))
        runtime::raise(runtime::err::InvalidCall);
    return std::log(inner);
}

double divide(double numerator, double span)
{
    if (span == 0)
        runtime::raise(runtime::err::DivisionByZero);
    return numerator / span;
}

void recordscale(const YRun &run)
{
    pf.sc.yscale0 = pf.sc.yscale;
    if (run.zoom())
        pf.sc.zoomyscale = pf.sc.yscale;
    else
        pf.winyscale[cv.curgraph] = pf.sc.yscale;
}

// Steps 15 to 17: the y origin, top margin and scale. False on abandon.
bool yscalefor(const YRun &run, double y1, double y2)
{
    const bool model = run.full() && dataset::plotsmodel();
    const float fill = run.full() ? pf.sc.plotfill : 0.95f;
    const auto room = [] { return pf.plotheight - pf.plottop - pf.sc.ybarroom; };
    if (y1 >= 0 && pf.y1neg == 0) {
        pf.yorigin = yatorigin() ? float(-y1) : 0;
        if (pf.yorigin + y2 == 0 && quitondivision())
            return false;
        pf.plottop = scalelinks.scaledmargin(16);
        if (!semilog()) {
            const double D = y2 - std::fabs(pf.yorigin);
            double top = axesdrawn() ? room() : pf.plotheight * fill;
            if (axesdrawn() && model && run.axispos != 0)
                top = run.axispos;
            pf.sc.yscale = divide(top, D);
        } else {
            pf.sc.yscale = divide(axesdrawn() ? room() : pf.plotheight * fill, semilogspan(y2));
        }
        recordscale(run);
    }
    if (y2 <= 0 || pf.y2neg == -1) {
        pf.yorigin = yatorigin() ? float(-y2) : 0;
        if (std::fabs(y1) - pf.yorigin == 0 && quitondivision())
            return false;
        pf.plottop = scalelinks.scaledmargin(16);
        if (!semilog()) {
            const double D = std::fabs(y1) - std::fabs(pf.yorigin);
            double top = axesdrawn() ? room() : pf.plotheight * fill;
            if (axesdrawn() && model && run.axispos != 0)
                top = pf.plotheight - run.axispos;
            pf.sc.yscale = divide(top, D);
        } else {
            pf.sc.yscale = divide(axesdrawn() ? room() : pf.plotheight * fill, semilogspan(std::fabs(y1)));
        }
        recordscale(run);
    }
    if ((y1 < 0 || pf.y1neg == -1) && y2 > 0 && pf.y2neg == 0) {
        // The twins set the origin too: the span below assumes 0.
        pf.yorigin = 0;
        pf.plottop = scalelinks.scaledmargin(24);
        const double D = std::fabs(y1) + std::fabs(y2);
        double top = axesdrawn() ? room() : pf.plotheight * fill;
        if (axesdrawn() && model && !semilog())
            top = run.axispos == 0 ? pf.plotheight : run.axispos;
        pf.sc.yscale = divide(top, D);
        recordscale(run);
    }
    return true;
}

void recordwindow(const YRun &run, double y2)
{
    auto &sc = pf.sc;
    const bool namedy = namedvariable() && namesony();
    const double cat = std::fabs(y2) / (pf.nonnumcount != 0 ? pf.nonnumcount : 1);
    if (run.zoom()) {
        if (namedy)
            sc.zoomycat = cat;
        sc.zoomyorigin = pf.yorigin;
        sc.zoomymax = float(y2);
        sc.zoomnonnum = pf.nonnum;
        sc.zoomnonnumaxis = pf.nonnumaxis;
        sc.zoomplotwidth = pf.plotwidth;
        sc.zoomplotheight = pf.plotheight;
        sc.zoomplottop = pf.plottop;
        sc.zoomxshift = sc.xshift.toUpper();
        sc.zoomyshift = sc.yshift.toUpper();
        return;
    }
    const int g = cv.curgraph;
    if (namedy)
        sc.graphycat[g] = cat;
    pf.winyorigin[g] = pf.yorigin;
    sc.graphymax[g] = float(y2);
    sc.winnonnum[g] = pf.nonnum;
    sc.winnonnumaxis[g] = pf.nonnumaxis;
    sc.winplotwidth[g] = pf.plotwidth;
    sc.winplotheight[g] = pf.plotheight;
    sc.winplottop[g] = pf.plottop;
    sc.winxshift[g] = sc.xshift.toUpper();
    sc.winyshift[g] = sc.yshift.toUpper();
}

// The end of a full computation: no run word, the prompt window's normal size.
void endrun()
{
    pf.sc.runon.clear();
    messages::links.f3v2(0) = 0;
}

// Step 4a: the modules whose y bounds are given, not measured.
bool boundsgiven()
{
    const QString &word = shell::shell.modword;
    return word == u"progsuit5" || (word == u"entry" && dataset::ds.fileopt == u"M")
           || (word == u"center" && pf.sc.fracstate.startsWith(u'o'));
}

// Steps 1 to 19 for the run, on y1 and y2.
void yscalerun(const YRun &run, double &y1, double &y2)
{
    setstage();
    const float hi = shell::cmds.logratio != 0 ? shell::cmds.logratio : 1000.0f;
    const float lo = shell::cmds.logratio != 0 ? shell::cmds.logfactor : 0.001f;
    if (!run.full()) {
        pf.y1neg = 0;
        pf.y2neg = 0;
    }
    if (!run.zoom()) {
        const bool horizontal = options::histogram() && pf.sc.histdir == u"histhori";
        pf.sc.ybarroom = horizontal ? pf.sc.thickness * dataset::ds.ncurves : pf.sc.thickness;
        if (run.full()) {
            pf.sc.plotfill = dataset::plotsmodel() ? 1.0f : 0.95f;
            if (dataset::plotsmodel())
                pf.sc.ybarroom = 0;
        }
    }
    const int w = isweightpass(0);
    scalelinks.setweightmode(w);
    const int wfirst = run.kind == YKind::Selection ? run.first : 1;
    const int wlast = run.kind == YKind::Selection ? run.last : dataset::ds.ncurves;
    for (int c = wfirst; c <= wlast; ++c)
        cv.ycoef[c] = w == 1 ? 1.0f : cv.curveweight[c];

    bool measure = true;
    if (run.full()) {
        if (boundsgiven())
            measure = false;
        else if (shell::shell.modword != u"entry" && w != 0 && pf.sc.rescaley != u"o") {
            endrun();  // the weighted pass keeps its scales
            return;
        }
    }
    bool y2positive = y2 > 0;
    if (measure) {
        if (semilog()) {
            pf.y1neg = 0;
            pf.y2neg = 0;
            clearnegatives(run);
        }
        growcurvetables();
        if (!rangescan(run, y1, y2))
            return;
        pf.sc.ymin = y1;
        pf.sc.ymax = y2;
        bool proposed = outofband(run, lo, hi);
        if (proposed && hasfraction(run)) {
            proposed = false;
            if (pf.sc.lowyshown != u"o") {
                messages::msgbox(0, messages::msgtext(987), ui::vbInformation, QStringLiteral("information"));
                pf.sc.lowyshown = QStringLiteral("o");
            }
        }
        if (proposed && pf.sc.semilogasked == u"n" && !askaxis(w))
            return;
        closeselection();
        y2positive = y2 > 0;
        if (semilog()) {
            takelogs(run);
            y1 = logbound(y1, pf.y1neg);
            y2 = logbound(y2, pf.y2neg);
        }
    }
    if (y1 == 0 && y2 == 0 && !(semilog() && y2positive)) {
        // A flat line at 0 is laid out on the range 0 to 1, as any other set
        // is on its own: the frame keeps its margins and the labels read 0
        // at the line.
        messages::msgbox(0, messages::msgtext(210), ui::vbExclamation, messages::msgtext(37));
        y2 = 1;
    }
    if (!yscalefor(run, y1, y2))
        return;
    recordwindow(run, y2);
    surfaces::drz_mousepointer(0, 0, 0);
    if (run.full())
        endrun();
}

} // namespace

void echelley(float &y1, float &y2, float &axispos)
{
    YRun run;
    run.last = dataset::ds.ncurves;
    run.axispos = axispos;
    double a = y1, b = y2;
    // The bounds measured so far go back also after a cancel or a failure.
    struct Back {
        float &y1, &y2;
        double &a, &b;
        ~Back()
        {
            y1 = float(a);
            y2 = float(b);
        }
    } back{y1, y2, a, b};
    yscalerun(run, a, b);
}

void echelleyzoom(double &zy1, double &zy2)
{
    YRun run;
    run.kind = YKind::Zoom;
    run.last = dataset::ds.ncurves;
    yscalerun(run, zy1, zy2);
    pf.sc.zoomy1 = zy1;
    pf.sc.zoomy2 = zy2;
}

void echelleyopt(int first, int last)
{
    YRun run;
    run.kind = YKind::Selection;
    run.first = first;
    run.last = last;
    double a = pf.ploty1, b = pf.ploty2;
    struct Back {
        double &a, &b;
        ~Back()
        {
            pf.ploty1 = float(a);
            pf.ploty2 = float(b);
        }
    } back{a, b};
    yscalerun(run, a, b);
}

QString stagetext()
{
    return shell::french() ? pf.stagefr : pf.stageen;
}

float ploty(std::int32_t offset, int block, int curve)
{
    if (semilog() && !pf.sc.logtab.empty())
        return pf.sc.logtab(offset, block, curve);
    return cv.pointtab(2, offset, block, curve);
}

bool quitondivision()
{
    const auto answer = messages::msgask(messages::msgtext(211), ui::vbYesNo + ui::vbExclamation,
                                         QStringLiteral("traçage/plotting"));
    if (answer != ui::vbYes)
        return false;
    messages::setcancel();
    return true;
}

} // namespace plot::frame
