// Adding new curves through the add-data program's windows, by the script:
// two curves behind three, a curve longer than the first ten points, a
// cancel while the third of four is entered, refused counts, and a failed
// write that leaves the files as they were.
#include "editing/adddata.h"
#include "editing/newcurves.h"
#include "dataset/layout.h"
#include "platform/calc/calc.h"
#include "shell/flags.h"

#include "tests/editing/programfixture.h"
#include "tests/editing/xyfixture.h"

#include <QDate>

#include <algorithm>

namespace {

using dataset::ds;
using namespace xyfixture;
using namespace programfixture;

class NewCurvesTest : public ProgramTest {
protected:
    // The explanation, its notice, the file, No to the backup question,
    // choice 3 and the count.
    void startcurves(const QString &count)
    {
        reply(QString());
        box("ok");
        answer(QStringLiteral("dialog ") + file);
        box("no");
        reply(QStringLiteral("3"));
        reply(count);
    }
    // The points of one new curve (x = 100 c + k, y = -k), then its name.
    static void curve(int c, int n)
    {
        for (int k = 1; k <= n; ++k) {
            reply(QString::number(100 * c + k));
            reply(QString::number(-k));
            if (k > 1)
                reply(k < n ? QStringLiteral("Y") : QString());
        }
        reply(QStringLiteral("new %1").arg(c));
    }
    static std::vector<dataset::pointrec> newpoints(int c, int n)
    {
        std::vector<dataset::pointrec> all;
        for (int k = 1; k <= n; ++k) {
            dataset::pointrec p = point(c, k);
            p.x = 100 * c + k;
            p.y = -k;
            all.push_back(p);
        }
        return all;
    }
    void expectadded(const Read &r, const std::vector<int> &counts, const std::vector<int> &added)
    {
        ASSERT_EQ(r.curves.size(), counts.size() + added.size());
        EXPECT_EQ(r.general.ncurves, std::int16_t(counts.size() + added.size()));
        std::vector<dataset::pointrec> want;
        for (int c = 1; c <= int(counts.size()); ++c) {
            EXPECT_EQ(dataset::encode(r.curves[std::size_t(c - 1)]), bytes.curves.mid(62 * (c - 1), 62));
            for (int k = 1; k <= counts[std::size_t(c - 1)]; ++k)
                want.push_back(point(c, k));
        }
        for (std::size_t i = 0; i < added.size(); ++i) {
            const int c = int(counts.size() + i + 1);
            const dataset::curverec &got = r.curves[std::size_t(c - 1)];
            EXPECT_EQ(got.npoints, added[i]);
            EXPECT_EQ(got.name.trimmed(), QStringLiteral("new %1").arg(c));
            EXPECT_EQ(got.weight, 1.0f);
            EXPECT_EQ(got.nweights, 0);
            EXPECT_EQ(got.xshift, 0);
            const auto more = newpoints(c, added[i]);
            want.insert(want.end(), more.begin(), more.end());
        }
        expectpoints(r.points, want);
        EXPECT_EQ(r.tail, tailbefore());
    }
};

TEST_F(NewCurvesTest, TwoNewCurvesFollowTheOthersWithTheirRecords)
{
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    startcurves(QStringLiteral("2"));
    curve(4, 4);
    curve(5, 3);
    box("no");  // the check
    editing::progajout(QString());
    expectScriptClean();
    EXPECT_FALSE(messages::cancelled());
    expectadded(readback(), spec.counts, {4, 3});
    EXPECT_EQ(ds.ncurves, 5);
}

TEST_F(NewCurvesTest, ACurveOfElevenPointsKeepsThemAll)
{
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    startcurves(QStringLiteral("1"));
    curve(4, 11);
    box("no");
    editing::progajout(QString());
    expectScriptClean();
    expectadded(readback(), spec.counts, {11});
}

TEST_F(NewCurvesTest, ACancelDuringTheThirdOfFourKeepsTheFirstTwo)
{
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    startcurves(QStringLiteral("4"));
    curve(4, 2);
    curve(5, 3);
    reply(QStringLiteral("301"));
    answer(QStringLiteral("click Feuille3.Commande3"));  // the window closed at the ordinate
    box("ok");
    editing::progajout(QString());
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    expectadded(readback(), spec.counts, {2, 3});
}

// The date flag of a set that has curves is the set's, not the new curve's:
// it is written back with the letter it was stored with, whatever its case,
// and a dated set still takes its new points as dates.
struct FlagRow {
    const char *name;
    const char *flag;
    std::vector<QStringList> points;  // the answers of each point, the ordinate last
};

void PrintTo(const FlagRow &row, std::ostream *out)
{
    *out << row.name;
}

class StoredDateFlag : public NewCurvesTest, public testing::WithParamInterface<FlagRow> {};

TEST_P(StoredDateFlag, IsWrittenBackAsStored)
{
    const FlagRow &row = GetParam();
    SetSpec spec{{5, 4, 6}, false, false, 46};
    const QString flag = QString::fromLatin1(row.flag);
    spec.general = [&](dataset::generalrec &g) {
        g.xdates = flag;
        g.dateopt = 4;
    };
    makeset(spec);
    startcurves(QStringLiteral("1"));
    for (std::size_t k = 0; k < row.points.size(); ++k) {
        replies(row.points[k]);
        if (k > 0)
            reply(QString());  // no more points
    }
    reply(QStringLiteral("new 4"));
    box("no");  // the check
    editing::progajout(QString());
    expectScriptClean();
    const Read r = readback();
    ASSERT_EQ(r.curves.size(), 4u);
    EXPECT_EQ(r.general.xdates, flag);
    ASSERT_EQ(r.points.size(), 17u);
    const double x = shell::isOany(flag) ? calc::calcobj().daynumber(5, 3, QDate::currentDate().year()) : 401.0;
    EXPECT_EQ(r.points[15].x, x);
}

std::string flagname(const testing::TestParamInfo<FlagRow> &info)
{
    return info.param.name;
}

// Dated sets take their points by month and day (date option 4).
INSTANTIATE_TEST_SUITE_P(
    Flags, StoredDateFlag,
    testing::Values(FlagRow{"LowerNo", "n", {{"401", "-1"}, {"402", "-2"}}},
                    FlagRow{"UpperNo", "N", {{"401", "-1"}, {"402", "-2"}}},
                    FlagRow{"LowerYes", "o", {{"3", "5", "-1"}, {"3", "6", "-2"}}},
                    FlagRow{"UpperYes", "O", {{"3", "5", "-1"}, {"3", "6", "-2"}}}),
    flagname);

TEST_F(NewCurvesTest, RefusedCountsAreAskedAgain)
{
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    startcurves(QStringLiteral("2.5"));
    box("ok");  // message 30
    for (const char *count : {"-1", "abc"}) {
        reply(QString::fromLatin1(count));
        box("yes");  // message 9
    }
    reply(QStringLiteral("0"));
    box("no");
    editing::progajout(QString());
    expectScriptClean();
    files::Reset();
    EXPECT_EQ(read(file), bytes.main());
}

// A data set holds 526 curves: three more on a set of 524 are refused with
// the count, the limit and the room left, and asked again; the two that fit
// make a set the opening reads.
TEST_F(NewCurvesTest, NoMoreCurvesThanADataSetHolds)
{
    const SetSpec spec{std::vector<int>(524, 1), false, false, 46};
    makeset(spec);
    startcurves(QStringLiteral("3"));
    box("ok");
    reply(QStringLiteral("2"));
    // Two points, (1, -1) and (2, -2), and a name for each.
    for (const char *name : {"new 525", "new 526"}) {
        for (const char *value : {"1", "-1", "2", "-2", ""})
            reply(QString::fromLatin1(value));
        reply(QString::fromLatin1(name));
    }
    box("no");  // the check
    editing::progajout(QString());
    expectScriptClean();
    const auto &boxes = ui::Script::instance().answered();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const auto &b) {
        return b.text == QStringLiteral("The data set would hold 527 curves, more than the 526 a data set can hold: "
                                        "2 more at most.");
    }));
    const Read r = readback();
    ASSERT_EQ(r.curves.size(), 526u);
    EXPECT_EQ(r.general.ncurves, 526);
    EXPECT_EQ(r.curves[525].name.trimmed(), QStringLiteral("new 526"));
    EXPECT_EQ(r.points.size(), 528u);
    files::Reset();
    EXPECT_EQ(dataset::diagnose(read(file)).damage, dataset::Damage::none);
}

