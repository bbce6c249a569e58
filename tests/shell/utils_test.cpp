// The numeric entry check and the number-text test under a point and a comma
// locale, with the separator repair of fixdecsep.
#include "shell/utils.h"

#include "platform/runtime/locale.h"
#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

namespace {

using EntryChecks = ::testing::Test;

const runtime::Locale pointLocale{u'.', u','};
const runtime::Locale commaLocale{u',', u' '};

TEST_F(EntryChecks, FixdecsepRepairsALoneSeparatorOfTheOtherSystem)
{
    const struct {
        runtime::Locale locale;
        const char *text;
        const char *fixed;
    } rows[] = {
        {commaLocale, "1.5", "1,5"},
        {commaLocale, "1,5", "1,5"},
        {commaLocale, "1.234,5", "1.234,5"},
        {commaLocale, "", ""},
        {commaLocale, "word", "word"},
        {commaLocale, "x.y", "x,y"},
        {pointLocale, "1.5", "1.5"},
        // Between digits a lone comma is the decimal one, though it would
        // convert as digit grouping.
        {pointLocale, "1,5", "1.5"},
        {pointLocale, "0,25", "0.25"},
        {pointLocale, "-0,5", "-0.5"},
        {pointLocale, "1,500.25", "1,500.25"},
        {pointLocale, "12", "12"},
        {commaLocale, "0,25", "0,25"},
        {commaLocale, "-0,5", "-0,5"},
        {commaLocale, "12", "12"},
        // The separator in force is never turned into the other one.
        {pointLocale, "1.2.3", "1.2.3"},
        {runtime::Locale{u'.', u' '}, "1,5", "1.5"},
        // Beyond the single range is no type mismatch: the text stays.
        {commaLocale, "1e39", "1e39"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 under %2").arg(QLatin1String(row.text)).arg(row.locale.decimal).toStdString());
        runtime::ScopedLocale locale(row.locale);
        EXPECT_EQ(shell::fixdecsep(QString::fromLatin1(row.text)), QLatin1String(row.fixed));
    }
}

TEST_F(EntryChecks, ChecknumTestsNumberWholeNumberThenBounds)
{
    const struct {
        runtime::Locale locale;
        const char *text;
        int min, max;
        const char *result;
        const char *repaired;
    } rows[] = {
        {pointLocale, "", 1, 12, "nonum", ""},
        {pointLocale, "abc", 1, 12, "nonum", "abc"},
        {pointLocale, "12", 1, 12, "ok", "12"},
        {pointLocale, "1", 1, 12, "ok", "1"},
        {pointLocale, "13", 1, 12, "tobig", "13"},
        {pointLocale, "0", 1, 12, "tosmal", "0"},
        {pointLocale, "3.0", 1, 12, "ok", "3.0"},
        {pointLocale, "2.5", 1, 12, "noint", "2.5"},
        // A lone comma between digits is a decimal one under a point too.
        {pointLocale, "2,5", 1, 12, "noint", "2.5"},
        {pointLocale, "16777217", 0, 2147483647, "noint", "16777217"},
        {pointLocale, "3", 5, 1, "tobig", "3"},
        {pointLocale, "0", 5, 1, "tosmal", "0"},
        {commaLocale, "2.5", 1, 12, "noint", "2,5"},
        {commaLocale, "3,0", 1, 12, "ok", "3,0"},
        {commaLocale, "7", 1, 12, "ok", "7"},
        {commaLocale, "13", 1, 12, "tobig", "13"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 in [%2, %3], decimal %4")
                         .arg(QLatin1String(row.text)).arg(row.min).arg(row.max).arg(row.locale.decimal)
                         .toStdString());
        runtime::ScopedLocale locale(row.locale);
        QString text = QString::fromLatin1(row.text);
        EXPECT_EQ(shell::checknum(text, row.min, row.max), QLatin1String(row.result));
        EXPECT_EQ(text, QLatin1String(row.repaired));
    }
}

TEST_F(EntryChecks, ChecknumOfANumberBeyondThirtyTwoBitsRaisesOverflow)
{
    runtime::ScopedLocale locale(pointLocale);
    QString text = QStringLiteral("3000000000");
    try {
        shell::checknum(text, 0, 10);
        ADD_FAILURE() << "no error";
    } catch (const runtime::vberror &error) {
        EXPECT_EQ(error.number(), runtime::err::Overflow);
    }
}

TEST_F(EntryChecks, IsnumtextRepairsALoneSeparatorOfTheOtherLocale)
{
    const struct {
        runtime::Locale locale;
        const char *text;
        int result;
        const char *repaired;
    } rows[] = {
        {pointLocale, "1.5", -1, "1.5"},
        {pointLocale, "1,5", -1, "1.5"},
        {pointLocale, "-2e3", -1, "-2e3"},
        {pointLocale, "1.234,5", 0, "1.234,5"},
        {pointLocale, "word", 0, "word"},
        {pointLocale, "", 0, ""},
        {commaLocale, "1.5", -1, "1,5"},
        {commaLocale, "1,5", -1, "1,5"},
        {commaLocale, "1.234,5", 0, "1.234,5"},
        {commaLocale, "x.y", 0, "x,y"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1, decimal %2").arg(QLatin1String(row.text)).arg(row.locale.decimal).toStdString());
        runtime::ScopedLocale locale(row.locale);
        QString text = QString::fromLatin1(row.text);
        EXPECT_EQ(shell::isnumtext(text), row.result);
        EXPECT_EQ(text, QLatin1String(row.repaired));
    }
}

// The value checkvalue tests is the typed number under either separator: a
// comma system's "2,5" is 2.5, not the 2 that reading up to the comma gives.
TEST_F(EntryChecks, CheckedvalueReadsTheDecimalsOfEitherSeparator)
{
    const struct {
        runtime::Locale locale;
        const char *text;
        double value;
    } rows[] = {
        {commaLocale, "2,5", 2.5},
        {commaLocale, "12.5", 12.5},
        {commaLocale, "-0,5", -0.5},
        {commaLocale, "12", 12},
        {pointLocale, "2.5", 2.5},
        {pointLocale, "12", 12},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1, decimal %2").arg(QLatin1String(row.text)).arg(row.locale.decimal).toStdString());
        runtime::ScopedLocale locale(row.locale);
        EXPECT_DOUBLE_EQ(shell::checkedvalue(QString::fromLatin1(row.text)), row.value);
        EXPECT_EQ(shell::checkvalue(QString::fromLatin1(row.text), -100, 100), QStringLiteral("ok"));
    }
}

// A typed range splits at its first dash only, and both sides must be
// numbers: a leading minus leaves an empty low side, a second dash spoils
// the high side.
TEST_F(EntryChecks, SplitrangeGivesBothNumericSidesOrNone)
{
    const struct {
        const char *text;
        bool split;
        const char *low, *high;
    } rows[] = {
        {"2-7", true, "2", "7"},
        {"2.5-3.1", true, "2.5", "3.1"},
        {" 3 - 12 ", true, " 3 ", " 12 "},
        {"27", false, "", ""},
        {"", false, "", ""},
        {"-2-7", false, "", ""},
        {"1-2-3", false, "", ""},
        {"a-3", false, "", ""},
        {"3-", false, "", ""},
    };
    runtime::ScopedLocale locale(pointLocale);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        const auto sides = shell::splitrange(QString::fromLatin1(row.text));
        ASSERT_EQ(sides.has_value(), row.split);
        if (sides) {
            EXPECT_EQ(sides->low, QLatin1String(row.low));
            EXPECT_EQ(sides->high, QLatin1String(row.high));
        }
    }
}

// A typed number is taken when it is a single of either sign; too large,
// too negative, too small to keep, or no number at all is refused.
TEST_F(EntryChecks, IssingleTakesTheWholeSingleRangeOnly)
{
    const struct {
        const char *text;
        bool taken;
    } rows[] = {
        {"0", true},       {"-2.5", true},   {"3e38", true},   {"-3e38", true},
        {"4e38", false},   {"-4e38", false}, {"1e-50", false}, {"-1e-50", false},
        {"abc", false},    {"", false},
    };
    runtime::ScopedLocale locale(pointLocale);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(shell::issingle(QString::fromLatin1(row.text)), row.taken);
    }
}

} // namespace
