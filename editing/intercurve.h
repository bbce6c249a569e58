#pragma once
// The inter-curve processing "traitement-multi": two curves combined point
// by point into a new curve or into one of them.
#include <cstdint>

namespace editing {

void traitmulti();

// The conditions of the inter-curve processing on the open set: mode 1, every
// curve counts as many points as curve 1 (the counts put in
// ds.storedpoints); mode 2, after mode 1, the abscissae of every curve are
// those of curve 1 in single precision. 1 when the condition holds, 0 when
// it does not or for any other mode.
std::int16_t sameabscissae(std::int16_t mode);

} // namespace editing
