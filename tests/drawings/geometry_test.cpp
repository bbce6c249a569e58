// Line equations and borders on small tables of lines.
#include "fixture.h"

#include "drawings/borders.h"
#include "drawings/equations.h"
#include "platform/runtime/locale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using drawings::dwg;
using drawingtest::DrawingTest;

class Equations : public DrawingTest {};

TEST_F(Equations, SlopeInterceptAndLengthPerKindOfLine)
{
    const float sentinel = 99;
    const struct {
        const char *name;
        std::array<double, 4> line;
        int result;
        float slope, intercept;  // the sentinel when left unchanged
        double length;
        int boxmessage;  // 0 for no box
    } rows[] = {
        {"horizontal", {0, 2, 4, 2}, 1, 0, 2, 4, 0},
        {"rising by one", {1, 1, 3, 3}, 1, 1, 0, std::sqrt(8.0f), 0},
        {"vertical", {3, 1, 3, 5}, 0, sentinel, sentinel, 4, 1188},
        {"zero length", {1, 1, 1, 1}, 0, sentinel, sentinel, 0, 1188},
        {"a third", {0, 0, 3, 1}, 1, float(1.0 / 3), 0, float(std::sqrt(10.0)), 1403},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        setlines({row.line});
        if (row.boxmessage)
            answer(QStringLiteral("box ok"));
        float slope = sentinel, intercept = sentinel;
        EXPECT_EQ(drawings::calcequation(1, slope, intercept), row.result);
        EXPECT_EQ(slope, row.slope);
        EXPECT_NEAR(intercept, row.intercept, 1e-6);
        EXPECT_DOUBLE_EQ(dwg.linetab[1].length, double(float(row.length)));
        if (row.boxmessage == 1188) {
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].text, msg(1188));
            EXPECT_EQ(boxes()[0].caption, msg(98));
        } else if (row.boxmessage == 1403) {
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_TRUE(boxes()[0].text.startsWith(msg(1403))) << boxes()[0].text.toStdString();
            EXPECT_GT(boxes()[0].text.size(), msg(1403).size());
            EXPECT_EQ(boxes()[0].caption, QLatin1String("information"));
        } else {
            EXPECT_TRUE(boxes().empty());
        }
        expectScriptClean();
    }
}

TEST_F(Equations, ASlopeBeyondTheSingleRangeGivesZeroWithoutABox)
{
    setlines({{0, 0, 1e-40, 1e30}});
    dwg.linetab[1].length = 7;
    float slope = 5, intercept = 6;
    EXPECT_EQ(drawings::calcequation(1, slope, intercept), 0);
    EXPECT_EQ(slope, 5);
    EXPECT_EQ(intercept, 6);
    EXPECT_EQ(dwg.linetab[1].length, 7);  // never reached
    EXPECT_TRUE(boxes().empty());
}

TEST_F(Equations, ALineOutsideTheTableGivesZero)
{
    setlines({{0, 0, 1, 1}});
    float slope = 0, intercept = 0;
    EXPECT_EQ(drawings::calcequation(2, slope, intercept), 0);
}

TEST_F(Equations, TheEquationTextUsesTheGeneralNumberText)
{
    EXPECT_EQ(drawings::equationtext(1, 0.5f, -2), QLatin1String("y=0.5* x + -2"));
    EXPECT_EQ(drawings::equationtext(1, float(1.0 / 3), 0), QLatin1String("y=0.3333333* x + 0"));
    EXPECT_EQ(drawings::equationtext(0, 0.5f, -2), QStringLiteral("indéterminé/undefined"));
    runtime::ScopedLocale comma(runtime::Locale{u',', u' '});
    EXPECT_EQ(drawings::equationtext(1, 0.5f, -2.25f), QLatin1String("y=0,5* x + -2,25"));
}

// --- borders ------------------------------------------------------------------

class Borders : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // Start points chosen for simple directions: P1(2) - P1(1) = (3, 4);
        // P1(3) - P1(8) = (0, 5), vertical; P1(4) - P1(10) = (-4, 3).
        setlines({
            {0, 0, 10, 0},   // 1
            {3, 4, 13, 4},   // 2
            {6, 5, 16, 5},   // 3
            {0, 3, 0, 13},   // 4
            {1, 1, 2, 2},    // 5
            {7, 7, 8, 8},    // 6
            {0, 0, 0, 0},    // 7
            {6, 0, 9, 9},    // 8
            {2, 2, 5, 5},    // 9
            {4, 0, 4, 4},    // 10
            {3, 3, 1, 1},    // 11
            {-1, -1, 0, 0},  // 12
            {8, 8, 9, 9},    // 13
        });
        sizeborders();
    }
    static void sizeborders()
    {
        const int n = dwg.linetab.ubound();
        dwg.border1tab.redim(0, n);
        dwg.border2tab.redim(0, n);
        for (int i = 0; i <= n; ++i) {
            dwg.border1tab[i].x1 = Untouched;
            dwg.border2tab[i].x1 = Untouched;
        }
    }
    static constexpr double Untouched = -999;
    static void expectline(const drawings::linerec &line, std::array<double, 4> at)
    {
        EXPECT_NEAR(line.x1, at[0], 1e-5);
        EXPECT_NEAR(line.y1, at[1], 1e-5);
        EXPECT_NEAR(line.x2, at[2], 1e-5);
        EXPECT_NEAR(line.y2, at[3], 1e-5);
        EXPECT_NEAR(line.length, std::hypot(at[2] - at[0], at[3] - at[1]), 1e-5);
    }
};

