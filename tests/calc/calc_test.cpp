/*
 * Checks the calculation component against tables of worked values: day numbers, leap years, month
 * names, axis label exponents and digit widths, the row shift to a base line, and escape-time
 * iteration. All tests share one component reference, and none of them calls its start function
 * before using it. Most walk a local array of cases and put the current case in a scoped trace, so
 * a failure names its row. The calendar tests also convert long runs of days to numbers and back.
 */
#include "platform/calc/calc.h"

#include "platform/runtime/vberror.h"
#include "tests/common/testenv.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Bound during static initialisation, before main runs. Being at namespace scope, it can be used
// in the capture-less lambdas given to errorOf.
calc::CalcComponent &cc = calc::calcobj();

// Month must be 1 to 12, as it indexes the table directly. The leap rule comes from the component
// itself, so the walks below rest on LeapYears to pin that rule separately.
int monthLength(int32_t year, int month)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && cc.isleapyear(year) == 1 ? 29 : lengths[month - 1];
}


// Walks every day from 1 January of first to 31 December of last: the day
// numbers rise by exactly one per day from firstNumber, and each one gives
// its date back.
void checkDaysOfYears(int32_t first, int32_t last, int32_t firstNumber)
{
    // Advanced together with day in the inner loop and never reset, so a gap or a repeat at a
    // month or year end shows as a mismatch.
    int32_t expected = firstNumber;
    for (int32_t year = first; year <= last; ++year) {
        for (int16_t month = 1; month <= 12; ++month) {
            for (int16_t day = 1; day <= monthLength(year, month); ++day, ++expected) {
                const int32_t n = cc.daynumber(day, month, year);
                if (n != expected || cc.dayyear(n) != year || cc.daymonth(n) != month
                    || cc.dayofmonth(n) != day) {
                    // FAIL returns from this function, so only the first wrong day is reported
                    // instead of every later one. It needs a void function.
                    FAIL() << day << "/" << month << "/" << year << " gave " << n
                           << " (expected " << expected << ") and back "
                           << cc.dayofmonth(n) << "/" << cc.daymonth(n) << "/"
                           << cc.dayyear(n);
                }
            }
        }
    }
}

// For 1 January 1900, the 1899 years before give 1899 * 365 = 693135 days plus 474 leap days, and
// the day itself makes 693610. A day past the month's end runs on: 29 February 2023 gets the
// number of 1 March.
TEST(DayNumbers, KnownDates)
{
    struct Case {
        int16_t day, month;
        int32_t year, number;
    } cases[] = {
        {1, 1, 1, 1},
        {31, 12, 1, 365},
        {1, 1, 1900, 693610},
        {29, 2, 1900, 693669}, // no century rule: 1900 is a leap year
        {1, 3, 1900, 693670},
        {1, 1, 2000, 730135},
        {29, 2, 2023, 738595}, // the day is not checked against the month
        {1, 3, 2023, 738595},
        {31, 4, 2000, 730256},
        {1, 5, 2000, 730256},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
        EXPECT_EQ(cc.daynumber(c.day, c.month, c.year), c.number);
    }
}

TEST(DayNumbers, EveryDayFromYearOneTo2100RoundTrips)
{
    // The range takes in 1900 and 2100, both with a 29 February here, and ends at 2100 * 365 + 525
    // = 767025.
    checkDaysOfYears(1, 2100, 1);
}

TEST(DayNumbers, CountGoesBackBeforeYearOneWithoutAYearZero)
{
    EXPECT_EQ(cc.daynumber(31, 12, -1), -1);
    EXPECT_EQ(cc.daynumber(1, 1, -1), -365);
    // Years -4 to -1 hold 4 * 365 + 1 = 1461 days, the extra one from leap year -4.
    EXPECT_EQ(cc.daynumber(1, 1, -4), -1461);
    // Year 0 is no year; day 0 reads as its first day, which gives 0 again.
    EXPECT_EQ(cc.daynumber(14, 7, 0), 0);
    EXPECT_EQ(cc.daynumber(cc.dayofmonth(0), cc.daymonth(0), cc.dayyear(0)), 0);
    // Every day of years -8 to -1 in turn, the leap years -8 and -4
    // included, and year 1 right after year -1.
    checkDaysOfYears(-8, -1, -(8 * 365 + 2));
    // The walk above covers 2922 days, from -2922 to -1. Number 0 lies between the eras, so a
    // single walk could not cross them.
    EXPECT_EQ(cc.dayyear(1), 1);
    EXPECT_EQ(cc.isleapyear(-4), 1);
}

