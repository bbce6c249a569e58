#pragma once
// Weights from the grid: a weight added to the point of the current row,
// deleted, or changed from its cell, in member 7.
#include <QString>

#include <cstdint>

namespace grid {

void addweight();
void delweight();
// The weight cell's double-click.
void weightcell();
// The record of member 7 of curve's weight at abscissa x with that weight; 0
// when there is none.
std::int32_t matchweight(std::int16_t curve, float x, float weight);
// Changes the weight of record `record` of member 7.
void changeweight(std::int16_t curve, std::int32_t record, float x);
// Removes weight record `record` of curve's weights from member 7: the later
// records move down one place, the last one is left stale.
void removeweight(std::int16_t curve, std::int32_t record);
// A weight value asked under text; 0 when the box was closed or the user
// cancelled (cancel flag then set).
float askweight(const QString &text);

} // namespace grid
