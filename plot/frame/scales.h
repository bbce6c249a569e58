#pragma once
// The x and y scales of the plot being built in window cv.curgraph: the x
// origin and scale from the x bounds, the x bounds of a run of curves, the y
// range, origin and scale with the semilogarithmic axis, and their twins
// after a mouse zoom and after a curve selection of the options form.
#include <QString>

#include <cstdint>

namespace plot::frame {

// The x origin and scale from pf.plotx1, pf.plotx2, recorded for the window.
// axispos: the x of the y axis fixed for a model picture, 0 when not fixed.
void echellex(float &axispos);
// The same for the x bounds of a zoom rectangle, into the zoom record.
void echellexzoom(double &zx1, double &zx2);
// pf.plotx1, pf.plotx2: the smallest and largest x of curves first..last.
void findxrange(int first, int last);
// The width on the negative side of an x range across 0, on the text grid.
float negativeshare(float plotwidth, double x1, double x2);

// The y range, origin and scale. y1 and y2 come in as the bounds and go out
// as the bounds measured (logarithms on a semilogarithmic axis); axispos is
// the y of the x axis fixed for a model picture, 0 when not fixed.
void echelley(float &y1, float &y2, float &axispos);
// After a mouse zoom: the points flagged in cv.inzoom widen the rectangle's
// bounds; the results go to the zoom record, not to the window's tables.
void echelleyzoom(double &zy1, double &zy2);
// After a curve selection: curves first..last are measured again, over
// pf.ploty1 and pf.ploty2.
void echelleyopt(int first, int last);

// Message 211 before a division by a zero extent: true when the user quits
// (the operation is then cancelled).
bool quitondivision();
// The stage of the running computation in the language letter's language,
// for the progress line.
QString stagetext();

// The y of point (offset, block, curve) as the curves draw it: its logarithm
// while the axis is semilogarithmic, else the loaded value.
float ploty(std::int32_t offset, int block, int curve);

} // namespace plot::frame
