// The add-data program driven through its windows by the script: appending
// points to a middle and to the last curve, a step back at a value, a cancel
// after two points, an error answered No; and the entry of dates.
#include "editing/adddata.h"

#include "editing/links.h"
#include "editing/rebuild.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "platform/calc/calc.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"
#include "tests/editing/programfixture.h"
#include "tests/editing/xyfixture.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dataset::ds;
using namespace xyfixture;
using programfixture::expectpoints;
using programfixture::withsmallfiles;

class AddDataTest : public programfixture::ProgramTest {
protected:
    // Each set of a test has a name of its own: the members of an earlier
    // one stay beside it while it counts as open.
    QString makeset(const SetSpec &spec)
    {
        bytes = make(spec);
        file = dir.filePath(QStringLiteral("added%1.xy").arg(++made));
        write(file, bytes.main());
        return file;
    }

    // The date box of the insert program answered with text.
    static void datebox(const QString &text)
    {
        answer(QStringLiteral("type feuille13.Text2 ") + text);
        answer(QStringLiteral("click feuille13.commande1"));
    }
    static void cancel() { answer(QStringLiteral("click Feuille3.commande2")); }

    // The explanation, its notice, the file and No to the backup question.
    void start()
    {
        reply(QString());
        box("ok");
        answer(QStringLiteral("dialog ") + file);
        box("no");
    }
    // Choice 1 (add points), then the curve and the new point's x and y.
    static void addpoint(int curve, const char *x, const char *y)
    {
        reply(QStringLiteral("1"));
        reply(QString::number(curve));
        reply(QString::fromLatin1(x));
        reply(QString::fromLatin1(y));
    }
    // No more points, no other curve, the end of the program.
    static void ends()
    {
        replies({QStringLiteral("N"), QStringLiteral("N"), QString()});
    }
    // The same and the check declined.
    static void finish()
    {
        ends();
        box("no");
    }
};

// The points of the fixture with the new points put in at their places:
// (curve, x, y) in the order they were added to that curve.
std::vector<dataset::pointrec> expected(const SetSpec &spec, const std::vector<std::tuple<int, double, double>> &added)
{
    std::vector<dataset::pointrec> all;
    for (int c = 1; c <= int(spec.counts.size()); ++c) {
        int k = 0;
        for (; k < spec.counts[std::size_t(c - 1)]; ++k)
            all.push_back(point(c, k + 1));
        for (const auto &[curve, x, y] : added) {
            if (curve != c)
                continue;
            dataset::pointrec p = point(c, ++k);
            p.x = x;
            p.y = y;
            all.push_back(p);
        }
    }
    return all;
}

// The curve a point is appended to: the first, a middle one, the last.
class AppendTo : public AddDataTest, public testing::WithParamInterface<int> {};

TEST_P(AppendTo, APointAppendedToACurveEndsItAndMovesTheLaterRecords)
{
    const int curve = GetParam();
    const SetSpec spec{{5, 4, 6}, true, false, 46};
    makeset(spec);
    start();
    addpoint(curve, "7.5", "-3");
    finish();
    editing::progajout(QString());
    expectScriptClean();
    const Read r = readback();
    expectpoints(r.points, expected(spec, {{curve, 7.5, -3}}));
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(r.curves[std::size_t(c - 1)].npoints, spec.counts[std::size_t(c - 1)] + (c == curve));
    EXPECT_EQ(r.tail, tailbefore()) << "weights, comments and tunings as they were";
    EXPECT_EQ(ds.dirtyflags[1], 0);
}

std::string curvename(const testing::TestParamInfo<int> &info)
{
    static const char *const names[] = {"", "First", "Middle", "Last"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Curves, AppendTo, testing::Values(1, 2, 3), curvename);

} // namespace

