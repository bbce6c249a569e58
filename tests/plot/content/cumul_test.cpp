// The stacked values of a stacked histogram on the edge cases of matching
// abscissae (exact single precision, first point only, curves that skip
// one, points beyond the first block), and the scale of the stacked axis
// with its zero-extent question and failures.
#include "tests/plot/content/drawfixture.h"

#include "dataset/dataset.h"
#include "messages/result.h"
#include "shell/settingskeys.h"

#include <cmath>
#include <utility>

namespace {

using namespace contenttest;
using Points = std::vector<std::pair<float, float>>;

// Tests load curves as plain (x, y) lists, set the plot state, run buildcumul, then read the
// stacks back from pc.cumulvalues and the scales from pf. Curve and point numbers start at 1, as
// in the tables.
class Cumul : public Drawing {
protected:
    void SetUp() override
    {
        Drawing::SetUp();
        pf.sc.histdir = QStringLiteral("histvert");
        // The vertical scales below are 200 over the extent: these 216 less the 16 at which a
        // build leaves plottop.
        pf.plotheight = 216;
        pf.sizefactor = 1;
        pf.plotwidth = 400;
    }

    // The curves' points (x, y) into the point table.
    void load(const std::vector<Points> &data)
    {
        // Starts at 1 so that the length passed to curves() is never 0, even when no curve has a
        // point.
        int longest = 1;
        for (const Points &p : data)
            longest = std::max(longest, int(p.size()));
        curves(int(data.size()), longest);
        for (int c = 1; c <= int(data.size()); ++c) {
            const Points &p = data[std::size_t(c - 1)];
            // The tables are sized for the longest curve, so each curve needs its own count.
            cv.curvepoints[c] = std::int32_t(p.size());
            cv.pointtab.hold(c, std::int64_t(p.size()));
            // k is the point number, from 1, while the vector counts from 0. pointplace turns k
            // into the block and offset that the table is indexed by.
            for (std::size_t k = 1; k <= p.size(); ++k) {
                std::int16_t block = 0;
                std::int32_t offset = 0;
                plot::curves::pointplace(std::int32_t(k), block, offset);
                cv.pointtab(1, offset, block, c) = p[k - 1].first;
                cv.pointtab(2, offset, block, c) = p[k - 1].second;
            }
        }
    }

