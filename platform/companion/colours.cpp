#include "platform/companion/colours.h"

namespace companion {

// The bytes above blue carry nothing for a colour; they are masked off, so a
// value with high bits set still gives components in 0..255.
std::int16_t redelem(std::int32_t colour)
{
    return std::int16_t(std::uint32_t(colour) & 0xFFu);
}

std::int16_t grnelem(std::int32_t colour)
{
    return std::int16_t((std::uint32_t(colour) >> 8) & 0xFFu);
}

std::int16_t bluelem(std::int32_t colour)
{
    return std::int16_t((std::uint32_t(colour) >> 16) & 0xFFu);
}

} // namespace companion
