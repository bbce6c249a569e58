#pragma once
// The curve header editor.
#include <cstdint>

namespace editing {

// The curve header editor of member 2 (file 2): "parasel", "O" or unchanged.
void editcurvehdr();

// The header of curve n from ds.curvebuf on the plot picture.
void showcurvehdr(std::int16_t n);

} // namespace editing
