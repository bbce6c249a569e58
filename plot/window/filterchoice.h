#pragma once
// The count of the points that pass the stored filter.

namespace plot::window {

// The points that pass the stored filter, counted per curve in keptpts by
// reading the point records in blocks; false when cancelled.
bool countkeptpoints();

} // namespace plot::window
