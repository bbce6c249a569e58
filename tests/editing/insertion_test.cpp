// Inserting points through the add-data program's windows, by the script:
// manual positions inside a curve and at the first point of a curve, the
// hand-over to the append program, automatic positions found from the
// abscissa and their refusals, several insertions in a run, and a failed
// write that leaves the files as they were.
#include "editing/adddata.h"
#include "editing/insertion.h"

#include "tests/editing/programfixture.h"
#include "tests/editing/xyfixture.h"

namespace {

using dataset::ds;
using namespace xyfixture;
using namespace programfixture;

class InsertionTest : public ProgramTest {
protected:
    // The explanation, its notice, the file, No to the backup question,
    // choice 2 and the positioning mode.
    void startinsert(int mode)
    {
        reply(QString());
        box("ok");
        answer(QStringLiteral("dialog ") + file);
        box("no");
        reply(QStringLiteral("2"));
        reply(QString::number(mode));
    }
    static void inputbox(const QString &text)
    {
        answer(QStringLiteral("type feuille13.Text2 ") + text);
        answer(QStringLiteral("click feuille13.commande1"));
    }
    // No more insertions, the end line, No to the check.
    static void finish()
    {
        reply(QStringLiteral("N"));
        reply(QString());
        box("no");
    }
};

// The points with (x, y) put in as point k of curve c (k one past the
// curve's count: at its end).
std::vector<dataset::pointrec> inserted(const std::vector<dataset::pointrec> &points, int c, int k, double x,
                                        double y)
{
    dataset::pointrec n = point(c, k);
    n.x = x;
    n.y = y;
    std::vector<dataset::pointrec> all;
    bool placed = false;
    for (dataset::pointrec p : points) {
        if (!placed && (p.curve > c || (p.curve == c && p.point == k))) {
            all.push_back(n);
            placed = true;
        }
        if (p.curve == c && p.point >= k)
            ++p.point;
        all.push_back(p);
    }
    if (!placed)
        all.push_back(n);
    return all;
}

std::vector<dataset::pointrec> fixturepoints(const std::vector<int> &counts)
{
    std::vector<dataset::pointrec> all;
    for (int c = 1; c <= int(counts.size()); ++c)
        for (int k = 1; k <= counts[std::size_t(c - 1)]; ++k)
            all.push_back(point(c, k));
    return all;
}

TEST_F(InsertionTest, AManualPositionInsideACurveMovesTheLaterRecords)
{
    const SetSpec spec{{5, 4, 6}, true, false, 46};
    makeset(spec);
    startinsert(1);
    reply(QStringLiteral("7"));   // point 2 of curve 2
    reply(QStringLiteral("Y"));   // confirmed
    reply(QStringLiteral("21.5"));
    reply(QStringLiteral("-1"));
    reply(QString());             // the count raised
    finish();
    editing::progajout(QString());
    expectScriptClean();
    const Read r = readback();
    EXPECT_EQ(r.curves[1].npoints, 5);
    EXPECT_EQ(r.curves[0].npoints, 5);
    EXPECT_EQ(r.curves[2].npoints, 6);
    expectpoints(r.points, inserted(fixturepoints(spec.counts), 2, 2, 21.5, -1));
    EXPECT_EQ(r.tail, tailbefore());
}

// Position 6 is the first point of curve 2: No keeps it there, Yes hands
// the point over to the append program for the end of curve 1.
class FirstOfCurve : public InsertionTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstOfCurve, IsAskedAboutAndMayGoToThePreviousCurve)
{
    const bool previous = GetParam();
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    startinsert(1);
    reply(QStringLiteral("6"));
    reply(previous ? QStringLiteral("Y") : QStringLiteral("N"));
    reply(QString());  // message 694 or 695
    if (!previous) {
        reply(QStringLiteral("Y"));  // the confirmation
        replies({QStringLiteral("20.5"), QStringLiteral("7"), QString()});
        finish();
    } else {
        reply(QStringLiteral("20.5"));  // appended to curve 1
        reply(QStringLiteral("7"));
        reply(QStringLiteral("N"));  // no more points
        reply(QStringLiteral("N"));  // no other curve
        reply(QString());
        box("no");
    }
    editing::progajout(QString());
    expectScriptClean();
    const Read r = readback();
    const int curve = previous ? 1 : 2;
    expectpoints(r.points, inserted(fixturepoints(spec.counts), curve, previous ? 6 : 1, 20.5, 7));
    EXPECT_EQ(r.curves[std::size_t(curve - 1)].npoints, spec.counts[std::size_t(curve - 1)] + 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstOfCurve, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "PreviousCurve" : "ThisCurve");
                         });

