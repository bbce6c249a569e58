// The progress display of a long loop: the bar and the text at every 100th
// point, the window gone at the curve's last point, End stopping the loop.
#include "windows_helpers.h"
#include "tests/common/pixels.h"

#include "messages/msgtext.h"
#include "messages/progress.h"

#include <QImage>

#include <algorithm>

using messages::Feuille3;
using messages::msg;
using messages::ops;

namespace {

class ProgressTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        messages::links.ncurves = [] { return 1; };
        messages::links.stagetext = [] { return QStringLiteral("stage"); };
    }

    // The width in pixels of the green bar on the progress picture.
    static int barWidth()
    {
        const QImage &image = Feuille3::instance().Image1.image();
        return testenv::countrgb(image, qRgb(0, 255, 0), QRect(0, image.height() / 2, image.width(), 1));
    }
};

TEST_F(ProgressTest, BarGrowsAndTheWindowGoesAtTheLastPoint)
{
    const std::int32_t total = 20000;
    msg.progtotal = total;
    int half = -1, quarter = -1;
    for (std::int32_t point = 1; point <= total; ++point) {
        messages::ifprgri(total, point, point, 1);
        if (point == total / 4)
            quarter = barWidth();
        if (point == total / 2)
            half = barWidth();
        ASSERT_EQ(messages::testflag(1), 0) << point;
    }
    const int full = Feuille3::instance().Image1.image().width();
    EXPECT_GT(quarter, 0);
    EXPECT_NEAR(quarter, full / 4, 2);
    EXPECT_NEAR(half, full / 2, 2);
    EXPECT_FALSE(Feuille3::instance().Loaded());
    EXPECT_EQ(msg.progshown, QStringLiteral("n"));
}

TEST_F(ProgressTest, TextOnlyDisplayCountsPointsInTheLanguage)
{
    const struct {
        const char *lang;
        const char *start;
    } rows[] = {{"U", "curve : 1/1"}, {"F", "courbe : 1/1"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.lang);
        shell::shell.langletter = QString::fromLatin1(row.lang);
        msg.noprogri = QStringLiteral("o");
        const std::int32_t total = 12000;
        QString atSixThousand;
        int bar = -1;
        for (std::int32_t point = 1; point <= total; ++point) {
            messages::ifprgri(total, point, point, 1);
            if (point == 6000)
            {
                atSixThousand = Feuille3::instance().Text1m.Text();
                bar = barWidth();
            }
        }
        EXPECT_TRUE(atSixThousand.startsWith(QLatin1String(row.start))) << atSixThousand.toStdString();
        EXPECT_TRUE(atSixThousand.endsWith(QStringLiteral("6000/12000"))) << atSixThousand.toStdString();
        EXPECT_EQ(bar, 0);
        EXPECT_FALSE(Feuille3::instance().Loaded());
    }
}

// At a curve's first point the window shows message 923 beside the bar; at
// its later points the curve's line, curve by curve.
TEST_F(ProgressTest, ACurvesFirstPointShowsTheBarMessageAndItsLaterPointsTheCurve)
{
    messages::links.ncurves = [] { return 3; };
    const std::int32_t total = 1000;
    msg.progtotal = total;
    for (std::int16_t curve = 1; curve <= 3; ++curve) {
        SCOPED_TRACE(curve);
        messages::ifprgri(total, 1, 1, curve);
        ASSERT_TRUE(Feuille3::instance().Visible());
        EXPECT_EQ(Feuille3::instance().Text1m.Text(), messages::msgtext(923));
        messages::ifprgri(total, 2, 2, curve);
        const QString line = Feuille3::instance().Text1m.Text();
        EXPECT_TRUE(line.startsWith(messages::msgtext(577) + QString::number(curve) + QStringLiteral("/3")))
            << line.toStdString();
        for (std::int32_t point = 3; point <= total; ++point)
            messages::ifprgri(total, point, point, curve);
    }
    EXPECT_FALSE(Feuille3::instance().Loaded());
}

TEST_F(ProgressTest, EndStopsTheLoopAtItsNextPoint)
{
    const std::int32_t total = 5000000;
    msg.progtotal = total;
    queue(QStringLiteral("click Feuille3.Commande5"));
    std::int32_t stopped = 0;
    for (std::int32_t point = 1; point <= total; ++point) {
        messages::ifprgri(total, point, point, 1);
        if (messages::testflag(1)) {
            stopped = point;
            break;
        }
    }
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, total);
    EXPECT_EQ(ops.cancelflag, QStringLiteral("O"));
    EXPECT_EQ(msg.noprogri, QStringLiteral("o"));
    EXPECT_EQ(msg.progshown, QStringLiteral("n"));
    EXPECT_FALSE(Feuille3::instance().Loaded());
}

} // namespace

