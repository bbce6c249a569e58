#pragma once
// The vector sequences, and the range check of their powers.
#include <QString>

#include <cstdint>

namespace generated {

// "suites complex jo": the vector sequences.
void runvectorseries();
// x0 + r cos(a pi / 180) and y0 + r sin(a pi / 180), pi the single
// 3.1415927, the sum in single; error 6 beyond single.
float polarx(double x0, double r, double a);
float polary(double y0, double r, double a);
// 1 when k^n r fits the single range; else 0 and the overrun in factor (-1
// when the value is no number, 0 when it cannot be computed). The factor is
// a double: the overrun of a value far beyond the single range is beyond it
// too.
std::int16_t powercheck(float k, std::int16_t n, float r, double &factor);
// The text of powercheck's factor in the warning.
QString factortext(double factor);

} // namespace generated
