// The plots of the two-variable regression: the x margin, origin and axis
// of each case of the layout, the y scale of a zero range, the labels that
// stop with one "...", and the adjusted pass with its result line.
#include "tests/stats/regression/regfixture.h"

#include "messages/msgtext.h"

namespace regtest {
namespace {

using plot::frame::pf;
using stats::regression::adjustedplot;
using stats::regression::CurvePlot;
using stats::regression::regsums;
using stats::regression::scatterplot;

// The helpers behind the expected values. The tests work their pixel figures out from the screen
// size at run time, so they follow the size in force instead of a fixed one.
class Plots : public RegressionTest {
protected:
    // Puts every x on y = 2x + 1, so a test of the x layout names its x values alone. {1, 2, 5}
    // gives y 3, 5 and 11, all positive.
    static std::vector<Point> line(const std::vector<double> &xs)
    {
        std::vector<Point> points;
        for (double x : xs)
            points.push_back({x, 2 * x + 1});
        return points;
    }
    static double W() { return shell::shell.scrwidth; }
    static double H() { return shell::shell.scrheight; }
};

TEST_F(Plots, TheXLayoutFollowsTheCasesOfTheRange)
{
    // A float, because the axis column holds floats: a double expression such as w / 2 + 15 would
    // be a narrowing conversion inside the braces and would not compile.
    const float w = W();
    // In the clustered rows the range is 3 and the margin half of it, 1.5. The origin moves from
    // 100 down to 98.5, or from -100 up to -98.5, and 3 + 1.5 = 4.5 units share the width. Near 0
    // the origin is 0 itself, so {1, 2, 5} spreads 5 units. With all x at 4 the range is 0 and the
    // distance from 0, 4 units, takes its place as divisor.
    const struct {
        const char *name;
        std::vector<double> xs;
        double margin, x0, xscale;
        float axis;
    } rows[] = {
        {"clustered far right", {100, 101, 102, 103}, 1.5, 98.5, (w - 100) / 4.5, 15},
        {"clustered far left", {-103, -102, -101, -100}, 1.5, -98.5, (w - 100) / 4.5, w - 30},
        {"right from near 0", {1, 2, 5}, 0, 0, (w - 40) / 5.0, 15},
        {"left from near 0", {-5, -2, -1}, 0, 0, (w - 40) / 5.0, w - 30},
        {"across 0", {-5, 0, 5}, 0, 0, (w - 100) / 10.0, w / 2 + 15},
        {"all x equal", {4, 4, 4}, 0, 0, (w - 40) / 4.0, 15},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setseries(line(row.xs));
        // A fresh plot for each row, so nothing is carried over in it. The scales sit in the
        // shared pf instead and have to be read before the next row plots.
        CurvePlot plot;
        ASSERT_TRUE(scatterplot(plot));
        EXPECT_DOUBLE_EQ(plot.margin, row.margin);
        EXPECT_DOUBLE_EQ(plot.x0, row.x0);
        EXPECT_NEAR(pf.sc.xscale, row.xscale, 1e-9);
        EXPECT_FLOAT_EQ(plot.axisx, row.axis);
    }
}

TEST_F(Plots, TheYScaleOfAZeroRangeIsAUnitRange)
{
    const float h = H();
    // The scale counts from 0 and not from the lowest y: 2, 4 and 8 would give 8 units, as 0, 4
    // and 8 do. Across 0 the 8 units run from -2 to 6, and the base line rises by 2/8 of h - 100
    // to leave room for the negative part. The divisor 8.0f keeps that expression a float, as the
    // braces require.
    const struct {
        const char *name;
        std::vector<Point> points;
        double yscale;
        float bottom;
    } rows[] = {
        {"every y 0", {{1, 0}, {2, 0}, {3, 0}}, h - 200, h - 100},
        {"positive y", {{1, 0}, {2, 4}, {3, 8}}, (h - 200) / 8.0, h - 100},
        {"negative y up to 0", {{1, -8}, {2, -4}, {3, 0}}, (h - 200) / 8.0, 15},
        {"across 0", {{1, -2}, {2, 0}, {3, 6}}, (h - 200) / 8.0, (h - 100) - (h - 100) * 2 / 8.0f},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setseries(row.points);
        CurvePlot plot;
        ASSERT_TRUE(scatterplot(plot));
        EXPECT_NEAR(pf.sc.yscale, row.yscale, 1e-9);
        EXPECT_FLOAT_EQ(pf.plotbottom, row.bottom);
    }
}

// Each point is drawn at the axis plus its scaled distance from the origin,
// in dark red, after its label; the axes are black.
TEST_F(Plots, PointsAndAxesAreWhereTheScalesPutThem)
{
    // These x fall under the clustered right case: range 3, margin 1.5, origin 98.5. The y values
    // span 8 units counted from 0.
    setseries({{100, 2}, {101, 4}, {103, 8}});
    CurvePlot plot;
    ASSERT_TRUE(scatterplot(plot));
    const QStringList points = only(QStringLiteral("PSet "));
    ASSERT_EQ(points.size(), 3);
    const double xscale = (W() - 100) / 4.5;
    const double yscale = (H() - 200) / 8;
    // The last point is the far corner of the plot: 103 - 98.5 = 4.5 units fill the whole W - 100,
    // so px is W - 85, and 8 units fill H - 200, so py is 100.
    const float px = float(15 + (103 - 98.5) * xscale);
    const float py = float((H() - 100) - 8 * yscale);
    // mid(5) cuts off the five characters of "PSet ", which leaves the column, the row and the
    // colour between commas.
    const QStringList last = points[2].mid(5).split(QLatin1Char(','));
    EXPECT_NEAR(last[0].toDouble(), px, 0.01);
    EXPECT_NEAR(last[1].toDouble(), py, 0.01);
    EXPECT_EQ(last[2], QStringLiteral("128"));
    const QStringList lines = only(QStringLiteral("Line "));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Line 15,1,15,") + QString::number(H())));
}

// Labels go along the bottom until scrwidth - 152; then one "..." and no
// more, however many points follow.
TEST_F(Plots, TooManyLabelsEndWithOneEllipsis)
{
    std::vector<Point> points;
    // 200 points are far more than one row of labels can hold, while i % 7 keeps y between 0 and
    // 6.
    for (int i = 1; i <= 200; ++i)
        points.push_back({double(i), double(i % 7)});
    setseries(points);
    CurvePlot plot;
    ASSERT_TRUE(scatterplot(plot));
    const QStringList printed = pages().back();
    // QStringList::count compares whole entries, so a label that merely contained dots would not
    // be counted.
    const int dots = int(printed.count(QStringLiteral("...;")));
    EXPECT_EQ(dots, 1);
    const int at = int(printed.indexOf(QStringLiteral("...;")));
    // Stops the test before printed[at - 1] is read when the ellipsis is missing (-1) or has no
    // labels before it.
    ASSERT_GT(at, 1);
    EXPECT_TRUE(printed[at - 1].endsWith(QStringLiteral(" - ;")));
    EXPECT_EQ(printed[0], QStringLiteral("1,1 - ;"));
    // After the ellipsis only the two titles.
    EXPECT_EQ(printed.size() - at - 1, 2);
    EXPECT_EQ(plot.labelsdone, QStringLiteral("o"));
}

TEST_F(Plots, TheAdjustedPassDrawsTheLineAndItsResults)
{
    // The means are 2 and 13/3, the centred sums 2 for x and 5 for xy. So a = 2.5 and b = 13/3 - 5
    // = -0.667, and the fitted values are 1.833, 4.333 and 6.833.
    setseries({{1, 2}, {2, 4}, {3, 7}}, QStringLiteral("rain"));
    // The sums come first, since the adjusted pass draws the line they give, and the scatter pass
    // fills the plot that it takes over.
    ASSERT_TRUE(regsums());
    CurvePlot plot;
    ASSERT_TRUE(scatterplot(plot));
    // Drops the calls of the scatter pass, so that the counts below belong to the adjusted pass
    // alone.
    calls.clear();
    adjustedplot(plot);
    // Y1 = min(ylo, 2) = 1.8333, Y2 = max(yhi, 7) = 7.
    EXPECT_NEAR(plot.ylo, 2.5 - 2.0 / 3, 1e-12);
    // The range still starts at 0 although the lowest value is 1.833, hence 7 units and not 5.167.
    EXPECT_NEAR(pf.sc.yscale, (H() - 200) / 7, 1e-9);
    // Three fitted values and three points, the axes and the line.
    EXPECT_EQ(only(QStringLiteral("PSet ")).size(), 6);
    EXPECT_EQ(only(QStringLiteral("Line ")).size(), 3);
    const QStringList printed = pages().back();
    EXPECT_TRUE(printed.contains(QStringLiteral("SCATTER OF POINTS (ADJUSTED)")));
    EXPECT_TRUE(printed.contains(QStringLiteral("(curve1/1  rain)")));
    EXPECT_TRUE(printed.contains(QStringLiteral("a: (in ax+b)  2.500;")));
    EXPECT_TRUE(printed.contains(QStringLiteral("b: (in ax+b)  -0.667;")));
    EXPECT_TRUE(printed.contains(QStringLiteral("correlation coefficient : 0.9934;")));
}

TEST_F(Plots, AFallingLineShowsANegativeCorrelation)
{
    // The y values of the rising series in reverse order: the centred sum of xy becomes -5 and the
    // others stay, so slope and correlation change their sign and keep their size.
    setseries({{1, 7}, {2, 4}, {3, 2}}, QStringLiteral("snow"));
    ASSERT_TRUE(regsums());
    CurvePlot plot;
    ASSERT_TRUE(scatterplot(plot));
    adjustedplot(plot);
    const QStringList printed = pages().back();
    EXPECT_TRUE(printed.contains(QStringLiteral("a: (in ax+b)  -2.500;")));
    EXPECT_TRUE(printed.contains(QStringLiteral("correlation coefficient : -0.9934;")));
}

TEST_F(Plots, ACorrelationOfZeroIsShownAsUndefined)
{
    // A constant y leaves nothing to correlate: the slope is 0 and the textbook coefficient would
    // be 0 / 0, which is why the text names both cases.
    setseries({{1, 2}, {2, 2}, {3, 2}});
    ASSERT_TRUE(regsums());
    CurvePlot plot;
    ASSERT_TRUE(scatterplot(plot));
    adjustedplot(plot);
    EXPECT_TRUE(pages().back().contains(QStringLiteral("correlation coefficient : 0 or undefined;")));
}

} // namespace
} // namespace regtest
