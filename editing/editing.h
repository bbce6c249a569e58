#pragma once
// The data editing subsystem: the modification program "programme" of an
// existing data set (progmodif) and the editors it runs on the open set's
// members: the 22 general parameters, the curve headers, the curve
// colours, the points, the weights and the comment lines; the display of
// the 22 parameters; the conversion of the comment member when item 21
// changes; the significant-figures answers. The range check of typed values
// that the editors use is the shell's checkvalue (shell/utils.h).
#include "editing/comments.h"
#include "editing/digits.h"
#include "editing/state.h"
#include "shell/utils.h"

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
// The value item 1..22 shows, from ed.paramview and the owners' display
// variables that paramtexts filled.
QString paramvalue(int item);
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

// The point editor of the main file (file 1): "files", "param", "O" or
// unchanged. A confirmed change rewrites the one 30-byte record in place.
void editpoint();
// The curve and the number within it of the point of rank k, in colour 13,
// then showpointvalues(day); nothing when no curve holds the rank.
void locatepoint(std::int32_t k, std::int32_t day);
// The values of pointbuf, the date parts from day (or those typed).
void showpointvalues(std::int32_t day);
// The day number of a date: day 1 is 1 January of year 1, every year
// divisible by 4 a leap year, the day not checked against its month; year 0
// gives 0, and the years before 1 count back from day 0 (1 January of year
// -1 is -365).
std::int32_t daynumber(std::int32_t year, std::int16_t month, std::int16_t day);

// The weight editor of member 7 (file 7): "files", "param", "O" or
// unchanged.
void editweight();
// As locatepoint, with showweightvalues: the curve of rank k, or ncurves + 1
// when no curve holds it.
std::int16_t locateweight(std::int32_t k, std::int32_t day);
// The values of weightbuf, the date parts from day (or those typed).
void showweightvalues(std::int32_t day);

// The comment editor of member 4 (file 4): texts ("C1") or labels ("C2"),
// one line or a range; "O" when its handler ended it, else unchanged.
void edittexts();
// The 25 lines of the current mode on the plot picture, shown again.
void relistcomments();

} // namespace editing
