// The regression by classes on the grid's data driven as the grid's button
// drives it: every curve of the grid's open data set one class (a lone curve
// too), the typed entry whose close box ends the run, the tables decision,
// and the two pictures with their axes, checks, legend and colours.
#include "tests/stats/regression/sharefixture.h"
#include "tests/common/boxcloser.h"
#include "tests/common/pixels.h"

#include "messages/inputbox.h"
#include "messages/msgtext.h"
#include "stats/regression/regclass.h"

#include <QImage>

#include <algorithm>

namespace regtest {
namespace {

using messages::msgtext;
using stats::regression::run_regclassgrid;

class RegClassGrid : public RegClassTest {
protected:
    static std::vector<Point> column(double x, std::initializer_list<double> ys)
    {
        std::vector<Point> points;
        for (double y : ys)
            points.push_back({x, y});
        return points;
    }

    // The user reads a picture, saved to name, and dismisses it.
    void picture(const QString &name)
    {
        say(QStringLiteral("snap Feuille1.Image1 ") + dir.filePath(name));
        dismiss();
    }
    bool shows(const QString &name, long colour) const
    {
        const QImage image(dir.filePath(name));
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        return testenv::countrgb(image, testenv::rgbof(colour)) > 0;
    }

    // The lines of a page as (x1, y1, x2, y2).
    std::vector<std::array<double, 4>> lines(int page) const
    {
        std::vector<std::array<double, 4>> all;
        int at = 0;
        for (const QString &call : calls) {
            if (call == QLatin1String("Cls"))
                ++at;
            else if (at == page && call.startsWith(QLatin1String("Line "))) {
                const QStringList w = call.mid(5).split(QLatin1Char(','));
                all.push_back({w[0].toDouble(), w[1].toDouble(), w[2].toDouble(), w[3].toDouble()});
            }
        }
        return all;
    }
    // The index of the page that starts a picture (its Cls), counted as
    // pages() counts them.
    int pagewith(const QString &text) const
    {
        const auto all = pages();
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (const QString &line : all[i]) {
                if (line.contains(text))
                    return int(i);
            }
        }
        return -1;
    }

