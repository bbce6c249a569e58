/*
 * Stores the points of several curves in one flat table, cut into blocks, with separate tables for
 * day, month and year. allocate sets the dimensions and allocatedates reuses them, so it has to
 * come second. All element access goes through slot, which checks the indexes.
 */
#include "dbimport/points.h"

#include "dbimport/state.h"

#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"

#include <new>

namespace dbimport {

PointPlace pointplace(std::int32_t n)
{
    // Points count from 1: number BlockPoints is the last of block 1, and the next one is offset 1
    // of block 2.
    return {std::int16_t((n - 1) / BlockPoints + 1), (n - 1) % BlockPoints + 1};
}

void ImportPoints::clear()
{
    *this = ImportPoints();
}

void ImportPoints::allocate(std::int16_t ncurves, std::int32_t maxpoints)
{
    // Tested before clear(), so a refused call leaves the old points in place.
    if (ncurves < 0 || maxpoints < 0)
        runtime::raise(runtime::err::SubscriptOutOfRange);
    clear();
    ncurves_ = ncurves;
    blockdim_ = std::min(maxpoints, BlockPoints);
    // Rounds up, so one point more than a full block needs a second block; the 64-bit sum cannot
    // overflow near the top of the range.
    nblocks_ = std::int16_t((std::int64_t(maxpoints) + BlockPoints - 1) / BlockPoints);
    try {
        // Each dimension has one extra place because indexes run from 0 to the limit inclusive;
        // every place holds three values.
        values_.assign(3 * (std::size_t(blockdim_) + 1) * (std::size_t(nblocks_) + 1) * (std::size_t(ncurves_) + 1), 0.0);
    } catch (const std::bad_alloc &) {
        // Without this the dimensions would describe a table that does not exist.
        clear();
        runtime::raise(runtime::err::OutOfMemory);
    }
}

void ImportPoints::allocatedates()
{
    const std::size_t n = (std::size_t(blockdim_) + 1) * (std::size_t(nblocks_) + 1) * (std::size_t(ncurves_) + 1);
    try {
        day_.assign(n, 0);
        month_.assign(n, 0);
        year_.assign(n, 0);
    } catch (const std::bad_alloc &) {
        runtime::raise(runtime::err::OutOfMemory);
    }
}

std::size_t ImportPoints::slot(std::int32_t offset, std::int16_t block, std::int16_t curve) const
{
    if (offset < 0 || offset > blockdim_ || block < 0 || block > nblocks_ || curve < 0 || curve > ncurves_)
        runtime::raise(runtime::err::SubscriptOutOfRange);
    // With 10 points a block and 2 blocks, offset 3 of block 2 in curve 1 is (1 * 3 + 2) * 11 + 3
    // = 58.
    return (std::size_t(curve) * (std::size_t(nblocks_) + 1) + std::size_t(block)) * (std::size_t(blockdim_) + 1)
           + std::size_t(offset);
}

double &ImportPoints::at(int a, std::int32_t offset, std::int16_t block, std::int16_t curve)
{
    if (a < 0 || a > 2 || values_.empty())
        runtime::raise(runtime::err::SubscriptOutOfRange);
    return values_[slot(offset, block, curve) * 3 + std::size_t(a)];
}

namespace {
template <typename T>
T &datepart(std::vector<T> &table, std::size_t slot)
{
    // The date tables are empty until allocatedates() has run, so an early access raises an error
    // instead of reading past the end.
    if (slot >= table.size())
        runtime::raise(runtime::err::SubscriptOutOfRange);
    return table[slot];
}
} // namespace

std::int16_t &ImportPoints::dateday(std::int32_t o, std::int16_t b, std::int16_t c) { return datepart(day_, slot(o, b, c)); }
std::int16_t &ImportPoints::datemonth(std::int32_t o, std::int16_t b, std::int16_t c) { return datepart(month_, slot(o, b, c)); }
std::int32_t &ImportPoints::dateyear(std::int32_t o, std::int16_t b, std::int16_t c) { return datepart(year_, slot(o, b, c)); }

// Gives one text for each curve, taken from its first point, or an empty list when there are no
// points.
QStringList ImportPoints::firstx()
{
    QStringList texts;
    if (values_.empty() || blockdim_ < 1 || nblocks_ < 1)
        return texts;
    for (std::int16_t c = 1; c <= ncurves_; ++c)
        texts << runtime::CStr(at(1, 1, 1, c));
    return texts;
}

QStringList importfirstx() { return state.importpts.firstx(); }

} // namespace dbimport
