#pragma once
// The main plot picture, its presentation text and the font of the plot
// texts.
#include <QString>

#include <cstdint>

namespace plot::window {

// --- the plot picture and the presentation ---------------------------------------------
// Sizes the main plot picture to its window, clears it, gives it the grid of
// 80 columns by 54 rows and notes a change of screen width.
void fitplotpic();
// plotrows and plotcols of the plot area (and plotheight of a model picture).
void plotarea(int ignored);
// The bilingual presentation text in a framed box on the main plot picture.
void presentation();
// The font dialog of the plot texts, then textfontsize.
void presfont();
// The font size that places plot texts: font size f at screen width w.
std::int16_t textfontsizefor(float f, int w);
// The left margin of the presentation in blanks for the screen width and the
// picture's font name.
float leftpadfor(int scrwidth, const QString &fontname);

} // namespace plot::window