TEST(DayNumbers, ExtremeDayNumbersGiveValidDates)
{
    for (int32_t n : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(cc.daynumber(cc.dayofmonth(n), cc.daymonth(n), cc.dayyear(n)), n);
    }
}

TEST(DayNumbers, BadMonthAndOverflowAreRunTimeErrors)
{
    EXPECT_EQ(testenv::errorOf([] { cc.daynumber(1, 13, 2000); }), runtime::err::InvalidCall);
    EXPECT_EQ(testenv::errorOf([] { cc.daynumber(1, 0, 2000); }), runtime::err::InvalidCall);
    // Six million years of 365.25 days are about 2.19 billion days, past the int32_t maximum of
    // 2147483647.
    EXPECT_EQ(testenv::errorOf([] { cc.daynumber(1, 1, 6000000); }), runtime::err::Overflow);
}

// The result must be exactly 1 or 0, since monthLength compares it with 1.
TEST(LeapYears, EveryFourthYearWithoutCenturyRule)
{
    struct Case {
        int32_t year;
        int16_t leap;
    } cases[] = {{1900, 1}, {1901, 0}, {2000, 1}, {2023, 0}, {2024, 1}, {2100, 1}, {0, 1}, {-4, 1}, {-3, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(cc.isleapyear(c.year), c.leap);
    }
}

TEST(MonthNames, FrenchForFAndEnglishOtherwise)
{
    const QStringList french = {"jan", "fév", "mar", "avr", "mai", "jun",
                                "jul", "aoû", "sep", "oct", "nov", "déc"};
    const QStringList english = {"jan", "feb", "mar", "apr", "may", "jun",
                                 "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int16_t m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(cc.monthname(m, "F"), french[m - 1]);
        EXPECT_EQ(cc.monthname(m, "A"), english[m - 1]);
        EXPECT_EQ(cc.monthname(m, "U"), english[m - 1]);
    }
    EXPECT_EQ(cc.monthname(6, "f"), "jun");
    // February tells the languages apart, which June above cannot, being "jun" in both.
    EXPECT_EQ(cc.monthname(2, "f"), "feb"); // only the capital letter is French
    EXPECT_EQ(cc.monthname(0, "F"), "");
    EXPECT_EQ(cc.monthname(13, "A"), "");
}

// The larger magnitude of value and bound is scaled to keep digits - 2 integer digits, at least
// one. With 5 digits, 123456 has six integer digits and three fit, so the exponent is 3.
// Magnitudes below 0.01 get a negative exponent instead: 0.0045 is shown as 4.5 with -3.
TEST(GraduationExponent, PowerOfTenFitsTheLabelDigits)
{
    struct Case {
        const char *name;
        double value;
        int16_t digits;
        float bound;
        int16_t exponent;
    } cases[] = {
        {"y 0..12.5 and x 0..30 with the default 5 digits", 12.5, 5, 0, 0},
        {"three integer digits of 5 fit", 999, 5, 0, 0},
        {"1000 needs one power with 5 digits", 1000, 5, 0, 1},
        {"123456 becomes 123.456", 123456, 5, 0, 3},
        {"250 with 2 digits becomes 2.5", 250, 2, 0, 2},
        {"3 digits keep one integer digit", 12, 3, 0, 1},
        {"4 digits keep two", 99, 4, 0, 0},
        {"7 digits keep five", 99999, 7, 0, 0},
        {"7 digits, six integer digits", 100000, 7, 0, 1},
        {"a larger bound decides", 5, 5, -2000, 1},
        {"the sign does not matter", -123456, 5, 0, 3},
        {"a fraction above 0.01 is shown as it is", 0.5, 5, 0, 0},
        {"0.01 itself is shown as it is", 0.01, 5, 0, 0},
        {"a tiny magnitude gets one integer digit", 0.0045, 5, 0, -3},
        {"zero", 0, 5, 0, 0},
        {"an infinite magnitude", std::numeric_limits<double>::infinity(), 5, 0, 0},
        {"a digit count outside 2..7 keeps one integer digit", 12, 0, 0, 1},
        {"a large power", 1e15, 5, 0, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both axes must follow the same rule, so each row is put to both functions.
        EXPECT_EQ(cc.calcyexponent(c.value, c.digits, c.bound), c.exponent);
        EXPECT_EQ(cc.calcxexponent(c.value, c.digits, c.bound), c.exponent);
    }
}

TEST(LabelDigits, WidthOfTheLabelOfEachCode)
{
    struct Case {
        int16_t code;
        // A value of 3 means the separator and two digits, and 0 means no separator either. Code
        // 53 thus takes 4 + 4 = 8 characters.
        int16_t integer, decimals; // decimals include the separator
    } cases[] = {
        {2, 1, 3},  {3, 1, 3},  {4, 2, 3},  {5, 3, 3},  {6, 4, 3},  {7, 5, 3},
        {8, 5, 3},  {9, 5, 3},  {12, 1, 3}, {16, 1, 7}, {17, 1, 8}, {19, 1, 8},
        {21, 1, 2}, {26, 1, 7}, {30, 2, 0}, {31, 2, 2}, {42, 3, 3}, {53, 4, 4},
        {71, 6, 2}, {80, 7, 0},
        // codes that give no numeric label
        {0, 0, 0},  {1, 0, 0},  {10, 0, 0}, {11, 0, 0}, {20, 0, 0}, {27, 0, 0},
        {36, 0, 0}, {81, 0, 0}, {90, 0, 0}, {-5, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(cc.intdigits(c.code), c.integer);
        EXPECT_EQ(cc.decdigits(c.code), c.decimals);
    }
}

TEST(CrossBase, PutsTheLastRowOnTheBaseLine)
{
    struct Case {
        float plotbottom;
        int16_t rows;
        float sizefactor;
    } cases[] = {{400, 20, 1}, {500, 20, 1.25f}, {390, 24, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.plotbottom << " " << c.rows << " " << c.sizefactor);
        const float shift = cc.crossbase(c.plotbottom, c.rows, c.sizefactor);
        // Checks the shift by putting it back: rows are 16 units high times the size factor. For
        // 400 and 20 rows the shift is 400 / 16 - 20 = 5; for 390 and 24 rows it is 0.375.
        EXPECT_FLOAT_EQ((c.rows + shift) * 16 * c.sizefactor, c.plotbottom);
    }
    EXPECT_EQ(testenv::errorOf([] { cc.crossbase(400, 20, 0); }), runtime::err::DivisionByZero);
}

// A point escapes only once its modulus exceeds 2. From c = 1 the values run 1, 2, 5, so the count
// is 3 and the modulus 5. The start point is tested before any step, which is why Julia from 2,2
// gives count 0.
TEST(FractalIteration, KnownPoints)
{
    struct Case {
        const char *name;
        int16_t limit;
        double cre, cim, zre, zim;
        int16_t count, escaped;
        float modulus;
    } cases[] = {
        {"Mandelbrot 0,0 stays", 200, 0, 0, 0, 0, 200, 0, 0},
        {"Mandelbrot -1,0 cycles back to 0", 200, -1, 0, 0, 0, 200, 0, 0},
        {"Mandelbrot 2,2 escapes at once", 200, 2, 2, 0, 0, 1, 1, float(std::sqrt(8.0))},
        {"Mandelbrot 1,0: modulus 2 is still inside", 200, 1, 0, 0, 0, 3, 1, 5},
        {"Julia c=0 from 0.5 converges", 50, 0, 0, 0.5, 0, 50, 0, 0},
        {"Julia c=0 from 1.5 escapes", 50, 0, 0, 1.5, 0, 1, 1, 2.25},
        {"Julia from 2,2 is outside before any step", 50, -0.75, 0.1, 2, 2, 0, 1,
         float(std::sqrt(8.0))},
        {"a limit of 0 iterates nothing", 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // No modulus is negative, so -1 left in place would show that the call wrote nothing.
        float modulus = -1;
        int16_t escaped = 0;
        EXPECT_EQ(cc.fractaliter(c.limit, c.cre, c.cim, c.zre, c.zim, modulus, escaped), c.count);
        EXPECT_EQ(escaped, c.escaped);
        EXPECT_NEAR(modulus, c.modulus, 1e-5);
    }
}

TEST(FractalIteration, ComputationErrors)
{
    float modulus = 7;
    int16_t escaped = 1;
    // The error codes 999 and 998 come back in place of the count and lie above the limit of 200
    // used here. A NaN leaves modulus untouched but clears escaped.
    EXPECT_EQ(cc.fractaliter(200, std::nan(""), 0, 0, 0, modulus, escaped), 999);
    EXPECT_EQ(escaped, 0);
    EXPECT_EQ(modulus, 7);
    // Set again because the call before cleared it; otherwise the check below would pass without
    // this call writing it. Squaring 1e300 goes beyond the range of a double.
    escaped = 1;
    EXPECT_EQ(cc.fractaliter(200, 1e300, 0, 0, 0, modulus, escaped), 998);
    EXPECT_EQ(escaped, 0);
}

TEST(CalcStart, SucceedsWithoutRegistration)
{
    EXPECT_EQ(cc.calcstart(), 0);
}

} // namespace
