#pragma once
// The merge of data sets ("fusion"): the user selects existing xy data sets
// one after the other and their curves, points and weight values are put
// together, in selection order, into a new data set that becomes the
// current one. The selection opens every set into working members, which
// the merge records and deletes once it has read them.
#include "generated/generated.h"
#include "plot/curves/state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace generated {

// The most selections one merge records.
inline constexpr int MaxMergeSets = 20;

struct MergeState {
    std::int16_t mergecount = 0;                          // sets selected so far
    std::array<QString, MaxMergeSets + 1> mergetitles{};  // file name of set i (1-based)
    std::array<QString, MaxMergeSets + 1> mergepaths{};   // full path of set i
    QString mergeword;                                    // "fusion" once the merge ran
    // The working members 2, 3, 4, 5 and 7 of each set the merge's file
    // selection opened, five per set from index 5i + 1 (index 0 unused).
    std::vector<QString> tempfiles;
    QString tempsdone;                                    // "O" once tempfiles are deleted
    // The working members of the open data set taken as first selection:
    // they are not the merge's to delete while it runs, but nothing else
    // deletes them once another set is current.
    std::vector<QString> keptfiles;
    // The in-use markers the selection made, given back once the sets are
    // read (or at shut-down), so that no set stays marked in use.
    std::vector<QString> markerfiles;
    std::int16_t maxweights = 0;                          // most weight values of one curve
    std::int32_t mergepoints = 0;                         // points of the merged set
    // mergeweights(field, weight index, merged curve): field 1 the abscissa,
    // 2 the weight, 3 the rank within its curve of the point its record
    // names.
    plot::curves::Table<float, 3> mergeweights;
};

inline MergeState mst;

// What step 12 keeps of one selected set's general record.
struct MergeSetFlags {
    QString xdates;
    QString xshift;
    QString yshift;
    std::int16_t dateopt = 0;
    std::int16_t coloropt = 0;
    QString weighted;
    std::int16_t ncurves = 0;
};

// The general values of the merged set.
struct MergedFlags {
    QString xshift;
    QString yshift;
    std::int16_t coloropt = 0;
    std::int16_t dateopt = 0;
    QString weighted;
};

// True when every set has the dates flag of the first one.
bool mergecompatible(const std::vector<MergeSetFlags> &sets);
// The combination of the sets' general values.
MergedFlags combineflags(const std::vector<MergeSetFlags> &sets);

// "fusion".
void mergesets();
// The working members of the set just opened at positions 5i + 1 to 5i + 5
// of tempfiles; i = 0 starts a new list.
void addtempfiles(int i);
// Deletes the recorded working members (a missing one is passed over,
// another failure asks whether to go on), then tempsdone "O"; the markers
// of the sets are given back.
void killtempfiles();
// Raises maxweights to the weight count of every curve of the set just
// opened.
void maxweightcount();
// The shut-down clean-up of the merge: the members it recorded and has not
// deleted, and the kept members of a first selection, by their full paths;
// a member of the current data set is never touched.
void cleanmergefiles();

// The reading and writing of the sets' points: mergeread.h, included
// below.

} // namespace generated

#include "generated/mergeread.h"
