#pragma once
// The least and the greatest value of a slice of a run of the point table,
// for the scans over the points (the x range, the y scale) that walk a
// slice point by point only when it moves a bound.
#include <cmath>
#include <cstdint>

namespace plot::frame {

struct Extremes {
    float lo, hi;
};

// The least and the greatest of f times the values first..last of a run,
// NaNs left out (+inf and -inf when all are), as the compares of a walk
// point by point find them. Eight running extremes side by side, so that
// the compares do not wait on each other; what they leave can differ from
// the walk's only in the sign of a zero (the walk keeps the first of equal
// values). Whether any value of the slice is below a bound b is then
// whether lo < b, above it whether hi > b, the sign of a zero aside.
inline Extremes extremes(const float *run, std::int32_t first, std::int32_t last, float f)
{
    constexpr int Lanes = 8;
    float lo[Lanes], hi[Lanes];
    for (int j = 0; j < Lanes; ++j) {
        lo[j] = INFINITY;
        hi[j] = -INFINITY;
    }
    std::int32_t k = first;
    for (; k + Lanes - 1 <= last; k += Lanes) {
        for (int j = 0; j < Lanes; ++j) {
            const float v = f * run[k + j];
            lo[j] = v < lo[j] ? v : lo[j];
            hi[j] = v > hi[j] ? v : hi[j];
        }
    }
    for (int j = 0; k <= last; ++k, ++j) {
        const float v = f * run[k];
        lo[j] = v < lo[j] ? v : lo[j];
        hi[j] = v > hi[j] ? v : hi[j];
    }
    Extremes e{lo[0], hi[0]};
    for (int j = 1; j < Lanes; ++j) {
        e.lo = lo[j] < e.lo ? lo[j] : e.lo;
        e.hi = hi[j] > e.hi ? hi[j] : e.hi;
    }
    return e;
}

} // namespace plot::frame
