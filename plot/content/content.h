#pragma once
// The plot content: what the plot drivers draw inside and around the frame,
// the curves with their styles, marks, bands and bars, the titles, the
// information line and the background picture.
#include "plot/content/state.h"

#include <QString>

#include <cstdint>

namespace plot::content {

// --- colour tables, curve styles and marks, points, bands and bars ---

// --- titles, legend marks, information line and background pictures ---
// The data set's title at the top of plot window `window` (when draw is 1)
// and on paper, in bold italic one point larger; p is the left offset in
// text columns. A variations plot on a date axis gets its note once.
void titleline(int window, float p, int draw, int surface);
// The title of the current curve under the plot of window curgraph and on
// paper: p left offset in columns, q size factor, r column width.
void curtitre(float p, float q, float r);
void curtitrep(float p, float q, float r);
// The legend mark of the current curve at the window's tracked text
// position, and at the paper's current position.
void legmark();
void legmarkp();

// The information line of plot window `window`: drawn there when windowflag
// is 1, then on paper when the pass prints. Nothing with infoline "n".
void lastlin(int &window, int windowflag, int recordingflag);
// Moves window w's cursor to the start of group kind 1, 2 or 3 of a line of
// q columns.
void infotab(int w, int kind, int q);
// The end-of-axis value or values on window w.
void lxprint(int w, double first, double second);
// The paper line of every pass through lastlin; nothing for polar plots.
void lastplin(int q, int recordingflag);
// The paper line of the polar driver, on the row below the plot.
void lastlinp(int rows, int recordingflag);
void infotabp(int kind, int q);
void lxprintp(double first, double second);
// The text of a shifted bound's magnitude on the information line.
QString boundtext(float magnitude);
// The end-of-axis dates of a date x axis, on window w and on paper at the
// paper row `row` of the line; q the line's column count.
void axisdates(int w, int q);
void axisdatesp(int q, float row);

// The background picture: chosen in the companion dialog or prepared from
// the model picture of the plot window curgraph.
void choosebackpic();
void readbmpsize(const QString &path);
void resetbltrect();
// Paints the background of plot window `window`, and on paper when printing.
void drawbackpic(int &window, int recordingflag);
void backwinrect(int n);
void paintbackwin(int n);
void copybackprn(int recordingflag);
void setbackrect(float &left, float &top, float &width, float &height);
void backpic();
// The mode-transformed copy of a memory context for the hardcopy.
void copystretch(std::int32_t source, std::int32_t destination);
void setpaperback(int recordingflag);
// After a plot command: deletes the temporary bitmap choosebackpic made.
void dropbackpictemp();

} // namespace plot::content
