#pragma once
// Conversions of texts and reals to the runtime's number types.
//
// The locale conversion (CDbl of a text) reads a whole text under the user's
// separators (locale()): blanks around it, a sign, grouping separators in the
// whole part (ignored), the decimal separator, an exponent with E or D, or a
// "&H"/"&O" whole number. Anything else is a type mismatch (error 13); a value
// beyond the Double range is an overflow (error 6).
#include <QString>
#include <QStringView>

#include <cstdint>
#include <string_view>

namespace runtime {

double CDbl(const QString &text);

// True when CDbl takes the text, false where it would raise (a type mismatch
// or an overflow): the question "is this a number?" of the forms.
bool convertsToDouble(const QString &text);

// CDbl of a text of plain digits with an optional leading sign and at most
// one decimal point ("-12.5", ".25", "7."), read in one pass, when the
// decimal separator in force is the point. False for any other text or
// separators and for a value the conversion cannot hold: those are left to
// CDbl. Readers of long files of numbers take this way first.
bool plainDecimal(QStringView text, double &value);
bool plainDecimal(std::string_view text, double &value);

// The largest Single the system's range checks accept, as the platform
// writes it (3.402823E+38): a hair below the type's own maximum.
inline constexpr float SingleMax = 3.402823e38f;

// Single precision; a value beyond the Single range is error 6.
float CSng(double value);
float CSng(const QString &text);

// Whole numbers: to the nearest, a half to the even neighbour (2.5 gives 2,
// 3.5 gives 4); error 6 when the rounded value lies outside the type.
std::int16_t CInt(double value);
std::int16_t CInt(const QString &text);
std::int32_t CLng(double value);
std::int32_t CLng(const QString &text);

// The leading value: locale-blind, "." the only decimal separator; blanks,
// tabs and line feeds are skipped wherever they stand; reads a sign, digits,
// a fraction and an exponent (E or D), or a "&H"/"&O" whole number, up to the
// first character that cannot continue it; 0 when the text starts with no
// number. Hexadecimal and octal values that fit 16 or 32 bits read as that
// signed type ("&HFFFF" is -1), as on the platform.
double Val(const QString &text);

// Int rounds down, Fix towards zero.
double Int(double value);
double Fix(double value);

} // namespace runtime
