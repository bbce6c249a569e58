#pragma once
// The companion library's colour components: the red, green and blue parts of
// a 32-bit RGB colour (red in the low byte), each 0..255.
#include <cstdint>

namespace companion {

std::int16_t redelem(std::int32_t colour);
std::int16_t grnelem(std::int32_t colour);
std::int16_t bluelem(std::int32_t colour);

} // namespace companion
