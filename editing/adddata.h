#pragma once
// The add-data program "progajout": the choice of what to add to an existing
// data set, appending points after the last point of a curve, the entry of
// values, points and dates, and the date texts of imported values. Every
// change goes to a working copy of the main file, which the rebuild puts in
// the file's place at the end; a failure leaves the data set as it was.
#include "editing/addstate.h"
#include "editing/append.h"
#include "editing/pointentry.h"

#include <QString>

#include <cstdint>

namespace editing {

// The program, mode empty (the command word), "frmsoap" or "crtime".
void progajout(const QString &mode);
// One line per curve on the plot picture (count and last abscissa), then the
// texts of the curve question; refreshes storedpoints from member 2.
void curveoverview();
// The curve number typed, 1..ncurves; 0 for 0 (the operation cancelled), a
// step back (addnext 105) or the end of the operation.
std::int16_t choosecurve();

} // namespace editing
