// The consistency check driven through its pages and questions by the
// script, on data sets made byte by byte: a sound set, sets with faults in
// their counts and in the numbers of their point records, and the repairs.
#include "listing/listing.h"

#include "dataset/dataset.h"
#include "editing/links.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/ui/script.h"
#include "tests/common/programstate.h"
#include "tests/dataset/filesizelimit.h"
#include "tests/editing/xyfixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using dataset::ds;
using listing::ls;
using namespace xyfixture;

class DetectTest : public testenv::ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        ls = {};
        // The screen the start-up measures.
        shell::shell.scrwidth = 1024;
        shell::shell.scrheight = 768;
    }
    void TearDown() override
    {
        ProgramStateTest::TearDown();
        ls = {};
    }

    QString makeset(const QByteArray &main)
    {
        file = dir.filePath(QStringLiteral("checked%1.xy").arg(++made));
        write(file, main);
        return file;
    }

    static void page() { answer(QStringLiteral("click Feuille1.Commande1")); }
    // The pages of the checks after the third: the abscissae, and the
    // weights when the set has some.
    static void later(int pages)
    {
        for (int i = 0; i < pages; ++i)
            page();
    }
    // An answer to a zone's question: the zone's window, shown without
    // waiting while the question is asked, is hidden before its page.
    static void zonereply(const QString &text)
    {
        reply(text);
        answer(QStringLiteral("idle"));
    }
    // The comments and the tunings zones confirmed by an empty answer.
    static void zones()
    {
        for (int i = 0; i < 2; ++i) {
            zonereply(QString());
            page();
        }
    }
    // The pages of checks 1 to 3, each passed.
    static void firstchecks()
    {
        for (int i = 0; i < 3; ++i)
            page();
    }
    // The later pages, the zones confirmed and the end: the check run with
    // every answer queued.
    void runtoend(int pages)
    {
        later(pages);
        zones();
        reply(QString());
        listing::progdetect();
        expectScriptClean();
    }

    // The introduction page, the file, no backup.
    void start()
    {
        page();
        answer(QStringLiteral("dialog ") + file);
        box("no");
    }

    // A whole first run on the set (pages: those after the third check's):
    // the set stays chosen with its members beside it; returns the bytes
    // of its curve member.
    QByteArray firstrun(int pages)
    {
        start();
        later(pages);
        zones();
        reply(QString());
        listing::progdetect();
        expectScriptClean();
        return read(member(2));
    }
    QString member(int n) const { return file.chopped(3) + QString::number(n); }
    // The introduction of a second run, the set kept, no backup.
    static void keepset()
    {
        page();
        box("yes");
        box("no");
    }

    // The report line holding text, or 0.
    static int lineof(const QString &text)
    {
        for (int i = 1; i <= ls.reportlines.ubound(); ++i) {
            if (ls.reportlines.text(i).startsWith(text))
                return i;
        }
        return 0;
    }

    QString file;
    int made = 0;
};

TEST_F(DetectTest, ASoundSetGivesGreenLinesNoQuestionAndAnUnchangedFile)
{
    const SetBytes bytes = make({{5, 4, 6}, true, false, 46});
    makeset(bytes.main());
    start();
    page();  // check 1
    page();  // check 2
    page();  // check 3
    later(2);
    zones();
    reply(QString());  // the end
    listing::progdetect();
    expectScriptClean();
    files::Reset();
    const QByteArray after = read(file);
    EXPECT_EQ(after.mid(5), bytes.main().mid(5)) << "every byte but the state tag";
    EXPECT_EQ(ls.reportlines.color(2), "10");
    EXPECT_EQ(ls.reportlines.color(8), "10");
    const int t = lineof(QStringLiteral("3) this procedure"));
    ASSERT_EQ(t, 10);
    EXPECT_EQ(ls.reportlines.color(t + 1), "10");
    EXPECT_TRUE(ls.reportlines.text(t + 5).endsWith(" néant/nothing"));
    EXPECT_EQ(shell::shell.modword, "fin");
}

