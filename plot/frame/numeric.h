#pragma once
// The point-table and numeric helpers of the plot frame, the plot-type
// flags, the speed benchmark and the angle functions.
#include <QString>

#include <cstdint>
#include <limits>

namespace plot::frame {

// --- point-table and numeric helpers -----------------------------------------------
// Block and offset of running point number point; the block advances at most
// by one per call.
std::int16_t splitpoint(std::int16_t &block, std::int32_t point, std::int32_t &offset);
// Walks back from (block, offset) of the current curve to a point inside the
// zoom rectangle: 1 found (block and offset name it), 0 none.
std::int16_t findprev(std::int32_t point, std::int16_t &block, std::int32_t &offset);
// The weight in force at abscissa x of the curve; first 1 restarts the scan.
float pointweight(int curve, int first, float x);
std::int16_t isweightpass(int mode);
// 1 first row, 2 last row (or the next step passes last), 0 any other.
std::int16_t rowkind(float value, float first, float last, float step);
float zeroposfactor();
float infocolshift();
std::int16_t minint(std::int16_t a, std::int16_t b);
std::int16_t maxint(std::int16_t a, std::int16_t b);
std::int32_t minlong(std::int32_t a, std::int32_t b);
std::int32_t maxlong(std::int32_t a, std::int32_t b);
float sumsng(float p, float q);
float ratiosng(float p, float q);
float sumratiosng(float p, float q, float r);

// --- plot-type flags ---------------------------------------------------------------
// "O" or "N" from the stored type letter while a graph is shown again
// (viewmode "pictur"), else the option as it stands.
QString ispolar();
// The graph is a polar plot.
inline bool polargraph() { return ispolar() == u"O"; }
QString issurface();
QString ishisto();
QString isstacked();
QString is3d();
QString islinehisto();
QString isscatter();

// --- speed benchmark and angle functions --------------------------------------------
// Evaluations done in 50 ms; 0 when the operation is cancelled meanwhile.
// The count stops at `enough`: a caller that only compares the figure with
// a threshold has its answer once the count reaches it, without the rest of
// the 50 ms.
std::int32_t speedtest(std::int32_t enough = std::numeric_limits<std::int32_t>::max());
// The speed factor 1..10 asked in the input box, 0 when the box was closed.
std::int16_t askspeed();
float arccos(float x);
float angleof(float x, float y, double r);
double maxdbl(double a, double b);
double mindbl(double a, double b);

} // namespace plot::frame
