// The class sharing of an xy data set driven through the prompt window: the
// bounds of the classes, the suggested widths, the questions with their
// refusals, the data filter, the class log; then the linear relation's
// member with its pooled and per-curve tables.
#include "tests/stats/regression/sharefixture.h"

#include "dataset/state.h"
#include "messages/msgtext.h"

namespace regtest {
namespace {

using messages::msgtext;
using stats::regression::ClassAxis;
using stats::regression::crit;
using stats::regression::share;

// Pins the rule for a value on a bound: a class takes its lower bound and leaves its upper one to
// the next, except the last class, which takes both. A result of 0 means that no class holds the
// value.
TEST(ClassAxes, InnerBoundsGoUpAndTheLastBoundStaysIn)
{
    struct Row {
        const char *name;
        float largest;
        float x;
        std::int32_t classes, expected;
    };
    // With limit 0 and width 10, a largest value of 20 makes two classes, and 20 itself falls in
    // the second. A largest value of 25 makes 2.5, rounded up to three, so the last class reaches
    // 30 and 30.5 is outside.
    const Row rows[] = {
        {"first class", 20, 0, 2, 1},      {"inside the first", 20, 5, 2, 1},
        {"inner bound", 20, 10, 2, 2},     {"last bound kept", 20, 20, 2, 2},
        {"below the limit", 20, -0.5f, 2, 0}, {"fractional count", 25, 25, 3, 3},
        {"beyond the last", 25, 30.5f, 3, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ClassAxis::countfor(row.largest, 0, 10), row.classes);
        const ClassAxis axis(0, 10, row.classes);
        EXPECT_EQ(axis.classof(row.x), row.expected);
    }
    const ClassAxis axis(0, 10, 2);
    EXPECT_FLOAT_EQ(axis.centre(1), 5);
    // The count comes back unshortened, so a caller can compare it with MostClasses before storing
    // it in a smaller type.
    EXPECT_FLOAT_EQ(axis.centre(2), 15);
    // A width that would make more classes than a 16-bit count holds.
    EXPECT_GT(ClassAxis::countfor(100000, 0, 1), stats::regression::MostClasses);
}

TEST(ClassAxes, DivisionAgreesWithTryingEveryClassInOrder)
{
    // Forty classes of 7 from -3.3 end near 276.7, so the walk from -4 to 280 starts below the
    // first class and ends beyond the last.
    const ClassAxis axis(-3.3f, 7, 40);
    for (float x = -4; x < 280; x += 0.37f) {
        // The slow search applies the bound rule literally, with the axis's own bounds. It keeps 0
        // when nothing matches, and a match ends the loop, so the lowest class that fits is the
        // one expected.
        std::int32_t expected = 0;
        for (std::int32_t c = 1; c <= axis.count() && expected == 0; ++c) {
            const bool last = c == axis.count();
            if (axis.lowerbound(c) <= x && (x < axis.upperbound(c) || (last && x <= axis.upperbound(c))))
                expected = c;
        }
        ASSERT_EQ(axis.classof(x), expected) << x;
    }
}

TEST_F(ShareTest, SuggestedWidthsFollowTheRange)
{
    struct Row {
        float low, high;
        const char *width, *count;
    };
    // The count is the range divided by the width with the fraction dropped: 99.5 / 5 = 19.9 gives
    // 19, and 99999 / 1000 gives 99. The width steps up at the round values, from 5 to 10 when the
    // range reaches 100. At 100000 there is no suggestion.
    const Row rows[] = {
        {0, 99.5f, "5", "19"},    {0, 100, "10", "10"},       {0, 250, "10", "25"},
        {0, 1000, "100", "10"},   {0, 99999, "1000", "99"},   {0, 100000, "", "kept"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.high);
        // Both start values are markers. An empty prefill after the call shows that no width was
        // proposed, and "kept" shows that the earlier count was not touched.
        messages::msg.prefill.clear();
        share.sugcountx = QStringLiteral("kept");
        plot::frame::pf.plotx1 = row.low;
        plot::frame::pf.plotx2 = row.high;
        stats::regression::suggestwidthx();
        EXPECT_EQ(messages::msg.prefill, QLatin1String(row.width));
        EXPECT_EQ(share.sugcountx, QLatin1String(row.count));
    }
    plot::frame::pf.ploty1 = 0;
    plot::frame::pf.ploty2 = 250;
    stats::regression::suggestwidthy();
    EXPECT_EQ(share.sugcounty, QStringLiteral("25"));
}

TEST_F(ShareTest, DistinctValuesKeepTheOrderOfFirstAppearance)
{
    struct Row {
        const char *name;
        std::vector<float> xs, expected;
    };
    // Repeats are dropped even when other values stand between them, and the result is not sorted:
    // 3, 1, 3, 2, 1, 5, 2 gives 3, 1, 2, 5. The two zeros compare equal, so they make one value.
    const Row rows[] = {
        {"rising with repeats", {1, 2, 2, 3}, {1, 2, 3}},
        {"going back", {3, 1, 3, 2, 1, 5, 2}, {3, 1, 2, 5}},
        {"back to a value seen", {1, 2, 3, 2, 4}, {1, 2, 3, 4}},
        {"zero of both signs", {0, -0.0f, 1}, {0, 1}},
    };
    using plot::curves::cv;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const int n = int(row.xs.size());
        // The curve table is filled by hand with one curve, and x alone is written, since the
        // distinct values are those of x.
        dataset::ds.ncurves = 1;
        cv.pointtab.redim({2, n, 1, 1});
        cv.pointtab.hold(1, n);
        cv.curvepoints.redim(0, 1);
        cv.curvepoints[1] = n;
        for (int k = 1; k <= n; ++k)
            cv.pointtab(1, k, 1, 1) = row.xs[std::size_t(k - 1)];
        stats::regression::distinctvalues();
        EXPECT_EQ(share.distinctx, row.expected);
    }
}

TEST_F(ShareTest, PointsOnBoundsAreCountedAndLogged)
{
    openset({curve({{0, 1}, {5, 2}, {10, 3}, {20, 4}})});
    introduction();
    // The first reply is the lower limit, the second the class width. With 0 and 10, the points at
    // 0 and 5 go to class 1, and those at 10 and 20 to class 2.
    reply(QStringLiteral("0"));
    reply(QStringLiteral("10"));
    stats::regression::clsshare();
    expectScriptClean();
    ASSERT_FALSE(messages::cancelled());
    EXPECT_EQ(cls.nclasses, 2);
    EXPECT_FLOAT_EQ(cls.classcount[1], 2);
    EXPECT_FLOAT_EQ(cls.classcount[2], 2);
    EXPECT_EQ(share.classy[1], (std::vector<double>{1, 2}));
    EXPECT_EQ(share.classy[2], (std::vector<double>{3, 4}));
    EXPECT_EQ(share.maxclasscount, 2);
    EXPECT_EQ(share.distinctx.size(), 4u);
    EXPECT_EQ(share.eqcountflag, 0);
    // The suggestion for a range of 20: width 5, four classes.
    EXPECT_EQ(share.msgclasses, QStringLiteral("4"));
    // A point is named by its curve and its place in it, so "1;3" is the third point of curve 1,
    // followed by its x and y. The count of each class comes after all the points.
    EXPECT_EQ(loglines(), (QStringList{
                              QStringLiteral("file : ") + dataset::ds.datafile,
                              QStringLiteral("module : regression classes"),
                              QStringLiteral("classe : 1 point : 1;1-- abs.,ord. : 0;1"),
                              QStringLiteral("classe : 1 point : 1;2-- abs.,ord. : 5;2"),
                              QStringLiteral("classe : 2 point : 1;3-- abs.,ord. : 10;3"),
                              QStringLiteral("classe : 2 point : 1;4-- abs.,ord. : 20;4"),
                              QStringLiteral("clasx:1 = 2"),
                              QStringLiteral("clasx:2 = 2"),
                          }));
    // The log stays open for the report that follows it.
    EXPECT_NE(shell::diag.diagtab[2][10], 0);
}

// A lower limit of 2 lies above the smallest x, 0, and has to be confirmed. Refusing the
// confirmation brings the limit question back; accepting it leaves the point at 0 out of the
// classes.
TEST_F(ShareTest, AConfirmedLimitAboveTheSmallestLeavesPointsUnassigned)
{
    openset({curve({{0, 1}, {5, 2}, {10, 3}, {20, 4}})});
    introduction();
    reply(QStringLiteral("2"));
    say(QStringLiteral("box no"));  // 967: asked again
    reply(QStringLiteral("2"));
    say(QStringLiteral("box yes"));
    reply(QStringLiteral("10"));
    say(QStringLiteral("box ok"));  // 966
    stats::regression::clsshare();
    expectScriptClean();
    const QStringList boxes = boxtexts();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0], msgtext(967));
    // The box names the curve and then its number of points without a class: curve 1 has one. The
    // classes run from 2 to 12 and from 12 to 22, so the other three points are placed.
    EXPECT_EQ(boxes[2], msgtext(966) + QStringLiteral("1 = 1"));
    EXPECT_EQ(cls.nclasses, 2);
    EXPECT_EQ(share.unassigned[1], 1);
    const QStringList log = loglines();
    EXPECT_TRUE(log.contains(QStringLiteral("NOAFFECT courbe : 1 point : 1;1 ordinate : 1")));
    EXPECT_TRUE(log.contains(QStringLiteral("NOAFFECT courbe : 1 point : 1;1 abscissae : 0")));
}