// Record i (from 1) of an area of the set's bytes, changed by change.
template <typename Rec, typename Change>
void edit(QByteArray &area, int i, Change change)
{
    auto r = dataset::decode<Rec>(area.mid(Rec::length * (i - 1), Rec::length));
    change(r);
    area.replace(Rec::length * (i - 1), Rec::length, dataset::encode(r));
}

// Point record k (from 1) of bytes with its curve and point numbers set.
void renumber(SetBytes &bytes, int k, std::int16_t curve, std::int32_t point)
{
    edit<dataset::pointrec>(bytes.points, k, [&](dataset::pointrec &p) {
        p.curve = curve;
        p.point = point;
    });
}

// The three curves of 5, 4 and 6 points with record 2 numbered point 7 of
// curve 1: one point out of place for the check to mark.
SetBytes misnumbered()
{
    SetBytes bytes = make({{5, 4, 6}, false, false, 46});
    renumber(bytes, 2, 1, 7);
    return bytes;
}

dataset::pointrec pointof(const QByteArray &main, int ncurves, int k)
{
    return dataset::decode<dataset::pointrec>(main.mid(105 + 62 * ncurves + 30 * (k - 1), 30));
}

TEST_F(DetectTest, WrongAnswersAreAskedAgainAndTheRecalculationPutsTheNumbersRight)
{
    const SetBytes sound = make({{5, 4, 6}, false, false, 46});
    SetBytes bytes = sound;
    renumber(bytes, 2, 1, 7);   // a point number out of place: "p"
    renumber(bytes, 15, 3, 9);  // the last record
    makeset(bytes.main());
    start();
    page();
    page();
    page();  // check 3: two anomalies
    reply(QStringLiteral("x"));
    box("yes");  // not a number: asked again
    reply(QStringLiteral("3"));
    box("ok");   // neither 1 nor 2: asked again
    reply(QStringLiteral("2"));
    runtoend(1);
    const int t = lineof(QStringLiteral("3) this procedure"));
    ASSERT_GT(t, 0);
    EXPECT_TRUE(ls.reportlines.text(t + 2).endsWith("= 2"));
    EXPECT_EQ(ls.reportlines.color(t + 2), "12");
    files::Reset();
    EXPECT_EQ(read(file).mid(5), sound.main().mid(5)) << "numbers and marks as in the sound set";
}

TEST_F(DetectTest, ADeclinedEliminationKeepsEveryRecordWithItsMark)
{
    SetBytes bytes = make({{5, 4, 6}, false, false, 46});
    renumber(bytes, 3, 9, 3);  // a curve number beyond the set's: "c"
    makeset(bytes.main());
    start();
    firstchecks();
    reply(QStringLiteral("1.0"));
    box("no");                  // no backup
    reply(QStringLiteral("Y"));  // the records kept, shown
    page();
    reply(QStringLiteral("N"));  // the deletion declined
    runtoend(1);
    EXPECT_TRUE(ls.reportlines.text(2).startsWith("courbe : 1 point : 1"));
    EXPECT_TRUE(ls.reportlines.text(3).startsWith("courbe : 1 point : 2 "));
    EXPECT_TRUE(ls.reportlines.text(4).startsWith("courbe : 1 point : 3 ")) << "renumbered";
    files::Reset();
    const QByteArray after = read(file);
    ASSERT_EQ(after.size(), bytes.main().size());
    EXPECT_EQ(pointof(after, 3, 3).indicator, "c  ");
    QByteArray marked = bytes.main();
    marked.replace(105 + 62 * 3 + 60 + 23, 1, "c");
    EXPECT_EQ(after.mid(5), marked.mid(5)) << "only the mark written";
}

