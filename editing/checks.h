#pragma once
// The range check of typed values that the editing programs and many other
// routines use.
#include <QString>

#include <limits>

namespace editing {

// "ok" when the text is a number (decimal comma or point) from min to max,
// both included; otherwise "nonum", "tobig" (above max, or beyond the single
// range and positive), "toneg" (below min) or "tosmal" (a non-zero magnitude
// that becomes 0 in single precision).
QString checkvalue(const QString &text, float min, float max);
// The range part of checkvalue, for a value already read: "ok", "tobig",
// "toneg" and "tosmal" in that order.
// Inline: readers of long files of numbers check every value they read.
enum class Range { Ok, TooBig, TooNegative, TooSmall };
inline Range checkrange(double value, float min, float max)
{
    const double largest = std::numeric_limits<float>::max();
    if (value > largest)
        return Range::TooBig;
    if (value < -largest)
        return Range::TooNegative;
    const float single = float(value);
    if (single > max)
        return Range::TooBig;
    if (single < min)
        return Range::TooNegative;
    const float smallest = 1.401298e-45f;
    if ((value < 0 && single > -smallest) || (value > 0 && single < smallest))
        return Range::TooSmall;
    return Range::Ok;
}
// The value checkvalue tests: the repaired text read with a point as
// decimal separator (the first comma taken for it where the system's
// separator is a comma).
double checkedvalue(const QString &text);

} // namespace editing
