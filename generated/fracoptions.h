#pragma once
// The fractal options: their dialog and the colour code they give.
#include <cstdint>

namespace generated {

void fracoptions();
std::int16_t fraccolcode();

} // namespace generated
