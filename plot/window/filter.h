#pragma once
// The command "filter": one data filter defined on the current data set and
// recorded in it (the point codes, the general record's filter items and
// the description in the comment records), and the small tests its
// dialogue uses.
#include <QString>

#include <cstdint>

namespace plot::window {

// The "filter" command.
void progfilter();

// The number of the filter about to be defined (1..3; 0 when abandoned),
// with cv.filterfresh: "o" it replaces the earlier filters, "n" it is added.
std::int16_t askfilterkeep();

// -1 when the text is an acceptable number, scientific forms included
// ("e3" becomes "1e3", blanks around an "e" are removed), else 0.
std::int16_t isscitext(QString &text);

// The band of a filter on the values of one axis.
struct FilterBand {
    int mode = 1;          // 1 from the largest value, 2 from the smallest, 3 from ref
    QString comparison;    // mode 3: ">", ">=", "<" or "<=" in place of a scope
    float scope = 0;
    float ref = 0;
    QChar position;        // mode 3 with a scope: '+', '-' or '*'
};
// Whether v lies in the band, with min and max the axis's bounds; every
// bound is taken in single precision and is inclusive.
bool inband(const FilterBand &band, float v, double min, double max);
// Item 15 of the general record: the scope, or the code of the comparison.
float scopecode(const FilterBand &band);

} // namespace plot::window
