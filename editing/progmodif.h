#pragma once
// The modification program "programme" of an existing data set.

namespace editing {

// The command "programme": warning, console, introduction, file choice,
// opening, then the modification menu and its editors until the end step.
void progmodif();

} // namespace editing
