#pragma once
// The titles of the data set and of its curves, and the curves' legend marks.

namespace plot::content {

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

} // namespace plot::content
