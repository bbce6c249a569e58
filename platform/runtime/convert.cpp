#include "platform/runtime/convert.h"

#include "platform/runtime/locale.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace runtime {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c, int radix)
{
    int v = -1;
    if (isDigit(c))
        v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c.unicode() - u'A' + 10;
    return v < radix ? v : -1;
}

// A number in plain ASCII ("-12.5e3"), built by the readers below from what
// they accepted, so that the separators of the text no longer matter.
struct Collected {
    std::string text;
    int wholeDigits = 0; // digits before the decimal point, leading zeros dropped
    bool anyDigit = false;
    int exponent = 0;
};

double toDouble(const Collected &number)
{
    double value = 0;
    const char *first = number.text.data();
    const char *last = first + number.text.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the range on the large side is an overflow; a value too
        // small to hold is 0, as on the platform.
        if (number.wholeDigits + number.exponent > 0)
            raise(err::Overflow);
        return 0.0;
    }
    return value;
}

void addDigit(Collected &number, QChar c, bool whole)
{
    number.anyDigit = true;
    if (whole && (number.wholeDigits > 0 || c != u'0'))
        ++number.wholeDigits;
    number.text += static_cast<char>(c.unicode());
}

// An optional sign at pos, a "-" kept in number; returns the position after
// it.
qsizetype readSign(const QString &s, qsizetype pos, Collected &number)
{
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) {
        if (s[pos] == u'-')
            number.text += '-';
        ++pos;
    }
    return pos;
}

// The decimal mark at pos and the digits after it into number; returns the
// position after them, or pos when no mark stands there.
qsizetype readFraction(const QString &s, qsizetype pos, QChar mark, Collected &number)
{
    if (pos < s.size() && s[pos] == mark) {
        number.text += '.';
        for (++pos; pos < s.size() && isDigit(s[pos]); ++pos)
            addDigit(number, s[pos], false);
    }
    return pos;
}

// "&H" or "&O" at pos: reads the digits after it into value and returns the
// position after them; returns pos when there is no such prefix.
qsizetype readRadix(const QString &s, qsizetype pos, double &value)
{
    if (pos + 1 >= s.size() || s[pos] != u'&')
        return pos;
    const QChar kind = s[pos + 1].toUpper();
    const int radix = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (radix == 0)
        return pos;
    qsizetype at = pos + 2;
    std::uint64_t bits = 0;
    for (; at < s.size() && digitValue(s[at], radix) >= 0; ++at) {
        bits = bits * radix + digitValue(s[at], radix);
        if (bits > 0xFFFFFFFFu)
            raise(err::Overflow);
    }
    if (bits <= 0xFFFFu)
        value = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
    else
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    return at;
}

bool isExponentMark(QChar c)
{
    const QChar u = c.toUpper();
    return u == u'E' || u == u'D';
}

// Reads an exponent (mark, optional sign, digits) at pos into number; returns
// the position after it, or pos when no complete exponent stands there.
qsizetype readExponent(const QString &s, qsizetype pos, Collected &number)
{
    if (pos >= s.size() || !isExponentMark(s[pos]))
        return pos;
    qsizetype at = pos + 1;
    bool negative = false;
    if (at < s.size() && (s[at] == u'+' || s[at] == u'-'))
        negative = s[at++] == u'-';
    if (at >= s.size() || !isDigit(s[at]))
        return pos;
    std::string digits;
    int exponent = 0;
    for (; at < s.size() && isDigit(s[at]); ++at) {
        digits += static_cast<char>(s[at].unicode());
        exponent = std::min(exponent * 10 + (s[at].unicode() - u'0'), 100000);
    }
    number.text += negative ? "e-" : "e";
    number.text += digits;
    number.exponent = negative ? -exponent : exponent;
    return at;
}

double roundedToEven(double value)
{
    return std::nearbyint(value);
}

template <typename Int>
Int wholeNumber(double value)
{
    const double rounded = roundedToEven(value);
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        raise(err::Overflow);
    return static_cast<Int>(rounded);
}

} // namespace

