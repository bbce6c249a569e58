#pragma once
// Editing from the grid: the update of one field of a point record from an
// edited cell, and the routines of the add and delete buttons.
#include <cstdint>
#include <optional>

namespace grid {

// The field of Grid1's current cell (columns 1 to 4) of the point record
// asked for, rewritten in place in the main file after the questions.
void editcell();

// The record of curve `curve`'s point `point`: the stored counts of the
// curves before it, plus point.
std::int32_t recordof(std::int16_t curve, std::int32_t point);

// The add and delete routines of points and weights, and the weight cell's
// double-click; they arrive with the point entry and the weights.
void addpoints();
void addweight();
void delweight();
void delrecord();
void weightcell();

} // namespace grid
