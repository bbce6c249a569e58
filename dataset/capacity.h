#pragma once
// How many curves a data set can hold. The marker "B2" after the curve
// records stands at 104 + 62 * ncurves, a position the format keeps as an
// Integer, so a set holds 526 curves at most. Every writer refuses to make
// more and every reader refuses a file that counts more, so that a set the
// program writes is one it reads.
#include <QString>

namespace dataset {

inline constexpr int MaxSetCurves = (32767 - 104) / 62;

// Why a set of count curves cannot be written, in the user's language:
// "The data set would hold <count> curves, more than the 526 a data set can
// hold"; the caller adds what happens then.
QString toomanycurves(int count);

} // namespace dataset
