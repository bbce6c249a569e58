// The processing programs driven through their windows by the script: the
// intra-curve formula on several curves (offers, skips, targets, currency,
// an interruption), the x/y inversion with its dates and names, and the
// inter-curve combination (conditions, operands, targets, new curves and
// their records); every failure leaves the data file byte-identical.
#include "editing/processing.h"

#include "editing/formula.h"
#include "editing/inversion.h"
#include "editing/pointfields.h"
#include "messages/msgtext.h"
#include "plot/frame/state.h"
#include "platform/runtime/vberror.h"
#include "tests/editing/formulaanswers.h"
#include "tests/editing/programfixture.h"
#include "tests/editing/xyfixture.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

using dataset::ds;
using namespace xyfixture;
using namespace programfixture;
namespace pf = editing::pointfields;

class ProcessingTest : public ProgramTest, protected formulaanswers::FormulaAnswers {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        editing::pr = {};
    }
    // The input box answered with what it shows.
    static void inputasshown() { answer(QStringLiteral("click feuille13.commande1")); }

    // The file, No to the backup question, then the currency question.
    void open(const char *currency = "no")
    {
        box("ok");  // message 344
        answer(QStringLiteral("dialog ") + file);
        box("no");
        box(currency);
    }
    // The intra-curve start: the explanation accepted.
    void startmono(const char *currency = "no")
    {
        box("ok");
        open(currency);
    }
    // The formula "(x or y) OPER value" on one step, confirmed.
    static void onestep(int oper, const char *value)
    {
        constantstep(oper, value, "no");
        box("yes");
    }
    // The intra-curve start, message 473 (for the first curve only), then
    // the first curve's formula on one step and its target.
    void firstformula(int oper, const char *value, const char *target, const char *currency = "no")
    {
        startmono(currency);
        box("ok");
        onestep(oper, value);
        input(QString::fromLatin1(target));
    }

    // The set of spec written with changes to its point records.
    void makeedited(const SetSpec &spec, const std::function<void(QByteArray &points)> &edit)
    {
        bytes = make(spec);
        edit(bytes.points);
        // A name ending in a letter: one ending in 2 to 5 reads as a member's.
        file = dir.filePath(QStringLiteral("processed%1x.xy").arg(++made));
        write(file, bytes.main());
    }
    // Every abscissa is the point's number, as the inter-curve processing
    // needs it.
    void makealigned(const std::vector<int> &counts)
    {
        makeedited(SetSpec{counts}, [](QByteArray &points) {
            for (qsizetype r = 0; r < points.size() / 30; ++r)
                pf::set(points, r, pf::XAt, qFromLittleEndian<std::int32_t>(points.constData() + 30 * r + 18));
        });
    }

    std::vector<dataset::pointrec> before() const
    {
        std::vector<dataset::pointrec> all;
        for (qsizetype r = 0; r < bytes.points.size() / 30; ++r)
            all.push_back(dataset::decode<dataset::pointrec>(bytes.points.mid(30 * r, 30)));
        return all;
    }
    bool unchanged() const { return read(file) == bytes.main(); }
    static bool asked(const QString &text)
    {
        for (const auto &box : ui::Script::instance().answered())
            if (box.text == text)
                return true;
        return false;
    }
    // The next row of a table starts with no data set open.
    void nextrow()
    {
        ProgramTest::TearDown();
        SetUp();
    }
    // The file without its state tag, which the rebuild may set.
    static QByteArray untagged(QByteArray all) { return all.remove(0, 5); }
};

// --- intra-curve -----------------------------------------------------------------------------

TEST_F(ProcessingTest, AKeptFormulaRewritesTheNextCurveAndCancelSkipsOne)
{
    makeset(SetSpec{{5, 4, 6}, true});
    firstformula(3, "2", "y");
    box("yes");     // curve 2 keeps the formula
    inputasshown(); // its target: the previous one, Y
    box("cancel");  // curve 3 skipped
    box("ok");      // message 487
    editing::traitmono();
    expectScriptClean();
    const QString offer = messages::msgtext(761) + QStringLiteral("(x or y)  *  2 ; ") + messages::msgtext(577)
                          + QStringLiteral("2 ? ") + messages::msgtext(62);
    EXPECT_TRUE(asked(offer));
    EXPECT_TRUE(asked(messages::msgtext(487)));
    std::vector<dataset::pointrec> want = before();
    for (auto &p : want)
        if (p.curve <= 2)
            p.y *= 2;
    const Read r = readback();
    expectpoints(r.points, want);
    EXPECT_EQ(r.tail, tailbefore());
    EXPECT_EQ(untagged(read(file).left(105 + 62 * 3)), untagged(bytes.main().left(105 + 62 * 3)));
}

