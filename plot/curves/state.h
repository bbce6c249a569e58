#pragma once
// cv: the plot's in-memory curves, "curves" (plot/curves).
// The in-memory curves of the plot: the points of the loaded data set in
// blocks of 32766, their sister tables, weights and zoom flags, the
// per-curve tables, the filter codes, and the state of the drawing aids and
// plot windows. The plotting pipeline sizes and fills them; the drawing layer
// and the plot frame, built before it, read them, so the state is
// header-only. A test resets them with plot::curves::cv = {}.
#include "platform/runtime/array.h"
#include "platform/runtime/vberror.h"

#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace plot::curves {

// Points in a block: point k of a curve lies in block (k - 1) div 32766 + 1
// at offset (k - 1) mod 32766 + 1.
inline constexpr int BlockPoints = 32766;

// Gives a run the memory for n elements without touching it. A run of
// megabytes is asked for in large pages: the first touch of fresh memory
// page by page costs more than filling it.
template <typename T>
void reserverun(std::vector<T> &run, std::size_t n)
{
    constexpr std::size_t LargePage = std::size_t(2) << 20;
    if (n <= run.capacity())
        return;
    run.reserve(n);
    if (n * sizeof(T) < LargePage)
        return;
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGE_SIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(run.data()) + run.size() * sizeof(T);
    const std::uintptr_t begin = (start + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(run.data()) + n * sizeof(T)) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}
// Resizes a run to n elements, the new ones 0.
template <typename T>
void growrun(std::vector<T> &run, std::size_t n)
{
    reserverun(run, n);
    run.resize(n, T{});
}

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

// A point table indexed as the system declares it, 0-based in every
// dimension with the curve last: (row, offset, block, curve) when Rowed and
// Dims is 4, (offset, block, curve) when Dims is 3, (row, index, curve) when
// Rowed and Dims is 3. The bounds are those of the declaration, but storage
// is held per curve and per row, sized to that curve's points: row r of
// curve c is one contiguous run indexed by the running point number
// (block - 1) x offset bound + offset, so a curve's x values (and its y
// values) lie one after another and a polyline takes them in one call.
// Memory follows the points, never ncurves times the longest curve. An
// element a curve does not hold reads 0; writing one makes it (the run grows
// to it, or, for the unused index 0 of a dimension, a spare cell is kept).
template <typename T, int Dims, bool Rowed = (Dims == 4)>
class CurveTable {
    static_assert(Dims == 3 || Dims == 4);
    static constexpr bool hasBlock = !(Rowed && Dims == 3);

public:
    // Assignment and reading through one element, so that an element not
    // held costs nothing until it is written.
    class Ref {
    public:
        Ref(CurveTable &table, const std::array<int, Dims> &index) : table_(table), index_(index) {}
        operator T() const { return table_.get(index_); }
        Ref &operator=(T value)
        {
            table_.cell(index_) = value;
            return *this;
        }
        Ref &operator=(const Ref &other) { return *this = T(other); }
        Ref &operator+=(T value) { return *this = T(*this) + value; }
        Ref &operator-=(T value) { return *this = T(*this) - value; }
        Ref &operator*=(T value) { return *this = T(*this) * value; }
        Ref &operator/=(T value) { return *this = T(*this) / value; }

    private:
        CurveTable &table_;
        std::array<int, Dims> index_;
    };

    // New bounds, every element 0, nothing held yet.
    void redim(const std::array<int, Dims> &upper)
    {
        for (int bound : upper)
            if (bound < 0)
                runtime::raise(runtime::err::SubscriptOutOfRange);
        upper_ = upper;
        dimensioned_ = true;
        runs_.clear();
        runs_.resize(static_cast<std::size_t>(curves()) * rows());
        spare_.clear();
    }
    // Gives curve c room for points 1..n of every row, all 0, so that the
    // walk fills it without growing. n is clamped to what the bounds allow.
    void hold(int c, std::int64_t n)
    {
        checkcurve(c);
        n = std::min<std::int64_t>(n, capacity());
        for (int r = 0; r < rows(); ++r) {
            std::vector<T> &run = runs_[slot(r, c)];
            run.clear();
            run.shrink_to_fit();
            growrun(run, static_cast<std::size_t>(std::max<std::int64_t>(n, 0)) + 1);
        }
    }

