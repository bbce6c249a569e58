#pragma once
// Appending points after the last point of a curve, on the working copy of
// the main file.
#include <QString>

#include <cstdint>

namespace editing {

// Appends points to existing curves: entry "prog" from the choice, "disp"
// after a step back, "redir" from the insert program.
void appendpoints(const QString &entry, const QString &mode);
// Takes back the pending point's counts.
void undopending();
// The re-entry of the append dialogue after a step back in a value entry.
void stepbackappend();

// The pending point (ad.newx, ad.newy, number ad.pointno) written to the end
// of curve c as running record sum: the records sum to ad.totalpoints moved
// one record further first, then the point record and the curve's count, on
// the working copy. A failure marks the session failed.
void writepoint(std::int16_t c, std::int32_t sum);
// The same at running record position: the records position to last move
// one record further first (none when last is below position), those of
// curve c renumbered on.
void writepointat(std::int16_t c, std::int32_t position, std::int32_t last);

} // namespace editing
