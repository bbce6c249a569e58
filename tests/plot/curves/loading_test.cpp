// The walk of the "L" option: shift, range check, filter, weights, the
// variation staircase, the counts to plot and the variation layout.
#include "tests/plot/curves/curvesfixture.h"
#include "tests/common/recordfile.h"

#include "surfaces/state.h"
#include "plot/window/state.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <vector>

namespace curvestest {
namespace {

using Loading = Curves;
using plot::window::pw;

TEST_F(Loading, TheCurveShiftIsAddedToEveryAbscissa)
{
    writeset({{{5, 1}, {6, 2}}});
    cv.curveshift[1] = 100;
    ASSERT_EQ(plot::curves::allocpoints(cv.nblocks), 1);
    plot::curves::allocsisters(QStringLiteral("L"));
    ASSERT_TRUE(plot::curves::loadpoints());
    EXPECT_EQ(x(1, 1), 105);
    EXPECT_EQ(x(2, 1), 106);
    EXPECT_EQ(y(2, 1), 2);
}

TEST_F(Loading, ValuesOutsideSinglePrecisionAreBroughtIntoRangeAndCounted)
{
    const struct {
        const char *name;
        double x, y;
        float storedx, storedy;
        std::int32_t xcount, ycount;
    } rows[] = {
        {"y above the range", 2, 1e40, 2, 3.402823e38f, 0, 1},
        {"y below the range", 2, -1e40, 2, -3.402823e38f, 0, 1},
        {"x above the range", 1e39, 3, 3.402823e38f, 3, 1, 0},
        {"x vanishing", 1e-50, 3, 0, 3, 1, 0},
        {"y vanishing", 4, -1e-50, 4, 0, 0, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        cv = {};
        pw = {};
        answer("ok");  // message 1345
        ASSERT_TRUE(load({{{1, 1}, {row.x, row.y}}}));
        EXPECT_EQ(x(2, 1), row.storedx);
        EXPECT_EQ(y(2, 1), row.storedy);
        EXPECT_EQ(cv.xclamped, row.xcount);
        EXPECT_EQ(cv.yclamped, row.ycount);
        EXPECT_EQ(surfaces::drz.variationopt, QStringLiteral("n")) << "no variation plot after a clamped value";
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

TEST_F(Loading, DateAbscissaeShowNoRangeMessage)
{
    cv.xdates = QStringLiteral("O");
    ASSERT_TRUE(load({{{1, 1e40}}}));
    EXPECT_EQ(cv.yclamped, 1);
}

TEST_F(Loading, AFilteredLoadPacksTheKeptPointsOfEachCurve)
{
    cv.filteron = QStringLiteral("o");
    cv.filtersel = QStringLiteral("2");
    shell::cmds.filtermode = QStringLiteral("union");
    ASSERT_TRUE(load({{{1, 10, '1'}, {2, 20, '2'}, {3, 30, '3'}, {4, 40, 'o'}, {5, 50, '0'}},
                      {{1, 1, '1'}, {2, 2, '5'}}}));
    EXPECT_EQ(cv.keptpts[1], 3);
    EXPECT_EQ(cv.keptpts[2], 0);
    EXPECT_EQ(cv.curvepoints[1], 3);
    EXPECT_EQ(cv.curvepoints[2], 0);
    EXPECT_EQ(cv.maxpoints, 3);
    EXPECT_EQ(x(1, 1), 2);
    EXPECT_EQ(x(2, 1), 3);
    EXPECT_EQ(x(3, 1), 4) << "code \"o\" is kept whatever the selection";
    EXPECT_EQ(y(4, 1), 0) << "the rest of the row stays 0";
    EXPECT_EQ(y(1, 2), 0);
    EXPECT_EQ(cv.firstkeptcurve, 1);
    EXPECT_EQ(cv.firstkeptpoint, 1);
}

// The room the pipeline reserves is left untouched until the walk reaches
// it; every curve walked then holds all its stored points, those a filter
// left out included, as a table held at once would.
TEST_F(Loading, TheReservedRoomIsHeldByTheWalk)
{
    const Curve longcurve = ramp(20000);
    Curve filtered = ramp(6);
    for (Point &p : filtered)
        p.code = p.x <= 2 ? '2' : '1';
    const struct {
        const char *name;
        bool filter;
        std::vector<Curve> curves;
    } cases[] = {
        {"several blocks of the walk", false, {longcurve, ramp(3)}},
        {"the last points filtered out", true, {filtered}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        cv = {};
        cv.filteron = row.filter ? QStringLiteral("o") : QStringLiteral("n");
        cv.filtersel = QStringLiteral("2");
        shell::cmds.filtermode = QStringLiteral("union");
        writeset(row.curves);
        ASSERT_EQ(plot::curves::allocpoints(cv.nblocks, plot::curves::PointRoom::Reserved), 1);
        for (int c = 1; c <= int(row.curves.size()); ++c) {
            const std::size_t stored = row.curves[std::size_t(c - 1)].size();
            EXPECT_EQ(cv.pointtab.run(1, c).size(), 1u);
            EXPECT_GE(cv.pointtab.run(2, c).capacity(), stored + 1);
        }
        if (!row.filter)
            answer("ok");  // message 749: too many points for the variation plot
        plot::curves::allocsisters(dataset::ds.fileopt);
        ASSERT_TRUE(plot::curves::loadpoints());
        for (int c = 1; c <= int(row.curves.size()); ++c) {
            const std::size_t stored = row.curves[std::size_t(c - 1)].size();
            EXPECT_EQ(cv.pointtab.run(1, c).size(), stored + 1);
            EXPECT_EQ(cv.pointtab.run(2, c).size(), stored + 1);
        }
        if (row.filter) {
            EXPECT_EQ(cv.keptpts[1], 2);
            EXPECT_EQ(y(2, 1), 2);
            EXPECT_EQ(y(3, 1), 0) << "what the filter left out stays 0";
        } else {
            EXPECT_EQ(y(20000, 1), 20000);
            EXPECT_EQ(y(8193, 1), 8193) << "the first point past a hold-ahead step";
            EXPECT_EQ(y(3, 2), 3);
        }
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

// Without a filter the walk appends a slice of points at a time; with a
// filter that keeps every point it stores them one by one. Both leave the
// same runs and the same loop cursor, in reserved and in held room, across
// the pacer's slices and the blocks of 32766 points.
TEST_F(Loading, TheUnfilteredWalkStoresWhatAWalkKeepingEveryPointStores)
{
    Curve noisy;
    for (int k = 1; k <= 40000; ++k)
        noisy.push_back({k * 0.25, std::sin(k * 0.01) * 1e3 + 1.0 / 3, 'o'});
    // The second curve's slices straddle the read blocks of 8,192 records.
    Curve wavy;
    for (int k = 1; k <= 20000; ++k)
        wavy.push_back({k * -0.5, std::cos(k * 0.003) * 1e-20, 'o'});
    const std::vector<Curve> curves = {noisy, wavy, {{7, -2, 'o'}}, {{1, 1, 'o'}, {2, 1e-3, 'o'}, {3, 5, 'o'}}};
    for (const auto room : {plot::curves::PointRoom::Reserved, plot::curves::PointRoom::Held}) {
        SCOPED_TRACE(room == plot::curves::PointRoom::Reserved ? "reserved room" : "held room");
        std::vector<std::vector<float>> runs[2];
        std::vector<int> cursor[2];
        for (const bool filter : {false, true}) {
            cv = {};
            cv.filteron = filter ? QStringLiteral("o") : QStringLiteral("n");
            cv.filtersel = QStringLiteral("2");
            shell::cmds.filtermode = QStringLiteral("union");
            writeset(curves);
            ASSERT_EQ(plot::curves::allocpoints(cv.nblocks, room), 1);
            answer("ok");  // message 749: too many points for the variation plot
            plot::curves::allocsisters(dataset::ds.fileopt);
            ASSERT_TRUE(plot::curves::loadpoints());
            for (int c = 1; c <= int(curves.size()); ++c)
                for (int row = 1; row <= 2; ++row)
                    runs[filter].push_back(cv.pointtab.run(row, c));
            cursor[filter] = {cv.curblock, cv.curpoint, cv.prevblock, cv.prevpoint};
            EXPECT_TRUE(ui::Script::instance().idle());
        }
        EXPECT_EQ(runs[0], runs[1]);
        EXPECT_EQ(cursor[0], cursor[1]);
        EXPECT_EQ(cursor[0], (std::vector<int>{1, 3, 1, 2}));
        EXPECT_EQ(runs[0][1].at(40000), float(std::sin(40000 * 0.01) * 1e3 + 1.0 / 3));
    }
}

// A curve too long for the variation plot is walked a slice at a time: its
// values outside single precision are brought into range and counted as
// one by one.
TEST_F(Loading, ALongCurveBringsItsValuesIntoRangeAndCountsThem)
{
    Curve points = ramp(40000);
    points[999] = {1e39, 3};      // point 1000: x above the range
    points[1023] = {5, -1e40};    // point 1024: y below, the last of a slice
    points[33000] = {1e-50, 1e-50};  // point 33001, in block 2: both vanishing
    points[2047] = {std::nan(""), -std::nan("")};  // point 2048: NaNs, kept as they are
    answer("ok");  // message 749: too many points for the variation plot
    answer("ok");  // message 1345
    ASSERT_TRUE(load({points}));
    EXPECT_EQ(x(1000, 1), 3.402823e38f);
    EXPECT_EQ(y(1000, 1), 3);
    EXPECT_EQ(x(1024, 1), 5);
    EXPECT_EQ(y(1024, 1), -3.402823e38f);
    EXPECT_EQ(x(33001, 1), 0);
    EXPECT_EQ(y(33001, 1), 0);
    EXPECT_EQ(y(40000, 1), 40000);
    EXPECT_TRUE(std::isnan(x(2048, 1)));
    EXPECT_TRUE(std::isnan(y(2048, 1)));
    EXPECT_EQ(cv.xclamped, 2);
    EXPECT_EQ(cv.yclamped, 2);
    EXPECT_TRUE(ui::Script::instance().idle());
}

TEST_F(Loading, WithoutFilterEveryPointIsPlotted)
{
    answer("ok");  // message 749
    ASSERT_TRUE(load({ramp(32767), ramp(3)}));
    EXPECT_EQ(cv.curvepoints[1], 32767);
    EXPECT_EQ(cv.curvepoints[2], 3);
    EXPECT_EQ(cv.maxpoints, cv.blockdim);
    // Point 32767 lies at offset 1 of block 2, the one before it at 32766
    // of block 1.
    EXPECT_EQ(float(cv.pointtab(2, 1, 2, 1)), 32767);
    EXPECT_EQ(float(cv.pointtab(2, 32766, 1, 1)), 32766);
    EXPECT_EQ(cv.prevblock, 1);
    EXPECT_EQ(cv.prevpoint, 2);
}

TEST_F(Loading, TheWeightOfEachPointIsMatchedFromTheWeightMember)
{
    writeset({{{1, 1}, {2, 2}, {3, 3}}});
    cv.weighton = QStringLiteral("O");
    dataset::ds.weightcount[1] = 2;
    dataset::ds.weightfirst.redim(0, 1);
    dataset::ds.weightfirst[1] = 1;
    dataset::ds.nweights = 2;
    // Member 7: weights at x = 1 and x = 3.
    const QString member = dir.filePath(QStringLiteral("set.B7"));
    ASSERT_NO_FATAL_FAILURE(
        testenv::writerecords(member, std::vector<dataset::weightrec>{{1, 1, 1, 0.5f}, {2, 1, 3, 2}}));
    dataset::ds.setfile7 = member;
    plot::curves::sizecurves(QStringLiteral("L"));
    ASSERT_EQ(plot::curves::allocpoints(cv.nblocks), 1);
    plot::curves::allocsisters(QStringLiteral("L"));
    ASSERT_TRUE(plot::curves::loadpoints());
    EXPECT_EQ(cv.loadedweights[1], 2);
    EXPECT_EQ(float(cv.weighttab(1, 2, 1, 1)), 3);
    EXPECT_EQ(float(cv.weighttab(2, 2, 1, 1)), 2);
    EXPECT_EQ(plot::frame::pf.weightpasses, 1);
}

TEST_F(Loading, WeightCountsThatDisagreeWithTheMemberShowMessage1115AndStillLoad)
{
    writeset({{{1, 1}}});  // the curves announce 0 weights
    cv.weighton = QStringLiteral("O");
    dataset::ds.nweights = 5;
    answer("ok");
    plot::curves::sizecurves(QStringLiteral("L"));
    EXPECT_TRUE(ui::Script::instance().idle());
    EXPECT_EQ(plot::frame::pf.weightpasses, 0);
}

TEST_F(Loading, TheVariationPlotIsAStaircase)
{
    ASSERT_TRUE(load({{{1, 10}, {2, 15}, {3, 15}}}));
    EXPECT_NE(surfaces::drz.variationopt, QStringLiteral("n"));
    plot::curves::variationlayout();
    EXPECT_EQ(cv.curvepoints[1], 6);
    EXPECT_EQ(cv.skippoints, 1);
    EXPECT_EQ(surfaces::drz.variationopt, QStringLiteral("o"));
    EXPECT_EQ(cv.weighton, QStringLiteral("n"));
    const float expected[][2] = {{1, 0}, {1, 0.5f}, {2, 0.5f}, {2, 0}, {3, 0}};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(float(cv.pointtab(1, k, 1, 1)), expected[k - 1][0]);
        EXPECT_FLOAT_EQ(float(cv.pointtab(2, k, 1, 1)), expected[k - 1][1]);
    }
}

TEST_F(Loading, VariationsOfDatesAreYearlyAndOfEqualAbscissaeZero)
{
    cv.xdates = QStringLiteral("o");
    ASSERT_TRUE(load({{{1000, 100}, {1365, 110}}, {{5, 10}, {5, 20}}}));
    EXPECT_FLOAT_EQ(float(cv.vartab(2, 4, 1)), 0.1f);
    EXPECT_FLOAT_EQ(float(cv.vartab(2, 3, 1)), 0.1f);
    EXPECT_EQ(float(cv.vartab(2, 4, 2)), 0);
}

TEST_F(Loading, LongCurvesOfferNoVariationPlot)
{
    answer("ok");  // message 749
    ASSERT_TRUE(load({ramp(20000)}));
    EXPECT_EQ(surfaces::drz.variationopt, QStringLiteral("n"));
    EXPECT_TRUE(cv.vartab.empty());
}

TEST_F(Loading, TheVariationOfferFollowsTheAnswer)
{
    const struct {
        const char *name;
        const char *answer;
        std::int32_t points;
        const char *cancel;
    } rows[] = {{"plain plot", "0", 3, "N"}, {"variations", "1", 6, "N"}, {"abandon", "9", 3, "O"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        cv = {};
        pw = {};
        messages::ops = {};
        ASSERT_TRUE(load({{{1, 10}, {2, 15}, {3, 15}}}));
        cv.totalpoints = 3;
        ui::Script::instance().queue(QStringLiteral("dialog ") + QLatin1String(row.answer));
        plot::curves::offervariation();
        EXPECT_EQ(cv.curvepoints[1], row.points);
        EXPECT_EQ(messages::ops.cancelflag, QLatin1String(row.cancel));
    }
}

// The threads of this process, as the kernel counts them.
int threadcount()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    return -1;
}

// A walk long enough to have its reserved room made present on a thread
// beside it loads every point where it belongs, the last curve's room a
// fraction of the thread's chunk; cancelled at its first turn of the events,
// it leaves no thread behind. The count of threads comes back once the kernel
// has let the joined thread go.
TEST_F(Loading, AWalkWithItsRoomMadePresentBesideItLoadsEveryPointAndStopsTheThread)
{
    const std::vector<Curve> curves = {ramp(200000), ramp(70001, 0.5), ramp(3, -7)};
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled at the first turn" : "the whole walk");
        cv = {};
        messages::ops.cancelflag.clear();
        const int threads = threadcount();
        writeset(curves);
        ASSERT_EQ(plot::curves::allocpoints(cv.nblocks, plot::curves::PointRoom::Reserved), 1);
        answer("ok");  // message 749: too many points for the variation plot
        plot::curves::allocsisters(dataset::ds.fileopt);
        if (cancel)
            QTimer::singleShot(0, [] { messages::setcancel(); });
        EXPECT_EQ(plot::curves::loadpoints(), !cancel);
        for (int wait = 0; wait < 1000 && threadcount() != threads; ++wait)
            QThread::msleep(1);
        EXPECT_EQ(threadcount(), threads);
        if (cancel) {
            EXPECT_EQ(cv.pointtab.run(2, 1).size(), 1u) << "nothing walked before the cancel";
            continue;
        }
        for (int c = 1; c <= int(curves.size()); ++c)
            for (int row = 1; row <= 2; ++row) {
                const Curve &curve = curves[std::size_t(c - 1)];
                const std::vector<float> &run = cv.pointtab.run(row, c);
                ASSERT_EQ(run.size(), curve.size() + 1);
                std::size_t wrong = 0;
                for (std::size_t k = 1; k < run.size(); ++k)
                    wrong += run[k] != float(row == 1 ? curve[k - 1].x : curve[k - 1].y);
                EXPECT_EQ(wrong, 0u) << "curve " << c << ", row " << row;
            }
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

TEST_F(Loading, TheCancelFlagStopsTheWalk)
{
    writeset({ramp(5)});
    ASSERT_EQ(plot::curves::allocpoints(cv.nblocks), 1);
    plot::curves::allocsisters(QStringLiteral("L"));
    messages::setcancel();
    EXPECT_FALSE(plot::curves::loadpoints());
    EXPECT_EQ(y(1, 1), 0);
}

} // namespace
} // namespace curvestest
