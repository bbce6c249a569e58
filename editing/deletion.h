#pragma once
// The deletion program "suppression": a run of consecutive point records or
// one whole curve taken out of an xy data set. The data file itself is never
// written: the kept records go, renumbered, into a scratch file
// beside the set, the members are corrected, and the rebuild makes the new
// main file from them. A cancel or a failure before the rebuild is in place
// leaves the data file and its members as they were.
#include "platform/runtime/array.h"

#include <cstdint>

namespace editing {

// What the deletion program leaves for its callers and tests: per curve
// (index 0 the zero start of the sums) the records of the run that fall in
// it and the running total of the counts; the records of the run that a
// curve holds.
struct DeleteData {
    runtime::DynArray<std::int32_t> delpercurve;
    runtime::DynArray<std::int32_t> curveends;
    std::int32_t delcount = 0;
};

inline DeleteData dl;

// The program, run for its command word.
void progsupp();
// Which curves the run of count records from running number first belongs
// to, with its lines on the plot picture; fills dl from ds.storedpoints.
void listdeleted(std::int32_t first, std::int32_t count);

// The points of curve d on the plot picture, 19 point lines on the first
// page and 20 on every later one, after the count; returns the curve's count
// of points (ds.storedpoints[d]).
std::int32_t listcurve(std::int16_t d);

// After listdeleted(first, ...): the records of the run that the curves
// hold left out, the others written renumbered into the scratch file, the curves'
// counts lowered in ds.storedpoints and member 2, ds.reccount and
// ds.npointrecs lowered by dl.delcount. Returns the records the curves now
// count (what the scratch file holds when it agrees with ds.reccount), or -1 when
// the user ended the pass on the progress line (the scratch file removed, the
// members untouched).
std::int32_t dropattributed(std::int32_t first);

} // namespace editing