TEST_F(DetectTest, AConfirmedEliminationRebuildsTheSetWithTheKeptRecordsRenumbered)
{
    SetBytes bytes = make({{5, 4, 6}, true, false, 46});
    renumber(bytes, 3, 9, 3);
    renumber(bytes, 7, 1, 2);  // curve 2's second point claims curve 1
    makeset(bytes.main());
    start();
    firstchecks();
    reply(QStringLiteral("1"));
    box("no");
    reply(QStringLiteral("N"));  // no listing: the rebuild follows
    runtoend(2);
    EXPECT_EQ(ls.eliminated, 2);
    files::Reset();
    const QByteArray after = read(file);
    for (int c = 1; c <= 3; ++c) {
        const auto r = dataset::decode<dataset::curverec>(after.mid(103 + 62 * (c - 1), 62));
        EXPECT_EQ(r.npoints, (std::vector<int>{4, 3, 6}[std::size_t(c - 1)])) << "curve " << c;
    }
    const std::pair<int, int> kept[] = {{1, 1}, {1, 2}, {1, 4}, {1, 5}, {2, 1}, {2, 3}, {2, 4}};
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(testing::Message() << "record " << k);
        const auto p = pointof(after, 3, k);
        const auto [c, original] = kept[k - 1];
        EXPECT_EQ(p.curve, c);
        EXPECT_EQ(p.x, point(c, original).x);
        EXPECT_EQ(p.point, k <= 4 ? k : k - 4);
    }
    EXPECT_EQ(after.size(), bytes.main().size() - 60);
    EXPECT_EQ(after.mid(after.size() - 46), bytes.main().right(46)) << "the tunings behind the points";
}

TEST_F(DetectTest, ManyCurvesWhoseTotalDisagreesRunOverContinuationPages)
{
    SetBytes bytes = make({std::vector<int>(12, 1), false, false, 46});
    // Curve 1's record claims two points, the file holds one.
    edit<dataset::curverec>(bytes.curves, 1, [](dataset::curverec &r) { r.npoints = 2; });
    makeset(bytes.main());
    page();
    answer(QStringLiteral("dialog ") + file);
    box("yes");  // the opening's question: a point claimed beyond those held
    box("ok");   // the opening's notice of the shifted tunings zone
    box("no");
    page();  // check 1
    page();  // check 2, curves 1 to 11
    page();  // check 2 continued
    page();  // check 3: the records behind curve 1 are out of place
    reply(QStringLiteral("annul"));
    box("ok");
    later(1);
    reply(QString());
    listing::progdetect();
    expectScriptClean();
    EXPECT_EQ(ls.reportlines.text(1), "2° control (continued) :");
    EXPECT_TRUE(ls.reportlines.text(2).endsWith("= 13"));
    EXPECT_TRUE(ls.reportlines.text(3).endsWith("= 12"));
    EXPECT_EQ(ls.reportlines.text(4), "curve 12 number of points 1");
}

TEST_F(DetectTest, ABigCurveIsHeldInBlocksOf32766Points)
{
    makeset(make({{70000, 3}, false, false, 46}).main());
    start();
    firstchecks();
    runtoend(1);
    EXPECT_EQ(plot::curves::cv.blockdim, 32766);
    EXPECT_EQ(plot::curves::cv.nblocks, 3);
    EXPECT_EQ(plot::curves::cv.totalpoints, 70003);
}

void setx(SetBytes &bytes, int k, double x)
{
    edit<dataset::pointrec>(bytes.points, k, [&](dataset::pointrec &p) { p.x = x; });
}

