#pragma once
// The options dialog's routines that other parts of the program call: the
// growth of the graduation-tuning tables before the dialog loads, the saved
// copies of the option variables, the plot style memory of the last OK and
// the curve-name spacing.
#include "options/dialog/feuille7.h"

#include "dataset/links.h"
#include "plot/frame/links.h"

#include <QString>

#include <cstdint>

namespace options::dialog {

// Adds one row to the graduation-tuning tables when form 7 is about to load
// in mode "center" or "preglage"; the rows of earlier openings stay.
void growoptslots(int form);
// Copy the 18 option variables into plotopts.savedopts and back.
void saveplotopts();
void restoreplotopts();
// Remembers the plot type, fill style and thickness just applied, which the
// next load selects again.
void rememberplotkind(const Feuille7 &form);
// Reads the dialog's spacing text "a-b" or "a" (a for the screen, b for
// paper) into the curve-name spacings; a figure outside 0..1000 is refused
// with message 18 and leaves its spacing as it was.
void nameintersp(const Feuille7 &form);

// The end-of-plot preset of the loaded dialog: the information button
// (13, 14 or 15; 0 none), the grid box (1 ticked, 0 unticked, -1 as it is)
// and "3 D", each set as a click would, so the options follow.
void presetoptions(const plot::frame::OptionsPreset &preset);

// The commands "reglage" and "resolution", the plot-type names and the
// tuning applied: commands.h, plottypes.h and tuning.h, included below.

} // namespace options::dialog

#include "options/dialog/commands.h"
#include "options/dialog/plottypes.h"
#include "options/dialog/tuning.h"
