#pragma once
// What the insert, new-curves, web-service and deletion programs share of
// the prompt window and the plot picture: a question without its Cancel
// button, and lines in a colour of their own.
#include "editing/ask.h"

#include <QString>

namespace editing {

// The colours of the counts and notices, and of the web service's lines.
inline constexpr long NoticeColor = 12615935; // &HC080FF
inline constexpr long WebColor = 8388613;     // &H800005

// A question whose Cancel button is disabled, the answer emptied first.
Reply askfixed(const QString &text, bool needed);
// text on the plot picture (surface 11); mode 1 stays on the line.
void printline(const QString &text, int mode = 0);
// The same in colour, the previous colour restored after.
void printcoloured(const QString &text, long colour, int mode = 0);
// The abscissae of the open set are dates.
bool dated();

} // namespace editing
