// The results record's Fisher values (3.84 for a large sample, the table,
// or typed in the input box with its ranges) and the report of the class
// regression on the statistics log: one fixture's whole report against a
// golden text, and its test lines at equality and with missing values.
#include "tests/stats/regression/classfixture.h"

#include "messages/msgtext.h"
#include "platform/runtime/numtext.h"

#include <algorithm>

namespace regtest {
namespace {

using messages::msgtext;
using stats::regression::clsreport;
using stats::regression::clsresults;
using stats::regression::Missing;
using stats::regression::Undetermined;

// Twelve points in four classes: N - 2 = 10, p - 2 = 2, N - p = 8.
Classes twelve()
{
    Classes classes;
    // Class i puts its three points at x = i, with y at 2i, 2i + 1 and 2i - 0.5. Class 2 thus
    // holds 4, 5 and 3.5: the means rise along a straight line while each class keeps some scatter
    // of its own.
    for (int i = 1; i <= 4; ++i)
        classes.push_back({{double(i), 2.0 * i}, {double(i), 2.0 * i + 1}, {double(i), 2.0 * i - 0.5}});
    return classes;
}

class Results : public ClassTest {};

// Drives clsresults through both sources of the Fisher values and compares each value with the
// exact cell it must have been read from, so a swapped numerator and denominator shows up as a
// wrong number.
TEST_F(Results, LargeSamplesTake384AndTheRestComesFromTheTable)
{
    // The cells expected, by their denominator and numerator; a
    // denominator of 0 for the large-sample 3.84.
    struct Cell {
        int d, n;
    };
    struct Row {
        const char *name;
        Classes classes;
        Cell pt, lin, mean;
    };
    std::vector<Point> big;
    for (int k = 1; k <= 999; ++k)
        big.push_back({1, double(k % 5)});
    // In the first row N = 999 + 1 + 1 = 1001 and p = 3, so N - p = 998, p - 2 = 1 and N - 2 =
    // 999. The point value takes 3.84 there, while the value for the means is still read from the
    // table at 999. In the second row the small sample sends the point value to the table too, at
    // 10 and 1.
    const Row rows[] = {
        {"N = 1001, p = 3", {big, {{2, 4}}, {{3, 7}}}, {0, 0}, {998, 1}, {999, 1}},
        {"N = 12, p = 4", twelve(), {10, 1}, {8, 2}, {10, 1}},
    };
    // A thousand denominators are enough to hold both 998 and 999. A cell names itself:
    // denominator 8 with numerator 2 holds 8.02.
    fishertable(1000, 3);
    auto cell = [](Cell c) { return c.d == 0 ? 3.84f : stattables.fishertab[c.d][c.n]; };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        compute(row.classes, Source::Shared);
        // clsresults works on the counts that compute left in cls, so the two calls must keep this
        // order.
        clsresults();
        EXPECT_EQ(clsresbuf.fisherpt, cell(row.pt));
        EXPECT_EQ(clsresbuf.fisherlin, cell(row.lin));
        EXPECT_EQ(clsresbuf.fishermean, cell(row.mean));
        EXPECT_EQ(clsresbuf.npts, cls.npts);
        EXPECT_EQ(clsresbuf.dfres, cls.npts - cls.nclassocc);
    }
}

TEST_F(Results, TypedValuesAreCheckedAgainstTheirRanges)
{
    compute(twelve(), Source::Shared);
    // This has to follow compute, because setclasses puts the option back to "o", which takes the
    // values from the table instead of the input box.
    cls.clstables = QStringLiteral("n");
    // The answers are used up in the order the values are asked for: the point value, the
    // linearity value, then the value for the means. The same 3.84 is refused for the first and
    // accepted for the last.
    say(QStringLiteral("input 2.5"));   // below 3.85
    say(QStringLiteral("box yes"));
    say(QStringLiteral("input 3.84"));  // still below
    say(QStringLiteral("box no"));      // given up
    say(QStringLiteral("input abc"));
    say(QStringLiteral("box yes"));
    say(QStringLiteral("input 2.5"));
    say(QStringLiteral("input 3.84"));  // the lowest for this one
    clsresults();
    EXPECT_TRUE(std::isnan(clsresbuf.fisherpt));
    EXPECT_EQ(clsresbuf.fisherlin, 2.5f);
    EXPECT_EQ(clsresbuf.fishermean, 3.84f);
    // The boxes after the refused answers, in order, between the input
    // boxes (which the script lists without a text).
    const QString crlf = QStringLiteral("\r\n");
    QStringList boxes = boxtexts();
    boxes.removeAll(QString());
    // Two low answers give message 97 alone. The answer that is no number gives message 118 on a
    // line above it.
    EXPECT_EQ(boxes, (QStringList{msgtext(97), msgtext(97), msgtext(118) + crlf + msgtext(97)}));
    // Five input boxes and three message boxes make the eight answers; index 1 is the box that
    // followed the first refused input.
    EXPECT_EQ(ui::Script::instance().answered().size(), 8u);
    EXPECT_EQ(ui::Script::instance().answered()[1].caption, msgtext(99));
    // The prompts: F(1, 10), then numerator 2 over 8 and 1 over 10.
    using stats::regression::degreesprompt;
    using stats::regression::pointprompt;
    EXPECT_EQ(pointprompt(10), msgtext(1455) + QStringLiteral("10") + msgtext(1453) + msgtext(1456));
    EXPECT_EQ(pointprompt(10), QStringLiteral("Input the value of the Fisher table for 95 % and 10 liberty degrees at "
                                              "denominator and 1 at numerator"));
    EXPECT_EQ(degreesprompt(2, 8), msgtext(1457) + crlf + msgtext(1458) + QStringLiteral("2") + crlf + msgtext(1459)
                                       + QStringLiteral("8"));
}

TEST_F(Results, AValueBeyondTheLoadedTableIsMissingAfterItsBox)
{
    compute(twelve(), Source::Shared);
    fishertable(9, 3);  // N - 2 = 10 is beyond it, N - p = 8 is not
    // One answer for each value that needs denominator 10: the point value and the value for the
    // means. The linearity value is found at (8, 2) and asks nothing.
    say(QStringLiteral("box yes"));
    say(QStringLiteral("box yes"));
    clsresults();
    EXPECT_TRUE(std::isnan(clsresbuf.fisherpt));
    EXPECT_EQ(clsresbuf.fisherlin, 8.02f);
    EXPECT_TRUE(std::isnan(clsresbuf.fishermean));
    // A missing table value leaves the operation running, so a report can still follow.
    EXPECT_FALSE(messages::cancelled());
}

TEST_F(Results, TheReportOfOneFixtureIsItsGoldenText)
{
    const ClassReference ref = referencenamed(QStringLiteral("falling"));
    compute(ref.classes, Source::Shared);
    fishertable(20, 5);
    clsresults();
    clsreport(std::int16_t(cls.nclasses));
    const QStringList got = loglines();
    QFile golden(testenv::dataPath(QStringLiteral("../stats/regression/classreport.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The text obtained is saved before the assertions below, so it can be compared with the
    // golden text even when the line counts differ.
    if (got != expected) {
        QFile out(QStringLiteral("classreport.got.txt"));
        if (out.open(QIODevice::WriteOnly))
            out.write(got.join(QLatin1Char('\n')).toUtf8() + "\n");
    }
    // Stops here on different lengths, since the loop indexes both lists with the same i.
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
}

// Fills the results record by hand and runs the report alone, so that F values can be set exactly
// at, above or apart from their table values.
TEST_F(Results, TestLinesCompareInSinglePrecisionAndSkipWhatIsMissing)
{
    struct Row {
        const char *name;
        double fmean, fpt, flin;
        float fishermean, fisherpt, fisherlin;
        QStringList lines;
    };
    const QString inclasses = QStringLiteral("signification regression linéaire (en classes) : ");
    const QString raw = QStringLiteral("signification regression linéaire (en brut) : ");
    const QString linear = QStringLiteral("linéarité de la relation (en classes) : ");
    // 4.0000000001 becomes 4 in single precision and so equals its table value, yet it is printed
    // with its double digits. Equality reads "négatif" in all three lines. Above the table value
    // the two significance lines read "positif", but the linearity line reads "négatif", as 1
    // against 0 shows. A missing F or a missing table value drops its line, whereas a table value
    // of 0 still counts as known.
    const Row rows[] = {
        {"equality", 4.0000000001, 5, 3, 4, 5, 3,
         {QStringLiteral("test négatif de ") + inclasses + runtime::CStr(4.0000000001),
          QStringLiteral("test négatif de ") + raw + QStringLiteral("5"),
          QStringLiteral("test négatif de ") + linear + QStringLiteral("3")}},
        {"missing", 10, 6, Undetermined, 4, Missing, 3,
         {QStringLiteral("test positif de ") + inclasses + QStringLiteral("10")}},
        {"zero", 0.5, 6, 1, 0, 0, 0,
         {QStringLiteral("test positif de ") + inclasses + runtime::CStr(0.5),
          QStringLiteral("test positif de ") + raw + QStringLiteral("6"),
          QStringLiteral("test négatif de ") + linear + QStringLiteral("1")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The log is removed and the diagnostics are started again for each row; otherwise
        // loglines would also return the report of the row before.
        QFile::remove(drives_.native(QStringLiteral("temp/z312/statistics.txt")));
        shell::diag = {};
        shell::initdiag();
        clsresbuf = {};
        clsresbuf.npts = 12;
        clsresbuf.df1 = 1;
        clsresbuf.dflin = 2;
        clsresbuf.dfres = 8;
        clsresbuf.fmean = row.fmean;
        clsresbuf.fpt = row.fpt;
        clsresbuf.flin = row.flin;
        clsresbuf.fishermean = row.fishermean;
        clsresbuf.fisherpt = row.fisherpt;
        clsresbuf.fisherlin = row.fisherlin;
        clsreport(0);
        const QStringList got = loglines();
        // This fixed sentence is the last line before the test lines, so everything after it must
        // be exactly the lines the row expects.
        const int fixed = int(got.indexOf(QStringLiteral(
            "Le mode de calcul entre parenthèses indique seulement le rapport des valeurs concernées.")));
        ASSERT_GE(fixed, 0);
        EXPECT_EQ(got.mid(fixed + 1), row.lines);
        EXPECT_FALSE(got.join(QLatin1Char('\n')).contains(QStringLiteral("profondeur")));
        // The line with the point regression's table value stands seven above the fixed sentence.
        // Its 10 is npts - 2 = 12 - 2, and a missing value is printed as "n/a" even though its
        // test line is left out.
        const QString ptvalue = got[fixed - 7];
        EXPECT_TRUE(ptvalue.endsWith(QStringLiteral(" F(1,10) : ") + (known(row.fisherpt) ? runtime::CStr(row.fisherpt) : QStringLiteral("n/a"))))
            << ptvalue.toStdString();
    }
}

TEST_F(Results, WhatCannotBeComputedIsPrintedNaWithoutABox)
{
    struct Row {
        const char *name;
        Classes classes;
        QString naline;       // a line of the report that ends with "n/a"
        QStringList absent;   // the test lines left out
    };
    // In the first row the third class is empty, so p = 2 with N = 8, which gives p - 2 = 0 and N
    // - p = 6, the F(0,6) of the expected line. In the second row every y is 4, so there is no
    // variation to explain. The linearity line also contains "(en classes) : ", so that row allows
    // no test line at all.
    const Row rows[] = {
        {"p = 2", {{{1, 2}, {1, 3}, {1, 2.5}, {1, 4}}, {{3, 7}, {3, 8}, {3, 6.5}, {3, 9}}, {}},
         QStringLiteral(" F(0,6) : n/a"), {QStringLiteral("linéarité de la relation")}},
        {"SCT = 0", {{{1, 4}, {1, 4}}, {{2, 4}, {2, 4}}, {{3, 4}, {3, 4}}}, QString(),
         {QStringLiteral("(en classes) : "), QStringLiteral("(en brut) : ")}},
    };
    // Twenty denominators cover the N - 2 and N - p of both rows, so no value is asked for because
    // the table is too short.
    fishertable(20, 3);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(drives_.native(QStringLiteral("temp/z312/statistics.txt")));
        shell::diag = {};
        shell::initdiag();
        compute(row.classes, Source::Curves);
        clsresults();
        clsreport(std::int16_t(cls.nclasses));
        EXPECT_TRUE(ui::Script::instance().answered().empty());
        EXPECT_FALSE(messages::cancelled());
        const QStringList got = loglines();
        ASSERT_FALSE(got.isEmpty());
        if (!row.naline.isEmpty()) {
            EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const QString &line) { return line.endsWith(row.naline); }));
        }
        for (const QString &line : got) {
            EXPECT_FALSE(line.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << line.toStdString();
            // The absent texts are looked for in the test lines alone; other lines of the report
            // are not held to this.
            if (line.startsWith(QStringLiteral("test "))) {
                for (const QString &absent : row.absent)
                    EXPECT_FALSE(line.contains(absent)) << line.toStdString();
            }
        }
    }
}

} // namespace
} // namespace regtest
