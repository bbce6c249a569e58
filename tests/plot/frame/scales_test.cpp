// The x and y scales: the modes of the x scale and their failures, the x
// bounds of a run of curves, the y modes, the messages of an empty range, the
// semilogarithmic question answered by script and the loaded values kept
// through it, the zoom record and the curve selection.
#include "tests/plot/frame/framefixture.h"
#include "tests/common/writefile.h"

#include "dataset/filetable.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "platform/files/bytes.h"
#include "platform/runtime/vberror.h"
#include "plot/frame/links.h"
#include "plot/frame/scales.h"
#include "shell/shellcmds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using frametest::Frame;
using plot::curves::cv;
using plot::frame::pf;

struct Point {
    float x, y;
};

// Puts the curves in memory as the pipeline loads them, curve c in block 1
// (and further blocks for more than 32766 points), with factor 1.
void loadcurves(const std::vector<std::vector<Point>> &curves)
{
    const int n = int(curves.size());
    std::size_t most = 1;
    for (const auto &c : curves)
        most = std::max(most, c.size());
    const int blocks = int((most - 1) / plot::curves::BlockPoints + 1);
    const int offsets = int(std::min<std::size_t>(most, plot::curves::BlockPoints));
    cv.pointtab.redim({2, offsets, blocks, n});
    cv.inzoom.redim({offsets, blocks, n});
    cv.ynegpoint.redim({offsets, blocks, n});
    cv.curvepoints.redim(0, n);
    cv.curveweight.redim(0, n);
    cv.ycoef.redim(0, n);
    dataset::ds.ncurves = std::int16_t(n);
    cv.totalpoints = 0;
    for (int c = 1; c <= n; ++c) {
        const auto &points = curves[c - 1];
        cv.curvepoints[c] = std::int32_t(points.size());
        cv.curveweight[c] = 1;
        cv.totalpoints += std::int32_t(points.size());
        for (std::size_t k = 1; k <= points.size(); ++k) {
            const int block = int((k - 1) / plot::curves::BlockPoints + 1);
            const int offset = int(k - (block - 1) * plot::curves::BlockPoints);
            cv.pointtab(1, offset, block, c) = points[k - 1].x;
            cv.pointtab(2, offset, block, c) = points[k - 1].y;
        }
    }
}

std::vector<Point> ys(std::initializer_list<float> values)
{
    std::vector<Point> points;
    float x = 1;
    for (float y : values)
        points.push_back({x++, y});
    return points;
}

class Scales : public Frame {
protected:
    void SetUp() override
    {
        Frame::SetUp();
        plot::frame::scalelinks = {};
        shell::cmds = {};
        cv.curgraph = 3;
        pf.plotwidth = 800;
        pf.sc.labelchars = 5;
        pf.sc.thickness = 2;
        pf.sc.infoaxes = QStringLiteral("O");
        pf.sc.plotfill = 0.95f;
        pf.plotheight = 300;
        pf.sizefactor = 1;
        pf.plottop = 0;
        pf.sc.semilogasked = QStringLiteral("n");
    }
    void TearDown() override
    {
        plot::frame::scalelinks = {};
        shell::cmds = {};
        Frame::TearDown();
    }

    void yscale(std::initializer_list<float> values)
    {
        loadcurves({ys(values)});
        float none = 0;
        plot::frame::echelley(pf.ploty1, pf.ploty2, none);
    }
    void click(const char *button)
    {
        ui::Script::instance().queue(QStringLiteral("click showsel4.") + QLatin1String(button));
    }
};

