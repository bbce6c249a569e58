#pragma once
// The runtime's own text of a number, as it appears wherever the system joins
// a number to a text without a pattern. A Single shows at most seven
// significant digits, a Double fifteen; beyond them, or for magnitudes below
// 0.0001, the exponent form ("1E+16", "1.234568E-05"). No trailing zeros;
// zero is "0".
//
// The argument's type picks the precision, as on the platform: pass a float
// for a Single and a double for a Double.
#include <QString>

#include <cstdint>

namespace runtime {

// The significant digits a Single and a Double show, here and in Format.
inline constexpr int SingleDigits = 7;
inline constexpr int DoubleDigits = 15;

// Str: "." always; a leading blank for zero and positive numbers; the zero
// before the decimal point is dropped (" .5", "-.5").
QString Str(double value);
QString Str(float value);
QString Str(int value);

// CStr: no leading blank, the zero before the point kept ("0.5"), and the
// decimal separator of locale().
QString CStr(double value);
QString CStr(float value);
QString CStr(int value);

// Upper-case hexadecimal digits of the value's 16-bit or 32-bit two's
// complement form (Hex(-1) of an Integer is "FFFF", of a Long "FFFFFFFF").
QString Hex(std::int16_t value);
QString Hex(std::int32_t value);

} // namespace runtime
