// One curve on its plot window: the window and paper coordinates of every
// point, and the point drawn as the plot type asks (dot, mark, bar, needle,
// thin, thick or 3-D segment, surface polygon). Curves drawn only as pixels
// and thin segments in a thin pen go through the batched runs instead.
#include "plot/content/onecurve.h"

#include "plot/content/content.h"

#include "dataset/state.h"
#include "plot/content/bands.h"
#include "plot/content/curvewalk.h"
#include "shell/flags.h"

#include "messages/errors.h"
#include "messages/progress.h"
#include "options/plotoptions.h"
#include "plot/curves/curves.h"
#include "plot/frame/frame.h"
#include "plot/frame/surface.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace plot::content {

namespace {

using plot::curves::cv;
using plot::frame::pf;
using surfaces::drz;

constexpr float Pi = 3.1415927f;

using shell::isO;

// A polygon vertex: the nearest 16-bit integer (halves to even), error 6
// beyond the range, or the nearest value inside it when saturating.
int vertex(float value, bool saturate)
{
    if (!saturate)
        return runtime::CInt(value);
    if (std::isnan(value))
        return 0;
    return int(std::clamp(std::nearbyint(double(value)), -32768.0, 32767.0));
}

// The logarithm of |y| of a point on a semilogarithmic axis: the y scale's
// copy when it holds one, else taken from the loaded value.
float storedlog(std::int32_t offset, int block, int c)
{
    if (!pf.sc.logtab.empty())
        return pf.sc.logtab(offset, block, c);
    const float y = cv.pointtab(2, offset, block, c);
    return y == 0 ? 0.0f : float(std::log(std::fabs(double(y))));
}

// The window x of abscissa x and the window y of ordinate y, in the
// precision the plot has always placed them with: the walk's steps and its
// plain thin run place their points through these alone. The frame's
// origins and scales are read once, into the place, so that a loop over the
// points keeps them in registers.
struct WindowPlace {
    float left, bottom, w;
    float xorigin = pf.xorigin, yorigin = pf.yorigin;
    double xscale = pf.sc.xscale, yscale = pf.sc.yscale;

    float x(float x) const { return float(left + (xorigin + x) * xscale); }
    float y(float y, float s) const { return float(bottom + (yorigin + y) * w * yscale * s); }
};

float windowx(float left, float x)
{
    return WindowPlace{left, 0, 0}.x(x);
}
float windowy(float bottom, float y, float w, float s)
{
    return WindowPlace{0, bottom, w}.y(y, s);
}

// The window points of running points first..last, their abscissae,
// ordinates and sign flags read from the runs as they lie; a point whose
// flag is 0 goes up the window (Signed false: every flag is 0).
template <bool Signed>
void placepoints(surfaces::RunPoint *out, const WindowPlace &place, const float *xs, const float *ys,
                 const std::int16_t *negatives, std::int32_t first, std::int32_t last)
{
    for (std::int32_t k = first; k <= last; ++k) {
        const float s = !Signed || negatives[k] == 0 ? -1.0f : 1.0f;
        *out++ = {place.x(xs[k]), place.y(ys[k], s)};
    }
}

// The walk of one call of courbe2.
class CurveWalk {
public:
    CurveWalk(int &graph, int draw) : graph_(graph), draw_(draw), c_(drz.curcurve) {}
    void run();

private:
    void step();
    void coordinates(std::int32_t i);
    void xof();
    void sety(float wy);
    void yof(std::int32_t i);
    void semilogy();
    // False when the walk ends (cancelled).
    bool drawpoint(std::int32_t i);
    bool thinsegment(std::int32_t i);
    void polygon(std::int32_t i, bool saturate);
    void polygonstep(std::int32_t i);
    bool batchable() const;
    bool plainthin() const;
    void plainwalk(std::int32_t n, messages::ErrorScope &scope, messages::ProgressPacer &pacer);
    void plainpoints(std::int32_t last);
    bool plainrun(const WindowPlace &place, std::int32_t last);
    float wx(std::int32_t p, int b) const
    {
        return runs_.on() ? runs_.winx(walk::Runs::running(p, b)) : cv.winptx(p, b, c_);
    }
    float wy(std::int32_t p, int b) const
    {
        return runs_.on() ? runs_.winy(walk::Runs::running(p, b)) : cv.winpty(p, b, c_);
    }
    // The window point of the current point and of the point before it
    // (the last one inside a complete selection rectangle), from the tables
    // or, when the walk keeps no window coordinates, from the walk itself.
    QPointF here() const
    {
        return kept_ ? QPointF(wx(cv.curpoint, cv.curblock), wy(cv.curpoint, cv.curblock)) : here_;
    }
    QPointF before() const
    {
        return kept_ ? QPointF(wx(cv.prevpoint, cv.prevblock), wy(cv.prevpoint, cv.prevblock)) : before_;
    }

