#pragma once
// The plots of the regression of one curve: the scatter of its points, the
// adjusted line with its result line, and the plot window's button placed
// for the wait after each pass.
#include <QString>

#include <cstdint>

namespace stats::regression {

// The layout of one curve's plots, in the picture's user units.
struct CurvePlot {
    double xmin = 0, xmax = 0;
    std::int32_t imin = 1, imax = 1;
    double margin = 0;       // m
    double x0 = 0;           // the x origin
    float axisx = 0;         // the x of the vertical axis
    double ylo = 0, yhi = 0; // the ends of the adjusted line
    float labelpos = 16;
    QString labelsdone;      // "o" once "..." was written
    long forecolor = 0;      // the picture's fore colour at the start
};

// Pass 1, the scatter of points. False when cancelled inside the point
// loop (the run ends at once).
bool scatterplot(CurvePlot &plot);
// Pass 2, the points with their fitted values, the adjusted line and the
// result line of a, b and r.
void adjustedplot(CurvePlot &plot);
// Twips per unit of the plot window's scale, across and down.
struct TwipsPerUnit {
    double x = 1, y = 1;
};
TwipsPerUnit buttonunits();

// The button of the plot window placed for the wait after a pass.
void placebutton(bool firstpass);

} // namespace stats::regression
