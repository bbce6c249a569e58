// The rib-link file and the G-code point file, read from small files with
// the boxes answered by the script.
#include "files.h"

#include "drawings/linesfile.h"
#include "drawings/pointfile.h"
#include "drawings/ribfile.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

namespace {

using drawings::dwg;
using drawingtest::DrawingFileTest;
using messages::ops;

// --- the rib-link file ----------------------------------------------------------

class RibLinks : public DrawingFileTest {
protected:
    // Puts the keyed part after the common preamble, which makes thirteen lines with the closing
    // "**" at index 12. Tests that replace or cut lines by position depend on this layout.
    static QStringList writerheader(const QString &model, const QString &interrib)
    {
        return writerpreamble() + QStringList{
            QStringLiteral("* camera ; model"),
            QStringLiteral("* use"),
            QStringLiteral("**"),
            QStringLiteral("Inter-rib=") + interrib,
            QStringLiteral("Model=") + model,
            QStringLiteral("Type=pct"),
            QStringLiteral("Shape=Cut-off"),
            QStringLiteral("**"),
        };
    }
};

TEST_F(RibLinks, TheWritersHeaderIsComplete)
{
    // 55 is the result for an accepted header; a refused one gives -1.
    EXPECT_EQ(drawings::readpctheader(openlines(writerheader(QStringLiteral("develop"), QStringLiteral("1.25")))), 55);
    EXPECT_EQ(dwg.pctinterrib, 1.25f);
    EXPECT_EQ(dwg.pctmodel, QLatin1String("develop"));
    EXPECT_EQ(dwg.pcttype, QLatin1String("pct"));
    // Written as "Cut-off" in the header: the value is kept in lower case.
    EXPECT_EQ(dwg.pctshape, QLatin1String("cut-off"));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(RibLinks, InvalidHeaderValues)
{
    // Yes to an inter-rib of 12 goes on with 1.5 in its place, while No refuses the header and
    // cancels. An overlap model is refused only when the lines file is an overlap too, and then
    // even Yes gives -1, though without a cancel.
    const struct {
        const char *name;
        const char *model;
        const char *interrib;
        const char *linesmodel;
        const char *answer;
        int result;
        float interribvalue;
        const char *pctmodel;
        bool cancelled;
    } rows[] = {
        {"inter-rib beyond 10, Yes", "compact", "12", "", "box yes", 55, 1.5f, "compact", false},
        {"inter-rib beyond 10, No", "compact", "12", "", "box no", -1, 0, "compact", true},
        {"overlap in an overlap run", "overlap", "1", "overlap", "box yes", -1, 1, "overlap", false},
        {"overlap in a compact run", "overlap", "1", "compact", "box yes", 55, 1, "compact", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The script and the cancel state are shared between rows; the cancel of the second row
        // would otherwise show in the third.
        ui::Script::instance().reset();
        ops = {};
        dwg.linesmodel = QString::fromLatin1(row.linesmodel);
        answer(QString::fromLatin1(row.answer));
        const QStringList header = writerheader(QString::fromLatin1(row.model), QString::fromLatin1(row.interrib));
        EXPECT_EQ(drawings::readpctheader(openlines(header)), row.result);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, msg(1440) + msg(1442) + QStringLiteral("\r\n") + msg(101));
        // The No row follows one that left 1.5 here, so its 0 shows that the call itself clears
        // the value.
        EXPECT_EQ(dwg.pctinterrib, row.interribvalue);
        EXPECT_EQ(dwg.pctmodel, QLatin1String(row.pctmodel));
        EXPECT_EQ(messages::cancelled(), row.cancelled);
        expectScriptClean();
    }
}

TEST_F(RibLinks, AHeaderWithoutItsClosingLineEndsTheOperation)
{
    QStringList header = writerheader(QStringLiteral("develop"), QStringLiteral("1"));
    // Keyless lines beyond the eighth are skipped: a key line takes the
    // thirteenth place instead of the closing "**".
    header[12] = QStringLiteral("* not closed");
    header << QStringLiteral("Type=pct") << QStringLiteral("**");
    answer(QStringLiteral("box ok"));
    EXPECT_EQ(drawings::readpctheader(openlines(header)), -1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, msg(1440));
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(ops.opcount, 1);
}

TEST_F(RibLinks, TheEndOfTheFileRefusesTheHeaderSilently)
{
    // Ten lines end the file just after the model, before type, shape and the closing line. Unlike
    // a header that is not closed, this brings neither a box nor a cancel.
    EXPECT_EQ(drawings::readpctheader(openlines(writerheader(QStringLiteral("develop"), QStringLiteral("1")).mid(0, 10))), -1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(messages::cancelled());
}

TEST_F(RibLinks, RecordsInsideAndOutsideSections)
{
    // The rows build on each other and must keep their order: a bare fraction is "badmsg" until
    // "[2:3]" opens a section and "ok1" or "ok2" after it. The digit tells the form: 1 and 2 for
    // one or two fractions within a section, 3 and 4 for the same with their own line numbers.
    const struct {
        const char *text;
        const char *result;
        int c1, c2;  // the section's line numbers afterwards
    } rows[] = {
        {"* comment", "com", 0, 0},
        {"", "leer", 0, 0},
        {" 0 ", "nul", 0, 0},
        {"0.5", "badmsg", 0, 0},
        {"0.2-0.4", "badmsg", 0, 0},
        {"0.5:3:4", "ok3", 3, 4},
        {"0.2:1-0.4:2", "ok4", 1, 2},
        {"[2:3]", "oksec", 2, 3},
        {"0.5\t<sommet>", "ok1", 2, 3},
        {"0,25", "ok1", 2, 3},
        {"\t0.2-0.8", "ok2", 2, 3},
        {"1.2", "bad", 2, 3},
        {"0.2-1.4", "bad", 2, 3},
        {"[0:2]", "bad", 2, 3},
        {"[1:9]", "bad", 1, 3},  // the first number already taken
        {"0.5:1:9", "bad", 1, 3},
        {"0.5:2", "bad", 1, 3},
        {"0.2-0.4:1:2", "bad", 1, 3},
        {"abc", "bad", 1, 3},
        // Checked as 1 but converted as 15 under a point locale.
        {"0.5:1,5:2", "bad", 1, 3},
        {"[2:1,5]", "bad", 2, 3},
    };
    QString rectext;
    // Declared outside the loop because readpctrecord keeps the current section in them from one
    // record to the next. A rejected record may still change them, as "[1:9]" leaves 1 and 3.
    int c1 = 0, c2 = 0, hasattr = 0;
    int first = 1;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(drawings::readpctrecord(first, QString::fromLatin1(row.text), 5, rectext, c1, c2, hasattr),
                  QLatin1String(row.result));
        first = 0;
        EXPECT_EQ(c1, row.c1);
        EXPECT_EQ(c2, row.c2);
    }
    // Still the text of the last section accepted: neither the records after it nor the rejected
    // "[2:1,5]" replaced it.
    EXPECT_EQ(rectext, QLatin1String("[2:3]"));
    // One record with an attribute is enough; the records without one that followed did not take
    // the mark back.
    EXPECT_EQ(hasattr, 1);
    EXPECT_EQ(dwg.attrnames[1], QLatin1String("sommet"));
    EXPECT_EQ(dwg.readstate.nattrs, 1);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(RibLinks, MoreThanAHundredAttributeChangesCannotBeLayers)
{
    QString rectext;
    // Line numbers that are already set stand for an open section, so the bare fractions below are
    // accepted without a "[1:2]" record first.
    int c1 = 1, c2 = 2, hasattr = 0;
    for (int k = 1; k <= 100; ++k) {
        // The names alternate because only a change of name takes a new slot: odd k gives "creux",
        // even k "sommet", so slot 100 ends with "sommet".
        const QString line = QStringLiteral("0.5\t<%1>").arg(k % 2 ? QLatin1String("creux") : QLatin1String("sommet"));
        ASSERT_EQ(drawings::readpctrecord(k == 1, line, 5, rectext, c1, c2, hasattr), QLatin1String("ok1"));
    }
    EXPECT_EQ(hasattr, 1);
    EXPECT_EQ(dwg.attrnames[100], QLatin1String("sommet"));
    // The same name again is no change.
    EXPECT_EQ(drawings::readpctrecord(0, QStringLiteral("0.6<sommet>"), 5, rectext, c1, c2, hasattr), QLatin1String("ok1"));
    EXPECT_TRUE(boxes().empty());
    // Both boxes belong to the next call, the change number 101. The call after it repeats
    // "creux", which is no change, and must bring no further box.
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("box ok"));
    EXPECT_EQ(drawings::readpctrecord(0, QStringLiteral("0.7<creux>"), 5, rectext, c1, c2, hasattr), QLatin1String("ok1"));
    // The record itself is still good; what is lost is the use of attributes as layers, and the
    // later record does not bring it back.
    EXPECT_EQ(hasattr, 0);
    EXPECT_EQ(drawings::readpctrecord(0, QStringLiteral("0.8<creux>"), 5, rectext, c1, c2, hasattr), QLatin1String("ok1"));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, msg(1321));
    EXPECT_EQ(boxes()[0].caption, QLatin1String("information"));
    EXPECT_EQ(dwg.readstate.nattrs, 101);
}

TEST_F(RibLinks, ARunTimeErrorAsksWhetherToGoOn)
{
    QString rectext;
    int c1 = 0, c2 = 0, hasattr = 0;
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        ui::Script::instance().reset();
        answer(yes ? QStringLiteral("box yes") : QStringLiteral("box no"));
        // 99999999999 does not fit a 32-bit integer. The error does not leave readpctrecord: it
        // becomes a question, and the answer picks "err" to go on or "errx" to stop.
        EXPECT_EQ(drawings::readpctrecord(0, QStringLiteral("[99999999999:2]"), 5, rectext, c1, c2, hasattr),
                  yes ? QLatin1String("err") : QLatin1String("errx"));
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, msg(257));
        expectScriptClean();
    }
}