TEST_F(ProcessingTest, TheOfferLooksBackPastARejectedFormula)
{
    makeset(SetSpec{{3, 2, 4}});
    firstformula(1, "1", "Y");
    box("no");  // curve 2 does not keep it
    input(QStringLiteral("2"));
    input(QStringLiteral("4"));
    box("no");
    box("no");  // the formula abs(x or y) not confirmed
    box("no");  // and not begun again: curve 2 is skipped
    box("yes"); // curve 3 is offered curve 1's formula
    input(QStringLiteral("x"));
    box("ok");  // message 769: the last target was x
    editing::traitmono();
    expectScriptClean();
    EXPECT_TRUE(asked(messages::msgtext(769)));
    std::vector<dataset::pointrec> want = before();
    for (auto &p : want) {
        if (p.curve == 1)
            p.y += 1;
        if (p.curve == 3)
            p.x += 1;
    }
    expectpoints(readback().points, want);
}

TEST_F(ProcessingTest, CancelAtAWarningKeepsOnlyTheCurvesBefore)
{
    makeedited(SetSpec{{3, 3, 2}}, [](QByteArray &points) { pf::set(points, 4, pf::YAt, 0); });
    startmono();
    box("ok");
    input(QStringLiteral("2"));
    input(QStringLiteral("5"));  // Log
    box("no");
    box("yes");
    input(QStringLiteral("Y"));
    box("yes");
    inputasshown();
    box("cancel");  // message 485 at point 2 of curve 2
    box("ok");      // message 486
    editing::traitmono();
    expectScriptClean();
    EXPECT_TRUE(asked(messages::msgtext(486) + QStringLiteral("0")));
    EXPECT_FALSE(asked(messages::msgtext(487)));
    std::vector<dataset::pointrec> want = before();
    for (auto &p : want)
        if (p.curve == 1)
            p.y = std::log(p.y);
    expectpoints(readback().points, want);
}

TEST_F(ProcessingTest, CurrencyResultsAreRoundedAndTooLargeOnesLeaveThePoint)
{
    makeset(SetSpec{{2, 2}});
    firstformula(6, "1.03125", "Y", "yes");
    box("no");  // curve 2: a formula of its own
    onestep(6, "1E15");
    input(QStringLiteral("Y"));
    box("ok");
    editing::traitmono();
    expectScriptClean();
    std::vector<dataset::pointrec> want = before();
    want[0].y = want[1].y = 1.0312;
    expectpoints(readback().points, want);
}

TEST_F(ProcessingTest, AFailedWriteAnsweredNoLeavesTheFileAsItWas)
{
    makeset(SetSpec{{60, 50, 40}});
    firstformula(1, "1", "Y");
    box("no");  // the error box: do not resume
    withsmallfiles([] { editing::traitmono(); });
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_TRUE(unchanged());
}

TEST_F(ProcessingTest, CancelAtTheExplanationEndsAtOnce)
{
    makeset(SetSpec{});
    box("cancel");
    const std::int16_t opcount = messages::ops.opcount;
    editing::traitmono();
    EXPECT_EQ(messages::ops.opcount, opcount + 1);
    EXPECT_TRUE(unchanged());
}

