#pragma once
// Runs of thin segments and sets of points drawn in one call each, on a
// window picture or on paper.
#include <QPointF>

namespace surfaces {

// A point of a run in the units of the target, in the single precision the
// curve walks place their points with: half the bytes of a QPointF.
struct RunPoint {
    float x, y;
};

// True when the window picture (or every paper target) draws with the copy
// pen, width 1 and solid style: the only pens the batched calls stand for.
bool drz_thinpen(int code, int index);
bool prz_thinpen();
// Points 0..count-1 joined by segments, and the points alone, in the units
// of the target: the pixels of drz_line / prz_line of each segment and of
// drz_pset / prz_pset of each point, drawn in one call each.
void drz_polyline(int code, int index, const RunPoint *points, int count, long color);
void drz_psets(int code, int index, const QPointF *points, int count, long color);
void prz_polyline(const RunPoint *points, int count, long color);
void prz_psets(const QPointF *points, int count, long color);

} // namespace surfaces
