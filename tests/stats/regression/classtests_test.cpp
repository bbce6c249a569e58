// The tests at 5% and the forecasts of the regression by classes, against
// result lines computed apart from the program (reference/clstestref.R, with
// the shipped tables' stored values) and compared character for character
// with what was printed on the plot picture; then the cases the reference
// cannot reach: a T equal to its t, an F2 equal to its f2, undetermined
// standard errors, degrees of freedom outside the tables, shared classes,
// the pages of the forecasts and their questions.
#include "tests/stats/regression/classfixture.h"
#include "tests/common/boxcloser.h"
#include "tests/common/pixels.h"

#include "messages/inputbox.h"
#include "messages/msgtext.h"
#include "stats/regression/classshare.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace regtest {
namespace {

using messages::msgtext;
using stats::regression::clsinference;
using stats::regression::clstests;

struct TestReference {
    QString name;
    Classes classes;
    std::vector<std::pair<QString, QStringList>> blocks;  // by head line
};

std::vector<TestReference> testreference()
{
    testenv::DataLines in(QStringLiteral("../stats/regression/clstestref.txt"));
    std::vector<TestReference> all;
    while (!in.atEnd()) {
        const QString line = in.next();
        const QStringList w = line.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("fixture")) {
            all.push_back({w[1], {}, {}});
        } else if (w[0] == QLatin1String("class")) {
            std::vector<Point> points;
            for (int k = 2; k < w.size(); ++k)
                points.push_back({w[1].toDouble(), w[k].toDouble()});
            all.back().classes.push_back(points);
        } else {
            all.back().blocks.emplace_back(line, in.block());
        }
    }
    return all;
}

TestReference fixturenamed(const QString &name)
{
    for (const TestReference &one : testreference()) {
        if (one.name == name)
            return one;
    }
    ADD_FAILURE() << "no fixture " << name.toStdString();
    return {};
}

QStringList block(const TestReference &ref, const QString &head)
{
    for (const auto &[name, lines] : ref.blocks) {
        if (name == head)
            return lines;
    }
    ADD_FAILURE() << "no block " << head.toStdString();
    return {};
}

constexpr long BrightGreen = 0x00FF00;
constexpr long BrightRed = 0x0000FF;
constexpr long Green = 0x008000;
constexpr long DarkRed = 0x000080;

class ClassTests : public ClassTest {
protected:
    void SetUp() override
    {
        ClassTest::SetUp();
        shippedtables();
        shippedfisher();
        stats::regression::share = {};
    }