namespace {

TEST_F(AddDataTest, ACancelAfterTwoPointsKeepsThoseTwoAndTheFileWhole)
{
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    start();
    addpoint(1, "6.5", "1");
    reply(QString());  // more points: yes by default
    replies({QStringLiteral("7.5"), QStringLiteral("2"), QStringLiteral("Y"), QStringLiteral("8.5")});
    answer(QStringLiteral("click Feuille3.Commande3"));  // the window closed at the ordinate
    box("ok");
    editing::progajout(QString());
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    const Read r = readback();
    expectpoints(r.points, expected(spec, {{1, 6.5, 1}, {1, 7.5, 2}}));
    EXPECT_EQ(r.tail, tailbefore());
}

TEST_F(AddDataTest, AStepBackAtAValueAsksToConfirmThePointAndWritesItOnce)
{
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    start();
    reply(QStringLiteral("1"));
    reply(QStringLiteral("2"));
    reply(QStringLiteral("abc"));  // refused in the prompt: asked again
    reply(QStringLiteral("9"));
    cancel();                      // back at the ordinate
    box("ok");                     // message 29
    reply(QString());              // confirm adding a point to curve 2
    reply(QStringLiteral("9.5"));
    reply(QStringLiteral("4"));
    finish();
    editing::progajout(QString());
    expectScriptClean();
    EXPECT_FALSE(messages::cancelled());
    const Read r = readback();
    expectpoints(r.points, expected(spec, {{2, 9.5, 4}}));
}

TEST_F(AddDataTest, AnErrorAnsweredNoLeavesTheFileAndTheMembersAsBefore)
{
    const SetSpec spec{{50, 40, 60}, true, false, 46};
    makeset(spec);
    start();
    addpoint(1, "6.5", "1");
    failedwriterun();
    expectsetasmade();
    EXPECT_EQ(ds.storedpoints[1], 50);
}

// Date texts split by the system's date order.
TEST_F(AddDataTest, ADateTextIsReadInEachDateOrder)
{
    struct Row {
        const char *name;
        const char *order;
        const char *text;
        int day, month, year;  // the stored parts
        bool accepted;
    };
    const Row rows[] = {
        {"ansi", "ansi", "2023-07-15", 15, 7, 2023, true},
        {"fr", "fr", "15-07-2023", 15, 7, 2023, true},
        {"us", "us", "07-15-2023", 15, 7, 2023, true},
        {"an ansi date read as fr", "fr", "2023-07-15", 2023, 7, 15, false},
    };
    plot::curves::cv.dateyear.redim({4, 1, 1});
    plot::curves::cv.datemonth.redim({4, 1, 1});
    plot::curves::cv.dateday.redim({4, 1, 1});
    plot::curves::cv.curpoint = 2;
    plot::curves::cv.curblock = 1;
    editing::ad.curcurve = 1;
    dataset::dates.datesep = QStringLiteral("-");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        dataset::dates.dateorder = QString::fromLatin1(row.order);
        dataset::dates.baddatepoint = 0;
        const std::int32_t day = editing::parsedate(QString::fromLatin1(row.text));
        EXPECT_EQ(plot::curves::cv.dateday(2, 1, 1), row.day);
        EXPECT_EQ(plot::curves::cv.datemonth(2, 1, 1), row.month);
        EXPECT_EQ(plot::curves::cv.dateyear(2, 1, 1), row.year);
        if (row.accepted) {
            EXPECT_EQ(day, calc::calcobj().daynumber(15, 7, 2023));
        } else {
            EXPECT_EQ(day, 0);
            EXPECT_EQ(dataset::dates.baddatepoint, 2);
        }
    }
}

TEST_F(AddDataTest, ADateThatCannotBeSplitOrIsNotANumberGivesMessage463)
{
    const char *texts[] = {"2023-07", "-07-15", "2023-x-15", "2023-07-1.5"};
    const char *orders[] = {"fr", "us", "ansi"};
    dataset::dates.datesep = QStringLiteral("-");
    plot::curves::cv.dateyear.redim({4, 1, 1});
    plot::curves::cv.datemonth.redim({4, 1, 1});
    plot::curves::cv.dateday.redim({4, 1, 1});
    editing::ad.curcurve = 1;
    for (const char *order : orders) {
        for (const char *text : texts) {
            SCOPED_TRACE(testing::Message() << order << " " << text);
            dataset::dates.dateorder = QString::fromLatin1(order);
            box("ok");
            EXPECT_EQ(editing::parsedate(QString::fromLatin1(text)), 0);
            ASSERT_FALSE(ui::Script::instance().answered().empty());
            EXPECT_EQ(ui::Script::instance().answered().back().text, messages::msgtext(463));
        }
    }
}