// --- the G-code point file ----------------------------------------------------------

class PointFile : public DrawingFileTest {
protected:
    void SetUp() override
    {
        DrawingFileTest::SetUp();
        // One line takes two points, its start and its end. The point arrays have room for points
        // 1 to 10, since the tests that call gcodeline directly store into them without the reader
        // having sized them.
        dwg.linetab.redim(0, 1);
        dwg.gcodeptx.redim(0, 10);
        dwg.gcodepty.redim(0, 10);
    }
};

TEST_F(PointFile, GcodelineResults)
{
    // The end of a "badst" result names the axis whose number could not be taken. 1e39 is a valid
    // number but beyond the single range of about 3.4e38, so it fails as y. In "g01 x1 y2 ;" the
    // blank after y announces a z, and the empty text there gives "badstz".
    const struct {
        runtime::Locale locale;
        const char *text;
        const char *result;
        // A running total over the rows, not a count for one row. The line with a good z returns
        // "oksec" as well but adds no point, so the total stays at 3.
        int stored;  // points stored afterwards
    } rows[] = {
        {{u'.', u','}, "g01 x1 y2;", "oksec", 1},
        {{u',', u' '}, "g00 x1.5 y2;", "oksec", 2},
        {{u'.', u' '}, "g00 x1,5 y-3;", "oksec", 3},
        {{u'.', u','}, "g01 x1 y2 z3;", "oksec", 3},
        {{u'.', u','}, "m03 s1000", "n/a", 3},
        {{u'.', u','}, "g01 x1 y2", "bad", 3},
        {{u'.', u','}, "g01 y2 x1;", "bad", 3},
        {{u'.', u','}, "g01 x1 y2; x", "bad", 3},
        {{u'.', u','}, "g01 x1y2;", "bad", 3},
        {{u'.', u','}, "g01 x1;", "bad", 3},
        {{u'.', u','}, "g01 xa y2;", "badstx", 3},
        {{u'.', u','}, "g01 x1 y1e39;", "badsty", 3},
        {{u'.', u','}, "g01 x1 yb z3;", "badsty", 3},
        {{u'.', u','}, "g01 x1 y2 zc;", "badstz", 3},
        {{u'.', u','}, "g01 x1 y2 ;", "badstz", 3},
    };
    // Entry 1 counts the points of the one curve these lines belong to; gcodeline adds to it, so
    // it must exist before the first call.
    dataset::ds.storedpoints.redim(0, 1);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        runtime::ScopedLocale locale(row.locale);
        EXPECT_EQ(drawings::gcodeline(QString::fromLatin1(row.text)), QLatin1String(row.result));
        EXPECT_EQ(dataset::ds.storedpoints[1], row.stored);
        // Checked after bad lines too: no line, good or bad, may open a second curve or section.
        EXPECT_EQ(dataset::ds.ncurves, 1);
        EXPECT_EQ(dwg.nsections, 1);
    }
    EXPECT_EQ(dwg.gcodeptx[2], 1.5f);
    EXPECT_EQ(dwg.gcodepty[3], -3);
    // Point 3 is odd: the start of line 1; point 2 its end.
    EXPECT_EQ(dwg.linetab[1].x1, 1.5);
    // Point 1 had left 2 here; the -3 shows that point 3 has replaced it as the start of the same
    // line.
    EXPECT_EQ(dwg.linetab[1].y1, -3);
    EXPECT_EQ(dwg.linetab[1].x2, 1.5);
    EXPECT_EQ(dwg.linetab[1].y2, 2);
}