    // The plot-type and option flags of the walk, read once: they hold
    // for the whole curve.
    struct Flags {
        bool semilog = false, vertical = false, horizontal = false;
        bool histo = false, stack = false, linehisto = false, scatter = false, segments = false;
        bool thin = false, thick = false, threed = false, surface = false, polyfill = false;
        bool marks = false, bars = false, paper = false;
    };
    static Flags flags();

    int &graph_;
    int draw_;
    int c_;
    int pd_ = 0;
    float ly_ = 0;
    int side_ = 0;
    bool ended_ = false;
    bool cumul_ = false;
    // The running number of the preceding point as placed for the point.
    std::int32_t prevk_ = 0;
    walk::ThinRun *batch_ = nullptr;
    std::int32_t i_ = 0;
    bool selection_ = false;
    walk::InsideTracker inside_;
    // The window x of the point, kept until its y is written beside it.
    float winx_ = 0;
    // Whether the window coordinates go into the tables. A curve drawn
    // through the batched runs alone has no reader for them after its walk:
    // the walk then holds only the current point, the one before it and the
    // last one inside the selection rectangle.
    bool kept_ = true;
    // The curve's one weight factor, read once, when its points take no
    // weights of their own.
    std::optional<float> factor_;
    QPointF here_, before_, last_, insidepoint_;
    Flags f_;
    walk::Runs runs_;
};

void CurveWalk::xof()
{
    const float thickness = pf.sc.thickness;
    float ox = (f_.vertical && f_.histo) || f_.linehisto ? float(c_ - 1) * thickness : 0;
    float x = 0;
    if (f_.vertical || !f_.stack) {
        x = runs_.on() ? runs_.x(i_) : cv.pointtab(1, cv.curpoint, cv.curblock, c_);
    } else {
        ox = 0;
        x = pc.cumulvalues(1, cv.curpoint, cv.curblock, c_);
    }
    const float wx = windowx(pf.sc.plotleft + ox, x);
    if (runs_.on())
        winx_ = wx;
    else
        cv.winptx(cv.curpoint, cv.curblock, c_) = wx;
    if (f_.paper) {
        const float px = float((pf.paperleft + ox * pf.paperxfactor) + (pf.xorigin + x) * pf.sc.paperxscale);
        if (runs_.on())
            runs_.setpaperx(i_, px);
        else
            cv.paperptx(cv.curpoint, cv.curblock, c_) = px;
    }
}

void CurveWalk::sety(float wy)
{
    if (runs_.on()) {
        if (kept_)
            runs_.setwin(i_, winx_, wy);
        else
            here_ = QPointF(winx_, wy);
        if (f_.paper)
            runs_.setpapery(i_, wy);
        return;
    }
    cv.winpty(cv.curpoint, cv.curblock, c_) = wy;
    if (f_.paper)
        cv.paperpty(cv.curpoint, cv.curblock, c_) = wy;
}

void CurveWalk::yof(std::int32_t i)
{
    if (f_.semilog) {
        semilogy();
        return;
    }
    const std::int32_t p = cv.curpoint;
    const int b = cv.curblock;
    const std::int16_t negative = runs_.on() ? runs_.negative(i_) : std::int16_t(cv.ynegpoint(p, b, c_));
    const float s = negative == 0 ? -1.0f : 1.0f;
    const double yscale = pf.sc.yscale;
    if (f_.horizontal || !f_.stack) {
        const float w = factor_ ? *factor_ : plot::curves::weightfactor(c_, i);
        const float oy = f_.horizontal && f_.histo ? float(c_ - 1) * pf.sc.thickness : 0;
        const float y = runs_.on() ? runs_.y(i_) : cv.pointtab(2, p, b, c_);
        const float wy = windowy(pf.plotbottom - oy, y, w, s);
        sety(wy);
        if (cumul_) {
            if (b == 1 && p == 1)
                pc.cumpty(p, b, c_) = wy;
            else
                pc.cumpty(p, b, c_) = pc.cumpty(cv.prevpoint, cv.prevblock, c_) + wy - pf.plotbottom;
        }
        return;
    }
    const float t = pc.cumulvalues(2, p, b, c_);
    const float base = pc.cumulvalues(3, p, b, c_);
    const float wy = float(pf.plotbottom + (pf.yorigin + t) * yscale * s);
    sety(wy);
    cv.stacktop(p, b, c_) = float(pf.plotbottom + (pf.yorigin + base) * yscale * s);
}

// The logarithms are read, never written back: every pass sees the same
// values.
void CurveWalk::semilogy()
{
    const std::int32_t p = cv.curpoint;
    const int b = cv.curblock;
    const float stored = storedlog(p, b, c_);
    const float coef = cv.ycoef[c_];
    const double yscale = pf.sc.yscale;
    float wy = pf.plotbottom;
    if (stored != 0 && coef != 0) {
        const float lc = coef == 1 ? 0.0f : float(std::log(std::fabs(double(coef))));
        const double v = std::exp(double(stored));
        // The labels read the rows without the stored y shift: every point
        // above 1 stands at its own value, the others on the base row.
        ly_ = v > 1 ? float(std::log(v)) : 0.0f;
        const double height = (double(ly_) + lc) * yscale;
        const std::int16_t negative = runs_.on() ? runs_.negative(i_) : std::int16_t(cv.ynegpoint(p, b, c_));
        wy = float(negative == 0 ? pf.plotbottom - height : pf.plotbottom + height);
    }
    sety(wy);
}

void CurveWalk::coordinates(std::int32_t i)
{
    xof();
    yof(i);
}

void CurveWalk::polygon(std::int32_t i, bool saturate)
{
    runtime::DynArray<QPoint> &poly = plot::frame::polyslot(graph_, c_);
    const float base = pf.fp.winbottom[graph_];
    const float cx = wx(cv.curpoint, cv.curblock), cy = wy(cv.curpoint, cv.curblock);
    const float px = wx(cv.prevpoint, cv.prevblock), py = wy(cv.prevpoint, cv.prevblock);
    const float firstx = wx(1, 1);
    const QPoint previous(vertex(px, saturate), vertex(py, saturate));
    const QPoint current(vertex(cx, saturate), vertex(cy, saturate));
    const QPoint foot(vertex(cx, saturate), vertex(base, saturate));
    const QPoint start(vertex(firstx, saturate), vertex(base, saturate));
    poly[i - 1] = previous;
    poly[i] = current;
    poly[i + 1] = foot;
    poly[i + 2] = start;
}

// An overflow of a vertex moves the current point to the screen edge and
// the vertices are written once more; a second overflow, which moving the
// current point cannot mend, writes them saturated to the 16-bit range.
void CurveWalk::polygonstep(std::int32_t i)
{
    try {
        polygon(i, false);
        return;
    } catch (const runtime::vberror &e) {
        if (e.number() != runtime::err::Overflow)
            throw;
    }
    ovfclip();
    try {
        polygon(i, false);
    } catch (const runtime::vberror &e) {
        if (e.number() != runtime::err::Overflow)
            throw;
        polygon(i, true);
    }
}

bool CurveWalk::thinsegment(std::int32_t i)
{
    const std::int32_t p = cv.curpoint, pp = cv.prevpoint;
    const int b = cv.curblock, pb = cv.prevblock;
    const std::int32_t colour = pf.su.curcolor;
    if (f_.threed) {
        plot::frame::drawarrow(wx(pp, pb), wy(pp, pb), wx(p, b), wy(p, b), 0.785375f, 10, colour);
        return true;
    }
    if (batch_) {
        batch_->segment(prevk_, before(), i, here());
        return true;
    }
    pointline(pd_, 0, wx(pp, pb), wy(pp, pb), wx(p, b), wy(p, b), colour, 0);
    if (messages::testflag(1) != 0)
        return false;
    if (!f_.surface)
        return true;
    if (f_.polyfill) {
        polygonstep(i);
        return true;
    }
    pointline(pd_, 0, wx(p, b), wy(p, b), wx(p, b), pf.fp.winbottom[graph_], colour, 0);
    return messages::testflag(1) == 0;
}

bool CurveWalk::drawpoint(std::int32_t i)
{
    const std::int32_t p = cv.curpoint;
    const int b = cv.curblock;
    const std::int32_t colour = pf.su.curcolor;
    if (!f_.bars) {
        if (batch_) {
            batch_->point(i, here());
        } else {
            winpoint(graph_, pc.markflag, 0, wx(p, b), wy(p, b), colour);
            if (cumul_)
                winpoint(graph_, pc.markflag, 0, wx(p, b), pc.cumpty(p, b, c_), colour);
            if (f_.thin && f_.linehisto)
                pointline(pd_, 0, wx(p, b), wy(p, b), wx(p, b), pf.fp.winbottom[graph_], colour, 0);
        }
        if (messages::testflag(1) != 0)
            return false;
    } else if (f_.vertical) {
        histovw(c_, b, p);
    } else {
        histohw(c_, b, p);
    }
    if (f_.marks)
        marquesw(graph_);
    // Without a complete selection rectangle every point but the first is
    // joined to the one before.
    const bool joined = selection_ ? joinprev(i) == 1 : i > 1;
    if (cumul_ && joined)
        pointline(pd_, 0, wx(cv.prevpoint, cv.prevblock), pc.cumpty(cv.prevpoint, cv.prevblock, c_), wx(p, b),
                  pc.cumpty(p, b, c_), colour, 0);
    if (!f_.segments)
        return true;
    if (joined && f_.thin && !f_.bars && !thinsegment(i))
        return false;
    if (joined && f_.thick && !f_.bars) {
        WindowBandSink sink(pd_);
        const std::int32_t pp = cv.prevpoint;
        const int pb = cv.prevblock;
        if (!thickband(wx(pp, pb), wy(pp, pb), wx(p, b), wy(p, b), pf.sc.thickness, options::plotopts.fillpattern,
                       pc.winhist, side_, sink))
            return false;
    }
    return true;
}

// Only pixels and thin segments in the curve colour, drawn at once with a
// thin copy pen: the same picture in one call per run.
bool CurveWalk::batchable() const
{
    return draw_ == 1 && pd_ == 0 && walk::thinonly(cumul_) && surfaces::drz_thinpen(191, graph_);
}

void CurveWalk::run()
{
    f_ = flags();
    pf.cursubmodule = QStringLiteral("courbe2");
    pc.curproc = QStringLiteral("courbe2");
    if (options::showwhiledrawing()) {
        pd_ = 1;
        if (ui::Form *form = surfaces::formOf(19, graph_))
            form->Show(ui::vbModeless);
    }
    pc.markflag = isO(pc.curscatter) ? 1 : 0;
    const std::int16_t w0 = plot::frame::isweightpass(0);
    const bool curvefactor = !curves::weighted() || w0 == 1 || (w0 == 0 && pf.passkind == u"final");
    pc.wtmode = curvefactor ? -1 : 0;
    cv.usecurvefactor = pc.wtmode;
    factor_ = plot::curves::curvefactor(c_);
    cv.curblock = 1;
    const std::int32_t n = cv.curvepoints[c_] - cv.skippoints;
    cumul_ = frame::cumulative() && plot::curves::iscumulcurve(c_) == 1;
    if (cumul_ && pc.cumpty.empty())
        pc.cumpty.redim({int(cv.blockdim), std::max<int>(cv.nblocks, 1), int(dataset::ds.ncurves)});
    if (draw_ == 1 && isO(pc.cursurface) && isO(pc.polyfill) && n >= 1) {
        runtime::DynArray<QPoint> &poly = plot::frame::polyslot(graph_, c_);
        if (poly.ubound() < n + 2)
            poly.redim(0, n + 2, true);
    }
    std::optional<walk::ThinRun> batch;
    if (batchable()) {
        batch.emplace(false, graph_, pf.su.curcolor);
        batch_ = &*batch;
    }
    selection_ = walk::selectioncomplete();
    runs_ = walk::Runs(c_, n, !batch_, f_.paper);
    kept_ = !batch_ || !runs_.on();
    // One step per point; the step captures only the walk, so that it
    // allocates nothing, and is made once.
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    const std::function<void()> body = [this] { step(); };
    // A long curve lets the events run now and then, so that the window
    // stays responsive and the progress line's End is heard.
    messages::ProgressPacer pacer;
    if (plainthin()) {
        plainwalk(n, scope, pacer);
        return;
    }
    for (i_ = 1; i_ <= n && !ended_; ++i_) {
        scope.step(body);
        if (scope.abandoned())
            break;
        if (pacer.serve(i_) && messages::testflag(1) != 0)
            break;
    }
}

// The main road's curve: thin segments joining every point to the one
// before, drawn through the batched runs, on linear axes with one weight
// factor, no selection rectangle, nothing kept or printed. Its steps do
// nothing but place the point and hand it to the run.
bool CurveWalk::plainthin() const
{
    return batch_ && !kept_ && runs_.on() && factor_ && draw_ == 1 && !selection_ && !cumul_ && !f_.semilog
           && !f_.paper && !f_.stack && !f_.bars && !f_.marks && !f_.threed && f_.segments && f_.thin;
}

// The steps of a plain thin curve, a slice between two of the pacer's
// turns at a time: what the steps did point by point, the flags they read
// fixed for the curve and the places read again at each turn, when the
// events may have changed them. Nothing in a slice lets the events run, so
// the cancel flag that the steps tested at every point is tested where the
// slice ends.
void CurveWalk::plainwalk(std::int32_t n, messages::ErrorScope &scope, messages::ProgressPacer &pacer)
{
    std::int32_t last = 0;
    const std::function<void()> body = [this, &last] { plainpoints(last); };
    for (i_ = 1; i_ <= n;) {
        // Up to the next point whose number the pacer looks at.
        last = std::min<std::int32_t>(n, ((i_ - 2) | 1023) + 2);
        const bool done = scope.step(body);
        if (scope.abandoned())
            break;
        const std::int32_t at = done ? last : i_;
        const bool cancelled = done && messages::testflag(1) != 0;
        cv.curblock = std::int16_t((at - 1) / plot::curves::BlockPoints + 1);
        cv.curpoint = (at - 1) % plot::curves::BlockPoints + 1;
        walk::placeprev();
        if ((pacer.serve(at) && messages::testflag(1) != 0) || cancelled)
            break;
        i_ = at + 1;
    }
}

// Points i_..last of a plain thin curve; i_ is the point a failure stopped
// at.
void CurveWalk::plainpoints(std::int32_t last)
{
    const float ox = (f_.vertical && f_.histo) || f_.linehisto ? float(c_ - 1) * pf.sc.thickness : 0;
    const float left = pf.sc.plotleft + ox;
    const float oy = f_.horizontal && f_.histo ? float(c_ - 1) * pf.sc.thickness : 0;
    const float bottom = pf.plotbottom - oy;
    const WindowPlace place{left, bottom, *factor_};
    for (; i_ <= last; ++i_) {
        if (plainrun(place, last))
            continue;
        const float s = runs_.negative(i_) == 0 ? -1.0f : 1.0f;
        here_ = QPointF(place.x(runs_.x(i_)), place.y(runs_.y(i_), s));
        before_ = last_;
        last_ = here_;
        if (i_ == 1)
            batch_->point(1, here_);
        else
            batch_->joined(i_, before_, here_);
    }
}

// The points from i_ on that the run appends inline, placed straight into
// it in one loop, up to `last` or the point that fills the run's slice
// (which takes joined()'s full road); i_ is left on the last one placed.
// False, placing none, when point i_ is not appended inline or its runs do
// not hold every point up to the end of the loop.
bool CurveWalk::plainrun(const WindowPlace &place, std::int32_t last)
{
    const std::size_t room = batch_->joinable(i_);
    if (room == 0)
        return false;
    const std::int32_t end = std::int32_t(std::min<std::int64_t>(last, std::int64_t(i_) + std::int64_t(room) - 1));
    const float *xs = runs_.xs(end);
    const float *ys = runs_.ys(end);
    const std::int16_t *negatives = runs_.negatives(end);
    const bool unflagged = runs_.nonegatives(i_);
    if (!xs || !ys || (!negatives && !unflagged))
        return false;
    surfaces::RunPoint *out = batch_->extend(i_, std::size_t(end - i_ + 1));
    if (unflagged)
        placepoints<false>(out, place, xs, ys, nullptr, i_, end);
    else
        placepoints<true>(out, place, xs, ys, negatives, i_, end);
    out += end - i_;
    before_ = end > i_ ? QPointF(out[-1].x, out[-1].y) : last_;
    here_ = last_ = QPointF(out->x, out->y);
    i_ = end;
    return true;
}

CurveWalk::Flags CurveWalk::flags()
{
    Flags f;
    f.semilog = pf.semilogmode == u"semilog";
    f.vertical = pf.sc.histdir == u"histvert";
    f.horizontal = pf.sc.histdir == u"histhori";
    f.histo = isO(pc.curhisto);
    f.stack = isO(pc.curstack);
    f.linehisto = isO(pc.curlinehisto);
    f.scatter = isO(pc.curscatter);
    f.segments = notscatter();
    f.thin = options::thinlines();
    f.thick = options::thicklines();
    f.threed = isO(pc.cur3d);
    f.surface = isO(pc.cursurface);
    f.polyfill = isO(pc.polyfill);
    f.marks = walk::marksapply();
    f.bars = walk::barsdrawn();
    f.paper = pc.curpaper > 0;
    return f;
}

void CurveWalk::step()
{
    const std::int32_t i = i_;
    walk::placepoint(i);
    walk::placeprev();
    prevk_ = i - 1;
    coordinates(i);
    const bool tracked = selection_ && !f_.scatter;
    if (!kept_) {
        before_ = tracked ? insidepoint_ : last_;
        last_ = here_;
    }
    if (tracked && cv.prevpoint > 0)
        prevk_ = inside_.previous();
    const std::int16_t zoom = selection_ ? std::int16_t(cv.inzoom(cv.curpoint, cv.curblock, c_)) : 1;
    if (selection_)
        inside_.passed(zoom);
    if (zoom != 0)
        insidepoint_ = here_;
    if (draw_ != 1 || (selection_ && zoom == 0))
        return;
    if (!drawpoint(i))
        ended_ = true;
}

} // namespace

