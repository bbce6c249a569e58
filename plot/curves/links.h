#pragma once
// What the in-memory curves and drawing aids use of later subsystems: the
// plot content fills these hooks at start; each has a working default, and
// links = {} restores them.
#include <cstdint>
#include <functional>

namespace plot::curves {

struct CurvesLinks {
    // The palette entry of the plot content (0..139); black by default.
    std::function<std::int32_t(int index)> palette = [](int) { return std::int32_t(0); };
};

inline CurvesLinks links;

} // namespace plot::curves
