/*
 * Converts between day counts and seconds as decimal text packed in a buffer of codes, and tells
 * which months have 31 days. calforgiga picks one of two conversions by direction and opcode: one
 * writes a number of seconds, the other reads a sum of seconds from the buffer and writes days
 * over it. Both count from the beginning of day number 1, shifted to 1 January 1970 when mode is
 * 1. Arithmetic stays in Wide until decimal turns it into digits.
 */
#include "platform/companion/dates.h"

#include "platform/calc/calc.h"
#include "platform/companion/settings.h"

#include <string>

namespace companion {

namespace {

// A chain of 20 digits passes 2^64, so the sums are kept in 128 bits.
using Wide = __int128;

constexpr int MaxChainLength = 20;
constexpr int FractionDigits = 10;

// A length in element 0 that is out of range gives an empty text, which sumChain then refuses.
std::string unpack(const std::int16_t *buffer)
{
    const int length = buffer[0];
    if (length < 0 || length >= PackedTextSize)
        return {};
    std::string text;
    for (int i = 1; i <= length; ++i)
        text.push_back(static_cast<char>(buffer[i]));
    return text;
}

// The text must be shorter than PackedTextSize; the elements after it are zeroed, so nothing of a
// longer earlier text remains.
void pack(const std::string &text, std::int16_t *buffer)
{
    buffer[0] = static_cast<std::int16_t>(text.size());
    for (int i = 1; i < PackedTextSize; ++i)
        buffer[i] = i <= int(text.size()) ? static_cast<std::int16_t>(text[i - 1]) : 0;
}

// Takes the digits from the lowest up, because the standard library has no to_string for a 128-bit
// integer. The loop runs at least once, so 0 gives "0".
std::string decimal(Wide value)
{
    const bool negative = value < 0;
    if (negative)
        value = -value;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + int(value % 10)));
        value /= 10;
    } while (value > 0);
    return negative ? "-" + digits : digits;
}

// Sums "123+45-6"; false for anything else (empty operands included).
bool sumChain(const std::string &text, Wide &sum)
{
    // The limit counts signs as well as digits, which keeps every sum far inside 128 bits.
    if (text.empty() || text.size() > MaxChainLength)
        return false;
    sum = 0;
    size_t i = 0;
    int sign = 1;
    if (text[0] == '+' || text[0] == '-') {
        sign = text[0] == '-' ? -1 : 1;
        ++i;
    }
    while (true) {
        // A digit must follow the start or a sign, so "5+" and "5+-3" fail. "123+45-6" adds 123,
        // then 45, then -6, and gives 162.
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
        Wide operand = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            operand = operand * 10 + (text[i++] - '0');
        sum += sign * operand;
        if (i == text.size())
            return true;
        if (text[i] != '+' && text[i] != '-')
            return false;
        sign = text[i++] == '-' ? -1 : 1;
    }
}

// Seconds between the beginning of day number 1 and the origin of mode.
Wide originSeconds(std::int16_t mode, std::int32_t unitsecs)
{
    if (mode != 1)
        return 0;
    const std::int32_t epochDay = calc::calcobj().daynumber(1, 1, 1970);
    // Day number 1 begins at second 0, so only the days before the epoch day count, hence the
    // minus 1.
    return Wide(epochDay - 1) * unitsecs;
}

// Whole days and ten decimals of the fraction, rounded; a fraction that
// rounds up to a whole day carries into the day count.
std::string daysText(Wide seconds, std::int32_t unitsecs)
{
    // Expects seconds of at least 0, which calforgiga checks. With 86400 seconds to a day, 129600
    // gives 1 day and a rest of 43200, and the text "1.5000000000".
    Wide days = seconds / unitsecs;
    const Wide rest = seconds % unitsecs;
    Wide scale = 1;
    for (int i = 0; i < FractionDigits; ++i)
        scale *= 10;
    Wide fraction = (rest * scale + unitsecs / 2) / unitsecs;
    if (fraction >= scale) {
        fraction -= scale;
        ++days;
    }
    std::string digits = decimal(fraction);
    // Restores the leading zeros of the fraction: 5 becomes "0000000005". The fraction is below
    // scale here, so it has at most ten digits.
    digits.insert(digits.begin(), FractionDigits - digits.size(), '0');
    return decimal(days) + "." + digits;
}

} // namespace

std::int16_t calforgiga(std::int32_t daycount, std::int32_t unitsecs, std::int32_t secs,
                        std::int16_t opcode, std::int16_t /*flag*/, std::int16_t *buffer,
                        std::int16_t mode, std::int16_t direction)
{
    // unitsecs is a divisor in daysText, so zero and negative values are refused before any work.
    if (!buffer || unitsecs <= 0)
        return 0;
    if (direction == 0 && opcode == 3) {
        // Widening daycount first avoids a 32-bit overflow, which at 86400 seconds a day would
        // begin at day 24856.
        const Wide seconds = Wide(daycount) * unitsecs + secs - originSeconds(mode, unitsecs);
        pack(decimal(seconds), buffer);
        return 1;
    }
    if (direction == 1 && opcode == 5) {
        Wide sum = 0;
        if (!sumChain(unpack(buffer), sum))
            return 0;
        const Wide fromDayOne = sum + originSeconds(mode, unitsecs);
        // A moment before day number 1 has no day count here; the buffer then keeps its input.
        if (fromDayOne < 0)
            return 0;
        pack(daysText(fromDayOne, unitsecs), buffer);
        return 1;
    }
    return 0;
}

std::int16_t ismonth1(std::int16_t month)
{
    // Gives 1 for the months of 31 days and 0 for the others, numbers outside 1 to 12 included.
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 1;
    default:
        return 0;
    }
}

} // namespace companion
