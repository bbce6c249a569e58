// Runs of thin segments and sets of points drawn in one call each, on the
// window and on paper, with the picture that drz_line / prz_line and
// drz_pset / prz_pset would give drawing them one by one. Points that fall
// on the same device pixel column as the one before are dropped, except
// each column's first, lowest, highest and last point: between them the
// segments are vertical strokes of that column, so the pixels stay the same.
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
        }
    }
    QPoint operator()(const QPointF &point) const
    {
        const QPointF at = direct_ ? QPointF(point.x() / unitsx_, point.y() / unitsy_)
                                   : canvas_.toPixels(point.x(), point.y());
        return QPoint(qRound(at.x()), qRound(at.y()));
    }

private:
    const gdi::Canvas &canvas_;
    bool direct_;
    double unitsx_ = 1, unitsy_ = 1;
};

// One column's group of consecutive pixels reduced to its first, lowest,
// highest and last, in their order along the run.
void flushColumn(const std::vector<QPoint> &group, std::vector<QPoint> &out)
{
    if (group.empty())
        return;
    std::size_t low = 0, high = 0;
    for (std::size_t k = 1; k < group.size(); ++k) {
        if (group[k].y() < group[low].y())
            low = k;
        if (group[k].y() > group[high].y())
            high = k;
    }
    std::size_t keep[4] = {0, std::min(low, high), std::max(low, high), group.size() - 1};
    for (std::size_t k : keep) {
        if (out.empty() || out.back() != group[k])
            out.push_back(group[k]);
    }
}

void reduceRun(const gdi::Canvas &canvas, const QPointF *points, int count, std::vector<QPoint> &out)
{
    static thread_local std::vector<QPoint> group;
    out.clear();
    group.clear();
    const PixelPlacer pixelOf(canvas);
    for (int i = 0; i < count; ++i) {
        const QPoint p = pixelOf(points[i]);
        if (!group.empty() && group.back().x() != p.x()) {
            flushColumn(group, out);
            group.clear();
        }
        group.push_back(p);
    }
    flushColumn(group, out);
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

void polylineOn(gdi::Canvas &canvas, const QPointF *points, int count, long color)
{
    std::vector<QPoint> &pixels = buffer();
    reduceRun(canvas, points, count, pixels);
    canvas.PolylinePixels(pixels.data(), int(pixels.size()), color, points[count - 1]);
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

void drz_polyline(int code, int index, const QPointF *points, int count, long color)
{
    if (count < 2)
        return;
    ui::PictureBox *p = internal::picture(code, index);
    if (!p)
        return;
    polylineOn(*p, points, count, color);
    const QPointF &last = points[count - 1];
    settextpos(code, index, float(last.x()), float(last.y()), 3);
}

void drz_psets(int code, int index, const QPointF *points, int count, long color)
{
    if (count < 1)
        return;
    if (ui::PictureBox *p = internal::picture(code, index))
        psetsOn(*p, points, count, color);
}

void prz_polyline(const QPointF *points, int count, long color)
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
