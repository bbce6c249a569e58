// The direction of a curve taken from samples at its ends, and the number
// of samples at each boundary of its table.
#include "listing/listing.h"

#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The steps do not simply grow with the points: they climb to 60 at 999, fall back to 20 at 1000,
// and stay at 75 from 10000 on. Below 10 every point is a sample.
TEST(Monotony, TheSampleStepsAtEachBoundaryOfTheirTable)
{
    const struct {
        int n;
        int steps;
    } rows[] = {{0, 0}, {5, 5}, {10, 10}, {99, 10}, {100, 15}, {999, 60}, {1000, 20}, {9999, 65}, {10000, 75}, {500000, 75}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.n << " points");
        EXPECT_EQ(listing::monotonysteps(row.n), row.steps);
    }
}

std::vector<float> ramp(int n, float step)
{
    std::vector<float> v;
    for (int i = 0; i < n; ++i)
        v.push_back(float(i) * step);
    return v;
}

// Both extremes at their ends give "cr" or "dec"; one at an end and the other inside adds a 0.
// Equal values reach both extremes at the first sample and count as rising.
TEST(Monotony, TheDirectionComesFromTheFirstSampleThatReachesAnExtreme)
{
    // With 11 samples at each end of 30 points, indexes 11 to 18 are not looked at.
    std::vector<float> hump = ramp(30, 1);
    // The extremes in the middle, beyond the 11 samples at each end.
    hump[15] = -5;
    hump[16] = 50;
    std::vector<float> lowstart = {0, 5, 3, 4, 2};   // minimum first, maximum inside
    std::vector<float> highend = {3, 1, 2, 0.5F, 9}; // maximum last, minimum inside
    std::vector<float> highstart = {9, 5, 3, 0, 2};  // maximum first, minimum inside
    const struct {
        const char *name;
        std::vector<float> values;
        const char *direction;
    } rows[] = {
        {"rising", ramp(200, 1), "cr"},
        {"falling", ramp(200, -1), "dec"},
        {"constant", std::vector<float>(40, 7), "cr"},
        {"minimum first", lowstart, "cr0"},
        {"maximum first", highstart, "dec0"},
        {"maximum last", highend, "cr0"},
        {"extremes in the middle", hump, "n/a"},
        {"empty", {}, "n/a"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // An empty list has no extreme to dereference, so it gets 0 and 0.
        const auto [low, high] = row.values.empty() ? std::pair<float, float>(0, 0)
                                                    : std::pair<float, float>(*std::min_element(row.values.begin(), row.values.end()),
                                                                              *std::max_element(row.values.begin(), row.values.end()));
        EXPECT_EQ(listing::monotony(row.values, low, high), row.direction);
    }
}

TEST(ReportLines, ALinePastTheEndIsASubscriptErrorUntilThePageGrows)
{
    listing::ReportLines lines;
    lines.set(60, "last", "0");
    // The page starts with 60 lines, so 61 is the first number outside it.
    EXPECT_THROW(lines.text(61), runtime::vberror);
    lines.grow(80);
    lines.set(80, "grown", "12");
    // Growing must keep what was already set.
    EXPECT_EQ(lines.text(60), "last");
    EXPECT_EQ(lines.color(80), "12");
}

TEST(ReportLines, ClearingZeroToZeroEmptiesLinesOneToFifty)
{
    // The page is global: it is emptied here and again at the end so that neither test sees the
    // other's lines.
    listing::ls = {};
    for (int i = 1; i <= 51; ++i)
        listing::ls.reportlines.set(i, "text", "12");
    listing::clearlines(0, 0);
    EXPECT_EQ(listing::ls.reportlines.text(1), "");
    EXPECT_EQ(listing::ls.reportlines.color(50), "0");
    EXPECT_EQ(listing::ls.reportlines.text(51), "text");
    listing::ls = {};
}

TEST(Tunings, TinyValuesShowAsNotSignificantAndTheOthersWithOneDecimal)
{
    // Halves round away from zero, so -3.25 gives -3.3, and a value below 1 is shown without its
    // leading 0.
    const struct {
        float v;
        const char *text;
    } rows[] = {{0.004F, "n/s"}, {-0.004F, "n/s"}, {0, "n/s"}, {12.34F, "12.3"}, {0.5F, ".5"}, {-3.25F, "-3.3"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.v);
        EXPECT_EQ(listing::tunetext(row.v), row.text);
    }
    // The bounds themselves are not inside.
    EXPECT_NE(listing::tunetext(0.01F), "n/s");
    EXPECT_NE(listing::tunetext(-0.01F), "n/s");
}

// The first argument picks the form: 1 the number, 2 the text, and 3, which is neither, an empty
// string.
TEST(Tunings, PickvalGivesTheNumberTheTextOrNothing)
{
    EXPECT_EQ(listing::pickval(1, 1024, "po"), "1024");
    EXPECT_EQ(listing::pickval(2, 1024, "po"), "po");
    EXPECT_EQ(listing::pickval(3, 1024, "po"), "");
}

} // namespace
