#pragma once
// The nine plot drivers, one per sign case of the bounds, the choice of the
// driver and the repaint through it, and printfin, the end of every pass:
// the options hand-over after the first pass, the wait after the full pass,
// the printed copies, the weighted follow-up passes and the end-of-plot
// question (the polar driver, the redisplay and printfin in headers of their
// own). The drivers' run flags are in plot/frame/state.h; what they call of
// later subsystems is in driverlinks (plot/frame/links.h).
#include "plot/frame/polardriver.h"
#include "plot/frame/printfin.h"
#include "plot/frame/showgraph.h"

namespace plot::frame {

// A driver's pass of plot window `window` (the pipeline passes cv.curgraph
// itself, so a change of it moves the next passes): windowflag 1 also draws
// on the window, recordingflag goes to isrecording; modecode is not used.
// A driver starts its pass again while a copy, the full pass after the
// options or a weighted follow-up pass is due, and returns when the run is
// over: cancelled, chained, or the program ending after "X".
void prog1a(int &window, int windowflag, int recordingflag, int modecode);
void prog1b(int &window, int windowflag, int recordingflag, int modecode);
void prog1c(int &window, int windowflag, int recordingflag, int modecode);
void prog2a(int &window, int windowflag, int recordingflag, int modecode);
void prog2b(int &window, int windowflag, int recordingflag, int modecode);
void prog2c(int &window, int windowflag, int recordingflag, int modecode);
void prog3a(int &window, int windowflag, int recordingflag, int modecode);
void prog3b(int &window, int windowflag, int recordingflag, int modecode);
void prog3c(int &window, int windowflag, int recordingflag, int modecode);

// pf.curmodule from the signs of the bounds; the last of the nine tests that
// holds wins, and none holding leaves it as it was.
void setplotmode();
// The driver named in pf.curmodule draws window again without the window
// steps and without the end of the run (redrawing 1 meanwhile).
void redrawplot(int &window);
// The same, true when the pass printed its own information line (and the
// comment lines after it): a pass that stops after the frame leaves them to
// its caller, a whole one printed them already, and printed again a slow
// page would show two footer times over each other.
[[nodiscard]] bool redrawnwhole(int &window);
// The same with the window steps: the frame of window drawn again over an
// image painted after the first pass drew it (the colour grid of a model
// picture, which keeps pf.persistimg "o", so the pass stops after the frame).
void redrawframe(int &window);

// The prompt window's OK or Close acted: msgdone 1 when the plot click was
// confirmed; a close also forgets that answer.
void promptanswered(bool closing);

} // namespace plot::frame
