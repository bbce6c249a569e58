#pragma once
// The information line under the plot, on paper.

namespace plot::content {

// The paper line of every pass through lastlin; nothing for polar plots.
void lastplin(int q, int recordingflag);
// The paper line of the polar driver, on the row below the plot.
void lastlinp(int rows, int recordingflag);
void infotabp(int kind, int q);
void lxprintp(double first, double second);

} // namespace plot::content