    // The Fisher table the program ships, (d, n) from record (d - 1) B + n.
    static void shippedfisher()
    {
        using namespace stats::regression;
        QFile file(testenv::dataPath(QStringLiteral("../../data/stat_tables/fisher95")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const int records = int(bytes.size() / fisherrec::length);
        const fisherrec last = decode<fisherrec>(bytes.mid((records - 1) * fisherrec::length, fisherrec::length));
        stattables.fishertab.redim(0, last.dfden);
        for (int d = 0; d <= last.dfden; ++d)
            stattables.fishertab[d].redim(0, last.dfnum);
        for (int r = 0; r < records; ++r) {
            const fisherrec rec = decode<fisherrec>(bytes.mid(r * fisherrec::length, fisherrec::length));
            stattables.fishertab[rec.dfden][rec.dfnum] = rec.fval;
        }
        stattables.statsizes[1] = last.dfnum;
    }

    void prepare(const Classes &classes, Source source = Source::Curves)
    {
        calls.clear();
        ui::Script::instance().reset();
        // As the module leaves the picture before the tests.
        surfaces::drz_autoredraw(11, 0, 1);
        compute(classes, source);
    }

    // The level answered, the results read (their picture saved), no
    // forecast.
    void runtests()
    {
        type(QStringLiteral("5"));
        say(QStringLiteral("snap Feuille1.Image1 ") + snapshot());
        dismiss();
        say(QStringLiteral("box no"));  // 258
        clstests();
    }

    // The results below messages 254 and 255 and their empty line, from the
    // last picture that shows them.
    QStringList results() const
    {
        QStringList page;
        for (const QStringList &one : pages()) {
            if (!one.isEmpty() && one.first() == msgtext(254))
                page = one;
        }
        EXPECT_GE(page.size(), 3);
        EXPECT_EQ(page.value(0), msgtext(254));
        EXPECT_EQ(page.value(1), msgtext(255));
        return page.mid(3);
    }

    QString snapshot() const { return snaps_.filePath(QStringLiteral("results.png")); }
    // Whether the saved results show pixels of the colour (red in the low
    // byte).
    bool shows(long colour) const
    {
        const QImage picture(snapshot());
        EXPECT_FALSE(picture.isNull());
        return testenv::countrgb(picture, testenv::rgbof(colour)) > 0;
    }

    // The Student value at N - 2 that the tests leave for the forecasts.
    static void lookups() { cls.tstudpt = stattables.studtab[2][cls.npts - 2]; }

    // The next input box closed with its close box once every queued answer
    // was used.
    void closenextbox() { closer_.start(); }

    testenv::InputBoxCloser closer_;
    QTemporaryDir snaps_;
};

TEST_F(ClassTests, TheResultsMatchTheReferenceInBothLanguages)
{
    for (const TestReference &ref : testreference()) {
        // The classes of the script run come from the class sharing, whose
        // class size is the largest class count.
        const bool shared = ref.name == QLatin1String("shared");
        for (const char *lang : {"en", "fr"}) {
            SCOPED_TRACE((ref.name + QLatin1Char(' ') + QLatin1String(lang)).toStdString());
            shell::shell.langletter = QLatin1String(lang) == QLatin1String("fr") ? QStringLiteral("F")
                                                                                : QStringLiteral("A");
            prepare(ref.classes, shared ? Source::Shared : Source::Curves);
            cls.fromsharing = shared;
            stats::regression::share.maxclasscount = 6;
            runtests();
            EXPECT_EQ(results(), block(ref, QStringLiteral("tests ") + QLatin1String(lang)));
            expectScriptClean();
        }
    }
}

// Only "F" gives the French texts; the French and English labels of the
// same fixture carry the same numbers.
TEST_F(ClassTests, EnglishForEveryLetterButF)
{
    const TestReference ref = fixturenamed(QStringLiteral("both"));
    for (const char *letter : {"A", "U", "F"}) {
        SCOPED_TRACE(letter);
        shell::shell.langletter = QLatin1String(letter);
        prepare(ref.classes);
        runtests();
        EXPECT_EQ(results(),
                  block(ref, QLatin1String(letter) == QLatin1String("F") ? QStringLiteral("tests fr")
                                                                         : QStringLiteral("tests en")));
    }
}

// The conclusions are written in their colours: case 1 in bright green,
// cases 3 and 4 in bright red, the linearity verdict green or dark red (a
// short case shows it on the test's small picture); the picture's colour is
// set back afterwards.
TEST_F(ClassTests, ConclusionsAreColouredAndTheColourIsSetBack)
{
    struct Row {
        const char *fixture;
        double flinpt;  // 0: the fixture's own
        long present, absent;
    };
    const Row rows[] = {{"both", 0, BrightGreen, BrightRed},
                        {"points", 0, BrightRed, BrightGreen},
                        {"neither", 0, Green, DarkRed},
                        {"neither", 1e6, DarkRed, Green}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.fixture);
        prepare(fixturenamed(QLatin1String(row.fixture)).classes);
        if (row.flinpt != 0)
            cls.flinpt = row.flinpt;
        const long saved = surfaces::drz_getforecolor(11, 0);
        runtests();
        EXPECT_TRUE(shows(row.present));
        EXPECT_FALSE(shows(row.absent));
        EXPECT_EQ(surfaces::drz_getforecolor(11, 0), saved);
    }
}

// A T equal to its t once rounded to a Single is not significant: the
// class-points slope drops out and case 1 becomes case 3. F2 equal to f2
// is positive, just above it negative.
TEST_F(ClassTests, EqualityIsNotSignificantForTAndLinearForF2)
{
    const Classes classes = fixturenamed(QStringLiteral("both")).classes;
    const float t1 = stattables.studtab[2][2];
    const float f2r = stattables.fishertab[16 - 4][2];
    struct Row {
        const char *name;
        double meant, flinpt;
        const char *first, *verdict;
    };
    const Row rows[] = {
        {"T at t, F2 at f2", double(t1), double(f2r), "Only brutto data", "positiv"},
        {"T above t, F2 above f2", double(std::nextafter(t1, 100.0f)), double(std::nextafter(f2r, 100.0f)),
         "intra-class means", "negativ"},
        {"T at -t", -double(t1), double(f2r), "Only brutto data", "positiv"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        prepare(classes);
        cls.meant = row.meant;
        cls.flinpt = row.flinpt;
        runtests();
        const QStringList lines = results();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().startsWith(QLatin1String(row.first))) << lines.first().toStdString();
        EXPECT_TRUE(lines.last().contains(QLatin1String(row.verdict))) << lines.last().toStdString();
    }
}

// Standard errors marked undetermined read "n/a" in both columns; the
// ranges keep their values.
TEST_F(ClassTests, UndeterminedStandardErrorsReadNotAvailable)
{
    const TestReference ref = fixturenamed(QStringLiteral("both"));
    prepare(ref.classes);
    cls.meansigna = QStringLiteral("n/a");
    cls.ptssna = QStringLiteral("n/a");
    runtests();
    const QStringList lines = results();
    const QStringList expected = block(ref, QStringLiteral("tests en"));
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(lines[5], QStringLiteral("standard deviation of a :\tn/a\tbrutto data\tn/a"));
    EXPECT_EQ(lines[10], QStringLiteral("standard deviation of b:\tn/a\tbrutto data\tn/a"));
    EXPECT_EQ(lines[2], expected[2]);
}

// One occupied class leaves the class-means line undefined: no table row is
// asked for it and no box comes, whether the class is a curve or the one
// class a curve is shared into. The results say once what cannot be computed
// and why, then test the all-points line (x 1..4, y 2 3 2.5 4: slope 0.55
// over its standard error sqrt(0.3375 / 5), T2 = 2.117 against t(2) =
// 4.3027, computed apart), with the class means' F left "n/a".
TEST_F(ClassTests, OneClassTestsTheAllPointsLineAndSaysSoOnce)
{
    const Classes one{{{1, 2}, {2, 3}, {3, 2.5}, {4, 4}}};
    for (const Source source : {Source::Curves, Source::Shared}) {
        SCOPED_TRACE(source == Source::Curves ? "a curve" : "shared");
        prepare(one, source);
        runtests();
        expectScriptClean();
        EXPECT_EQ(boxtexts(), QStringList{msgtext(258)});
        const QStringList lines = results();
        ASSERT_GE(lines.size(), 22);
        EXPECT_EQ(lines[0], QStringLiteral("With one class the line of intra-class means has a single point : it is "
                                           "not defined,"));
        EXPECT_EQ(lines.filter(QStringLiteral("cannot be computed")).size(), 1);
        EXPECT_EQ(lines.filter(QStringLiteral("degree of freedom")).size(), 0);
        EXPECT_TRUE(lines.contains(QStringLiteral("T from sample   :\tbrutto data\t2.117")));
        EXPECT_TRUE(lines.contains(QStringLiteral("T must be compared to t: \tbrutto data\t4.3027")));
        EXPECT_TRUE(lines.contains(QStringLiteral("Analysis of data concludes that the linear adjustment found is not "
                                                  "significatif")));
        EXPECT_TRUE(lines.contains(QStringLiteral("F must be compared to f: constant classes.") + QString(13, u' ')
                                   + QStringLiteral(" n/a\tbrutto data   18.51282")));
        EXPECT_EQ(lines.filter(QStringLiteral("F from sample =(ses/(p-1))/(srs/p(m-1))  : constant classes  n/a\t"))
                      .size(),
                  1);
        EXPECT_EQ(lines.filter(QStringLiteral("F2 must be compared")).size(), 0);
        EXPECT_FALSE(stats::regression::reg.tstudread);
        EXPECT_FLOAT_EQ(cls.tstudpt, 4.302653f);
    }
}

// One class whose points all have one x (the class sharing gives them the
// class's x): neither line is defined. The page says so once, in place of
// columns of "n/a" and of Fisher lines without a value, and no forecast is
// offered (no box 258 comes: the script answers none).
TEST_F(ClassTests, OneClassOfOneXSaysOnceThatNothingCanBeTested)
{
    const Classes one{{{2.5, 2}, {2.5, 3}, {2.5, 2.5}, {2.5, 4}}};
    for (const Source source : {Source::Curves, Source::Shared}) {
        SCOPED_TRACE(source == Source::Curves ? "a curve" : "shared");
        prepare(one, source);
        type(QStringLiteral("5"));
        say(QStringLiteral("snap Feuille1.Image1 ") + snapshot());
        dismiss();
        clstests();
        expectScriptClean();
        EXPECT_TRUE(boxtexts().isEmpty());
        EXPECT_EQ(results(),
                  QStringList({QStringLiteral("With one class whose points all have one x, neither the line of "
                                              "intra-class means nor that of brutto data is defined :"),
                               QStringLiteral("so no Student test, range, F test or linearity test F2 can be "
                                              "computed, and no forecast is offered.")}));
    }
}

// A table too small for n - 2 asks message 256; No to the first box ends the
// tests at once, without the results or the wait.
TEST_F(ClassTests, NoToTheOverflowBoxEndsAtOnce)
{
    smalltables(3);
    const Classes three{{{1, 2}, {1, 3}, {1, 2.5}}, {{2, 4}, {2, 5.5}, {2, 5}}, {{3, 6}, {3, 6.5}, {3, 7}}};
    prepare(three);
    type(QStringLiteral("5"));
    say(QStringLiteral("box no"));
    clstests();
    expectScriptClean();
    EXPECT_EQ(boxtexts(), QStringList{msgtext(256)});
    EXPECT_EQ(pages().back(), QStringList{msgtext(253)});
    EXPECT_FALSE(messages::cancelled());
}

// Two classes leave the class-means line no degree of freedom: no table row
// is asked for it and no box comes; the results say so once, then test the
// all-points line alone (T2 = 4.4272 against t(4) = 2.7764, computed apart:
// slope 7/3 over its standard error sqrt((5/12) / 1.5)), with its ranges and
// its conclusion; the forecasts on the all-points line are offered.
TEST_F(ClassTests, TwoClassesTestTheAllPointsLineAndSaySoOnce)
{
    const Classes two{{{1, 2}, {1, 3}, {1, 2.5}}, {{2, 4}, {2, 5.5}, {2, 5}}};
    prepare(two);
    runtests();
    expectScriptClean();
    EXPECT_EQ(boxtexts(), QStringList{msgtext(258)});
    const QStringList lines = results();
    ASSERT_GE(lines.size(), 22);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("With two classes the line of intra-class means passes through both "
                                                  "class points")));
    EXPECT_TRUE(lines[1].contains(QLatin1String("cannot be computed")));
    EXPECT_TRUE(lines[3].startsWith(QLatin1String("minimal value of a :\tbrutto data\t")));
    EXPECT_TRUE(lines.contains(QStringLiteral("T from sample   :\tbrutto data\t4.4272")));
    EXPECT_TRUE(lines.contains(QStringLiteral("T must be compared to t: \tbrutto data\t2.7764")));
    EXPECT_TRUE(lines.contains(QStringLiteral("The test validates the calculations significance for brutto data ")));
    EXPECT_EQ(lines.filter(QStringLiteral("degree of freedom")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("F2 must be compared")).size(), 0);
    EXPECT_TRUE(shows(BrightGreen));
    EXPECT_FALSE(stats::regression::reg.tstudread);
    EXPECT_FLOAT_EQ(cls.tstudpt, 2.776445f);
}

