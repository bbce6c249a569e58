#pragma once
// Entry checks and small utilities every subsystem calls: the numeric entry
// check, the number-text test that first repairs the decimal separator, the
// range check of typed values, the single-precision range test, small
// predicates, placing a form on the screen and measuring the screen.
//
// Truth values keep their numbers: -1 for true in isnumtext and iseven, 1 in
// istrue, isdaymonth and sametext.
#include "platform/runtime/texts.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

namespace ui {
class Form;
}

namespace shell {

// "nonum", "noint", "tobig", "tosmal" or "ok", both bounds inclusive, upper
// bound tested first. The text is repaired in place by isnumtext. A number
// outside the 32-bit range raises the overflow error.
QString checknum(QString &text, std::int32_t min, std::int32_t max);
// -1 when the text, repaired in place by fixdecsep, converts under the
// user's locale.
std::int16_t isnumtext(QString &text);
// The text with the other system's decimal separator turned into the one in
// force, when it holds that other separator once and not the one in force:
// always when it stands between two digits ("0,25" under a point is 0.25,
// never the grouped 25), otherwise only when the text fails to convert with a
// type mismatch. Any other text comes back unchanged.
QString fixdecsep(const QString &text);
// "ok" when the text is a number (decimal comma or point) from min to max,
// both included; otherwise "nonum", "tobig" (above max, or beyond the single
// range and positive), "toneg" (below min) or "tosmal" (a non-zero magnitude
// that becomes 0 in single precision).
QString checkvalue(const QString &text, float min, float max);
// True when checkvalue finds the text a number within the whole single
// range, either sign: the test every typed coordinate or factor passes.
bool issingle(const QString &text);
// The two sides of a typed range "a-b", split at its first dash, each
// repaired by isnumtext; none when there is no dash or a side is no number.
// The caller reads and checks the numbers its own way.
struct RangeTexts {
    QString low, high;
};
std::optional<RangeTexts> splitrange(const QString &text);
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
// 2 above, -2 below the single range; 1 / -1 a non-zero value that becomes
// 0 in single precision; 0 otherwise.
std::int16_t checksingle(double value);
std::int16_t istrue(const QString &text);
std::int16_t iseven(std::int16_t n);
// The count of one character, kept in the runtime layer for the printing
// library, which does not link the shell.
using runtime::countchar;
std::int16_t isdaymonth(std::int16_t value, const QString &kind);
// Mode 0 centred, 1 at the left edge, 2 at the right edge (centred down);
// any other mode leaves the form where it is. Sizes in twips.
void placeform(ui::Form &form, std::int32_t width, std::int32_t height, int mode);
// twipsx, twipsy, scrwidthf, scrheightf, scrwidth, scrheight of the shell.
void getscreenmetrics();
// The smaller of the screen's two ratios to the 1024 x 768 pixels the forms
// and pages were made for: what they draw grows by it on a larger screen.
double designratio();
// That ratio, never below 1: a page's text and parts on a smaller screen
// keep their design size.
double partfactor();
QString trimpairs(QString text, const QString &enclosing);
std::int16_t sametext(const QString &a, const QString &b);
QString fmtnum(double value, const QString &marker, const QString &pattern);
void declinit();

} // namespace shell
