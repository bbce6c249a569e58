// The number texts of the line drawings under a point and a comma locale.
#include "drawings/numtexts.h"

#include "platform/runtime/locale.h"

#include <gtest/gtest.h>

namespace {

// Checks the helpers that turn numbers into text, compare them, measure distances and find
// letters. The calls share no tables; what they depend on is the locale in force, so the text
// tests install one of these two for the length of a row.
const runtime::Locale pointLocale{u'.', u','};
const runtime::Locale commaLocale{u',', u' '};

TEST(NumberTexts, PointstrWritesAPointUnderEitherLocale)
{
    for (const auto &decimal : {pointLocale, commaLocale}) {
        SCOPED_TRACE(QString(decimal.decimal).toStdString());
        runtime::ScopedLocale locale(decimal);
        EXPECT_EQ(drawings::pointstr(0.5), QLatin1String("0.5"));
        EXPECT_EQ(drawings::pointstr(-2), QLatin1String("-2"));
        EXPECT_EQ(drawings::pointstr(-12.25), QLatin1String("-12.25"));
        // Fifteen decimals, where fixedtext falls back to six for the same value.
        EXPECT_EQ(drawings::pointstr2(1.0 / 3), QLatin1String("0.333333333333333"));
    }
}

TEST(NumberTexts, NearequalComparesTheSingleDifferenceStrictlyBelowTheTolerance)
{
    // 1e30 against -1e30 differs by 2e30, which still fits a single, so the row tests a huge
    // difference and not an overflow.
    const struct {
        double a, b;
        bool equal;
    } rows[] = {
        {1, 1.00005, true},
        {1, 1.0001, false},  // rounds to the tolerance itself
        {0, -0.00009, true},
        {5, 5, true},
        {0, 0.00011, false},
        {1e30, -1e30, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " vs " << row.b);
        EXPECT_EQ(drawings::nearequal(row.a, row.b), row.equal);
    }
}

TEST(NumberTexts, CalcdistAndLastpos)
{
    EXPECT_DOUBLE_EQ(drawings::calcdist(1, 2, 4, 6), 5);
    EXPECT_DOUBLE_EQ(drawings::calcdist(3, 3, 3, 3), 0);
    // Positions count from 1, 0 means absent, and case is ignored on both sides.
    EXPECT_EQ(drawings::lastpos(QStringLiteral("g01 x5 y6 z7 x8"), QStringLiteral("x")), 14);
    EXPECT_EQ(drawings::lastpos(QStringLiteral("G01 X5"), QStringLiteral("x")), 5);
    EXPECT_EQ(drawings::lastpos(QStringLiteral("G01 X5 x"), QStringLiteral("X")), 8);
    EXPECT_EQ(drawings::lastpos(QStringLiteral("g01 y5"), QStringLiteral("x")), 0);
}

TEST(NumberTexts, FixedtextKeepsItsCountOfDecimals)
{
    // A count of 0, -1 or 9 is not honoured and gives the general text with six digits; counts
    // from 1 to 5 pad or round, as 9.87 with one decimal becomes 9.9. No grouping sign is written,
    // even for 1234567.
    const struct {
        runtime::Locale locale;
        double value;
        int decimals;
        const char *text;
    } rows[] = {
        {pointLocale, 2.5, 2, "2.50"},
        {pointLocale, -3, 4, "-3.0000"},
        {pointLocale, 1.0 / 3, 0, "0.333333"},
        {pointLocale, 1.0 / 3, 9, "0.333333"},
        {pointLocale, 1.0 / 3, -1, "0.333333"},
        {pointLocale, 9.87, 1, "9.9"},
        {pointLocale, 1234567.125, 3, "1234567.125"},
        {pointLocale, 0.00001, 5, "0.00001"},
        {commaLocale, 2.5, 2, "2,50"},
        {commaLocale, 1234.5, 1, "1234,5"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << " with " << row.decimals);
        runtime::ScopedLocale locale(row.locale);
        EXPECT_EQ(drawings::fixedtext(row.value, row.decimals), QLatin1String(row.text));
    }
}

} // namespace