TEST_F(Scales, XScaleInItsThreeModes)
{
    const struct {
        const char *name;
        float x1, x2;
        const char *shift, *atmin;
        float shiftval;
        int curves, thickness;
        const char *histo;
        float origin;
        double scale;
    } rows[] = {
        {"from 2 up, no change of variable", 2, 10, "n", "n", 0, 1, 2, "", 0, 722.0 / 10},
        {"both shift flags", 2, 10, "o", "O", 0, 1, 2, "", -2, 722.0 / 8},
        {"shift by a value", 2, 10, "O", "N", 1, 1, 2, "", -1, 722.0 / 9},
        {"up to 0, origin at the upper bound", -7, -3, "O", "O", 0, 1, 2, "", 3,
         (800 - (plot::frame::countdigits(5) + 2) * 8 - 13 - 2) / 4.0},
        {"across 0", -3, 5, "n", "n", 0, 1, 2, "", 0, ((800 - 29) * 0.95 - 2) / 8},
        {"vertical bars of three curves", 0, 8, "n", "n", 0, 3, 4, "O", 0, (800 - 76 - 12) / 8.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.plotx1 = row.x1;
        pf.plotx2 = row.x2;
        pf.sc.xshift = QString::fromLatin1(row.shift);
        pf.sc.xorgatmin = QString::fromLatin1(row.atmin);
        pf.sc.xshiftval = row.shiftval;
        pf.sc.thickness = std::int16_t(row.thickness);
        pf.sc.histdir = QStringLiteral("histvert");
        options::plotopts.histoplot = QString::fromLatin1(row.histo);
        dataset::ds.ncurves = std::int16_t(row.curves);
        float none = 0;
        plot::frame::echellex(none);
        EXPECT_FLOAT_EQ(pf.xorigin, row.origin);
        EXPECT_NEAR(pf.sc.xscale, row.scale, 1e-4);
        EXPECT_EQ(pf.sc.winxscale[3], pf.sc.xscale);
        EXPECT_EQ(pf.sc.xscale0, pf.sc.xscale);
        EXPECT_FLOAT_EQ(pf.sc.graphxmax[3], row.x2);
        EXPECT_EQ(pf.stageen, QStringLiteral("scales reckoning"));
    }
    EXPECT_NEAR(pf.sc.xscale, 712.0 / 8, 1e-9) << "the bars take 3 x 4 units";
    EXPECT_FLOAT_EQ(plot::frame::negativeshare(800, -3, 5), 293);
    EXPECT_FLOAT_EQ(plot::frame::negativeshare(600, -2, 6), 149);
}

TEST_F(Scales, EmptyXRangeFailsAndKeepsTheWindowTables)
{
    for (float x : {5.0f, 0.0f}) {
        SCOPED_TRACE(x);
        messages::ops = {};
        pf.plotx1 = pf.plotx2 = x;
        pf.sc.xshift = pf.sc.xorgatmin = QString::fromLatin1(x == 0 ? "n" : "O");
        pf.sc.winxscale[3] = 3.5;
        pf.sc.xscale = 1.25;
        answer("ok");
        float none = 0;
        plot::frame::echellex(none);
        EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
        EXPECT_EQ(pf.sc.winxscale[3], 3.5);
        EXPECT_EQ(pf.sc.xscale, 1.25);
        EXPECT_FLOAT_EQ(pf.sc.graphxmax[3], 0);
    }
}

TEST_F(Scales, ZoomXScaleGoesToTheZoomRecord)
{
    pf.sc.xshift = pf.sc.xorgatmin = QStringLiteral("O");
    pf.sc.winxscale[3] = 7;
    options::plotopts.histoplot = QStringLiteral("O");
    pf.sc.histdir = QStringLiteral("histvert");
    dataset::ds.ncurves = 4;
    double lo = 10, hi = 20;
    plot::frame::echellexzoom(lo, hi);
    EXPECT_FLOAT_EQ(pf.xorigin, -10);
    EXPECT_NEAR(pf.sc.zoomxscale, 724.0 / 10, 1e-9) << "no bar room in a zoom";
    EXPECT_FLOAT_EQ(pf.sc.zoomxmax, 20);
    EXPECT_EQ(pf.sc.zoompending, QStringLiteral("o"));
    EXPECT_EQ(pf.sc.winxscale[3], 7);

    // Across 0 the zoom's origin is 0 as its scale assumes, not the last one.
    lo = -4;
    hi = 4;
    plot::frame::echellexzoom(lo, hi);
    EXPECT_FLOAT_EQ(pf.xorigin, 0);
    EXPECT_NEAR(pf.sc.zoomxscale, (800 - 29) * 0.95 / 8, 1e-4);
}

TEST_F(Scales, XRangeOfARunOfCurves)
{
    loadcurves({{{1, 0}, {9, 0}}, {{4, 0}, {3, 0}}, {{-2, 0}, {6, 0}}, {{50, 0}}, {{-60, 0}}});
    plot::frame::findxrange(2, 3);
    EXPECT_FLOAT_EQ(pf.plotx1, -2);
    EXPECT_FLOAT_EQ(pf.plotx2, 6);
    plot::frame::findxrange(4, 0);
    EXPECT_FLOAT_EQ(pf.plotx1, 50);
    EXPECT_FLOAT_EQ(pf.plotx2, 50);
}

TEST_F(Scales, YScaleInItsThreeModes)
{
    const struct {
        const char *name;
        float y1, y2;
        const char *shift;
        float origin, top;
        double scale;
    } rows[] = {
        {"mode a", 0, 40, "n", 0, 16, 7.05},
        {"mode c, origin 0 even with the shift", -4, 6, "O", 0, 24, 27.4},
        {"mode b with the shift", -30, -10, "O", 10, 16, 14.1},
        {"mode b without the shift", -30, -10, "n", 0, 16, 282 / 30.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.plottop = 0;
        pf.sc.yshift = QString::fromLatin1(row.shift);
        yscale({row.y2, row.y1, (row.y1 + row.y2) / 2});
        EXPECT_FLOAT_EQ(pf.ploty1, row.y1);
        EXPECT_FLOAT_EQ(pf.ploty2, row.y2);
        EXPECT_FLOAT_EQ(pf.yorigin, row.origin);
        EXPECT_FLOAT_EQ(pf.plottop, row.top);
        EXPECT_NEAR(pf.sc.yscale, row.scale, 1e-9);
        EXPECT_EQ(pf.winyscale[3], pf.sc.yscale);
        EXPECT_FLOAT_EQ(pf.winyorigin[3], row.origin);
        EXPECT_FLOAT_EQ(pf.sc.graphymax[3], row.y2);
        EXPECT_FLOAT_EQ(pf.sc.winplottop[3], row.top);
    }
}

// Every y 0: message 210, then the layout of a set of y 0 to 1, margins,
// scale and window record alike.
TEST_F(Scales, AllZeroOrdinatesShowMessage210AndLayOutAsZeroToOne)
{
    pf.plottop = 0;
    pf.winyorigin[3] = 4;
    yscale({1, 0, 0.5f});
    const float top = pf.plottop;
    const double scale = pf.sc.yscale;
    pf.plottop = 0;
    pf.winyorigin[3] = 4;
    answer("ok");
    yscale({0, 0, 0});
    EXPECT_FLOAT_EQ(pf.ploty1, 0);
    EXPECT_FLOAT_EQ(pf.ploty2, 1);
    EXPECT_FLOAT_EQ(pf.plottop, top);
    EXPECT_GT(top, 0) << "the title band stays above the plot area";
    EXPECT_DOUBLE_EQ(pf.sc.yscale, scale);
    EXPECT_EQ(pf.winyscale[3], scale);
    EXPECT_FLOAT_EQ(pf.winyorigin[3], 0);
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("N"));
}

TEST_F(Scales, EmptyShiftedRangeAsksMessage211)
{
    pf.sc.yshift = QStringLiteral("O");
    answer("yes");
    yscale({5, 5});
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
    EXPECT_EQ(messages::ops.opcount, 1);

    // No goes on to the division by the empty range, for the caller's handler.
    messages::ops = {};
    answer("no");
    try {
        yscale({5, 5});
        ADD_FAILURE() << "no error";
    } catch (const runtime::vberror &error) {
        EXPECT_EQ(error.number(), runtime::err::DivisionByZero);
    }
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("N"));
}

