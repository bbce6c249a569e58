#pragma once
// The in-memory curves and the drawing aids: sizing and allocating the point
// tables, loading the points of a data set into them, the variation plot,
// the filter codes of the points, and the small services the plot frame and
// the plot content call for every point or curve (weights, running totals,
// stacking, curve colours, polar angles, point identification, date parts).
// The shared state is in plot/curves/state.h.
#include "plot/curves/links.h"
#include "plot/curves/state.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace dataset {
struct curverec;
}

namespace plot::curves {

// --- the per-curve tables and the curve records ------------------------------------
// Curve record rec into slot c of the per-curve tables: its counts of
// points and weights in the set's state (storedpoints, weightcount), its
// name, weight, colour and shift in the curves' state.
void takecurverec(int c, const dataset::curverec &rec);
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

// The points to plot of curves 1..n (those in memory), 0 for none.
long pointsupto(int n);

// --- loading -----------------------------------------------------------------------
// The walk of the "L" option: every point record of the main file into the
// point tables, with the shift, the range check, the filter, the weights and
// the variation staircase; message 1345 after it. False when cancelled.
// Each curve it walks ends held for all its stored points.
bool loadpoints();
// curvepoints and maxpoints after the walk.
void countstoplot();
// The variation offer of the plot preparation: showsel2, then the variation
// layout (1), nothing (0), or the cancel flag (9).
void offervariation();
// Replaces the points by the staircase of vartab.
void variationlayout();

// --- filter codes --------------------------------------------------------------------
std::int16_t filterlevel(const QString &code);
QString filtercodetext(std::int16_t code);
QString filtermark(const QString &oldcode, std::int16_t n);
void filtercodeof(std::int16_t n);
void savefilterdesc(std::int16_t n);
std::int16_t askfilterset(const QString &count);
std::int16_t infilterset(std::int16_t p, std::int16_t q);
// Starts a marking pass: warning 992 is shown again at its first anomaly.
void startfilterpass();

// --- drawing aids ----------------------------------------------------------------------
void setweightmode(std::int16_t mode);
std::int16_t hasweightat(int c, float x);
float weightfactor(int c, std::int32_t k);
// The factor weightfactor gives every point of curve c, when it gives one
// factor for the whole curve (no per-point weights in force); none else.
std::optional<float> curvefactor(int c);
void runningtotals();
std::int16_t iscumulcurve(int c);
float stackbase(int c);

// Message 211 before a division by a zero extent: true when the user quits
// (the operation is then cancelled).
bool quitondivision();
std::int16_t curvepalidx(int c);
// Drops the index of window x that stackbase keeps; the curve pass calls it
// when it starts drawing.
void resetstackindex();

// --- polar angles and sectors -----------------------------------------------------------
void polarsectors(std::int16_t n);
float polarangle(std::int16_t g, float px, float py);

// --- point identification, window kind and date parts -----------------------------------
QString pointat(float px, float py);
void setwinkind(std::int16_t w);
void letcdat(int kind, std::int32_t value, const QString &text, cdatrec &part);
QString fmtcdat(const cdatrec &part, const QString &pattern);
float maxsingle(float a, float b);

// --- polar radius range and jumps ---------------------------------------------------------
void reportjumps(std::int16_t w);

} // namespace plot::curves
