// Runs of thin segments and sets of points drawn in one call each, on the
// window and on paper, with the picture that drz_line / prz_line and
// drz_pset / prz_pset would give drawing them one by one. Points that fall
// on the same device pixel column as the one before are dropped, except
// each column's first, lowest, highest and last point: between them the
// segments are vertical strokes of that column, so the pixels stay the same.
#include "surfaces/batched.h"

#include "surfaces/internal.h"
#include "surfaces/surfaces.h"

#include "platform/gdi/canvas.h"
#include "platform/ui/controls.h"

#include <QPoint>

#include <vector>

namespace surfaces {

namespace {

// The device pixels of the points of one call, placed as Line and PSet
// place theirs (Canvas::toPixels). A scale whose origin is 0, as the plot
// windows' pixel scale, divides by the units per pixel alone: they are read
// once for the call instead of at every point, with the same arithmetic.
class PixelPlacer {
public:
    explicit PixelPlacer(const gdi::Canvas &canvas)
        : canvas_(canvas), direct_(canvas.ScaleLeft() == 0 && canvas.ScaleTop() == 0)
    {
        if (direct_) {
            const QPointF units = canvas.fromPixels(QPointF(1, 1));
            unitsx_ = units.x();
            unitsy_ = units.y();
            pixelscale_ = unitsx_ == 1 && unitsy_ == 1;
        }
    }
    QPoint operator()(const QPointF &point) const { return (*this)(point.x(), point.y()); }
    QPoint operator()(double x, double y) const
    {
        // A pixel scale's division by 1 gives the value itself: skipped.
        const QPointF at = pixelscale_ ? QPointF(x, y)
                           : direct_   ? QPointF(x / unitsx_, y / unitsy_)
                                       : canvas_.toPixels(x, y);
        return QPoint(qRound(at.x()), qRound(at.y()));
    }
    bool pixelscale() const { return pixelscale_; }

private:
    const gdi::Canvas &canvas_;
    bool direct_;
    double unitsx_ = 1, unitsy_ = 1;
    bool pixelscale_ = false;
};

// One column's consecutive pixels along a run, kept as they come as its
// first, lowest, highest and last (the first of equal lowest or highest).
class Column {
public:
    bool empty() const { return count_ == 0; }
    int x() const { return first_.x(); }
    void add(QPoint p)
    {
        const std::size_t k = count_++;
        if (k == 0) {
            first_ = low_ = high_ = last_ = p;
            lowk_ = highk_ = 0;
            return;
        }
        if (p.y() < low_.y()) {
            low_ = p;
            lowk_ = k;
        }
        if (p.y() > high_.y()) {
            high_ = p;
            highk_ = k;
        }
        last_ = p;
    }
    // The kept pixels in their order along the run, each once in a row.
    void flush(std::vector<QPoint> &out)
    {
        if (count_ == 0)
            return;
        const bool lowfirst = lowk_ <= highk_;
        for (const QPoint &p : {first_, lowfirst ? low_ : high_, lowfirst ? high_ : low_, last_}) {
            if (out.empty() || out.back() != p)
                out.push_back(p);
        }
        count_ = 0;
    }

private:
    std::size_t count_ = 0, lowk_ = 0, highk_ = 0;
    QPoint first_, low_, high_, last_;
};

// The run's points through pixelOf, each column reduced as it comes.
template <typename Place>
void reduceWith(const Place &pixelOf, const RunPoint *points, int count, std::vector<QPoint> &out)
{
    out.clear();
    Column column;
    for (int i = 0; i < count; ++i) {
        const QPoint p = pixelOf(double(points[i].x), double(points[i].y));
        if (!column.empty() && column.x() != p.x())
            column.flush(out);
        column.add(p);
    }
    column.flush(out);
}

void reduceRun(const gdi::Canvas &canvas, const RunPoint *points, int count, std::vector<QPoint> &out)
{
    const PixelPlacer pixelOf(canvas);
    // The plot windows' pixel scale, the main road, with no test per point.
    if (pixelOf.pixelscale())
        reduceWith([](double x, double y) { return QPoint(qRound(x), qRound(y)); }, points, count, out);
    else
        reduceWith(pixelOf, points, count, out);
}

void reducePoints(const gdi::Canvas &canvas, const QPointF *points, int count, std::vector<QPoint> &out)
{
    out.clear();
    const PixelPlacer pixelOf(canvas);
    for (int i = 0; i < count; ++i) {
        const QPoint p = pixelOf(points[i]);
        if (out.empty() || out.back() != p)
            out.push_back(p);
    }
}

std::vector<QPoint> &buffer()
{
    static thread_local std::vector<QPoint> pixels;
    return pixels;
}

void polylineOn(gdi::Canvas &canvas, const RunPoint *points, int count, long color)
{
    std::vector<QPoint> &pixels = buffer();
    reduceRun(canvas, points, count, pixels);
    const RunPoint &last = points[count - 1];
    canvas.PolylinePixels(pixels.data(), int(pixels.size()), color, QPointF(last.x, last.y));
}

void psetsOn(gdi::Canvas &canvas, const QPointF *points, int count, long color)
{
    std::vector<QPoint> &pixels = buffer();
    reducePoints(canvas, points, count, pixels);
    canvas.PSetPixels(pixels.data(), int(pixels.size()), color, points[count - 1]);
}

bool thin(const gdi::Canvas &canvas)
{
    return canvas.DrawWidth() == 1 && canvas.DrawStyle() == gdi::vbSolid && canvas.DrawMode() == gdi::vbCopyPen;
}

} // namespace

bool drz_thinpen(int code, int index)
{
    ui::PictureBox *p = internal::picture(code, index);
    return p && thin(*p);
}

bool prz_thinpen()
{
    for (gdi::Canvas *c : internal::paperTargets())
        if (!thin(*c))
            return false;
    return true;
}

void drz_polyline(int code, int index, const RunPoint *points, int count, long color)
{
    if (count < 2)
        return;
    ui::PictureBox *p = internal::picture(code, index);
    if (!p)
        return;
    polylineOn(*p, points, count, color);
    const RunPoint &last = points[count - 1];
    settextpos(code, index, last.x, last.y, 3);
}

void drz_psets(int code, int index, const QPointF *points, int count, long color)
{
    if (count < 1)
        return;
    if (ui::PictureBox *p = internal::picture(code, index))
        psetsOn(*p, points, count, color);
}

void prz_polyline(const RunPoint *points, int count, long color)
{
    if (count < 2)
        return;
    for (gdi::Canvas *c : internal::paperTargets())
        polylineOn(*c, points, count, color == -1 ? c->ForeColor() : color);
}

void prz_psets(const QPointF *points, int count, long color)
{
    if (count < 1)
        return;
    for (gdi::Canvas *c : internal::paperTargets())
        psetsOn(*c, points, count, color);
}

} // namespace surfaces