TEST_F(Scales, CancelStopsALongScanAtOnce)
{
    std::vector<Point> points;
    for (int k = 1; k <= 12000; ++k)
        points.push_back({float(k), float(k % 7)});
    int seen = 0;
    // Points of weights of their own: the hook is asked at every point.
    plot::frame::scalelinks.curvefactor = [](int) { return std::optional<float>(); };
    plot::frame::scalelinks.weightfactor = [&seen](int, std::int32_t k) {
        ++seen;
        if (k == 100)
            messages::setcancel();
        return 1.0f;
    };
    pf.sc.yscale = 0.5;
    loadcurves({points});
    float none = 0;
    plot::frame::echelley(pf.ploty1, pf.ploty2, none);
    EXPECT_EQ(seen, 100);
    EXPECT_EQ(pf.sc.yscale, 0.5);
    EXPECT_FLOAT_EQ(pf.ploty2, 6) << "the bounds measured so far";
}

// A cancel while the progress turn lets the events run stops the scan of a
// curve of one factor before its next point.
TEST_F(Scales, CancelDuringTheProgressTurnStopsAOneFactorScan)
{
    std::vector<Point> points;
    for (int k = 1; k <= 12000; ++k)
        points.push_back({float(k), float(50 + k % 7)});
    int turns = 0;
    plot::frame::scalelinks.showprogress = [&turns](std::int32_t, std::int32_t, std::int32_t, std::int16_t) {
        ++turns;
        messages::setcancel();
    };
    loadcurves({points});
    pf.sc.curveymax.redim(0, 1);
    pf.sc.curveymax[1] = 99;
    float none = 0;
    plot::frame::echelley(pf.ploty1, pf.ploty2, none);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
    EXPECT_LT(pf.sc.curveymax[1], -1e38f) << "no point measured";
    EXPECT_EQ(cv.curpoint, 1);
}

