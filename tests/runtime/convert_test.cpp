/*
 * Fixes how values and texts turn into numbers. CInt, CLng, CSng and CDbl take the whole text or
 * raise an error, while Val reads what it can from the front. The conversions get no locale
 * argument, so a test puts a ScopedLocale in place first and the calls after it in that block
 * follow it. plainDecimal is held to the value CDbl gives or must decline the text, and
 * convertsToDouble tells beforehand whether CDbl would succeed. Refusals are checked through
 * errorOf, which hands back the number of the error raised.
 */
#include "platform/runtime/convert.h"
#include "platform/runtime/locale.h"

#include "helpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace runtime;

namespace {

// The first character is the decimal separator, the second the grouping one.
const Locale kComma{u',', u'.'};
const Locale kPoint{u'.', u','};

struct WholeCase {
    double value;
    int expected; // or the error number when error is set
    bool error;
};

TEST(Convert, CIntRoundsHalvesToEvenAndOverflowsOutside16Bits)
{
    // The range applies to the rounded value: 32767.5 goes to the even 32768 and overflows, while
    // -32768.5 goes to the even -32768 and still fits.
    const WholeCase cases[] = {
        {2.5, 2, false},      {3.5, 4, false},       {-2.5, -2, false},
        {-3.5, -4, false},    {0.5, 0, false},       {1.5, 2, false},
        {2.4999, 2, false},   {2.5001, 3, false},    {32767.4, 32767, false},
        {32766.5, 32766, false}, {32767.5, 6, true}, {-32768.5, -32768, false},
        {-32768.6, 6, true},  {-32769.5, 6, true},   {1e10, 6, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        if (c.error)
            EXPECT_EQ(errorOf([&] { CInt(c.value); }), c.expected);
        else
            EXPECT_EQ(CInt(c.value), c.expected);
    }
}

TEST(Convert, CLngRoundsHalvesToEvenAndOverflowsOutside32Bits)
{
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    // Written as a subtraction because 2147483648 is too large for an int literal.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(CLng(-4.5), -4);
    EXPECT_EQ(errorOf([] { CLng(2147483647.5); }), err::Overflow);
    EXPECT_EQ(errorOf([] { CLng(-2147483648.6); }), err::Overflow);
    EXPECT_EQ(errorOf([] { CLng(1e300); }), err::Overflow);
}

TEST(Convert, LocaleConversionUnderACommaLocale)
{
    ScopedLocale comma(kComma);
    EXPECT_DOUBLE_EQ(CDbl("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(CDbl("1.5"), 15.0) << "the grouping separator is ignored";
    EXPECT_DOUBLE_EQ(CDbl("1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(CDbl(" -2,5e1 "), -25.0);
    EXPECT_DOUBLE_EQ(CDbl("+3D2"), 300.0);
    EXPECT_DOUBLE_EQ(CDbl("&H10"), 16.0);
    EXPECT_DOUBLE_EQ(CDbl(",5"), 0.5);
    EXPECT_EQ(CLng("2,5"), 2);
    EXPECT_EQ(CLng("3,5"), 4);
    // The point is the grouping separator here and drops out before the rounding, so the result is
    // 15 and not 2.
    EXPECT_EQ(CInt("1.5"), 15);
    EXPECT_FLOAT_EQ(CSng("0,1"), 0.1f);
}

TEST(Convert, LocaleConversionUnderAPointLocale)
{
    ScopedLocale point(kPoint);
    EXPECT_DOUBLE_EQ(CDbl("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(CDbl("1,5"), 15.0);
    EXPECT_DOUBLE_EQ(CDbl("1,234,567.25"), 1234567.25);
}

// The one-pass reading of plain digits gives CDbl's value, and leaves every
// other text and separator setting to CDbl.
TEST(Convert, PlainDecimalsReadAsTheLocaleConversion)
{
    // A false plain means that plainDecimal declines the text, not that the text is no number:
    // "1e5" and " 1.5" are left for CDbl to read. The eighty digits are declined for their length,
    // although a double could hold a number of that size.
    const struct {
        const char *what;
        Locale locale;
        QString text;
        bool plain;
    } rows[] = {
        {"whole", kPoint, "42", true},
        {"signed fraction", kPoint, "-12.50", true},
        {"plus sign", kPoint, "+0.125", true},
        {"no whole part", kPoint, "-.5", true},
        {"no fraction", kPoint, "7.", true},
        {"leading zeros", kPoint, "007.25", true},
        {"closest double", kPoint, "0.1000000000000000055511151231257827", true},
        {"a tenth", kPoint, "0.1", true},
        {"fifteen digits", kPoint, "-1.23456789012345", true},
        {"fifteen digits of fraction", kPoint, ".333333333333333", true},
        {"sixteen digits", kPoint, "9007199254740993", true},
        {"negative zero", kPoint, "-0.0", true},
        {"blank grouping", Locale{u'.', u' '}, "3.5", true},
        {"two points", kPoint, "1.2.3", false},
        {"exponent", kPoint, "1e5", false},
        {"blank around", kPoint, " 1.5", false},
        {"grouping", kPoint, "1,500", false},
        {"sign only", kPoint, "-", false},
        {"point only", kPoint, ".", false},
        {"empty", kPoint, "", false},
        {"radix", kPoint, "&H10", false},
        {"beyond the doubles", kPoint, "1" + QString(400, u'0'), false},
        {"below the doubles", kPoint, "0." + QString(400, u'0') + "1", false},
        {"longer than a number", kPoint, QString(80, u'1'), false},
        {"comma locale", kComma, "1.5", false},
        {"comma locale, whole", kComma, "15", false},
        {"point grouping", Locale{u'.', u'.'}, "1.5", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ScopedLocale locale(row.locale);
        double value = -1;
        // Ending the test at a wrong answer keeps CDbl from being called below on a text that it
        // may refuse with an error.
        ASSERT_EQ(plainDecimal(row.text, value), row.plain);
        if (row.plain) {
            EXPECT_EQ(value, CDbl(row.text));
            // Equality takes 0.0 and -0.0 for the same number, so the "-0.0" row needs its sign
            // compared separately.
            EXPECT_EQ(std::signbit(value), std::signbit(CDbl(row.text)));
        }
    }
}

TEST(Convert, TextsThatAreNotNumbersAreTypeMismatch)
{
    ScopedLocale comma(kComma);
    // "1,2,3" fails here because it has two decimal separators; under a point locale its commas
    // would be ignored as grouping.
    const char *texts[] = {"", "  ", "abc", "1,5x", "1e", "1e+", "-", ",", "1,2,3", "1 2",
                           "&H", "&HG", "&H10x", "--1"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf([&] { CDbl(text); }), err::TypeMismatch);
    }
}

TEST(Convert, OverflowBeyondTheRanges)
{
    ScopedLocale point(kPoint);
    EXPECT_EQ(errorOf([] { CDbl("1e400"); }), err::Overflow);
    EXPECT_EQ(errorOf([] { CSng("1e39"); }), err::Overflow);
    EXPECT_EQ(errorOf([] { CSng(3.5e38); }), err::Overflow);
    EXPECT_EQ(errorOf([] { CLng("3000000000"); }), err::Overflow);
    // Too small is not an error: a value below the smallest Single or Double becomes zero, where
    // one beyond the largest overflows.
    EXPECT_EQ(CSng(1e-50), 0.0f);
    EXPECT_EQ(CDbl("1e-400"), 0.0);
    EXPECT_EQ(CSng(3.4028235e38), 3.4028235e38f);
}

// The forms' "is this a number?" answers no to what CDbl refuses, the
// overflow as well as the mismatch, and raises nothing.
TEST(Convert, ConvertsToDoubleAnswersWhatCDblTakes)
{
    ScopedLocale point(kPoint);
    const struct {
        const char *text;
        bool expected;
    } cases[] = {{"12.5", true}, {" -3 ", true}, {"1,000.5", true}, {"&H1F", true}, {"1e-400", true},
                 {"", false},    {"abc", false}, {"1.2.3", false},   {"1e400", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(convertsToDouble(c.text), c.expected);
    }
}

struct LeadingCase {
    const char *text;
    double expected;
};

TEST(Convert, LeadingValueIsLocaleBlindAndStopsAtTheFirstForeignCharacter)
{
    ScopedLocale comma(kComma);
    // Blanks, tabs and line ends are skipped even between digits, so "1 2" gives 12. A comma ends
    // the reading although the locale uses it as decimal separator. "&HFFFF" is taken as a signed
    // 16-bit number and gives -1, while "&H10000" no longer fits 16 bits and gives 65536. An
    // exponent without digits is dropped, so "1e+" gives 1.
    const LeadingCase cases[] = {
        {"12.5abc", 12.5}, {"abc", 0},       {"  -3e2x", -300}, {"&H10", 16},
        {"&HFFFF", -1},    {"&H10000", 65536}, {"&hff", 255}, {"&O17", 15},
        {"1 2", 12},       {"-.5", -0.5},    {"1,5", 1},        {"1e", 1},
        {"1e+", 1},        {"1d2", 100},     {"", 0},           {"\t4\n2", 42},
        {"+7", 7},         {"1.2.3", 1.2},   {"--1", 0},        {".", 0},
        {"  12  34  abc", 1234}, {"2.5E-1", 0.25},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected);
    }
    // Foreign characters merely end the reading, but a number too large for a Double still raises
    // an error.
    EXPECT_EQ(errorOf([] { Val("1e400"); }), err::Overflow);
}

TEST(Convert, IntRoundsDownAndFixTowardsZero)
{
    // The two part ways at negative fractions: -2.5 goes down to -3 with Int and up to -2 with
    // Fix.
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Fix(-2.5), -2.0);
    EXPECT_EQ(Int(2.9), 2.0);
}

} // namespace
