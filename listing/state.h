#pragma once
// The state of the consistency check "détection": the lines of its report
// page and the tables its steps hand on to each other.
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

} // namespace listing
