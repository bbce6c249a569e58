#pragma once
// Line equations: the slope and intercept of y = a*x + b for one line of the
// lines table, its length, and the one text every caller shows for it.
#include <QString>

namespace drawings {

// 1 with slope and intercept set for line n of dwg.linetab, 0 for a vertical
// line (box 1188) or a computation that failed (no box; slope and intercept
// keep what they held). Every value is rounded to single precision as it is
// formed; the length goes to the line's record. A difference between the
// intercepts taken from the two points is shown in the precision box 1403.
int calcequation(int n, float &slope, float &intercept);

// "y=" slope "* x + " intercept for the result 1, "indéterminé/undefined"
// for any other result; the numbers in the runtime's general text.
QString equationtext(int result, float slope, float intercept);

} // namespace drawings
