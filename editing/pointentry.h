#pragma once
// The entry of a point's values and dates in the prompt window, and the date
// texts of inserted points.
#include <QString>

#include <cstdint>

namespace editing {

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