TEST_F(Borders, DevelopModelMovesLinesOneToFiveAlongTheirDirections)
{
    dwg.linesmodel = QStringLiteral("develop");
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(drawings::calcborders(n, 2, 13), 1) << n;
    // Line 1: border 2 only, moved by (-w c1, +w s1) with V1 = (3, 4).
    EXPECT_EQ(dwg.border1tab[1].x1, Untouched);
    expectline(dwg.border2tab[1], {-1.2, 1.6, 8.8, 1.6});
    // Line 2: V2 = (3, 4) moves border 1 by (+w c2, -w s2); V1 = P1(3) -
    // P1(8) is vertical and points up for the first vector: border 2 from
    // P1(8) to P2(2) goes up by w.
    expectline(dwg.border1tab[2], {4.2, 2.4, 14.2, 2.4});
    expectline(dwg.border2tab[2], {6, 2, 13, 6});
    // Line 3: V2 = P1(3) - P1(8) vertical: the second vector points down
    // whatever the sign of dy, so border 1 goes up by w.
    expectline(dwg.border1tab[3], {6, 7, 16, 7});
    // Line 4: V2 = P1(4) - P1(10) = (-4, 3): the cosine stays positive.
    expectline(dwg.border1tab[4], {1.6, 1.8, 1.6, 11.8});
    // Line 5: border 1 only.
    EXPECT_EQ(dwg.border2tab[5].x1, Untouched);
    for (int n = 6; n <= 13; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(dwg.border1tab[n].x1, Untouched);
        EXPECT_EQ(dwg.border2tab[n].x1, Untouched);
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(Borders, CompactModelEndsTheSecondBorderOnTheNextStartPoint)
{
    dwg.linesmodel = QStringLiteral("compact");
    EXPECT_EQ(drawings::calcborders(2, 2, 13), 1);
    // From P1(8) to P1(9), both moved up by w.
    expectline(dwg.border2tab[2], {6, 2, 2, 4});
    expectline(dwg.border1tab[2], {4.2, 2.4, 14.2, 2.4});
    // Line 5 takes V2 from P1(12): P1(5) - P1(12) = (2, 2).
    EXPECT_EQ(drawings::calcborders(5, 2, 13), 1);
    const double d = 2 / std::sqrt(2.0);
    expectline(dwg.border1tab[5], {1 + d, 1 - d, 2 + d, 2 - d});
}

TEST_F(Borders, TheLastLineGetsUnmovedCopies)
{
    dwg.linesmodel = QStringLiteral("develop");
    EXPECT_EQ(drawings::calcborders(5, 2, 5), 1);
    expectline(dwg.border1tab[5], {1, 1, 2, 2});
    EXPECT_EQ(drawings::calcborders(2, 2, 2), 1);
    expectline(dwg.border2tab[2], {6, 0, 13, 4});
}

TEST_F(Borders, AnyOtherModelWritesNothing)
{
    for (const char *model : {"", "bellows", "Develop"}) {
        SCOPED_TRACE(model);
        dwg.linesmodel = QString::fromLatin1(model);
        for (int n = 0; n <= 20; ++n)
            EXPECT_EQ(drawings::calcborders(n, 2, 13), 1);
        for (int n = 0; n <= 13; ++n) {
            EXPECT_EQ(dwg.border1tab[n].x1, Untouched);
            EXPECT_EQ(dwg.border2tab[n].x1, Untouched);
        }
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(Borders, OverlapTableTooShortEndsLinesTwelveAndThirteenInTheErrorBox)
{
    dwg.linesmodel = QStringLiteral("overlap");
    // 23 lines: line 22 exists, lines 24 and 28 do not.
    dwg.linetab.redim(0, 23, true);
    dwg.linetab[20].x1 = 4;
    dwg.linetab[20].y1 = 3;  // P1(12) - P1(20) = (-5, -4)
    dwg.linetab[22].x1 = 3;
    dwg.linetab[22].y1 = 7;  // P1(22) - P1(11) = (0, 4)
    sizeborders();

    EXPECT_EQ(drawings::calcborders(10, 1, 23), 1);
    expectline(dwg.border1tab[10], {4, -1, 4, 3});
    const double r = std::hypot(5.0, 4.0);
    expectline(dwg.border2tab[10], {4 - 5 / r, 3 - 4 / r, 4 - 5 / r, 4 - 4 / r});

    EXPECT_EQ(drawings::calcborders(11, 1, 23), 1);
    // V2 = P1(11) - P1(13) = (-5, -5): border 1 from P1(22) to P2(11) by
    // (-w c2, -w s2).
    const double h = 1 / std::sqrt(2.0);
    expectline(dwg.border1tab[11], {3 - h, 7 + h, 1 - h, 1 + h});
    expectline(dwg.border2tab[11], {3, 4, 1, 2});

    for (int n : {12, 13}) {
        SCOPED_TRACE(n);
        ui::Script::instance().reset();
        answer(QStringLiteral("box ok"));
        EXPECT_EQ(drawings::calcborders(n, 1, 23), 0);
        ASSERT_EQ(boxes().size(), 1u);
        // The box says what the file lacks, not the subscript error its
        // missing lines raise.
        EXPECT_EQ(boxes()[0].text, msg(1435) + QStringLiteral(" The borders of the model \"overlap\" are laid out "
                                                              "from the 28 lines of its pattern; this file has 23."));
        EXPECT_EQ(boxes()[0].caption, msg(98));
        EXPECT_EQ(dwg.border1tab[n].x1, Untouched);
        EXPECT_EQ(dwg.border2tab[n].x1, Untouched);
        expectScriptClean();
    }
}

} // namespace
