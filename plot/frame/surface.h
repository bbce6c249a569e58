#pragma once
// The preparation of the drawing surfaces before a plot pass and their
// restore after it: the plot picture and its polygon buffers, the paper and
// what the printer can do, the scale step of the drivers, the colours of the
// plot picture, the date option against the x span and the label room of a
// wide screen.
#include "platform/runtime/array.h"

#include <QPoint>

namespace plot::frame {

// The plot picture of window cv.curgraph and, with a paper output, the paper.
void setupsurface();
// Polygon buffers, form, fill colours and the rescale to the picture of one
// plot window.
void inipoly(int window);
// The paper's polygon buffer, size and capabilities for the pass.
void checkprinter();
// The paper's size in its pixels and its ratios to the window, which the
// filled areas and pictures are placed on paper with.
void measurepaper();
// After a pass: the size factor, plot height and y scale of the load.
void restorescales();
// After a paper pass: the paper x scale cleared.
void resetpaperx();
// The scale step of the drivers, after the options form.
void rerunscales(int window);
// The same scale on both axes: the smaller of the two.
void equalscales();
// The scale of the axis whose scale is the larger (x when they are equal)
// set to this one, in the current window's table too.
void setlargerscale(double scale);
void setplotback(int window);
void setplotfore(int window);
// Message 982 once per data set when the date option does not fit the span.
void checkdatekind();
// Extra label room in text columns of a screen wider than 640 pixels.
float widthextra();
// The polygon points of a curve in a plot window, made (polypoints + 2
// points) the first time the curve needs them.
runtime::DynArray<QPoint> &polyslot(int window, int curve);

} // namespace plot::frame
