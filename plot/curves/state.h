#pragma once
// The in-memory curves of the plot: the points of the loaded data set in
// blocks of 32766, their weights and zoom flags, and the per-curve counts.
// The plotting pipeline sizes and fills them; the drawing layer and the plot
// frame, built before it, read them, so the state is header-only. These are
// the members the frame and the drawing layer read so far; the in-memory
// curves add the rest of their tables here. A test resets them with
// plot::curves::cv = {}.
#include "platform/runtime/array.h"
#include "platform/runtime/vberror.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plot::curves {

// Points in a block: point k of a curve lies in block (k - 1) div 32766 + 1
// at offset (k - 1) mod 32766 + 1.
inline constexpr int BlockPoints = 32766;

// A table of Dims dimensions, each from 0 to its upper bound, every element
// 0 after redim; an index outside the bounds is error 9.
template <typename T, int Dims>
class Table {
public:
    void redim(const std::array<int, Dims> &upper)
    {
        std::size_t count = 1;
        for (int bound : upper) {
            if (bound < 0)
                runtime::raise(runtime::err::SubscriptOutOfRange);
            count *= static_cast<std::size_t>(bound) + 1;
        }
        upper_ = upper;
        items_.assign(count, T{});
    }

    template <typename... Index>
    T &operator()(Index... index)
    {
        return items_[offset({static_cast<int>(index)...})];
    }
    template <typename... Index>
    const T &operator()(Index... index) const
    {
        return items_[offset({static_cast<int>(index)...})];
    }

    int ubound(int dimension) const { return upper_[dimension - 1]; }
    bool empty() const { return items_.empty(); }

private:
    std::size_t offset(const std::array<int, Dims> &index) const
    {
        if (items_.empty())
            runtime::raise(runtime::err::SubscriptOutOfRange);
        std::size_t at = 0;
        for (int d = 0; d < Dims; ++d) {
            if (index[d] < 0 || index[d] > upper_[d])
                runtime::raise(runtime::err::SubscriptOutOfRange);
            at = at * (static_cast<std::size_t>(upper_[d]) + 1) + static_cast<std::size_t>(index[d]);
        }
        return at;
    }

    std::array<int, Dims> upper_{};
    std::vector<T> items_;
};

struct CurvesState {
    // pointtab(1 x or 2 y, offset, block, curve).
    Table<float, 4> pointtab;
    // 1 when the point (offset, block, curve) lies inside the zoom rectangle.
    Table<std::int16_t, 3> inzoom;
    // -1 for a point whose y was negative before a semilogarithmic axis.
    Table<std::int16_t, 3> ynegpoint;
    // weighttab(1 abscissa or 2 weight, weight record k, block 1, curve).
    Table<float, 4> weighttab;

    // Per curve, 0..ncurves.
    runtime::DynArray<std::int32_t> curvepoints;  // points to plot
    runtime::DynArray<float> curveweight;         // weight from the curve record
    runtime::DynArray<float> ycoef;               // curve factor
    runtime::DynArray<std::int32_t> weightcount;  // weight records of the curve

    std::int16_t ncurves = 0;
    std::int32_t totalpoints = 0;  // points of all curves
    std::int32_t maxpoints = 0;    // largest number of points to plot in one curve
    std::int16_t skippoints = 0;   // points left out at the end of every curve
    // The plot window being built, 0 before the first plot, then 1..16.
    int curgraph = 0;
    // The loop cursor of the curve walks: block and offset of the current point.
    std::int16_t curblock = 0;
    std::int32_t curpoint = 0;
};

inline CurvesState cv;

} // namespace plot::curves
