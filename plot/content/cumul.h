#pragma once
// The stacks of a stacked histogram.

namespace plot::content {

// The stacked values and bases of a stacked histogram, and the scale of the
// stacked axis that makes the highest stack fit.
void buildcumul();

} // namespace plot::content
