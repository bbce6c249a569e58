// The point places, the selection tracking and the batched thin runs that
// the window walk and the paper pass of a curve share.
#include "plot/content/curvewalk.h"

#include "options/plotoptions.h"
#include "plot/content/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "shell/flags.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <utility>

namespace plot::content::walk {

namespace {

using plot::curves::cv;

// Reused from curve to curve, so a walk allocates nothing per point once
// the buffers have grown.
std::vector<surfaces::RunPoint> &runbuffer(bool paper)
{
    static std::vector<surfaces::RunPoint> window, onpaper;
    return paper ? onpaper : window;
}
std::vector<QPointF> &pixelbuffer(bool paper)
{
    static std::vector<QPointF> window, onpaper;
    return paper ? onpaper : window;
}

} // namespace

namespace {

using plot::curves::coversrunning;

// Room for points 1..n, reserved: setwin and the paper setters hold it as
// they reach it.
template <typename T>
std::vector<T> *roomfor(std::vector<T> &run, std::int32_t n)
{
    plot::curves::reserverun(run, std::size_t(n) + 1);
    return &run;
}

} // namespace

Runs::Runs(int c, std::int32_t n, bool window, bool paper)
{
    const bool written = coversrunning(cv.winptx, 1, c, n) && coversrunning(cv.winpty, 1, c, n)
                         && (!paper || (coversrunning(cv.paperptx, 1, c, n) && coversrunning(cv.paperpty, 1, c, n)));
    on_ = n >= 1 && c >= 1 && written && coversrunning(cv.pointtab, 2, c, n) && cv.pointtab.ubound(1) >= 2
          && coversrunning(cv.ynegpoint, 1, c, n);
    if (!on_)
        return;
    const auto &points = cv.pointtab;
    n_ = n;
    x_ = &points.run(1, c);
    y_ = &points.run(2, c);
    negative_ = &std::as_const(cv.ynegpoint).run(1, c);
    if (window) {
        winx_ = roomfor(cv.winptx.run(1, c), n);
        winy_ = roomfor(cv.winpty.run(1, c), n);
    } else {
        // Coordinates of an earlier pass would be stale: they read 0 now.
        std::vector<float>().swap(cv.winptx.run(1, c));
        std::vector<float>().swap(cv.winpty.run(1, c));
    }
    if (paper) {
        paperx_ = roomfor(cv.paperptx.run(1, c), n);
        papery_ = roomfor(cv.paperpty.run(1, c), n);
    }
}

void Runs::holdahead(std::vector<float> &run, std::int32_t k) const
{
    const std::int64_t upto = std::min<std::int64_t>(std::int64_t(k) + HoldAhead, std::int64_t(n_) + 1);
    plot::curves::growrun(run, std::size_t(std::max<std::int64_t>(upto, std::int64_t(k) + 1)));
}

bool selectioncomplete()
{
    return plot::frame::pf.mfcorner1 == u"o" && plot::frame::pf.su.mfcorner2 == u"o";
}

bool barsdrawn()
{
    return shell::isO(pc.curhisto) || shell::isO(pc.curstack);
}

bool marksapply()
{
    using shell::isO;
    return !isO(pc.cur3d) && cv.blockdim < 100 && plot::frame::pf.sc.thickness < 3 && !isO(pc.curstack)
           && !isO(pc.cursurface);
}

bool thinonly(bool cumul)
{
    using shell::isO;
    const auto &o = options::plotopts;
    const bool marks = marksapply() && o.pointmark >= 1 && o.pointmark <= 3;
    return o.turbolevel == 0 && pc.markflag == 0 && !barsdrawn() && !cumul
           && !(options::thinlines() && isO(pc.curlinehisto)) && !marks && !options::thicklines() && !isO(pc.cur3d)
           && !isO(pc.cursurface);
}

void placepoint(std::int32_t i)
{
    if (i < 32767)
        cv.curpoint = i;
    else
        plot::frame::splitpoint(cv.curblock, i, cv.curpoint);
}

void placeprev()
{
    if (cv.curpoint == 1 && cv.curblock > 1) {
        cv.prevpoint = plot::curves::BlockPoints;
        cv.prevblock = std::int16_t(cv.curblock - 1);
    } else {
        cv.prevpoint = cv.curpoint - 1;
        cv.prevblock = cv.curblock;
    }
}

std::int32_t InsideTracker::previous() const
{
    cv.prevblock = found_ ? block_ : 1;
    cv.prevpoint = found_ ? point_ : 0;
    pc.prevfound = found_ ? QStringLiteral("o") : QStringLiteral("n");
    return found_ ? std::int32_t(block_ - 1) * plot::curves::BlockPoints + point_ : 0;
}

void InsideTracker::passed(std::int16_t inzoom)
{
    if (inzoom == 0)
        return;
    found_ = true;
    block_ = cv.curblock;
    point_ = cv.curpoint;
}

ThinRun::ThinRun(bool paper, int graph, std::int32_t colour)
    : paper_(paper), graph_(graph), colour_(colour), run_(runbuffer(paper)), pixels_(pixelbuffer(paper))
{
    pixels_.clear();
}

// Doubling, up to a slice and the point that starts the next one: a short
// curve's run stays small.
void ThinRun::grow(std::size_t size)
{
    const std::size_t slice = std::max(size, std::min<std::size_t>(2 * run_.size(), SlicePoints + 1));
    run_.resize(std::max<std::size_t>(slice, 64));
}

void ThinRun::append(QPointF at)
{
    if (runsize_ == run_.size())
        grow(runsize_ + 1);
    run_[runsize_++] = {float(at.x()), float(at.y())};
}

void ThinRun::point(std::int32_t k, QPointF at)
{
    // The point before stays held until this point's segment shows whether
    // it starts there.
    if (heldk_ >= 0) {
        // A full slice is drawn before the next pixel joins, so that the
        // last call still ends at the curve's last pixel.
        if (pixels_.size() >= SlicePoints)
            drawpixels();
        pixels_.push_back(held_);
    }
    heldk_ = pendingk_;
    held_ = pending_;
    pendingk_ = k;
    pending_ = at;
}

void ThinRun::segment(std::int32_t from, QPointF a, std::int32_t to, QPointF b)
{
    if (heldk_ == from)
        heldk_ = -1;
    if (pendingk_ == from || pendingk_ == to)
        pendingk_ = -1;
    if (runlast_ != from || runsize_ == 0) {
        flushrun();
        append(a);
    }
    append(b);
    runlast_ = to;
    if (runsize_ >= SlicePoints) {
        flushrun();
        append(b);
        runlast_ = to;
    }
}

void ThinRun::flushrun()
{
    if (runsize_ >= 2) {
        if (paper_)
            surfaces::prz_polyline(run_.data(), int(runsize_), colour_);
        else
            surfaces::drz_polyline(191, graph_, run_.data(), int(runsize_), colour_);
    }
    runsize_ = 0;
    runlast_ = -1;
}

void ThinRun::flushpixels()
{
    if (heldk_ >= 0)
        pixels_.push_back(held_);
    heldk_ = -1;
    if (pendingk_ >= 0)
        pixels_.push_back(pending_);
    pendingk_ = -1;
    drawpixels();
}

void ThinRun::drawpixels()
{
    if (pixels_.empty())
        return;
    if (paper_)
        surfaces::prz_psets(pixels_.data(), int(pixels_.size()), colour_);
    else
        surfaces::drz_psets(191, graph_, pixels_.data(), int(pixels_.size()), colour_);
    pixels_.clear();
}

void ThinRun::flush()
{
    flushrun();
    flushpixels();
}

} // namespace plot::content::walk
