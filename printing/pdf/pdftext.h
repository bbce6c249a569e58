#pragma once
// The small text routines every part of the PDF writer builds its output
// with: lines ending CR LF, zero-padded offsets, numbers written the same in
// every locale, escaped literal strings, and colour numbers split into bytes.
#include "printing/pdf/pdfrecords.h"

#include <QString>

#include <cstdint>

namespace printing {

// Appends text and CR LF to buffer.
void appendline(QString &buffer, const QString &text);

// text preceded by "0" up to ten characters; longer texts unchanged.
QString padoffset(const QString &text);

// value rounded to decimals places, at least one digit before the point,
// exactly decimals after it, a point always and no grouping ("1.50").
QString pdfnum(double value, int decimals);

// The short decimal form of value with at most digits significant digits:
// no exponent, no trailing zeros, a point always ("595.28", "612").
QString shortnum(double value, int digits);
// Page sizes are single precision (7 digits), link rectangles double (15).
inline QString shortsingle(float value) { return shortnum(value, 7); }
inline QString shortdouble(double value) { return shortnum(value, 15); }

// A literal string's text with "\" , "(" and ")" escaped by a backslash.
QString pdfescape(const QString &text);

// red in the low byte; a colour outside 0..16777215 is error 5.
rgbrec splitcolor(std::int32_t colour);

} // namespace printing
