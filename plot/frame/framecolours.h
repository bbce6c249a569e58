#pragma once
// The colours and the 3-D ribbon of the frame's drawing steps, as 32-bit
// values with red in the low byte.
#include <cstdint>

namespace plot::frame {

inline constexpr std::int32_t Black = 0x000000;
inline constexpr std::int32_t LightGrey = 0xC0C0C0;  // palette 7, the margin bands
inline constexpr std::int32_t DarkGrey = 0x808080;   // palette 8
// The slant and depth of a 3-D axis or grid ribbon.
inline constexpr float RibbonAngle = 0.785375f;
inline constexpr int RibbonDepth = 10;
// The length of a y tick beside its axis, on the window and on paper.
inline constexpr float YTick = 5;

} // namespace plot::frame
