// The regression by classes driven as a user drives it: classes from the
// curves of a data set, from the class sharing of one curve, or typed; the
// tables, the report, the scales and the three plots with their colours.
#include "tests/stats/regression/sharefixture.h"

#include "messages/msgtext.h"

#include <QRegularExpression>
#include "stats/regression/classplot.h"
#include "stats/regression/regclass.h"

namespace regtest {
namespace {

using messages::msgtext;
using stats::regression::run_regclass;
using stats::regression::share;

// Most tests queue the answers to every box, input and plot wait first, in the order the program
// will ask for them, then make the run and look at what it left: the shared cls and reg, the
// recorded drawing calls and the printed pages. The others fill the class tables by hand and call
// one step of the plotting directly.
class RegClass : public RegClassTest {
protected:
    // One class of n points at a single x. The added k % 3 runs 1, 2, 0, 1, ... and gives the
    // class some spread: five points at x = 1 with slope 2 have y 3, 4, 2, 3, 4.
    static std::vector<Point> line(int n, double x, double slope, double start)
    {
        std::vector<Point> points;
        for (int k = 1; k <= n; ++k)
            points.push_back({x, start + slope * x + (k % 3)});
        return points;
    }

    // Every box but the plot waits answered with OK, Yes for the kept tables.
    static void boxes(int count)
    {
        for (int i = 0; i < count; ++i)
            say(QStringLiteral("box ok"));
    }

    QStringList titles() const
    {
        QStringList all;
        for (const QStringList &page : pages()) {
            for (const QString &text : page) {
                if (text.contains(QLatin1String(" :  '")) || text.contains(QLatin1String(": '")))
                    all << text;
            }
        }
        return all;
    }

