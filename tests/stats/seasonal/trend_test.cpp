// The trend of the deseasonalised series and its tests at 5%, against
// lines computed apart from the program (reference/trendref.R with R's lm,
// confint, anova and quantiles) and compared character for character with
// what was printed on the plot picture; then the picture of the whole
// stage, the questions of the tests and a table too short.
#include "tests/stats/regression/regfixture.h"

#include "stats/seasonal/seasonal.h"

#include "dataset/state.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"

#include <QTextStream>

#include <map>

namespace regtest {
namespace {

using messages::msgtext;
using stats::seasonal::deas;

struct RefSeries {
    QString name;
    QStringList table;  // t, the two chi-square bounds, f
    std::vector<double> values;
    QStringList equation;  // a, b, r
    QStringList tests;
    // The forecast and couple blocks by their head line.
    std::map<QString, QStringList> blocks;
};

QStringList words(const QString &line)
{
    return line.trimmed().split(QLatin1Char(' ')).mid(1);
}

std::vector<RefSeries> reference()
{
    testenv::DataLines in(QStringLiteral("../stats/seasonal/trendref.txt"));
    std::vector<RefSeries> all;
    while (!in.atEnd()) {
        const QString line = in.next();
        if (line.startsWith(QLatin1String("series "))) {
            all.push_back({words(line).value(0), {}, {}, {}, {}, {}});
        } else if (line.startsWith(QLatin1String("table "))) {
            all.back().table = words(line);
        } else if (line.startsWith(QLatin1String("values "))) {
            for (const QString &w : words(line))
                all.back().values.push_back(w.toDouble());
        } else if (line.startsWith(QLatin1String("equation "))) {
            all.back().equation = words(line);
        } else if (line.startsWith(QLatin1String("forecast ")) || line.startsWith(QLatin1String("couple "))) {
            all.back().blocks[line] << in.block();
        } else if (line == QLatin1String("tests")) {
            all.back().tests << in.block();
        }
    }
    return all;
}

class Trend : public RegressionTest {
protected:
    void SetUp() override
    {
        RegressionTest::SetUp();
        deas = {};
        shell::shell.langletter = QStringLiteral("E");
    }
    void TearDown() override
    {
        RegressionTest::TearDown();
        deas = {};
    }

    // The deseasonalised series as the seasonal stage leaves it, the raw
    // series beside it.
    static void setdeseasonalised(const std::vector<double> &values, const char *model = "+")
    {
        const int n = int(values.size());
        deas.deascount = std::int16_t(n);
        deas.periodicity = 4;
        deas.deasmodel = QString::fromLatin1(model);
        stats::seasonal::allocate(n, 4);
        const bool logs = deas.deasmodel == QLatin1String("*");
        for (int i = 1; i <= n; ++i) {
            const double v = values[std::size_t(i - 1)];
            deas.series[i] = logs ? std::log(v) + (i % 2 ? 0.05 : -0.05) : v + (i % 2 ? 1 : -1);
            deas.logseries[i] = deas.series[i];
            deas.deseasval[i] = v;
            deas.logdeseas[i] = std::log(v);
        }
    }
    // Tables of `rows` rows whose row n - 2 holds the reference values.
    static void referencetables(const RefSeries &series, int rows)
    {
        using stats::regression::stattables;
        smalltables(rows);
        const int k = int(series.values.size()) - 2;
        stattables.fishertab.redim(0, rows);
        for (auto &row : stattables.fishertab)
            row.redim(0, 1);
        stattables.statsizes[1] = 1;
        if (k > rows)
            return;
        stattables.studtab[2][k] = series.table[0].toFloat();
        stattables.chi2tab[2][k] = series.table[1].toFloat();
        stattables.chi2tab[3][k] = series.table[2].toFloat();
        stattables.fishertab[k][1] = series.table[3].toFloat();
    }
    static QString three(double v) { return shell::fmtnum(v, QString(), QStringLiteral("0.000")); }

