// The editing of the deseasonalisation and linear-relation sets on members
// made by the test, regrouped into their main file when something changed.
#include "tests/editing/editfixture.h"

#include "editing/statsets.h"
#include "dataset/layout.h"

using dataset::ds;

namespace {

// Runs the editors of the periodic (.tms) and x/y (.lin) sets on scripted answers and checks what
// reaches the disk. Each test writes a header, a member of 8-byte records and a main file holding
// only "untouched", queues its answers in the order of the questions, then calls the editor, which
// uses them up. A main file that still reads "untouched" shows that no regrouping took place;
// otherwise regrouped() returns its values for comparison. Tests that loop over cases reset the
// script first and release the files last, because the cases share paths and file numbers.
class StatSetTest : public EditTest {
protected:
    // The members and a main file whose bytes a regrouping would replace.
    void make(const QString &extension, const QByteArray &header, const std::vector<float> &values, bool integers)
    {
        ds.datafile = path("set") + extension;
        ds.setbase = path("set");
        // The integers flag picks the member's suffix and its number format together: Y holds
        // 32-bit integers, W holds 32-bit floats.
        ds.setfile2 = path("set") + (integers ? u'Y' : u'W');
        ds.statkind = integers ? QStringLiteral("linrelat") : QStringLiteral("deseas");
        QByteArray member;
        for (float v : values) {
            QByteArray rec;
            files::ByteWriter out(rec);
            if (integers)
                out.i32(std::int32_t(v));
            else
                out.f32(v);
            // Four zero bytes fill each 4-byte value up to the 8-byte record length with which the
            // member is opened as number 3.
            member += rec + QByteArray(4, '\0');
        }
        write(ds.setbase, header);
        write(ds.setfile2, member);
        write(ds.datafile, QByteArray("untouched"));
        // The tests rely on these numbers: 1 is the main file, 2 the header, 3 the values. A
        // failed ASSERT here leaves only this helper, so the calling test would still go on.
        ASSERT_EQ(dataset::openfile(0, ds.datafile, 1, QStringLiteral("b"), 0, 0), 0);
        ASSERT_EQ(dataset::openfile(0, ds.setbase, 2, QStringLiteral("r"), header.size(), 0), 0);
        ASSERT_EQ(dataset::openfile(0, ds.setfile2, 3, QStringLiteral("r"), 8, 0), 0);
    }
    void maketms(int nperiods, const std::vector<float> &values)
    {
        dataset::deasrec h;
        h.tag = QStringLiteral("00000");
        h.periodicity = QStringLiteral("M");
        h.nperiods = std::int16_t(nperiods);
        h.kind = QStringLiteral("deas");
        make(QStringLiteral(".tms"), dataset::encode(h), values, false);
    }
    void makelin(int x, int y)
    {
        dataset::linrrec h;
        h.tag = QStringLiteral("00000");
        h.dimx = std::int16_t(x);
        h.dimy = std::int16_t(y);
        h.kind = QStringLiteral("linr");
        // Each value equals its own 1-based record number, so a misplaced value shows where it
        // came from. The x values come first, then the y values, then the pairs with y running
        // fastest: for 3 by 2, records 1-3, 4-5 and 6-11.
        std::vector<float> values;
        for (int v = 1; v <= x + y + x * y; ++v)
            values.push_back(float(v));
        make(QStringLiteral(".lin"), dataset::encode(h), values, true);
    }

