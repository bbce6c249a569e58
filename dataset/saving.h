#pragma once
// Saving and regrouping a data set: saveset writes the members back into
// the main file while the set stays open, regroupement does it when the set
// is closed and deletes the members. Every rewrite of the main file builds
// the complete new file beside it and puts it in its place only once it is
// whole: a failed write leaves the old file and the members as they were.
#include "dataset/links.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace dataset {

// The save while working: when a member is marked changed, the main file is
// rewritten from the members; the dirty flags are cleared and the set stays
// open with all its files. A failed save keeps the modified state.
void saveset();
// The command "sauvegarder".
void savecmd();
// The closing rewrite: from the members when one changed (the members are
// deleted once the new file is in place), else the in-use count is lowered
// and the members are dropped unless another user remains.
void regroupement();
// Stores the changed fine tuning as a tuning record, when the user wants.
void savetuning();
// The end of the data set at shut-down: a temporary data file (tagflag "o")
// is deleted and the tag emptied; any other set is regrouped. The working
// files the run still holds are thrown away.
void finishdataset();
// Deletes every member of the current set; failures are ignored.
void killmembers();
// Writes "C3", the weight records of member 7 in curve order and "D4" to
// fileno (1 when 0), after moving file 1 to seekpos when above 0.
void putweights(std::int32_t limit, std::int32_t seekpos, int fileno);
// The per-curve weight tables reach curve ncurves: the curves added hold no
// weight record yet, the counts of the others are kept.
void growweighttables(int ncurves);
// The point records from running number from on have moved by records
// (an added point raises them, a deleted one lowers them): every weight
// record of member 7 that names one of them names it at its new place, so
// that a weight's number keeps naming its own point.
void moveweights(std::int32_t from, std::int32_t by);
// The live weight records of member 7 (opened as number 7 and left open).
std::int32_t countweights();

} // namespace dataset