    // The tests with the level answered and the plot window dismissed.
    void runtests(const QString &level = QStringLiteral("5%"))
    {
        calls.clear();
        type(level);
        dismiss();
        say(QStringLiteral("box no"));  // no forecasts
        stats::seasonal::deastests();
    }
};

TEST_F(Trend, FitAndTestsMatchTheReferenceDigitForDigit)
{
    const std::vector<RefSeries> all = reference();
    ASSERT_EQ(all.size(), 5u);
    for (const RefSeries &one : all) {
        SCOPED_TRACE(one.name.toStdString());
        ui::Script::instance().reset();
        setdeseasonalised(one.values);
        referencetables(one, 40);
        stats::seasonal::trenddatafill();
        stats::seasonal::trendfit();
        EXPECT_EQ(three(deas.trenda), one.equation[0]);
        EXPECT_EQ(three(deas.trendb), one.equation[1]);
        EXPECT_EQ(deas.trendrknown ? three(deas.trendr) : QStringLiteral("n/a"), one.equation[2]);
        runtests();
        const std::vector<QStringList> printed = pages();
        // The forecasts' start clears the picture after the tests.
        ASSERT_EQ(printed.size(), 3u);
        QStringList expected{msgtext(253), QString()};
        expected << one.tests;
        ASSERT_EQ(printed[1].size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(printed[1][i].toStdString(), expected[i].toStdString()) << "line " << i;
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

// An exact line leaves no residual: T and F are 0, the ranges collapse;
// a decreasing trend has a negative r; a constant one has none.
TEST_F(Trend, ExactConstantAndDecreasingSeries)
{
    struct Row {
        const char *name;
        std::vector<double> values;
        bool rknown;
        double r, resstd, meant, trendf;
    };
    const std::vector<Row> rows{
        {"line", {12, 14, 16, 18, 20, 22, 24, 26}, true, 1, 0, 0, 0},
        {"constant", {7.25, 7.25, 7.25, 7.25, 7.25, 7.25, 7.25, 7.25}, false, 0, 0, 0, 0},
        {"constant, not exact in binary", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, false, 0, 0, 0, 0},
        {"falling", {30, 29, 27.5, 27, 25, 24.5, 22, 21}, true, -0.99, -1, -1, -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        deas.trendr = 0.5;  // from an earlier run
        setdeseasonalised(row.values);
        stats::seasonal::trenddatafill();
        stats::seasonal::trendfit();
        EXPECT_EQ(deas.trendrknown, row.rknown);
        if (row.r < 0) {
            EXPECT_LT(deas.trendr, row.r);
            EXPECT_GT(deas.resstd, 0);
        } else {
            EXPECT_DOUBLE_EQ(deas.trendr, row.r);
            EXPECT_EQ(deas.resstd, row.resstd);
            EXPECT_EQ(deas.meant, row.meant);
            EXPECT_EQ(deas.trendf, row.trendf);
        }
    }
}

// Every sum starts at 0: a second run gives the same values; and the
// residual left by rounding on a line counts as none.
TEST_F(Trend, SecondRunGivesTheSameValues)
{
    setdeseasonalised({10.1, 10.2, 10.3, 10.4, 10.5, 10.6, 10.7, 10.8, 10.9, 11.0});
    stats::seasonal::trenddatafill();
    stats::seasonal::trendfit();
    const double a = deas.trenda, b = deas.trendb, r = deas.trendr, s = deas.resstd, t = deas.meant, f = deas.trendf;
    EXPECT_EQ(s, 0);
    EXPECT_EQ(f, 0);
    stats::seasonal::trendfit();
    EXPECT_EQ(deas.trenda, a);
    EXPECT_EQ(deas.trendb, b);
    EXPECT_EQ(deas.trendr, r);
    EXPECT_EQ(deas.resstd, s);
    EXPECT_EQ(deas.meant, t);
    EXPECT_EQ(deas.trendf, f);
}

// Tables too short for n - 2 give 256 right after the header line, and
// its OK leaves; without the Fisher table its value is "n/a".
TEST_F(Trend, TablesTooShortOrWithoutFisher)
{
    const RefSeries one = reference().front();
    setdeseasonalised(one.values);
    stats::seasonal::trenddatafill();
    stats::seasonal::trendfit();
    referencetables(one, int(one.values.size()) - 3);
    calls.clear();
    type(QStringLiteral("5%"));
    say(QStringLiteral("box ok"));
    stats::seasonal::deastests();
    EXPECT_EQ(pages().back(), QStringList{msgtext(253)});
    EXPECT_EQ(boxtexts(), QStringList{msgtext(256)});
    EXPECT_TRUE(ui::Script::instance().idle());

    ui::Script::instance().reset();
    referencetables(one, 40);
    stats::regression::stattables.statsizes[1] = 0;
    runtests(QStringLiteral("10%"));
    const QStringList lines = pages()[1];
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[13], QStringLiteral("F must be compared to 'f':  n/a"));
    EXPECT_EQ(lines[12], one.tests[10]);
}

// Any other failure asks 257: Yes runs the statement again, No ends the
// program at once, and no result line follows.
TEST_F(Trend, UnexpectedFailureAsksAgainThenQuits)
{
    const RefSeries one = reference().front();
    setdeseasonalised(one.values);
    referencetables(one, 40);
    // A chi-square bound of 0 makes the variance range a division by zero.
    stats::regression::stattables.chi2tab[3][int(one.values.size()) - 2] = 0;
    stats::seasonal::trenddatafill();
    stats::seasonal::trendfit();
    int quits = 0;
    messages::links.quitprogram = [&quits](ui::Form &) { ++quits; };
    calls.clear();
    type(QStringLiteral("5%"));
    say(QStringLiteral("box yes"));
    say(QStringLiteral("box no"));
    stats::seasonal::deastests();
    EXPECT_TRUE(ui::Script::instance().idle());
    EXPECT_EQ(boxtexts(), (QStringList{msgtext(257), msgtext(257)}));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(pages().back(), QStringList{msgtext(253)});
}

// The questions of the level: empty then No counts an operation and
// leaves the picture alone; the close box leaves too.
TEST_F(Trend, LevelQuestionRefusedOrClosed)
{
    const RefSeries one = reference().front();
    setdeseasonalised(one.values);
    referencetables(one, 40);
    stats::seasonal::trenddatafill();
    stats::seasonal::trendfit();
    type(QString());
    say(QStringLiteral("box no"));
    stats::seasonal::deastests();
    EXPECT_EQ(messages::ops.opcount, 1);
    EXPECT_EQ(boxtexts(), QStringList{msgtext(101)});
    EXPECT_TRUE(only(QStringLiteral("Cls")).isEmpty());
    EXPECT_TRUE(ui::Script::instance().idle());
}

// Only "F" gives the French lines.
TEST_F(Trend, LanguageOfTheLines)
{
    const struct {
        const char *letter;
        const char *first;
    } rows[] = {{"F", "au  taux d'erreur de : 5 % dans la fonction y=ax+b"},
                {"A", "at the error level of : 5 % in the function y=ax+b"},
                {"U", "at the error level of : 5 % in the function y=ax+b"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.letter);
        shell::shell.langletter = QString::fromLatin1(row.letter);
        const QStringList lines = stats::seasonal::deastestlines();
        ASSERT_EQ(lines.size(), 20);
        EXPECT_EQ(lines[0], QString::fromUtf8(row.first));
    }
    shell::shell.langletter = QStringLiteral("F");
    EXPECT_TRUE(stats::seasonal::deastestlines()[10].startsWith(
        QString::fromUtf8("divisés par leur degré de liberté)  : ")));
}

// The whole stage on a multiplicative series: both series, the logarithm
// legends, the trend line and its equation, the tables not offered.
TEST_F(Trend, StageDrawsBothSeriesTheLineAndTheEquation)
{
    std::vector<double> values;
    for (int i = 1; i <= 12; ++i)
        values.push_back(100 * std::pow(1.05, i));
    setdeseasonalised(values, "*");
    dataset::ds.settitle = QStringLiteral("sales");
    stats::regression::stattables.notables = QStringLiteral("n");
    dismiss();
    dismiss();
    EXPECT_TRUE(stats::seasonal::trendstage());
    EXPECT_TRUE(ui::Script::instance().idle());
    EXPECT_NEAR(deas.trenda, std::log(1.05), 1e-12);
    const QStringList printed = pages().back();
    const QStringList expected{msgtext(334),
                               msgtext(335),
                               QStringLiteral("sales          ") + msgtext(336),
                               QStringLiteral("a: 0.049"),
                               QStringLiteral("b: 4.605"),
                               QStringLiteral("r: 1.000")};
    EXPECT_EQ(printed, expected);
    const QString red = QStringLiteral(",%1").arg(0x0000FF);
    int redpoints = 0, blackpoints = 0;
    for (const QString &call : only(QStringLiteral("PSet "))) {
        redpoints += call.endsWith(red) ? 1 : 0;
        blackpoints += call.endsWith(QStringLiteral(",0")) ? 1 : 0;
    }
    EXPECT_EQ(redpoints, 12);
    EXPECT_GE(blackpoints, 12);
    // Two axes, 11 joins of each series and the trend line.
    EXPECT_EQ(only(QStringLiteral("Line ")).size(), 2 + 11 + 11 + 1);
}

// The series of the end-to-end run with its seasonal coefficients and the
// table's t, fitted: ready for forecasts.
class Forecasts : public Trend {
protected:
    void SetUp() override
    {
        Trend::SetUp();
        scriptrun = reference().back();
        setdeseasonalised(scriptrun.values);
        const double coefs[] = {1.03125, -3.21875, -1.34375, 3.53125};
        for (int c = 1; c <= 4; ++c)
            deas.seasoncoef[c] = coefs[c - 1];
        stats::seasonal::trenddatafill();
        stats::seasonal::trendfit();
        deas.tstud = scriptrun.table[0].toFloat();
    }
    static void sized(int k)
    {
        deas.deasfcperiod.redim(0, k);
        deas.deasfcseason.redim(0, k);
        for (auto &column : deas.fcdata)
            column.redim(0, k);
        for (auto *a : {&deas.deasfctrend, &deas.fclow, &deas.fchigh, &deas.deasfcwidth, &deas.fcmlow, &deas.fcmhigh,
                        &deas.deasfcvalue})
            a->redim(0, k);
    }
    static void forecast(int i, int p)
    {
        deas.deasfcperiod[i] = std::int16_t(p);
        deas.deasfcseason[i] = std::int16_t(stats::seasonal::cycleposition(p, deas.periodicity));
        stats::seasonal::forecastentry(i);
    }
    RefSeries scriptrun;
};

TEST_F(Forecasts, PositionsInTheCycle)
{
    const struct {
        int p, t, c;
    } rows[] = {{12, 12, 12}, {13, 12, 1}, {24, 12, 12}, {5, 4, 1}, {8, 4, 4}, {53, 52, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.p);
        EXPECT_EQ(stats::seasonal::cycleposition(row.p, row.t), row.c);
    }
}

// The lines of period 13 and of the couple (5, 13) as R's predict gives
// them, in English whatever the letter but "F".
TEST_F(Forecasts, MatchTheReferenceAndSpeakTheLanguage)
{
    sized(1);
    forecast(1, 13);
    EXPECT_EQ(stats::seasonal::forecastlines(1), scriptrun.blocks.at(QStringLiteral("forecast 13")));
    deas.fcdata[1][1] = 5;
    deas.fcdata[2][1] = 13;
    deas.fcdata[3][1] = float(13 - deas.seasoncoef[1]);
    stats::seasonal::fitnessentry(1);
    EXPECT_EQ(QStringList{stats::seasonal::fitnessline(1)}, scriptrun.blocks.at(QStringLiteral("couple 5 13")));
    for (const char *letter : {"A", "U"}) {
        SCOPED_TRACE(letter);
        shell::shell.langletter = QString::fromLatin1(letter);
        forecast(1, 13);
        EXPECT_EQ(stats::seasonal::forecastlines(1).join(QLatin1Char('|')).toStdString(),
                  scriptrun.blocks.at(QStringLiteral("forecast 13")).join(QLatin1Char('|')).toStdString());
    }
    shell::shell.langletter = QStringLiteral("F");
    EXPECT_TRUE(stats::seasonal::forecastlines(1)[0].startsWith(QString::fromUtf8("n° période 13\tvaleur prévue lissée   14.35")));
    stats::seasonal::fitnessentry(1);
    EXPECT_TRUE(stats::seasonal::fitnessline(1).endsWith(QString::fromUtf8("appartient à la série étudiée")));
}

// A value on a bound fits, one just outside does not; the range of the
// mean lies inside the individual one and both are narrowest mid-series.
TEST_F(Forecasts, BoundsAndWidths)
{
    sized(3);
    deas.fcdata[1][1] = 5;
    stats::seasonal::fitnessentry(1);
    const QString fits = QStringLiteral("fits with the series");
    deas.fcdata[3][1] = float(deas.fclow[1]);
    EXPECT_TRUE(stats::seasonal::fitnessline(1).endsWith(fits));
    deas.fcdata[3][1] = float(deas.fchigh[1]);
    EXPECT_TRUE(stats::seasonal::fitnessline(1).endsWith(fits));
    deas.fcdata[3][1] = std::nextafter(float(deas.fchigh[1]), 1e9f);
    EXPECT_TRUE(stats::seasonal::fitnessline(1).endsWith(QStringLiteral("doesn't fit with the series")));
    forecast(1, 1);
    forecast(2, 6);
    forecast(3, 20);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_LT(deas.fclow[i], deas.fcmlow[i]);
        EXPECT_GT(deas.fchigh[i], deas.fcmhigh[i]);
    }
    EXPECT_LT(deas.deasfcwidth[2], deas.deasfcwidth[1]);
    EXPECT_LT(deas.deasfcwidth[1], deas.deasfcwidth[3]);
}

// In the multiplicative model every value comes back by the exponential,
// and the amplitude is the shown maximum minus the shown minimum.
TEST_F(Forecasts, MultiplicativeAmplitude)
{
    std::vector<double> values;
    for (int i = 1; i <= 12; ++i)
        values.push_back(50 * std::pow(1.04, i) * (i % 3 ? 1.02 : 0.97));
    setdeseasonalised(values, "*");
    for (int c = 1; c <= 4; ++c)
        deas.seasoncoef[c] = 0.01 * c;
    stats::seasonal::trenddatafill();
    stats::seasonal::trendfit();
    sized(1);
    forecast(1, 14);
    EXPECT_DOUBLE_EQ(deas.deasfcwidth[1], deas.fchigh[1] - deas.fclow[1]);
    EXPECT_NEAR(deas.deasfctrend[1], std::exp(deas.trenda * 14 + deas.trendb), 1e-9);
    EXPECT_NEAR(deas.deasfcvalue[1], std::exp(deas.trenda * 14 + deas.trendb + 0.02), 1e-9);
}

// The dialogue driven through its windows: 23 entries of each kind give a
// full page and a cleared picture with the last one.
TEST_F(Forecasts, TwentyThreeEntriesFillAPage)
{
    say(QStringLiteral("box yes"));  // 258
    type(QStringLiteral("2"));
    type(QStringLiteral("23"));
    for (int i = 1; i <= 23; ++i)
        type(QString::number(i));
    dismiss();
    dismiss();
    say(QStringLiteral("box yes"));  // 263
    type(QStringLiteral("3"));
    type(QStringLiteral("23"));
    for (int i = 1; i <= 23; ++i) {
        type(QString::number(i));
        type(QStringLiteral("12"));
    }
    dismiss();
    dismiss();
    say(QStringLiteral("box no"));  // 263
    calls.clear();
    stats::seasonal::deasinference();
    EXPECT_TRUE(ui::Script::instance().idle());
    const std::vector<QStringList> printed = pages();
    // Before the first clear, the start's clear, then two pages of each.
    ASSERT_EQ(printed.size(), 6u);
    EXPECT_EQ(printed[2].size(), 22 * 4);
    EXPECT_EQ(printed[3].size(), 4);
    EXPECT_TRUE(printed[3][0].startsWith(QStringLiteral("n° period 23\t")));
    EXPECT_EQ(printed[4].size(), 22);
    EXPECT_EQ(printed[5], QStringList{stats::seasonal::fitnessline(23)});
    EXPECT_EQ(messages::ops.opcount, 1);
}

// Only whole numbers from 1 to 32767: 12.5 and 0 asked again, 40000 and
// No ends the dialogue; No to 97 restarts at 258 with one more operation.
TEST_F(Forecasts, RefusedNumbersAndRestart)
{
    say(QStringLiteral("box yes"));  // 258
    type(QStringLiteral("1"));
    for (const char *bad : {"12.5", "0"}) {
        type(QString::fromLatin1(bad));
        say(QStringLiteral("box yes"));  // 337
    }
    type(QStringLiteral("40000"));
    say(QStringLiteral("box no"));
    stats::seasonal::deasinference();
    EXPECT_TRUE(ui::Script::instance().idle());
    EXPECT_EQ(boxtexts(), (QStringList{msgtext(258), msgtext(337), msgtext(337), msgtext(337)}));

    ui::Script::instance().reset();
    messages::ops = {};
    say(QStringLiteral("box yes"));  // 258
    type(QStringLiteral("1"));
    type(QString());
    say(QStringLiteral("box no"));  // 97
    say(QStringLiteral("box no"));  // 258 again
    stats::seasonal::deasinference();
    EXPECT_TRUE(ui::Script::instance().idle());
    EXPECT_EQ(boxtexts(), (QStringList{msgtext(258), msgtext(97), msgtext(258)}));
    EXPECT_EQ(messages::ops.opcount, 3);
}

} // namespace
} // namespace regtest
