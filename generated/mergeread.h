#pragma once
// The merge's passes over the points: the selected sets read into the
// in-memory curve tables and the merged curves written into the new set.
#include <cstdint>
#include <vector>

namespace generated {

struct MergeSetFlags;

// Reads the curves, points and weight records of the selected sets, whose
// files are open under the numbers 4(i - 1) + 1 to + 4, into the curve
// tables and mergeweights; flags are those of step 12, one per set.
void readmergedcurves(const std::vector<MergeSetFlags> &sets);
// Writes the curves, points and weight records of the tables into the
// members of the current data set (file 1, 2 and 7) and returns the points
// written; nweights counts the weight records.
std::int32_t writemergedcurves();

} // namespace generated
