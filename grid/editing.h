#pragma once
// Editing from the grid: the update of one field of a point record from an
// edited cell, and the routines of the add and delete buttons.
#include "grid/deletion.h"
#include "grid/entry.h"
#include "grid/weights.h"

#include <cstdint>

namespace grid {

// The field of Grid1's current cell (columns 1 to 4) of the point record
// asked for, rewritten in place in the main file after the questions.
void editcell();

// The record of curve `curve`'s point `point`: the stored counts of the
// curves before it, plus point.
std::int32_t recordof(std::int16_t curve, std::int32_t point);

} // namespace grid
