#pragma once
// The page model of the grid as plain functions: how many pages a record
// count makes, its size class, where the column titles go for a pair of
// classes, the rows the grid needs, a width in twips from characters (in the
// 16-bit arithmetic the grid has always used), the record window of each
// navigation word, and the label positions after a sideways scroll.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace grid {

// Index of the last page for n records: Int(n / 2000) above 2000, else 0.
std::int32_t lastpage(std::int32_t n);
// "s1" below 2000 (0 included), "s2" at 2000, "s3" above.
QString sizeclass(std::int32_t n);
// True when the pair (class at opening, class now) puts the titles in grid
// row 0; false when they go to the header labels.
bool titlesinrow(const QString &pair);
// The grid rows for n records: 2000 from 2000 on, n + 1 from 1 to 1999, 2 for 0.
std::int32_t rowsfor(std::int32_t n);
// True when n records fit on one page with rowzero as given.
bool onepage(std::int32_t n, const QString &rowzero);
// chars x 100 x fontsize / 8 twips, rounded to the nearest (halves to even);
// the product chars x 100 x fontsize is a 16-bit Integer: error 6 above 32767.
std::int16_t widthtwips(std::int32_t chars, std::int16_t fontsize);
// The number of digits of n (at least 1).
int digitsof(std::int32_t n);

// The records a navigation word shows and the row of its first record.
struct NavWindow {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t row = 0;
    QString rowzero;
    bool clearfirst = false; // "suivant" past the end: the grid is cleared first
    bool blankrow0 = false;  // "precedt" on page 0: row 0 is blanked first
    bool criteria = false;   // a criteria word: the filter loads the rows
    bool known = true;
};
NavWindow navwindow(const QString &word, std::int32_t gridcount, std::int32_t gridpage,
                    std::int32_t slidervalue, std::int32_t slidermax);

// The label positions of placelabels: from the positions over unscrolled
// columns, the width of column 0 and the width scrolled off (hdroffset),
// the left edges and the shown flags of labels 2 to 8.
struct LabelPlaces {
    runtime::Array<std::int32_t, 0, 8> left{};
    runtime::Array<std::int16_t, 0, 8> shown{};
};
LabelPlaces labelplaces(const runtime::Array<std::int32_t, 0, 8> &labelleft, std::int32_t col0width,
                        std::int32_t hdroffset);

} // namespace grid
