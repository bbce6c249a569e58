// The deseasonalisation module driven as a user drives it: the sources of
// the series (typed, saved and opened again, a curve of an xy data set),
// the questions and their checks, the files of a saved series, and the
// whole run to the viewer.
#include "tests/stats/regression/regfixture.h"

#include "stats/seasonal/links.h"
#include "stats/seasonal/seasonal.h"
#include "stats/seasonal/viewer.h"

#include "printing/feuille5.h"
#include "surfaces/registry.h"

#include "dataset/layout.h"
#include "dataset/opening.h"
#include "dataset/saving.h"
#include "dataset/records.h"
#include "messages/msgtext.h"
#include "platform/files/bytes.h"
#include "shell/folders.h"
#include "tests/dataset/handsets.h"

#include <QTemporaryDir>

namespace {

using messages::msgtext;
using stats::seasonal::deas;
using stats::seasonal::run_deseason;

class Deseason : public regtest::RegressionTest {
protected:
    void SetUp() override
    {
        RegressionTest::SetUp();
        shippedtables();
        // Tables already loaded, as the module offers to keep them.
        stats::regression::stattables.statsizes[1] = 10;
        deas = {};
        stats::seasonal::links = {};
        // The viewer as the program wires it.
        surfaces::setFormMaker(5, [](int) -> ui::Form * { return &printing::viewer(); });
        stats::seasonal::links.setviewer = [] { printing::setviewer(); };
        shell::shell.langletter = QStringLiteral("E");
        ASSERT_TRUE(dir.isValid());
        // The folder the save dialog starts in.
        shell::setworkdir(dir.path(), 0);
    }
    void TearDown() override
    {
        stats::seasonal::viewer().Hide();
        RegressionTest::TearDown();
        deas = {};
        stats::seasonal::links = {};
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    static void start(bool existing)
    {
        say(QStringLiteral("box ok"));                                  // 296
        say(existing ? QStringLiteral("box yes") : QStringLiteral("box no"));  // 297
    }
    // A typed series, not saved, up to its count.
    static void typedcount(const char *letter, const char *count)
    {
        start(false);
        say(QStringLiteral("box no"));  // 307
        type(QString::fromLatin1(letter));
        type(QString::fromLatin1(count));
    }
    // The periodicity question given up: Cancel, then No to 313.
    static void giveupperiodicity()
    {
        type(QString());
        say(QStringLiteral("box no"));
    }
    static void values(const std::vector<float> &series)
    {
        for (float v : series)
            type(QString::number(double(v)));
    }
    // The plot, the model, the viewer and the tables kept.
    static void tothend(const char *model = "+")
    {
        say(QStringLiteral("box ok"));  // 318
        dismiss();
        type(QString::fromLatin1(model));
        viewerandtables();
    }
    static void viewerandtables()
    {
        say(QStringLiteral("box ok"));  // 331
        say(QStringLiteral("wait Feuille5"));
        say(QStringLiteral("click Feuille5.Commande1"));
        say(QStringLiteral("box yes"));  // keep the tables loaded
    }
    // The model question given up after the plot.
    static void stopatmodel()
    {
        say(QStringLiteral("box ok"));  // 318
        dismiss();
        type(QString());
        say(QStringLiteral("box no"));  // 101
    }
    static int count(const QStringList &texts, const QString &text)
    {
        int n = 0;
        for (const QString &t : texts)
            n += t.startsWith(text) ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
};

TEST_F(Deseason, TypedSeriesRunsToTheViewer)
{
    typedcount("t", "6");
    say(QStringLiteral("box yes"));  // 2 years
    values({10, 14, 9, 12, 11, 15});
    tothend();
    // The viewer as it shows the results, read when it is closed.
    printing::Feuille5 &viewer = printing::viewer();
    QString caption, text;
    int selected = -1;
    viewer.commande1.Click = [&] {
        caption = viewer.Caption();
        text = viewer.Texte1.Text();
        selected = viewer.Texte1.SelLength();
        viewer.commande1_Click();
    };
    std::array<QString, 3> pages;
    stats::seasonal::links.setdeaspages = [&pages](const std::array<QString, 3> &given) { pages = given; };
    run_deseason();
    viewer.commande1.Click = [&viewer] { viewer.commande1_Click(); };
    // The viewer prints the coefficients' pages, then the later ones as one.
    EXPECT_EQ(pages[0], deas.resultpages[1]);
    EXPECT_FALSE(pages[2].isEmpty());
    EXPECT_TRUE(text.endsWith(pages[2]));
    const QStringList boxes = boxtexts();
    EXPECT_EQ(count(boxes, msgtext(304) + QStringLiteral("2") + msgtext(305)), 1);
    EXPECT_EQ(deas.deascount, 6);
    EXPECT_EQ(deas.periodicity, 4);
    EXPECT_DOUBLE_EQ(deas.seasoncoef[2], 2.75);
    EXPECT_EQ(caption, msgtext(321));
    EXPECT_TRUE(text.startsWith(QStringLiteral("n° de term  1     ") + msgtext(322)));
    EXPECT_EQ(selected, 0);
    // One line per year on the model-choice plot, under its title.
    int lines = 0;
    for (const QString &call : calls)
        lines += call.startsWith(QLatin1String("Line ")) ? 1 : 0;
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(calls.end() != std::find(calls.begin(), calls.end(), QStringLiteral("Print ") + msgtext(1165)));
    EXPECT_EQ(shell::shell.modword, QStringLiteral("statistic3"));
    EXPECT_EQ(plot::frame::pf.curmodule, QStringLiteral("deseason"));
}

// 706 at each periodicity's limit, 708 for a typed series under two
// years, the years of a count accepted.
TEST_F(Deseason, LengthChecksOfATypedSeries)
{
    struct Case {
        const char *letter, *count;
        int message;         // 706, 708 or 304 (the years)
    };
    const Case cases[] = {{"t", "5", 706}, {"t", "6", 304},  {"M", "13", 706}, {"m", "14", 708},
                          {"s", "53", 706}, {"S", "54", 708}, {"t", "10", 304}, {"m", "24", 304}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.letter << " " << c.count);
        ui::Script::instance().reset();
        messages::ops = {};
        typedcount(c.letter, c.count);
        if (c.message == 706) {
            say(QStringLiteral("box ok"));  // another periodicity
            giveupperiodicity();
        } else if (c.message == 708) {
            say(QStringLiteral("box cancel"));  // change the periodicity
            giveupperiodicity();
        } else {
            say(QStringLiteral("box no"));  // the years refused
            say(QStringLiteral("box ok"));  // 306
            giveupperiodicity();
        }
        run_deseason();
        const QStringList boxes = boxtexts();
        EXPECT_EQ(count(boxes, msgtext(c.message)), 1);
        if (c.message != 304) {
            EXPECT_EQ(count(boxes, msgtext(304)), 0);
        }
        EXPECT_EQ(count(boxes, msgtext(313)), 1);
        expectScriptClean();
    }
    ui::Script::instance().reset();
    // 10 quarters are 3 years.
    typedcount("t", "10");
    say(QStringLiteral("box no"));
    say(QStringLiteral("box ok"));
    giveupperiodicity();
    run_deseason();
    EXPECT_EQ(count(boxtexts(), msgtext(304) + QStringLiteral("3") + msgtext(305)), 1);
}

TEST_F(Deseason, RefusedAnswersAreAskedAgain)
{
    start(false);
    say(QStringLiteral("box no"));  // 307
    type(QStringLiteral("0"));
    say(QStringLiteral("box yes"));  // 313
    type(QStringLiteral("x"));       // 278
    say(QStringLiteral("box ok"));
    type(QStringLiteral("t"));
    for (const char *count : {"1", "32768", "12.5", "abc"}) {
        type(QString::fromLatin1(count));
        say(QStringLiteral("box yes"));  // 337
    }
    type(QStringLiteral("6"));
    say(QStringLiteral("box yes"));  // years
    type(QStringLiteral("1"));
    type(QStringLiteral("two"));
    say(QStringLiteral("box yes"));  // 8: again
    type(QString());
    say(QStringLiteral("box no"));   // 97: the operation ends
    run_deseason();
    const QStringList boxes = boxtexts();
    EXPECT_EQ(count(boxes, msgtext(337)), 4);
    EXPECT_EQ(count(boxes, msgtext(278)), 1);
    EXPECT_EQ(count(boxes, msgtext(8)), 1);
    EXPECT_EQ(deas.series[1], 1);
}

// Cancelling the save dialog and asking to go back returns to 297.
TEST_F(Deseason, SaveDialogCancelledGoesBackToTheSource)
{
    start(false);
    say(QStringLiteral("box yes"));  // 307: save
    say(QStringLiteral("dialog cancel"));
    say(QStringLiteral("box yes"));  // 9: go back
    say(QStringLiteral("box no"));   // 297 again: typed
    say(QStringLiteral("box no"));   // 307: not saved
    giveupperiodicity();
    run_deseason();
    EXPECT_EQ(count(boxtexts(), msgtext(297)), 2);
}

// A typed monthly series saved with its standard set, then opened again
// from its ".tms" file: the same values, and no 708 for a stored set.
TEST_F(Deseason, SavedSeriesOpensAgain)
{
    std::vector<float> series;
    for (int i = 1; i <= 20; ++i)
        series.push_back(100.5f + float(i % 12) * 3.25f);
    const QString tms = path(QStringLiteral("sales.tms"));
    start(false);
    say(QStringLiteral("box yes"));  // 307: save
    say(QStringLiteral("dialog ") + tms);
    say(QStringLiteral("box yes"));  // 311: standard files
    type(QStringLiteral("m"));
    type(QStringLiteral("20"));
    say(QStringLiteral("box ok"));   // 708: go on
    say(QStringLiteral("box yes"));  // 2 years
    values(series);
    say(QStringLiteral("box ok"));   // 316
    stopatmodel();
    run_deseason();
    EXPECT_EQ(count(boxtexts(), msgtext(708)), 1);
    EXPECT_EQ(count(boxtexts(), msgtext(316)), 1);

    // The main file as laid out: header, a blank, one 8-byte record a value.
    const QByteArray bytes = readAll(tms);
    ASSERT_EQ(bytes.size(), 13 + 8 * 20);
    EXPECT_EQ(bytes.mid(0, 6), QByteArray("00000M"));
    EXPECT_EQ(files::ByteReader(bytes.mid(6, 2)).i16(), 20);
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("deas"));
    EXPECT_EQ(bytes.at(12), ' ');
    for (int i = 1; i <= 20; ++i) {
        const qsizetype at = dataset::tmsValuePos(i) - 1;
        EXPECT_EQ(files::ByteReader(bytes.mid(at, 4)).f32(), series[std::size_t(i - 1)]) << i;
        EXPECT_EQ(bytes.mid(at + 4, 4), QByteArray(4, '\0')) << i;
    }