// The move word may stand anywhere in the line; capital axis letters count
// only where no small one stands.
TEST_F(PointFile, MoveWordsAndAxisLettersAnywhereInTheLine)
{
    // The word must be "g00" or "g01" in one piece, so "g1" and "g0 1" are passed over as "n/a".
    // In "g01 X1 x2 y3;" the small x wins and gives 2. In "g01 y1 X2;" the capital X is found, but
    // it stands after y, which is bad.
    const struct {
        const char *text;
        const char *result;
        // Kept apart from the result because a line with a z is "oksec" without a point being
        // stored.
        bool stored;
        float x;
        float y;
    } rows[] = {
        {"g1 x1 y2;", "n/a", false, 0, 0},
        {"g0 1 x1 y2;", "n/a", false, 0, 0},
        {"x3 y4; g00", "oksec", true, 3, 4},
        {"g01 X5 Y6;", "oksec", true, 5, 6},
        {"g01 X1 x2 y3;", "oksec", true, 2, 3},
        {"g01 y1 X2;", "bad", false, 0, 0},
        {"g01 x1 Y2 Z3;", "oksec", false, 0, 0},
    };
    dataset::ds.storedpoints.redim(0, 1);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        // The count runs on through the rows, so a stored point is looked for at the old count
        // plus one.
        const std::int32_t before = dataset::ds.storedpoints[1];
        EXPECT_EQ(drawings::gcodeline(QString::fromLatin1(row.text)), QLatin1String(row.result));
        ASSERT_EQ(dataset::ds.storedpoints[1], before + (row.stored ? 1 : 0));
        if (row.stored) {
            EXPECT_EQ(dwg.gcodeptx[before + 1], row.x);
            EXPECT_EQ(dwg.gcodepty[before + 1], row.y);
        }
    }
}

