#pragma once
// The helpers of a drawing pass: its paper output, the width and busy
// checks, the selection window and the border and 3-D strips the drivers draw.
#include <cstdint>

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
// The length of a paper y tick on output out, in the page's scale: three
// quarters of a digit of the page's font, and never shorter than the
// window's tick.
float papertick(int out);
// 3-D ribbons of an axis or grid line, on the window and on paper.
void axis3d(int window, float x1, float y1, float x2, float y2, float angle, int depth,
            std::int32_t colour);
void line3pe(float x1, float y1, float x2, float y2, float angle, int depth, std::int32_t colour,
             int paperarg);
// A paper axis in 3-D: its black ribbon, then the axis line again over it.
void paperaxis3d(float x1, float y1, float x2, float y2, int paperarg);

} // namespace plot::frame
