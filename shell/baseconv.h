#pragma once
// The number-base commands of the Conversion menu (decimal to base 2..16,
// base 2..16 to decimal, the companion's multiple-conversions window) and
// the digit routines behind them; getbit reads the bits of a flag byte.
#include <QString>

#include <cstdint>

namespace shell {

// The digits of a value in a base from 2 to 16, capitals, no leading zeros;
// 0 gives "0". A negative value gives "-" and the digits of its magnitude.
QString todigits(std::int32_t value, std::int16_t base);
// The value of a digit text in a base ("a".."f" as "A".."F"). A running
// total beyond the 32-bit range asks message 257: Yes leaves that digit's
// term out, No abandons the operation (cancel flag "O") and returns 0.
std::int32_t fromdigits(const QString &text, std::int16_t base);
// "1" or "0": bit k (1 lowest .. 8) of the value; the value is consumed
// (left holding what remains above the lowest eight bits' weights).
QString getbit(std::int16_t &value, std::int16_t &k);

// The three menu commands.
void testbin();
void testbin2();
void testbin3();

} // namespace shell
