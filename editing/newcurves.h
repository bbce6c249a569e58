#pragma once
// Adding new curves to the open data set, choice 3 of the add-data program,
// and the move of the point records that makes room for new curve records.
#include <QString>

#include <cstdint>

namespace editing {

// The program, entry "prog", mode the add-data program's mode word;
// ad.addnext 105 asks for the choice again.
void addcurves(const QString &entry, const QString &mode);
// Every point record of the main file (ds.reccount of them) moves up by n
// curve records, from its place under ds.ncurves - n curves to its place
// under ds.ncurves, the last block first.
void shiftforcurves(std::int16_t n);
// The operation ended while new curve k was entered: the k - 1 finished
// curves stay and are moved; curve k is dropped.
void endaddcurves(std::int16_t k);

} // namespace editing
