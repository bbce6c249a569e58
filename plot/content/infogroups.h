#pragma once
// The pieces the window and paper information lines share: the number
// texts of their groups, the semilogarithmic values and the end-of-axis
// values of a numeric x axis.
#include <QString>

namespace plot::content::infogroups {

// A value formatted "0.00e+000" (the user's decimal separator).
QString fmt(double value);
// The plain text of a single-precision value in the user's locale.
QString str(float value);
// The x values are day numbers.
bool isdates();

// The y origin e of a semilogarithmic axis and the distances d1, d2 of the
// bounds from it (d1 0 below 0.005), with e's text.
struct SemilogValues {
    double e = 0, d1 = 0, d2 = 0;
    QString etext;
};
SemilogValues semilogvalues(float origin);

// The values at the ends of the x axis in label units, for the y axis at
// `left` and the x scale `scale`; second is 0 unless the range crosses 0.
struct EndValues {
    double first = 0, second = 0;
};
EndValues endvalues(float left, double scale);

// The digit count of the end-of-axis values, 7 at most.
int enddigits();

// Where the third group of a line of q columns starts, on the window and on
// paper alike: at 85% of the columns of a line wider than 70, otherwise at
// 80% of the plot's width.
float thirdstart(int q);

} // namespace plot::content::infogroups
