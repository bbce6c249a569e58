#pragma once
// The histogram bars of a curve, on the window and on paper.
#include <QString>

#include <cstdint>

namespace plot::content {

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

} // namespace plot::content
