// Polar angles and sectors, and the radius range with its jump report.
#include "dataset/state.h"
#include "tests/plot/curves/curvesfixture.h"

#include <cmath>

namespace curvestest {
namespace {

using plot::frame::pf;

TEST(PolarSectors, AnglesByNumberOfAxes)
{
    // There is no fixture here, so the shared state is cleared at both ends to keep other tests
    // independent of this one.
    cv = {};
    // The sectors are built on 3.1415, not on full pi. The float comparison is tight enough to
    // notice the difference, so the expected angles must use the same value.
    const float p = 3.1415f;
    const struct {
        std::int16_t n;
        // Two to four axes have fixed layouts that do not start at one even step. For five and ten
        // axes, angle k is k x 2p / n: with n = 10, angle 5 is p and angle 10 is 2p = 6.283.
        std::vector<float> angles;
    } rows[] = {
        {2, {3 * p / 2, p / 2}},
        {3, {p / 6, p - p / 6, 3 * p / 2}},
        {4, {p / 4, p - p / 4, p / 4 + p, 2 * p - p / 4}},
        {5, {2 * p / 5, 4 * p / 5, 6 * p / 5, 8 * p / 5, 2 * p}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.n);
        plot::curves::polarsectors(row.n);
        ASSERT_EQ(cv.sectorangle.ubound(), row.n);
        for (int k = 1; k <= row.n; ++k)
            EXPECT_FLOAT_EQ(cv.sectorangle[k], row.angles[std::size_t(k - 1)]);
    }
    plot::curves::polarsectors(10);
    EXPECT_FLOAT_EQ(cv.sectorangle[5], p);
    EXPECT_FLOAT_EQ(cv.sectorangle[10], 6.283f);
    // These counts are refused without touching the table, so the upper bound 10 comes from the
    // call before the loop. The order of the calls matters.
    for (std::int16_t n : {0, 1, 26}) {
        SCOPED_TRACE(n);
        plot::curves::polarsectors(n);
        EXPECT_EQ(cv.sectorangle.ubound(), 10) << "the table is left as it was";
    }
    cv = {};
}

TEST(PolarAngle, AroundTheCentreOfTheWindow)
{
    cv = {};
    cv.polarcentre[3][1] = 100;
    cv.polarcentre[3][2] = 100;
    // Here full pi is needed: with 3.1415 the angles near 2 pi would be off by about 0.0002,
    // beyond the tolerance of 1e-5.
    const float pi = 3.1415927f;
    const struct {
        const char *name;
        float px, py, angle;
    } rows[] = {
        {"right on the axis", 150, 100, 0},
        {"right above", 200, 0, pi / 4},
        {"right below", 200, 200, 2 * pi - pi / 4},
        {"left above", 0, 0, pi - pi / 4},
        {"left below", 0, 200, pi + pi / 4},
        {"straight above", 100, 0, 0},
        {"straight below", 100, 300, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(plot::curves::polarangle(3, row.px, row.py), row.angle, 1e-5);
    }
    cv = {};
}

class Jumps : public Curves {
protected:
    // A polar window 2 whose curves hold the given ordinates.
    void polar(const std::vector<Curve> &curves)
    {
        std::size_t longest = 0;
        for (const Curve &curve : curves)
            longest = std::max(longest, curve.size());
        // Reached from 16384 points on, as 2 x 16384 = 32768. The answer has to be queued before
        // load() brings up the message.
        if (2 * longest >= 32767)
            answer("ok");  // message 749
        ASSERT_TRUE(load(curves));
        cv.winpolar[2] = QStringLiteral("o");
        cv.curgraph = 2;
        cv.totalpoints = 0;
        for (int c = 1; c <= dataset::ds.ncurves; ++c) {
            cv.curveweight[c] = 1;
            cv.totalpoints += cv.curvepoints[c];
        }
        pf.plotheight = 200;
        // Both bounds start at 1, so the range grows from there and jumps are measured against 1.
        // Tests needing another start change the bounds after polar().
        pf.ploty1 = 1;
        pf.ploty2 = 1;
    }
};

// A flat curve at x = 1..n whose last ordinate alone is the jump, so the range moves at one known
// point.
Curve steps(int n, double first, double jump)
{
    Curve curve;
    for (int k = 1; k <= n; ++k)
        curve.push_back({double(k), k == n ? jump : first});
    return curve;
}

TEST_F(Jumps, AWindowThatIsNotPolarIsLeftAlone)
{
    pf.sc.curveymax.redim(0, 1);
    // The 3 is a marker: window 1 has no polar flag, so the scale must come back unchanged.
    pf.sc.yscale = 3;
    plot::curves::reportjumps(1);
    EXPECT_EQ(pf.sc.yscale, 3);
    EXPECT_EQ(cv.polarradius, 0);
}

TEST_F(Jumps, TheRadiusRangeAndScale)
{
    polar({{{1, 2}, {2, 8}}, {{1, -1}, {2, 4}}});
    plot::curves::reportjumps(2);
    EXPECT_FLOAT_EQ(cv.polarradius, 90);
    EXPECT_EQ(pf.sc.curveymax[1], 8);
    EXPECT_EQ(pf.sc.curveymin[2], -1);
    EXPECT_EQ(pf.ploty1, -1);
    EXPECT_EQ(pf.ploty2, 8);
    // 90 x 0.9 / 8 = 10.125 per unit, which puts the largest ordinate, 8, at 81, nine tenths of
    // the radius.
    EXPECT_DOUBLE_EQ(pf.sc.yscale, 90 * 0.9 / 8);
    EXPECT_DOUBLE_EQ(pf.winyscale[2], pf.sc.yscale);
    EXPECT_EQ(pf.sc.graphymax[2], 8);
    EXPECT_EQ(pf.sc.winplotheight[2], 200);
}

TEST_F(Jumps, OnlyJumpsOfMoreThanTenfoldInLargeSetsAreReported)
{
    const struct {
        const char *name;
        int points;
        double jump;
        bool reported;
    } rows[] = {
        {"eleven times, 2001 points", 2001, 11, true},
        {"exactly ten times", 2001, 10, false},
        {"eleven times, 2000 points", 2000, 11, false},
        {"down to less than a tenth", 2001, -0.05, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        cv = {};
        pf = {};
        polar({steps(row.points, 1, row.jump)});
        // Set after polar(), which puts the lower bound at 1.
        if (row.jump < 0)
            pf.ploty1 = 0.5;  // the lower bound goes from 0.5 to -0.05
        if (row.reported)
            answer("ok");  // message 919 and its lines
        plot::curves::reportjumps(2);
        // Idle means the queued answer was used up, so a reported row fails here if its message
        // never came.
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

TEST_F(Jumps, AZeroUpperBoundIsADivisionByZero)
{
    polar({{{1, 0}, {2, -1}}});
    // With the upper bound left at 1 the scale would have a divisor. At 0, with no ordinate above
    // 0, the division fails with error 11, Visual Basic's division by zero.
    pf.ploty2 = 0;
    EXPECT_EQ(testenv::errorOf([] { plot::curves::reportjumps(2); }), 11);
}

} // namespace
} // namespace curvestest