// Shared classes count only the occupied ones: five classes, one empty,
// read the rows at 4 - 2 = 2; the class size is the largest class count,
// so the Fisher rows are p m - 2 = 10 and p (m - 1) = 8.
TEST_F(ClassTests, SharedClassesReadTheTablesAtTheOccupiedClasses)
{
    smalltables(100);
    fishertable(40, 20);
    const Classes classes{{{1, 2}, {1, 3}, {1, 2.5}}, {}, {{3, 7}, {3, 6.5}}, {{4, 9}, {4, 8}, {4, 8.5}},
                          {{5, 10.5}, {5, 11}}};
    prepare(classes, Source::Shared);
    cls.fromsharing = true;
    stats::regression::share.maxclasscount = 3;
    cls.classsize = 10;
    runtests();
    EXPECT_EQ(cls.nclassocc, 4);
    EXPECT_EQ(stats::regression::reg.tstud, 102.0f);
    EXPECT_EQ(cls.tstudpt, 108.0f);
    const QStringList lines = results();
    EXPECT_TRUE(lines.contains(QStringLiteral("F must be compared to f: constant classes.              10.01\t"
                                              "brutto data   8.01")));
    EXPECT_TRUE(lines.contains(QStringLiteral("F2 must be compared to f2: constant classes.               8.02\t"
                                              "brutto data   6.02")));
}

