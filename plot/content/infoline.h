#pragma once
// The information line under the plot, on the window.
#include <QString>

namespace plot::content {

// The information line of plot window `window`: drawn there when windowflag
// is 1, then on paper when the pass prints. Nothing with infoline "n".
void lastlin(int &window, int windowflag, int recordingflag);
// Moves window w's cursor to the start of group kind 1, 2 or 3 of a line of
// q columns.
void infotab(int w, int kind, int q);
// The end-of-axis value or values on window w.
void lxprint(int w, double first, double second);

// The text of a shifted bound's magnitude on the information line.
QString boundtext(float magnitude);

} // namespace plot::content