    QByteArray mainfile() const { return read(ds.datafile); }
    // The values of the regrouped main file, behind its header and blank.
    std::vector<float> regrouped(int headerlength, bool integers) const
    {
        // One byte separates the header from the first record, hence the + 1. The callers pass 12
        // for .tms and 13 for .lin.
        const QByteArray bytes = mainfile().mid(headerlength + 1);
        std::vector<float> values;
        // Only whole 8-byte records are read, and their last four bytes are skipped. A shorter
        // tail is ignored, so a check on the exact file size has to be made separately.
        for (qsizetype at = 0; at + 8 <= bytes.size(); at += 8) {
            files::ByteReader in(bytes.mid(at, 4));
            values.push_back(integers ? float(in.i32()) : in.f32());
        }
        return values;
    }
    QStringList printed() const { return plot::window::mainplot().Image1.printedTexts(); }
};

// With three periods, 0, -1 and 4 lie just outside the range 1 to 3 and are refused with message
// 89. The accepted change of period 2 must reach the main file and leave its neighbours alone; the
// flag for this kind, number 13, is back at 0 once the set is regrouped.
TEST_F(StatSetTest, APeriodicValueChangedIsRegrouped)
{
    maketms(3, {1.5f, 2.5f, 3.5f});
    reply(QStringLiteral("c"));
    for (const char *wrong : {"0", "-1", "4"}) {
        reply(QString::fromLatin1(wrong));
        box("yes");                       // 89
    }
    replies({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("-8.25")});
    reply(QStringLiteral("0"));           // no other value
    reply(QString());                     // no other parameters: the end
    EXPECT_EQ(editing::editdeseas(), editing::StatEnd::End);
    expectScriptClean();
    EXPECT_EQ(boxes().count(messages::msgtext(89)), 3);
    EXPECT_EQ(regrouped(12, false), (std::vector<float>{1.5f, -8.25f, 3.5f}));
    EXPECT_EQ(ds.dirtyflags[13], 0);
}

// Cancelling at a question must neither change the set nor mark it as changed: the final q then
// leaves the main file's bytes as they were.
TEST_F(StatSetTest, NothingChangedIsNotRegrouped)
{
    maketms(3, {1, 2, 3});
    reply(QStringLiteral("p"));
    reply(QStringLiteral("x"));           // not a number: asked again
    reply(QStringLiteral("2"));
    cancel();                             // the number of periods
    box("ok");
    cancel();                             // the line: back to the choice
    box("ok");
    reply(QStringLiteral("q"));           // the end
    EXPECT_EQ(editing::editdeseas(), editing::StatEnd::End);
    expectScriptClean();
    EXPECT_EQ(mainfile(), QByteArray("untouched"));
}

// Growing from 3 to 5 periods adds zeros at the end, and shrinking to 2 drops the third value. The
// fraction 2.5, 0 and 4095 are all refused first, so the accepted number also shows that a refusal
// asks the same question again.
TEST_F(StatSetTest, ANewNumberOfPeriodsKeepsEveryValueWithItsPeriod)
{
    const struct {
        int periods;
        std::vector<float> values;
    } rows[] = {{5, {1, 2, 3, 0, 0}}, {2, {1, 2}}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.periods);
        ui::Script::instance().reset();
        maketms(3, {1, 2, 3});
        reply(QStringLiteral("P"));
        reply(QStringLiteral("2"));
        for (const char *wrong : {"2.5", "0", "4095"}) {
            reply(QString::fromLatin1(wrong));
            box("yes");                   // 89
        }
        reply(QString::number(row.periods));
        reply(QStringLiteral("0"));
        reply(QString());
        EXPECT_EQ(editing::editdeseas(), editing::StatEnd::End);
        expectScriptClean();
        // The exact size is checked here because regrouped() would not notice a few stray bytes at
        // the end.
        EXPECT_EQ(mainfile().size(), dataset::tmsLength(row.periods));
        EXPECT_EQ(dataset::decode<dataset::deasrec>(mainfile().left(12)).nperiods, row.periods);
        EXPECT_EQ(regrouped(12, false), row.values);
        dataset::closefile(0);
        files::Reset();
    }
}

// A cell can be named by its line in the listing or as x-y. In a 3 by 2 set there are six lines,
// so 7 is out of range, as are y = 3 in 3-3 and x = 4 in 4-1. A part that is not a number gets
// message 9 instead of 89.
TEST_F(StatSetTest, TheListingAndTheCellsItNames)
{
    makelin(3, 2);
    reply(QStringLiteral("v"));
    for (const char *wrong : {"0", "7", "3-3", "4-1"}) {
        reply(QString::fromLatin1(wrong));
        box("yes");                       // 89
    }
    reply(QStringLiteral("a-1"));
    box("yes");                           // 9
    reply(QStringLiteral("2-1"));         // the pair (2,1): record 8
    reply(QStringLiteral("1"));
    reply(QStringLiteral("77"));
    reply(QString());                     // another value
    reply(QStringLiteral("5"));           // the fifth line: (3,1), record 10
    replies({QStringLiteral("1"), QStringLiteral("-5"), QStringLiteral("0"), QString()});
    EXPECT_EQ(editing::editlinrel(), editing::StatEnd::End);
    expectScriptClean();
    const QStringList lines = printed();
    QStringList pairs;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("valeur (x,y)")))
            pairs << line.simplified();
    }
    // The pairs are listed before the edits, so they show the original values. Pair (x,y) is
    // record 3 + 2 + (x - 1) * 2 + y: (2,1) gives 8 and (3,1) gives 10.
    EXPECT_EQ(pairs, (QStringList{"valeur (x,y) (1,1) 6", "valeur (x,y) (1,2) 7", "valeur (x,y) (2,1) 8",
                                  "valeur (x,y) (2,2) 9", "valeur (x,y) (3,1) 10", "valeur (x,y) (3,2) 11"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("dimension x = 3 ; dimension y = 2")));
    // The chosen cell is shown with the value it had before its change, 8 and not 77.
    EXPECT_TRUE(lines.contains(messages::msgtext(657) + QStringLiteral(" 2  y : 1 = 8")));
    EXPECT_TRUE(lines.contains(messages::msgtext(657) + QStringLiteral(" 3  y : 1 = 10")));
    EXPECT_EQ(regrouped(13, true), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 77, 9, -5, 11}));
}

