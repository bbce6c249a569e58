#pragma once
// The criteria filter of the grid window: the search that counts the
// records meeting a criterion, the apply that indexes the matches in blocks
// of a page and shows them, the restore, and the criteria words of the
// navigation. The pure pieces (bounds, the test, the texts) are here for
// the tests; the handlers are members of Feuille8.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace grid {

// The bound of three criterion elements: their text (companion::boundtext,
// digits with leading zeros behind a marker included) read with "." as
// decimal point; nullopt when a double cannot hold it.
std::optional<double> boundvalue(std::int16_t whole, std::int16_t digits, std::int16_t exponent);
// The condition of operator code op on v with its bounds.
bool critmet(double v, std::int16_t op, double low, double high);
// The record test on the last search's bounds (double precision).
bool recordmeets(double x, double y);
// The search report of Text4 for the language letter.
QString searchreport(const QString &letter);
// The timing line of Text3: message 1097, " en/in ", the seconds
// ("#.#####" with the high-resolution counter, else "#.###" and the note
// of message 1098), " s.", " (", the note, ")".
QString timingline(double seconds, bool hires);

// The count of the search on the bounds as set: critcount and rejectcount.
void countmatches();
void matchrow(std::int32_t record);
void indexmatches();
void showmatches();
void critframe();
void critbuttons();
// The five criteria words of gridnav.
void critword(const QString &word);

} // namespace grid