void courbe2(int &graph, int draw, int)
{
    CurveWalk(graph, draw).run();
}

bool ovfclip()
{
    const int c = drz.curcurve;
    const std::int32_t p = cv.curpoint;
    const int b = cv.curblock;
    float x = cv.winptx(p, b, c), y = cv.winpty(p, b, c);
    const float width = shell::shell.scrwidth, height = shell::shell.scrheight;
    if (std::fabs(x) <= width && std::fabs(y) <= height)
        return false;
    const float px = cv.winptx(p - 1, b, c), py = cv.winpty(p - 1, b, c);
    const float dx = x - px, dy = y - py;
    const double r = std::sqrt(double(dx) * dx + double(dy) * dy);
    const float a = dx != 0 || dy != 0 ? plot::frame::angleof(dx, dy, r) : 0.0f;
    if (std::fabs(x) > width) {
        const float nx = (x > 0 ? width : -width) - px;
        const bool level = std::fabs(a) <= 0.00001f || std::fabs(a - 2 * Pi) <= 0.00001f;
        const double length = level ? nx : nx / std::cos(double(a));
        x = px + nx;
        y = float(py + length * std::sin(double(a)));
    }
    if (std::fabs(y) > height) {
        const float ny = (y > 0 ? height : -height) - py;
        const bool upright = std::fabs(a - Pi / 2) <= 0.00001f || std::fabs(a - 3 * Pi / 2) <= 0.00001f;
        const double length = upright ? ny : ny / std::sin(double(a));
        x = float(px + length * std::cos(double(a)));
        y = py + ny;
    }
    cv.winptx(p, b, c) = x;
    cv.winpty(p, b, c) = y;
    return true;
}

} // namespace plot::content