// Thirteen by two gives 26 pairs, enough to need one page wait. An empty answer in place of a new
// value keeps the old one, so nothing is regrouped.
TEST_F(StatSetTest, ALongListingPausesAndNamesItsQuantitiesOnTheNextPage)
{
    makelin(13, 2);
    reply(QStringLiteral("V"));
    reply(QString());                     // the page wait
    reply(QStringLiteral("1"));           // a cell looked at, not changed
    replies({QString(), QStringLiteral("0"), QString()});
    EXPECT_EQ(editing::editlinrel(), editing::StatEnd::End);
    expectScriptClean();
    EXPECT_EQ(printed().count(messages::msgtext(1352)), 1);
    EXPECT_EQ(mainfile(), QByteArray("untouched"));
}

// The three blocks are resized separately, because a new dimension moves the start of the blocks
// behind it. With x going from 3 to 4, a zero follows 1 2 3, the y values 4 5 move up by one
// record, and the new pairs (4,1) and (4,2) are zeros at the end. With y going from 2 to 3, a zero
// follows each pair of values instead: 6 7 0, 8 9 0, 10 11 0.
TEST_F(StatSetTest, ADimensionChangeKeepsEveryValueInItsPlace)
{
    const struct {
        const char *line, *dimension;
        int x, y;
        std::vector<float> values;
    } rows[] = {
        {"1", "4", 4, 2, {1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0}},
        {"2", "3", 3, 3, {1, 2, 3, 4, 5, 0, 6, 7, 0, 8, 9, 0, 10, 11, 0}},
        {"1", "1", 1, 2, {1, 4, 5, 6, 7}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.line) + " " + row.dimension);
        ui::Script::instance().reset();
        makelin(3, 2);
        reply(QStringLiteral("p"));
        reply(QString::fromLatin1(row.line));
        reply(QStringLiteral("2000"));    // beyond what the set holds: 89
        box("yes");
        reply(QString::fromLatin1(row.dimension));
        reply(QStringLiteral("0"));
        reply(QString());
        EXPECT_EQ(editing::editlinrel(), editing::StatEnd::End);
        expectScriptClean();
        const auto header = dataset::decode<dataset::linrrec>(mainfile().left(13));
        EXPECT_EQ(header.dimx, row.x);
        EXPECT_EQ(header.dimy, row.y);
        EXPECT_EQ(regrouped(13, true), row.values);
        dataset::closefile(0);
        files::Reset();
    }
}

// The second criterion of x is record 2, while that of y comes behind the three x values, at 3 + 2
// = 5. A number beyond the axis is refused on both, but with message 9 for x and 89 for y.
TEST_F(StatSetTest, CriterionValuesOfBothAxes)
{
    const struct {
        const char *axis, *wrong;
        int refusal, record;
    } rows[] = {{"x", "4", 9, 2}, {"Y", "3", 89, 5}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.axis);
        ui::Script::instance().reset();
        makelin(3, 2);
        reply(QStringLiteral("c"));
        reply(QString::fromLatin1(row.axis));
        reply(QString::fromLatin1(row.wrong));
        box("yes");
        replies({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("0"), QString()});
        EXPECT_EQ(editing::editlinrel(), editing::StatEnd::End);
        expectScriptClean();
        EXPECT_EQ(boxes().value(0), messages::msgtext(row.refusal));
        std::vector<float> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        expected[row.record - 1] = -3;
        EXPECT_EQ(regrouped(13, true), expected);
        dataset::closefile(0);
        files::Reset();
    }
}