// Each run moves the plot window's button 100 twips lower; the level's
// answer is not read, and the line of message 253 is cleared.
TEST_F(ClassTests, EachRunMovesTheButtonLower)
{
    const TestReference ref = fixturenamed(QStringLiteral("both"));
    ui::CommandButton &button = plot::window::mainplot().Commande1;
    const double top = button.Top();
    for (const char *level : {"5", "10"}) {
        SCOPED_TRACE(level);
        prepare(ref.classes);
        type(QLatin1String(level));
        dismiss();
        say(QStringLiteral("box no"));
        clstests();
        EXPECT_EQ(pages()[1], QStringList{msgtext(253)});
        EXPECT_EQ(results(), block(ref, QStringLiteral("tests en")));
    }
    EXPECT_EQ(button.Top(), top + 200);
}

// The level question: an empty answer asks 101 (Yes goes on, No counts the
// operation and leaves); the close box leaves before anything is cleared.
TEST_F(ClassTests, TheLevelQuestionLeavesOnNoOrTheCloseBox)
{
    const Classes classes = fixturenamed(QStringLiteral("both")).classes;
    prepare(classes);
    type(QString());
    say(QStringLiteral("box yes"));
    dismiss();
    say(QStringLiteral("box no"));
    clstests();
    EXPECT_EQ(boxtexts().first(), msgtext(101));
    EXPECT_EQ(pages().size(), 4u);  // before, 253, the results, the forecasts' opening

    prepare(classes);
    const std::int16_t count = messages::ops.opcount;
    type(QString());
    say(QStringLiteral("box no"));
    clstests();
    EXPECT_EQ(messages::ops.opcount, count + 1);
    EXPECT_EQ(pages().size(), 1u);

    prepare(classes);
    closenextbox();
    clstests();
    closer_.stop();
    EXPECT_EQ(messages::ops.opcount, count + 1);
    EXPECT_TRUE(calls.empty());
    expectScriptClean();
}

