#pragma once
// Format: a number or a text turned into text by a pattern.
//
// Number patterns: "0" a digit, shown even when it is a leading or trailing
// zero; "#" a digit shown only when significant; the whole part is never cut
// (digits beyond the placeholders all show). "." the decimal separator of
// locale(), which stays even when no decimal follows. "," between digit
// placeholders groups thousands with locale()'s grouping separator; commas
// just before the decimal point or the end of the digits divide by 1000 each.
// "%" multiplies by 100 and shows itself. "E+", "E-", "e+", "e-" followed by
// placeholders give the exponent form (the "+" forms always show the sign).
// "\" shows the next character as it is, text between double quotes shows as
// it is, and any other character is literal. Decimals are rounded with halves
// away from zero. Up to three sections separated by ";": positive (and zero),
// negative (shown without its minus sign), zero.
//
// Date and time patterns apply to a value that counts days from 30 December
// 1899 with the time of day as fraction: "h", "hh", "n", "nn" (or "m", "mm"
// after an hour), "s", "ss", "d", "dd", "m", "mm", "yy", "yyyy".
//
// Named formats: "Scientific" ("0.00E+00"), "Short Date" and "Long Time" (the
// system's forms).
//
// Text patterns: "@" a character or a blank, "&" a character or nothing,
// filled from the right; a longer text shows its extra characters at the
// leftmost placeholder. A text without a text placeholder in the pattern is
// formatted as a number when it reads as one (CDbl), else shown unchanged.
//
// The value's type sets how many significant digits are taken from it before
// the pattern rounds: seven for a float (a Single), fifteen for a double.
// An empty pattern gives CStr of the value.
#include <QString>

namespace runtime {

QString Format(double value, const QString &pattern);
QString Format(float value, const QString &pattern);
QString Format(int value, const QString &pattern);
QString Format(const QString &text, const QString &pattern);

} // namespace runtime
