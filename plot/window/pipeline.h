#pragma once
// The plotting pipeline: the command "progentry" from the plot command (or a
// data file named on the command line) to the driver of the plot frame; the
// plot preparation between the loading of the points and the driver (axis
// questions, bounds, layout, x origin, scales, date era, tunings); and the
// set-up of the main plot picture with its presentation text and the font of
// the plot texts (the preparation and the presentation in headers of their
// own). The shared state is plot::window::pw (state.h).
#include "plot/window/filterchoice.h"
#include "plot/window/pipelinelinks.h"
#include "plot/window/preparation.h"
#include "plot/window/presentation.h"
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

// The answer of a companion selection window into flag: 0 and 1 set their
// letter, 9 cancels the operation (false), any other answer leaves the flag.
bool takeselection(std::int16_t choice, QString &flag, const char *onzero, const char *onone);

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

} // namespace plot::window