// A curve whose points all take its one factor is scanned with that factor
// read once, never the per-point hook, and gives the bounds and scale of
// the per-point walk, across blocks and inside the zoom.
TEST_F(Scales, AOneFactorScanGivesTheBoundsOfThePerPointWalk)
{
    std::vector<Point> longcurve;
    for (int k = 1; k <= 40000; ++k)
        longcurve.push_back({float(k), float(50 + k % 97) + (k == 33000 ? 400.0f : 0.0f)});
    const auto factorof = [](int c) { return c == 2 ? 3.0f : 1.0f; };
    struct Result {
        double lo, hi, scale;
        std::vector<float> mins, maxs;
    };
    const auto scan = [&](bool zoom, bool onefactor, int &perpoint, int &percurve) {
        loadcurves({longcurve, ys({60, 70, 80, 90, 100})});
        for (int k = 1; k <= 40000; k += 2)
            cv.inzoom((k - 1) % plot::curves::BlockPoints + 1, (k - 1) / plot::curves::BlockPoints + 1, 1) = 1;
        cv.inzoom(2, 1, 2) = 1;
        plot::frame::scalelinks.curvefactor = [&, onefactor](int c) {
            ++percurve;
            return onefactor ? std::optional<float>(factorof(c)) : std::nullopt;
        };
        plot::frame::scalelinks.weightfactor = [&](int c, std::int32_t) {
            ++perpoint;
            return factorof(c);
        };
        pf.sc.curveymin.redim(0, 2);
        pf.sc.curveymax.redim(0, 2);
        Result r;
        if (zoom) {
            r.lo = r.hi = 60;
            plot::frame::echelleyzoom(r.lo, r.hi);
            r.scale = pf.sc.zoomyscale;
        } else {
            float none = 0;
            plot::frame::echelley(pf.ploty1, pf.ploty2, none);
            r.lo = pf.ploty1;
            r.hi = pf.ploty2;
            r.scale = pf.sc.yscale;
        }
        r.mins = {pf.sc.curveymin[1], pf.sc.curveymin[2]};
        r.maxs = {pf.sc.curveymax[1], pf.sc.curveymax[2]};
        return r;
    };
    for (bool zoom : {false, true}) {
        SCOPED_TRACE(zoom ? "zoom" : "full");
        int perpoint = 0, percurve = 0;
        const Result walked = scan(zoom, false, perpoint, percurve);
        EXPECT_EQ(perpoint, 40005);
        perpoint = percurve = 0;
        const Result scanned = scan(zoom, true, perpoint, percurve);
        EXPECT_EQ(perpoint, 0);
        EXPECT_EQ(percurve, 2);
        EXPECT_EQ(scanned.lo, walked.lo);
        EXPECT_EQ(scanned.hi, walked.hi);
        EXPECT_EQ(scanned.scale, walked.scale);
        EXPECT_EQ(scanned.mins, walked.mins);
        EXPECT_EQ(scanned.maxs, walked.maxs);
        // The spike of point 33000 lies outside the zoom; point 2 of curve 2,
        // 70 by its factor 3, inside.
        EXPECT_FLOAT_EQ(float(scanned.hi), zoom ? 210.0f : 470.0f);
    }
}

TEST_F(Scales, SemilogAnswerPutsTheLargestValueOnTheTop)
{
    click("commande2");
    yscale({2, 3000});
    EXPECT_EQ(pf.semilogmode, QStringLiteral("semilog"));
    EXPECT_EQ(pf.sc.semilogasked, QStringLiteral("o"));
    EXPECT_EQ(pf.ydigits, 8);
    EXPECT_NEAR(pf.sc.yscale, 282 / std::log(3000.0), 1e-4);
    EXPECT_NEAR(pf.ploty2 * pf.sc.yscale, 282, 1e-3) << "the top point on the top of the area";
    EXPECT_EQ(companion::selectionwindow(), nullptr);
    EXPECT_EQ(pf.selopen, QStringLiteral("n"));

    // A second computation asks nothing (the script has no answer queued).
    float none = 0;
    plot::frame::echelley(pf.ploty1, pf.ploty2, none);
    EXPECT_NEAR(pf.sc.yscale, 282 / std::log(3000.0), 1e-4);
    EXPECT_FLOAT_EQ(cv.pointtab(2, 2, 1, 1), 3000);
    EXPECT_FLOAT_EQ(plot::frame::ploty(2, 1, 1), std::log(3000.0f));
}

