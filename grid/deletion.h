#pragma once
// Deleting the point record of a grid row.

namespace grid {

// Deletes the point record of the selected row.
void delrecord();

} // namespace grid