// The reader takes lines of ASCII bytes without making texts of them: each
// line gives the point that its lower-cased text gives, also where a
// coordinate needs the separator repair or the line is not ASCII.
TEST_F(PointFile, EveryLineReadsAsItsLowerCasedText)
{
    const struct {
        runtime::Locale locale;
        const char *line;
    } rows[] = {
        {{u'.', u','}, "G01 X1.5 Y-2;"},
        {{u'.', u' '}, "G01 X1,5 Y2;"},
        {{u',', u' '}, "G01 X1.25 Y2;"},
        {{u'.', u','}, "G01 X1E1 Y+.5;"},
        {{u'.', u','}, "G01 X3 Y4; (\u00c9T\u00c9)"},
        {{u'.', u','}, "\u00c9 G00 X5 Y6;"},
        {{u'.', u','}, "G00 X1 Y2 Z3;"},
        {{u'.', u','}, "G01 X0.00000000000000000000000000000000000000000000001 Y2;"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.line);
        runtime::ScopedLocale locale(row.locale);
        const QString line = QString::fromLatin1(row.line);
        // Fresh tables for each row, so point 1 is the one this row's line gave.
        dataset::ds.storedpoints.redim(0, 1);
        dwg.gcodeptx.redim(0, 10);
        dwg.gcodepty.redim(0, 10);
        // gcodeline on the lower-cased text sets the standard. Its results are copied into locals
        // at once, because readgcode writes to the same dwg and dataset tables.
        const QString expected = drawings::gcodeline(runtime::LCase(line));
        const std::int32_t stored = dataset::ds.storedpoints[1];
        const float x = dwg.gcodeptx[1];
        const float y = dwg.gcodepty[1];

        if (expected.startsWith(QLatin1String("bad")))
            answer(expected == QLatin1String("bad") ? QStringLiteral("box no") : QStringLiteral("box ok"));
        // -1 is no outcome the reader gives in these tests, so a later check of 0 or 500 shows
        // that it was really set.
        int outcome = -1;
        const int count = drawings::readgcode(openlines({line}), outcome);
        // The count is of good lines, the stored total of points: "G00 X1 Y2 Z3;" counts as 1 here
        // but stores 0.
        EXPECT_EQ(count, expected == QLatin1String("oksec") ? 1 : 0);
        EXPECT_EQ(dataset::ds.storedpoints[1], stored);
        if (stored == 1) {
            EXPECT_EQ(dwg.gcodeptx[1], x);
            EXPECT_EQ(dwg.gcodepty[1], y);
        }
        expectScriptClean();
        // The file is closed and the script emptied before the next row opens its own file and
        // queues its own answers.
        files::Reset();
        ui::Script::instance().reset();
    }
}