// --- the forecasts ---------------------------------------------------------------

class ClassForecasts : public ClassTests {
protected:
    void start(const QString &fixture)
    {
        prepare(fixturenamed(fixture).classes);
        lookups();
    }
    // One request of one value (or couple), then no further test.
    void ask(const QString &request, const QStringList &values)
    {
        say(QStringLiteral("box yes"));  // 258
        type(request);
        type(QStringLiteral("1"));
        for (const QString &value : values)
            type(value);
        dismiss();
        say(QStringLiteral("box no"));   // 263
        say(QStringLiteral("box ok"));   // 264
        clsinference();
    }
};

TEST_F(ClassForecasts, ForecastsAndCouplesMatchTheReference)
{
    for (const TestReference &ref : testreference()) {
        for (const auto &[head, expected] : ref.blocks) {
            QStringList w = head.split(QLatin1Char(' '));
            if (w[0] == QLatin1String("tests"))
                continue;
            SCOPED_TRACE((ref.name + QStringLiteral(": ") + head).toStdString());
            const bool french = w[1] == QLatin1String("fr");
            if (french)
                w.removeAt(1);
            shell::shell.langletter = french ? QStringLiteral("F") : QStringLiteral("A");
            for (const char *request : {"1", "2"}) {
                start(ref.name);
                if (w[0] == QLatin1String("forecast")) {
                    ask(QLatin1String(request), {w[1]});
                } else {
                    if (request == QLatin1String("2"))
                        continue;
                    ask(QStringLiteral("3"), {w[1], w[2]});
                }
                EXPECT_EQ(pages().back(), expected);
                expectScriptClean();
            }
        }
    }
}