    testenv::InputBoxCloser closer;
};

// One curve of 8 points is one class: no class sharing, the classes equal;
// the class-points line is undetermined, so the run ends after the scatter,
// with no second picture and no tests.
TEST_F(RegClassGrid, ALoneCurveIsOneClassAndEndsAfterTheScatter)
{
    openset({curve({{1, 2}, {2, 3}, {3, 5}, {4, 4}, {5, 7}, {6, 8}, {7, 8}, {8, 10}})});
    say(QStringLiteral("box ok"));  // 265
    keeptables();
    say(QStringLiteral("box ok"));  // the coherence check
    say(QStringLiteral("box ok"));  // the summary
    picture(QStringLiteral("scatter.png"));
    const std::int16_t count = messages::ops.opcount;
    run_regclassgrid();
    expectScriptClean();
    EXPECT_EQ(reg.nclasscurves, 1);
    EXPECT_EQ(cls.nclasses, 1);
    EXPECT_EQ(cls.classpts.points(1), 8);
    EXPECT_TRUE(cls.eqclasses.isEmpty());
    EXPECT_FALSE(cls.fromsharing);
    EXPECT_EQ(cls.meanna, QStringLiteral("n/a"));
    EXPECT_EQ(testsrun, 0);
    EXPECT_EQ(pagewith(QStringLiteral("WITH ADJUSTMENT")), -1);
    EXPECT_EQ(plot::frame::pf.curmodule, QStringLiteral("regclass"));
    EXPECT_EQ(shell::shell.modword, QStringLiteral("statistic2"));
    EXPECT_EQ(messages::ops.opcount, count + 1);  // the closing abortop
    EXPECT_TRUE(shows(QStringLiteral("scatter.png"), Red));
}

// Typed classes from the grid: the input box closed with its close box at
// the second x (No to leaving the program) ends the run at once, nothing
// counted; the operation is cancelled, so that its callers end too.
TEST_F(RegClassGrid, TheCloseBoxAtTheSecondXEndsTheRun)
{
    say(QStringLiteral("box ok"));   // 265
    say(QStringLiteral("box no"));   // 103: no file
    say(QStringLiteral("box yes"));  // 267: typed
    for (const char *answer : {"2", "2", "1", "2", "3"}) {
        say(QStringLiteral("type feuille13.Text2 ") + QLatin1String(answer));
        say(QStringLiteral("click feuille13.commande1"));
    }
    closer.start();
    const std::int16_t count = messages::ops.opcount;
    run_regclassgrid();
    closer.stop();
    expectScriptClean();
    EXPECT_EQ(messages::ops.opcount, count);
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(cls.classpts(1, 2, 1), 1);
    EXPECT_EQ(cls.classpts(2, 2, 1), 3);
    EXPECT_EQ(boxtexts(), (QStringList{msgtext(265), msgtext(103), msgtext(267)}));
}

// Every curve above 1000 points: message 785, no table load, and no tests
// although tables are in memory; both pictures are drawn.
TEST_F(RegClassGrid, BigClassesGoWithoutTests)
{
    std::vector<Point> first, second;
    for (int k = 0; k < 1001; ++k) {
        first.push_back({1, double(k % 7)});
        second.push_back({2, double(3 + k % 5)});
    }
    openset({curve(first), curve(second)});
    say(QStringLiteral("box ok"));  // 265
    say(QStringLiteral("box ok"));  // 785
    say(QStringLiteral("box ok"));  // coherence
    say(QStringLiteral("input 3.84"));
    say(QStringLiteral("box ok"));  // summary
    dismiss();
    dismiss();
    run_regclassgrid();
    expectScriptClean();
    EXPECT_EQ(boxtexts()[1], msgtext(785));
    EXPECT_EQ(testsrun, 0);
    EXPECT_NE(pagewith(QStringLiteral("WITH ADJUSTMENT")), -1);
}

// The pictures of four data sets: x from 1 to 5 (the y axis at column 15,
// the x axis at B), x across 0 (the y axis at the middle plus 15), unequal
// classes whose all-points line leaves the range (775), and one class
// holding both ends of x (272). Both are saved as
// PNG with the points in light red and the class-points line in dark blue;
// the tests come after the second picture.
TEST_F(RegClassGrid, BothPicturesHaveTheirAxesChecksAndLegend)
{
    const double width = shell::shell.scrwidth, height = shell::shell.scrheight;
    const double B = height - height / 5;
    struct Row {
        const char *name;
        std::vector<CodedCurve> curves;
        double column;
        QStringList notices;
    };
    const Row rows[] = {
        {"x from 1 to 5",
         {curve(column(1, {2, 3})), curve(column(2, {3, 4.5})), curve(column(3, {5, 6})), curve(column(5, {8, 9}))},
         15, {}},
        {"x across 0", {curve(column(-4, {2, 3})), curve(column(1, {4, 5})), curve(column(4, {6, 7.5}))},
         width * 4 / 8 + 15, {}},
        {"unequal classes",
         {curve(column(1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0})), curve(column(0, {10})),
          curve(column(2, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}))},
         15, {msgtext(775)}},
        {"both ends in one class",
         {curve({{0, 5}, {2, 5}}), curve(column(1, {0, 0.1, 0, 0.1})), curve(column(1.5, {10, 10.1, 10, 10.1}))},
         15, {msgtext(272)}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        testsrun = 0;
        ui::Script::instance().reset();
        nextrun();
        openset(row.curves);
        say(QStringLiteral("box ok"));  // 265
        keeptables();
        say(QStringLiteral("box ok"));  // coherence
        say(QStringLiteral("box ok"));  // summary
        picture(QStringLiteral("scatter.png"));
        for (int i = 0; i < row.notices.size(); ++i)
            say(QStringLiteral("box ok"));
        picture(QStringLiteral("adjusted.png"));
        run_regclassgrid();
        expectScriptClean();
        const QStringList texts = boxtexts();
        for (const QString &notice : row.notices)
            EXPECT_TRUE(texts.contains(notice));
        EXPECT_EQ(testsrun, 1);

        const int scatter = pagewith(QStringLiteral("SCATTER OF POINTS :  '"));
        const int adjusted = pagewith(QStringLiteral("SCATTER OF POINTS  WITH ADJUSTMENT :   '"));
        ASSERT_GT(scatter, 0);
        ASSERT_GT(adjusted, scatter);
        const auto axes = lines(scatter);
        ASSERT_EQ(axes.size(), 2u);
        EXPECT_NEAR(axes[0][0], row.column, 0.01);
        EXPECT_NEAR(axes[0][2], row.column, 0.01);
        EXPECT_NEAR(axes[1][1], B, 0.01);
        EXPECT_NEAR(axes[1][3], B, 0.01);
        const auto drawn = lines(adjusted);
        ASSERT_EQ(drawn.size(), 4u);  // two axes, two lines
        EXPECT_NEAR(drawn[0][0], row.column, 0.01);

        const QStringList legend = pages()[std::size_t(adjusted)];
        EXPECT_TRUE(legend.contains(QStringLiteral("a: (ax+b):   ;")));
        EXPECT_TRUE(legend.contains(QStringLiteral("b: (ax+b):   ;")));
        const auto starts = [&](const char *head) {
            return std::any_of(legend.begin(), legend.end(),
                               [&](const QString &line) { return line.startsWith(QLatin1String(head)); });
        };
        EXPECT_TRUE(starts("; valeurs brutes/brutto values :"));
        EXPECT_TRUE(starts("correlation ratio according to intra-class means"));
        EXPECT_TRUE(starts("correlation coefficient according to linear regression (data y : brutto)"));
        EXPECT_TRUE(starts("correlation coefficient according to linear regression (data y : means)"));
        EXPECT_TRUE(shows(QStringLiteral("scatter.png"), Red));
        EXPECT_TRUE(shows(QStringLiteral("adjusted.png"), DarkBlue));
    }
}

} // namespace
} // namespace regtest