    // The standard set is a sound one-curve set.
    const QByteArray xy = readAll(path(QStringLiteral("sales.xy")));
    const dataset::SetDiagnosis diagnosis = dataset::diagnose(xy);
    EXPECT_EQ(diagnosis.kind, dataset::SetKind::xy);
    EXPECT_EQ(diagnosis.damage, dataset::Damage::none);
    EXPECT_EQ(diagnosis.layout.ncurves, 1);
    EXPECT_EQ(diagnosis.layout.npoints, 20);
    EXPECT_EQ(diagnosis.layout.nweights, 0);
    const auto curve = dataset::decode<dataset::curverec>(QByteArrayView(xy).sliced(103));
    EXPECT_EQ(curve.name.trimmed(), QString::fromUtf8("années 1 à 2"));
    const auto point = dataset::decode<dataset::pointrec>(QByteArrayView(xy).sliced(dataset::XyLayout{1, 20}.pointPos(3) - 1));
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(point.y, double(series[2]));
    ui::Script::instance().reset();
    dataset::closefile(0);
    dataset::ds = {};
    dataset::ds.datafile = path(QStringLiteral("sales.xy"));
    dataset::ds.setbase = path(QStringLiteral("sales"));
    dataset::ds.settitle = QStringLiteral("sales");
    dataset::openregroup();
    EXPECT_EQ(dataset::ds.openresult, QStringLiteral("o"));
    EXPECT_TRUE(boxtexts().isEmpty());
    dataset::closefile(0);
    dataset::closefile(0);
    dataset::killmembers();
    expectScriptClean();