TEST_F(InsertionTest, APositionBeyondTheRecordsIsRefused)
{
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    startinsert(1);
    reply(QStringLiteral("16"));
    box("no");  // message 337
    editing::progajout(QString());
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    files::Reset();
    EXPECT_EQ(read(file), bytes.main());
}

// Three manual insertions in one run: the warning about moved numbers comes
// before the second only (a box at any other time fails the script).
TEST_F(InsertionTest, TheWarningAboutMovedNumbersComesAtTheSecondInsertionOnly)
{
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    startinsert(1);
    std::vector<dataset::pointrec> want = fixturepoints(spec.counts);
    const double xs[] = {12.5, 13.5, 14.5};
    for (int i = 0; i < 3; ++i) {
        if (i == 1)
            box("ok");  // message 879
        reply(QString::number(3 + 2 * i));  // points 3, 4 and 5 of curve 1 once inserted
        reply(QStringLiteral("Y"));
        reply(QString::number(xs[i]));
        reply(QStringLiteral("1"));
        reply(QString());
        if (i < 2)
            reply(QString());  // more: yes by default
        want = inserted(want, 1, 3 + 2 * i, xs[i], 1);
    }
    finish();
    editing::progajout(QString());
    expectScriptClean();
    const Read r = readback();
    EXPECT_EQ(r.curves[0].npoints, 8);
    expectpoints(r.points, want);
}

struct AutoRow {
    const char *name;
    double x;
    int point;    // the point it becomes in curve 2; 0 refused
    bool shuffled;  // curve 2 holds x 21, 30, 23, 24
};

class AutoPosition : public InsertionTest, public testing::WithParamInterface<AutoRow> {};

TEST_P(AutoPosition, TheAbscissaFindsThePlaceOrIsRefused)
{
    const AutoRow &row = GetParam();
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    std::vector<dataset::pointrec> points = fixturepoints(spec.counts);
    if (row.shuffled) {
        points[6].x = 30;
        bytes.points.replace(6 * 30, 30, dataset::encode(points[6]));
        write(file, bytes.main());
    }
    startinsert(2);
    reply(QStringLiteral("2"));  // curve 2
    inputbox(QString::number(row.x));
    inputbox(QStringLiteral("8"));
    if (row.point > 0) {
        finish();
    } else {
        box("ok");  // the refusal
    }
    editing::progajout(QString());
    expectScriptClean();
    if (row.point == 0) {
        EXPECT_TRUE(messages::cancelled());
        files::Reset();
        EXPECT_EQ(read(file), bytes.main());
        return;
    }
    const Read r = readback();
    EXPECT_EQ(r.curves[1].npoints, 5);
    expectpoints(r.points, inserted(points, 2, row.point, row.x, 8));
}

std::string autoname(const testing::TestParamInfo<AutoRow> &info)
{
    static const char *const names[] = {"Between", "BeforeTheFirst", "AfterTheLast", "AlreadyThere", "OutOfOrder"};
    return names[info.index];
}

// Curve 2 holds x 21, 22, 23, 24 (or 21, 30, 23, 24).
INSTANTIATE_TEST_SUITE_P(Abscissae, AutoPosition,
                         testing::Values(AutoRow{"between", 22.5, 3, false}, AutoRow{"before", 20.5, 1, false},
                                         AutoRow{"after", 25, 0, false}, AutoRow{"there", 22, 0, false},
                                         AutoRow{"out of order", 25, 0, true}),
                         autoname);

TEST_F(InsertionTest, AFailedWriteLeavesTheFileAndTheMembersAsBefore)
{
    const SetSpec spec{{50, 40, 60}, true, false, 46};
    makeset(spec);
    startinsert(1);
    replies({QStringLiteral("7"), QStringLiteral("Y"), QStringLiteral("6.5"), QStringLiteral("1")});
    failedwriterun();
    files::Reset();
    expectsetasmade();
}

} // namespace
