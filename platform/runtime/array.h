#pragma once
// Arrays with the bounds the system declares (0-based tables, 1-based record
// numbers, the plot windows 0..16), so that no caller shifts an index by
// hand. An index outside the bounds is error 9, as on the platform.
//
// A table of two dimensions is an array of arrays: Array<Array<T, 0, 16>, 0, 25>
// indexed as a[n][w].
#include "platform/runtime/vberror.h"

#include <algorithm>
#include <array>
#include <vector>

namespace runtime {

template <typename T, int Lo, int Hi>
class Array {
    static_assert(Lo <= Hi, "an array needs at least one element");

public:
    static constexpr int lbound() { return Lo; }
    static constexpr int ubound() { return Hi; }

    T &operator[](int i) { return items_[offset(i)]; }
    const T &operator[](int i) const { return items_[offset(i)]; }

    void fill(const T &value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t offset(int i)
    {
        if (i < Lo || i > Hi)
            raise(err::SubscriptOutOfRange);
        return static_cast<std::size_t>(i - Lo);
    }

    std::array<T, Hi - Lo + 1> items_{};
};

// A dynamic array: sized by redim, empty (every index and bound is error 9)
// until then. redim with preserve keeps the elements whose index lies in both
// the old and the new bounds; without it every element starts afresh.
template <typename T>
class DynArray {
public:
    DynArray() = default;
    DynArray(int lo, int hi) { redim(lo, hi); }

    void redim(int lo, int hi, bool preserve = false)
    {
        if (hi < lo - 1)
            raise(err::SubscriptOutOfRange);
        std::vector<T> items(static_cast<std::size_t>(hi - lo + 1));
        if (preserve) {
            for (int i = std::max(lo, lo_); i <= std::min(hi, hi_); ++i)
                items[i - lo] = std::move(items_[i - lo_]);
        }
        items_ = std::move(items);
        lo_ = lo;
        hi_ = hi;
        dimensioned_ = true;
    }

    void erase()
    {
        items_.clear();
        lo_ = 0;
        hi_ = -1;
        dimensioned_ = false;
    }

    int lbound() const { return checked(lo_); }
    int ubound() const { return checked(hi_); }
    int size() const { return static_cast<int>(items_.size()); }

    T &operator[](int i) { return items_[offset(i)]; }
    const T &operator[](int i) const { return items_[offset(i)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    int checked(int bound) const
    {
        if (!dimensioned_)
            raise(err::SubscriptOutOfRange);
        return bound;
    }

    std::size_t offset(int i) const
    {
        if (!dimensioned_ || i < lo_ || i > hi_)
            raise(err::SubscriptOutOfRange);
        return static_cast<std::size_t>(i - lo_);
    }

    std::vector<T> items_;
    int lo_ = 0;
    int hi_ = -1;
    bool dimensioned_ = false;
};

} // namespace runtime
