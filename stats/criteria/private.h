#pragma once
// The linear relation's own helpers, shared by its files.
#include <QString>

namespace stats::criteria {

// Red (in the low byte) and black, the two colours of the display.
inline constexpr long Red = 255;
inline constexpr long Black = 0;

// Prints on the plot picture, mode 0 (then a new line) or 1 (stay on the
// line), no leading columns.
void critprint(const QString &text, int mode);
// The fore colour of the plot picture.
void colour(long c);

} // namespace stats::criteria
