#pragma once
// The import point table: x (first index 1) and y (first index 2) of every
// point gathered for a curve, by offset in its block, block and curve, with
// the date parts of the points when the x values are dates. Blocks hold
// 32766 points; index 0 of every dimension holds no data. Values stay in
// double precision, so that a date keeps its time of day until the writer
// makes single values of them.
#include <QStringList>

#include <cstdint>
#include <vector>

namespace dbimport {

inline constexpr std::int32_t BlockPoints = 32766;

struct PointPlace {
    std::int16_t block = 1;
    std::int32_t offset = 1;
};
// Point n (1-based) of a curve lies in block ((n - 1) div 32766) + 1 at
// offset ((n - 1) mod 32766) + 1.
PointPlace pointplace(std::int32_t n);

class ImportPoints {
public:
    // One allocation for ncurves curves of at most maxpoints points each,
    // every value 0; error 7 when it does not fit in memory.
    void allocate(std::int16_t ncurves, std::int32_t maxpoints);
    // The date-part tables, zero-filled, with the same bounds.
    void allocatedates();
    void clear();

    std::int16_t ncurves() const { return ncurves_; }
    std::int16_t nblocks() const { return nblocks_; }
    std::int32_t blockdim() const { return blockdim_; }

    // a 1 for x, 2 for y; error 9 outside the bounds.
    double &at(int a, std::int32_t offset, std::int16_t block, std::int16_t curve);
    std::int16_t &dateday(std::int32_t offset, std::int16_t block, std::int16_t curve);
    std::int16_t &datemonth(std::int32_t offset, std::int16_t block, std::int16_t curve);
    std::int32_t &dateyear(std::int32_t offset, std::int16_t block, std::int16_t curve);

    // The text forms of the x value of the first point of curves 1..ncurves.
    QStringList firstx();

private:
    std::size_t slot(std::int32_t offset, std::int16_t block, std::int16_t curve) const;
    std::int16_t ncurves_ = 0;
    std::int16_t nblocks_ = 0;
    std::int32_t blockdim_ = 0;
    std::vector<double> values_;
    std::vector<std::int16_t> day_, month_;
    std::vector<std::int32_t> year_;
};

// The first x values of the import's own table (state.importpts), for the
// data sets' date-separator test.
QStringList importfirstx();

} // namespace dbimport
