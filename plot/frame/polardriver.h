#pragma once
// The polar driver: the polar frame of a plot window and on paper, the
// labels of a filled polar window, and the stored picture kind of a window.
#include <QString>

namespace plot::frame {

// The tenth driver: the polar frame (rings, centre, sectors and their names,
// ring labels) of window `window`, its curves, information line and
// comment lines, then the end of the run as the nine drivers have it.
void prog4d(int &window, int windowflag, int recordingflag, int modecode);
// The polar scale of window `window` worked out from its curves (the
// radius from the plot's height, the y scale from the radius), then the
// radius fitted to the plot area and its sector names: every pass, for the
// window or for paper alone, takes its rings from here.
void polarscale(int window);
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
// the rings take the room the page's height and width leave them, each
// side the share the window's side left, so that they stay round and on
// the page whatever the screen's shape.
float polarpaperfactor();
// The picture kind and name stored with window `window` into pf.pickind and
// pf.picname; returns the name.
QString getpicinfo(int &window);

} // namespace plot::frame
