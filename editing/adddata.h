#pragma once
// The add-data program "progajout": the choice of what to add to an existing
// data set, appending points after the last point of a curve, the entry of
// values, points and dates, and the date texts of imported values. Every
// change goes to a working copy of the main file, which the rebuild puts in
// the file's place at the end; a failure leaves the data set as it was.
#include "editing/addstate.h"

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

// Appends points to existing curves: entry "prog" from the choice, "disp"
// after a step back, "redir" from the insert program.
void appendpoints(const QString &entry, const QString &mode);
// Takes back the pending point's counts.
void undopending();
// The re-entry of the append dialogue after a step back in a value entry.
void stepbackappend();

// The abscissa and ordinate of an appended point (dates as parts), with the
// echo text of the point; a step back re-enters the append dialogue.
void appendentry(std::int16_t block, QString &echo);
// The abscissa and ordinate of a point of a new curve (kind 3) or of an
// inserted point (kind 2); a step back sets dates.stepback.
void pointentry(std::int16_t block, std::int16_t kind);
// The previous point's year (k 1) or month (k 2) as the default answer.
void prevdatepart(int k);
// The date of an inserted point typed as day/month/year in the input box:
// the text, or "annul"; newx holds its day number.
QString enterdate(const QString &name);
// The day number of a date text split at dates.datesep in the order
// dates.dateorder; 0 when it cannot be converted.
std::int32_t parsedate(const QString &text);

} // namespace editing
