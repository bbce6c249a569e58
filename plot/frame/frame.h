#pragma once
// The plot frame's routines that the drivers, the curve passes, the plot
// window and the shell call: the paper output and the helpers of a drawing
// pass, the point-table and numeric helpers, the plot-type flags, the speed
// benchmark and the angle functions, the graduation values and the texts of
// the graduation labels. The shared state is in plot/frame/state.h.
#include "plot/frame/state.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

namespace plot::frame {

// --- paper output and pass helpers ----------------------------------------------
// The paper output of the pass from printopt and previewflag (0 window only,
// 1 printer, 2 preview, 3 both), written to the drawing layer's paperout and
// returned; -1 returns 0 and leaves paperout alone.
int setpaperout(int flag);
// Printer line widths outside 1..5 (the axes also when not whole) become 1.
void checkwidth();
// The long-operation notice for a pass of more than 2000 points, and its end.
void busyopen(std::int32_t count, std::int32_t curve);
void busyclose(std::int32_t count);
// A plot the data make impossible: message 752, the selection window
// closed, the operation cancelled.
void failplot();
// The companion's selection window shown (open) or hidden, in the user's
// language under the selection state; selopen tells which.
void showselection(bool open);
// Row scale and offset of the y graduations.
void setrowscale();
// The x axis and grey bands of the prog1 drivers, on the window when
// windowflag is 1 and on paper when the pass has a paper output.
void prefix1(int &window, int windowflag, int recordingflag);
// The light-blue border strips of the plot picture of the window.
void drawborders(int &window);
// The paper x of a y graduation label by plot mode.
void ylabelxprn();
// 3-D ribbons of an axis or grid line, on the window and on paper.
void axis3d(int window, float x1, float y1, float x2, float y2, float angle, int depth,
            std::int32_t colour);
void line3pe(float x1, float y1, float x2, float y2, float angle, int depth, std::int32_t colour,
             int paperarg);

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

// --- graduation values and formats ----------------------------------------------------
// The value (or the name) of the y label at a row position of window.
void gradvalueat(float position, std::int16_t rowoffset, float rowunits, double shift, float base,
                 int window, std::int16_t poscode);
// The name of x label n.
void namedxlabel(int n, int window, int poscode);
// The text of a graduation or read-out value for the letter "x", "y", "w",
// "v" or "z" and a digit count 2 to 8; "undef" for another letter.
QString fmtgrad(int digits, const QString &letter, double value);
// Remembers where the origin label is printed in a 3-D plot.
void saveoriginlabel(int paperarg);

// --- graduation label texts -------------------------------------------------------------
// The numeric label of a significant-figures code for the axis letter "x" or
// "y" and a magnitude; nothing for a code that has no label.
std::optional<QString> labeltext(int code, char axis, double magnitude);
void ygradlabel(int window, int code, int windowflag, int recordingflag);
void ylabel(int window);
void ylabelp(int recordingflag);
void xlabel(int window, int code, int labelnumber, float textrow);
void xlabelp(int code, int labelnumber, int recordingflag);
std::int16_t countdigits(std::int16_t code);
std::int16_t figcount(std::int16_t code);
void setxexponent(double value);
std::int16_t pointlimit();

// --- axes, bands and 3-D ribbons of the prog2 and prog3 modes ----------------------
// The x axis and its bands; the window side only when pass is 1. axistop is
// the y at which the driver starts its paper y axis.
void axesprog2(int window, float axistop, int pass, int paperarg);
void axesprog3(int window, int pass, int paperarg);
// One curve segment as a 3-D ribbon on the window cv.curgraph and on paper.
void drawarrow(float x1, float y1, float x2, float y2, float angle, int depth, std::int32_t colour);
void line3pd(float x1, float y1, float x2, float y2, float angle, int depth, std::int32_t colour);

// --- date graduation labels -----------------------------------------------------------
// The year label of fp.datelabel (window) or fp.paperdatelabel (paper) in the
// year pattern kind 0..4; another kind prints nothing.
void yearlabel(int kind);
void yearlabelprn(int kind);
void daylabel();
void daylabelprn();

// --- y exponent and x graduations -------------------------------------------------------
// yexponent, ypower and the window's log kind from ymaxabs.
void setyexponent();
void grax1(int window, float rowoffset, const QString &code, int windowflag, int recordingflag);
void grax2(int window, float rowoffset, const QString &code, int windowflag, int recordingflag);
void grax3(int window, float yaxisx, float rowoffset, const QString &code, int windowflag,
           int recordingflag);

} // namespace plot::frame