TEST_F(PointFile, AFileInCapitalsWithThreeDimensionalLines)
{
    const QStringList lines{QStringLiteral("%"), QStringLiteral("G01 X1 Y2;"), QStringLiteral("G01 X3 Y4 Z5;"),
                            QStringLiteral("(comment)"), QStringLiteral("G00 X6.5 Y-7;")};
    int outcome = -1;
    // Three move lines are counted, though the one with Z5 stores no point; the "%" and the
    // comment are passed over without a box.
    EXPECT_EQ(drawings::readgcode(openlines(lines), outcome), 3);
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(dataset::ds.storedpoints[1], 2);
    // The arrays are sized by the three lines counted, not by the two points stored.
    EXPECT_EQ(dwg.gcodeptx.ubound(), 3);
    EXPECT_EQ(dwg.gcodeptx[2], 6.5f);
    EXPECT_EQ(dwg.gcodepty[2], -7);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(PointFile, AFileOfBadLinesIsRefused)
{
    // Both lines lack the closing semicolon, which makes them plain "bad" and brings a question
    // instead of a notice.
    const QStringList lines{QStringLiteral("g01 x1 y2"), QStringLiteral("g01 x3 y4")};
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        ui::Script::instance().reset();
        ops = {};
        answer(yes ? QStringLiteral("box yes") : QStringLiteral("box no"));
        int outcome = -1;
        EXPECT_EQ(drawings::readgcode(openlines(lines), outcome), 0);
        // No good line gives a count of 0 either way, so the outcome and the operation count are
        // what tell the two answers apart: Yes gives 500 and 0, No gives 0 and 2.
        EXPECT_EQ(outcome, yes ? 500 : 0);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, msg(1300) + msg(196));
        EXPECT_EQ(boxes()[0].caption, QLatin1String("information"));
        EXPECT_EQ(ops.opcount, yes ? 0 : 2);
        expectScriptClean();
    }
}

TEST_F(PointFile, ACoordinateOutOfRangeStopsTheRead)
{
    answer(QStringLiteral("box ok"));
    // "zz" cannot be read as a number and is reported as a z out of range. The good third line
    // shows that the read really stops.
    const QStringList lines{QStringLiteral("g01 x1 y2;"), QStringLiteral("g01 x1 y2 zz;"), QStringLiteral("g01 x1 y2;")};
    int outcome = -1;
    // The result is 0 although the first line was good and its point is still stored, so a caller
    // cannot take the stored total for the result.
    EXPECT_EQ(drawings::readgcode(openlines(lines), outcome), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, msg(1197) + QStringLiteral("\r\ncoordonnée z out of range"));
    EXPECT_EQ(boxes()[0].caption, msg(92));
    EXPECT_EQ(dataset::ds.storedpoints[1], 1);
}

TEST_F(PointFile, ALinesTableWithoutLineOneGrowsToHoldThePoints)
{
    dwg.linetab.redim(0, 0);
    int outcome = -1;
    EXPECT_EQ(drawings::readgcode(openlines({QStringLiteral("g01 x1 y2;")}), outcome), 1);
    EXPECT_EQ(dwg.linetab[1].x1, 1);
    EXPECT_EQ(dwg.linetab[1].y1, 2);
}

TEST_F(PointFile, TheThirtyTwoThousandSevenHundredSixtySeventhPointCannotBeStored)
{
    QStringList lines;
    // Point k gets x = k - 1, so a stored point can be checked against its index: point 32766 must
    // hold 32765.
    for (int k = 0; k < 32767; ++k)
        lines << QStringLiteral("g01 x%1 y1;").arg(k);
    int outcome = -1;
    // Opened outside the try, so that an error caught below can come only from the read.
    const int file = openlines(lines);
    try {
        drawings::readgcode(file, outcome);
        ADD_FAILURE() << "no error";
    } catch (const runtime::vberror &error) {
        EXPECT_EQ(error.number(), runtime::err::SubscriptOutOfRange);
    }
    // The last point that fits is kept, and the failed one is not counted.
    EXPECT_EQ(dataset::ds.storedpoints[1], 32766);
    EXPECT_EQ(dwg.gcodeptx[32766], 32765);
}

} // namespace
