#pragma once
// Rational functions to points: the polynomials of each curve asked,
// their sums and their values.
#include <QString>

#include <cstdint>
#include <vector>

namespace generated {

// "progequa".
void genfnpoints();
// The sum tables for the rounded abscissas -16383..16383.
void initfnsums();
// Asks the polynomials of every curve, or with divflag "w" the denominator
// of curve fncurve again.
void enterpolys();
// a(x) / b(x) of the curve in single precision; 0 after a division by zero
// (divflag then holds the user's choice). A value beyond single precision is
// error 6.
float evalratio(std::int16_t curve, float x);
// a(z) * b(z) of the curve, the sums in cells (n, curve); error 6 beyond
// single precision.
float evalproduct(std::int16_t curve, std::int32_t n, double z);
// The text of a polynomial of the degree whose coefficient of power i is
// coef(|i|).
QString polytext(std::int16_t degree, const std::vector<float> &coef);

} // namespace generated
