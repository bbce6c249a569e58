#pragma once
// The comment lines around the plot and the remarks of its filters.
#include <QString>

namespace plot::content {

// --- comment lines and filter remarks ---
// The comment lines of member 4 around the plot: freerows lines under it,
// the others in the margin of freecols columns. In the full pass (printopt
// or optshown "o") they are printed on the window and on paper; otherwise,
// with offer 1, the editor asks for lines through the prompt window and
// stores them. The cancel flag tells the caller the user abandoned.
void editcomments(int freerows, int freecols, int offer, int recordingflag);
// The comment text with its usage mark when it describes a filter of the
// plot's selection; first 1 (the first bottom line) restarts the count of
// marks.
QString filterremark(const QString &text, int first);

} // namespace plot::content