TEST_F(AddDataTest, TheDateBoxTakesDayMonthYearWhateverTheDateOrder)
{
    dataset::dates.dateorder = QStringLiteral("us");
    datebox(QStringLiteral("/7/2023"));
    box("yes");
    datebox(QStringLiteral("15/7"));
    box("yes");
    datebox(QStringLiteral("15/7/2023"));
    EXPECT_EQ(editing::enterdate(QStringLiteral("curve 1")), QLatin1String("15/7/2023"));
    EXPECT_EQ(editing::ad.newx, calc::calcobj().daynumber(15, 7, 2023));
    EXPECT_EQ(editing::ad.addstate.lastdate, QLatin1String("15/7/2023"));
    const auto &answered = ui::Script::instance().answered();
    int refusals = 0;
    for (const auto &b : answered)
        refusals += b.text == messages::msgtext(337);
    EXPECT_EQ(refusals, 2);
}

} // namespace

namespace {

// A dated set of each date option: the parts asked, the fixed ones, the day
// number written as the new point's x.
struct DateRow {
    const char *name;
    int option;
    std::vector<const char *> answers;  // the date questions' answers
    int day, month;                     // the stored parts (year below)
    int year;                           // 0: this year
};

class DateOptions : public AddDataTest, public testing::WithParamInterface<DateRow> {};

TEST_P(DateOptions, TheAskedAndFixedPartsMakeThePointsDayNumber)
{
    const DateRow &row = GetParam();
    SetSpec spec{{3, 2}, false, false, 0};
    spec.general = [&](dataset::generalrec &g) {
        g.xdates = QStringLiteral("O");
        g.dateopt = std::int16_t(row.option);
    };
    makeset(spec);
    start();
    reply(QStringLiteral("1"));
    reply(QStringLiteral("2"));
    for (const char *a : row.answers)
        reply(QString::fromLatin1(a));
    reply(QStringLiteral("5"));  // the ordinate
    finish();
    editing::progajout(QString());
    expectScriptClean();
    const int year = row.year != 0 ? row.year : QDate::currentDate().year();
    const auto &cv = plot::curves::cv;
    EXPECT_EQ(cv.dateyear(3, 1, 2), year);
    EXPECT_EQ(cv.datemonth(3, 1, 2), row.month);
    EXPECT_EQ(cv.dateday(3, 1, 2), row.day);
    const Read r = readback();
    ASSERT_EQ(r.points.size(), 6u);
    EXPECT_EQ(r.points[5].x, calc::calcobj().daynumber(std::int16_t(row.day), std::int16_t(row.month), year));
    EXPECT_EQ(r.points[5].point, 3);
}

std::string datename(const testing::TestParamInfo<DateRow> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Options, DateOptions,
    testing::Values(DateRow{"FullDateAfterAMonthRefused", 1, {"2023", "13", "7", "15"}, 15, 7, 2023},
                    DateRow{"NoDay", 2, {"2023", "7"}, 15, 7, 2023},
                    DateRow{"NoMonth", 3, {"2023"}, 15, 6, 2023},
                    DateRow{"NoYearNoMonthLengthTest", 4, {"2", "30"}, 30, 2, 0}),
    datename);

TEST_F(AddDataTest, ANewPointOnAFilteredAxisTakesTheFiltersCodeAndMovesItsOrigin)
{
    SetSpec spec{{3, 2}, false, false, 0};
    spec.general = [](dataset::generalrec &g) {
        g.filter = QStringLiteral("o");
        g.filteraxis = QStringLiteral("X");
        g.filterpos = QStringLiteral("c");
    };
    makeset(spec);
    start();
    addpoint(1, "3.5", "8");
    finish();
    editing::progajout(QString());
    expectScriptClean();
    const Read r = readback();
    ASSERT_EQ(r.points.size(), 6u);
    EXPECT_EQ(r.points[3].filtercode, QLatin1String("3"));
    const auto g = dataset::decode<dataset::generalrec>(read(file).left(101));
    EXPECT_EQ(g.filterorigin, 3.5);
}

} // namespace

