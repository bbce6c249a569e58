#pragma once
// The range check of typed values that the editing programs and many other
// routines use.
#include <QString>

namespace editing {

// "ok" when the text is a number (decimal comma or point) from min to max,
// both included; otherwise "nonum", "tobig" (above max, or beyond the single
// range and positive), "toneg" (below min) or "tosmal" (a non-zero magnitude
// that becomes 0 in single precision).
QString checkvalue(const QString &text, float min, float max);

} // namespace editing