TEST_F(Scales, LoadedOnesAndMinusOnesSurviveTheLogarithms)
{
    click("commande2");
    loadcurves({ys({0, 1, -1, 5000})});
    float none = 0;
    for (int run = 0; run < 3; ++run)
        plot::frame::echelley(pf.ploty1, pf.ploty2, none);
    const float loaded[] = {0, 1, -1, 5000};
    const std::int16_t negative[] = {0, 0, -1, 0};
    const float logs[] = {0, 0, 0, std::log(5000.0f)};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cv.pointtab(2, k, 1, 1), loaded[k - 1]);
        EXPECT_EQ(cv.ynegpoint(k, 1, 1), negative[k - 1]);
        EXPECT_FLOAT_EQ(plot::frame::ploty(k, 1, 1), logs[k - 1]);
    }
    EXPECT_EQ(pf.y1neg, -1);
    EXPECT_EQ(pf.y2neg, 0);
    EXPECT_FLOAT_EQ(pf.yorigin, 0);
    EXPECT_NEAR(pf.sc.yscale, (300 - 24 - 2) / std::log(5000.0), 1e-4);
}

TEST_F(Scales, SemilogAbandonCancels)
{
    click("commande3");
    yscale({2, 3000});
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
    EXPECT_EQ(pf.sc.semilogasked, QStringLiteral("n"));
    EXPECT_TRUE(pf.semilogmode.isEmpty());
    EXPECT_EQ(pf.selopen, QStringLiteral("o")) << "left as it is";
    std::int16_t work = 0;
    companion::showsel(0, 0, 0, 0, work);
}

TEST_F(Scales, LinearAnswerReadsTheDigitsBack)
{
    QTemporaryDir dir;
    dataset::ds.setfile3 = dir.filePath(QStringLiteral("set3"));
    dataset::generalrec general;
    general.ydigits = 4;
    QByteArray bytes;
    files::ByteWriter out(bytes);
    dataset::write(out, general);
    ASSERT_NO_FATAL_FAILURE(testenv::writefile(dataset::ds.setfile3, bytes));

    pf.ydigits = 5;
    click("commande1");
    yscale({2, 3000});
    dataset::closefile(0);
    EXPECT_EQ(pf.ydigits, 4);
    EXPECT_TRUE(pf.semilogmode.isEmpty());
    EXPECT_NEAR(pf.sc.yscale, 282 / 3000.0, 1e-9);
}

TEST_F(Scales, FractionsRuleLogarithmsOutWithOneNotice)
{
    answer("ok");
    yscale({0.5, 2, 3000});
    float none = 0;
    plot::frame::echelley(pf.ploty1, pf.ploty2, none);
    EXPECT_EQ(pf.sc.lowyshown, QStringLiteral("o"));
    EXPECT_EQ(pf.sc.semilogasked, QStringLiteral("n"));
    EXPECT_TRUE(pf.semilogmode.isEmpty());
}

TEST_F(Scales, ZoomFillsItsRecordAndLeavesTheWindowAlone)
{
    loadcurves({ys({1, 3, 9, 40})});
    cv.inzoom(2, 1, 1) = 1;
    cv.inzoom(3, 1, 1) = 1;
    pf.winyscale[3] = 9;
    pf.winyorigin[3] = 7;
    pf.sc.yshift = QStringLiteral("O");
    pf.sc.ybarroom = 6;  // the zoom keeps the last y scale's bar room
    double lo = 2, hi = 5;
    plot::frame::echelleyzoom(lo, hi);
    EXPECT_EQ(hi, 9) << "widened to the points inside";
    EXPECT_EQ(lo, 2);
    EXPECT_FLOAT_EQ(pf.sc.zoomyorigin, -2);
    EXPECT_FLOAT_EQ(pf.sc.zoomymax, 9);
    EXPECT_NEAR(pf.sc.zoomyscale, (300 - 16 - 6) / 7.0, 1e-9);
    EXPECT_EQ(pf.sc.yscale, pf.sc.zoomyscale);
    EXPECT_EQ(pf.sc.zoomyshift, QStringLiteral("O"));
    EXPECT_FLOAT_EQ(pf.sc.zoomplotheight, 300);
    EXPECT_EQ(pf.winyscale[3], 9);
    EXPECT_FLOAT_EQ(pf.winyorigin[3], 7);
}

