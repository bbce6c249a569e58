#pragma once
// The regression by classes "regclass" and the scales of its plots.
#include <cstdint>

namespace stats::regression {

// The routine of the command word "regclass".
void run_regclass();

// The classes of the current data set: one per curve, or the class sharing
// of its single curve. The members are opened unless file 1 already is.
// False when the run ends there.
bool classesfromset();

// The x extremes of the class points with the classes they were found in,
// the margin and the x that the vertical axis stands for.
struct ClassScales {
    double xmin = 0, xmax = 0;
    std::int16_t ximin = 1, ximax = 1;
    double margin = 0;
    double origin = 0;
};

// The extremes of every class point (x) and plot::frame ploty1, ploty2;
// false when cancelled in the progress line.
bool classextremes(ClassScales &scales);
// xscale, yscale and the origin for the plot width and height in force.
void classscales(ClassScales &scales);
// A divisor of 0 becomes a unit range.
double unitdivisor(double range);

} // namespace stats::regression
