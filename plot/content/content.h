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

} // namespace plot::content
