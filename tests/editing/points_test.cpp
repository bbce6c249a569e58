// The point and weight editors on a main file and a weight member made by
// the test: the day number, the location of a rank, the update of one point
// record and the search and rewrite of one weight record.
#include "tests/editing/editfixture.h"

#include "dataset/layout.h"
#include "dataset/recordaccess.h"
#include "platform/calc/calc.h"

using dataset::ds;
using editing::ed;

namespace {

TEST(DayNumber, ValuesOfTypedDates)
{
    const struct {
        std::int32_t year;
        std::int16_t month, day;
        std::int32_t number;
    } rows[] = {
        {1, 1, 1, 1},           {1, 12, 31, 365},       {2000, 1, 1, 730135},
        {1900, 2, 29, 693669},  {2023, 2, 29, 738595},  {2023, 3, 1, 738595},
        {2000, 4, 31, 730256},  {2000, 5, 1, 730256},   {0, 7, 14, 0},
        {-1, 1, 1, -365},       {-1, 12, 31, -1},       {-4, 1, 1, -1461},
        // Before year 1 each date keeps a number of its own: the last day of
        // the leap year -4 comes right before the first day of year -3.
        {-4, 12, 31, -1096},    {-3, 1, 1, -1095},      {-4, 3, 1, -1401},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + "-" + std::to_string(row.month) + "-" + std::to_string(row.day));
        EXPECT_EQ(editing::daynumber(row.year, row.month, row.day), row.number);
    }
}

TEST(DayNumber, EveryDayOfYearsOneTo3000ComesBackFromTheComponent)
{
    calc::CalcComponent &cc = calc::calcobj();
    std::int32_t expected = 1;
    for (std::int32_t year = 1; year <= 3000; ++year) {
        const int lengths[] = {31, year % 4 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (std::int16_t month = 1; month <= 12; ++month) {
            for (std::int16_t day = 1; day <= lengths[month - 1]; ++day, ++expected) {
                const std::int32_t n = editing::daynumber(year, month, day);
                if (n != expected || cc.dayyear(n) != year || cc.daymonth(n) != month || cc.dayofmonth(n) != day)
                    FAIL() << year << "-" << month << "-" << day << " gives " << n << ", expected " << expected;
            }
        }
    }
}

// A main file holding the points of the curves at their pointpos, and a
// weight member, open as files 1 and 7 beside the fixture's members.
class PointTest : public EditTest {
protected:
    void setcounts(std::initializer_list<int> counts)
    {
        curves.clear();
        int c = 0;
        for (int n : counts) {
            dataset::curverec r;
            r.npoints = n;
            r.name = QStringLiteral("curve %1").arg(++c);
            curves.push_back(r);
        }
        general.ncurves = std::int16_t(curves.size());
    }

    // Points in rank order, each with its curve; the filter code, indicator
    // and spare carry marks of their own so that a rewrite must keep them.
    void openpoints(const std::vector<std::pair<int, double>> &points)
    {
        open();
        QByteArray main(dataset::pointpos(general.ncurves, 1) - 1, 'h');
        int k = 0;
        for (const auto &[curve, x] : points) {
            dataset::pointrec p;
            p.x = x;
            p.y = 100 + ++k;
            p.curve = std::int16_t(curve);
            p.point = k;
            p.filtercode = QStringLiteral("3");
            p.indicator = QStringLiteral("ind");
            p.spare = QStringLiteral("sp%1x").arg(k % 10);
            main += dataset::encode(p);
        }
        main += QByteArray("C3tail");
        ds.datafile = path("set.xy");
        write(ds.datafile, main);
        before = main;
        ASSERT_EQ(dataset::openfile(0, ds.datafile, 1, QStringLiteral("b"), 0, 0), 0);
        ds.generalbuf = general;
        plot::curves::cv.xdates = general.xdates;
    }

    void openweights(const std::vector<dataset::weightrec> &records, std::initializer_list<std::pair<int, int>> tables)
    {
        QByteArray seven;
        for (const auto &w : records)
            seven += dataset::encode(w);
        write(ds.setfile7, seven);
        weightsbefore = seven;
        ds.weightfirst.redim(1, general.ncurves);
        ds.weightcount.redim(1, general.ncurves);
        int c = 0;
        for (const auto &[first, count] : tables) {
            ++c;
            ds.weightfirst[c] = first;
            ds.weightcount[c] = count;
        }
        ASSERT_EQ(dataset::openfile(0, ds.setfile7, 7, QStringLiteral("r"), dataset::weightrec::length, 0), 0);
    }

    dataset::pointrec storedpoint(const QByteArray &main, int k) const
    {
        return dataset::decode<dataset::pointrec>(
            main.mid(dataset::pointpos(general.ncurves, k) - 1, dataset::pointrec::length));
    }
    static dataset::weightrec storedweight(const QByteArray &seven, int r)
    {
        return dataset::decode<dataset::weightrec>(seven.mid((r - 1) * 14, 14));
    }

    // Answers that leave the point at its choice: Cancel at the abscissa
    // (back to the choice) and Cancel at the choice ("files").
    static void backandout()
    {
        cancel();
        box("ok");
        cancel();
        box("ok");
    }

    QStringList printed() const { return plot::window::mainplot().Image1.printedTexts(); }

    QByteArray before;
    QByteArray weightsbefore;
};

TEST_F(PointTest, RanksAreLocatedAcrossAnEmptyCurve)
{
    setcounts({0, 5, 3});
    openpoints({{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}, {3, 8}});
    const struct {
        int rank, curve, number;
    } rows[] = {{1, 2, 1}, {5, 2, 5}, {6, 3, 1}, {8, 3, 3}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.rank);
        ui::Script::instance().reset();
        reply(QString::number(row.rank));
        backandout();
        editing::editpoint();
        expectScriptClean();
        EXPECT_EQ(ed.curcurve, row.curve);
        EXPECT_EQ(ed.recno, row.number);
        EXPECT_EQ(messages::stepcode(), QStringLiteral("files"));
        EXPECT_TRUE(printed().contains(messages::msgtext(619) + QString::number(row.curve)));
    }
    // Beyond the last point: message 337, then another rank.
    ui::Script::instance().reset();
    reply(QStringLiteral("9"));
    box("yes");
    reply(QStringLiteral("8"));
    backandout();
    editing::editpoint();
    expectScriptClean();
    EXPECT_TRUE(boxes().value(0).contains(messages::msgtext(337)));
    EXPECT_EQ(ed.cumstored[3], 8);
}

