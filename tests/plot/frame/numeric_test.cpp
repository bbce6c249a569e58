// The point-table and numeric helpers, the plot-type flags, the speed
// benchmark with its prompt on the real input box, and the angle functions.
#include "framefixture.h"
#include "tests/common/boxcloser.h"

#include "messages/inputbox.h"
#include "messages/messages.h"
#include "surfaces/state.h"

#include <cmath>

using namespace plot::frame;
using frametest::Frame;
using plot::curves::cv;

namespace {

// Runs the numeric helpers of the plot frame over tables of inputs and compares both the returned
// values and the arguments they change in place. Several helpers read shared globals such as cv,
// pf and the plot options, so the plain tests fill these by hand and put default values back for
// the tests that follow. The tests built on Frame also reach dialogs; their answers are queued
// before the call, because the helper returns only once the box is dealt with. The speed prompt is
// observed through a handler on the shared input box, which has to be removed again afterwards.
TEST(SplitPoint, AWalkOfAHundredThousandPointsMatchesTheBlockRule)
{
    std::int16_t block = 1;
    std::int32_t offset = 0;
    int wrong = 0;
    for (std::int32_t k = 1; k <= 100000; ++k) {
        // block is carried from one call to the next, so the walk also tests the step from one
        // block to the following one. The last point, 100000, must end in block 4 at offset 1702,
        // since 3 * 32766 = 98298.
        const std::int16_t result = splitpoint(block, k, offset);
        const bool right = block == (k - 1) / 32766 + 1 && offset == (k - 1) % 32766 + 1 && result == block;
        // Counts each wrong point but reports the first three, so one broken rule does not print
        // thousands of failures.
        if (!right && ++wrong <= 3)
            ADD_FAILURE() << "point " << k << " gave block " << block << " offset " << offset;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(SplitPoint, BlockEnds)
{
    const struct {
        std::int16_t block;
        std::int32_t point;
        std::int16_t toblock;
        std::int32_t offset;
    } rows[] = {{1, 32766, 1, 32766}, {1, 32767, 2, 1}, {2, 65532, 2, 32766}, {2, 65533, 3, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.point);
        std::int16_t block = row.block;
        // Starts from an offset no row expects, so a call that leaves it unset fails.
        std::int32_t offset = -1;
        EXPECT_EQ(splitpoint(block, row.point, offset), row.toblock);
        EXPECT_EQ(block, row.toblock);
        EXPECT_EQ(offset, row.offset);
    }
}

TEST(FindPrev, WalksBackAcrossABlockEndToAZoomedPoint)
{
    // findprev moves block and offset to the flagged point it finds and returns 1. When it finds
    // none it returns 0 and leaves them at block 1, offset 0, which is no valid point.
    const struct {
        const char *name;
        int flagoffset, flagblock;  // the one point inside the zoom (0: none)
        std::int16_t block;
        std::int32_t offset;
        std::int16_t found, toblock;
        std::int32_t tooffset;
    } rows[] = {
        {"the point itself", 7, 2, 2, 7, 1, 2, 7},
        {"earlier in the same block", 5, 2, 2, 10, 1, 2, 5},
        {"first of block 2 not flagged: last of block 1", 32766, 1, 2, 1, 1, 1, 32766},
        {"deep into the block before", 100, 1, 2, 3, 1, 1, 100},
        {"nothing flagged from the first point", 0, 0, 1, 1, 0, 1, 0},
        {"nothing flagged from block 2", 0, 0, 2, 50, 0, 1, 0},
    };
    // The third index of inzoom is the curve, so the search has to run on curve 1, the one flagged
    // below.
    surfaces::drz.curcurve = 1;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh table for each row keeps the flag of the row before from being found.
        cv.inzoom.redim({32766, 2, 1});
        if (row.flagblock > 0)
            cv.inzoom(row.flagoffset, row.flagblock, 1) = 1;
        std::int16_t block = row.block;
        std::int32_t offset = row.offset;
        EXPECT_EQ(findprev(0, block, offset), row.found);
        EXPECT_EQ(block, row.toblock);
        EXPECT_EQ(offset, row.tooffset);
    }
    surfaces::drz.curcurve = 0;
    cv = {};
}

TEST(PointWeight, WeightsHoldFromTheirAbscissaOn)
{
    cv = {};
    pf = {};
    // Curve 1 gets three weight records and an own weight of 7, a value that none of the records
    // holds, so the result shows where it came from.
    cv.loadedweights.redim(0, 1);
    cv.curveweight.redim(0, 1);
    cv.loadedweights[1] = 3;
    cv.curveweight[1] = 7;
    cv.weighttab.redim({2, 3, 1, 1});
    const float records[][2] = {{10, 2}, {20, 3}, {30, 4}};
    for (int k = 1; k <= 3; ++k) {
        cv.weighttab(1, k, 1, 1) = records[k - 1][0];
        cv.weighttab(2, k, 1, 1) = records[k - 1][1];
    }
    // The rows form one sequence and cannot be reordered: a step with first = 0 continues from the
    // state the earlier calls left, and first = 1 restarts it. At x = 26 the record at 20 still
    // holds, giving 3, because the next one begins at 30.
    const struct {
        int first;
        float x, weight;
    } walk[] = {
        {1, 5, 7},    // below the first record: the curve's own weight
        {0, 10, 2},   // at a record
        {0, 15, 2},   // between two records: the lower one
        {0, 20, 3},
        {0, 26, 3},
        {0, 30, 4},
        {0, 35, 4},   // after the last record: the last weight found
        {0, 90, 4},
        {1, 4, 7},    // a new curve pass starts afresh
        {0, 12, 2},
    };
    for (const auto &step : walk) {
        SCOPED_TRACE(step.x);
        EXPECT_FLOAT_EQ(pointweight(1, step.first, step.x), step.weight);
    }
    cv = {};
    pf = {};
}

TEST(IsWeightPass, ByRecordsModeAndPassesLeft)
{
    // Without records, or in mode 1, one pass left is enough for a result of 1. With records in
    // mode 0 it takes two: {5, 0, 1} gives 0 while {5, 0, 2} gives 1.
    const struct {
        std::int32_t nweights;
        int mode;
        std::int16_t passes, result;
    } rows[] = {
        {0, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 2, 1}, {0, 1, 0, 0},
        {5, 0, 2, 1}, {5, 0, 1, 0}, {5, 0, 0, 0},
        {5, 1, 1, 1}, {5, 1, 2, 1}, {5, 1, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.nweights << " records, mode " << row.mode << ", " << row.passes);
        dataset::ds.nweights = row.nweights;
        pf.weightpasses = row.passes;
        EXPECT_EQ(isweightpass(row.mode), row.result);
    }
    dataset::ds = {};
    pf = {};
}

TEST(RowKind, FirstLastAndTheStepPastTheEnd)
{
    // The kind is 1 for the first value, 2 for the last and 0 between. From 9 a step of 2 reaches
    // 11, past 10, so 9 already counts as last; from 8 it lands exactly on 10, so 8 does not.
    const struct {
        float value, first, last, step;
        std::int16_t kind;
    } rows[] = {
        {0, 0, 10, 2, 1},   {3, 3, 3, 1, 1},  // equal to both: first
        {10, 0, 10, 2, 2},  {9, 0, 10, 2, 2},  // the next step passes the end
        {8, 0, 10, 2, 0},   {4, 0, 10, 2, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << " in " << row.first << ".." << row.last);
        EXPECT_EQ(rowkind(row.value, row.first, row.last, row.step), row.kind);
    }
}

TEST(Geometry, InfoColumnShiftFollowsTheOverscanBox)
{
    // The shift is the screen width over 1280, doubled when the option is "o": 1024 / 1280 = 0.8,
    // and 1.6 with the box. An empty option counts like "n".
    const struct {
        std::int16_t width;
        const char *oh;
        float shift;
    } rows[] = {{1280, "o", 2}, {1280, "n", 1}, {1280, "", 1}, {1024, "o", 1.6f}, {1024, "n", 0.8f}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << " '" << row.oh << "'");
        shell::shell.scrwidth = row.width;
        options::plotopts.overscanopt = QString::fromLatin1(row.oh);
        EXPECT_FLOAT_EQ(infocolshift(), row.shift);
    }
    EXPECT_FLOAT_EQ(zeroposfactor(), 1);
    shell::shell = {};
    options::plotopts = {};
}

TEST(SmallArithmetic, MinimaMaximaAndSingles)
{
    EXPECT_EQ(minint(3, -2), -2);
    EXPECT_EQ(maxint(3, -2), 3);
    // 70000 does not fit in 16 bits, so these two pairs would go wrong if the arguments were
    // narrowed.
    EXPECT_EQ(minlong(70000, 70001), 70000);
    EXPECT_EQ(maxlong(-70000, -70001), -70000);
    EXPECT_EQ(maxdbl(2, 2), 2);
    EXPECT_EQ(mindbl(3, -1), -1);
    EXPECT_EQ(maxdbl(-1, 4.5), 4.5);
    // The sum is formed in double and rounded to float once at the end.
    EXPECT_FLOAT_EQ(sumsng(0.1f, 0.2f), float(double(0.1f) + double(0.2f)));
    EXPECT_FLOAT_EQ(ratiosng(1, 3), 1.0f / 3);
    EXPECT_FLOAT_EQ(sumratiosng(1, 2, 4), 0.75f);
}

TEST(PlotTypeFlags, RedisplayAnswersFromTheStoredLetter)
{
    // The options say histogram and not stacked, the stored code "EB" says the opposite, so each
    // answer below shows which of the two was read.
    options::plotopts.histoplot = QStringLiteral("O");
    options::plotopts.stackplot = QStringLiteral("N");
    options::plotopts.plotcode[4] = QStringLiteral("EB");
    pf.viewgraph = 4;

    pf.viewmode = QStringLiteral("pictur");
    EXPECT_EQ(isstacked(), QStringLiteral("O"));
    EXPECT_EQ(ishisto(), QStringLiteral("N"));
    const struct {
        const char *code;
        QString (*flag)();
    } letters[] = {{"P", ispolar}, {"S", issurface}, {"H", ishisto}, {"E", isstacked},
                   {"3", is3d},    {"L", islinehisto}, {"N", isscatter}};
    for (const auto &row : letters) {
        SCOPED_TRACE(row.code);
        options::plotopts.plotcode[4] = QString::fromLatin1(row.code);
        // Compares addresses to find the row's own flag: that one must answer "O" and the six
        // others "N".
        for (const auto &other : letters)
            EXPECT_EQ(other.flag(), &other == &row ? QStringLiteral("O") : QStringLiteral("N"));
    }
    // An empty stored code still gives a definite "N", unlike an empty option, which is passed on
    // as it is.
    options::plotopts.plotcode[4].clear();
    EXPECT_EQ(ispolar(), QStringLiteral("N"));

    for (const char *mode : {"", "previsu"}) {
        SCOPED_TRACE(mode);
        pf.viewmode = QString::fromLatin1(mode);
        EXPECT_EQ(ishisto(), QStringLiteral("O"));
        EXPECT_EQ(isstacked(), QStringLiteral("N"));
        EXPECT_EQ(ispolar(), QString()) << "an empty option stays empty";
    }
    options::plotopts = {};
    pf = {};
}

class Angles : public Frame {};

TEST_F(Angles, ArcCosineOfTheSystem)
{
    // A tolerance of 0 selects the near-exact float comparison. It pins the four-decimal
    // constants: the true half pi, 1.5707963, is too far from 1.5708f to pass.
    const struct {
        float x, result, tolerance;
    } rows[] = {
        {1, 0, 0}, {0, 1.5708f, 0}, {0.5f, 1.0472f, 1e-4f}, {-0.5f, 2.0944f, 1e-4f}, {-1, 3.1416f, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.x);
        if (row.tolerance == 0)
            EXPECT_FLOAT_EQ(arccos(row.x), row.result);
        else
            EXPECT_NEAR(arccos(row.x), row.result, row.tolerance);
    }
}

TEST_F(Angles, ArcCosineBeyondOneAsksAndGivesZero)
{
    // The result is 0 whichever way the question is answered; the answer shows in the cancel flag,
    // where "no" sets "O".
    answer("yes");
    EXPECT_EQ(arccos(1.5f), 0);
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("N"));
    answer("no");
    EXPECT_EQ(arccos(-2), 0);
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
}

