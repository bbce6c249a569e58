#pragma once
// Where the records lie in the data set files: the section markers of the
// main ".xy" file, the position of every record in it, the point position
// `pointpos`, the running numbers of points, the working members' names, the
// layouts of the ".tms" and ".lin" variants, and the kind and soundness of a
// file told from its bytes. Positions are 1-based byte positions, as the file
// routines count them.
#include "platform/runtime/array.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace dataset {

// The five section markers "A1", "B2", "C3", "D4", "E5" (n = 1..5); any other
// n is error 9.
inline constexpr int MarkerCount = 5;
QByteArray sectionMarker(int n);

// A data set always holds this many comment records.
inline constexpr int CommentCount = 25;

// True when the comment records are of the extended form: the letter "X", or
// any character whose Windows-1252 code has its lowest bit set.
bool extendedComments(const QString &extcomments);
// 212 for the extended form, 82 for the short one.
int commentLength(bool extended);

// Byte position, from 1, of the point record with running number k (from 1,
// over all curves in curve order) in the main file of a set of ncurves
// curves: 62 * ncurves + 30 * k + 76. The product 62 * ncurves is an Integer
// (error 6 above 528 curves), the rest a Long with overflow checks (error 6).
std::int32_t pointpos(std::int16_t ncurves, std::int32_t k);

// Running number of point p of curve c: the points of the curves before c,
// then p. recpoints holds the point count of each curve at its curve number
// (0..ncurves as the opening dimensions it, element 0 unused); a curve
// number outside 1..ubound is error 9.
std::int64_t runningNumber(const runtime::DynArray<std::int32_t> &recpoints, int c,
                           std::int32_t p);

// The sections of a main ".xy" file, from its counts: ncurves curve records,
// npoints point records, nweights weight records, 25 comment records of
// commentlen bytes and ntunings tuning records. Positions are computed in 64
// bits; the 16- and 32-bit limits of the opening and saving routines are
// theirs to apply.
struct XyLayout {
    std::int64_t ncurves = 0;
    std::int64_t npoints = 0;
    std::int64_t nweights = 0;
    std::int64_t commentlen = 82;
    std::int64_t ntunings = 0;

    std::int64_t markerPos(int n) const; // n = 1..5, else error 9
    std::int64_t curvePos(std::int64_t i) const { return 104 + 62 * (i - 1); }
    std::int64_t pointPos(std::int64_t k) const { return 76 + 62 * ncurves + 30 * k; }
    std::int64_t weightPos(std::int64_t j) const { return markerPos(3) + 2 + 14 * (j - 1); }
    std::int64_t commentPos(std::int64_t m) const { return markerPos(4) + 2 + commentlen * (m - 1); }
    std::int64_t tuningPos(std::int64_t t) const { return markerPos(5) + 2 + 46 * (t - 1); }
    // Everything but the point records.
    std::int64_t headsize() const;
    std::int64_t fileLength() const { return headsize() + 30 * npoints; }
};

// Working members of an xy data set: B + the member's digit, for the members
// 0 (in-use marker), 2 (curves), 3 (general record), 4 (comments),
// 5 (tunings) and 7 (weights); any other number is error 9.
QString memberPath(const QString &base, int member);

// The ".tms" variant: header (12 bytes), a blank, n values of 8 bytes.
constexpr std::int64_t tmsValuePos(std::int64_t i) { return 14 + 8 * (i - 1); }
constexpr std::int64_t tmsLength(std::int64_t nperiods) { return 13 + 8 * nperiods; }

// The ".lin" variant: header (13 bytes), a blank, then a x values, b y values
// and a * b counts of 8 bytes, x outer and y inner.
constexpr std::int64_t linValuePos(std::int64_t v) { return 15 + 8 * (v - 1); }
constexpr std::int64_t linValueCount(std::int64_t dimx, std::int64_t dimy)
{
    return dimx + dimy + dimx * dimy;
}
constexpr std::int64_t linLength(std::int64_t dimx, std::int64_t dimy)
{
    return 14 + 8 * linValueCount(dimx, dimy);
}
// Record number of the count of the pair (x_i, y_j).
constexpr std::int64_t linCellRecord(std::int64_t dimx, std::int64_t dimy, std::int64_t i,
                                     std::int64_t j)
{
    return dimx + dimy + (i - 1) * dimy + j;
}

enum class SetKind { xy, tms, lin };

// The kind of a data file as the opening decides it from its bytes alone,
// whatever its extension: "deas" at bytes 9-12 is a ".tms" file, else "linr"
// at bytes 10-13 a ".lin" file, else an xy data set (so is a file too short
// to hold either word).
SetKind setKind(QByteArrayView bytes);

// Member holding the values of a ".tms" (B + "W") or ".lin" (B + "Y") set,
// whose header member is B itself; for SetKind::xy this is error 5.
QString valueMemberPath(const QString &base, SetKind kind);

enum class Damage {
    none,
    empty,          // no byte at all: not a data set
    tooShort,       // shorter than the fixed part its counts require before
                    // the next count can be read (expectedLength)
    badCount,       // a negative count, in the field at position
    badPeriodicity, // ".tms" letter at byte 6 not "T", "M" or "S"
    badMarker,      // expected (a section marker or the variant's blank) is
                    // not at position; found holds the bytes there
    lengthMismatch, // the length disagrees with the counts (expectedLength)
    strayPoint,     // the point record at position names another curve than
                    // the one the counts place it in
};

// What a file's bytes say about it. Faults are looked for in the order of
// the file and the first one found is reported.
struct SetDiagnosis {
    SetKind kind = SetKind::xy;
    Damage damage = Damage::none;
    std::int64_t position = 0;
    QByteArray expected;
    QByteArray found;
    std::int64_t actualLength = 0;
    // tooShort: the least length that would do; lengthMismatch: the length
    // the counts give (for an xy set, with as many whole tuning records as
    // the bytes after "E5" hold).
    std::int64_t expectedLength = 0;
    // xy: the counts read so far, with the tunings found once the length
    // was found sound.
    XyLayout layout;
};

// The whole file's bytes (a mapped file will do: nothing is copied).
SetDiagnosis diagnose(QByteArrayView bytes);

} // namespace dataset
