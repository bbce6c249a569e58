#pragma once
// Entry checks and small utilities every subsystem calls: the numeric entry
// check, the number-text test that first repairs the decimal separator, the
// single-precision range test, small predicates, placing a form on the
// screen and measuring the screen.
//
// Truth values keep their numbers: -1 for true in isnumtext and iseven, 1 in
// istrue, isdaymonth and sametext.
#include "platform/runtime/texts.h"

#include <QString>

#include <cstdint>

namespace ui {
class Form;
}

namespace shell {

// "nonum", "noint", "tobig", "tosmal" or "ok", both bounds inclusive, upper
// bound tested first. The text is repaired in place by isnumtext. A number
// outside the 32-bit range raises the overflow error.
QString checknum(QString &text, std::int32_t min, std::int32_t max);
// -1 when the text, repaired in place, converts under the user's locale.
std::int16_t isnumtext(QString &text);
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
QString trimpairs(QString text, const QString &enclosing);
std::int16_t sametext(const QString &a, const QString &b);
QString fmtnum(double value, const QString &marker, const QString &pattern);
void declinit();

} // namespace shell
