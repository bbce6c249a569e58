#pragma once
// The x/y inversion "symxy" of a data set.
#include <QString>

namespace editing {

void symxy();

// The abscissa and ordinate of every point record exchanged on the working
// copy, and the general record adapted (dates off, the names' axis moved).
void invertset();
// What a set with weights is told when a program moves the abscissae of
// its points (the inversion, or the intra-curve processing of x): the weight
// records keep their abscissae.
enum class MovedBy { Inversion, Processing };
QString weightskepttext(MovedBy by = MovedBy::Inversion);

} // namespace editing
