#include "platform/calc/calc.h"

#include "platform/runtime/vberror.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

namespace calc {

namespace {

constexpr int64_t daysPerCycle = 4 * 365 + 1;

// Days of a leap year before each month; a common year has one day fewer
// from March on.
constexpr std::array<int, 12> leapDaysBefore = {0,   31,  60,  91,  121, 152,
                                                182, 213, 244, 274, 305, 335};

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

bool isLeap(int64_t year)
{
    return year % 4 == 0;
}

int daysBefore(int month, bool leap)
{
    const int days = leapDaysBefore[month - 1];
    return (!leap && month > 2) ? days - 1 : days;
}

struct Date {
    int32_t year;
    int16_t month;
    int16_t day;
};

// The date of day dayOfYear (from 0) of a year.
Date dateInYear(int64_t year, int dayOfYear, bool leap)
{
    int month = 12;
    while (daysBefore(month, leap) > dayOfYear)
        --month;
    return {int32_t(year), int16_t(month), int16_t(dayOfYear - daysBefore(month, leap) + 1)};
}

// Before year 1 the years count back from day -1 with no year 0: year -1
// ends on day -1, and years divisible by 4 (-4, -8, ...) are leap years.
// Day 0 is no date; it reads as 1 January of year 0, which gives 0 back.
Date dateBeforeYearOne(int32_t daynum)
{
    if (daynum == 0)
        return {0, 1, 1};
    const int64_t back = -int64_t(daynum) - 1;
    const int64_t cycle = back / daysPerCycle;
    const int64_t inCycle = back % daysPerCycle;
    const int64_t yearBack = std::min<int64_t>(inCycle / 365, 3);
    const bool leap = yearBack == 3;
    const int dayOfYear = int((leap ? 366 : 365) - 1 - (inCycle - 365 * yearBack));
    return dateInYear(-(4 * cycle + yearBack + 1), dayOfYear, leap);
}

// From day 1 the four-year cycle starts on 1 January of a year after a leap
// year, so its fourth year is the leap one.
Date dateOf(int32_t daynum)
{
    if (daynum <= 0)
        return dateBeforeYearOne(daynum);
    const int64_t sinceStart = int64_t(daynum) - 1;
    const int64_t cycle = sinceStart / daysPerCycle;
    const int64_t inCycle = sinceStart - cycle * daysPerCycle;
    const int64_t yearInCycle = std::min<int64_t>(inCycle / 365, 3);
    return dateInYear(1 + 4 * cycle + yearInCycle, int(inCycle - 365 * yearInCycle), yearInCycle == 3);
}

// Position of the leading digit of a positive finite value: 2 for 123.4,
// -3 for 0.0045. The logarithm is checked against powers of ten so that a
// value such as 1000 is never put one place too low.
int decimalPlace(double magnitude)
{
    int place = int(std::floor(std::log10(magnitude)));
    if (std::pow(10.0, place) > magnitude)
        --place;
    else if (std::pow(10.0, place + 1) <= magnitude)
        ++place;
    return place;
}

// The plain digit counts are printed with two decimals and, from 4 digits
// on, digitcount - 2 integer digits ("000.00" for 5); 2 and 3 keep one.
int integerPlaces(int digitcount)
{
    return std::max(1, digitcount - 2);
}

// The labels show value / 10^e. A magnitude with more integer digits than
// the label holds is brought down to exactly that many. A magnitude below
// 0.01 would print as 0.00 or 0.01 with the labels' two decimals, so it is
// brought up to one integer digit instead; anything else is shown as it is.
int16_t gradexponent(double value, int16_t digitcount, float bound)
{
    const double magnitude = std::max(std::fabs(value), std::fabs(double(bound)));
    if (!std::isfinite(magnitude) || magnitude == 0)
        return 0;
    const int place = decimalPlace(magnitude);
    const int places = integerPlaces(digitcount);
    if (place + 1 > places)
        return int16_t(place + 1 - places);
    if (magnitude < 0.01)
        return int16_t(place);
    return 0;
}

struct LabelWidth {
    int16_t integer;
    int16_t decimals; // decimal places plus the separator, 0 when none
};

// A code is a plain count 2 to 9 (8 and 9 print like 7), or 10a + b + 10 for
// a integer and b decimal digits with a + b from 2 to 7 ("0+7" also as 18
// and 19). The widths are those of the zero-padded y label patterns; any
// other code gives no numeric label and so no width.
LabelWidth labelWidth(int16_t code)
{
    if (code >= 2 && code <= 9) {
        const int digits = std::min<int>(code, 7);
        return {int16_t(integerPlaces(digits)), 3};
    }
    if (code < 12 || code > 80)
        return {0, 0};
    const int integer = code / 10 - 1;
    int decimals = code % 10;
    if (integer == 0)
        decimals = std::min(decimals, 7);
    else if (integer + decimals < 2 || integer + decimals > 7)
        return {0, 0};
    return {int16_t(std::max(integer, 1)), int16_t(decimals > 0 ? decimals + 1 : 0)};
}

constexpr std::array<QStringView, 12> frenchMonths = {
    u"jan", u"fév", u"mar", u"avr", u"mai", u"jun",
    u"jul", u"aoû", u"sep", u"oct", u"nov", u"déc"};
constexpr std::array<QStringView, 12> englishMonths = {
    u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
    u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};

} // namespace

int16_t CalcComponent::fractaliter(int16_t maxiter, double cre, double cim, double zre,
                                   double zim, float &lastmodulus, int16_t &escaped)
{
    constexpr int16_t badArgument = 999;
    constexpr int16_t modulusOverflow = 998;
    escaped = 0;
    if (!std::isfinite(cre) || !std::isfinite(cim) || !std::isfinite(zre) || !std::isfinite(zim))
        return badArgument;

    int16_t count = 0;
    while (count < maxiter && zre * zre + zim * zim <= 4.0) {
        const double nextre = zre * zre - zim * zim + cre;
        zim = 2.0 * zre * zim + cim;
        zre = nextre;
        ++count;
    }
    const double modulus = std::hypot(zre, zim);
    if (!std::isfinite(modulus) || modulus > FLT_MAX)
        return modulusOverflow;
    lastmodulus = float(modulus);
    escaped = modulus > 2.0 ? 1 : 0;
    return count;
}

int16_t CalcComponent::calcyexponent(const double &value, const int16_t &digitcount,
                                     const float &ploty1)
{
    return gradexponent(value, digitcount, ploty1);
}

int16_t CalcComponent::calcxexponent(const double &value, const int16_t &digitcount,
                                     const float &plotx1)
{
    return gradexponent(value, digitcount, plotx1);
}

int32_t CalcComponent::daynumber(const int16_t &day, const int16_t &month, const int32_t &year)
{
    if (month < 1 || month > 12)
        runtime::raise(runtime::err::InvalidCall);
    const int64_t y = year;
    // Year 0 is no year: its dates give 0, whatever the month and day.
    if (y == 0)
        return 0;
    const int64_t result = y > 0 ? 365 * (y - 1) + floorDiv(y - 1, 4) + daysBefore(month, isLeap(y)) + day
                                 : daysBefore(month, isLeap(y)) + day - 1 - (365 * -y + -y / 4);
    if (result < std::numeric_limits<int32_t>::min() || result > std::numeric_limits<int32_t>::max())
        runtime::raise(runtime::err::Overflow);
    return int32_t(result);
}

int32_t CalcComponent::dayyear(const int32_t &daynum)
{
    return dateOf(daynum).year;
}

int16_t CalcComponent::daymonth(const int32_t &daynum)
{
    return dateOf(daynum).month;
}

int16_t CalcComponent::dayofmonth(const int32_t &daynum)
{
    return dateOf(daynum).day;
}

int16_t CalcComponent::calcstart()
{
    return 0;
}

int16_t CalcComponent::intdigits(const int16_t &code)
{
    return labelWidth(code).integer;
}

int16_t CalcComponent::decdigits(const int16_t &code)
{
    return labelWidth(code).decimals;
}

QString CalcComponent::monthname(const int16_t &month, const QString &langletter)
{
    if (month < 1 || month > 12)
        return QString();
    const auto &names = langletter == QLatin1String("F") ? frenchMonths : englishMonths;
    return names[month - 1].toString();
}

// Row r of a zero-line plot stands at r x 16 x sizefactor window units from
// the top, so the base line lies plotbottom / (16 x sizefactor) rows down;
// the difference from the last row is the shift of every label.
float CalcComponent::crossbase(const float &plotbottom, const int16_t &plotrows,
                               const float &sizefactor)
{
    const float rowheight = 16.0f * sizefactor;
    if (rowheight == 0.0f)
        runtime::raise(runtime::err::DivisionByZero);
    return plotbottom / rowheight - float(plotrows);
}

int16_t CalcComponent::isleapyear(const int32_t &year)
{
    return isLeap(year) ? 1 : 0;
}

CalcComponent &calcobj()
{
    static CalcComponent instance;
    return instance;
}

} // namespace calc
