#pragma once
// The frame steps of a plot driver's pass: where the axes of the sign case
// lie, then the bands, axes, y graduation rows and x graduations drawn around
// the curves. The nine drivers run the same steps with their own case; the
// background picture is painted by the driver between the two calls.
#include <QString>

namespace plot::frame {

// A driver's sign case. Digit: 1 y axis at the left (plotx1 >= 0), 2 at the
// right (plotx2 <= 0), 3 inside (x range across 0). Letter: 'a' x axis at the
// bottom (ploty1 >= 0), 'b' at the top (ploty2 <= 0), 'c' on the zero line.
struct DriverCase {
    int digit = 1;
    char letter = 'a';
};

// The reference font sizes of the label margins; every driver calls it first.
void setfontrefs();

// Places the axes of the case: the paper y axis top end, yaxisfoot, the axis
// tag "y", plotbottom and winbottom, plotleft, paperleft and winleft, yaxisx;
// a model picture gets its scales again. Members other than the digit-1 ones
// with letters a and b compute the base line before their digit test.
void framegeometry(int &window, int windowflag, int recordingflag, DriverCase dc);

// The frame after the background picture: the window bands and y axis, the
// paper y axis, the x axis with its bands and the y graduation rows (member 4
// closed after them), then the x section: x exponent, x graduations and the
// closing tick of the x axis.
void frameaxes(int &window, int windowflag, int recordingflag, DriverCase dc);

} // namespace plot::frame
