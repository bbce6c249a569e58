#pragma once
// The end-of-axis dates of the information line.
#include <QString>

namespace plot::content {

// The end-of-axis dates of a date x axis, on window w and on paper at the
// paper row `row` of the line; q the line's column count.
void axisdates(int w, int q);
void axisdatesp(int q, float row);
// The paper's end-of-axis dates as one text, for the room they take.
QString axisdatesptext(int q);

} // namespace plot::content
