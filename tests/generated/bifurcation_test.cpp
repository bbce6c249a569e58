// The bifurcation diagram: its ratios and cycles read back, the mark of
// item 21, the refused numbers of cycles and the size negotiation of the
// plot table under a lowered memory budget.
#include "tests/generated/seqfixture.h"

#include "generated/sequences.h"
#include "messages/msgtext.h"
#include "plot/curves/state.h"

#include <algorithm>

using dataset::ds;
using messages::msgtext;
using plot::curves::cv;

class BifurcationTest : public SequenceTest {
protected:
    // The questions up to the first term; the file is "bif".
    void questions(const QString &ratios, const QStringList &cycles, const QString &first)
    {
        answer(QStringLiteral("dialog ") + path(QStringLiteral("bif")));
        reply(ratios);
        for (const QString &c : cycles) {
            reply(c);
            if (c != cycles.back())
                answer(QStringLiteral("box ok"));
        }
        reply(first);
    }
};

TEST_F(BifurcationTest, ThreeCyclesOfFourRatiosEveryCurveFromItsFirstTerm)
{
    // 2 and 101 cycles: message 236, critical icon.
    questions(QStringLiteral("4"), {QStringLiteral("2"), QStringLiteral("101"), QStringLiteral("3")},
              QStringLiteral("0.5"));
    reply(QString());   // the base name "cycle"
    ending();
    generated::runlogistic2();
    const QStringList texts = boxtexts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[0], msgtext(236));
    EXPECT_EQ(texts[1], msgtext(236));
    const SavedSet set = saved(QStringLiteral("bif"));
    ASSERT_EQ(set.curves(), 3);
    ASSERT_EQ(set.bytes.size(), SavedSet::sizefor(3, 15));
    EXPECT_EQ(set.bytes.at(96), char(34)) << "bit 2 set, short comments";
    const float ratios[] = {1.9975f, 2.995f, 3.9925f, 4.99f};
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(set.curvename(c), QStringLiteral("cycle ") + QString::number(c));
        EXPECT_EQ(set.curvepoints(c), 5);
        const SavedPoint first = set.point(5 * (c - 1) + 1);
        EXPECT_EQ(first.x, 1.0);
        EXPECT_EQ(first.y, 0.5);
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(i);
            const SavedPoint p = set.point(5 * (c - 1) + 1 + i);
            // In double from the unrounded ratio, written in single: curve
            // 1 keeps the first term, curve c applies the recurrence c - 1
            // times.
            const double r = 1.0 + double(4.99f - 1.0f) * i / 4;
            EXPECT_EQ(p.x, double(float(r)));
            EXPECT_NEAR(p.x, double(ratios[i - 1]), 1e-6);
            double z = 0.5;
            for (int n = 2; n <= c; ++n)
                z = std::max(r * z * (1 - z), 0.0);
            EXPECT_EQ(p.y, z);
            EXPECT_EQ(p.point, i + 1);
        }
    }
}

TEST_F(BifurcationTest, AFirstTermOutsideZeroToOneGivesZeroFromTheSecondCurve)
{
    questions(QStringLiteral("2"), {QStringLiteral("3")}, QStringLiteral("1.5"));
    reply(QStringLiteral("run"));
    ending();
    generated::runlogistic2();
    const SavedSet set = saved(QStringLiteral("bif"));
    ASSERT_EQ(set.curves(), 3);
    EXPECT_EQ(set.curvename(2), QStringLiteral("run 2"));
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        const bool first = k <= 3 || (k - 1) % 3 == 0;
        EXPECT_EQ(set.point(k).y, first ? 1.5 : 0.0);
    }
}

TEST_F(BifurcationTest, TheNegotiationKeepsWhatFitsAndSaysSo)
{
    // Every cell of the table is a single: 3 rows x (points + 1) x 2
    // blocks x (cycles + 1).
    const auto bytes = [](int cycles, int points) { return 24ull * (points + 1) * (cycles + 1); };
    const struct {
        const char *name;
        std::int16_t cycles;
        std::int32_t points;
        std::uint64_t budget;
        QStringList answers;
        std::int32_t kept;
        int curves;
        const char *told;
    } rows[] = {
        // 100 halved to 50, grown 55, 60; 66 does not fit.
        {"cycles", 100, 1000, bytes(60, 1000), {QStringLiteral("x"), QStringLiteral("c")}, 1000, 60, "60 ; 1000"},
        // 1000 halved to 500, grown 550, 605, 665; 731 does not fit.
        {"points", 100, 1000, bytes(100, 700), {QStringLiteral("p")}, 665, 100, "100 ; 665"},
        // 9 halved to 4, which a tenth no longer grows.
        {"below ten", 9, 1000, bytes(4, 1000), {QStringLiteral("c")}, 1000, 4, "4 ; 1000"},
        // Twice halved to 25 before anything fits, then grown 27.
        {"halved twice", 100, 1000, bytes(27, 1000), {QStringLiteral("C")}, 1000, 27, "27 ; 1000"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        runtime::memory.budget = row.budget;
        ds.ncurves = row.cycles;
        replies(row.answers);
        answer(QStringLiteral("box ok"));
        std::int16_t cycles = row.cycles;
        std::int32_t points = row.points;
        EXPECT_EQ(generated::fitpointtab(cycles, points), row.kept);
        EXPECT_EQ(points, row.kept);
        EXPECT_EQ(ds.ncurves, row.curves);
        ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
        EXPECT_EQ(ui::Script::instance().answered()[0].text, msgtext(1030) + QString::fromLatin1(row.told));
        EXPECT_EQ(cv.pointtab.ubound(2), row.kept);
        EXPECT_EQ(cv.pointtab.ubound(4), row.curves);
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

TEST_F(BifurcationTest, ATableThatFitsIsMadeWithoutAQuestion)
{
    // Unless a test lowers it, the budget is what the machine has.
    EXPECT_GT(runtime::memorybudget(), 0u);
    EXPECT_TRUE(runtime::fitsmemory(24ull * 21 * 4));
    runtime::memory.budget = 24ull * 21 * 4;
    ds.ncurves = 3;
    std::int16_t cycles = 3;
    std::int32_t points = 20;
    EXPECT_EQ(generated::fitpointtab(cycles, points), 20);
    EXPECT_EQ(ds.ncurves, 3);
    EXPECT_EQ(cv.pointtab.ubound(1), 2);
    EXPECT_EQ(cv.pointtab.ubound(3), 1);
    EXPECT_EQ(cv.pointtab.ubound(4), 3);
}

TEST_F(BifurcationTest, ALoweredNumberOfCyclesMakesTheSet)
{
    runtime::memory.budget = 24ull * 5 * 5;
    answer(QStringLiteral("dialog ") + path(QStringLiteral("bif")));
    replies({QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("c")});
    answer(QStringLiteral("box ok"));
    replies({QStringLiteral("0.5"), QString()});
    ending();
    generated::runlogistic2();
    const SavedSet set = saved(QStringLiteral("bif"));
    ASSERT_EQ(set.curves(), 4);
    EXPECT_EQ(set.bytes.size(), SavedSet::sizefor(4, 20));
    EXPECT_EQ(set.curvename(4), QStringLiteral("cycle 4"));
}

TEST_F(BifurcationTest, TheRatiosRunFromJustAboveOneToTheSingleFourNinetyNine)
{
    EXPECT_EQ(generated::bifrate(4, 4), double(4.99f));
    EXPECT_EQ(generated::bifrate(1, 2), 1 + 3.9899997711181640625 / 2);
}
