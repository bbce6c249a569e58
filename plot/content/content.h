#pragma once
// The plot content: what the plot drivers draw inside and around the frame,
// the curves with their styles, marks, bands and bars, the titles, the
// information line and the background picture.
#include "plot/content/state.h"

#include <QString>

#include <cstdint>

namespace plot::content {

// --- colour tables, curve styles and marks, points, bands and bars ---

// Colour tables. initpalette writes entries 0..139 of the palette (the rest
// stay as they are); initbasecolors the 17 base colours.
void initpalette();
void initbasecolors();
// 1 when the red, green and blue components all exceed 192, else 0.
std::int16_t islight(std::int32_t colour);
// The first entry 0..palcount of the model picture's colour tables equal to
// the colour, -1 for none (and at once for an empty table); a count above
// 255 counts as 255.
std::int16_t colorindex(std::int32_t colour);
// The empty date part of the information line.
plot::curves::cdatrec newcdat();
// Palette entry index (0..150), for the subsystems built before the content.
std::int32_t palettecolor(int index);

// Curve styles and marks. The number of mark sides of curve c (1000 draws a
// full circle), and the cone angles of n sides into markstart and markend
// (0 sides, which base colours can give, draws the full circle too).
float marksides(int curve);
void setmarkangles(float sides);
// Colour, mark angles, fore colour and fill style of the current curve on
// the plot window being built.
void setcurstyle(int flag);
// 1 when point i of the current curve is joined to the one before it.
std::int16_t joinprev(std::int32_t i);
// The point mark of the current point on plot window graph, and on paper.
void marquesw(int graph);
void marquesp();

// Points and segments. mode 0 at once, 1 progressively, 3 sparing short
// segments (any sparing level forces 3); relative 1 runs from the current
// position by (x2, y2). The last argument is not read.
void pointline(int mode, int relative, float x1, float y1, float x2, float y2, std::int32_t colour,
               int extra);
void winpoint(int &graph, int mark, int extra, float x, float y, std::int32_t colour);
void prnpoint(int mark, int extra, float x, float y, std::int32_t colour);

// Histogram bars of the current point (curve, block, point) on the plot
// window and on paper, and the two window bar drawers.
void histovw(int curve, int block, std::int32_t point);
void histohw(int curve, int block, std::int32_t point);
void histovp2(int curve, int block, std::int32_t point);
void histohp2(int curve, int block, std::int32_t point);
void hbarrev(int kind, int step, float base, float across, std::int32_t colour);
void hbarrevx(int kind, int step, float across, float base, std::int32_t colour);
// The plot style options back to lines; the empty text.
QString resetplotopts();
// The top margin: the larger of n x sizefactor and plottop.
float scaledmargin(int n);

// The stacked values and bases of a stacked histogram, and the scale of the
// stacked axis that makes the highest stack fit.
void buildcumul();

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

// --- the curve pass, one curve, polar curves, regression lines, colour grids ---
// The curves of plot window `window` for one pass of a driver: titles,
// styles, regression lines, each curve on the window and, when the pass
// prints or previews, on paper; a model picture's colour grid instead.
void courbes(int &window, int windowflag, int recordingflag);
// The paper output and the plot-type flags of the pass.
void setpassflags(int recordingflag);
// The curves to draw into drawlist and drawcount.
void curvelist();
// The curve-list tables grown to windows 0..n, keeping their entries.
void preservadimcolem(int n);
// The colour of curve c, window and paper alike: the base colours with the
// base-colour option, else the palette.
std::int32_t curvecolour(int c);
// One curve (curcurve) on plot window graph: its coordinate tables always,
// its drawing when draw is 1.
void courbe2(int &graph, int draw, int pass);
// Moves the current point of the curve onto the screen edge along its
// segment after an overflow; false when nothing could be moved.
bool ovfclip();
// One polar curve around the centre of plot window graph.
void courbe3(int &graph, int pass);
// The least-squares line of every curve and its note.
void drregression();
// The loop bounds of the colour grid of window index for the plot mode.
void gridgeometry(int &index);
// The stored colour grid of window index's model picture into its picture.
void drawcolorgrid(int &index);
// The filled polygons of a surface or polar pass after its last curve.
void fillsurface(int &index, int recordingflag);
// The device context of the picture of plot window curgraph.
void getwindc();

// --- comment lines and filter remarks ---
// The comment lines of member 4 around the plot: freerows lines under it,
// the others in the margin of freecols columns. In the full pass (printopt
// or optshown "o") they are printed on the window and on paper; otherwise,
// with offer 1, the editor asks for lines through the prompt window and
// stores them. The cancel flag tells the caller the user abandoned.
void editcomments(int freerows, int freecols, int offer, int recordingflag);
// The comment text with its usage mark when it describes a filter of the
// plot's selection; first 1 (the first bottom line) restarts the count of
// marks.
QString filterremark(const QString &text, int first);

} // namespace plot::content