namespace {

TEST_F(AddDataTest, ARebuildThatFailsAtTheEndIsReportedAndLeavesTheSetAsBefore)
{
    const SetSpec spec{{5, 4, 6}, true, false, 46};
    makeset(spec);
    start();
    addpoint(2, "6.5", "1");
    ends();
    box("ok");  // message 854 and the error's text
    // The working copy is as long as the file; the rebuilt file is one
    // record longer and goes beyond the limit.
    withsmallfiles([] { editing::progajout(QString()); }, rlim_t(bytes.main().size() + 10));
    expectScriptClean();
    ASSERT_FALSE(ui::Script::instance().answered().empty());
    EXPECT_TRUE(ui::Script::instance().answered().back().text.startsWith(messages::msgtext(854)));
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(read(file), bytes.main());
    EXPECT_EQ(read(ds.setfile2), bytes.curves);
    EXPECT_EQ(ds.storedpoints[2], 4);
    EXPECT_EQ(QDir(dir.path()).entryList(QStringList{QStringLiteral("*.quorel-*")}, QDir::Files | QDir::Hidden).size(), 0)
        << "neither the working copy nor the new file is left";
}

} // namespace

namespace {

TEST_F(AddDataTest, PointEntryAsksTheAbscissaAgainAfterABackAtTheOrdinate)
{
    reply(QStringLiteral("1"));
    cancel();                    // back at the ordinate: the abscissa again
    reply(QStringLiteral("abc"));
    box("yes");                  // message 337: ask again
    reply(QStringLiteral("2.5"));
    reply(QStringLiteral("1e39"));  // beyond the single range
    box("yes");
    reply(QStringLiteral("3"));
    editing::pointentry(1, 3);
    expectScriptClean();
    EXPECT_EQ(editing::ad.newx, 2.5);
    EXPECT_EQ(editing::ad.newy, 3);
    EXPECT_NE(dataset::dates.stepback, QLatin1String("O"));
    EXPECT_FALSE(messages::cancelled());
}

TEST_F(AddDataTest, PointEntryStepsBackAtTheAbscissaAndEndsOnNo)
{
    cancel();
    box("ok");  // message 29
    editing::pointentry(1, 2);
    expectScriptClean();
    EXPECT_EQ(dataset::dates.stepback, QLatin1String("O"));
    EXPECT_EQ(editing::ad.stepback2, QLatin1String("O"));

    reply(QStringLiteral("x"));
    box("no");
    editing::pointentry(1, 2);
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
}

} // namespace

namespace {

TEST_F(AddDataTest, AWrongChoiceIsAskedAgainAndZeroLeavesWithoutWritingOrChecking)
{
    makeset({{5, 4, 6}, false, false, 46});
    int checks = 0;
    editing::links.progdetect = [&] { ++checks; };
    start();
    reply(QStringLiteral("4"));
    box("yes");  // message 337: the choices again
    reply(QStringLiteral("1.5"));
    box("yes");
    reply(QStringLiteral("0"));
    editing::progajout(QString());
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(read(file), bytes.main());
}

TEST_F(AddDataTest, YesToTheCheckRunsTheConsistencyCheckOnTheRebuiltSet)
{
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    qint64 seen = 0;
    editing::links.progdetect = [&] { seen = files::LOF(1); };
    start();
    addpoint(3, "20", "1");
    ends();
    box("yes");
    editing::progajout(QString());
    expectScriptClean();
    EXPECT_EQ(seen, bytes.main().size() + 30) << "the check finds the new main file open as number 1";
}

} // namespace
