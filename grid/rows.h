#pragma once
// The pages and rows of the grid window: the page set-up, the rows of a
// page, the header labels and the slider's range.
#include <QString>

#include <cstdint>

namespace grid {

void pagesetup(std::int32_t n);
void gridrows();
void pagecount(std::int32_t n);
void navstate(std::int32_t n);
void navoff();
void navon();
void sliderrange();
void gridheaders(const QString &pair);
void trackwidth(int k, const QString &text);
// Writes point record `record` into grid row `row` and advances the row; a
// row beyond the grid grows it.
void loadrow(std::int32_t record, std::int32_t &row);
void clearrow(std::int32_t r);
void cleargrid();
void firstpage();
void gridlayout(int kind);
void placelabels(int kind);

} // namespace grid
