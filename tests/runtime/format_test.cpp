/*
 * Fixes the text that Format makes of numbers, Singles, day counts and strings. The tables pair a
 * value and a pattern with the exact result and name both in the trace of a failing row. Format
 * takes its separators from the locale in force, so the tests that depend on them set a
 * ScopedLocale first. The type of the argument matters as well: a Single is taken at fewer digits
 * than a Double.
 */
#include "platform/runtime/format.h"
#include "platform/runtime/locale.h"

#include "helpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace runtime;

namespace {

struct FormatCase {
    double value;
    const char *pattern;
    const char *expected;
};

TEST(Format, NumberPatternsUnderAPointLocale)
{
    ScopedLocale point(Locale{u'.', u','});
    // Halves go away from zero, unlike in CInt: 2.5 gives 3 and -2.5 gives -3. 2.675 gives 2.68
    // although the nearest double lies just below it, so the rounding goes by decimal digits. An
    // escaped point is plain text between digit places, which spreads 123 as 1.23. "00.0+000" has
    // four decimal places in all, so 1.23456 becomes 1.2346 and prints as 01.2+346. A comma after
    // the last digit place divides by 1000, turning 1234567 into 1235.
    const FormatCase cases[] = {
        {5, "0#.0", "05.0"},
        {12.5, "0#.0", "12.5"},
        {12.5, "0.00", "12.50"},
        {1234.5, "0", "1235"},
        {5, "00000", "00005"},
        {123456, "#####0", "123456"},
        {0.4, "#####0", "0"},
        {0.5, "0.##", "0.5"},
        {2, "0.##", "2."},
        {0, "#.#", "."},
        {0, "0.000", "0.000"},
        {0.4, "#", ""},
        {0.5, "#", "1"},
        {1995, "##", "1995"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {99.96, "0.0", "100.0"},
        {0.0004, "0.###", "0."},
        {1.23456789, "0.######", "1.234568"},
        {10, "0.0##", "10.0"},
        {10.25, "0.0##", "10.25"},
        {12.5, ".###", "12.5"},
        {0.5, ".###", ".5"},
        {123, "#\\.00", "1.23"},
        {5, "#\\.00", ".05"},
        {95, "\\.##", ".95"},
        {1995, "\\.####", ".1995"},
        {5, "\\.##", ".5"},
        {12, "##\\ ", "12 "},
        {1.23456, "00.0+000", "01.2+346"},
        {123.45, "0.00e+000", "1.23e+002"},
        {0.001234, "0.00e+000", "1.23e-003"},
        {0.001234, "0.00E-00", "1.23E-03"},
        {1234, "0.00E-00", "1.23E03"},
        {1234, "0.00E+00", "1.23E+03"},
        {9.996, "0.00E+00", "1.00E+01"},
        {0, "0.00e+000", "0.00e+000"},
        {-123.45, "0.00e+000", "-1.23e+002"},
        {1e-300, "0.00E+00", "1.00E-300"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {12.3, "0,00", "012"},
        {1234.5, "0,00", "1,235"},
        {5, "0,000", "0,005"},
        {1234567, "0,", "1235"},
        {0.256, "0%", "26%"},
        {0.256, "0.0%", "25.6%"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"},
        {0, "0;(0);\"zero\"", "zero"},
        {-5, "0;", "-5"},
        {0.001, "Scientific", "1.00E-03"},
        {-1234, "scientific", "-1.23E+03"},
        {7, "\"n=\"0", "n=7"},
        {3, "x0", "x3"},
        {-3, "x0", "-x3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " of " + std::to_string(c.value));
        EXPECT_EQ(Format(c.value, c.pattern), QString(c.expected));
    }
}

TEST(Format, SeparatorsComeFromTheLocale)
{
    ScopedLocale comma(Locale{u',', u'.'});
    EXPECT_EQ(Format(1.5, "0.00"), QString("1,50"));
    // The pattern keeps its point and comma under a comma locale; the result alone shows the
    // exchanged characters.
    EXPECT_EQ(Format(1234.5, "#,##0.0"), QString("1.234,5"));
    EXPECT_EQ(Format(123.45, "0.00e+000"), QString("1,23e+002"));
    EXPECT_EQ(Format(1.5, ""), QString("1,5"));
}

TEST(Format, ASingleIsTakenAtSevenDigits)
{
    ScopedLocale point(Locale{u'.', u','});
    // 0.123 as a Single is 0.12299999594...: at fifteen digits its decimals
    // would all show.
    EXPECT_EQ(Format(0.123f, "0.##################"), QString("0.123"));
    EXPECT_EQ(Format(0.3f, "0.##################"), QString("0.3"));
    // Widened to a Double the value is about 0.122999996, which six places round to 0.123000; the
    // optional zeros at the end are then left out.
    EXPECT_EQ(Format(static_cast<double>(0.123f), "0.######"), QString("0.123"));
    EXPECT_EQ(Format(2.675f, "0.00"), QString("2.68"));
    EXPECT_EQ(Format(0.123, "0.##################"), QString("0.123"));
}

TEST(Format, AValueBeyondTheNumbersIsAnOverflow)
{
    for (double value : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(errorOf([&] { Format(value, "0.00"); }), 6);
        // The cast keeps infinities and NaN as they are, so the Single form meets the same three
        // values.
        EXPECT_EQ(errorOf([&] { Format(float(value), "0.00"); }), 6);
    }
}

TEST(Format, ElapsedTimeInHoursMinutesSeconds)
{
    const double oneSecond = 1.0 / 86400;
    // Times are fractions of a day: 3907 seconds are 3600 + 300 + 7, hence 1:05:07. After the
    // hours mm means minutes, while in the date pattern below it is the month.
    EXPECT_EQ(Format(3907 * oneSecond, "h:mm:ss"), QString("1:05:07"));
    EXPECT_EQ(Format(0.0, "h:mm:ss"), QString("0:00:00"));
    EXPECT_EQ(Format(13 * 3600 * oneSecond, "hh:nn"), QString("13:00"));
    // Day 0 is 30 December 1899, which makes day 36526 the first of January 2000.
    EXPECT_EQ(Format(36526.0, "dd/mm/yyyy"), QString("01/01/2000"));
}

struct TextFormatCase {
    const char *text;
    const char *pattern;
    const char *expected;
};

TEST(Format, TextPatternsFillFromTheRight)
{
    ScopedLocale point(Locale{u'.', u','});
    // A place left without a character prints a blank for "@" and nothing for "&". "jan" fills
    // "@&&&" from the right, so the blank comes first. Text longer than its places is kept whole.
    // Under a number pattern, "12.5" is formatted as a number, while "abc" comes back unchanged.
    const TextFormatCase cases[] = {
        {"jan", "&&&", "jan"},       {"jan", "@&&&", " jan"},  {"jan", "&&&\\.", "jan."},
        {"ab", "@@@@", "  ab"},      {"ab", "&&&&", "ab"},     {"abcde", "&&&", "abcde"},
        {"ab", "(&&)", "(ab)"},      {"12.5", "0.00", "12.50"}, {"abc", "0.00", "abc"},
        {"abc", "", "abc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + c.pattern);
        EXPECT_EQ(Format(QString(c.text), c.pattern), QString(c.expected));
    }
}

} // namespace