TEST_F(DetectTest, AbscissaeOutOfOrderAreMarkedAndACurveWithoutEndSamplesIsInapplicable)
{
    SetBytes bytes = make({{5, 30}, false, false, 46});
    setx(bytes, 3, 11.5);  // curve 1: 11, 12, 11.5, 14, 15
    // Curve 2: rising, with its extremes in the middle.
    for (int k = 1; k <= 30; ++k)
        setx(bytes, 5 + k, 100 + k);
    setx(bytes, 5 + 15, 50);
    setx(bytes, 5 + 16, 500);
    makeset(bytes.main());
    start();
    firstchecks();
    runtoend(1);
    const int line4 = lineof(QStringLiteral("4) This procedure"));
    ASSERT_EQ(line4, 17) << "seven lines below check 3's title";
    EXPECT_TRUE(ls.reportlines.text(line4 + 2).endsWith("= 1"));
    EXPECT_EQ(ls.reportlines.color(line4 + 2), "12");
    EXPECT_TRUE(ls.reportlines.text(line4 + 3).endsWith("= 4"));
    EXPECT_TRUE(ls.reportlines.text(line4 + 4).endsWith(": 1"));
    EXPECT_EQ(ls.reportlines.color(line4 + 4), "13");
    files::Reset();
    const QByteArray after = read(file);
    EXPECT_EQ(pointof(after, 2, 3).indicator, "  a");
    QByteArray want = bytes.main();
    want[105 + 62 * 2 + 60 + 25] = 'a';
    EXPECT_EQ(after.mid(5), want.mid(5)) << "one mark, the inapplicable curve untouched";
}

// A first abscissa below and at the shift of 5 of a set whose values are
// all above 0.
struct ShiftRow {
    const char *name;
    double first;
    int anomalies;
};

class ShiftTest : public DetectTest, public testing::WithParamInterface<ShiftRow> {};

TEST_P(ShiftTest, TheShiftOfVariableIsTheReferenceOfTheFirstPoint)
{
    const ShiftRow row = GetParam();
    SetBytes bytes = make({{3}, false, false, 46, [](dataset::generalrec &g) {
                               g.xshift = QStringLiteral("O");
                               g.xshiftval = -5;
                           }});
    setx(bytes, 1, row.first);
    setx(bytes, 2, 6);
    setx(bytes, 3, 7);
    makeset(bytes.main());
    start();
    runtoend(4);
    const int line4 = lineof(QStringLiteral("4) This procedure"));
    ASSERT_GT(line4, 0);
    EXPECT_TRUE(ls.reportlines.text(line4 + 2).endsWith(QStringLiteral("= %1").arg(row.anomalies)));
}

INSTANTIATE_TEST_SUITE_P(FirstPoint, ShiftTest,
                         testing::Values(ShiftRow{"BelowTheShift", 4, 1}, ShiftRow{"AtTheShift", 5, 0}),
                         [](const testing::TestParamInfo<ShiftRow> &info) { return std::string(info.param.name); });

void setweight(SetBytes &bytes, int w, std::int16_t curve, float x)
{
    edit<dataset::weightrec>(bytes.weights, w, [&](dataset::weightrec &r) {
        r.curve = curve;
        r.x = x;
    });
}

TEST_F(DetectTest, AWeightIsValidatedByAPointOfItsCurveAtItsAbscissaInSinglePrecision)
{
    SetBytes bytes = make({{5, 4}, true, false, 46});
    setx(bytes, 1, 11.0000000001);  // equal to the weight's 11 in single precision
    setweight(bytes, 2, 1, 12.5F);  // no point there
    setweight(bytes, 3, 2, 13.0F);  // curve 1 has a point there, curve 2 none
    setweight(bytes, 4, 9, 14.0F);  // no such curve
    makeset(bytes.main());
    start();
    firstchecks();
    runtoend(2);
    const int base5 = lineof(QStringLiteral("5) This procedure"));
    ASSERT_GT(base5, 0);
    EXPECT_TRUE(ls.reportlines.text(base5 + 2).endsWith("= 3"));
    EXPECT_TRUE(ls.reportlines.text(base5 + 3).endsWith("= 2"));
    EXPECT_EQ(ls.reportlines.color(base5 + 2), "12");
}

// The comments zone emptied by an interval typed after wrong ones.
struct IntervalRow {
    const char *name;
    const char *interval;
    int first, last;      // the comment lines emptied (first > last: none)
    const char *verdict;  // the report's message
};

class IntervalTest : public DetectTest, public testing::WithParamInterface<IntervalRow> {};

