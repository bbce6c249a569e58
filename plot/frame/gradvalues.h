#pragma once
// The values and names of the graduation labels, and their text formats.
#include <QString>

#include <cstdint>

namespace plot::frame {

// --- graduation values and formats ----------------------------------------------------
// The value (or the name) of the y label at a row position of window.
void gradvalueat(float position, std::int16_t rowoffset, float rowunits, double shift, float base,
                 int window, std::int16_t poscode);
// The name of x label n.
void namedxlabel(int n, int window, int poscode);
// The text of a graduation or read-out value for the letter "x", "y", "w",
// "v" or "z" and a digit count 2 to 8; "undef" for another letter.
QString fmtgrad(int digits, const QString &letter, double value);
// Remembers where the origin label is printed in a 3-D plot.
void saveoriginlabel(int paperarg);

} // namespace plot::frame
