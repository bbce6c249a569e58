#pragma once
// The plots of the regression by classes and the set-up of one class per
// curve. Each plot ends in a wait on the plot window and returns true when
// the run must stop there.
#include <cstdint>

namespace stats::regression {

// nclasses = nclasscurves, each class counting its curve's points.
void clscurveset();
// x is drawn at x0 + (x - xref) xscale, x0 the column of the vertical axis.
bool clsscatter(double xmin, double xmax, double xref);
bool clscountplot(double xmin, double xmax, double xref);
// The scatter of the grid's run: the button's top edge on the base line, and
// errors left to the caller's handler.
bool gridscatter(double xmin, double xmax, double xref);
// ximin and ximax: the classes in which xmin and xmax were found.
bool clsadjusted(double xmin, double xmax, double xref, std::int16_t ximin, std::int16_t ximax);

// The column of the vertical axis and the row of the base line (y = 0) for
// the given ranges, in pixels of the picture.
float axiscolumn(double xmin, double xmax);
float baseline(double ylow, double yhigh);

} // namespace stats::regression
