#pragma once
// The options dialog's own commands.

namespace options::dialog {

// The commands "reglage" (the dialog for one graduation tuning) and
// "resolution" (the dialog showing the screen resolution in use); each
// unloads the dialog at its end, so the next use initialises it afresh.
void showsettings();
void showresolution();

} // namespace options::dialog