    template <typename... Index>
    Ref operator()(Index... index)
    {
        static_assert(sizeof...(Index) == Dims);
        return Ref(*this, {static_cast<int>(index)...});
    }
    template <typename... Index>
    T operator()(Index... index) const
    {
        static_assert(sizeof...(Index) == Dims);
        return get({static_cast<int>(index)...});
    }

    // The contiguous run of row (1-based when Rowed, else 1) of curve c:
    // element k is the point of running number k; its size is what is held.
    const std::vector<T> &run(int row, int c) const { return runs_[slot(row - 1, c)]; }
    std::vector<T> &run(int row, int c) { return runs_[slot(row - 1, c)]; }

    int ubound(int dimension) const { return upper_[dimension - 1]; }
    bool empty() const { return !dimensioned_; }
    // Bytes held by the runs, for the memory checks.
    std::size_t heldbytes() const
    {
        std::size_t bytes = spare_.size() * sizeof(T);
        for (const std::vector<T> &run : runs_)
            bytes += run.capacity() * sizeof(T);
        return bytes;
    }

private:
    int rows() const { return Rowed ? std::max(upper_[0], 1) : 1; }
    int curves() const { return upper_[Dims - 1] + 1; }
    int pointbound() const { return upper_[Rowed ? 1 : 0]; }
    int blockbound() const { return hasBlock ? upper_[Dims - 2] : 1; }
    std::int64_t capacity() const
    {
        return std::int64_t(pointbound()) * std::max(blockbound(), 1);
    }
    std::size_t slot(int r, int c) const
    {
        return static_cast<std::size_t>(c) * rows() + static_cast<std::size_t>(r);
    }
    void checkcurve(int c) const
    {
        if (!dimensioned_ || c < 0 || c > upper_[Dims - 1])
            runtime::raise(runtime::err::SubscriptOutOfRange);
    }

    // Where an index lies: its row slot and running number, or -1 for an
    // element outside the runs (an index 0 the data never use).
    struct Place {
        int row = 0;
        int curve = 0;
        std::int64_t k = -1;
    };
    Place place(const std::array<int, Dims> &index) const
    {
        if (!dimensioned_)
            runtime::raise(runtime::err::SubscriptOutOfRange);
        for (int d = 0; d < Dims; ++d)
            if (index[d] < 0 || index[d] > upper_[d])
                runtime::raise(runtime::err::SubscriptOutOfRange);
        Place at;
        at.curve = index[Dims - 1];
        const int row = Rowed ? index[0] : 1;
        const int point = index[Rowed ? 1 : 0];
        const int block = hasBlock ? index[Dims - 2] : 1;
        if (row < 1 || point < 1 || block < 1 || at.curve < 1)
            return at;
        at.row = row - 1;
        at.k = std::int64_t(block - 1) * pointbound() + point;
        return at;
    }
    std::uint64_t key(const std::array<int, Dims> &index) const
    {
        std::uint64_t at = 0;
        for (int d = 0; d < Dims; ++d)
            at = at * (static_cast<std::uint64_t>(upper_[d]) + 1) + static_cast<std::uint64_t>(index[d]);
        return at;
    }

    T get(const std::array<int, Dims> &index) const
    {
        const Place at = place(index);
        if (at.k < 0) {
            const auto found = spare_.find(key(index));
            return found == spare_.end() ? T{} : found->second;
        }
        const std::vector<T> &run = runs_[slot(at.row, at.curve)];
        return at.k < std::int64_t(run.size()) ? run[static_cast<std::size_t>(at.k)] : T{};
    }
    T &cell(const std::array<int, Dims> &index)
    {
        const Place at = place(index);
        if (at.k < 0)
            return spare_[key(index)];
        std::vector<T> &run = runs_[slot(at.row, at.curve)];
        if (at.k >= std::int64_t(run.size())) {
            // Doubling keeps a curve filled point by point linear in time.
            const std::int64_t grown = std::min<std::int64_t>(
                std::max<std::int64_t>(at.k + 1, 2 * std::int64_t(run.size())), capacity() + 1);
            growrun(run, static_cast<std::size_t>(grown));
        }
        return run[static_cast<std::size_t>(at.k)];
    }