// "1.0" and " 1" are not "1": message 261, whose Yes takes request 1.
TEST_F(ClassForecasts, OnlyTheExactDigitsChooseARequest)
{
    const TestReference ref = fixturenamed(QStringLiteral("both"));
    for (const char *answer : {"1.0", " 1"}) {
        SCOPED_TRACE(answer);
        start(QStringLiteral("both"));
        say(QStringLiteral("box yes"));
        type(QLatin1String(answer));
        say(QStringLiteral("box yes"));  // 261
        type(QStringLiteral("1"));
        type(QStringLiteral("2.5"));
        dismiss();
        say(QStringLiteral("box no"));
        say(QStringLiteral("box ok"));
        clsinference();
        expectScriptClean();
        EXPECT_EQ(boxtexts(), (QStringList{msgtext(258), msgtext(261), msgtext(263), msgtext(264)}));
        EXPECT_EQ(pages().back(), block(ref, QStringLiteral("forecast 2.5")));
    }
}

// The first picture holds four forecasts (the counter at 8, 15, 22, 29),
// later ones five; couples take two lines: fourteen, then fifteen.
TEST_F(ClassForecasts, PicturesHoldFourThenFiveForecastsAndFourteenThenFifteenCouples)
{
    struct Row {
        const char *request;
        int values, perfirst, perlater, lines;
    };
    for (const Row &row : {Row{"1", 9, 4, 5, 7}, Row{"3", 29, 14, 15, 2}}) {
        SCOPED_TRACE(row.request);
        start(QStringLiteral("both"));
        say(QStringLiteral("box yes"));
        type(QLatin1String(row.request));
        type(QString::number(row.values));
        for (int i = 1; i <= row.values; ++i) {
            type(QString::number(i));
            if (row.request == QLatin1String("3"))
                type(QString::number(2 * i));
        }
        for (int i = 0; i < row.values; ++i)
            dismiss();
        say(QStringLiteral("box no"));
        say(QStringLiteral("box ok"));
        clsinference();
        expectScriptClean();
        const auto all = pages();
        ASSERT_EQ(all.size(), 3u);  // before the opening's clear, then two pictures
        EXPECT_EQ(all[1].size(), row.perfirst * row.lines);
        EXPECT_EQ(all[2].size(), row.perlater * row.lines);
    }
}

// A couple on the upper bound of the individual interval belongs; the
// Single just above it does not.
TEST_F(ClassForecasts, ACoupleOnABoundBelongs)
{
    start(QStringLiteral("both"));
    ask(QStringLiteral("3"), {QStringLiteral("3"), QStringLiteral("40")});
    const float high = float(stats::regression::reg.fchigh[1]);
    struct Row {
        float y;
        const char *verdict;
    };
    for (const Row &row : {Row{high, "belongs"}, Row{std::nextafter(high, 1e9f), "doesn't belong"}}) {
        SCOPED_TRACE(row.verdict);
        start(QStringLiteral("both"));
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", double(row.y));
        ask(QStringLiteral("3"), {QStringLiteral("3"), QString::fromLatin1(text)});
        const QString result = pages().back().first();
        EXPECT_TRUE(result.contains(QLatin1String(row.verdict))) << result.toStdString();
    }
}