    ui::Script::instance().reset();
    dataset::ds = {};
    deas = {};
    start(true);
    say(QStringLiteral("dialog ") + tms);
    say(QStringLiteral("box yes"));  // 2 years
    stopatmodel();
    run_deseason();
    EXPECT_EQ(count(boxtexts(), msgtext(708)), 0);
    ASSERT_EQ(deas.deascount, 20);
    EXPECT_EQ(deas.periodicity, 12);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(deas.series[i], double(series[std::size_t(i - 1)])) << i;
}

// A saved series must open again: more than 4094 values is refused.
TEST_F(Deseason, SavedCountStaysOpenable)
{
    start(false);
    say(QStringLiteral("box yes"));
    say(QStringLiteral("dialog ") + path(QStringLiteral("big.tms")));
    say(QStringLiteral("box no"));  // 311
    type(QStringLiteral("t"));
    type(QStringLiteral("4095"));
    say(QStringLiteral("box no"));  // 337: the operation ends
    run_deseason();
    EXPECT_EQ(count(boxtexts(), msgtext(337)), 1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("big.tms"))));
}

// A curve of a two-curve xy data set: the curve question and its checks,
// the values of the chosen curve read in order.
TEST_F(Deseason, CurveOfAnXySet)
{
    HandCurve first{"first", {}, {}}, second{"second", {}, {}};
    for (int p = 1; p <= 7; ++p) {
        first.points.emplace_back(p, 1000 + p);
        second.points.emplace_back(p * 2, 50 + p * p);
    }
    const QString file = path(QStringLiteral("two.xy"));
    writeAll(file, handSet({first, second}));
    start(true);
    say(QStringLiteral("dialog ") + file);
    type(QStringLiteral("0"));
    say(QStringLiteral("box ok"));  // 236
    type(QStringLiteral("abc"));
    say(QStringLiteral("box ok"));  // 274
    type(QStringLiteral("3"));
    say(QStringLiteral("box ok"));  // 236
    type(QStringLiteral("2"));
    type(QStringLiteral("t"));
    say(QStringLiteral("box yes"));  // 2 years
    stopatmodel();
    run_deseason();
    const QStringList boxes = boxtexts();
    EXPECT_EQ(count(boxes, msgtext(236)), 2);
    EXPECT_EQ(count(boxes, msgtext(274)), 1);
    ASSERT_EQ(deas.deascount, 7);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(deas.series[i], 50 + i * i) << i;
    // No statistics member is made beside an xy set.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("two"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("twoW"))));
}

