// The tests at 5% and the forecasts of the two-variable regression, against
// report lines computed apart from the program (reference/regref.cpp, with
// the shipped tables' stored values) and compared character for character
// with what was printed on the plot picture; then small tables whose rows
// name themselves, the tables' overflow and its missing values.
#include "tests/stats/regression/regfixture.h"

#include "messages/links.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"

#include <QTextStream>

#include <map>

namespace regtest {
namespace {

using stats::regression::regsums;
using stats::regression::regtests;
using stats::regression::reginference;

// One series of reference.txt and its expected blocks, by their head line
// ("tests", "forecast 2.5", "couple 3 6.2").
struct RefSeries {
    QString name;
    std::vector<Point> points;
    std::vector<std::pair<QString, QStringList>> blocks;
};

std::vector<RefSeries> reference()
{
    testenv::DataLines in(QStringLiteral("../stats/regression/reference.txt"));
    std::vector<RefSeries> all;
    while (!in.atEnd()) {
        const QString line = in.next();
        if (line.startsWith(QLatin1String("series "))) {
            all.push_back({line.mid(7), {}, {}});
        } else if (line.startsWith(QLatin1String("point "))) {
            const QStringList w = line.split(QLatin1Char(' '));
            all.back().points.push_back({w[1].toDouble(), w[2].toDouble()});
        } else {
            all.back().blocks.emplace_back(line, in.block());
        }
    }
    return all;
}

class Tests : public RegressionTest {
protected:
    void prepare(const RefSeries &series)
    {
        calls.clear();
        ui::Script::instance().reset();
        setseries(series.points);
        ASSERT_TRUE(regsums());
    }
    // The shipped tables and the sums of the series worked by hand.
    static void workedseries()
    {
        shippedtables();
        setseries({{1, 2}, {2, 4}, {3, 7}});
        ASSERT_TRUE(regsums());
    }
    // The look-ups regtests makes, for a forecast asked on its own.
    static void lookups()
    {
        reg.tstud = stattables.studtab[2][reg.regn - 2];
        reg.tstudread = true;
    }
};

TEST_F(Tests, TheReportAndForecastsMatchTheReferenceDigitForDigit)
{
    shippedtables();
    const std::vector<RefSeries> series = reference();
    ASSERT_EQ(series.size(), 3u);
    for (const RefSeries &one : series) {
        for (const auto &[head, expected] : one.blocks) {
            SCOPED_TRACE((one.name + QStringLiteral(": ") + head).toStdString());
            prepare(one);
            const QStringList words = head.split(QLatin1Char(' '));
            if (head == QLatin1String("tests")) {
                type(QStringLiteral("5"));
                dismiss();
                say(QStringLiteral("box no"));  // 258: no forecast
                regtests();
                ASSERT_GE(pages().size(), 2u);
                EXPECT_EQ(pages()[1], expected);
            } else {
                lookups();
                say(QStringLiteral("box yes"));  // 258
                if (words[0] == QLatin1String("forecast")) {
                    type(QStringLiteral("1"));
                    type(QStringLiteral("1"));
                    type(words[1]);
                } else {
                    type(QStringLiteral("3"));
                    type(QStringLiteral("1"));
                    type(words[1]);
                    type(words[2]);
                }
                dismiss();
                say(QStringLiteral("box no"));  // 263
                say(QStringLiteral("box ok"));  // 264
                reginference();
                EXPECT_EQ(pages().back(), expected);
            }
            expectScriptClean();
        }
    }
}

// With tables of 100 rows a series of 12 points reads row 10 of each
// table: t = 110, and the variance bounds divide by 10.75 and 10.25.
TEST_F(Tests, TheRowReadIsNMinusTwo)
{
    smalltables(100);
    std::vector<Point> points;
    for (int i = 1; i <= 12; ++i)
        points.push_back({double(i), 2.0 * i + (i % 3) * 0.5});
    setseries(points);
    ASSERT_TRUE(regsums());
    type(QStringLiteral("5"));
    dismiss();
    say(QStringLiteral("box no"));
    regtests();
    EXPECT_EQ(reg.tstud, 110.0f);
    EXPECT_EQ(reg.chi2lo, 10.25f);
    EXPECT_EQ(reg.chi2hi, 10.75f);
    const QStringList report = pages()[1];
    ASSERT_EQ(report.size(), 28);
    EXPECT_EQ(report[8], QStringLiteral("T must be compared to 't' : 110"));
    EXPECT_EQ(report[19], QStringLiteral("must be compared to 't' : 110"));
    const double s2 = reg.resstd * reg.resstd;
    EXPECT_EQ(report[26], messages::msgtext(556) + QStringLiteral(" ")
                              + runtime::Format(s2 * 10 / 10.75, QStringLiteral("0.####")));
    EXPECT_EQ(report[27], messages::msgtext(557) + QStringLiteral(" ")
                              + runtime::Format(s2 * 10 / 10.25, QStringLiteral("0.####")));
}

// Beyond the loaded rows each look-up asks 256; Yes three times gives a
// report whose table values are missing ("n/a", verdicts 542 and 553),
// never those of the previous series, and no forecast is offered.
TEST_F(Tests, BeyondTheTablesTheValuesAreMissingNotStale)
{
    smalltables(100);
    reg.tstud = 12.5f;
    reg.chi2lo = 1;
    reg.chi2hi = 2;
    std::vector<Point> points;
    for (int i = 1; i <= 150; ++i)
        points.push_back({double(i), 3.0 * i + (i % 5)});
    setseries(points);
    ASSERT_TRUE(regsums());
    const long colour = surfaces::drz_getforecolor(11, 0);
    type(QStringLiteral("5"));
    for (int i = 0; i < 3; ++i)
        say(QStringLiteral("box yes"));
    dismiss();
    regtests();
    EXPECT_EQ(boxtexts(), QStringList(3, messages::msgtext(256)));
    EXPECT_FALSE(reg.tstudread);
    const QStringList report = pages()[1];
    ASSERT_EQ(report.size(), 28);
    const QString na = QStringLiteral("n/a");
    for (int i : {3, 4, 5, 8, 14, 15, 16, 19, 26, 27}) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(report[i].endsWith(QStringLiteral(" ") + na)) << report[i].toStdString();
    }
    EXPECT_EQ(report[12], messages::msgtext(542));
    EXPECT_EQ(report[24], messages::msgtext(553));
    EXPECT_EQ(surfaces::drz_getforecolor(11, 0), colour);
    EXPECT_FALSE(messages::cancelled());
}

TEST_F(Tests, NoTo256LeavesWithoutAReportOrAFlag)
{
    smalltables(10);
    std::vector<Point> points;
    for (int i = 1; i <= 20; ++i)
        points.push_back({double(i), double(i * i)});
    setseries(points);
    ASSERT_TRUE(regsums());
    type(QStringLiteral("5"));
    say(QStringLiteral("box no"));
    regtests();
    EXPECT_EQ(pages().size(), 1u);
    EXPECT_FALSE(messages::cancelled());
    EXPECT_EQ(messages::testflag(0), 0);
}

// Any other error (here a chi-square bound of 0 as divisor) asks 257: Yes
// goes on with that value missing, No quits the program from the plot
// window.
TEST_F(Tests, AnUnexpectedErrorAsks257AndNoQuits)
{
    for (const bool goon : {true, false}) {
        SCOPED_TRACE(goon ? "Yes" : "No");
        calls.clear();
        ui::Script::instance().reset();
        smalltables(10);
        stattables.chi2tab[2][4] = 0;
        setseries({{1, 2}, {2, 4}, {3, 7}, {4, 7}, {5, 11}, {6, 12}});
        ASSERT_TRUE(regsums());
        QString quitfrom;
        messages::links.quitprogram = [&](ui::Form &form) { quitfrom = form.objectName(); };
        type(QStringLiteral("5"));
        say(goon ? QStringLiteral("box yes") : QStringLiteral("box no"));
        if (goon) {
            dismiss();
            say(QStringLiteral("box no"));  // 258
        }
        regtests();
        EXPECT_EQ(boxtexts().first(), messages::msgtext(257));
        if (goon) {
            EXPECT_TRUE(quitfrom.isEmpty());
            EXPECT_EQ(pages()[1][27], messages::msgtext(557) + QStringLiteral(" n/a"));
        } else {
            EXPECT_EQ(quitfrom, QStringLiteral("Feuille1"));
            EXPECT_EQ(pages().size(), 1u);
        }
        expectScriptClean();
        messages::links = {};
    }
}

// The error level: an empty answer with Yes gives the same report as "5";
// with No the tests end cancelled.
TEST_F(Tests, AnEmptyErrorLevelAsksAgainOrAbandons)
{
    ASSERT_NO_FATAL_FAILURE(workedseries());
    type(QStringLiteral("5"));
    dismiss();
    say(QStringLiteral("box no"));
    regtests();
    const QStringList withfive = pages()[1];

    calls.clear();
    type(QString());
    say(QStringLiteral("box yes"));  // 97
    dismiss();
    say(QStringLiteral("box no"));
    regtests();
    EXPECT_EQ(pages()[1], withfive);

    calls.clear();
    type(QString());
    say(QStringLiteral("box no"));
    regtests();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(pages().size(), 1u);
}

// A perfect fit: every interval has width 0; 542 for a, 549 then 553 for b.
TEST_F(Tests, APerfectFitCannotBeTested)
{
    shippedtables();
    setseries({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    ASSERT_TRUE(regsums());
    type(QStringLiteral("5"));
    dismiss();
    say(QStringLiteral("box no"));
    regtests();
    const QStringList report = pages()[1];
    ASSERT_EQ(report.size(), 28);
    EXPECT_EQ(report[3], messages::msgtext(535) + QStringLiteral(" 1."));
    EXPECT_EQ(report[5], messages::msgtext(537) + QStringLiteral(" 1."));
    EXPECT_EQ(report[12], messages::msgtext(542));
    EXPECT_EQ(report[18], messages::msgtext(549));
    EXPECT_EQ(report[24], messages::msgtext(553));
}

// Four forecasts in one request: the fourth reaches 25 lines, is shown and
// then the picture is cleared.
TEST_F(Tests, TheFourthForecastFillsThePage)
{
    ASSERT_NO_FATAL_FAILURE(workedseries());
    lookups();
    say(QStringLiteral("box yes"));
    type(QStringLiteral("2"));
    type(QStringLiteral("4"));
    for (const char *x : {"1", "1.5", "2", "3"})
        type(QString::fromLatin1(x));
    for (int i = 0; i < 4; ++i)
        dismiss();
    say(QStringLiteral("box no"));
    say(QStringLiteral("box ok"));
    reginference();
    const auto all = pages();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].size(), 24);
    EXPECT_EQ(all[1][6], messages::msgtext(560) + QStringLiteral(" 1.5"));
    EXPECT_TRUE(all[2].isEmpty());
    EXPECT_EQ(reg.fcpoint.ubound(), 4);
}

// The kind and count questions: 7 gives 261 (Yes: kind 1), a count of 0 or
// 40000 gives 337.
TEST_F(Tests, BadKindsAndCountsAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(workedseries());
    lookups();
    say(QStringLiteral("box yes"));
    type(QStringLiteral("7"));
    say(QStringLiteral("box yes"));  // 261
    type(QStringLiteral("0"));
    say(QStringLiteral("box yes"));  // 337
    type(QStringLiteral("40000"));
    say(QStringLiteral("box yes"));  // 337
    type(QStringLiteral("1"));
    type(QStringLiteral("2"));
    dismiss();
    say(QStringLiteral("box no"));
    say(QStringLiteral("box ok"));
    reginference();
    EXPECT_EQ(boxtexts(), (QStringList{messages::msgtext(258), messages::msgtext(261), messages::msgtext(337),
                                       messages::msgtext(337), messages::msgtext(263), messages::msgtext(264)}));
    EXPECT_EQ(pages().back()[1], messages::msgtext(561) + QStringLiteral(" 4.3333"));
}

} // namespace
} // namespace regtest