TEST_P(IntervalTest, TheCommentsOfTheIntervalAreEmptiedInTheMember)
{
    const IntervalRow row = GetParam();
    const SetBytes bytes = make({{3, 2}, false, false, 46});
    makeset(bytes.main());
    start();
    later(4);
    zonereply(QStringLiteral("N"));
    for (const char *wrong : {"2.5-4", "0-3", "3", "a-b", "1-26"})
        reply(QString::fromLatin1(wrong));
    zonereply(QString::fromLatin1(row.interval));
    page();
    zonereply(QString());  // the tunings
    page();
    reply(QString());
    listing::progdetect();
    expectScriptClean();
    const int title = lineof(QStringLiteral("6) This procedure checks the content of the comments area"));
    ASSERT_EQ(title, 22) << "check 6 skipped: its number and its place";
    EXPECT_EQ(ls.reportlines.text(title + 1), row.verdict);
    EXPECT_EQ(ls.reportlines.color(title + 1), "2");
    files::Reset();
    const QByteArray comments = read(member(4));
    ASSERT_EQ(comments.size(), 25 * 82);
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(testing::Message() << "comment " << i);
        const auto r = dataset::decode<dataset::commentrec>(comments.mid(82 * (i - 1), 82));
        const bool emptied = i >= row.first && i <= row.last;
        EXPECT_EQ(r.text.trimmed(), emptied ? QString() : QStringLiteral("comment %1").arg(i));
    }
    EXPECT_EQ(ds.dirtyflags[4], -1);
}

INSTANTIATE_TEST_SUITE_P(Comments, IntervalTest,
                         testing::Values(IntervalRow{"OneLine", "3-3", 3, 3, "content partly canceled by user"},
                                         IntervalRow{"All", "1-25", 1, 25, "content canceled by user"},
                                         IntervalRow{"Reversed", "5-2", 1, 0, "content partly canceled by user"}),
                         [](const testing::TestParamInfo<IntervalRow> &info) { return std::string(info.param.name); });

TEST_F(DetectTest, AnAnnulledNamesCheckLeavesTheCommentsThreeLinesBelowWithTheNumberSix)
{
    const SetBytes bytes = make({{3, 2}, false, false, 46, [](dataset::generalrec &g) {
                                     g.nnames = 3;
                                 }});
    makeset(bytes.main());
    start();
    later(4);
    reply(QStringLiteral("annul"));
    box("ok");
    zones();
    reply(QString());
    listing::progdetect();
    expectScriptClean();
    const int names = 22;
    const int title = lineof(QStringLiteral("6) This procedure checks the content of the comments area"));
    EXPECT_EQ(title, names + 3);
    EXPECT_EQ(lineof(QStringLiteral("7) This procedure checks the content of the tuningss area")), title + 3);
}

TEST_F(DetectTest, TuningsMarkedInTwoTurnsAreRewrittenWithTheirMark)
{
    SetBytes bytes = make({{3, 2}, false, false, 46 * 4});
    for (int t = 0; t < 4; ++t) {
        dataset::tuningrec r;
        r.scrwidth = 1024;
        r.fontsize = 9;
        r.orient = QStringLiteral("po");
        r.syv = 0.004F;
        r.syh = 12.25F;
        r.status = QStringLiteral(" ");
        r.spare = QStringLiteral("   ");
        bytes.tunings.replace(46 * t, 46, dataset::encode(r));
    }
    makeset(bytes.main());
    start();
    later(4);
    zonereply(QString());  // the comments
    page();
    zonereply(QStringLiteral("n"));
    zonereply(QStringLiteral("3-4"));
    zonereply(QString());
    page();
    reply(QString());
    listing::progdetect();
    expectScriptClean();
    const int base8 = lineof(QStringLiteral("7) This procedure checks the content of the tuningss area"));
    ASSERT_GT(base8, 0);
    EXPECT_EQ(ls.reportlines.text(base8 + 1), "content partly canceled by user");
    EXPECT_EQ(ls.reportlines.color(base8 + 1), "4");
    EXPECT_EQ(ls.zonelines[1], "1 ; 1024 ; 9 ; po =  SYV n/s ;  SYH 12.3 ;  SXV n/s ;  SXH n/s ;  PYV n/s ;  PYH n/s ;  "
                               "PXV n/s ;  PXH n/s ;  WXYV n/s =  ");
    EXPECT_TRUE(ls.zonelines[3].startsWith("3 ; 1024 ; 9 ; po =  (SYV) n/s =  (SYH) 12.3 =  (SXV) n/s"));
    EXPECT_TRUE(ls.zonelines[3].endsWith(" = #"));
    EXPECT_TRUE(ls.zonelines[5].startsWith("5 ; 0 ; 0 ;  =  SYV n/s")) << "a record the set does not hold";
    files::Reset();
    const QByteArray tunings = read(member(5));
    ASSERT_EQ(tunings.size(), 46 * 4) << "only the records the member holds";
    for (int t = 1; t <= 4; ++t) {
        SCOPED_TRACE(testing::Message() << "tuning " << t);
        const auto r = dataset::decode<dataset::tuningrec>(tunings.mid(46 * (t - 1), 46));
        EXPECT_EQ(r.status, t == 3 || t == 4 ? "#" : " ");
        EXPECT_EQ(r.syh, 12.25F);
        EXPECT_EQ(r.scrwidth, 1024);
    }
}