// The weight records keep their abscissae: processing the abscissae of a
// weighted curve tells so once in the run, even when a second curve's
// abscissae follow; the ordinates, or a set without weights, say nothing.
TEST_F(ProcessingTest, ProcessingTheAbscissaeOfWeightsTellsOnceThatTheyKeepTheirAbscissae)
{
    const struct {
        const char *name;
        bool weighted;
        const char *target;
        int told;
    } rows[] = {
        {"abscissae of a weighted set", true, "x", 1},
        {"ordinates of a weighted set", true, "y", 0},
        {"abscissae without weights", false, "x", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        nextrow();
        makeedited(SetSpec{{3, 2}, row.weighted}, [](QByteArray &) {});
        firstformula(1, "1", row.target);
        if (row.told > 0)
            box("ok");
        box("yes");      // curve 2 keeps the formula
        inputasshown();  // and the target
        box("ok");       // the closing message
        editing::traitmono();
        expectScriptClean();
        const auto &answered = ui::Script::instance().answered();
        const QString told = editing::weightskepttext(editing::MovedBy::Processing);
        EXPECT_EQ(std::count_if(answered.begin(), answered.end(), [&](const auto &b) { return b.text == told; }),
                  row.told);
        EXPECT_EQ(readback().tail, tailbefore()) << "the weight records stay as they were";
    }
}

// --- x/y inversion ---------------------------------------------------------------------------

TEST_F(ProcessingTest, TheInversionExchangesOnlyTheTwoValuesOfEachRecord)
{
    makeset(SetSpec{{3, 0, 2}, true});
    box("ok");  // message 913
    box("ok");
    answer(QStringLiteral("dialog ") + file);
    box("no");
    box("ok");  // the weights keep their abscissae
    box("ok");  // message 487
    editing::symxy();
    expectScriptClean();
    const QByteArray after = read(file);
    const qsizetype first = 105 + 62 * 3;
    for (qsizetype r = 0; r < 5; ++r) {
        SCOPED_TRACE(r + 1);
        const QByteArray was = bytes.points.mid(30 * r, 30);
        const QByteArray now = after.mid(first + 30 * r, 30);
        EXPECT_EQ(now.mid(0, 8), was.mid(8, 8));
        EXPECT_EQ(now.mid(8, 8), was.mid(0, 8));
        EXPECT_EQ(now.mid(16), was.mid(16)) << "bytes 17 to 30";
    }
    EXPECT_EQ(untagged(after.left(first)), untagged(bytes.main().left(first)))
        << "without dates and names the general record stays";
    EXPECT_EQ(after.mid(first + 150), bytes.main().mid(first + 150));
}

TEST_F(ProcessingTest, DatesAreSwitchedOffAndTheNamesChangeAxis)
{
    struct Row {
        const char *name;
        const char *xdates, *axis;
        int nnames;
        const char *wantdates, *wantaxis;
        int ydigits, xdigits;
    } rows[] = {
        {"dates and names on x", "o", "X", 12, "n", "Y", 9, 5},
        {"names on y", "n", "Y", 3, "n", "X", 5, 9},
        {"an axis letter of no axis", "n", "Z", 3, "n", "Z", 4, 4},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        nextrow();
        SetSpec spec{{2}};
        spec.general = [&](dataset::generalrec &g) {
            g.xdates = QString::fromLatin1(row.xdates);
            g.namesaxis = QString::fromLatin1(row.axis);
            g.nnames = std::int16_t(row.nnames);
        };
        makeedited(spec, [](QByteArray &) {});
        box("ok");
        box("ok");
        answer(QStringLiteral("dialog ") + file);
        box("no");
        if (QByteArray(row.xdates) == "o")
            box("ok");  // message 930
        box("ok");
        editing::symxy();
        expectScriptClean();
        const Read r = readback();
        EXPECT_EQ(r.general.xdates, QString::fromLatin1(row.wantdates));
        EXPECT_EQ(r.general.namesaxis, QString::fromLatin1(row.wantaxis));
        EXPECT_EQ(r.general.ydigits, row.ydigits);
        EXPECT_EQ(r.general.xdigits, row.xdigits);
        EXPECT_EQ(plot::frame::pf.nonnumaxis, QString::fromLatin1(row.axis));
        EXPECT_EQ(r.points[0].x, point(1, 1).y);
    }
}

// The weight records keep their abscissae: a set with weights is told so
// once, a set without is not; the weight records stay as they were.
TEST_F(ProcessingTest, TheInversionTellsOnceThatTheWeightsKeepTheirAbscissae)
{
    for (const bool weighted : {true, false}) {
        SCOPED_TRACE(weighted ? "weighted" : "no weights");
        nextrow();
        makeedited(SetSpec{{3, 2}, weighted}, [](QByteArray &) {});
        box("ok");
        box("ok");
        answer(QStringLiteral("dialog ") + file);
        box("no");
        if (weighted)
            box("ok");
        box("ok");
        editing::symxy();
        expectScriptClean();
        const auto &answered = ui::Script::instance().answered();
        EXPECT_EQ(std::count_if(answered.begin(), answered.end(),
                                [](const auto &b) { return b.text == editing::weightskepttext(); }),
                  weighted ? 1 : 0);
        EXPECT_EQ(readback().tail, tailbefore()) << "weights, comments and tunings unchanged";
    }
}

TEST_F(ProcessingTest, AFailedInversionIsShownAndUndone)
{
    makeset(SetSpec{{60, 50, 40}});
    box("ok");
    box("ok");
    answer(QStringLiteral("dialog ") + file);
    box("no");
    box("ok");  // the error
    withsmallfiles([] { editing::symxy(); });
    expectScriptClean();
    EXPECT_FALSE(asked(messages::msgtext(487)));
    EXPECT_TRUE(unchanged());
}

// --- inter-curve -----------------------------------------------------------------------------

class InterTest : public ProcessingTest {
protected:
    void startmulti()
    {
        box("ok");  // message 1326
        open();
    }
    // The operation's questions up to the points: operands, target (none
    // for a new curve) and the operator confirmed.
    void operation(const char *operands, const char *target, int oper)
    {
        reply(QString::fromLatin1(operands));
        reply(QString::fromLatin1(target));
        answer(QStringLiteral("input ") + QString::number(oper));
        box("yes");
    }
};

TEST_F(InterTest, TheConditionsRefuseTheSet)
{
    struct Row {
        const char *name;
        std::vector<int> counts;
        bool aligned;
        int message;
    } rows[] = {
        {"one curve", {4}, true, 1328},
        {"different counts", {4, 3}, true, 1330},
        {"different abscissae", {4, 4}, false, 1327},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        nextrow();
        if (row.aligned)
            makealigned(row.counts);
        else
            makeedited(SetSpec{row.counts}, [](QByteArray &) {});
        box("ok");
        box("ok");
        answer(QStringLiteral("dialog ") + file);
        box("no");
        box("ok");
        editing::traitmulti();
        expectScriptClean();
        EXPECT_TRUE(asked(messages::msgtext(row.message)));
        EXPECT_TRUE(unchanged());
    }
}

TEST_F(InterTest, ANewCurveIsNamedInEachLanguageAndFollowsTheOldPoints)
{
    for (const char *letter : {"U", "F"}) {
        SCOPED_TRACE(letter);
        nextrow();
        shell::shell.langletter = QString::fromLatin1(letter);
        makealigned({3, 3});
        startmulti();
        reply(QStringLiteral("1"));
        operation("1-2", "", 1);
        reply(QStringLiteral("0"));
        answer(QStringLiteral("click Feuille3.commande2"));  // Cancel keeps the title
        box("ok");
        editing::traitmulti();
        expectScriptClean();
        const Read r = readback();
        ASSERT_EQ(r.curves.size(), 3u);
        const QString name = QByteArray(letter) == "F" ? QStringLiteral("addition on courbe : c1, c2")
                                                       : QStringLiteral("addition on curvec1, c2");
        EXPECT_EQ(r.curves[2].name.trimmed(), name);
        EXPECT_EQ(r.curves[2].npoints, 3);
        EXPECT_EQ(r.curves[2].weight, 1.0f);
        EXPECT_EQ(r.curves[2].color, 0);
        EXPECT_EQ(r.general.title.trimmed(), QStringLiteral("made by the test"));
        std::vector<dataset::pointrec> want = before();
        for (int k = 1; k <= 3; ++k) {
            dataset::pointrec p = want[std::size_t(2 + k)];
            p.y += want[std::size_t(k - 1)].y;
            p.curve = 3;
            p.point = k;
            want.push_back(p);
        }
        expectpoints(r.points, want);
        EXPECT_EQ(r.tail, tailbefore());
    }
}

TEST_F(InterTest, OperandsNameWholeCurveNumbersAndTheTargetIsTypedAsCompleted)
{
    makealigned({2, 2, 2});
    startmulti();
    reply(QStringLiteral("2"));
    for (const char *refused : {"13", "1-1", "1-4", "c-2", "12-3"}) {  // 12-3 names curve 12
        reply(QString::fromLatin1(refused));
        box("yes");  // message 9: again
    }
    reply(QStringLiteral("c3-1"));
    reply(QStringLiteral("3"));  // the target must be typed c3 or c1
    box("yes");
    reply(QStringLiteral("c1"));
    answer(QStringLiteral("input 9"));  // out of range: message 337
    box("yes");
    answer(QStringLiteral("input 2"));
    box("no");  // not this operator: asked again
    answer(QStringLiteral("input 2"));
    box("yes");
    reply(QStringLiteral("0"));
    reply(QStringLiteral("new title"));
    box("ok");
    editing::traitmulti();
    expectScriptClean();
    const Read r = readback();
    ASSERT_EQ(r.curves.size(), 3u);
    EXPECT_EQ(r.curves[0].name.trimmed(), QStringLiteral("substraction on curvec3, c1"));
    EXPECT_EQ(r.general.title.trimmed(), QStringLiteral("new title"));
    std::vector<dataset::pointrec> want = before();
    for (int k = 0; k < 2; ++k)
        want[std::size_t(k)].y = want[std::size_t(4 + k)].y - want[std::size_t(k)].y;
    expectpoints(r.points, want);
}

TEST_F(InterTest, AZeroDivisorWarnsUntilSilencedAndANewCurveIsAnOperandOfTheNext)
{
    makeedited(SetSpec{{3, 3}}, [](QByteArray &points) {
        for (qsizetype r = 0; r < 6; ++r) {
            pf::set(points, r, pf::XAt, double(r % 3));
            if (r >= 3)
                pf::set(points, r, pf::YAt, 0);
        }
    });
    startmulti();
    reply(QStringLiteral("1"));
    operation("1-2", "", 4);
    box("ok");   // message 485 at point 1
    box("yes");  // message 971: no more warnings
    reply(QStringLiteral("2"));
    operation("3-1", "", 1);
    reply(QStringLiteral("0"));
    reply(QString());
    box("ok");
    editing::traitmulti();
    expectScriptClean();
    const Read r = readback();
    ASSERT_EQ(r.curves.size(), 4u);
    ASSERT_EQ(r.points.size(), 12u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r.points[std::size_t(6 + k)].y, 0);
        EXPECT_EQ(r.points[std::size_t(9 + k)].y, r.points[std::size_t(k)].y);
        EXPECT_EQ(r.points[std::size_t(9 + k)].curve, 4);
    }
    EXPECT_EQ(r.general.ncurves, 4);
}