    std::array<int, Dims> upper_{};
    bool dimensioned_ = false;
    std::vector<std::vector<T>> runs_;
    std::map<std::uint64_t, T> spare_;
};

// Whether every point 1..n of curve c lies inside a table of the point shape
// at its running number: one block of room for all, or blocks of the block
// rule. pointdim is the table's offset dimension (2 for the point table,
// whose first dimension is the row; 1 for a table of one value a point). A
// walk that holds this reads the curve's runs directly; else it goes through
// the checked access, which raises the error as before.
template <typename Table>
bool coversrunning(const Table &table, int pointdim, int c, std::int32_t n)
{
    if (table.empty() || n < 1 || c < 1 || table.ubound(pointdim + 2) < c)
        return false;
    const std::int32_t lastblock = (n - 1) / BlockPoints + 1;
    const std::int32_t offsets = std::min<std::int32_t>(n, BlockPoints);
    return table.ubound(pointdim + 1) >= lastblock && table.ubound(pointdim) >= offsets
           && (lastblock == 1 || table.ubound(pointdim) == BlockPoints);
}

// One part of a date for the information line: only the field its kind
// names ("y" year, "m" month, "d" day) is meaningful; "*" until filled.
struct cdatrec {
    std::int32_t year = 0;
    QString month;  // 3 characters
    std::int16_t day = 0;
    QString kind = QStringLiteral("*");
};

// Point tables: (offset, block, curve) or (row, offset, block, curve).
using PointTable = CurveTable<float, 3>;
using XyTable = CurveTable<float, 4>;
using FlagTable = CurveTable<std::int16_t, 3>;

struct CurvesState {
    // --- point tables ------------------------------------------------------
    // pointtab(1 x or 2 y, offset, block, curve); x includes the curve's
    // abscissa shift, and is a day number for date abscissae.
    XyTable pointtab;
    // 1 when the point (offset, block, curve) lies inside the zoom rectangle.
    FlagTable inzoom;
    // -1 for a point whose y was negative before a semilogarithmic axis.
    FlagTable ynegpoint;
    // weighttab(1 abscissa or 2 weight, weight record k, block 1, curve).
    XyTable weighttab;
    // Window and paper device coordinates of each point (the curve pass).
    PointTable winptx, winpty;
    PointTable paperptx, paperpty;
    // Window y of the top of each point as drawn: the base of the next
    // stacked curve.
    PointTable stacktop;
    // Weights and date parts typed for each point during an entry.
    PointTable entryweights;
    CurveTable<std::int32_t, 3> dateyear;
    FlagTable datemonth, dateday;
    // vartab(1 x or 2 y, 0..2 x blockdim, curve): the variation staircase.
    CurveTable<float, 3, true> vartab;
    // Running totals of the weighted ordinates of the "cumul" option.
    PointTable runtotals;

    // --- per curve, 0..ncurves ------------------------------------------------
    runtime::DynArray<std::int32_t> curvepoints;  // points to plot
    runtime::DynArray<float> curveweight;         // weight from the curve record
    runtime::DynArray<float> ycoef;               // curve factor
    // Weight records of the curve loaded into weighttab (the set's own
    // counts are dataset::ds.weightcount).
    runtime::DynArray<std::int32_t> loadedweights;
    runtime::DynArray<QString> curvenames;
    runtime::DynArray<std::int16_t> reccolor;     // colour number of the curve record
    runtime::DynArray<std::int32_t> curveshift;   // added to every x at load
    runtime::DynArray<std::int16_t> curvepal;     // palette entry in force
    runtime::DynArray<std::int32_t> keptpts;      // points kept by the data filter
    // The y range of each curve is the y scale's: pf.sc.curveymin, curveymax.
    // 1 for a curve that takes part in the "cumul" option (1..ncurves).
    runtime::DynArray<std::int16_t> cumulcurves;

