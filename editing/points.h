#pragma once
// The point editor, the displays of a point's and a weight's values and
// the day number of a date.
#include <cstdint>

namespace editing {

// The point editor of the main file (file 1): "files", "param", "O" or
// unchanged. A confirmed change rewrites the one 30-byte record in place.
void editpoint();

// The curve and the number within it of the point of rank k, in colour 13,
// then showpointvalues(day); nothing when no curve holds the rank.
void locatepoint(std::int32_t k, std::int32_t day);

// The values of pointbuf, the date parts from day (or those typed).
void showpointvalues(std::int32_t day);

// The values of weightbuf, the date parts from day (or those typed).
void showweightvalues(std::int32_t day);

// The day number of a date: day 1 is 1 January of year 1, every year
// divisible by 4 a leap year, the day not checked against its month; year 0
// gives 0, and the years before 1 count back from day 0 (1 January of year
// -1 is -365).
std::int32_t daynumber(std::int32_t year, std::int16_t month, std::int16_t day);

} // namespace editing
