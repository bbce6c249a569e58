#pragma once
// The curve colour editor.

namespace editing {

// The curve colour editor: "files", "parasel", "O", "o" or unchanged.
void editcolors();

} // namespace editing