TEST_F(InterTest, AFailedPointOfANewCurveGetsZeroWithAWarning)
{
    makeedited(SetSpec{{2, 2}}, [](QByteArray &points) {
        for (qsizetype r = 0; r < 4; ++r) {
            pf::set(points, r, pf::XAt, double(r % 2));
            pf::set(points, r, pf::YAt, r < 2 ? -8.0 : 0.0);
        }
    });
    startmulti();
    reply(QStringLiteral("1"));
    operation("1-2", "", 5);  // (-8) ^ 0: the reciprocal of 0 fails
    for (int k = 0; k < 2; ++k) {
        box("ok");
        box("no");
    }
    reply(QStringLiteral("0"));
    reply(QString());
    box("ok");
    editing::traitmulti();
    expectScriptClean();
    const Read r = readback();
    ASSERT_EQ(r.points.size(), 6u);
    EXPECT_EQ(r.points[4].y, 0);
    EXPECT_EQ(r.points[5].y, 0);
    EXPECT_EQ(r.points[5].point, 2);
}

TEST_F(InterTest, AnInterruptedOperationIsDroppedAndTheOneBeforeKept)
{
    makeedited(SetSpec{{3, 3}}, [](QByteArray &points) {
        for (qsizetype r = 0; r < 6; ++r)
            pf::set(points, r, pf::XAt, double(r % 3) + (r == 4 ? 1e-12 : 0));
    });
    startmulti();
    reply(QStringLiteral("1"));
    operation("1-2", "", 3);
    box("ok");  // message 485: abscissae differing in double precision
    box("no");
    reply(QStringLiteral("1"));  // then replacing a curve
    operation("1-2", "c1", 1);
    box("cancel");
    box("no");
    box("ok");  // message 486
    editing::traitmulti();
    expectScriptClean();
    EXPECT_TRUE(asked(messages::msgtext(486) + QStringLiteral(" 0")));
    const Read r = readback();
    ASSERT_EQ(r.curves.size(), 3u);
    std::vector<dataset::pointrec> want = before();
    for (int k = 1; k <= 3; ++k) {
        dataset::pointrec p = want[std::size_t(2 + k)];
        p.y *= want[std::size_t(k - 1)].y;
        p.curve = 3;
        p.point = k;
        want.push_back(p);
    }
    expectpoints(r.points, want);
}