    // The colour of each PSet call, in order.
    QStringList psetcolours() const
    {
        QStringList colours;
        // The colour is the last field of a call, so it is found without counting the fields
        // before it.
        for (const QString &call : only(QStringLiteral("PSet ")))
            colours << call.mid(5).split(QLatin1Char(',')).last();
        return colours;
    }
};

TEST_F(RegClass, CurvesAreClassesReadOneAfterAnother)
{
    // Two classes of five points and one of four, so the sizes differ and the largest is 5.
    openset({curve(line(5, 1, 2, 0)), curve(line(5, 2, 2, 0)), curve(line(4, 4, 2, 0))});
    say(QStringLiteral("box ok"));   // 265
    keeptables();
    boxes(3);                        // summary, coherence, 1451
    dismiss();                       // scatter
    dismiss();                       // adjusted
    run_regclass();
    expectScriptClean();
    EXPECT_EQ(dataset::pointpos(3, 1), 292);
    EXPECT_EQ(reg.nclasscurves, 3);
    EXPECT_EQ(cls.classsize, 5);
    EXPECT_EQ(cls.eqclasses, QStringLiteral("n"));
    EXPECT_EQ(reg.storedpoints[3], 4);
    // The indices are coordinate (1 for x, 2 for y), point and class. The fourth point of the
    // third class has x 4 and y 2 * 4 + 4 % 3 = 9.
    EXPECT_EQ(cls.classpts(1, 4, 3), 4);
    EXPECT_EQ(cls.classpts(2, 4, 3), 8 + 1);
    EXPECT_TRUE(cls.xvaries.isEmpty());
    EXPECT_EQ(testsrun, 1);
    EXPECT_TRUE(boxtexts().contains(msgtext(1451) + shell::diag.diagname[10]));
    EXPECT_EQ(shell::shell.modword, QStringLiteral("statistic2"));
    EXPECT_EQ(plot::frame::pf.curmodule, QStringLiteral("regclassplus"));
}

TEST_F(RegClass, ADifferentXInsideACurveIsNoticed)
{
    struct Row {
        const char *name;
        double second;
        const char *xvaries;
    };
    // Only the second point of the first curve changes. At 1 the curve keeps a single x; at 1.5 it
    // has two, which sets the mark "o".
    const Row rows[] = {{"constant", 1, ""}, {"varies", 1.5, "o"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<Point> first = line(6, 1, 1, 0);
        first[1].x = row.second;
        openset({curve(first), curve(line(6, 3, 1, 0))});
        ASSERT_TRUE(stats::regression::classesfromset());
        EXPECT_EQ(cls.xvaries, QLatin1String(row.xvaries));
        // Both curves have six points, so the mark for unequal class sizes stays empty, unlike the
        // "n" of the test above.
        EXPECT_EQ(cls.eqclasses, QString());
        nextrun();
    }
}

TEST_F(RegClass, OneCurveIsSharedAndItsCountsArePlotted)
{
    std::vector<Point> points;
    // The 21 points at x 0 to 20 fall into four classes of width 5. The first three hold five
    // points each; the last, 15 to 20, also takes the end point and holds six, which is the
    // largest count.
    for (int k = 0; k <= 20; ++k)
        points.push_back({double(k), 2.0 * k + (k % 2)});
    openset({curve(points)});
    say(QStringLiteral("box ok"));  // 265
    introduction();
    reply(QStringLiteral("0"));
    reply(QStringLiteral("5"));
    keeptables();
    boxes(3);
    dismiss();  // scatter
    // A shared curve has one plot more than classes taken from curves, so three waits have to be
    // answered here.
    dismiss();  // cardinality
    dismiss();  // adjusted
    run_regclass();
    expectScriptClean();
    EXPECT_EQ(cls.nclasses, 4);
    EXPECT_EQ(share.maxclasscount, 6);
    const std::vector<QStringList> all = pages();
    bool cardinality = false;
    for (const QStringList &page : all) {
        for (const QString &text : page) {
            cardinality = cardinality || text.startsWith(QLatin1String("CARDINALITY OF CLASSES :"));
        }
    }
    EXPECT_TRUE(cardinality);
    bool count = false, graduation = false;
    for (const QStringList &page : all) {
        // The entry "-6" is the count of the fullest class, and "|2.5" the graduation at the
        // middle of the first class, 0 to 5.
        count = count || page.contains(QStringLiteral("-6"));
        graduation = graduation || page.contains(QStringLiteral("|2.5"));
    }
    EXPECT_TRUE(count);
    EXPECT_TRUE(graduation);
    // The class log then the report, in the one file under its one date
    // line: the data files' closing between them spares the log.
    const QStringList log = loglines();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log[0].startsWith(QLatin1String("file : ")));
    EXPECT_TRUE(log.filter(QStringLiteral(" UTC")).isEmpty());
    // indexOf gives -1 for a missing entry. Asking for counts > 0 and then first > counts
    // therefore proves both that the two entries exist and that the class log comes before the
    // report.
    const qsizetype counts = log.indexOf(QStringLiteral("clasx:4 = 6"));
    const qsizetype first = log.indexOf(QRegularExpression(QStringLiteral("A-.*")));
    EXPECT_GT(counts, 0);
    EXPECT_GT(first, counts);
    EXPECT_EQ(shell::diag.diagtab[2][10], 0);
}

TEST_F(RegClass, TypedClassesRefuseOneClassAndRestartAfterAnEmptyX)
{
    say(QStringLiteral("box ok"));   // 265
    say(QStringLiteral("box no"));   // 103
    say(QStringLiteral("box yes"));  // 267
    // A single class is refused with message 337. The next two answers then ask for two classes of
    // two points each.
    type(QStringLiteral("1"));
    say(QStringLiteral("box yes"));  // 337
    type(QStringLiteral("2"));
    type(QStringLiteral("2"));
    // The first class is typed in full, x 1 with y 2 and 3, and the empty text then stands where
    // the x of the second class is expected.
    type(QStringLiteral("1"));
    type(QStringLiteral("2"));
    type(QStringLiteral("3"));
    type(QString());
    say(QStringLiteral("box yes"));  // 101: from class 1 again
    // The second attempt: x 1 with y 2 and 4, then x 2 with y 5 and 7. The class means are 3 and
    // 6, so the slope through them is 3. The y of 4 checked below, where 3 was typed before, shows
    // that the first attempt was overwritten.
    for (const char *value : {"1", "2", "4", "2", "5", "7"})
        type(QString::fromLatin1(value));
    keeptables();
    boxes(3);
    dismiss();
    dismiss();
    run_regclass();
    expectScriptClean();
    const QStringList texts = boxtexts();
    EXPECT_EQ(texts.count(msgtext(337)), 1);
    EXPECT_EQ(texts.count(msgtext(101)), 1);
    EXPECT_EQ(cls.classpts(2, 2, 1), 4);
    EXPECT_EQ(cls.classpts(1, 1, 2), 2);
    EXPECT_EQ(cls.classpts(2, 2, 2), 7);
    EXPECT_DOUBLE_EQ(cls.meanslope, 3);
}

TEST_F(RegClass, BigClassesArePlottedWithoutTablesOrTests)
{
    // Together 2003 points. Drawn in both the scatter and the adjusted plot they make 4006 PSet
    // calls even without the markers, hence the bound of 4000 below.
    openset({curve(line(1001, 1, 1, 0)), curve(line(1002, 2, 1, 0))});
    say(QStringLiteral("box ok"));  // 265
    say(QStringLiteral("box ok"));  // 785
    boxes(1);  // coherence
    say(QStringLiteral("input 3.84"));
    boxes(2);
    dismiss();
    dismiss();
    run_regclass();
    expectScriptClean();
    // The second box of the run, straight after message 265.
    EXPECT_EQ(boxtexts()[1], msgtext(785));
    EXPECT_EQ(testsrun, 0);
    EXPECT_GT(only(QStringLiteral("PSet ")).size(), 4000);
}

TEST_F(RegClass, NoTablesAnswerSkipsTheTests)
{
    // Set before the run, which reads this answer. The two critical values are then typed as
    // inputs.
    stattables.notables = QStringLiteral("n");
    openset({curve(line(5, 1, 2, 0)), curve(line(5, 2, 2, 0))});
    say(QStringLiteral("box ok"));   // 265
    keeptables();
    boxes(1);  // coherence
    say(QStringLiteral("input 5.32"));
    say(QStringLiteral("input 5.32"));
    boxes(2);
    dismiss();
    dismiss();
    run_regclass();
    expectScriptClean();
    EXPECT_EQ(testsrun, 0);
}

TEST_F(RegClass, TheAdjustedPlotPutsTheClassMarkersOnTheirLine)
{
    openset({curve(line(3, 1, 2, 0)), curve(line(3, 2, 2, 0)), curve(line(3, 3, 2, 0))});
    say(QStringLiteral("box ok"));   // 265
    keeptables();
    boxes(3);
    dismiss();
    dismiss();
    run_regclass();
    // Searching backwards finds the last "Cls", and base() of a reverse iterator points just
    // behind the element found. Everything up to and including that call goes, which leaves the
    // calls of the last plot, the adjusted one.
    calls.erase(calls.begin(), std::find(calls.rbegin(), calls.rend(), QStringLiteral("Cls")).base());
    expectScriptClean();
    const QStringList colours = psetcolours();
    // Nine points in red and one blue marker for each of the three classes.
    ASSERT_EQ(colours.size(), 9 + 3);
    EXPECT_EQ(colours.count(QString::number(Blue)), 3);
    EXPECT_EQ(colours.count(QString::number(Red)), 9);
    const QStringList lines = only(QStringLiteral("Line "));
    QStringList dark;
    for (const QString &call : lines) {
        // The colour may be the last field or be followed by another one. The commas around the
        // number keep it from matching inside a longer number.
        if (call.endsWith(QLatin1Char(',') + QString::number(DarkBlue)) || call.contains(QLatin1Char(',') + QString::number(DarkBlue) + QLatin1Char(',')))
            dark << call;
    }
    ASSERT_EQ(dark.size(), 1);
    // Each blue marker lies on the dark blue line.
    const QStringList l = dark[0].mid(5).split(QLatin1Char(','));
    const double x1 = l[0].toDouble(), y1 = l[1].toDouble(), x2 = l[2].toDouble(), y2 = l[3].toDouble();
    for (const QString &call : only(QStringLiteral("PSet "))) {
        const QStringList p = call.mid(5).split(QLatin1Char(','));
        if (p.last() != QString::number(Blue))
            continue;
        const double x = p[0].toDouble(), y = p[1].toDouble();
        // The expected row is interpolated between the two ends of the line at the column of the
        // marker. The tolerance allows for coordinates that were rounded when they were recorded.
        EXPECT_NEAR(y, y1 + (y2 - y1) * (x - x1) / (x2 - x1), 0.05);
    }
    bool legend = false;
    for (const QStringList &page : pages())
        legend = legend || page.contains(QStringLiteral("valeurs moyennes/mean values : 2.000"));
    EXPECT_TRUE(legend);
}

TEST_F(RegClass, ScalesFollowTheRanges)
{
    struct Row {
        const char *name;
        double xlow, xhigh;
        double margin, spread, origin;
    };
    // From 100 to 110 the range is 10 and the margin half of it, so the origin is 95 and 15 units
    // share the width less 40: 960 / 15 = 64 pixels each. From -5 to 10 there are 15 units as
    // well, but with no margin and the origin at 0.
    const Row rows[] = {{"far from 0", 100, 110, 5, 15, 95}, {"across 0", -5, 10, 0, 15, 0}};
    plot::frame::pf.plotwidth = 1000;
    plot::frame::pf.plotheight = 800;
    shell::shell.scrheight = 800;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The largest x belongs to the second class, which ximax has to name. The y values reach
        // 8, and the scale counts them from 0.
        setclasses({{{row.xlow, 2}, {row.xlow, 5}}, {{row.xhigh, 8}}}, Source::Curves);
        cls.nclass = 2;
        // The point counts are indexed from 1 like the classes, so the array has to reach the
        // number of classes before they are set.
        cls.classn.redim(0, 2);
        cls.classn[1] = 2;
        cls.classn[2] = 1;
        stats::regression::ClassScales scales;
        ASSERT_TRUE(stats::regression::classextremes(scales));
        stats::regression::classscales(scales);
        EXPECT_DOUBLE_EQ(scales.margin, row.margin);
        EXPECT_DOUBLE_EQ(plot::frame::pf.sc.xscale, 960 / row.spread);
        EXPECT_DOUBLE_EQ(scales.origin, row.origin);
        EXPECT_EQ(scales.ximax, 2);
        EXPECT_DOUBLE_EQ(plot::frame::pf.sc.yscale, (800 - 200) / 8.0);
    }
    // Every x 0: a unit range instead of a division by 0.
    setclasses({{{0, 0}}, {{0, 0}}}, Source::Curves);
    cls.classn[1] = cls.classn[2] = 1;
    stats::regression::ClassScales scales;
    ASSERT_TRUE(stats::regression::classextremes(scales));
    stats::regression::classscales(scales);
    EXPECT_DOUBLE_EQ(plot::frame::pf.sc.xscale, 960);
    EXPECT_DOUBLE_EQ(plot::frame::pf.sc.yscale, 600);
}

// Points that all have one x (the points of one shared class all take its
// middle) stand inside the frame, away from both its borders, wherever that
// x lies: on the x alone they were drawn at the right border, or at 0 and
// below on the left one.
TEST_F(RegClass, PointsOfOneXStandInsideTheFrame)
{
    plot::frame::pf.plotwidth = 1000;
    plot::frame::pf.plotheight = 800;
    shell::shell.scrheight = 800;
    // A small x, one far from 0, 0 itself and a negative one: each could send the single column to
    // a different border.
    for (const double x : {2.5, 1000.0, 0.0, -3.0}) {
        SCOPED_TRACE(x);
        // Without this the points of the previous x would be counted again and the size of 3 below
        // would fail.
        calls.clear();
        setclasses({{{x, 2}, {x, 3}, {x, 4}}}, Source::Curves);
        cls.nclass = 1;
        cls.classn.redim(0, 1);
        cls.classn[1] = 3;
        stats::regression::ClassScales scales;
        ASSERT_TRUE(stats::regression::classextremes(scales));
        stats::regression::classscales(scales);
        // The plot waits for the user before it returns, so the answer must be queued before the
        // call.
        dismiss();
        EXPECT_FALSE(stats::regression::clsscatter(scales.xmin, scales.xmax, scales.origin));
        expectScriptClean();
        const QStringList points = only(QStringLiteral("PSet "));
        ASSERT_EQ(points.size(), 3);
        for (const QString &call : points) {
            const double column = call.mid(5).split(QLatin1Char(','))[0].toDouble();
            // The frame is 1000 wide, so the points have to keep a tenth of it free on either
            // side.
            EXPECT_GT(column, 100) << call.toStdString();
            EXPECT_LT(column, 900) << call.toStdString();
        }
    }
}

TEST_F(RegClass, AxesAndBaseLinesFollowTheSignsOfTheRanges)
{
    plot::frame::pf.plotwidth = 1000;
    plot::frame::pf.plotheight = 800;
    shell::shell.scrheight = 800;
    struct Row {
        const char *name;
        double low, high;
        float column, base;
    };
    // B = 800 - 800 / 5 = 640.
    const Row rows[] = {
        {"all positive", 2, 8, 15, 640},
        {"all negative", -8, -2, 970, 15},
        {"across 0", -2, 6, 265, 480},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(stats::regression::axiscolumn(row.low, row.high), row.column);
        EXPECT_FLOAT_EQ(stats::regression::baseline(row.low, row.high), row.base);
    }
}

// The class holding the smallest x also holds the largest: message 272,
// and the lines still run from the smallest to the largest x.
TEST_F(RegClass, OneClassHoldingBothEndsIsNoticed)
{
    // The first curve holds both x 0 and x 2, and the other two lie between them at 1 and 1.5.
    openset({curve({{0, 5}, {2, 5}}), curve({{1, 0}, {1, 0.1}, {1, 0}, {1, 0.1}}),
             curve({{1.5, 10}, {1.5, 10.1}, {1.5, 10}, {1.5, 10.1}})});
    say(QStringLiteral("box ok"));  // 265
    keeptables();
    boxes(3);
    dismiss();
    // This box comes between the waits of the two plots, and so its answer has to stand between
    // them.
    say(QStringLiteral("box ok"));  // 272
    dismiss();
    run_regclass();
    expectScriptClean();
    EXPECT_TRUE(boxtexts().contains(msgtext(272)));
    EXPECT_EQ(cls.xvaries, QStringLiteral("o"));
}

// The all-points line below the lowest point at the smallest x: message
// 775; the class-points line below it too extends the y range down to it.
TEST_F(RegClass, TheAdjustedPlotExtendsItsRangeAndNoticesTheLines)
{
    setclasses({{{0, 1}, {0, 3}}, {{2, 9}, {2, 11}}}, Source::Curves);
    cls.nclass = 2;
    cls.classn.redim(0, 2);
    cls.classn[1] = cls.classn[2] = 2;
    reg.regfit.redim(0, 2);
    // The fitted values must agree with the line through the class means, 5x - 2: -2 at x 0 and 8
    // at x 2.
    reg.regfit[1] = -2;
    reg.regfit[2] = 8;
    cls.meanslope = 5;
    cls.meanintercept = -2;
    // The second line, 10x - 10, starts at -10, far below the lowest point at 1, which brings up
    // message 775.
    cls.ptslope = 10;
    cls.ptintercept = -10;
    plot::frame::pf.plotwidth = shell::shell.scrwidth;
    plot::frame::pf.plotheight = shell::shell.scrheight;
    plot::frame::pf.ploty1 = 1;
    plot::frame::pf.ploty2 = 11;
    plot::frame::pf.sc.xscale = 100;
    say(QStringLiteral("box ok"));  // 775
    dismiss();
    stats::regression::clsadjusted(0, 2, 0, 1, 2);
    expectScriptClean();
    EXPECT_EQ(boxtexts(), QStringList{msgtext(775)});
    const double h = shell::shell.scrheight - shell::shell.scrheight / 4.0;
    // The range grows from 1..11 to -2..11, thus 13 units over three quarters of the height. It
    // goes down to the start of the class means line, not to the -10 of the other one.
    EXPECT_DOUBLE_EQ(plot::frame::pf.sc.yscale, h / (2 + 11));
    // Both lines start at the same column, on the same base line.
    const QStringList lines = only(QStringLiteral("Line "));
    ASSERT_GE(lines.size(), 4);
    // The two lines are the last ones drawn, the dark one through the class means first and the
    // red one after it.
    const QStringList dark = lines[lines.size() - 2].mid(5).split(QLatin1Char(','));
    const QStringList red = lines[lines.size() - 1].mid(5).split(QLatin1Char(','));
    EXPECT_EQ(dark[0], red[0]);
    // Screen rows grow downwards, so a start below 0 is added to the base line: 2 units for the
    // dark line, 10 for the red one.
    EXPECT_NEAR(dark[1].toDouble(), plot::frame::pf.plotbottom + 2 * plot::frame::pf.sc.yscale, 0.01);
    EXPECT_NEAR(red[1].toDouble(), plot::frame::pf.plotbottom + 10 * plot::frame::pf.sc.yscale, 0.01);
}
// An empty class between two others draws nothing, neither points nor a
// marker, and the plot goes on to its lines and legend.
TEST_F(RegClass, AnEmptyClassDrawsNothingInTheAdjustedPlot)
{
    // The middle class has no points and a count of 0. Its fitted value is left unset, because no
    // marker is to be drawn from it.
    setclasses({{{0, 1}, {0, 3}}, {}, {{2, 9}, {2, 11}}}, Source::Shared);
    cls.nclass = 3;
    cls.classn.redim(0, 3);
    cls.classn[1] = cls.classn[3] = 2;
    cls.classn[2] = 0;
    reg.regfit.redim(0, 3);
    reg.regfit[1] = 2;
    reg.regfit[3] = 10;
    // Both lines are 4x + 2, which gives the class means 2 at x 0 and 10 at x 2. They start above
    // the lowest point at 1, so no message is due and no box answer is queued.
    cls.meanslope = 4;
    cls.meanintercept = 2;
    cls.ptslope = 4;
    cls.ptintercept = 2;
    plot::frame::pf.plotwidth = shell::shell.scrwidth;
    plot::frame::pf.plotheight = shell::shell.scrheight;
    plot::frame::pf.ploty1 = 1;
    plot::frame::pf.ploty2 = 11;
    plot::frame::pf.sc.xscale = 100;
    dismiss();
    // The last two arguments, 1 and 3, are the classes at x 0 and x 2, the two ends of the lines,
    // with the empty class between them.
    stats::regression::clsadjusted(0, 2, 0, 1, 3);
    expectScriptClean();
    EXPECT_TRUE(boxtexts().isEmpty()) << boxtexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(only(QStringLiteral("PSet ")).size(), 4 + 2) << "the points and markers of classes 1 and 3";
    EXPECT_EQ(only(QStringLiteral("Line ")).size(), 4) << "both axes and both lines";
}
} // namespace
} // namespace regtest
