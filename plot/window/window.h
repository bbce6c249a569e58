#pragma once
// The plot window subsystem's routines for the others: its instances, their
// set-up, the end-of-plot wait and the per-window bookkeeping around it, and
// the steps of the shell and of the result display that act on the window.
#include "plot/window/form.h"
#include "plot/window/waits.h"

namespace ui {
class Timer;
} // namespace ui

namespace plot::window {

// --- instances ------------------------------------------------------------------------
// The default instance (form 1, surfaces 1 and 11), made on first use.
Feuille1 &mainplot();
// plotwin(n) made when missing: the window of graph n (1..16); 0 is the
// default instance. nullptr outside 0..16.
Feuille1 *plotwindow(int n);
// The instance of graph n when it exists, without making it.
Feuille1 *existingwindow(int n);
// Registers the form makers of codes 1 and 19 with the drawing layer.
void registerplotwindows();
// Destroys every instance (before the application object ends, and between
// tests).
void releaseplotwindows();

// --- set-up of an instance ---------------------------------------------------------------
// code 1 or 11: the main window; 19 or 191: the window of graph index.
void initplotwin(Feuille1 &instance, int code, int index);
void resetplotscale(int code, int index);
// The frame offset of the plot frame for a screen height in pixels (twips).
float frameoffset(int scrheight);

// --- for the shell and the messages ----------------------------------------------------------
// Timer1 of the main plot window.
ui::Timer *maintimer();
// The plot side of abandoning an operation on the prompt window's Close.
void closeabandon(bool confirmed);
// The plot side of the result display: the picture of the main window as a
// text page, its clearing, frame 0 shown again, the font of surface 11 and
// the other plot pictures' fonts of mode 3.
void preparesurface();
void clearsurface();
void showframe0();
void surfacefont(const QString &name, float size, int bold, int italic);
void plotfonts(const QString &name, float size, int bold, int italic);

} // namespace plot::window