double CDbl(const QString &text)
{
    const Locale &loc = locale();
    const QString s = text.trimmed();
    Collected number;
    qsizetype pos = readSign(s, 0, number);
    double radixValue = 0;
    const qsizetype afterRadix = readRadix(s, pos, radixValue);
    if (afterRadix != pos) {
        if (afterRadix != s.size() || afterRadix == pos + 2)
            raise(err::TypeMismatch);
        return number.text.empty() ? radixValue : -radixValue;
    }
    for (; pos < s.size() && (isDigit(s[pos]) || s[pos] == loc.grouping); ++pos) {
        if (isDigit(s[pos]))
            addDigit(number, s[pos], true);
    }
    pos = readFraction(s, pos, loc.decimal, number);
    if (!number.anyDigit)
        raise(err::TypeMismatch);
    pos = readExponent(s, pos, number);
    if (pos != s.size())
        raise(err::TypeMismatch);
    return toDouble(number);
}

bool convertsToDouble(const QString &text)
{
    try {
        CDbl(text);
        return true;
    } catch (const vberror &) {
        return false;
    }
}

namespace {

// The same characters as CDbl collects, for a number longer than the exact
// quotient holds: the sign "+" is dropped, the rest are copied as they
// stand. False when they do not fit.
template <typename View>
bool collected(View text, qsizetype at, bool negative, std::array<char, 64> &out, std::size_t &length)
{
    length = 0;
    if (negative)
        out[length++] = '-';
    if (qsizetype(text.size()) - at >= qsizetype(out.size()) - 1)
        return false;
    for (; at < qsizetype(text.size()); ++at)
        out[length++] = static_cast<char>(charCode(text[at]));
    return true;
}

template <typename View>
bool plainDecimalOf(View text, double &value)
{
    const Locale &loc = locale();
    if (loc.decimal != u'.' || loc.grouping == u'.')
        return false;
    const auto size = qsizetype(text.size());
    qsizetype at = 0;
    bool negative = false;
    if (at < size && (charCode(text[at]) == u'+' || charCode(text[at]) == u'-')) {
        negative = charCode(text[at]) == u'-';
        ++at;
    }
    const qsizetype first = at;
    // Up to 15 digits, the digits as a whole number and the power of ten of
    // the fraction are both exact doubles, so their quotient is the correctly
    // rounded value, the same as the full conversion's; longer numbers take
    // that conversion.
    constexpr int MostDigits = 15;
    std::int64_t digits = 0;
    int count = 0;
    int decimals = -1;
    for (; at < size; ++at) {
        const char16_t c = charCode(text[at]);
        if (c >= u'0' && c <= u'9') {
            if (++count <= MostDigits)
                digits = digits * 10 + (c - u'0');
            if (decimals >= 0)
                ++decimals;
        } else if (c != u'.' || decimals >= 0) {
            return false;
        } else {
            decimals = 0;
        }
    }
    if (count == 0)
        return false;
    if (count <= MostDigits) {
        static constexpr std::array<double, MostDigits + 1> powers = {
            1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double magnitude = double(digits) / powers[std::size_t(std::max(decimals, 0))];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    std::array<char, 64> text8;
    std::size_t length = 0;
    if (!collected(text, first, negative, text8, length))
        return false;
    const auto result = std::from_chars(text8.data(), text8.data() + length, value);
    return result.ec == std::errc{};
}

} // namespace

bool plainDecimal(QStringView text, double &value)
{
    return plainDecimalOf(text, value);
}

bool plainDecimal(std::string_view text, double &value)
{
    return plainDecimalOf(text, value);
}

float CSng(double value)
{
    const float single = static_cast<float>(value);
    if (std::isinf(single) && !std::isinf(value))
        raise(err::Overflow);
    return single;
}

float CSng(const QString &text)
{
    return CSng(CDbl(text));
}

std::int16_t CInt(double value)
{
    return wholeNumber<std::int16_t>(value);
}

std::int16_t CInt(const QString &text)
{
    return CInt(CDbl(text));
}

std::int32_t CLng(double value)
{
    return wholeNumber<std::int32_t>(value);
}

std::int32_t CLng(const QString &text)
{
    return CLng(CDbl(text));
}

double Val(const QString &text)
{
    QString s;
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;
    }
    double radixValue = 0;
    if (readRadix(s, 0, radixValue) != 0)
        return radixValue;
    Collected number;
    qsizetype pos = readSign(s, 0, number);
    for (; pos < s.size() && isDigit(s[pos]); ++pos)
        addDigit(number, s[pos], true);
    pos = readFraction(s, pos, u'.', number);
    if (!number.anyDigit)
        return 0.0;
    readExponent(s, pos, number);
    return toDouble(number);
}

double Int(double value)
{
    return std::floor(value);
}

double Fix(double value)
{
    return std::trunc(value);
}

} // namespace runtime