// The zoom's band test compares the curves that have a point in the zoom:
// one curve of two in the rectangle, its values close together, asks
// nothing; two curves in it, far apart, ask whether to use logarithms.
TEST_F(Scales, ZoomComparesOnlyTheCurvesWithAPointInIt)
{
    const struct {
        const char *name;
        std::vector<int> inzoomB;  // the points of the second curve inside
        bool asked;
    } rows[] = {
        {"the top of the first curve only", {}, false},
        {"both curves, their magnitudes far apart", {1, 2}, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        pf.sc.semilogasked = QStringLiteral("n");
        pf.semilogmode.clear();
        loadcurves({ys({10, 40, 8808, 9500, 9918}), ys({2, 3, 30, 60, 70})});
        for (int k = 3; k <= 5; ++k)
            cv.inzoom(k, 1, 1) = 1;
        for (int k : row.inzoomB)
            cv.inzoom(k, 1, 2) = 1;
        if (row.asked)
            click("commande2");  // logarithms
        double lo = 7816, hi = 10090;
        plot::frame::echelleyzoom(lo, hi);
        EXPECT_EQ(pf.sc.semilogasked, QString::fromLatin1(row.asked ? "o" : "n"));
        EXPECT_EQ(pf.semilogmode, QString::fromLatin1(row.asked ? "semilog" : ""));
        EXPECT_TRUE(ui::Script::instance().idle()) << "the axis question's answer left unused";
    }
}

TEST_F(Scales, ZoomAcrossZeroSetsTheOriginItsScaleAssumes)
{
    loadcurves({ys({-3, 5})});
    cv.inzoom(1, 1, 1) = 1;
    cv.inzoom(2, 1, 1) = 1;
    pf.yorigin = 12;
    pf.sc.ybarroom = 2;
    double lo = -1, hi = 1;
    plot::frame::echelleyzoom(lo, hi);
    EXPECT_FLOAT_EQ(pf.yorigin, 0);
    EXPECT_NEAR(pf.sc.zoomyscale, (300 - 24 - 2) / 8.0, 1e-9);
}

TEST_F(Scales, SelectionRescansOnlyItsCurves)
{
    loadcurves({ys({1, 2}), ys({3, 4}), ys({5, 6}), ys({7, 8}), ys({9, 10})});
    std::vector<int> visited;
    plot::frame::scalelinks.curvefactor = [](int) { return std::optional<float>(); };
    plot::frame::scalelinks.weightfactor = [&visited](int c, std::int32_t) {
        visited.push_back(c);
        return 1.0f;
    };
    pf.sc.curveymin.redim(0, 5);
    pf.sc.curveymax.redim(0, 5);
    for (int c = 1; c <= 5; ++c) {
        pf.sc.curveymin[c] = float(c);
        pf.sc.curveymax[c] = float(c) + 1;
    }
    plot::frame::echelleyopt(2, 3);
    EXPECT_EQ(visited, (std::vector<int>{2, 2, 3, 3}));
    EXPECT_FLOAT_EQ(pf.ploty1, 3);
    EXPECT_FLOAT_EQ(pf.ploty2, 6);
    EXPECT_FLOAT_EQ(pf.sc.curveymin[1], 1) << "kept from before";
    EXPECT_FLOAT_EQ(pf.sc.curveymax[2], 4);
    EXPECT_EQ(pf.winyscale[3], pf.sc.yscale);
    EXPECT_NEAR(pf.sc.yscale, 282 / 6.0, 1e-9);
}

} // namespace

namespace {

TEST_F(Scales, TenfoldJumpIsNotifiedInLargeSetsOnly)
{
    for (int total : {2001, 2000}) {
        SCOPED_TRACE(total);
        std::vector<Point> points;
        for (int k = 1; k <= total; ++k)
            points.push_back({float(k), k < total / 2 ? 1.0f : 20.0f});
        if (total > 2000)
            answer("ok");  // the one notice; a second box would find no answer
        loadcurves({points});
        float none = 0;
        plot::frame::echelley(pf.ploty1, pf.ploty2, none);
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_FLOAT_EQ(pf.ploty2, 20);
    }
}

} // namespace