TEST_F(Angles, AngleByQuadrant)
{
    // Angles run counterclockwise from the positive x axis within 0 to 2 pi, so (1, -1) gives 7 pi
    // / 4 = 5.4978 rather than a negative angle. The caller passes the length r along with x and
    // y.
    const float pi = 3.1415927f;
    const double root2 = std::sqrt(2.0);
    const struct {
        const char *name;
        float x, y;
        double r;
        float angle;
    } rows[] = {
        {"zero vector", 0, 0, 0, 0},
        {"up", 0, 2, 2, pi / 2},
        {"down", 0, -2, 2, 3 * pi / 2},
        {"right", 3, 0, 3, 0},
        {"left", -1, 0, 1, pi},
        {"first quadrant", 1, 1, root2, 0.7854f},
        {"fourth quadrant", 1, -1, root2, 5.4978f},
        {"second quadrant", -1, 1, root2, 2.3562f},
        {"third quadrant", -1, -1, root2, 3.9270f},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(angleof(row.x, row.y, row.r), row.angle, 2e-4);
    }
}

TEST_F(Angles, SpeedTestCountsAndStopsOnCancel)
{
    EXPECT_GT(speedtest(), 500);
    // A bounded count stops at its bound: this machine does 500 evaluations
    // well within 50 ms.
    EXPECT_EQ(speedtest(500), 500);
    EXPECT_EQ(speedtest(0), 0);
    // Comes last because a pending cancel makes the count end at 0.
    messages::ops.cancelflag = QStringLiteral("O");
    EXPECT_EQ(speedtest(), 0);
}

