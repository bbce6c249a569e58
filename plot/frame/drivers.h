#pragma once
// The nine plot drivers, one per sign case of the bounds, the choice of the
// driver and the repaint through it, and printfin, the end of every pass:
// the options hand-over after the first pass, the wait after the full pass,
// the printed copies, the weighted follow-up passes and the end-of-plot
// question. The drivers' run flags are in plot/frame/state.h; what they call
// of later subsystems is in driverlinks (plot/frame/links.h).
#include <QString>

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

// --- the polar driver and the redisplay of a stored graph ---
// The tenth driver: the polar frame (rings, centre, sectors and their names,
// ring labels) of window `window`, its curves, information line and
// comment lines, then the end of the run as the nine drivers have it.
void prog4d(int &window, int windowflag, int recordingflag, int modecode);
// The polar frame on paper, in printer pixels.
void prog4dp(int recordingflag);
// Whether the curves of polar window `window` are filled after the pass
// (its plot code is exactly "P"): its sector names and ring labels are
// printed after the fill, which would otherwise cover them.
bool filledpolar(int window);
// The sector names and ring labels of a filled polar window, over its
// fill: on the window, and on paper when the pass has a paper output.
void polarwindowlabels(int window);
void polarpaperlabels(int window, int recordingflag);
// Printer pixels per window unit of the polar frame and curves on paper:
// the smaller of the page's width and height ratios, so that the rings
// stay round and on the page whatever the screen's shape.
float polarpaperfactor();
// The picture kind and name stored with window `window` into pf.pickind and
// pf.picname; returns the name.
QString getpicinfo(int &window);
// The command "pictur": asks for a graph number and shows that plot window
// again, until the user wants no other graph.
void showgraph();

// pf.curmodule from the signs of the bounds; the last of the nine tests that
// holds wins, and none holding leaves it as it was.
void setplotmode();
// The driver named in pf.curmodule draws window again without the window
// steps and without the end of the run (redrawing 1 meanwhile).
void redrawplot(int &window);
// The same with the window steps: the frame of window drawn again over an
// image painted after the first pass drew it (the colour grid of a model
// picture, which keeps pf.persistimg "o", so the pass stops after the frame).
void redrawframe(int &window);

// The end of a pass of a driver; the flags it leaves tell the driver what
// comes next.
void printfin();

// The prompt window's OK or Close acted: msgdone 1 when the plot click was
// confirmed; a close also forgets that answer.
void promptanswered(bool closing);

} // namespace plot::frame
