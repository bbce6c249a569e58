// The computation of a table against reference values worked out from the
// definitions of weighted statistics (tests/stats/criteria/reference), and
// the result lines with their colours, formats and curve parts.
#include "tests/stats/criteria/critfixture.h"

#include "dataset/state.h"

#include <cmath>

namespace crittest {
namespace {

using stats::criteria::computetable;
using stats::criteria::resultlines;
using stats::criteria::TableResults;

// N, mean x, mean y, Vx, Vy, EVx, EVy, RVx, RVy, cov, a, b, a', b', r,
// ratio y/x, ratio x/y.
using Reference = std::array<double, 17>;

// The order is that of Reference and of the names printed on failure; a field moved in one of the
// three would be compared with another's value.
std::array<double, 17> valuesof(const TableResults &r)
{
    return {r.total, r.meanx, r.meany, r.vx, r.vy, r.evx, r.evy, r.rvx, r.rvy, r.cov,
            r.a, r.b, r.a2, r.b2, r.r, r.ratioyx, r.ratioxy};
}

TEST(CriteriaComputation, AgreesWithTheReferenceValues)
{
    // counts goes by x first, then y. In the first case x = 1 has 3 + 1 and x = 3 has 2 + 4, so
    // the mean of x is (4 x 1 + 6 x 3) / 10 = 2.2.
    struct Case {
        const char *name;
        std::vector<float> xs, ys;
        std::vector<std::vector<float>> counts;
        Reference expected;
    };
    // In the first case a is cov / Vx = 0.6 / 0.96 = 0.625, b is 3.5 - 0.625 x 2.2 = 2.125, and
    // RVx is Vx - EVx = 0.8. With all x equal Vx is 0, and the quotients that would divide by it,
    // a, r and the first ratio, are expected as 0, not as NaN.
    const Case cases[] = {
        {"two by two", {1, 3}, {2, 5}, {{3, 1}, {2, 4}},
         {10, 2.2, 3.5, 0.96, 2.25, 0.16, 0.375, 0.8, 1.875, 0.6, 0.625, 2.125, 0.26666666666666666,
          1.2666666666666668, 0.40824829046386296, 0.408248290463863, 0.408248290463863}},
        {"perfectly linear", {1, 2, 3}, {10, 20, 30}, {{2, 0, 0}, {0, 3, 0}, {0, 0, 5}},
         {10, 2.3, 23.0, 0.61, 61.0, 0.61, 61.0, 0.0, 0.0, 6.1, 10.0, 0.0, 0.1, 0.0, 1.0, 1.0, 1.0}},
        {"all x equal", {4, 4}, {1, 2}, {{1, 2}, {3, 1}},
         {7, 4.0, 1.4285714285714286, 0.0, 0.2448979591836735, 0.0, 0.0425170068027211, 0.0,
          0.20238095238095236, 0.0, 0.0, 1.4285714285714286, 0.0, 4.0, 0.0, 0.0, 0.4166666666666667}},
        {"row of zero counts", {1, 2, 3}, {0, 1}, {{2, 1}, {0, 0}, {1, 3}},
         {7, 2.142857142857143, 0.5714285714285714, 0.979591836734694, 0.2448979591836735,
          0.17006802721088432, 0.042517006802721094, 0.8095238095238095, 0.20238095238095238,
          0.20408163265306126, 0.20833333333333334, 0.125, 0.8333333333333334, 1.6666666666666665,
          0.4166666666666667, 0.4166666666666666, 0.4166666666666667}},
    };
    const char *names[] = {"N", "mean x", "mean y", "Vx", "Vy", "EVx", "EVy", "RVx", "RVy", "cov",
                           "a", "b", "a'", "b'", "r", "ratio y/x", "ratio x/y"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The state is global and is cleared before each table, so no case builds on what the one
        // before left.
        stats::regression::crit = {};
        settable(c.xs, c.ys, c.counts);
        const auto got = valuesof(computetable(1));
        // The tolerance is relative for values above 1 and absolute below, since a share of an
        // expected 0 would allow nothing.
        for (std::size_t v = 0; v < got.size(); ++v)
            EXPECT_NEAR(got[v], c.expected[v], 1e-12 * std::max(1.0, std::fabs(c.expected[v]))) << names[v];
    }
    // The zero row's x value has conditional mean and variance 0.
    const TableResults zero = computetable(1);
    // The table is still the one of the last case, so the case with the zero row has to stay last
    // in the list.
    EXPECT_EQ(zero.my[2], 0);
    EXPECT_EQ(zero.vyi[2], 0);
    // Indexes start at 1, so 3 is x = 3 with the counts 1 and 3: the mean of y is 3 / 4 and its
    // variance 0.75 x 0.25 = 0.1875.
    EXPECT_DOUBLE_EQ(zero.my[3], 0.75);
    EXPECT_DOUBLE_EQ(zero.vyi[3], 0.1875);
    // For y = 0 the counts are 2, 0 and 1: (2 x 1 + 1 x 3) / 3.
    EXPECT_DOUBLE_EQ(zero.mx[1], 5.0 / 3);
    // The sum of x for y = 1, weighted by the counts 1, 0 and 3: 1 + 9 = 10.
    EXPECT_DOUBLE_EQ(crit.critsumxj[2], 10);
}

class ResultLines : public CriteriaTest {};

TEST_F(ResultLines, TextsColoursAndFormats)
{
    // The first table of the reference cases, so the values below are those, shortened to at most
    // six decimals without trailing zeros.
    settable({1, 3}, {2, 5}, {{3, 1}, {2, 4}});
    dataset::ds.settitle = QStringLiteral("pupils");
    const auto lines = resultlines(computetable(1), 1);
    const QString tab = QStringLiteral("\t");
    const std::vector<std::pair<long, QString>> expected = {
        {0, msgtext(789) + QStringLiteral("pupils")},
        {0, QString()},
        {255, msgtext(793) + tab + QStringLiteral("2.2")},
        {255, msgtext(794) + tab + QStringLiteral("3.5")},
        {255, msgtext(795) + tab + QStringLiteral("0.96")},
        {255, msgtext(796) + tab + QStringLiteral("2.25")},
        {255, msgtext(797) + tab + QStringLiteral("0.16")},
        {255, msgtext(798) + tab + QStringLiteral("0.375")},
        {255, msgtext(799) + tab + QStringLiteral("0.8")},
        {255, msgtext(800) + tab + QStringLiteral("1.875")},
        {255, QStringLiteral("covariance x,y :") + tab + QStringLiteral("0.6")},
        {255, msgtext(801) + QStringLiteral(" y/x") + tab + QStringLiteral("0.408248")},
        {255, msgtext(801) + QStringLiteral(" x/y") + tab + QStringLiteral("0.408248")},
        {255, QString()},
        {0, msgtext(609)},
        {0, QString()},
        {255, msgtext(610) + tab + QStringLiteral("0.625") + tab + QStringLiteral("-+-") + tab + QStringLiteral("0.266667")},
        {255, QString()},
        {255, msgtext(611) + QStringLiteral("          ") + tab + QStringLiteral("2.125  ") + tab + QStringLiteral("-+-")
                  + tab + QStringLiteral("1.266667")},
        {255, QString()},
        {255, msgtext(612) + tab + QStringLiteral("0.408248")},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(lines[n].colour, expected[n].first);
        EXPECT_EQ(lines[n].text, expected[n].second);
    }
    // The constant keeps four decimals, the other coefficients six.
    settable({0, 1}, {0, 1}, {{1, 2}, {2, 1}});
    // Here a and a' are both -1/3 and b is 0.5 + 0.5 / 3, values that never end, so the rounding
    // shows. Entry 18 is the line of the constants, 16 that of the slopes.
    const auto thirds = resultlines(computetable(1), 1);
    EXPECT_TRUE(thirds[18].text.contains(tab + QStringLiteral("0.6667  ")));
    EXPECT_TRUE(thirds[16].text.endsWith(tab + QStringLiteral("-0.333333")));
}

TEST_F(ResultLines, CurvePartsOfClassSharedTables)
{
    settable({1, 3}, {2, 5}, {{3, 1}, {2, 4}}, 3);
    dataset::ds.settitle = QStringLiteral("two");
    dataset::ds.ncurves = 3;
    // An empty critnumeric lets the title name the curves: table 2 stands for curve 2.
    crt.critnumeric.clear();
    EXPECT_EQ(resultlines(computetable(2), 2)[0].text, msgtext(789) + QStringLiteral("two courbe/curve :2"));
    // With one table for three curves the title gives the range 1 to 3.
    crit.critntab = 1;
    EXPECT_EQ(resultlines(computetable(1), 1)[0].text,
              msgtext(789) + QString::fromUtf8("two courbes/curves : 1 à/to :3"));
    // Typed tables and one-curve sets have none.
    dataset::ds.ncurves = 1;
    EXPECT_EQ(resultlines(computetable(1), 1)[0].text, msgtext(789) + QStringLiteral("two"));
    // Three curves again, so critnumeric alone is what keeps the title bare.
    dataset::ds.ncurves = 3;
    crt.critnumeric = QStringLiteral("o");
    EXPECT_EQ(resultlines(computetable(1), 1)[0].text, msgtext(789) + QStringLiteral("two"));
}

} // namespace
} // namespace crittest
