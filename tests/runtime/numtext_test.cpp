/*
 * Fixes the texts that Str, CStr and Hex make of numbers. Str puts a blank before a number that is
 * not negative, drops the zero before the point and keeps to the point under any locale. CStr does
 * neither and takes the decimal separator from the locale in force.
 */
#include "platform/runtime/locale.h"
#include "platform/runtime/numtext.h"

#include "helpers.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace runtime;

namespace {

struct NumberTextCase {
    const char *name;
    QString str;
    QString cstr;
    const char *expectedStr;
    const char *expectedCStr;
};

TEST(NumberText, StrAndCStrOfSinglesAndDoubles)
{
    // This has to stand before the table: the results are worked out while the table is built, and
    // CStr reads the locale at that moment.
    ScopedLocale point(Locale{u'.', u','});
    // A Single shows up to seven digits and a Double up to fifteen, so 0.1f widened to a Double
    // shows the digits that the Single hides. Whole numbers needing more digits than that go to
    // exponent form: 1234567.0f stays plain, 1e7f becomes 1E+07. On the small side 0.0001f is
    // still plain, while 1.234568e-5f is not.
    const NumberTextCase cases[] = {
        {"single 1/3", Str(1.0f / 3), CStr(1.0f / 3), " .3333333", "0.3333333"},
        {"double 1/3", Str(1.0 / 3), CStr(1.0 / 3), " .333333333333333", "0.333333333333333"},
        {"double 1e15", Str(1e15), CStr(1e15), " 1E+15", "1E+15"},
        {"double 1e16", Str(1e16), CStr(1e16), " 1E+16", "1E+16"},
        {"double 15 digits", Str(123456789012345.0), CStr(123456789012345.0), " 123456789012345",
         "123456789012345"},
        {"single 123456789", Str(123456789.0f), CStr(123456789.0f), " 1.234568E+08",
         "1.234568E+08"},
        {"single 1e7", Str(1e7f), CStr(1e7f), " 1E+07", "1E+07"},
        {"single seven digits", Str(1234567.0f), CStr(1234567.0f), " 1234567", "1234567"},
        {"single small", Str(1.234568e-5f), CStr(1.234568e-5f), " 1.234568E-05", "1.234568E-05"},
        {"single 0.0001", Str(0.0001f), CStr(0.0001f), " .0001", "0.0001"},
        {"double -1e-20", Str(-1e-20), CStr(-1e-20), "-1E-20", "-1E-20"},
        {"double zero", Str(0.0), CStr(0.0), " 0", "0"},
        {"double minus zero", Str(-0.0), CStr(-0.0), " 0", "0"},
        {"double 0.5", Str(0.5), CStr(0.5), " .5", "0.5"},
        {"double -0.5", Str(-0.5), CStr(-0.5), "-.5", "-0.5"},
        {"double -2.25", Str(-2.25), CStr(-2.25), "-2.25", "-2.25"},
        {"single 0.1", Str(0.1f), CStr(0.1f), " .1", "0.1"},
        {"single 0.1 widened", Str(static_cast<double>(0.1f)), CStr(static_cast<double>(0.1f)),
         " .100000001490116", "0.100000001490116"},
        {"single 2.5", Str(2.5f), CStr(2.5f), " 2.5", "2.5"},
        {"integer", Str(5), CStr(5), " 5", "5"},
        {"negative integer", Str(-5), CStr(-5), "-5", "-5"},
        {"double 100", Str(100.0), CStr(100.0), " 100", "100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.str, QString(c.expectedStr));
        EXPECT_EQ(c.cstr, QString(c.expectedCStr));
    }
}

TEST(NumberText, CStrFollowsTheLocaleAndStrDoesNot)
{
    ScopedLocale comma(Locale{u',', u'.'});
    EXPECT_EQ(CStr(1.5), QString("1,5"));
    EXPECT_EQ(CStr(1.5f), QString("1,5"));
    EXPECT_EQ(CStr(1.234568e-5f), QString("1,234568E-05"));
    EXPECT_EQ(Str(1.5), QString(" 1.5"));
    EXPECT_EQ(CStr(1234567.0), QString("1234567")) << "no grouping";
}

TEST(NumberText, HexOfTheTwosComplement)
{
    // The width of the argument's type sets the digits of a negative number, -1 being FFFF in 16
    // bits and FFFFFFFF in 32, hence the explicit types. Leading zeros are dropped.
    EXPECT_EQ(Hex(std::int32_t{255}), QString("FF"));
    EXPECT_EQ(Hex(std::int32_t{-1}), QString("FFFFFFFF"));
    EXPECT_EQ(Hex(std::int16_t{-1}), QString("FFFF"));
    EXPECT_EQ(Hex(std::int32_t{0}), QString("0"));
}

} // namespace
