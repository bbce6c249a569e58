#pragma once
// The listing and consistency-check subsystem: the report page of the
// check "détection" (its lines, how they are drawn on the plot window's
// picture), the check itself, and the tables its steps hand on to each
// other.
#include "dataset/records.h"
#include "platform/runtime/array.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace listing {

// The lines of the report page, 1 to 60 (line 0 unused): a text and its
// colour, the decimal text of a colour number 0 to 15 of the 16-colour
// palette. A line past the end is error 9, unless the page was grown.
class ReportLines {
public:
    static constexpr int Last = 60;
    ReportLines() : rows_(Last + 1, {QString(), QString(), QString()}) {}

    QString &text(int i) { return at(i)[1]; }
    QString &color(int i) { return at(i)[2]; }
    void set(int i, const QString &line, const QString &colour)
    {
        text(i) = line;
        color(i) = colour;
    }
    int ubound() const { return int(rows_.size()) - 1; }
    // Makes room up to line last (the record listing of an elimination).
    void grow(int last);

private:
    std::array<QString, 3> &at(int i);
    std::vector<std::array<QString, 3>> rows_;
};

struct ListingState {
    ReportLines reportlines;
    // Per curve, 0..ncurves: the number of point records whose curve
    // number is the curve's (the third check).
    runtime::DynArray<std::int32_t> curvetally;
    // Per curve: the smallest and largest abscissa (the fourth check).
    runtime::DynArray<float> curvemin, curvemax;
    // The tunings zone as texts: 21 rows of 14 cells.
    std::vector<std::array<QString, 14>> tunecells;
    // The display lines of a zone check, 1..25.
    runtime::Array<QString, 0, 25> zonelines;
    // The records the elimination removed.
    std::int32_t eliminated = 0;
};

inline ListingState ls;

// The consistency check of a data set, for the command "détection".
void progdetect();

// The plot window set up as a report page: its ok button shown, enabled
// and default, placed at 0.8 of the screen; the picture in pixels; the
// plot frame 0 hidden.
void reportwin();
// Clears the plot picture and prints lines first to last, each in its
// colour.
void showlines(int first, int last);
// Empties lines first to last (0 for 1 and 0 for 50), colour "0".
void clearlines(int first, int last);
// The page protocol: ok enabled, window hidden, P key on, lines first to
// last drawn, the window shown modally until its ok button hides it.
// False when the run is to end (testflag 2).
bool showpage(int first, int last);

// The direction of a curve from samples at its two ends: values holds the
// tested coordinate of its points in order, min and max their extremes.
// "cr" and "cr0" increasing, "dec" and "dec0" decreasing, "n/a" when no
// sample reaches an extreme.
QString monotony(const std::vector<float> &values, float min, float max);
// The sample steps monotony takes for a curve of n points.
int monotonysteps(std::int32_t n);

// A tuning value as the tunings zone shows it: "n/s" strictly between
// -0.01 and 0.01, else at most one decimal without a leading zero.
QString tunetext(float v);
// The number as digits for mode 1, the text for mode 2, else empty.
QString pickval(int mode, std::int32_t number, const QString &text);
// Line i of the tunings zone and row i of tunecells from a tuning record.
void tuneline(int i, const dataset::tuningrec &record);
// Line i of the tunings zone again from row i of tunecells.
void retuneline(int i);

} // namespace listing
