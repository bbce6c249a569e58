#pragma once
// The editor of the 22 general parameters.

namespace editing {

// The 22-parameter editor of record 1 of member 3 (file 3). Leaves its next
// step in the cancel flag: "files", "parasel", "textes", "O" or unchanged.
void editparams();

} // namespace editing