    // --- sizes ------------------------------------------------------------------
    // The number of curves is the data set's: dataset::ds.ncurves.
    std::int32_t totalpoints = 0;  // points of all curves
    std::int32_t maxpoints = 0;    // largest number of points to plot in one curve
    std::int16_t skippoints = 0;   // points left out at the end of every curve
    std::int32_t maxstored = 0;    // largest stored point count of one curve
    std::int16_t nblocks = 0;
    std::int32_t blockdim = 0;     // upper bound of the offset in block
    std::int32_t maxweights = 0;   // upper bound of the weight index
    std::int16_t maxpoly = 32767;  // the largest point buffer
    std::int16_t maxcurves = 25;   // curves the fixed tables of the plot hold
    // The plot window being built, 0 before the first plot, then 1..16.
    int curgraph = 0;
    // The loop cursor of the curve walks: block and offset of the current
    // point and of the point before it.
    std::int16_t curblock = 0;
    std::int32_t curpoint = 0;
    std::int16_t prevblock = 0;
    std::int32_t prevpoint = 0;

    // --- loading ----------------------------------------------------------------
    QString weighton;  // "O" weighted data
    QString xdates;    // "o" or "O" when the abscissae are day numbers
    QString filteron;  // "o" when the plot applies the data filters
    QString filtersel; // the one-digit set of filters applied, "0".."7"
    // The first point kept by the filter: its curve, block and offset.
    std::int16_t firstkeptcurve = 0;
    std::int16_t firstkeptblock = 0;
    std::int32_t firstkeptpoint = 0;
    // Abscissae and ordinates brought into single precision by the last walk.
    std::int32_t xclamped = 0;
    std::int32_t yclamped = 0;

    // --- filter codes -------------------------------------------------------------
    // The bits of filters 1..3 (index 0: no filter).
    runtime::Array<std::int16_t, 0, 3> filterbits{};
    QString filterfresh;  // "o" the new filter replaces the others, "n" it is added
    QString filterdesc;   // the description of the filter being defined
    // "o" once warning 992 was shown in the current marking pass.
    QString filterwarned;

    // --- drawing aids ----------------------------------------------------------------
    // -1 every point takes its curve's factor, 0 the weight of its abscissa.
    std::int16_t usecurvefactor = -1;
    std::int16_t coloropt = 0;  // colour option of the data set (item 12)
    QString blackwhite;         // "O" with the black-and-white option
    // Axis angles of a polar plot of named values (1..n), polar centre of
    // each window (1 x, 2 y), the polar radius.
    runtime::DynArray<float> sectorangle;
    runtime::Array<runtime::Array<float, 1, 2>, 0, 16> polarcentre{};
    float polarradius = 0;
    // Per plot window: the redisplay kind and its parameter.
    runtime::Array<runtime::Array<QString, 1, 2>, 0, 16> winkind{};

    // --- plot windows and their waits ----------------------------------------------
    // Per plot window: "o" for a polar plot. The window's scales, bounds and
    // shift flags are the plot frame's (pf.sc).
    runtime::Array<QString, 0, 16> winpolar;
    runtime::Array<QString, 0, 16> wininit;  // "o" once plot window n ran its initialisation
    int plotsurface = 0;                     // the surface code of the last target check
    QString overflowok;    // "o" once an overflow was resumed: later ones pass
    runtime::DynArray<std::int16_t> curverank;  // rank of a curve among the selected
    std::int32_t tickcount = 0;  // timer ticks of the wait
    QString graphinit;     // "o": the next resize keeps the window's layout
    QString newgraph;      // "o": the next window that loads takes the current fonts
    runtime::Array<QString, 0, 16> winsemilog;  // semilogarithmic kind per window
    float listspotx = 0;   // x of the curve list of the window
};

inline CurvesState cv;

// The data are weighted.
inline bool weighted() { return cv.weighton == u"O"; }
// The plot applies the data filters.
inline bool filtered() { return cv.filteron == u"o"; }
// The new filter is added to the others.
// The abscissae are day numbers (either case).
inline bool datedx() { return cv.xdates.toUpper() == u"O"; }
inline bool filteradded() { return cv.filterfresh == u"n"; }
// An overflow was resumed: later ones pass.
inline bool overflowresumed() { return cv.overflowok == u"o"; }
// The next window that loads takes the current fonts.
inline bool newgraphfonts() { return cv.newgraph == u"o"; }
// The next resize keeps the window's layout.
inline bool keepslayout() { return cv.graphinit == u"o"; }
// The plot window of that number shows a polar plot.
inline bool polarwindow(int window) { return cv.winpolar[window] == u"o"; }

} // namespace plot::curves