TEST_F(InterTest, AStepBackAtTheNextQuestionKeepsTheOperationsDone)
{
    makealigned({2, 2});
    startmulti();
    reply(QStringLiteral("1"));
    operation("1-2", "", 3);
    reply(QStringLiteral("annul"));
    editing::traitmulti();
    expectScriptClean();
    EXPECT_FALSE(asked(messages::msgtext(487)));
    const Read r = readback();
    ASSERT_EQ(r.curves.size(), 3u);
    ASSERT_EQ(r.points.size(), 6u);
    EXPECT_EQ(r.points[5].y, r.points[1].y * r.points[3].y);
    EXPECT_EQ(r.tail, tailbefore());
}

TEST_F(InterTest, AFailedWriteAnsweredNoLeavesTheFileAsItWas)
{
    makealigned({80, 80});
    startmulti();
    reply(QStringLiteral("1"));
    operation("1-2", "", 1);
    box("no");  // the error box
    withsmallfiles([] { editing::traitmulti(); });
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_TRUE(unchanged());
}

} // namespace

namespace {

// A data set holds 526 curves at most: a new curve asked on a set of 526 is
// refused with the count and the limit before anything changes, and the
// destination is asked again.
TEST_F(InterTest, NoNewCurveBeyondTheLargestCurveCount)
{
    makealigned(std::vector<int>(526, 1));
    startmulti();
    reply(QStringLiteral("1"));
    box("ok");  // the set is full
    reply(QStringLiteral("annul"));
    EXPECT_NO_THROW(editing::traitmulti());
    expectScriptClean();
    const auto &boxes = ui::Script::instance().answered();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const auto &b) {
        return b.text.startsWith(QStringLiteral("The data set would hold 527 curves, more than the 526"));
    }));
    EXPECT_EQ(ds.ncurves, 526);
    EXPECT_TRUE(unchanged());
}

} // namespace