TEST_F(DetectTest, AFailedWriteLeavesTheFileAsItWasAndTheRunFinishes)
{
    SetBytes bytes = misnumbered();
    makeset(bytes.main());
    start();
    page();
    page();
    box("ok");  // the full disk at the first mark that cannot be written
    page();     // check 3: no question after the failure
    later(1);
    zones();
    reply(QString());
    {
        // The working copy of the file cannot be made.
        const FileSizeLimit limit(rlim_t(bytes.main().size() - 1));
        listing::progdetect();
    }
    expectScriptClean();
    // The box says what happened, to which file and what the write needed,
    // not that the file refuses writing.
    const auto &boxes = ui::Script::instance().answered();
    const QRegularExpression told(QStringLiteral("^The following error has occured : Disk full\\. File : ")
                                  + QRegularExpression::escape(file)
                                  + QStringLiteral(" ; the write needed [1-9][0-9]* bytes\\.$"));
    const auto full = std::count_if(boxes.begin(), boxes.end(), [&](const auto &b) { return told.match(b.text).hasMatch(); });
    EXPECT_EQ(full, 1) << (boxes.empty() ? std::string() : boxes.front().text.toStdString());
    const auto refused = std::count_if(boxes.begin(), boxes.end(), [](const auto &b) {
        return b.text.startsWith(QStringLiteral("Write access to the data file being refused"));
    });
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(shell::shell.modword, "fin") << "the run went to its end";
    files::Reset();
    EXPECT_EQ(read(file).mid(5), bytes.main().mid(5));
}

TEST_F(DetectTest, ExtraCurveRecordsInTheMemberAreCutToTheDeclaredCount)
{
    const SetBytes bytes = make({{5, 4, 6}, false, false, 46});
    makeset(bytes.main());
    const QByteArray curves = firstrun(4);
    ASSERT_EQ(curves.size(), 3 * 62);
    write(member(2), curves + curves.right(62));
    // Four curve records for three declared.
    keepset();
    page();
    reply(QStringLiteral("Y"));
    box("ok");   // the warning of message 850
    box("yes");  // the confirmation of message 19
    runtoend(3);
    EXPECT_TRUE(ls.reportlines.text(2).endsWith("= 4"));
    EXPECT_EQ(ls.reportlines.color(2), "12");
    EXPECT_TRUE(ls.reportlines.text(3).endsWith("= 3"));
    files::Reset();
    EXPECT_EQ(read(member(2)), curves) << "the declared records kept";
    EXPECT_EQ(read(file).mid(5), bytes.main().mid(5)) << "the points stay where they are";
}

