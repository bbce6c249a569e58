// The class computations of the regression by classes against values
// computed apart from the program (reference/classref.py: least-squares
// lines, analysis of variance by the class factor, lack of fit of the line
// against it, F statistics and correlations, in exact arithmetic), then the
// edge cases of the class data and the boxes of the coherence check.
#include "tests/stats/regression/classfixture.h"

#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/runtime/format.h"

#include <cmath>

namespace regtest {
namespace {

using messages::msgtext;
using stats::regression::calcul2;
using stats::regression::reg;

// The tolerance is 1e-12 absolute for expected values up to 1 in size and relative above that:
// 8.75 may be missed by 8.75e-12. An undetermined result fails at the assertion, which leaves this
// helper alone, so the caller goes on to its next comparison.
void expectnear(const char *what, double got, double expected)
{
    SCOPED_TRACE(what);
    ASSERT_TRUE(known(got));
    EXPECT_LE(std::fabs(got - expected), 1e-12 * std::max(1.0, std::fabs(expected)))
        << "got " << got << ", expected " << expected;
}

// Adds nothing to ClassTest; it gives the tests that need the fixture's class data a suite name of
// their own.
class Classes_ : public ClassTest {};

// Kind 0 looks at i, 1 at l, 2 at d (each undefined when 0) and 3 at the text "n/a"; kind 4 is
// undefined for none of them.
TEST(ClassUndefined, EachKindTestsItsOwnArgument)
{
    using stats::regression::isundef;
    struct Row {
        int kind, i;
        std::int32_t l;
        double d;
        const char *text;
        bool undefined;
    };
    // In each row of kinds 0 to 3 the other arguments say the opposite of the expected answer, so
    // a kind that reads the wrong argument fails. The row {2, 0, 0, 0.5, "n/a"} is defined because
    // d is not 0, whatever i, l and the text hold.
    const Row rows[] = {
        {0, 0, 1, 1, "", true},    {0, 1, 0, 0, "n/a", false}, {1, 1, 0, 1, "", true},
        {1, 0, 1, 0, "n/a", false}, {2, 1, 1, 0, "", true},    {2, 0, 0, 0.5, "n/a", false},
        {3, 1, 1, 1, "n/a", true}, {3, 0, 0, 0, "", false},    {4, 0, 0, 0, "n/a", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(isundef(row.kind, row.i, row.l, row.d, QString::fromLatin1(row.text)), row.undefined);
    }
}

TEST(ClassTables, EachClassHoldsItsOwnPointsAndRefusesOthers)
{
    // Four columns, then three classes, then a size for each class that has points; class 2 gets
    // no size and must count 0 points. Cells are addressed as column, point, class, all from 1.
    stats::regression::ClassTable table(4);
    table.redim(3);
    table.sizeclass(1, 2);
    table.sizeclass(3, 5);
    EXPECT_EQ(table.points(1), 2);
    EXPECT_EQ(table.points(2), 0);
    EXPECT_EQ(table.points(3), 5);
    table(2, 5, 3) = 7.5;
    // column takes the column, the class and the number of points, and its result counts from 0,
    // so index 4 is the point 5 written above.
    EXPECT_EQ(table.column(2, 3, 5)[4], 7.5);
    struct Row {
        const char *name;
        int j, k, i;
    };
    // Each row breaks one bound: point 3 in a class of 2, any point in the unsized class 2, column
    // 5 of 4, class 4 of 3, and point 0 below the first.
    const Row outside[] = {{"past a short class", 1, 3, 1}, {"an empty class", 1, 1, 2},
                           {"a column too far", 5, 1, 3}, {"a class too far", 1, 1, 4}, {"point 0", 1, 0, 3}};
    for (const Row &row : outside) {
        SCOPED_TRACE(row.name);
        try {
            (void)table(row.j, row.k, row.i);
            // A non-fatal failure, so the remaining rows are still tried.
            ADD_FAILURE() << "no error";
        } catch (const runtime::vberror &error) {
            EXPECT_EQ(error.number(), runtime::err::SubscriptOutOfRange);
        }
    }
}

TEST_F(Classes_, SumsLinesSquaresAndStatisticsMatchTheReference)
{
    struct Row {
        const char *fixture;
        Source source;
    };
    // The three fixtures differ in what they stress: 16 points in 4 classes of one size, then 6
    // points in 3 classes of different sizes, then an empty class that counts in the class
    // numbering but not among the occupied classes.
    const Row rows[] = {
        {"equal", Source::Curves},    // four curves of four points
        {"unequal", Source::Curves},  // curves of 2, 1 and 3 points
        {"falling", Source::Shared},  // five shared classes, the second empty
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.fixture);
        ui::Script::instance().reset();
        const ClassReference ref = referencenamed(QString::fromLatin1(row.fixture));
        setclasses(ref.classes, row.source);
        fishertable(20, 5);
        // Both answers are queued before the run, because calcul2 asks for them while it computes.
        // They are consumed in this order.
        say(QStringLiteral("box ok"));  // the coherence check
        say(QStringLiteral("box ok"));  // the summary
        calcul2();
        ASSERT_FALSE(messages::cancelled());
        auto v = [&](const char *key) { return ref.values.at(QString::fromLatin1(key)); };
        EXPECT_EQ(cls.npts, std::int32_t(v("N")));
        EXPECT_EQ(cls.nclassocc, std::int16_t(v("p")));
        expectnear("ptslope", cls.ptslope, v("ptslope"));
        expectnear("ptintercept", cls.ptintercept, v("ptintercept"));
        expectnear("meanslope", cls.meanslope, v("meanslope"));
        expectnear("meanintercept", cls.meanintercept, v("meanintercept"));
        expectnear("SCT", cls.sct, v("sct"));
        expectnear("SCE", cls.sce, v("sce"));
        expectnear("SCR", cls.scr, v("scr"));
        expectnear("lack of fit", cls.sslof[0], v("sslof"));
        expectnear("ssregm", cls.ssregm, v("ssregm"));
        // The total sum of squares is kept in several places; sct, sstot[0] and the record's
        // ptsyy2 must all agree with the one reference value.
        expectnear("S4 = SCT", cls.sstot[0], v("sct"));
        expectnear("fpt", cls.fpt, v("fpt"));
        expectnear("fmean", cls.fmean, v("fmean"));
        expectnear("flin", cls.flin, v("flin"));
        expectnear("correlation ratio", cls.classcorr[0], v("corratio"));
        expectnear("all-points correlation", cls.ptcorr, v("ptcorr"));
        expectnear("class-points correlation", cls.meancorr, v("meancorr"));
        expectnear("record: lack of fit", clsresbuf.sslof, v("sslof"));
        expectnear("record: ptsyy2", clsresbuf.ptsyy2, v("sct"));
        const QStringList boxes = boxtexts();
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes[0], msgtext(250));
        EXPECT_TRUE(boxes[1].startsWith(msgtext(791) + QStringLiteral(" Variance x= "))) << boxes[1].toStdString();
        if (QLatin1String(row.fixture) == QLatin1String("falling")) {
            EXPECT_LT(cls.ptslope, 0);
            EXPECT_LT(cls.meanslope, 0);
            // The empty class must hold exact zeros: a mean formed by dividing by its 0 points
            // would not compare equal to 0.
            EXPECT_EQ(reg.regwork[1][2], 0.0);  // the empty class
            EXPECT_EQ(clsresbuf.classn[2], 0);
            EXPECT_EQ(clsresbuf.classmeany[2], 0.0);
        }
        expectScriptClean();
    }
}

TEST_F(Classes_, TheClassMeansOrEveryPointCentreTheSumsOfSquares)
{
    // Classes of different sizes are needed here: with equal sizes the mean of the class means is
    // the mean of all points, and both rows would expect the same numbers.
    const ClassReference ref = referencenamed(QStringLiteral("unequal"));
    struct Row {
        const char *eqclasses;
        const char *sct, *sce;
    };
    const Row rows[] = {{"n", "sct", "sce"}, {"", "sct_eq", "sce_eq"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.eqclasses);
        setclasses(ref.classes, Source::Curves);
        cls.eqclasses = QString::fromLatin1(row.eqclasses);
        ASSERT_EQ(stats::regression::clscompute(), stats::regression::ClassStep::On);
        expectnear("SCT", cls.sct, ref.values.at(QString::fromLatin1(row.sct)));
        expectnear("SCE", cls.sce, ref.values.at(QString::fromLatin1(row.sce)));
        // The scatter inside the classes is measured from each class's own mean, so the choice of
        // centre moves SCT and SCE but leaves SCR as it is.
        expectnear("SCR", cls.scr, ref.values.at(QStringLiteral("scr")));
    }
}

TEST_F(Classes_, AnEmptyCurveAddsNothingAndTwoClassesLeaveLinearityUndetermined)
{
    const Classes curves = {{{1, 2}, {1, 3}, {1, 2.5}, {1, 4}}, {{3, 7}, {3, 8}, {3, 6.5}, {3, 9}}, {}};
    compute(curves, Source::Curves);
    EXPECT_EQ(cls.nclass, 3);
    EXPECT_EQ(cls.nclassocc, 2);
    EXPECT_EQ(cls.npts, 8);
    // The sums run over the class values, not the points: x gives 1 + 3 = 4, and y the two means
    // 11.5 / 4 = 2.875 and 30.5 / 4 = 7.625.
    EXPECT_EQ(reg.sumx, 4.0);
    EXPECT_EQ(reg.sumy, 2.875 + 7.625);
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(reg.regwork[col][3], 0.0) << "column " << col;
    // Lack of fit has the occupied classes less 2 as its degrees of freedom, here 2 - 2 = 0, so
    // there is nothing to divide by.
    EXPECT_EQ(cls.meansigna, QStringLiteral("n/a"));
    EXPECT_FALSE(known(cls.flin));
    EXPECT_FALSE(known(cls.flinpt));
    // Two classes: the line goes through both means, all of SCE is explained.
    expectnear("fmean", cls.fmean, 1 * cls.sce / (cls.scr / 6));
}

TEST_F(Classes_, OnePointPerClassComputesTheClassLineAlone)
{
    // By hand: the x sum of squares is 5 and the cross products 5.5, so the slope is 1.1. The
    // total 8.75 then splits into 1.1 x 5.5 = 6.05 explained and 2.7 left over.
    compute({{{1, 1}}, {{2, 3}}, {{3, 2}}, {{4, 5}}}, Source::Curves);
    expectnear("classcorr(1)", cls.classcorr[1], 8.75);
    expectnear("meanreg(0)", cls.meanreg[0], 6.05);
    expectnear("meanreg(1)", cls.meanreg[1], 2.7);
    // The residual deviation is the root of 2.7 / (4 - 2). From it, sea is the standard error of
    // the slope (divided by the root of 5), seb that of the intercept, and meant the slope over
    // sea: 1.1 / 0.5196 = 2.117.
    expectnear("resstd", reg.resstd, 1.161895003862225);
    expectnear("sea", reg.sea, 0.5196152422706631);
    expectnear("seb", reg.seb, 1.4230249470757705);
    expectnear("meant", cls.meant, 2.1169509870286283);
    // Four points in four classes leave 4 - 4 = 0 degrees of freedom inside the classes, so no
    // variance within them can be estimated.
    for (double statistic : {cls.fmean, cls.flin, cls.fpt, cls.flinpt, cls.coherence, cls.ptcorr})
        EXPECT_FALSE(known(statistic));
}

TEST_F(Classes_, EqualClassXLeaveTheClassLineUndeterminedButNotTheOther)
{
    // The first x of each class is 2; the points' x still vary.
    compute({{{2, 1}, {3, 2}}, {{2, 2}, {4, 4}}, {{2, 3}, {5, 6}}}, Source::Curves);
    // With no spread in the class x the class slope would be a division by 0; the line and its t
    // statistic are marked "n/a" instead.
    EXPECT_EQ(reg.ssx, 0.0);
    EXPECT_EQ(cls.meanna, QStringLiteral("n/a"));
    EXPECT_FALSE(known(cls.meanslope));
    EXPECT_FALSE(known(cls.meanintercept));
    EXPECT_EQ(cls.meantna, QStringLiteral("n/a"));
    EXPECT_TRUE(cls.ptna.isEmpty());
    // The points' line uses all six x: cross products 10 over an x sum of squares 8 give a slope
    // of 1.25.
    ASSERT_TRUE(known(cls.ptslope));
    EXPECT_GT(cls.ptslope, 0);
}

TEST_F(Classes_, ClassesThatCannotBeComputedEndTheOperation)
{
    struct Row {
        const char *name;
        Classes classes;
        int msgno, titleno, opcount;
    };
    const Row rows[] = {
        {"every class empty", {{}, {}}, 1471, 98, 2},
        {"every x 0", {{{0, 1}, {0, 2}}, {{0, 3}}}, 246, 118, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the cancel flag left by the previous row, which would otherwise satisfy the check
        // below without a new cancel.
        messages::ops = {};
        ui::Script::instance().reset();
        setclasses(row.classes, Source::Curves);
        say(QStringLiteral("box ok"));
        calcul2();
        EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
        EXPECT_EQ(messages::ops.opcount, row.opcount);
        // One box and no more: after the message neither the coherence check nor the summary may
        // appear.
        ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
        EXPECT_EQ(ui::Script::instance().answered()[0].text, msgtext(row.msgno));
        EXPECT_EQ(ui::Script::instance().answered()[0].caption, msgtext(row.titleno));
        expectScriptClean();
    }
}

TEST_F(Classes_, TheProgressLineShowsAboveTenThousandPointsInAClass)
{
    // The two sizes sit on either side of the limit: 10000 points show no progress line, 10001 do.
    for (int big : {10000, 10001}) {
        SCOPED_TRACE(big);
        std::vector<Point> many;
        for (int k = 1; k <= big; ++k)
            many.push_back({1, double(k % 17)});
        compute({many, {{2, 3}, {2, 5}}, {{4, 9}}}, Source::Shared);
        // The progress line stays in the prompt window until calcul2 ends.
        EXPECT_EQ(messages::Feuille3::instance().Visible(), big > 10000);
        EXPECT_EQ(cls.npts, big + 3);
        // Closes the window the large class left open, so that it does not stay visible for
        // whatever runs next.
        stats::regression::closeprompt();
    }
}

TEST_F(Classes_, ACancelInTheProgressLineEndsTheComputationsAtOnce)
{
    std::vector<Point> many;
    for (int k = 1; k <= 10001; ++k)
        many.push_back({double(k % 3), double(k % 11)});
    // The small class comes first on purpose: it has no progress line, so its one point is summed
    // although the cancel is already set.
    setclasses({{{5, 1}}, many, {{7, 2}}}, Source::Shared);
    fishertable(20000, 2);
    // The user pressed End: the first progress line of the big class stops
    // the sums, and no box of results on partial sums follows.
    messages::markcancelled();
    calcul2();
    // Just the first class was counted, and the result record was never filled.
    EXPECT_EQ(cls.npts, 1);
    EXPECT_EQ(clsresbuf.npts, 0);
    EXPECT_TRUE(ui::Script::instance().answered().empty());
    stats::regression::closeprompt();
}

TEST_F(Classes_, TheCoherenceCheckNamesWhatItFound)
{
    // x vary inside the classes of different sizes, so that the points'
    // line and the classes' disagree.
    const Classes varying = {{{1, 1}, {1.5, 2}}, {{2, 3}}, {{3, 5}, {3.5, 6}, {4, 7}}};
    struct Row {
        const char *name;
        Classes classes;
        const char *xvaries;
        int msgno;
    };
    // The same varying classes appear twice: the xvaries flag alone turns message 247 into 249.
    // Classes with a constant x give 250.
    const Row rows[] = {
        {"constant x", referencenamed(QStringLiteral("unequal")).classes, "", 250},
        {"sizes differ", varying, "", 247},
        {"x known to vary", varying, "o", 249},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        compute(row.classes, Source::Curves);
        // Set after compute, directly before the box that reads it.
        cls.xvaries = QString::fromLatin1(row.xvaries);
        say(QStringLiteral("box ok"));
        stats::regression::coherencebox();
        ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
        QString expected = msgtext(row.msgno);
        // Message 249 is the one that ends with the coherence value, at most three decimals long.
        if (row.msgno == 249)
            expected += runtime::Format(cls.coherence, QStringLiteral(".###"));
        EXPECT_EQ(ui::Script::instance().answered()[0].text, expected);
        EXPECT_EQ(ui::Script::instance().answered()[0].caption, msgtext(248));
        expectScriptClean();
    }
}

TEST_F(Classes_, EqualYLeaveTheRatiosUndeterminedWithoutAnErrorBox)
{
    // Every y is 4, so the total, explained and residual sums of squares are all 0 and each ratio
    // would be 0 / 0.
    setclasses({{{1, 4}, {1, 4}}, {{2, 4}, {2, 4}}, {{3, 4}, {3, 4}}}, Source::Curves);
    fishertable(10, 2);
    say(QStringLiteral("box ok"));  // the summary alone: no coherence box, no error
    calcul2();
    EXPECT_FALSE(messages::cancelled());
    EXPECT_EQ(cls.sct, 0.0);
    EXPECT_FALSE(known(cls.classcorr[0]));
    EXPECT_FALSE(known(cls.fmean));
    EXPECT_FALSE(known(cls.ptcorr));
    // A single answer was queued, and a single box must have used it: the summary, which prints
    // "n/a" where the undetermined ratio would stand.
    ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
    EXPECT_TRUE(ui::Script::instance().answered()[0].text.endsWith(msgtext(792) + QStringLiteral("n/a")));
}

} // namespace
} // namespace regtest
