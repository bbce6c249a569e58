#pragma once
// The companion library's date arithmetic on decimal texts, for counts of
// seconds too large for a Long, and the 31-day-month test.
#include <cstdint>

namespace companion {

// Converts between a day count and a count of seconds; the texts cross in
// buffer (PackedTextSize codes: element 0 the length, then the codes).
//
// direction 0 (opcode 3): daycount whole days of unitsecs seconds, plus secs,
// give the count of seconds from the beginning of day number 1 (mode 0) or
// from 1 January 1970 at 0:0:0 (mode 1), written to buffer in decimal, with
// a leading "-" when negative. The text in buffer on entry is not read.
//
// direction 1 (opcode 5): buffer holds up to 20 characters: whole numbers of
// seconds joined by "+" or "-" (a sign may also lead). Their sum, counted
// from the origin of the mode, becomes the count of days from the beginning
// of day number 1, written with ten decimals: its whole part plus 1 is the
// day number, its fraction the time of day.
//
// Returns 1 on success and 0 on failure (another opcode or direction, a
// unitsecs not above 0, a text that is not such a chain, a result before
// day number 1 in direction 1), leaving buffer unchanged on failure.
std::int16_t calforgiga(std::int32_t daycount, std::int32_t unitsecs, std::int32_t secs,
                        std::int16_t opcode, std::int16_t flag, std::int16_t *buffer,
                        std::int16_t mode, std::int16_t direction);

// 1 when the month (1..12) has 31 days, else 0.
std::int16_t ismonth1(std::int16_t month);

} // namespace companion
