#pragma once
// Inserting points among the existing points of a curve, choice 2 of the
// add-data program: the position typed as a running record number (manual)
// or found from the curve and the new abscissa (automatic). Every later
// point record moves one record further on the working copy, the points
// behind the new one in its curve are renumbered, and the curve counts one
// more point. A position at the end of a curve hands over to the append
// program (addnext 665).
#include <QString>

#include <cstdint>

namespace editing {

// Result codes of checkinsertpos.
inline constexpr std::int16_t InsertConfirmed = 0;
inline constexpr std::int16_t InsertToChoice = 105;
inline constexpr std::int16_t InsertAppend = 665;
inline constexpr std::int16_t InsertStepBack = 2005;
inline constexpr std::int16_t InsertRetyped = 2010;

// The program, entry "prog"; ad.addnext 105 or 665 tells the add-data
// program what comes next.
void insertpoints(const QString &entry);
// The curve and point that running number pos gets, confirmed by the user;
// one of the codes above (pos retyped in msg.answer for 2010).
std::int16_t checkinsertpos(std::int32_t &pos);
// The running number for a new point of abscissa x in curve c (whose count
// was already raised by one), ad.newptnum its number in the curve; 0 after
// a message, the operation cancelled.
std::int32_t findinsertpos(std::int16_t c, double x);

} // namespace editing
