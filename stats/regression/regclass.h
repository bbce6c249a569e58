#pragma once
// The regression by classes "regclass", its variant on the grid's data and
// the steps both share, and the scales of their plots.
#include <QString>

#include <cstdint>

namespace stats::regression {

// The routine of the command word "regclass".
void run_regclass();
// The same on the grid's open data set: regclassgrid.h, included below.

// --- the steps both routines share ------------------------------------------------
// File: the command "regclass"; Grid: run_regclassgrid.
enum class ClassFlow { File, Grid };
// The current-routine tag of each: "regclassplus" or "regclass".
QString classtag(ClassFlow flow);
// The tags, the flags of the run emptied, message 265, the plot frame hidden
// and the plot window's button halved.
void classstart(ClassFlow flow);
// The classes from the grid's or a chosen data set, or typed. On the grid's
// data the input boxes closed with their close box end the run at once.
// False when the run ends there.
bool classsource(ClassFlow flow);
// The files closed and the tables loaded when a class has at most 1000
// points; decision "o" or "n" (message 785). False when the user gave up
// after a failed load (message 270).
bool classtables(ClassFlow flow, QString &decision);
// Twips again, the operation ended, the plot window unloaded.
void classfinish();

// The classes of the current data set: one per curve, or the class sharing
// of its single curve (on the grid's data a single curve is one class). The
// members are opened unless file 1 already is. False when the run ends there.
bool classesfromset();
bool classesfromset(ClassFlow flow);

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
// xscale, yscale and the origin for the plot width and height in force; a
// range of one x is widened to a unit range centred on it.
void classscales(ClassScales &scales);
// A divisor of 0 becomes a unit range.
double unitdivisor(double range);

} // namespace stats::regression

#include "stats/regression/regclassgrid.h"