// Twenty months of an xy set are under two years: 708, whose Cancel asks
// the periodicity again.
TEST_F(Deseason, ShortMonthlyCurveAsks708)
{
    const QString file = path(QStringLiteral("months.xy"));
    writeAll(file, handSet({curve("months", 20)}));
    start(true);
    say(QStringLiteral("dialog ") + file);
    type(QStringLiteral("m"));
    say(QStringLiteral("box yes"));     // 2 years
    say(QStringLiteral("box cancel"));  // 708: another periodicity
    type(QString());
    say(QStringLiteral("box no"));      // 101: the operation ends
    run_deseason();
    EXPECT_EQ(count(boxtexts(), msgtext(708)), 1);
    EXPECT_EQ(deas.series[20], 200);
}

// Tables that fail to load: 270, whose No ends the operation before the
// trend stage.
TEST_F(Deseason, FailedTablesAsk270)
{
    stats::regression::stattables.statsizes[1] = 0;
    bool trend = false;
    stats::seasonal::links.trendstage = [&trend] {
        trend = true;
        return true;
    };
    typedcount("t", "6");
    say(QStringLiteral("box yes"));
    values({10, 14, 9, 12, 11, 15});
    say(QStringLiteral("box ok"));  // 318
    dismiss();
    type(QStringLiteral("+"));
    say(QStringLiteral("box ok"));  // 331
    say(QStringLiteral("wait Feuille5"));
    say(QStringLiteral("click Feuille5.Commande1"));
    say(QStringLiteral("box ok"));      // the tables' notice
    say(QStringLiteral("box cancel"));  // a table missing: give up
    say(QStringLiteral("box no"));      // 270
    run_deseason();
    EXPECT_EQ(count(boxtexts(), msgtext(270)), 1);
    EXPECT_FALSE(trend);
}

// A curve beyond 32767 points is the overflow failure: after its box the
// run ends, with no series to compute on.
TEST_F(Deseason, CurveTooLongForTheModule)
{
    const QString file = path(QStringLiteral("long.xy"));
    writeAll(file, handSet({curve("long", 32768)}));
    start(true);
    say(QStringLiteral("dialog ") + file);
    say(QStringLiteral("box yes"));  // the overflow, resumed
    run_deseason();
    const QStringList boxes = boxtexts();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.back().endsWith(msgtext(698))) << boxes.back().toStdString();
    EXPECT_EQ(count(boxes, msgtext(301)), 0);
    EXPECT_EQ(deas.deascount, 0);
}