// Cancel at the question that closes the values (after No to another one)
// goes back to the file choice: the value is written to its member, the
// main file is not regrouped.
TEST_F(StatSetTest, CancelAfterTheLastValueGoesBackToTheFileChoice)
{
    for (const bool tms : {true, false}) {
        SCOPED_TRACE(tms ? "tms" : "lin");
        ui::Script::instance().reset();
        if (tms) {
            maketms(3, {1.5f, 2.5f, 3.5f});
            reply(QStringLiteral("c"));
            reply(QStringLiteral("2"));
        } else {
            makelin(3, 2);
            reply(QStringLiteral("v"));
            reply(QStringLiteral("2-1"));
        }
        reply(QStringLiteral("1"));
        reply(QStringLiteral("-8"));
        reply(QStringLiteral("0"));       // no other value
        cancel();                         // the closing question
        box("ok");                        // 29
        EXPECT_EQ(tms ? editing::editdeseas() : editing::editlinrel(), editing::StatEnd::FileChoice);
        expectScriptClean();
        EXPECT_EQ(mainfile(), QByteArray("untouched"));
        // The flag stays at -1, the mark of a change still to be regrouped: number 13 for .tms, 11
        // for .lin.
        EXPECT_EQ(ds.dirtyflags[tms ? 13 : 11], -1);
        const QByteArray member = read(ds.setfile2);
        // Offsets count from zero: period 2 starts at byte 8, and pair (2,1), record 8, at byte
        // 56.
        files::ByteReader in(member.mid(8 * (tms ? 1 : 7), 4));
        EXPECT_EQ(tms ? in.f32() : float(in.i32()), -8.0f);
        dataset::closefile(0);
        files::Reset();
    }
}

// Yes to another criterion asks for its number again on the same axis;
// Cancel at the closing question goes back to the choice.
TEST_F(StatSetTest, AnotherCriterionAsksItsNumberAgain)
{
    makelin(3, 2);
    replies({QStringLiteral("c"), QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("-3")});
    reply(QString());                     // another criterion
    replies({QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("-4")});
    reply(QStringLiteral("0"));           // no other criterion
    cancel();                             // the closing question: the choice
    box("ok");                            // 29
    reply(QStringLiteral("q"));           // the end
    EXPECT_EQ(editing::editlinrel(), editing::StatEnd::End);
    expectScriptClean();
    EXPECT_EQ(boxes().count(messages::msgtext(29)), 1);
    // Both changes survive the cancelled closing question: going back to the choice keeps the set
    // marked, and the end that follows regroups it.
    EXPECT_EQ(regrouped(13, true), (std::vector<float>{1, -3, -4, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// The set in use kept at the modification program's file choice: its kind
// leads to its own editing, and Cancel at the choice back to the file
// selection.
TEST_F(StatSetTest, TheModificationProgramSendsEachKindToItsEditing)
{
    for (const bool tms : {true, false}) {
        SCOPED_TRACE(tms ? "tms" : "lin");
        ui::Script::instance().reset();
        if (tms)
            maketms(2, {4, 5});
        else
            makelin(1, 1);
        // The program has to open the set by itself, so the files opened by the helper are closed
        // first.
        dataset::closefile(0);
        box("ok");                        // 57
        reply(QString());                 // the introduction
        box("ok");                        // 16
        box("yes");                       // the set in use kept
        cancel();                         // the choice: the file selection
        box("ok");
        box("yes");
        replies({QStringLiteral("p"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("0")});
        reply(QString());                 // the end: regrouped
        editing::progmodif();
        expectScriptClean();
        EXPECT_FALSE(files::isOpen(2));
        const QByteArray main = mainfile();
        if (tms) {
            EXPECT_EQ(dataset::decode<dataset::deasrec>(main.left(12)).periodicity, QStringLiteral("8"));
        } else {
            EXPECT_EQ(dataset::decode<dataset::linrrec>(main.left(13)).dimx, 8);
            // Going from 1 by 1 to 8 by 1 gives 8 + 1 + 8 = 17 records: the x value 1 and seven
            // zeros, the y value 2, then the pair value 3 and seven zeros.
            EXPECT_EQ(regrouped(13, true), (std::vector<float>{1, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
        }
        files::Reset();
    }
}

} // namespace
