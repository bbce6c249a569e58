#pragma once
// The data editing subsystem: the modification program "programme" of an
// existing data set (progmodif) and the editors it runs on the open set's
// members: the 22 general parameters, the curve headers and the curve
// colours; the display of the 22 parameters; the conversion of the comment
// member when item 21 changes; the range check of typed values and the
// significant-figures answers.
#include "editing/checks.h"
#include "editing/comments.h"
#include "editing/digits.h"
#include "editing/state.h"

#include <QString>

#include <cstdint>

namespace editing {

// The command "programme": warning, console, introduction, file choice,
// opening, then the modification menu and its editors until the end step.
void progmodif();

// The 22-parameter editor of record 1 of member 3 (file 3). Leaves its next
// step in the cancel flag: "files", "parasel", "textes", "O" or unchanged.
void editparams();
// ed.paramview (and the owners' display variables) from ds.generalbuf, in
// French for the language letter "F" and English for every other letter.
void paramtexts();
// The numbered listing of the 22 items on the plot picture (surface 11).
void showparams();
// The text of a significant-figures code: "2".."7" (also "7" for 8 and 9),
// "a+b" for 10a + b + 10 with a + b in 2..7 ("0+7" also for 18 and 19),
// "0" for anything else.
QString digitstext(std::int16_t &code);

// The comment member's conversion (convcomments) is in editing/comments.h.

// The curve header editor of member 2 (file 2): "parasel", "O" or unchanged.
void editcurvehdr();
// The header of curve n from ds.curvebuf on the plot picture.
void showcurvehdr(std::int16_t n);

// The curve colour editor: "files", "parasel", "O", "o" or unchanged.
void editcolors();

} // namespace editing
