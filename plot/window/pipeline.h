#pragma once
// The plotting pipeline: the command "progentry" from the plot command (or a
// data file named on the command line) to the driver of the plot frame; the
// plot preparation between the loading of the points and the driver (axis
// questions, bounds, layout, x origin, scales, date era, tunings); and the
// set-up of the main plot picture with its presentation text and the font of
// the plot texts. The shared state is plot::window::pw (state.h).
#include "plot/window/pipelinelinks.h"
#include "plot/window/state.h"

#include <QString>

#include <cstdint>

namespace plot::window {

// --- the plotting pipeline -----------------------------------------------------------
// Turns a data set into a plot: an empty path asks what to plot, a path reads
// that data set into graph 1. Returns when the driver returns; callers test
// the cancel flag.
void progentry(const QString &path);

// The plot run's flags that every pass of the command loop empties: the
// plot choice.
void resetplotflags();

// The file option typed: upper case, "R" read as "L" in English, an empty
// answer "M" with a model in memory, else "L".
QString fileoption(const QString &answer, bool modelinmem, bool english);
// The options accepted without the confirmation of message 116.
bool fileoptionaccepted(const QString &option, bool modelinmem);

// One driver of the plot frame, as the pipeline calls it.
using Driver = void (*)(int &window, int windowflag, int recordingflag, int modecode);
struct DriverChoice {
    const char *name;
    Driver driver;
};
// The driver of the signs of the bounds (pf.plotx1.., y1neg, y2neg).
DriverChoice choosedriver();

// The graph number of a new plot: 0 becomes 1; a retained graph (curgraph
// = ngraphs) takes the next number, and after 16 of them message 937 stops
// the run (false, cancel flag "O").
bool nextgraphnumber();

// The points that pass the stored filter, counted per curve in keptpts by
// reading the point records in blocks; false when cancelled.
bool countkeptpoints();

// --- the plot preparation ------------------------------------------------------------
// Every step between the loading of the points and the plot window; false
// when the run is to stop (the cancel flag says why).
bool prepareplot();
// The significant figures: mode 0 both axes, 1 y only, 2 x only; the answer
// is "annul" in messages::msg.answer when the user cancelled.
void askdigits(std::int16_t mode);
// -1 when the x data lie on one side of 0 in a narrow range, else 0.
std::int16_t narrowx();
// 1 when the bounds look like numbered categories (x 1..blockdim, at most
// 25 of them, y from 0 up), else 0.
std::int16_t iscategory();
// The tunings of member 5 at tuningpath for the current screen width and
// plot font size; message 171 when none matches.
void loadtunings();
// The year range of a date axis from the day numbers of its bounds:
// "actuel", "actuel+" or "histo".
QString dateeraof(double x1, double x2);

// --- the plot picture and the presentation ---------------------------------------------
// Sizes the main plot picture to its window, clears it, gives it the grid of
// 80 columns by 54 rows and notes a change of screen width.
void fitplotpic();
// plotrows and plotcols of the plot area (and plotheight of a model picture).
void plotarea(int ignored);
// The bilingual presentation text in a framed box on the main plot picture.
void presentation();
// The font dialog of the plot texts, then textfontsize.
void presfont();
// The font size that places plot texts: font size f at screen width w.
std::int16_t textfontsizefor(float f, int w);
// The left margin of the presentation in blanks for the screen width and the
// picture's font name.
float leftpadfor(int scrwidth, const QString &fontname);

} // namespace plot::window
