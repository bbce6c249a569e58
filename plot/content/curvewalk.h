#pragma once
// What the window walk of one curve and the paper pass of the curve pass
// share: the place of a running point in the blocks of the point tables,
// the point before it, the last point inside a complete selection rectangle,
// and the batched thin runs of a curve drawn only as pixels and thin
// segments.
#include "plot/curves/state.h"
#include "surfaces/batched.h"

#include <QPointF>

#include <cstdint>
#include <vector>

namespace plot::content::walk {

// The plot-type flags that the window walk and the paper pass read alike.
// Both corners of the selection rectangle placed.
bool selectioncomplete();
// The curve drawn as bars: a histogram or a stacked plot.
bool barsdrawn();
// The point marks drawn: not for 3-D, stacked or surface plots, thick
// curves or blocks of 100 points and more.
bool marksapply();
// Only pixels and thin segments in the curve colour (no turbo, marks,
// bars, cumulated curve, line histogram, thick line, 3-D or surface): in a
// thin pen such a curve goes through the batched runs.
bool thinonly(bool cumul);

// cv.curblock and cv.curpoint of running point i (blocks of 32766 points).
void placepoint(std::int32_t i);
// cv.prevblock and cv.prevpoint: the point just before the current one.
void placeprev();

// The last point of the curve inside the selection rectangle while the walk
// runs, which is what findprev would find walking back from the point
// before the current one.
class InsideTracker {
public:
    // Sets cv.prevblock, cv.prevpoint (1 and 0 when there is none) and
    // pc.prevfound ("o" or "n"), and returns the running number of the
    // point found, 0 when there is none.
    std::int32_t previous() const;
    // Called after each point with its zoom flag.
    void passed(std::int16_t inzoom);

private:
    bool found_ = false;
    std::int16_t block_ = 1;
    std::int32_t point_ = 0;
};

// The point tables of curve c read and written by running point number,
// where the point of block b, offset p lies when the tables follow the block
// rule. Off when a point of the walk could fall outside a table's bounds:
// the walk then goes through the tables' checked access, which raises the
// error as before. Without `window` the walk keeps no window coordinates:
// the curve's runs of them are let go, and setwin is not called.
class Runs {
public:
    Runs() = default;
    Runs(int c, std::int32_t n, bool window, bool paper);
    bool on() const { return on_; }
    static std::int32_t running(std::int32_t p, int b) { return std::int32_t(b - 1) * plot::curves::BlockPoints + p; }

    float x(std::int32_t k) const { return read(*x_, k); }
    float y(std::int32_t k) const { return read(*y_, k); }
    std::int16_t negative(std::int32_t k) const { return read(*negative_, k); }
    // Elements 0..last of the abscissae, ordinates or sign flags at once:
    // nullptr when the run does not hold them all (read them one by one).
    const float *xs(std::int32_t last) const { return held(*x_, last); }
    const float *ys(std::int32_t last) const { return held(*y_, last); }
    const std::int16_t *negatives(std::int32_t last) const { return held(*negative_, last); }
    // Whether no sign flag from point `first` on is held: they all read 0.
    bool nonegatives(std::int32_t first) const { return negative_->size() <= std::size_t(first); }
    float winx(std::int32_t k) const { return winx_ ? read(*winx_, k) : 0.0f; }
    float winy(std::int32_t k) const { return winy_ ? read(*winy_, k) : 0.0f; }
    // Written for points 1..n in their order: room was reserved for them,
    // and is held a block ahead of the point written, so that the fresh
    // memory is touched a little at a time while the walk lets the events
    // run.
    void setwin(std::int32_t k, float x, float y)
    {
        holdfor(*winx_, k);
        holdfor(*winy_, k);
        (*winx_)[std::size_t(k)] = x;
        (*winy_)[std::size_t(k)] = y;
    }
    void setpaperx(std::int32_t k, float x)
    {
        holdfor(*paperx_, k);
        (*paperx_)[std::size_t(k)] = x;
    }
    void setpapery(std::int32_t k, float y)
    {
        holdfor(*papery_, k);
        (*papery_)[std::size_t(k)] = y;
    }
    // Points of a run held at once ahead of the point written.
    static constexpr std::int32_t HoldAhead = 8192;

private:
    template <typename T>
    static const T *held(const std::vector<T> &run, std::int32_t last)
    {
        return std::size_t(last) < run.size() ? run.data() : nullptr;
    }
    template <typename T>
    static T read(const std::vector<T> &run, std::int32_t k)
    {
        return std::size_t(k) < run.size() ? run[std::size_t(k)] : T{};
    }
    void holdfor(std::vector<float> &run, std::int32_t k) const
    {
        if (std::size_t(k) >= run.size())
            holdahead(run, k);
    }
    void holdahead(std::vector<float> &run, std::int32_t k) const;

