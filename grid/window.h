#pragma once
// The rules every way out of the grid window applies, and the text of a
// copy of the grid.
#include <QString>

namespace grid {

// The shift letters of a new grid set ("t") decided from the data's bounds.
void resolveshifts();
// Offers to delete a set that never received data.
void dropemptyset();
// Opens the grid's set files again after a statistics run, which closed them.
void reopenset();
// The shift letter for a spread: "n" when |max - min| >= |min| or max = min, else "o".
QString shiftletter(double min, double max);
// The clipboard text of a copy of columns c1..c2 of rows r1..r2 (either end
// first): the header line, then one line per row with its record number.
QString copytext(int c1, int c2, int r1, int r2);

} // namespace grid