// Values that are all 0 or below: 317 and no plot; the multiplicative model
// is refused before any logarithm, with its reason and the first period
// that is not above 0, and the model asked again.
TEST_F(Deseason, NullMaximumAndRefusedLogarithms)
{
    typedcount("t", "6");
    say(QStringLiteral("box yes"));
    values({-1, -2, 0, -4, -3, -5});
    say(QStringLiteral("box ok"));  // 317
    type(QStringLiteral("*"));
    say(QStringLiteral("box ok"));  // no logarithm of period 1
    type(QStringLiteral("+"));
    viewerandtables();
    run_deseason();
    const QStringList boxes = boxtexts();
    EXPECT_EQ(count(boxes, msgtext(317)), 1);
    EXPECT_EQ(count(boxes, msgtext(318)), 0);
    EXPECT_EQ(count(boxes, QStringLiteral("The multiplicative model takes the logarithms of the values: it needs "
                                          "values above 0, and period 1 holds -1. Choose the additive model (+).")),
              1);
    EXPECT_EQ(deas.deasmodel, QStringLiteral("+"));
    EXPECT_EQ(deas.series[1], -1);
}

// The grid's data set is read without the source question.
TEST_F(Deseason, GridSetSkipsTheSourceQuestion)
{
    HandCurve only{"only", {}, {}};
    for (int p = 1; p <= 6; ++p)
        only.points.emplace_back(p, 3 * p);
    const QString file = path(QStringLiteral("grid.xy"));
    writeAll(file, handSet({only}));
    dataset::ds.datafile = file;
    dataset::ds.setbase = path(QStringLiteral("grid"));
    dataset::ds.settitle = QStringLiteral("grid");
    dataset::openregroup();
    ASSERT_EQ(dataset::ds.openresult, QStringLiteral("o"));
    dataset::closefile(0);
    stats::seasonal::links.fromgrid = [] { return QStringLiteral("grille"); };
    say(QStringLiteral("box ok"));  // 296
    type(QStringLiteral("t"));
    say(QStringLiteral("box yes"));
    stopatmodel();
    run_deseason();
    EXPECT_EQ(count(boxtexts(), msgtext(297)), 0);
    EXPECT_EQ(deas.series[6], 18);
    dataset::closefile(0);
    dataset::killmembers();
}

// A ".tms" set too short for its periodicity: OK to 706 shows 707 and
// ends, since only the edition module changes a stored periodicity.
TEST_F(Deseason, ShortStoredSetEndsWith707)
{
    QByteArray bytes;
    files::ByteWriter writer(bytes);
    writer.bytes("00000T");
    writer.i16(5);
    writer.bytes("deas ");
    for (int i = 1; i <= 5; ++i) {
        writer.f32(float(i));
        writer.bytes(QByteArray(4, '\0'));
    }
    const QString file = path(QStringLiteral("short.tms"));
    writeAll(file, bytes);
    start(true);
    say(QStringLiteral("dialog ") + file);
    say(QStringLiteral("box yes"));  // 2 years
    say(QStringLiteral("box ok"));   // 706
    say(QStringLiteral("box ok"));   // 707
    run_deseason();
    const QStringList boxes = boxtexts();
    EXPECT_EQ(count(boxes, msgtext(706)), 1);
    EXPECT_EQ(count(boxes, msgtext(707)), 1);
    EXPECT_EQ(deas.series[5], 5);
}

// The grid's members without their general record: 298, whose OK goes to
// the file choice and whose Cancel cancels the operation.
TEST_F(Deseason, MissingMembersAsk298)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        ui::Script::instance().reset();
        messages::ops = {};
        const QString main = path(QStringLiteral("lone.xy"));
        writeAll(main, handSet({curve("c", 6)}));
        writeAll(path(QStringLiteral("lone2")), QByteArray(62, ' '));
        writeAll(path(QStringLiteral("lone3")), QByteArray());
        files::Open(main, files::Mode::Binary, 1);
        files::Open(path(QStringLiteral("lone2")), files::Mode::Random, 2, 62);
        files::Open(path(QStringLiteral("lone3")), files::Mode::Random, 3, 101);
        stats::seasonal::links.fromgrid = [] { return QStringLiteral("grille"); };
        say(QStringLiteral("box ok"));  // 296
        say(ok ? QStringLiteral("box ok") : QStringLiteral("box cancel"));
        if (ok) {
            say(QStringLiteral("dialog cancel"));
            say(QStringLiteral("box yes"));  // abandon the choice
        }
        run_deseason();
        EXPECT_EQ(count(boxtexts(), msgtext(298)), 1);
        EXPECT_TRUE(messages::cancelled());
        expectScriptClean();
        dataset::closefile(0);
    }
}

} // namespace