    bool on_ = false;
    std::int32_t n_ = 0;
    const std::vector<float> *x_ = nullptr, *y_ = nullptr;
    const std::vector<std::int16_t> *negative_ = nullptr;
    std::vector<float> *winx_ = nullptr, *winy_ = nullptr, *paperx_ = nullptr, *papery_ = nullptr;
};

// The pixels and thin segments of one curve, collected into runs of joined
// segments and a set of lone points, drawn in one call each on the plot
// window graph or on paper. A point's pixel lies on the segments that end
// or start at it, so only points no segment touches are drawn as pixels.
// A long run is drawn a slice at a time as it grows, each slice starting at
// the point the one before ended at (the pixels are the same as in one
// call), so that drawing a long curve is spread over its walk and the
// buffers stay small.
class ThinRun {
public:
    // Points drawn by one call at most.
    static constexpr std::size_t SlicePoints = 131072;

    ThinRun(bool paper, int graph, std::int32_t colour);
    ~ThinRun() { flush(); }
    ThinRun(const ThinRun &) = delete;
    ThinRun &operator=(const ThinRun &) = delete;

    // The pixel of running point k.
    void point(std::int32_t k, QPointF at);
    // The segment from running point `from` to running point `to`.
    void segment(std::int32_t from, QPointF a, std::int32_t to, QPointF b);
    // The pixel of running point k and its segment from point k - 1 at
    // `before`: point then segment, with the common case, a run that goes
    // on from point k - 1 with no pixel held, kept inline.
    void joined(std::int32_t k, QPointF before, QPointF at)
    {
        if (joinable(k) > 0) {
            *extend(k, 1) = {float(at.x()), float(at.y())};
            return;
        }
        point(k, at);
        segment(k - 1, before, k, at);
    }
    // How many points from running point k on joined() would append inline
    // one after another: while the run goes on from point k - 1 with no
    // pixel held, up to the point that fills its slice. 0 when point k
    // takes joined()'s full road.
    std::size_t joinable(std::int32_t k) const
    {
        if (heldk_ >= 0 || pendingk_ >= 0 || runlast_ != k - 1 || runsize_ == 0 || runsize_ + 1 >= SlicePoints)
            return 0;
        return SlicePoints - 1 - runsize_;
    }
    // Room for points k..k + count - 1 of the run, count at most
    // joinable(k), for the caller to write in their order: what count
    // calls of joined() would append.
    surfaces::RunPoint *extend(std::int32_t k, std::size_t count)
    {
        if (runsize_ + count > run_.size())
            grow(runsize_ + count);
        surfaces::RunPoint *at = run_.data() + runsize_;
        runsize_ += count;
        runlast_ = k + std::int32_t(count) - 1;
        return at;
    }
    void flush();

private:
    void grow(std::size_t size);
    void append(QPointF at);
    void flushrun();
    void flushpixels();
    void drawpixels();

    bool paper_;
    int graph_;
    std::int32_t colour_;
    // The run's points are run_[0..runsize_): the buffer only grows, kept
    // from curve to curve, so that appending writes each point once. Every
    // point the walks hand over is a pair of singles.
    std::vector<surfaces::RunPoint> &run_;
    std::size_t runsize_ = 0;
    std::vector<QPointF> &pixels_;
    std::int32_t runlast_ = -1;
    std::int32_t heldk_ = -1, pendingk_ = -1;
    QPointF held_, pending_;
};

} // namespace plot::content::walk
