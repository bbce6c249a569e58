#pragma once
// The in-memory curves' tables: the per-curve tables and the curve records,
// the block rule of the point tables and their allocation.
#include <QString>

#include <cstddef>
#include <cstdint>

namespace dataset {
struct curverec;
}

namespace plot::curves {

// --- the per-curve tables and the curve records ------------------------------------
// Curve record rec into slot c of the per-curve tables: its counts of
// points and weights in the set's state (storedpoints, weightcount), its
// name, weight, colour and shift in the curves' state.
void takecurverec(int c, const dataset::curverec &rec);
// Those tables, with the curve record's fields, sized for slots 0..n.
void sizecurverecs(int n);
// The curve record of slot c from those tables, its other fields from base.
dataset::curverec curverecat(int c, dataset::curverec base);

// --- the block rule and allocation ---------------------------------------------
// nblocks and blockdim for the largest stored curve: 1 block up to 32766
// points, one more for each further 32766.
void blockrule(std::int32_t maxstored, std::int16_t &nblocks, std::int32_t &blockdim);
// Block and offset of running point k of a curve.
void pointplace(std::int32_t k, std::int16_t &block, std::int32_t &offset);
// The sizing step: storedpoints, maxstored, npointrecs, the weight counts
// and message 1115, nblocks and blockdim. Reads the data set's counts.
void sizecurves(const QString &fileopt);
// How allocpoints gives each curve its room: held and 0 at once, or
// reserved and left untouched for loadpoints, which holds it a read block at
// a time as it walks (the first touch of tens of megabytes then happens
// while the events run).
enum class PointRoom { Held, Reserved };
// Reallocates pointtab for n blocks with the current blockdim and ncurves,
// every curve given room for its stored points. 1 when done; on failure
// message 1309 (out of memory) or the error text, cancel flag "O", 0.
std::int16_t allocpoints(std::int16_t n, PointRoom room = PointRoom::Held);
// The sister tables of the sizing step, then the variation table (message
// 749 when it cannot be made) and the per-curve extremes.
void allocsisters(const QString &fileopt);
// The bytes a plot may give its point tables; a larger allocation fails as
// out of memory. Default: the machine's physical memory.
void setpointmemlimit(std::size_t bytes);
std::size_t pointmemlimit();
// Bytes held by the point tables, for the memory checks.
std::size_t pointbytes();

} // namespace plot::curves