TEST_F(ShareTest, WidthsRoundHalvesToEvenAndAWidthAboveTheRangeIsAskedAgain)
{
    struct Row {
        const char *typed;
        std::int32_t classes;
    };
    // x from 0 to 10: 2.5 gives 2 (five classes), 3.5 gives 4 (three), the
    // range itself one class; 11 is asked again without a message.
    const Row rows[] = {{"2.5", 5}, {"3.5", 3}, {"10", 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        // The box texts add up over the runs of this loop, so a row can be judged only by what it
        // adds. An unchanged size shows that the refused 11 brought no message.
        const qsizetype before = boxtexts().size();
        openset({curve({{0, 1}, {4, 2}, {10, 3}})});
        introduction();
        reply(QStringLiteral("0"));
        reply(QStringLiteral("11"));
        reply(QString::fromLatin1(row.typed));
        stats::regression::clsshare();
        expectScriptClean();
        EXPECT_EQ(boxtexts().size(), before);
        EXPECT_EQ(cls.nclasses, row.classes);
        nextrun();
    }
}

TEST_F(ShareTest, WidthsAndLimitsThatMakeNoClassesAreRefused)
{
    struct Row {
        const char *lower, *width;
    };
    // A width rounding below 1, a limit at the largest value, and a width
    // of 1 over 40000 (more classes than a count holds).
    const Row rows[] = {{"0", "0.4"}, {"40000", ""}, {"0", "1"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.lower);
        const qsizetype before = boxtexts().size();
        openset({curve({{0, 1}, {40000, 2}})});
        introduction();
        reply(QString::fromLatin1(row.lower));
        // A limit at the largest value is refused before the width is asked, so that row has no
        // second reply to give.
        if (*row.width)
            reply(QString::fromLatin1(row.width));
        say(QStringLiteral("box no"));  // 337
        stats::regression::clsshare();
        expectScriptClean();
        // Exactly one new box must have appeared; this also makes sure that the last() below has
        // something to return.
        ASSERT_EQ(boxtexts().size(), before + 1);
        EXPECT_EQ(boxtexts().last(), msgtext(337));
        EXPECT_TRUE(messages::cancelled());
        // The cancelled state outlives the run, so it is cleared here for the next row to start
        // without it.
        messages::clearcancel();
        nextrun();
    }
}

TEST_F(ShareTest, AnAnnulAnswerCancelsTheOperation)
{
    // The word is given once at the first question and once at the second, after a valid limit.
    // Both must end alike: cancelled, the operation count one higher and no classes made.
    for (bool atwidth : {false, true}) {
        SCOPED_TRACE(atwidth ? "width" : "lower limit");
        const auto before = messages::ops.opcount;
        openset({curve({{0, 1}, {5, 2}, {10, 3}})});
        introduction();
        if (atwidth)
            reply(QStringLiteral("0"));
        reply(QStringLiteral("annul"));
        stats::regression::clsshare();
        expectScriptClean();
        EXPECT_TRUE(messages::cancelled());
        EXPECT_EQ(messages::ops.opcount, before + 1);
        EXPECT_EQ(cls.nclasses, 0);
        messages::clearcancel();
        nextrun();
    }
}

TEST_F(ShareTest, TheFilterKeepsItsPointsInPlacesOneOnwards)
{
    // The option is set before the data set is opened. Points marked 'o' are kept and those marked
    // '0' dropped, leaving x = 1, 3 and 5 of the five.
    plot::window::pw.filteropt = QStringLiteral("o");
    openset({{{1, 10, 'o'}, {2, 20, '0'}, {3, 30, 'o'}, {4, 40, '0'}, {5, 50, 'o'}}});
    introduction();
    say(QStringLiteral("box yes"));  // 120
    reply(QStringLiteral("1"));
    reply(QStringLiteral("4"));
    stats::regression::clsshare();
    expectScriptClean();
    using plot::curves::cv;
    // The kept points are moved together in the curve table itself: the third point now stands at
    // place 2 and the fifth at place 3, and the curve's count falls from 5 to 3. From 1 to 5 with
    // width 4 there is one class, and 5 belongs to it as the last bound.
    EXPECT_EQ(cv.curvepoints[1], 3);
    EXPECT_FLOAT_EQ(cv.pointtab(1, 1, 1, 1), 1);
    EXPECT_FLOAT_EQ(cv.pointtab(1, 2, 1, 1), 3);
    EXPECT_FLOAT_EQ(cv.pointtab(1, 3, 1, 1), 5);
    EXPECT_FLOAT_EQ(cls.classcount[1], 3);
    EXPECT_EQ(share.classy[1], (std::vector<double>{10, 30, 50}));
}

TEST_F(ShareTest, PointsAPlotLeftOutAreCountedToo)
{
    plot::curves::cv.skippoints = 1;
    openset({curve({{0, 1}, {5, 2}, {10, 3}, {30, 4}})});
    introduction();
    reply(QStringLiteral("0"));
    reply(QStringLiteral("10"));
    stats::regression::clsshare();
    expectScriptClean();
    // The range reaches the last point at 30 even though the plot skips points, so width 10 gives
    // three classes and the point at 30 closes the third.
    EXPECT_FLOAT_EQ(plot::frame::pf.plotx2, 30);
    EXPECT_EQ(cls.nclasses, 3);
    EXPECT_FLOAT_EQ(cls.classcount[3], 1);
    EXPECT_EQ(share.unassigned[1], 0);
}

TEST_F(ShareTest, OneValueEverywhereMakesOneClass)
{
    openset({curve({{4, 1}, {4, 2}, {4, 3}})});
    introduction();
    // Here the limit equals the largest value and the width exceeds the range of 0, and both are
    // accepted because all x are the same. With a real range, such a limit is refused and such a
    // width asked again.
    reply(QStringLiteral("4"));
    reply(QStringLiteral("5"));
    stats::regression::clsshare();
    expectScriptClean();
    EXPECT_EQ(cls.nclasses, 1);
    EXPECT_FLOAT_EQ(cls.classcount[1], 3);
    EXPECT_EQ(share.eqcountflag, 1);
    EXPECT_EQ(cls.eqclasses, QStringLiteral("o"));
}

// Shares two small curves over both axes, and leaves open whether they are pooled, so the two
// tests below differ in that one answer.
class CritShare : public ShareTest {
protected:
    // Two curves, x and y from 0 to 20, classes of 10 on both axes.
    void run(bool pooled)
    {
        openset({curve({{0, 0}, {15, 5}, {20, 20}}), curve({{5, 15}, {12, 12}})});
        introduction();
        say(pooled ? QStringLiteral("box yes") : QStringLiteral("box no"));  // 968
        // Both lower limits are asked before both widths, so the replies come as 0, 0, 10, 10.
        reply(QStringLiteral("0"));
        reply(QStringLiteral("0"));
        reply(QStringLiteral("10"));
        reply(QStringLiteral("10"));
        stats::regression::critshare();
        expectScriptClean();
    }
};

TEST_F(CritShare, OneTableForAllCurves)
{
    run(true);
    ASSERT_EQ(crit.critntab, 1);
    EXPECT_EQ(crit.critnx, 2);
    EXPECT_EQ(crit.critny, 2);
    EXPECT_EQ(crit.critxlab[1], QStringLiteral("0.0-10.0"));
    EXPECT_EQ(crit.critylab[2], QStringLiteral("10.0-20.0"));
    // The value kept for a class is its centre: the second x class runs from 10 to 20, hence 15.
    EXPECT_FLOAT_EQ(crit.critxval[2], 15);
    EXPECT_FLOAT_EQ(crit.count(1, 1, 1), 1);
    EXPECT_FLOAT_EQ(crit.count(1, 1, 2), 1);
    // Two points fall in the upper class on both axes, (20, 20) of curve 1 and (12, 12) of curve
    // 2, and the pooled table adds them up.
    EXPECT_FLOAT_EQ(crit.count(1, 2, 2), 2);
    EXPECT_FLOAT_EQ(crit.count(1, 2, 1), 1);
    // The lines go through the x classes and, within each, the y classes. The single pooled table
    // is logged as curve 1.
    EXPECT_EQ(loglines(), (QStringList{
                              QStringLiteral("curve:1clasx:1:0.0-10.0:--clasy:1:0.0-10.0 = 1"),
                              QStringLiteral("curve:1clasx:1:0.0-10.0:--clasy:2:10.0-20.0 = 1"),
                              QStringLiteral("curve:1clasx:2:10.0-20.0:--clasy:1:0.0-10.0 = 1"),
                              QStringLiteral("curve:1clasx:2:10.0-20.0:--clasy:2:10.0-20.0 = 2"),
                          }));
    // The linear relation closes the log at its end.
    EXPECT_EQ(shell::diag.diagtab[2][10], 0);
}

TEST_F(CritShare, OneTablePerCurve)
{
    run(false);
    ASSERT_EQ(crit.critntab, 2);
    EXPECT_FLOAT_EQ(crit.count(1, 2, 2), 1);
    EXPECT_FLOAT_EQ(crit.count(2, 2, 2), 1);
    // The indices are the table, the y class and the x class. This cell is the point (5, 15) of
    // curve 2, in y class 2 and x class 1. The pooled table cannot show that order, because its
    // two mixed cells both hold 1.
    EXPECT_FLOAT_EQ(crit.count(2, 2, 1), 1);
    const QStringList log = loglines();
    // Curve 1 fills three cells and curve 2 two. The two tables have eight cells together, so the
    // empty ones get no line, and the lines of curve 2 start at index 3.
    ASSERT_EQ(log.size(), 5);
    EXPECT_TRUE(log[0].startsWith(QLatin1String("curve:1")));
    EXPECT_TRUE(log[3].startsWith(QLatin1String("curve:2")));
    EXPECT_TRUE(log[4].startsWith(QLatin1String("curve:2")));
}

} // namespace
} // namespace regtest
