#pragma once
// The end of a selection on both forms: every curve's records are visited
// (its range, or the matches of its criterion through the finder) and its x
// and y fields gathered into the import point table, which the writer then
// turns into a data set.
#include <cstdint>

namespace dbimport {

// The number of fields of the import's records.
std::int16_t dbfieldcount();

// The shape of the point table for the largest curve: blocks of 32766
// points, and at least one block.
struct TableShape {
    std::int32_t blockdim = 0;
    std::int16_t nblocks = 1;
};
TableShape tableshape(std::int32_t maxstored);

// Feuille4.finselect: gathers, then runs the import command again, which
// writes the set or starts the selection anew.
void endselection();
// Its gathering alone, over the import's records: true when every curve was
// gathered (selended "O"), false after a failure (reported as it says).
bool gather4();
// Feuille10.finselect: gathers, then runs the browser road's writer.
void finselect10();

} // namespace dbimport