namespace {

// A damaged curve record that counts far more points than the file holds,
// kept by the user at the opening: the program stops at the end-of-file
// error instead of allocating a block for the count, and the file stays.
TEST_F(ProcessingTest, ACurveCountBeyondTheFileStopsWithoutAllocatingIt)
{
    struct Row {
        const char *name;
        void (*run)();
        int explanation;  // the boxes before the opening
    } rows[] = {
        {"intra-curve", editing::traitmono, 2},
        {"inter-curve", editing::traitmulti, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        nextrow();
        bytes = make(SetSpec{{3, 3}});
        for (int c = 0; c < 2; ++c) {
            auto curve = dataset::decode<dataset::curverec>(bytes.curves.mid(62 * c, 62));
            curve.npoints = 1000000000;
            bytes.curves.replace(62 * c, 62, dataset::encode(curve));
        }
        file = dir.filePath(QStringLiteral("miscounted%1x.xy").arg(++made));
        write(file, bytes.main());
        for (int k = 0; k < row.explanation; ++k)
            box("ok");
        answer(QStringLiteral("dialog ") + file);
        box("yes");  // go on with the damaged file
        box("ok");   // the comments' anomaly
        box("no");   // no backup
        if (row.run == editing::traitmono) {
            box("no");  // not in currency
            box("ok");  // message 473
            onestep(3, "2");
            input(QStringLiteral("Y"));
        }
        box("no");  // the error box: do not resume
        EXPECT_NO_THROW(row.run());
        expectScriptClean();
        EXPECT_TRUE(asked(runtime::errorDescription(runtime::err::InputPastEnd)
                          + QStringLiteral(". Attempt to resume ?")));
        EXPECT_TRUE(messages::cancelled());
        EXPECT_TRUE(unchanged());
    }
}

} // namespace