TEST_F(PointTest, ASetWithoutStoredPointsRefusesEveryRank)
{
    setcounts({0, 0});
    openpoints({});
    reply(QStringLiteral("1"));
    box("no");  // 337: the operation is abandoned, the files stay open
    editing::editpoint();
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_TRUE(files::isOpen(1));
    EXPECT_EQ(read(ds.datafile), before);
}

TEST_F(PointTest, OnlyAConfirmedUpdateRewritesTheOneRecord)
{
    const struct {
        const char *update;
        bool written;
    } rows[] = {{"n", false}, {"", true}, {"non", false}, {"oui", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.update);
        ui::Script::instance().reset();
        setcounts({2, 2});
        openpoints({{1, 1.5}, {1, 2.5}, {2, 3.5}, {2, 4.5}});
        reply(QStringLiteral("3"));
        reply(QStringLiteral("1"));        // the abscissa
        reply(QStringLiteral("-0.125"));
        reply(QStringLiteral("1"));        // the ordinate
        reply(QStringLiteral("6.75e3"));
        reply(QStringLiteral("1"));        // the curve number, as typed
        reply(QStringLiteral("2.5"));
        reply(QStringLiteral("1"));        // the point number, as typed
        reply(QStringLiteral("3.5"));
        reply(QString::fromLatin1(row.update));
        reply(QStringLiteral("0"));        // no other point
        reply(QString());                  // no parameters
        editing::editpoint();
        expectScriptClean();
        files::Close(1);
        const QByteArray after = read(ds.datafile);
        ASSERT_EQ(after.size(), before.size());
        const qsizetype at = dataset::pointpos(general.ncurves, 3) - 1;
        EXPECT_EQ(after.left(at), before.left(at));
        EXPECT_EQ(after.mid(at + 30), before.mid(at + 30));
        const dataset::pointrec p = storedpoint(after, 3);
        if (row.written) {
            EXPECT_EQ(p.x, -0.125);
            EXPECT_EQ(p.y, 6750);
            EXPECT_EQ(p.curve, 2);
            EXPECT_EQ(p.point, 4);
            EXPECT_EQ(p.filtercode, QStringLiteral("3"));
            EXPECT_EQ(p.indicator, QStringLiteral("ind"));
            EXPECT_EQ(p.spare, QStringLiteral("sp3x"));
        } else {
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(ds.dirtyflags[2], 0) << "no member is marked";
        EXPECT_EQ(messages::stepcode(), QStringLiteral("N"));
        dataset::closefile(0);
        files::Reset();
    }
}

TEST_F(PointTest, ATypedDateIsStoredAsItsDayNumber)
{
    general.xdates = QStringLiteral("O");
    setcounts({1});
    openpoints({{1, 738595}});
    reply(QStringLiteral("1"));
    reply(QStringLiteral("1"));           // the abscissa: a date
    reply(QStringLiteral("2000"));
    reply(QStringLiteral("13"));          // not a month: 337, then again
    box("yes");
    reply(QStringLiteral("1"));
    reply(QStringLiteral("1"));
    reply(QString());                     // ordinate, curve and point kept
    reply(QString());
    reply(QString());
    reply(QString());                     // the update
    reply(QStringLiteral("0"));
    reply(QStringLiteral("1"));           // the parameters
    editing::editpoint();
    expectScriptClean();
    EXPECT_EQ(messages::stepcode(), QStringLiteral("param"));
    files::Close(1);
    EXPECT_EQ(storedpoint(read(ds.datafile), 1).x, 730135);
    // The update shows the typed parts.
    EXPECT_TRUE(printed().contains(QStringLiteral("year                 =\t2000")));
    EXPECT_TRUE(printed().contains(QStringLiteral("day                   =\t1")));
}

dataset::weightrec weight(int seqno, int curve, float x, float w)
{
    dataset::weightrec r;
    r.seqno = seqno;
    r.curve = std::int16_t(curve);
    r.x = x;
    r.weight = w;
    return r;
}

class WeightTest : public PointTest {
protected:
    void SetUp() override
    {
        PointTest::SetUp();
        setcounts({2, 1});
        openpoints({{1, 10.1}, {1, 20}, {2, 20}});
        // Curve 1 owns records 2 to 4, curve 2 record 1; records 3 and 4
        // carry one abscissa.
        openweights({weight(11, 2, 10.1f, 9), weight(12, 1, 20, 2), weight(13, 1, 10.1f, 3), weight(14, 1, 10.1f, 4)},
                    {{2, 3}, {1, 1}});
    }
    QByteArray storedweights()
    {
        dataset::closefile(7);
        return read(ds.setfile7);
    }
};

TEST_F(WeightTest, TheLowerOfTwoRecordsWithTheAbscissaIsRewritten)
{
    reply(QStringLiteral("1"));
    reply(QString());                  // the abscissa kept
    reply(QStringLiteral("1"));
    reply(QStringLiteral("7.5"));
    reply(QString());                  // the update
    reply(QStringLiteral("0"));
    reply(QString());
    editing::editweight();
    expectScriptClean();
    const QByteArray after = storedweights();
    EXPECT_EQ(after.left(28), weightsbefore.left(28));
    EXPECT_EQ(after.mid(42), weightsbefore.mid(42));
    const dataset::weightrec w = storedweight(after, 3);
    EXPECT_EQ(w.seqno, 13);
    EXPECT_EQ(w.curve, 1);
    EXPECT_EQ(w.x, 10.1f);
    EXPECT_EQ(w.weight, 7.5f);
    EXPECT_EQ(ds.dirtyflags[7], -1);
}

// A weight is kept in single precision: 1e39 cannot be stored and is
// refused (message 337), Yes asking for the value again, No ending the
// edit with nothing written.
class HugeWeightTest : public WeightTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HugeWeightTest, IsRefusedAndAskedAgainOnYes)
{
    const bool again = GetParam();
    replies({QStringLiteral("1"), QString(), QStringLiteral("1"), QStringLiteral("1e39")});
    box(again ? "yes" : "no");
    if (again)
        replies({QStringLiteral("7.5"), QString(), QStringLiteral("0"), QString()});
    editing::editweight();
    expectScriptClean();
    EXPECT_TRUE(boxes().value(0).contains(messages::msgtext(337)));
    const QByteArray after = storedweights();
    EXPECT_EQ(storedweight(after, 3).weight, again ? 7.5f : storedweight(weightsbefore, 3).weight);
    EXPECT_EQ(after.mid(42), weightsbefore.mid(42));
    EXPECT_EQ(messages::cancelled(), !again);
}