class AskSpeed : public Frame {
protected:
    // The prompt of every showing of the input box, taken when the script
    // types the answer over the default "5" that each showing puts there.
    void watchPrompts()
    {
        messages::feuille13 &box = messages::feuille13::instance();
        box.Text2.Change = [this, &box] {
            const QString text = box.Text2.Text();
            // The box text also changes when it is emptied or given its default, so those two
            // values are skipped. A typed "5" would therefore not be recorded.
            if (!text.isEmpty() && text != u"5")
                prompts << box.Text1.Text();
        };
    }
    void TearDown() override
    {
        // The box is a shared instance that outlives this fixture, and the handler captures this;
        // left in place, it would write into a destroyed prompts list.
        messages::feuille13::instance().Text2.Change = nullptr;
        Frame::TearDown();
    }
    void reply(const QString &text)
    {
        // Typing has to be queued before the click, which confirms whatever the box holds at that
        // moment.
        ui::Script::instance().queue(QStringLiteral("type feuille13.Text2 ") + text);
        ui::Script::instance().queue(QStringLiteral("click feuille13.commande1"));
    }
    QStringList prompts;
};

TEST_F(AskSpeed, AFactorOutsideOneToTenIsAskedAgainWithTheSamePrompt)
{
    watchPrompts();
    // Three refused answers and one accepted make four showings. They are queued together because
    // askspeed does not return between them.
    reply(QStringLiteral("11"));
    reply(QStringLiteral("abc"));
    reply(QStringLiteral("99999999"));
    reply(QStringLiteral("3"));
    EXPECT_EQ(askspeed(), 3);
    // Stops the test here on a wrong count, since front() below needs a non-empty list.
    ASSERT_EQ(prompts.size(), 4);
    for (const QString &prompt : prompts)
        EXPECT_EQ(prompt, prompts.front());
    // pf.speedcount is read after the call, so the prompt must show the very figure that askspeed
    // left there.
    EXPECT_TRUE(prompts.front().startsWith(messages::msgtext(1005) + QString::number(pf.speedcount) + u' '))
        << prompts.front().toStdString();
    EXPECT_TRUE(prompts.front().contains(messages::msgtext(1061)));
}

TEST_F(AskSpeed, TenAndTheEmptyDefault)
{
    reply(QStringLiteral("10"));
    EXPECT_EQ(askspeed(), 10);
    // Clicks without typing, so the default that the box puts in is what gets confirmed.
    ui::Script::instance().queue(QStringLiteral("click feuille13.commande1"));
    EXPECT_EQ(askspeed(), 5) << "the default answer 5";
}

TEST_F(AskSpeed, ClosingTheBoxGivesZero)
{
    // A person closes the box once it is up: after the script saw it shown.
    testenv::InputBoxCloser closer;
    // Has to run before askspeed, which holds up the test until the box is gone.
    closer.start();
    EXPECT_EQ(askspeed(), 0);
    closer.stop();
    EXPECT_GT(pf.speedcount, 0) << "the figure measured for the prompt stays";
}

} // namespace
