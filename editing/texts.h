#pragma once
// The comment editor.

namespace editing {

// The comment editor of member 4 (file 4): texts ("C1") or labels ("C2"),
// one line or a range; "O" when its handler ended it, else unchanged.
void edittexts();

// The 25 lines of the current mode on the plot picture, shown again.
void relistcomments();

} // namespace editing