INSTANTIATE_TEST_SUITE_P(Answers, HugeWeightTest, ::testing::Bool());

TEST_F(WeightTest, AnUpdateAnsweredNoLeavesTheMemberUnmarked)
{
    replies({QStringLiteral("2"), QString(), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("n"),
             QStringLiteral("0"), QString()});
    editing::editweight();
    expectScriptClean();
    EXPECT_EQ(storedweights(), weightsbefore);
    EXPECT_EQ(ds.dirtyflags[7], 0);
}

TEST_F(WeightTest, AnotherCurvesRecordIsNotThePointsWeight)
{
    // Point 3 (curve 2, x = 20): only curve 1 has a weight at 20.
    reply(QStringLiteral("3"));
    box("no");  // 1121: the operation ends
    editing::editweight();
    expectScriptClean();
    EXPECT_TRUE(boxes().value(0).contains(messages::msgtext(1121)));
    EXPECT_TRUE(messages::cancelled());
    EXPECT_FALSE(files::isOpen(7));
    EXPECT_EQ(read(ds.setfile7), weightsbefore);
}

TEST_F(WeightTest, AChangedAbscissaNoLongerMatchesAndYesWritesNothing)
{
    reply(QStringLiteral("1"));
    reply(QStringLiteral("1"));        // the record's abscissa
    reply(QStringLiteral("10.5"));
    reply(QString());                  // the weight kept
    reply(QString());                  // the update
    reply(QString());                  // another point: the listing again
    reply(QStringLiteral("1"));
    reply(QStringLiteral("1"));        // record 4 still matches: moved too
    replies({QStringLiteral("10.5"), QString(), QString(), QString()});
    reply(QStringLiteral("1"));        // now no record matches
    box("yes");                        // 1121: back to the choice, nothing written
    cancel();
    box("ok");
    editing::editweight();
    expectScriptClean();
    const QByteArray after = storedweights();
    EXPECT_EQ(storedweight(after, 3).x, 10.5f);
    EXPECT_EQ(storedweight(after, 4).x, 10.5f);
    EXPECT_EQ(after.left(28), weightsbefore.left(28));
    EXPECT_EQ(messages::stepcode(), QStringLiteral("files"));
    EXPECT_TRUE(boxes().contains(messages::msgtext(1121) + QStringLiteral(" ; ") + messages::msgtext(101)));
}

TEST_F(WeightTest, ATypedDateBecomesTheRecordsAbscissa)
{
    dataset::closefile(0);
    files::Reset();
    general.xdates = QStringLiteral("o");
    openpoints({{1, 10.1}, {1, 20}, {2, 20}});
    openweights({weight(11, 2, 10.1f, 9), weight(12, 1, 20, 2), weight(13, 1, 10.1f, 3), weight(14, 1, 10.1f, 4)},
                {{2, 3}, {1, 1}});
    replies({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2000"), QStringLiteral("1"), QStringLiteral("1"),
             QString(), QString(), QStringLiteral("0"), QString()});
    editing::editweight();
    expectScriptClean();
    EXPECT_EQ(storedweight(storedweights(), 2).x, 730135.0f);
    EXPECT_EQ(storedpoint(read(ds.datafile), 2).x, 20) << "the point keeps its abscissa";
}

} // namespace
