// The drawing aids: weights of points, running totals and their scale, the
// curves of the "cumul" option, stacked bases and curve colours.
#include "tests/plot/curves/curvesfixture.h"

namespace curvestest {
namespace {

using plot::frame::pf;

// Fixture that loads curves from plain lists of y values and selects the current point. cv and pf
// are shared state: the tests set the fields an aid reads, call it, and check its result or what
// it left there.
class Aids : public Curves {
protected:
    // Curves of the given y values at x = 1..n, loaded as a plot has them.
    void points(const std::vector<std::vector<float>> &ys)
    {
        std::vector<Curve> curves;
        for (const auto &row : ys) {
            Curve curve;
            for (std::size_t k = 0; k < row.size(); ++k)
                curve.push_back({double(k + 1), row[k]});
            curves.push_back(curve);
        }
        ASSERT_TRUE(load(curves));
    }
    // Turns the running point number k into the block and point held in cv. stackbase gets only a
    // curve number and finds its point through these fields, so this must run before it.
    void at(int c, std::int32_t k)
    {
        plot::curves::pointplace(k, cv.curblock, cv.curpoint);
        (void)c;
    }
};

TEST_F(Aids, TheWeightModeOfAPass)
{
    // A factor of -1 applies one factor to the whole curve, 0 uses the weights of the points.
    // Points are weighted only with "O", and then in mode 2, or in mode 0 as long as the pass is
    // not "final".
    const struct {
        const char *weighton;
        std::int16_t mode;
        const char *passkind;
        std::int16_t factor;
    } rows[] = {
        {"O", 2, "", 0},  {"O", 0, "", 0},       {"O", 0, "final", -1},
        {"O", 1, "", -1}, {"n", 2, "final", -1}, {"O", 2, "final", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.weighton) + " " + std::to_string(row.mode) + " " + row.passkind);
        cv.weighton = QLatin1String(row.weighton);
        pf.passkind = QLatin1String(row.passkind);
        plot::curves::setweightmode(row.mode);
        EXPECT_EQ(cv.usecurvefactor, row.factor);
    }
}

TEST_F(Aids, TheLastPointWithoutAWeightRecordTakesTheCurveFactor)
{
    points({{10, 20, 30}});
    cv.ycoef[1] = 4;
    // Differs from ycoef on purpose of the checks: the curve factor expected below is 4, from
    // ycoef, not this 9.
    cv.curveweight[1] = 9;
    cv.weighttab.redim({2, 2, 1, 1});
    cv.maxweights = 2;
    cv.loadedweights[1] = 1;
    // In weighttab the first index is 1 for the abscissa and 2 for the weight, and the second is
    // the record. This record says 0.5 from x = 1 on; the one added later says 2 from x = 3.
    cv.weighttab(1, 1, 1, 1) = 1;
    cv.weighttab(2, 1, 1, 1) = 0.5f;
    cv.usecurvefactor = 0;
    at(1, 1);
    EXPECT_EQ(plot::curves::weightfactor(1, 1), 0.5f);
    at(1, 2);
    EXPECT_EQ(plot::curves::weightfactor(1, 2), 0.5f) << "the weight holds from its abscissa on";
    at(1, 3);
    EXPECT_EQ(plot::curves::weightfactor(1, 3), 4) << "the last point has no record of its own";
    cv.weighttab(1, 2, 1, 1) = 3;
    cv.weighttab(2, 2, 1, 1) = 2;
    cv.loadedweights[1] = 2;
    EXPECT_EQ(plot::curves::hasweightat(1, 3), 1);
    EXPECT_EQ(plot::curves::weightfactor(1, 3), 2);
    // -1 bypasses the records: point 2 now gives the curve factor 4 instead of 0.5.
    cv.usecurvefactor = -1;
    EXPECT_EQ(plot::curves::weightfactor(1, 2), 4);
}

TEST_F(Aids, RunningTotalsGoOnAcrossABlockEnd)
{
    answer("ok");  // message 749
    // A block holds 32766 points, so 32770 points leave four in block 2, and their totals run from
    // 32767 to 32770.
    std::vector<float> ones(32770, 1.0f);
    points({ones, {-1, -2}});
    pf.plotheight = 400;
    pf.sizefactor = 1;
    cv.curgraph = 2;
    plot::curves::runningtotals();
    EXPECT_EQ(cv.usecurvefactor, -1);
    EXPECT_EQ(cv.ycoef[1], 1);
    EXPECT_EQ(float(cv.runtotals(32766, 1, 1)), 32766);
    EXPECT_EQ(float(cv.runtotals(1, 2, 1)), 32767) << "the total does not restart in block 2";
    EXPECT_EQ(float(cv.runtotals(4, 2, 1)), 32770);
    EXPECT_EQ(float(cv.runtotals(2, 1, 2)), -3);
    // The extreme is the largest total of every point, 32770.
    EXPECT_EQ(pf.plottop, 16);
    // The height left under the top margin of 16 is divided by the largest total, and the result
    // is also stored for the current graph, number 2.
    EXPECT_DOUBLE_EQ(pf.sc.yscale, (400.0 - 16) / 32770);
    EXPECT_DOUBLE_EQ(pf.winyscale[2], pf.sc.yscale);
}

TEST_F(Aids, NegativeTotalsTakeTheScaleFromTheUpperBound)
{
    // The totals are -2 and -5. The bound -1 puts the origin at 1, so the scale is (116 - 16) / (5
    // - 1) = 25 units, taken from absolute values.
    points({{-2, -3}});
    pf.plotheight = 116;
    pf.sizefactor = 1;
    pf.sc.yshift = QStringLiteral("O");
    pf.ploty2 = -1;
    plot::curves::runningtotals();
    EXPECT_EQ(pf.yorigin, 1);
    EXPECT_DOUBLE_EQ(pf.sc.yscale, 100.0 / (5 - 1));
}

TEST_F(Aids, ADivisionByZeroAsksFirst)
{
    // Totals 1 then 3 with the origin at 3: the span of the scale is 0.
    const struct {
        const char *name;
        const char *first, *handler;
        const char *cancel;
        double scale;
    } rows[] = {
        {"yes to 211 quits", "yes", nullptr, "O", 7},
        {"no to 211, yes to the handler keeps the scale", "no", "yes", "N", 7},
        {"no to 211, no to the handler cancels", "no", "no", "O", 7},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Messages and curve state are cleared for each row, so a cancel flag or totals from the
        // row before cannot decide the outcome.
        messages::ops = {};
        cv = {};
        points({{1, 2}});
        // A marker: no row may store a new scale after the failed division, so all three expect 7
        // again and differ only in the cancel flag.
        pf.sc.yscale = 7;
        pf.plotheight = 100;
        pf.sc.yshift = QStringLiteral("O");
        pf.ploty1 = -3;
        answer(row.first);
        if (row.handler)
            answer(row.handler);
        plot::curves::runningtotals();
        EXPECT_EQ(messages::ops.cancelflag, QLatin1String(row.cancel));
        EXPECT_DOUBLE_EQ(pf.sc.yscale, row.scale);
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

TEST_F(Aids, CumulCurvesOutsideTheTableAreNone)
{
    EXPECT_EQ(plot::curves::iscumulcurve(1), 0) << "never dimensioned";
    // The table covers curves 1 to 3. Curves 0 and 4 lie outside it and must give 0 rather than an
    // index error.
    cv.cumulcurves.redim(1, 3);
    cv.cumulcurves[2] = 1;
    EXPECT_EQ(plot::curves::iscumulcurve(2), 1);
    EXPECT_EQ(plot::curves::iscumulcurve(3), 0);
    EXPECT_EQ(plot::curves::iscumulcurve(4), 0);
    EXPECT_EQ(plot::curves::iscumulcurve(0), 0);
}

TEST_F(Aids, TheStackedBaseIsTheTopOfAnEarlierCurveAtTheSameWindowX)
{
    points({{1, 1, 1}, {1, 1}, {1, 1, 1}});
    pf.plotbottom = 300;
    // Window x of the points: curve 1 at 10, 20, 30; curve 2 at 20, 40.
    const float winx[][3] = {{10, 20, 30}, {20, 40, 0}, {30, 50, 40}};
    for (int c = 1; c <= 3; ++c)
        for (int k = 1; k <= 3; ++k)
            cv.winptx(k, 1, c) = winx[c - 1][k - 1];
    // The tops sit at curve 3's own points. A match in window x with an earlier curve only decides
    // whether such a top is used: x = 30 matches curve 1 and gives 101, 40 matches curve 2 and
    // gives 103, while 50 matches nothing and falls back to plotbottom, 300.
    for (int k = 1; k <= 3; ++k)
        cv.stacktop(k, 1, 3) = float(100 + k);
    const float expected[] = {101, 300, 103};
    at(1, 1);
    EXPECT_EQ(plot::curves::stackbase(1), 300) << "curve 1 stands on the base line";
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        at(3, k);
        EXPECT_EQ(plot::curves::stackbase(3), expected[k - 1]);
    }
    // A new pass whose window x moved finds the new positions.
    cv.winptx(2, 1, 1) = 50;
    at(3, 2);
    EXPECT_EQ(plot::curves::stackbase(3), 102);
}

TEST_F(Aids, ThePaletteEntryOfACurve)
{
    cv.curvepal.redim(0, 140);
    cv.reccolor.redim(0, 140);
    cv.reccolor[3] = 77;
    const struct {
        const char *name;
        std::int16_t coloropt;
        const char *bw;
        int c;
        std::int16_t entry;
    } rows[] = {
        {"curve number", 0, "", 3, 3}, {"recorded colour", 1, "", 3, 77},
        {"black and white", 1, "O", 3, 0}, {"beyond the palette", 0, "", 140, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        cv.coloropt = row.coloropt;
        cv.blackwhite = QLatin1String(row.bw);
        EXPECT_EQ(plot::curves::curvepalidx(row.c), row.entry);
    }
    // The black and white row returned 0, yet the table still holds the recorded colour for curve
    // 3; the last row touches only curve 140.
    EXPECT_EQ(cv.curvepal[3], 77) << "the entry in force is kept in black and white too";
}

} // namespace
} // namespace curvestest
