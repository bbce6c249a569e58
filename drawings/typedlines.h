#pragma once
// Typed lines: one line typed as x1:y1&x2:y2 checked, stored in the lines
// table, told main or secondary, and kept with its label for saving.
#include <QString>

namespace drawings {

// "ok" when line i of dwg.linetab was stored; "redo" or "quit" when the text
// was refused and the user answered Yes (type it again) or No (stop).
QString typedline(const QString &text, int i);

// The matches of line j of dwg.linetab with the lines before it, in order:
// each of its four coordinates counts once for an earlier line whose end
// has the same coordinate on that axis. The scan stops as soon as the sum
// is exactly four.
int sharedcoordinates(int j);

} // namespace drawings