TEST_F(DetectTest, ThePointsMoveWhenTheMainFileHoldsTheExtraCurveRecordToo)
{
    const SetBytes bytes = make({{5, 4, 6}, true, false, 46});
    makeset(bytes.main());
    const QByteArray curves = firstrun(5);
    write(member(2), curves + curves.right(62));
    QByteArray main = bytes.main();
    main.insert(103 + 3 * 62, curves.right(62));
    write(file, main);
    keepset();
    page();
    reply(QStringLiteral("Y"));
    box("ok");
    box("yes");
    runtoend(4);
    files::Reset();
    EXPECT_EQ(read(member(2)), curves);
    const QByteArray after = read(file);
    ASSERT_EQ(after.size(), bytes.main().size());
    EXPECT_EQ(after.mid(5), bytes.main().mid(5)) << "points, weights, comments and tunings one record nearer";
}

TEST_F(DetectTest, ACancelledRunTakesBackTheMarksItWrote)
{
    SetBytes bytes = misnumbered();
    makeset(bytes.main());
    start();
    firstchecks();
    answer(QStringLiteral("click Feuille3.Commande3"));  // the window closed at the repair question
    box("ok");
    listing::progdetect();
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(shell::shell.modword, "détection") << "no end prompt";
    files::Reset();
    EXPECT_EQ(read(file).mid(5), bytes.main().mid(5));
}

// The progress line of the scan: shown above 10000 records only.
struct ProgressRow {
    const char *name;
    int second;  // points of curve 2 beside curve 1's 5000
    bool shown;
};

class ProgressTest : public DetectTest, public testing::WithParamInterface<ProgressRow> {};

TEST_P(ProgressTest, TheScanShowsItsProgressLineAbove10000Records)
{
    const ProgressRow row = GetParam();
    makeset(make({{5000, row.second}, false, false, 46}).main());
    start();
    runtoend(4);
    // The display marks itself shown, and ended at the last record.
    EXPECT_EQ(messages::msg.progshown, row.shown ? "n" : "");
}

INSTANTIATE_TEST_SUITE_P(Records, ProgressTest,
                         testing::Values(ProgressRow{"TenThousandAndOne", 5001, true},
                                         ProgressRow{"TenThousand", 5000, false}),
                         [](const testing::TestParamInfo<ProgressRow> &info) { return std::string(info.param.name); });

TEST_F(DetectTest, AWrongAnswerNotRetriedLeavesTheRunWithItsMarksKept)
{
    SetBytes bytes = misnumbered();
    makeset(bytes.main());
    start();
    firstchecks();
    reply(QStringLiteral("x"));
    box("no");  // message 9: not again
    listing::progdetect();
    expectScriptClean();
    EXPECT_FALSE(messages::cancelled());
    EXPECT_EQ(shell::shell.modword, "détection") << "left before the end prompt";
    files::Reset();
    EXPECT_EQ(pointof(read(file), 3, 2).indicator, " p ");
}

TEST_F(DetectTest, FewerCurveRecordsThanDeclaredAreToldWithoutARepair)
{
    const SetBytes bytes = make({{5, 4, 6}, false, false, 46});
    makeset(bytes.main());
    const QByteArray curves = firstrun(4);
    write(member(2), curves.left(2 * 62));
    keepset();
    later(4);  // the counts of curves and of points, the numbers, the abscissae
    reply(QString());
    listing::progdetect();
    expectScriptClean();
    EXPECT_TRUE(ls.reportlines.text(2).endsWith("= 2"));
    EXPECT_TRUE(ls.reportlines.text(3).endsWith("= 3"));
    EXPECT_EQ(ls.reportlines.color(3), "12");
    EXPECT_TRUE(ls.reportlines.text(7).endsWith("= 9")) << "the points of the two records";
    EXPECT_TRUE(ls.reportlines.text(8).endsWith("= 15"));
    EXPECT_EQ(lineof(QStringLiteral("6) This procedure")), 0) << "the zones need coherent counts";
    files::Reset();
    EXPECT_EQ(read(member(2)), curves.left(2 * 62));
    EXPECT_EQ(read(file).mid(5), bytes.main().mid(5));
}

} // namespace