// The slicing of a long pass: the clock is read at points 1, 1025, 2049 ...;
// the line comes at the first such point and then every 200 ms, the events
// every 40 ms between two lines, so that no stretch of more than 40 ms of
// reads goes without the event loop however slow the points are.
TEST(ProgressPacer, LineEvery200MsAndEventsEvery40MsBetween)
{
    using Turn = messages::ProgressPacer::Turn;
    const struct {
        std::int64_t point;
        qint64 ms;
        Turn turn;
    } rows[] = {
        {1, 0, Turn::Line},       // the first point shows the line
        {2, 50, Turn::None},      // between the clock's reads: nothing
        {1025, 39, Turn::None},   // not yet 40 ms since the line
        {2049, 40, Turn::Events}, // 40 ms: the events' turn
        {3073, 60, Turn::None},
        {4097, 81, Turn::Events},
        {5121, 199, Turn::Events},
        {6145, 200, Turn::Line},  // 200 ms since the first line
        {7169, 239, Turn::None},  // the line let the events run too
        {8193, 240, Turn::Events},
        {9217, 1000, Turn::Line}, // a slow stretch: the line at once
    };
    messages::ProgressPacer pacer;
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "point " << row.point << " at " << row.ms << " ms");
        EXPECT_EQ(pacer.turnat(row.point, row.ms), row.turn);
    }
}

// A pass of ten million points whose points take 5 µs each: the clock says
// so at every read, and the longest stretch without the events' turn stays
// within 40 ms plus the 1024 points between two reads.
TEST(ProgressPacer, NoStretchLongerThanItsSliceInALongPass)
{
    messages::ProgressPacer pacer;
    const double msPerPoint = 0.005;
    qint64 lastServed = 0, longest = 0;
    for (std::int64_t k = 1; k <= 10'000'000; k += 1024) {
        const qint64 now = qint64(double(k) * msPerPoint);
        if (pacer.turnat(k, now) != messages::ProgressPacer::Turn::None) {
            longest = std::max(longest, now - lastServed);
            lastServed = now;
        }
    }
    EXPECT_LE(longest, messages::ProgressPacer::EventMillis + qint64(1024 * msPerPoint) + 1);
    EXPECT_GE(longest, messages::ProgressPacer::EventMillis);
}

// A pass over many curves too short for 40 ms each, a pacer for every curve
// as the walks make them: each pacer goes on from the events' last turn, so
// the events still run every 40 ms across the curves. A pacer that started
// afresh at every curve would never serve them here.
TEST(ProgressPacer, TheEventsRunAcrossCurvesShorterThanTheirSlice)
{
    const struct {
        double msPerPoint;
        std::int64_t perCurve;
    } rows[] = {
        {0.00005, 500'000},  // 25 ms a curve
        {0.0001, 300'000},   // 30 ms
        {0.0002, 250'000},   // 50 ms: a turn inside most curves too
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.perCurve << " points of " << row.msPerPoint << " ms");
        const int curves = 20;
        qint64 lastServed = 0, longest = 0;
        int turns = 0;
        for (int c = 0; c < curves; ++c) {
            const std::int64_t first = c * row.perCurve;
            const qint64 start = qint64(double(first) * row.msPerPoint);
            messages::ProgressPacer pacer;
            pacer.restart(start - lastServed);
            for (std::int64_t k = 1; k <= row.perCurve; k += 1024) {
                const qint64 now = qint64(double(first + k) * row.msPerPoint);
                if (!pacer.serveat(k, now - start))
                    continue;
                longest = std::max(longest, now - lastServed);
                lastServed = now;
                ++turns;
            }
        }
        const qint64 total = qint64(double(curves * row.perCurve) * row.msPerPoint);
        EXPECT_GE(turns, total / messages::ProgressPacer::EventMillis * 3 / 4);
        EXPECT_LE(longest, messages::ProgressPacer::EventMillis + qint64(1024 * row.msPerPoint) + 1);
    }
}

// A pacer made long after the events last ran serves them at its first
// point; one made at once after them waits its 40 ms.
TEST(ProgressPacer, ANewPacerGoesOnFromTheEventsLastTurn)
{
    messages::ProgressPacer late;
    late.restart(messages::ProgressPacer::EventMillis + 5);
    EXPECT_TRUE(late.serveat(1, 0));
    EXPECT_FALSE(late.serveat(1025, 39));
    EXPECT_TRUE(late.serveat(2049, 40));
    messages::ProgressPacer fresh;
    fresh.restart(0);
    EXPECT_FALSE(fresh.serveat(1, 0));
    EXPECT_FALSE(fresh.serveat(1025, 39));
    EXPECT_TRUE(fresh.serveat(2049, 40));
    EXPECT_FALSE(fresh.serveat(2050, 90));  // between the clock's reads
}

// The pacer learns of the events' last turn from the runtime: after a wait
// of 40 ms without the events, a new pacer serves them at its first point.
TEST(ProgressPacer, TheRuntimeTellsHowLongAgoTheEventsRan)
{
    runtime::DoEvents();
    runtime::Sleep(std::int32_t(messages::ProgressPacer::EventMillis) + 2);
    EXPECT_GE(runtime::millisSinceEvents(), messages::ProgressPacer::EventMillis + 2);
    messages::ProgressPacer pacer;
    EXPECT_TRUE(pacer.serve(1));
}