namespace {

TEST_F(Scales, ShortcutsOfTheModulesAndTheWeightedPass)
{
    // A module whose bounds are given: no scan, the scale from the bounds.
    loadcurves({ys({1, 5000})});
    shell::shell.modword = QStringLiteral("progsuit5");
    pf.ploty1 = 0;
    pf.ploty2 = 40;
    float none = 0;
    plot::frame::echelley(pf.ploty1, pf.ploty2, none);
    EXPECT_FLOAT_EQ(pf.ploty2, 40);
    EXPECT_NEAR(pf.sc.yscale, 7.05, 1e-9);

    // A weighted pass keeps its scales; the curve factors become 1.
    shell::shell.modword.clear();
    pf.weightpasses = 1;
    cv.curveweight[1] = 3;
    pf.sc.yscale = 0.25;
    pf.sc.runon = QStringLiteral("x");
    plot::frame::echelley(pf.ploty1, pf.ploty2, none);
    EXPECT_EQ(pf.sc.yscale, 0.25);
    EXPECT_EQ(cv.ycoef[1], 1);
    EXPECT_TRUE(pf.sc.runon.isEmpty());
}

} // namespace

namespace {

TEST_F(Scales, EmptySemilogRangeOverAZeroOriginIsADivisionByZero)
{
    // Every value 1: logarithm 0 at both bounds, the origin 0.
    pf.semilogmode = QStringLiteral("semilog");
    pf.sc.semilogasked = QStringLiteral("o");
    answer("no");
    try {
        yscale({1, 1});
        ADD_FAILURE() << "no error";
    } catch (const runtime::vberror &error) {
        EXPECT_EQ(error.number(), runtime::err::DivisionByZero);
    }
    EXPECT_FLOAT_EQ(cv.pointtab(2, 1, 1, 1), 1);
}

} // namespace

namespace {

// The notice of tenfold jumps lists, in the order of the points, every
// point that took a bound ten times past the one before it, with that
// bound and the one it replaced; a bound that moves less, or a point
// outside the zoom, gives no line. The same through the scan of one factor
// a curve and the walk of a weight a point, points at the first and last
// of the scan's slices of 1,024 among them.
TEST_F(Scales, TenfoldJumpsAreListedInTheOrderOfThePoints)
{
    std::vector<Point> first(2001, Point{0, 2});
    first[999].y = 40;      // 20 times 2
    first[1024].y = 0.125f; // a sixteenth of 2, first of the second slice
    first[2000].y = 500;    // 12.5 times 40, the last point
    std::vector<Point> second(1500, Point{0, 1});  // taken 3 times
    second[4].y = 0.015625f;    // 0.046875, 0.375 times 0.125: no line
    second[6].y = 1000;         // 3000, 6 times 500: no line
    second[1200].y = 20000;     // 60000, 20 times 3000, in a slice where the least stays
    const auto line = [](int which, int c, int k, const char *bound, const char *before) {
        return u'\n' + messages::msgtext(which) + messages::msgtext(925) + u' ' + messages::msgtext(577)
               + QString::number(c) + QStringLiteral(" point : ") + QString::number(k) + u' '
               + messages::msgtext(922) + u' ' + QLatin1String(bound) + QStringLiteral(" ; ")
               + QLatin1String(before);
    };
    const QString full = messages::msgtext(919) + line(920, 1, 1000, "40", "2") + line(921, 1, 1025, "0.125", "2")
                         + line(920, 1, 2001, "500", "40") + line(920, 2, 1201, "60000", "3000");
    // In the zoom point 2001 is left out, so 3000 is 75 times 40.
    const QString zoomed = line(920, 1, 1000, "40", "2") + line(921, 1, 1025, "0.125", "2")
                           + line(920, 2, 7, "3000", "40") + line(920, 2, 1201, "60000", "3000");
    for (bool zoom : {false, true}) {
        for (bool onefactor : {true, false}) {
            SCOPED_TRACE(std::string(zoom ? "zoom" : "full") + (onefactor ? ", one factor" : ", a weight a point"));
            ui::Script::instance().reset();
            loadcurves({first, second});
            for (int c = 1; c <= 2; ++c) {
                for (std::int32_t k = 1; k <= cv.curvepoints[c]; ++k) {
                    const int block = (k - 1) / plot::curves::BlockPoints + 1;
                    cv.inzoom(k - (block - 1) * plot::curves::BlockPoints, block, c) = c == 1 && k == 2001 ? 0 : 1;
                }
            }
            plot::frame::scalelinks.curvefactor = [onefactor](int c) {
                return onefactor ? std::optional<float>(c == 2 ? 3.0f : 1.0f) : std::nullopt;
            };
            plot::frame::scalelinks.weightfactor = [](int c, std::int32_t) { return c == 2 ? 3.0f : 1.0f; };
            pf.sc.curveymin.redim(0, 2);
            pf.sc.curveymax.redim(0, 2);
            pf.sc.prevymax = pf.sc.prevymin = 0;
            pf.sc.lowyshown.clear();
            answer("ok");
            answer("ok");  // the notice of fractions, which rule logarithms out
            if (zoom) {
                double lo = 2, hi = 2;
                plot::frame::echelleyzoom(lo, hi);
                EXPECT_EQ(hi, 60000);
            } else {
                float none = 0;
                plot::frame::echelley(pf.ploty1, pf.ploty2, none);
                EXPECT_EQ(pf.ploty2, 60000);
            }
            const auto &boxes = ui::Script::instance().answered();
            ASSERT_EQ(boxes.size(), 2u);
            EXPECT_EQ(boxes[0].caption, messages::msgtext(11));
            EXPECT_EQ(boxes[0].text.toStdString(), (zoom ? zoomed : full).toStdString());
            // The bounds before the last point, which the next scan starts from.
            EXPECT_EQ(pf.sc.prevymax, 60000);
            EXPECT_EQ(pf.sc.prevymin, 0.046875f);
        }
    }
}

} // namespace

