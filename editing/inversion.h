#pragma once
// The x/y inversion "symxy" of a data set.
#include <QString>

namespace editing {

void symxy();

// The abscissa and ordinate of every point record exchanged on the working
// copy, and the general record adapted (dates off, the names' axis moved).
void invertset();
// What a set with weights is told at its inversion: the weights keep their
// abscissae.
QString weightskepttext();

} // namespace editing
