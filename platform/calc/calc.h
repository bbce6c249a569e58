#pragma once
// The calendar-and-calculation component: day numbers and their dates, month
// names, leap years, the power-of-ten exponents and digit counts of the
// graduation labels, the label shift of zero-line plots and one fractal
// iteration. The system reaches it through one shared instance, calcobj().
//
// Widths follow the component's interface: Integer is int16_t, Long int32_t,
// Single float. Arguments the component only reads are const references, so
// a caller may pass an expression as well as a variable; the two values that
// fractaliter hands back are plain references.
#include <QString>

#include <cstdint>

namespace calc {

class CalcComponent {
public:
    // One escape-time iteration z := z * z + c from z0, at most maxiter
    // times. Julia set: c is the constant and z0 the pixel's point;
    // Mandelbrot set: c is the pixel's point and z0 is 0. Returns the number
    // of iterations done before |z| passed 2 (maxiter when it never did);
    // lastmodulus receives |z| at the end and escaped 1 when the orbit left
    // the disc of radius 2, else 0. 999 reports an argument that is not a
    // finite number, 998 a modulus too large for single precision; both leave
    // escaped 0 and lastmodulus unchanged.
    int16_t fractaliter(int16_t maxiter, double cre, double cim, double zre, double zim,
                        float &lastmodulus, int16_t &escaped);

    // Power of ten by which the y (x) graduation values are divided so that
    // the largest magnitude, of value and bound, fits the integer digits of
    // a label with digitcount significant figures.
    int16_t calcyexponent(const double &value, const int16_t &digitcount, const float &ploty1);
    int16_t calcxexponent(const double &value, const int16_t &digitcount, const float &plotx1);

    // Day 1 is 1 January of year 1; every year divisible by 4 is a leap year.
    // Before year 1 the days count back from -1 (31 December of year -1)
    // with no year 0: the dates of year 0 give 0, and day 0 reads as
    // 1 January of year 0.
    // The day is not checked against the month's length (31 April is 1 May).
    // A month outside 1..12 is error 5; a day number beyond 32 bits error 6.
    int32_t daynumber(const int16_t &day, const int16_t &month, const int32_t &year);
    int32_t dayyear(const int32_t &daynum);
    int16_t daymonth(const int32_t &daynum);
    int16_t dayofmonth(const int32_t &daynum);

    // Nothing to register on Linux: always succeeds (0).
    int16_t calcstart();

    // Characters of a graduation label of a significant-figures code: the
    // integer part, and the decimals with their separator. Both are 0 for a
    // code that gives no numeric label.
    int16_t intdigits(const int16_t &code);
    int16_t decdigits(const int16_t &code);

    // Three-letter month name, French for the language letter "F", English
    // otherwise; "" for a month outside 1..12.
    QString monthname(const int16_t &month, const QString &langletter);

    // Shift, in text rows, that puts the last of plotrows label rows on the
    // base line plotbottom of a plot whose y range crosses 0.
    float crossbase(const float &plotbottom, const int16_t &plotrows, const float &sizefactor);

    // 1 for a leap year (every year divisible by 4), else 0.
    int16_t isleapyear(const int32_t &year);
};

// The shared instance, created on first use.
CalcComponent &calcobj();

} // namespace calc