TEST_F(NewCurvesTest, AFailedWriteLeavesTheFileAndTheMembersAsBefore)
{
    const SetSpec spec{{50, 40, 60}, true, false, 46};
    makeset(spec);
    startcurves(QStringLiteral("1"));
    replies({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    reply(QString());             // no more points
    reply(QStringLiteral("1.5")); // the weight
    reply(QStringLiteral("new 4"));
    failedwriterun();
    files::Reset();
    expectsetasmade();
}

} // namespace

namespace {

// More curves than a data set holds (526, the curve records ending at a
// 16-bit position), even as many as a 16-bit count: told with the count the
// set would hold before anything is written, and asked again; no curve
// then leaves the file and its members as before.
class CountBeyondTheLayout : public NewCurvesTest, public testing::WithParamInterface<const char *> {};

TEST_P(CountBeyondTheLayout, IsRefusedBeforeAnythingIsWritten)
{
    {
        const char *count = GetParam();
        SCOPED_TRACE(count);
        const SetSpec spec{{5, 4, 6}, false, false, 46};
        makeset(spec);
        startcurves(QString::fromLatin1(count));
        box("ok");  // too many curves
        reply(QStringLiteral("0"));
        box("no");
        editing::progajout(QString());
        expectScriptClean();
        const QString total = QString::number(3 + QString::fromLatin1(count).toInt());
        bool told = false;
        for (const auto &a : ui::Script::instance().answered())
            told = told || a.text.startsWith(QStringLiteral("The data set would hold ") + total
                                             + QStringLiteral(" curves, more than the 526"));
        EXPECT_TRUE(told);
        files::Reset();
        EXPECT_EQ(read(file), bytes.main());
        EXPECT_EQ(read(ds.setfile2), bytes.curves);
        dataset::closefile(0);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CountBeyondTheLayout, testing::Values("526", "32767"));

} // namespace
