#pragma once
// The display of the 22 general parameters and of the significant-figures
// codes.
#include <QString>

#include <cstdint>

namespace editing {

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

} // namespace editing