namespace {

// The scan of one factor a curve takes each slice's extremes before it
// walks the slice's points; what it leaves (the bounds, the curve's
// extremes, the bounds before the last point) is bit for bit what the walk
// point by point leaves, zeros of either sign, NaNs and infinities among
// the points, in the first or a later slice of 1,024.
TEST_F(Scales, TheOneFactorScanLeavesWhatThePointByPointWalkLeaves)
{
    const float nan = std::nanf(""), inf = INFINITY;
    struct Row {
        const char *name;
        std::vector<std::pair<int, float>> points;  // point, value; the rest 3 and 4
        bool nanslice = false;                      // points 1025 on NaN
    } rows[] = {
        // Lanes of eight: points 1026 and 1033 fall in the second and the
        // first of them, so a zero met later lies in an earlier lane.
        {"zeros of both signs in the first slice", {{2, -0.0f}, {9, 0.0f}}},
        {"zeros of both signs in a later slice, the negative one first", {{1026, -0.0f}, {1033, 0.0f}}},
        {"zeros of both signs in a later slice, the positive one first", {{1026, 0.0f}, {1033, -0.0f}}},
        {"NaNs, a whole slice of them", {{5, nan}, {1100, 9}}, true},
        {"an infinity in a later slice", {{1030, inf}, {1900, 5}}},
        {"a minus infinity and a largest single", {{700, -inf}, {1500, 3.4e38f}}},
    };
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A first curve below zero, so that the second's slices that reach
        // zero move no bound; 2,000 points in all, no jump notice.
        const std::vector<Point> low(10, Point{0, -5});
        std::vector<Point> points(1990, Point{0, 3});
        for (std::size_t k = 0; k < points.size(); k += 3)
            points[k].y = 4;
        for (int k = 1025; row.nanslice && k <= 1990; ++k)
            points[std::size_t(k - 1)].y = nan;
        for (const auto &[k, v] : row.points)
            points[std::size_t(k - 1)].y = v;
        std::vector<std::uint32_t> left[2];
        for (bool onefactor : {false, true}) {
            loadcurves({low, points});
            plot::frame::scalelinks.curvefactor = [onefactor](int) {
                return onefactor ? std::optional<float>(2.0f) : std::nullopt;
            };
            plot::frame::scalelinks.weightfactor = [](int, std::int32_t) { return 2.0f; };
            pf.sc.curveymin.redim(0, 2);
            pf.sc.curveymax.redim(0, 2);
            pf.sc.prevymax = pf.sc.prevymin = 0;
            pf.sc.semilogasked = QStringLiteral("o");  // the axis question already answered
            float none = 0;
            plot::frame::echelley(pf.ploty1, pf.ploty2, none);
            left[onefactor] = {bits(pf.ploty1),          bits(pf.ploty2),          bits(pf.sc.curveymin[1]),
                               bits(pf.sc.curveymax[1]), bits(pf.sc.curveymin[2]), bits(pf.sc.curveymax[2]),
                               bits(pf.sc.prevymin),     bits(pf.sc.prevymax)};
        }
        EXPECT_EQ(left[1], left[0]);
    }
}

} // namespace