    // Reads one cell of the stacked table through the same pointplace mapping as load. Component 1
    // is the stacked x, 2 the stacked y and 3 the base the value stands on.
    float stacked(int curve, std::int32_t k, int component = 2)
    {
        std::int16_t block = 0;
        std::int32_t offset = 0;
        plot::curves::pointplace(k, block, offset);
        return pc.cumulvalues(component, offset, block, curve);
    }
    float base(int curve, std::int32_t k) { return stacked(curve, k, 3); }
};

TEST_F(Cumul, StackedValuesAndBases)
{
    const float x1 = 1.0f;
    // The closest float above 1. A match with any tolerance would stack the two points to 14 on a
    // base of 10, where 4 on a base of 0 is expected.
    const float x1next = std::nextafter(1.0f, 2.0f);
    // Each row checks one point. In the first, curve 2 has y 2 at x 2, where curve 1 has 20,
    // giving 22 on a base of 20. Where curve 1 repeats an abscissa, only its first point counts:
    // 10 + 1, not 10 + 100.
    const struct {
        const char *name;
        std::vector<Points> data;
        int curve, point;
        float value, base;
    } rows[] = {
        {"identical abscissae", {{{1, 10}, {2, 20}}, {{1, 1}, {2, 2}}}, 2, 2, 22, 20},
        {"an abscissa no earlier curve has", {{{1, 10}}, {{7, 4}}}, 2, 1, 4, 0},
        {"an earlier curve with the abscissa twice", {{{5, 1}, {5, 100}}, {{5, 10}}}, 2, 1, 11, 1},
        {"abscissae a last bit apart", {{{x1, 10}}, {{x1next, 4}}}, 2, 1, 4, 0},
        {"curves 1 and 3 share, 2 does not", {{{3, 10}}, {{4, 5}}, {{3, 1}}}, 3, 1, 11, 10},
        {"the base is the highest earlier stack", {{{3, 10}}, {{3, 5}}, {{3, 1}}}, 3, 1, 16, 15},
        {"curve 1 keeps its own value", {{{3, 10}}, {{3, 5}}}, 1, 1, 10, 0},
        {"0 and -0 are the same abscissa", {{{0.0f, 10}}, {{-0.0f, 5}}}, 2, 1, 15, 10},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load(row.data);
        plot::content::buildcumul();
        EXPECT_FLOAT_EQ(stacked(row.curve, row.point), row.value);
        EXPECT_FLOAT_EQ(base(row.curve, row.point), row.base);
        // The current curve is left one past the last, as a finished counting loop leaves its
        // counter.
        EXPECT_EQ(surfaces::drz.curcurve, dataset::ds.ncurves + 1);
    }
}

// Each value is weighted before it is stacked: 2 * 20 + 3 * 2 = 46, and the base holds the
// weighted 40 of curve 1.
TEST_F(Cumul, CurveWeightsOfTheFinalPass)
{
    load({{{1, 10}, {2, 20}}, {{1, 1}, {2, 2}}});
    cv.weighton = QStringLiteral("O");
    pf.passkind = QStringLiteral("final");
    cv.curveweight[1] = 2;
    cv.curveweight[2] = 3;
    plot::content::buildcumul();
    EXPECT_FLOAT_EQ(stacked(2, 2), 2 * 20 + 3 * 2);
    EXPECT_FLOAT_EQ(base(2, 2), 40);
    EXPECT_FLOAT_EQ(cv.ycoef[2], 3);
    // The same data and weights are built again with only the direction changed, so the
    // coefficient must fall from 3 back to 1.
    pf.sc.histdir = QStringLiteral("histhori");
    plot::content::buildcumul();
    EXPECT_FLOAT_EQ(cv.ycoef[2], 1) << "stacked x values are not weighted";
}

TEST_F(Cumul, HorizontalStacksTheXOfEqualY)
{
    pf.sc.histdir = QStringLiteral("histhori");
    pf.xorigin = 2;
    pf.plotx2 = 50;
    // Curve 2's first point shares y = 2 with curve 1's second, so it stacks on 20. Its second
    // point, at y = 9, has no partner and gets only the origin: 6 + 2 = 8.
    load({{{10, 1}, {20, 2}}, {{5, 2}, {6, 9}}});
    plot::content::buildcumul();
    EXPECT_FLOAT_EQ(stacked(2, 1, 1), 5 + 2 + 20) << "the x origin is added from curve 2 on";
    EXPECT_FLOAT_EQ(base(2, 1), 20);
    EXPECT_FLOAT_EQ(stacked(2, 2, 1), 6 + 2);
    EXPECT_FLOAT_EQ(stacked(1, 1, 1), 10);
    // The largest stack is 27: the x scale makes it fit.
    const double expected = (400 - (double(pf.sc.labelchars) + 4.5) * messages::resfont.plotfontsize) / (27 + 2);
    EXPECT_DOUBLE_EQ(pf.sc.xscale, expected);
    EXPECT_DOUBLE_EQ(pf.sc.winxscale[Window], expected);
}

TEST_F(Cumul, ACurveLongerThanOneBlock)
{
    // Four points past a full block, so the last point of curve 1 is offset 4 of block 2. Whole
    // numbers of this size are exact in single precision, so every abscissa is distinct.
    const std::int32_t n = plot::curves::BlockPoints + 4;
    Points first, second;
    for (std::int32_t k = 1; k <= n; ++k)
        first.push_back({float(k), 1});
    // Curve 2's points sit at the abscissae of curve 1's second block first.
    second.push_back({float(n), 5});
    second.push_back({float(plot::curves::BlockPoints + 1), 6});
    // The abscissae of curve 2 run downwards, so a match can't rely on both curves being walked in
    // the same order.
    second.push_back({3, 7});
    load({first, second});
    plot::content::buildcumul();
    EXPECT_FLOAT_EQ(stacked(2, 1), 6);
    EXPECT_FLOAT_EQ(base(2, 1), 1);
    EXPECT_FLOAT_EQ(stacked(2, 2), 7);
    EXPECT_FLOAT_EQ(stacked(2, 3), 8);
    EXPECT_FLOAT_EQ(stacked(1, n), 1) << "the last point of curve 1, in block 2";
    // The current block and point are left at the place of curve 1's last point, although curve 2
    // has only three points.
    EXPECT_EQ(cv.curblock, 2);
    EXPECT_EQ(cv.curpoint, 4);
}

TEST_F(Cumul, VerticalScaleFitsTheHighestStack)
{
    // The scale is 200 over ploty2 - ploty1. A shifted axis starts at the end nearest zero, and
    // the origin is that end negated: 8 to 40 gives 200 / 32 and -8, while -40 to -4 gives 200 /
    // 36 and 4.
    const struct {
        const char *name;
        std::vector<Points> data;
        const char *yshift;
        float ploty1, ploty2;
        double scale;
        float origin;
    } rows[] = {
        {"positive stacks from 0", {{{1, 10}}, {{1, 30}}}, "", 0, 40, 200.0 / 40, 0},
        {"positive stacks, shifted axis", {{{1, 10}}, {{1, 30}}}, "O", 8, 40, 200.0 / 32, -8},
        {"negative stacks", {{{1, -10}}, {{1, -30}}}, "", -40, 0, 200.0 / 40, 0},
        {"negative stacks, shifted", {{{1, -10}}, {{1, -30}}}, "O", -40, -4, 200.0 / 36, 4},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load(row.data);
        pf.sc.yshift = QString::fromLatin1(row.yshift);
        pf.ploty1 = row.ploty1;
        pf.ploty2 = row.ploty2;
        // The build leaves plottop at 16, so it is set back for each row to show its own move.
        pf.plottop = 0;
        plot::content::buildcumul();
        EXPECT_FLOAT_EQ(pf.plottop, 16);
        EXPECT_DOUBLE_EQ(pf.sc.yscale, row.scale);
        EXPECT_DOUBLE_EQ(pf.winyscale[Window], row.scale);
        EXPECT_FLOAT_EQ(pf.yorigin, row.origin);
    }
}

TEST_F(Cumul, ZeroExtentAsksAndNoKeepsTheScale)
{
    load({{{1, 0}}, {{1, 0}}});
    pf.sc.yscale = 1.25;
    pf.winyscale[Window] = 1.25;
    pf.plottop = 3;
    // Both steps meet the zero extent; going on leaves the scale each time.
    answer("no");
    answer("no");
    plot::content::buildcumul();
    EXPECT_DOUBLE_EQ(pf.sc.yscale, 1.25);
    EXPECT_DOUBLE_EQ(pf.winyscale[Window], 1.25);
    EXPECT_FLOAT_EQ(pf.plottop, 3);
    EXPECT_FALSE(messages::cancelled());
    // Both scripted answers were used, so the question was asked exactly twice.
    EXPECT_TRUE(ui::Script::instance().idle());

    // One answer is enough here: yes cancels at the first question, and the scale still keeps its
    // value.
    answer("yes");
    const std::int16_t before = messages::ops.opcount;
    plot::content::buildcumul();
    EXPECT_TRUE(messages::cancelled()) << "yes quits";
    EXPECT_EQ(messages::ops.opcount, before + 1);
    EXPECT_DOUBLE_EQ(pf.sc.yscale, 1.25);
}

TEST_F(Cumul, ZeroHorizontalExtentStopsThePlot)
{
    pf.sc.histdir = QStringLiteral("histhori");
    // The origin counts in the horizontal extent, so it must be 0 as well as the stacks for the
    // extent to be zero.
    pf.xorigin = 0;
    pf.sc.xscale = 2;
    load({{{0, 1}}, {{0, 1}}});
    answer("ok");
    plot::content::buildcumul();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_DOUBLE_EQ(pf.sc.xscale, 2);
    EXPECT_TRUE(ui::Script::instance().idle()) << "message 752 was shown";
}

TEST_F(Cumul, NegativeXTakeTheSecondScale)
{
    pf.sc.histdir = QStringLiteral("histhori");
    // With the shifted axis, the right end of -1 becomes an origin of 1. The stack reaches -20 -
    // 10 = -30, and the expected divisor is 30 - 1 = 29.
    pf.plotx2 = -1;
    pf.sc.xshift = QStringLiteral("O");
    pf.xorigin = 0;
    load({{{-10, 1}}, {{-20, 1}}});
    plot::content::buildcumul();
    EXPECT_FLOAT_EQ(pf.xorigin, 1);
    const double expected = (400.0 - (plot::frame::countdigits(pf.ydigits) + 2) * 8 - 13) / (30 - 1);
    EXPECT_DOUBLE_EQ(pf.sc.xscale, expected);
}

TEST_F(Cumul, NamedVariableCellsAndTheSignOfTheLargest)
{
    // Two stacks of equal magnitude: the earlier, negative one is kept.
    load({{{1, -30}}, {{2, 30}}});
    // Naming the Y axis fills the graphx fields, and naming X fills the graphy ones. The maximum
    // keeps its sign, but the cell size is its magnitude over the count: 30 / 3 = 10.
    pf.nonnum = QStringLiteral("O");
    pf.nonnumaxis = QStringLiteral("Y");
    pf.nonnumcount = 3;
    plot::content::buildcumul();
    EXPECT_FLOAT_EQ(pf.sc.graphxmax[Window], -30);
    EXPECT_DOUBLE_EQ(pf.sc.graphxcat[Window], 10);
    pf.nonnumaxis = QStringLiteral("X");
    // A count of 0 must not divide: the cell is then the whole magnitude, 30.
    pf.nonnumcount = 0;
    plot::content::buildcumul();
    EXPECT_FLOAT_EQ(pf.sc.graphymax[Window], -30);
    EXPECT_DOUBLE_EQ(pf.sc.graphycat[Window], 30);
}

} // namespace
