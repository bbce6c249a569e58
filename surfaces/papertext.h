#pragma once
// The measures of a text on the paper side.
#include <QString>

namespace surfaces {

// The height of the text in the paper's font and scale, read from the
// target of the paper output code.
float prz_gettextheight(int code, const QString &text);
float prz_gettextwidth(int code, const QString &text);
// The current x moved left, where the text printed from it would run past
// the page's right edge, so that it ends at that edge (never left of the
// page's left edge).
void prz_keepinside(int code, const QString &text);

} // namespace surfaces
