#pragma once
// Routines shared by the statistics modules: the value of a straight line,
// one coordinate system for the plot picture and the plot window, the save
// dialog that names a new statistics data set, and the plot bounds taken
// from the generated curves' window.
#include <cstdint>

namespace stats::regression {

// a x x + b, in double precision. The arguments are references as the
// modules pass them; nothing is written back.
inline double linfunc(double &x, double &a, double &b)
{
    return a * x + b;
}
// The same, for the line through all points of the classes.
inline double linfunc2(double &x, double &a, double &b)
{
    return a * x + b;
}

// One point (x, y) added to the running sums of a least-squares line, on
// any state that names them sumx, sumy, sumxy, sumx2 and sumy2.
template <class Sums> void addsums(Sums &s, double x, double y)
{
    s.sumx += x;
    s.sumy += y;
    s.sumxy += x * y;
    s.sumx2 += x * x;
    s.sumy2 += y * y;
}

// The centred values dx, dy of point i into five work columns from first
// on (dx, dy, their product, their squares), and added to the centred sums
// spxy, ssx and ssy of the state.
template <class Work, class Sums> void addcentred(Work &work, int first, int i, double dx, double dy, Sums &s)
{
    work[first][i] = dx;
    work[first + 1][i] = dy;
    work[first + 2][i] = dx * dy;
    work[first + 3][i] = dx * dx;
    work[first + 4][i] = dy * dy;
    s.spxy += dx * dy;
    s.ssx += dx * dx;
    s.ssy += dy * dy;
}

// Each sets the plot picture (surface 11) first, then the plot window
// (surface 1).
void bothscalemode(int mode);
// (x1, y1) at the top left, (x2, y2) at the bottom right.
void bothscale(float x1, float y1, float x2, float y2);
void bothscaleheight(float h);
void bothscalewidth(float w);

// The save dialog of a new ".lin" (shell.modword "statistic1") or ".tms"
// ("statistic3") data set: sets datafile, settitle and setbase and
// remembers the folder. Cancelled: message 9, whose Yes asks for a step back
// and No cancels the operation; datafile is then empty.
void choosestatfile();

// plotx1..ploty2 of the plot frame from the generated curves' window bounds,
// each rounded to single precision.
void boundsfromfrac();

// The point counts of the curve records, summed (negative ones as 0), checked
// against the point records main file 1 can hold: a damaged count the file
// cannot hold raises the end-of-file error before any table is sized by it.
void checkheldpoints(std::int64_t total);

} // namespace stats::regression