// The count: not a number or beyond 32767 asks message 39 and the count
// again; 0 asks no value; an empty count with No starts again at the
// opening question.
TEST_F(ClassForecasts, CountsAreAskedAgainOrEndTheRequest)
{
    start(QStringLiteral("both"));
    say(QStringLiteral("box yes"));   // 258
    type(QStringLiteral("1"));
    type(QStringLiteral("abc"));
    say(QStringLiteral("box ok"));    // 39
    type(QStringLiteral("40000"));
    say(QStringLiteral("box ok"));    // 39
    type(QStringLiteral("0"));
    say(QStringLiteral("box yes"));   // 263
    type(QStringLiteral("3"));
    type(QString());
    say(QStringLiteral("box no"));    // 97: back to the opening
    say(QStringLiteral("box no"));    // 258
    const std::int16_t count = messages::ops.opcount;
    clsinference();
    expectScriptClean();
    EXPECT_EQ(boxtexts(), (QStringList{msgtext(258), msgtext(39), msgtext(39), msgtext(263), msgtext(97),
                                       msgtext(258)}));
    EXPECT_EQ(messages::ops.opcount, count + 1);
}

// A negative count cannot size the lists: the error box (twice for
// couples), whose Yes asks no value and goes on with message 263.
TEST_F(ClassForecasts, ANegativeCountGoesOnAfterTheErrorBox)
{
    for (const auto &[request, boxes] : {std::pair{"1", 1}, std::pair{"3", 2}}) {
        SCOPED_TRACE(request);
        start(QStringLiteral("both"));
        say(QStringLiteral("box yes"));
        type(QLatin1String(request));
        type(QStringLiteral("-2"));
        for (int i = 0; i < boxes; ++i)
            say(QStringLiteral("box yes"));
        say(QStringLiteral("box no"));   // 263
        say(QStringLiteral("box ok"));   // 264
        clsinference();
        expectScriptClean();
        const QStringList texts = boxtexts();
        ASSERT_EQ(texts.size(), 3 + boxes);
        EXPECT_TRUE(texts[1].endsWith(msgtext(698)));
        EXPECT_EQ(texts[1 + boxes], msgtext(263));
        EXPECT_FALSE(messages::cancelled());
    }
}

// A forecast whose formula divides by 0 (all x alike, S2 = 0) asks the
// error box; Yes prints its values as "n/a", No cancels the operation.
TEST_F(ClassForecasts, AFaultInTheFormulaAsksTheErrorBox)
{
    for (const bool goon : {true, false}) {
        SCOPED_TRACE(goon ? "Yes" : "No");
        start(QStringLiteral("both"));
        cls.ptsxx = 0;
        say(QStringLiteral("box yes"));
        type(QStringLiteral("1"));
        type(QStringLiteral("1"));
        type(QStringLiteral("2"));
        say(goon ? QStringLiteral("box yes") : QStringLiteral("box no"));
        if (goon) {
            dismiss();
            say(QStringLiteral("box no"));  // 263
            say(QStringLiteral("box ok"));  // 264
        }
        clsinference();
        expectScriptClean();
        EXPECT_TRUE(boxtexts()[1].endsWith(msgtext(698)));
        EXPECT_EQ(messages::cancelled(), !goon);
        if (goon) {
            EXPECT_EQ(pages().back()[1], QStringLiteral("ponctual forecast : n/a"));
        }
        messages::ops = {};
    }
}

// The close box at any prompt (No to leaving the program) ends the
// dialogue; the operation is not counted, but cancelled, so that its
// callers end too.
TEST_F(ClassForecasts, TheCloseBoxLeavesTheCountUnchanged)
{
    struct Row {
        const char *name;
        QStringList answers;
    };
    const Row rows[] = {{"request", {}}, {"count", {"1"}}, {"abscissa", {"1", "2"}}, {"ordinate", {"3", "1", "3"}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        start(QStringLiteral("both"));
        say(QStringLiteral("box yes"));
        for (const QString &answer : row.answers)
            type(answer);
        const std::int16_t count = messages::ops.opcount;
        closenextbox();
        clsinference();
        closer_.stop();
        expectScriptClean();
        EXPECT_EQ(messages::ops.opcount, count);
        EXPECT_TRUE(messages::cancelled());
        messages::ops = {};
    }
}

} // namespace
} // namespace regtest
