// The lines-file reader: its header, its records and the validation pass,
// with the boxes answered by the script.
#include "files.h"

#include "drawings/linesfile.h"
#include "drawings/typedlines.h"
#include "platform/runtime/locale.h"
#include "shell/state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using drawings::dwg;
using drawingtest::DrawingFileTest;
using messages::ops;

// Header tests hand the lines to readheader and judge three things together: the returned line
// count, the mask of what was found and the boxes shown. A refused header gives -1 for both
// numbers. Whether the operation is also cancelled depends on the kind of refusal, so the tests
// check that separately.
class LinesHeader : public DrawingFileTest {
protected:
    // The return value is the line count the header announces, 13 for a header written with 13, or
    // -1 on refusal. The mask comes back through the reference, so callers set it to 0 first to
    // tell a fresh value from a leftover.
    int read(const QStringList &lines, int &mask) { return drawings::readheader(openlines(lines), mask); }
    static bool cancelled() { return messages::cancelled(); }
};

TEST_F(LinesHeader, TheWritersHeaderIsComplete)
{
    int mask = 0;
    EXPECT_EQ(read(writerheader(QStringLiteral("develop"), QStringLiteral("12.5 ; shaped"), 13), mask), 13);
    // 255 is eight bits set, the value of a header with nothing missing.
    EXPECT_EQ(mask, 255);
    EXPECT_EQ(dwg.lineunit, QLatin1String("mm"));
    // Exact comparison works here because 12.5 has an exact binary form; a value such as 12.3
    // would need a tolerance.
    EXPECT_EQ(dwg.diagonal, 12.5f);
    EXPECT_EQ(dwg.linesshape, QLatin1String("shaped"));
    EXPECT_EQ(dwg.linesmodel, QLatin1String("develop"));
    EXPECT_EQ(dwg.linestype, QLatin1String("lines"));
    EXPECT_EQ(dwg.linescamera, QLatin1String("mycam"));
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(cancelled());
}

TEST_F(LinesHeader, AnOverlapHeaderHasNoShapeWord)
{
    answer(QStringLiteral("box ok"));
    int mask = 0;
    EXPECT_EQ(read(writerheader(QStringLiteral("overlap"), QStringLiteral("12.5"), 22), mask), 22);
    // 247 is 255 - 8: the missing shape word leaves the bit of value 8 clear. For "overlap" that
    // is accepted after one box, and the shape becomes "cut-off"; the same gap under "develop"
    // refuses the header.
    EXPECT_EQ(mask, 247);
    EXPECT_EQ(dwg.diagonal, 12.5f);
    EXPECT_EQ(dwg.linesshape, QLatin1String("cut-off"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, msg(1474));
    EXPECT_EQ(boxes()[0].caption, msg(37));
}

TEST_F(LinesHeader, AMissingShapeIsShownThenTheHeaderIsRefusedSilently)
{
    answer(QStringLiteral("box ok"));
    int mask = 0;
    // The header differs from the accepted one only by the absent "; shaped". The box offers no
    // choice, just OK, and the refusal that follows does not cancel the operation, unlike a No to
    // an invalid value.
    EXPECT_EQ(read(writerheader(QStringLiteral("develop"), QStringLiteral("12.5"), 13), mask), -1);
    EXPECT_EQ(mask, -1);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_FALSE(cancelled());
}

TEST_F(LinesHeader, AnInvalidValueIsAskedAboutAndYesTakesTheDefault)
{
    // Each row spoils one header line. The unit, diagonal, shape and model are what dwg must hold
    // after Yes: the spoilt value gives way to its default while the valid ones stay. With
    // "Unit=feet", for example, the unit becomes mm but the diagonal remains 1.5.
    const struct {
        const char *name;
        int line;  // the line of the writers' header replaced
        const char *text;
        const char *unit;
        float diagonal;
        const char *shape;
        const char *model;
    } rows[] = {
        {"diagonal beyond the cm limit", 14, "Diagonal=3 ; cut-off", "cm", 10, "cut-off", "develop"},
        {"unknown unit", 12, "Unit=feet", "mm", 1.5f, "shaped", "develop"},
        {"unknown shape", 14, "Diagonal=1.5 ; round", "cm", 1.5f, "cut-off", "develop"},
        {"unknown model", 15, "Model=folded", "cm", 1.5f, "shaped", "develop"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(yes ? "Yes" : "No");
            // dwg and ops are shared by the passes of this loop. Without the reset, values left by
            // a Yes pass could satisfy the next one, and opcount would no longer start from 0.
            ui::Script::instance().reset();
            dwg = {};
            ops = {};
            QStringList header = writerheader(QStringLiteral("develop"), QStringLiteral("1.5 ; shaped"), 13);
            header[11] = QStringLiteral("Unit=cm");
            header[row.line - 1] = QString::fromLatin1(row.text);
            answer(yes ? QStringLiteral("box yes") : QStringLiteral("box no"));
            int mask = 0;
            const int result = read(header, mask);
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].text, msg(1441) + msg(1442) + QStringLiteral("\r\n") + msg(101));
            EXPECT_EQ(boxes()[0].caption, msg(98));
            if (yes) {
                EXPECT_EQ(result, 13);
                EXPECT_EQ(mask, 255);
                EXPECT_EQ(dwg.lineunit, QLatin1String(row.unit));
                EXPECT_EQ(dwg.diagonal, row.diagonal);
                EXPECT_EQ(dwg.linesshape, QLatin1String(row.shape));
                EXPECT_EQ(dwg.linesmodel, QLatin1String(row.model));
                EXPECT_FALSE(cancelled());
                EXPECT_EQ(ops.opcount, 0);
            } else {
                // No refuses the header and also cancels the operation, counting one in opcount. A
                // missing shape or a repeated key gives the same -1 without cancelling.
                EXPECT_EQ(result, -1);
                EXPECT_EQ(mask, -1);
                EXPECT_TRUE(cancelled());
                EXPECT_EQ(ops.opcount, 1);
            }
            expectScriptClean();
        }
    }
}

TEST_F(LinesHeader, ABadLineCountEndsTheOperation)
{
    // "3,2767" is checked as 3 but converts to 32767 under a point locale.
    for (const char *count : {"1", "101", "x", "2.5", "99999999999", "3,2767"}) {
        SCOPED_TRACE(count);
        ui::Script::instance().reset();
        ops = {};
        QStringList header = writerheader(QStringLiteral("develop"), QStringLiteral("12.5 ; shaped"), 13);
        header[12] = QStringLiteral("Nblines=") + QLatin1String(count);
        answer(QStringLiteral("box ok"));
        int mask = 0;
        EXPECT_EQ(read(header, mask), -1);
        EXPECT_EQ(mask, -1);
        ASSERT_EQ(boxes().size(), 1u);
        // The text is message 1441 alone, without the question that follows it for an invalid unit
        // or shape: a bad count has no default to offer, so the box takes only OK and the
        // operation is cancelled.
        EXPECT_EQ(boxes()[0].text, msg(1441));
        EXPECT_TRUE(cancelled());
        EXPECT_EQ(ops.opcount, 1);
        expectScriptClean();
    }
}

TEST_F(LinesHeader, AKeyGivenTwiceRefusesTheHeaderSilently)
{
    QStringList header = writerheader(QStringLiteral("develop"), QStringLiteral("12.5 ; shaped"), 13);
    header.insert(16, QStringLiteral("Type=lines"));
    int mask = 0;
    EXPECT_EQ(read(header, mask), -1);
    EXPECT_EQ(mask, -1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(cancelled());
}

TEST_F(LinesHeader, OneCommentLineTooFewWaitsForTheNextClosingLine)
{
    QStringList header = writerheader(QStringLiteral("compact"), QStringLiteral("12.5 ; cut-off"), 13);
    // Dropping the sixth line leaves the comment block one short. The reader then takes the
    // header's own closing "**" for the missing comment line and goes on looking for another.
    header.removeAt(5);
    // Without a further "**" the end of the file refuses the header.
    int mask = 0;
    EXPECT_EQ(read(header, mask), -1);
    EXPECT_FALSE(cancelled());
    // A body line with "**" closes it; the lines in between are skipped.
    header << QStringLiteral("*line 1-spt") << QStringLiteral("1:2&3:4") << QStringLiteral("** body");
    // The first read left -1 in the mask. Clearing it makes sure the 255 below comes from the
    // second read, which starts again at the top of the longer list.
    mask = 0;
    EXPECT_EQ(read(header, mask), 13);
    EXPECT_EQ(mask, 255);
}

TEST_F(LinesHeader, TheEndOfTheFileInsideTheHeaderRefusesItSilently)
{
    // The number is how many leading lines survive: 0 is an empty file, and the others stop at
    // different depths inside the header.
    for (int keep : {0, 3, 14, 18}) {
        SCOPED_TRACE(keep);
        const QStringList header = writerheader(QStringLiteral("develop"), QStringLiteral("12.5 ; shaped"), 13).mid(0, keep);
        int mask = 0;
        EXPECT_EQ(read(header, mask), -1);
        EXPECT_EQ(mask, -1);
        EXPECT_FALSE(cancelled());
    }
    // The script is not reset inside the loop, so this one check covers the four cuts together.
    EXPECT_TRUE(boxes().empty());
}

// --- records and the validation pass ----------------------------------------

class LinesBody : public DrawingFileTest {
protected:
    // Records are numbered from 1, so slot 0 of both tables stays unused by these tests. Clearing
    // readstarted, the current layer and the tag count keeps a second pass in the same test from
    // carrying on where the first one stopped.
    void prepare(int maxlines)
    {
        dwg.linetab.redim(0, maxlines);
        dwg.bordtag.redim(0, maxlines);
        dwg.readstarted = 0;
        dwg.curlayer.clear();
        dwg.bordtagcount = 0;
    }
    // The outcome starts at -1, a value no test expects, so a 0 or 500 proves that readlines set
    // it. Preparing first discards the tables' earlier contents: a caller that still needs them
    // must copy them beforehand.
    int pass(const QStringList &lines, int maxlines)
    {
        prepare(maxlines);
        int outcome = -1;
        drawings::readlines(openlines(lines), maxlines, outcome);
        return outcome;
    }
    // The comparison is exact, so pass only coordinates with an exact binary form, such as 1.5 or
    // 3.25. A value like 0.1 could differ between single and double precision.
    static void expectline(int i, std::array<double, 4> at)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(dwg.linetab[i].x1, at[0]);
        EXPECT_EQ(dwg.linetab[i].y1, at[1]);
        EXPECT_EQ(dwg.linetab[i].x2, at[2]);
        EXPECT_EQ(dwg.linetab[i].y2, at[3]);
    }
};

// Each record is x1:y1&x2:y2. Every line starts where the previous one ends and the fourth returns
// to 0:0, which makes this the chained case for the main and secondary test.
const QStringList rectangle{QStringLiteral("0:0&10:0"), QStringLiteral("10:0&10:5"), QStringLiteral("10:5&0:5"),
                            QStringLiteral("0:5&0:0")};

TEST_F(LinesBody, FourChainedLinesReadFromAFileAreOneMainAndThreeSecondary)
{
    EXPECT_EQ(pass(rectangle, 4), 0);
    // Mode 2 is the result for a file without border tags, where the line types come from the
    // chain test or from labels. A file with tags gives mode 1.
    EXPECT_EQ(dwg.bordermode, 2);
    // 1 is a main line and 0 a secondary one. The first record has nothing before it to join and
    // is main; the next three each share an end point with an earlier line.
    const int types[] = {1, 0, 0, 0};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(dwg.linetab[i].linetype, types[i - 1]) << i;
    expectline(3, {10, 5, 0, 5});
    EXPECT_TRUE(boxes().empty());
}

TEST_F(LinesBody, TheSameFourLinesTypedAreAllMain)
{
    // Typed lines need four matches with one scan; the chain never gives
    // exactly four.
    dwg.linetab.redim(0, 5);
    dwg.typedlines.redim(0, 5);
    for (int i = 1; i <= 4; ++i)
        ASSERT_EQ(drawings::typedline(rectangle[i - 1], i), QLatin1String("ok"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(dwg.linetab[i].linetype, 1) << i;
    // The stored text is the label, a line break, then the line as it was typed. The read-back
    // test below relies on this layout when it splits the text at "\r\n".
    EXPECT_EQ(dwg.typedlines[3], QStringLiteral("*main line3 : \r\n10:5&0:5"));
    // The first line again matches it on all four coordinates.
    ASSERT_EQ(drawings::typedline(QStringLiteral("0:0&10:0"), 5), QLatin1String("ok"));
    EXPECT_EQ(dwg.linetab[5].linetype, 0);
    EXPECT_EQ(dwg.typedlines[5], QStringLiteral("*secondary line5 : \r\n0:0&10:0"));
}

// The program saves typed lines with a label before each ("*main line3 : "
// and a line break): read back, each line keeps the type typing gave it,
// though the file's own test would find the chain secondary.
TEST_F(LinesBody, TypedLinesSavedReadBackAsTheLinesTyped)
{
    dwg.linetab.redim(0, 5);
    dwg.typedlines.redim(0, 5);
    const QStringList typed = rectangle + QStringList{QStringLiteral("0:0&10:0")};
    for (int i = 1; i <= 5; ++i)
        ASSERT_EQ(drawings::typedline(typed[i - 1], i), QLatin1String("ok"));
    std::vector<int> types;
    QStringList saved;
    for (int i = 1; i <= 5; ++i) {
        // The types are copied now because pass redimensions linetab, which would leave nothing to
        // compare with.
        types.push_back(dwg.linetab[i].linetype);
        // Each typed line splits into a label line and a record line, so the five become ten file
        // lines. The labels do not count as records: the pass still expects 5.
        saved << dwg.typedlines[i].split(QStringLiteral("\r\n"));
    }
    ASSERT_EQ(types, (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_EQ(pass(saved, 5), 0);
    EXPECT_EQ(dwg.bordermode, 2);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(dwg.linetab[i].linetype, types[std::size_t(i - 1)]) << i;
    expectline(5, {0, 0, 10, 0});
    EXPECT_TRUE(boxes().empty()) << "a labelled main line is in its place";
}

// A label holds for the record right after it only: a comment or an empty
// line between them, or a record after the labelled one, is judged by the
// file's own test.
TEST_F(LinesBody, ALabelTypesOnlyTheRecordRightAfterIt)
{
    // Record 1 is main because it comes first, and record 2 because its label outweighs the chain.
    // Record 3 has no label and is secondary. Record 4 had one, but the note in between cancels
    // it, so the chain makes it secondary too.
    const QStringList lines{QStringLiteral("0:0&10:0"),        QStringLiteral("*main line2 : "),
                            QStringLiteral("10:0&10:5"),       QStringLiteral("10:5&0:5"),
                            QStringLiteral("*main line4 : "), QStringLiteral("* a note"),
                            QStringLiteral("0:5&0:0")};
    EXPECT_EQ(pass(lines, 4), 0);
    const int types[] = {1, 1, 0, 0};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(dwg.linetab[i].linetype, types[i - 1]) << i;
}

TEST_F(LinesBody, TypedLinesRefusedOrStored)
{
    // The answer settles the result: Yes gives "redo" and No gives "quit". The message tells how
    // far the text got: 1184 without "&", 1185 with too few colons, 337 when the parts do not
    // convert. "1&2:3:4" has enough colons, but both are on the same side, so it ends in 337. The
    // tagged line is refused here, although readrecord accepts the same text from a file.
    const struct {
        const char *text;
        const char *answer;
        const char *result;
        int message;
    } rows[] = {
        {"1:2 3:4", "box yes", "redo", 1184},
        {"12&34", "box no", "quit", 1185},
        {"1:2&3", "box yes", "redo", 1185},
        {"1:2&3:x", "box no", "quit", 337},
        {"1:2:3&4:5", "box yes", "redo", 337},
        {"1&2:3:4", "box yes", "redo", 337},
        {"1:2&3:4 <bord>", "box no", "quit", 337},
    };
    dwg.linetab.redim(0, 1);
    dwg.typedlines.redim(0, 1);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        ui::Script::instance().reset();
        answer(QString::fromLatin1(row.answer));
        EXPECT_EQ(drawings::typedline(QString::fromLatin1(row.text), 1), QLatin1String(row.result));
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, msg(row.message));
        EXPECT_EQ(boxes()[0].caption, msg(98));
        // The slot still holds its initial 0 although several rows begin with a valid 1, so a
        // refused line is not stored in part.
        EXPECT_EQ(dwg.linetab[1].x1, 0);
        expectScriptClean();
    }
    // A refused tagged line leaves the border count alone.
    EXPECT_EQ(dwg.bordtagcount, 0);
    // A decimal comma under a point locale is read as the decimal it is, not
    // as the grouping that made 1,1e38 the out-of-range 11e38.
    ui::Script::instance().reset();
    EXPECT_EQ(drawings::typedline(QStringLiteral("1,1e38:2&3:4"), 1), QStringLiteral("ok"));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(LinesBody, ATypedNumberWithTheOtherDecimalSeparatorIsStored)
{
    // The first two rows use the separator that is not the locale's own, and the third uses the
    // locale's own. All must give the same four numbers.
    const struct {
        runtime::Locale locale;
        const char *text;
    } rows[] = {
        {{u'.', u' '}, "1,5:2&3,25:-4"},
        {{u',', u' '}, "1.5:2&3.25:-4"},
        {{u',', u' '}, "1,5:2&3,25:-4"},
    };
    dwg.linetab.redim(0, 1);
    dwg.typedlines.redim(0, 1);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        // The conversion depends on the current locale, so this must be set before typedline is
        // called.
        runtime::ScopedLocale locale(row.locale);
        ASSERT_EQ(drawings::typedline(QString::fromLatin1(row.text), 1), QLatin1String("ok"));
        expectline(1, {1.5, 2, 3.25, -4});
    }
}

TEST_F(LinesBody, TheWritersFileIsReadWithItsTagsAndLayers)
{
    QStringList lines = writerheader(QStringLiteral("develop"), QStringLiteral("12.5 ; shaped"), 5);
    lines << QStringLiteral("$$color1") << QStringLiteral("*line 1-spt") << QStringLiteral("0:0&10:0 <bordsup>")
          << QStringLiteral("*line 2-spt") << QStringLiteral("1.5:1&11:1 <bord>") << QString()
          << QStringLiteral("$$color2") << QStringLiteral("2:2&12:2 <BORDINF>") << QStringLiteral("$$color1")
          << QStringLiteral("3:3&13:3 <bordure>") << QStringLiteral("$$") << QStringLiteral("4:4&14:4")
          << QStringLiteral("<bord>");
    // The header lines go through the record reader as well. They must neither take a record slot
    // nor shift the numbering: the first coordinates after them are still record 1.
    EXPECT_EQ(pass(lines, 5), 0);
    EXPECT_EQ(dwg.bordtagcount, 5);  // the tag alone on its line counts too
    EXPECT_EQ(dwg.bordermode, 1);
    // The tag gives the type: <bord> is 1, <bordsup> is 2 and <bordinf> is 3 in either letter
    // case. <bordure> is not one of them, so its record is stored with 0, yet it is among the five
    // tags counted above. Record 5 has no tag.
    const int tags[] = {2, 1, 3, 0, 0};
    // A layer holds for the records after it until the next "$$" line. Record 4 is back on color1,
    // and the bare "$$" leaves record 5 without a layer.
    const char *layers[] = {"color1", "color1", "color2", "color1", ""};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dwg.bordtag[i], tags[i - 1]);
        EXPECT_EQ(dwg.linetab[i].linetype, tags[i - 1]);
        EXPECT_EQ(dwg.linetab[i].layer, QLatin1String(layers[i - 1]));
    }
    expectline(1, {0, 0, 10, 0});
    expectline(2, {1.5, 1, 11, 1});
    EXPECT_EQ(dwg.haslayers, 1);
    // color1 is named twice but takes one slot, and the bare "$$" takes none, so the names end at
    // 2.
    ASSERT_EQ(dwg.layernames.ubound(), 2);
    EXPECT_EQ(dwg.layernames[1], QLatin1String("color1"));
    EXPECT_EQ(dwg.layernames[2], QLatin1String("color2"));
    EXPECT_EQ(dwg.readstate.nstored, 5);
}

TEST_F(LinesBody, ARecordTakesEitherDecimalSeparator)
{
    // The exponent form is covered too: "4e1" must arrive as 40. In the last row the comma is the
    // grouping character and the point still reads as the decimal.
    const struct {
        runtime::Locale locale;
        const char *text;
    } rows[] = {
        {{u',', u' '}, "1.5:-2&3,25:4e1"},
        {{u'.', u' '}, "1,5:-2&3.25:4e1"},
        {{u'.', u','}, "1.5:-2&3.25:4e1"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        runtime::ScopedLocale locale(row.locale);
        EXPECT_EQ(pass({QString::fromLatin1(row.text)}, 1), 0);
        expectline(1, {1.5, -2, 3.25, 40});
    }
}

TEST_F(LinesBody, ASectionMetAgainIsRenamedAndKeepsItsPoints)
{
    // Section 1 is opened as "a" and again as "c". The later name wins, and the new record's
    // points are added after the old ones. "[16:d]" leaves the section count at 2.
    const QStringList lines{QStringLiteral("[1:a]"), QStringLiteral("0:0&1:1"), QStringLiteral("[2:b]"),
                            QStringLiteral("2:2&3:3"), QStringLiteral("[1:c]"), QStringLiteral("4:4&5:5"),
                            QStringLiteral("[16:d]")};
    EXPECT_EQ(pass(lines, 3), 0);
    EXPECT_EQ(dataset::ds.ncurves, 2);
    EXPECT_EQ(dwg.nsections, 2);
    EXPECT_EQ(dwg.sectnames[1], QLatin1String("c"));
    EXPECT_EQ(dwg.sectnames[2], QLatin1String("b"));
    EXPECT_EQ(dwg.sectnumbers[2], 2);
    // Each record adds two points, its start and its end: two records in section 1 make 4, one in
    // section 2 makes 2.
    EXPECT_EQ(dataset::ds.storedpoints[1], 4);
    EXPECT_EQ(dataset::ds.storedpoints[2], 2);
    // The leading 0 only fills index 0, as points count from 1. Points 1 and 2 come from
    // "0:0&1:1", points 3 and 4 from "4:4&5:5".
    const float x1[] = {0, 0, 1, 4, 5};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(dwg.sectptx[1][k], x1[k]) << k;
    EXPECT_EQ(dwg.sectpty[2][2], 3);
}

TEST_F(LinesBody, ASectionHoldsAtMostFiveHundredRecords)
{
    QStringList lines{QStringLiteral("[1:a]")};
    for (int i = 0; i < 501; ++i)
        lines << QStringLiteral("0:0&1:1");
    answer(QStringLiteral("box ok"));
    // The limit of 600 is above the 501 records, so the section's own capacity ends the read and
    // not the line count. The outcome is still 0, which is why the cancelled state has to be
    // checked as well.
    EXPECT_EQ(pass(lines, 600), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, runtime::errorDescription(runtime::err::SubscriptOutOfRange));
    EXPECT_TRUE(messages::cancelled());
    // 500 records of two points fill the 1000 places; the 501st raises the subscript error and
    // adds nothing.
    EXPECT_EQ(dataset::ds.storedpoints[1], 1000);
}

TEST_F(LinesBody, TheDecisionOnAFaultyFile)
{
    // Three valid records, set against a limit of 2 for too many and of 5 for too few.
    const QStringList three{QStringLiteral("0:0&1:0"), QStringLiteral("5:5&6:7"), QStringLiteral("8:9&10:11")};
    // An outcome of 0 does not by itself mean the file was accepted: a No that cancels also leaves
    // 0, so callers must look at the cancelled state too. The first message names the fault. With
    // too many lines, the second depends on the last line, 287 after a record and 196 after a
    // refused one, and the same answer then has a different effect.
    const struct {
        const char *name;
        QStringList lines;
        int maxlines;
        const char *answer;
        int first, second;  // the box's messages
        int outcome;
        bool cancelled;
    } rows[] = {
        {"too many, last a record, Yes", three, 2, "box yes", 1300, 287, 0, false},
        {"too many, last a record, No", three, 2, "box no", 1300, 287, 500, false},
        {"too many, last refused, Yes", three + QStringList{QStringLiteral("junk")}, 2, "box yes", 1300, 196, 500, false},
        {"too many, last refused, No", three + QStringList{QStringLiteral("junk")}, 2, "box no", 1300, 196, 0, true},
        {"too few, Yes", three, 5, "box yes", 1301, 101, 0, false},
        {"too few, No", three, 5, "box no", 1301, 101, 0, true},
        {"nothing useful, Yes", {QStringLiteral("* only"), QStringLiteral("junk")}, 2, "box yes", 1377, 196, 500, false},
        {"nothing useful, No", {QString()}, 2, "box no", 1377, 196, 0, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        ops = {};
        answer(QString::fromLatin1(row.answer));
        EXPECT_EQ(pass(row.lines, row.maxlines), row.outcome);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, msg(row.first) + msg(row.second));
        EXPECT_EQ(boxes()[0].caption, QLatin1String("information"));
        EXPECT_EQ(messages::cancelled(), row.cancelled);
        // Cancelling at this stage counts two operations, where refusing a header value counts
        // one.
        EXPECT_EQ(ops.opcount, row.cancelled ? 2 : 0);
        expectScriptClean();
    }
}

TEST_F(LinesBody, ACoordinateBeyondTheSingleRangeStopsTheRead)
{
    answer(QStringLiteral("box ok"));
    // A single reaches about 3.4e38, so 1e39 is a readable number that does not fit. The third
    // record is valid, but the read has already stopped, which leaves one stored.
    const QStringList lines{QStringLiteral("0:0&1:1"), QStringLiteral("1:1e39&2:2"), QStringLiteral("3:3&4:4")};
    EXPECT_EQ(pass(lines, 3), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, msg(1197) + QStringLiteral("\r\ncoordonnée y1 out of range"));
    EXPECT_EQ(boxes()[0].caption, msg(92));
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(dwg.readstate.nstored, 1);
}

TEST_F(LinesBody, AMainLineAfterASecondaryOneIsShown)
{
    answer(QStringLiteral("box ok"));
    // The second line starts at 10:0, where the first ends, and is secondary. The third touches
    // neither, so it is main after a secondary one. The box only informs: the outcome stays 0 and
    // the line keeps its type.
    const QStringList lines{QStringLiteral("0:0&10:0"), QStringLiteral("10:0&10:5"), QStringLiteral("50:60&70:80")};
    EXPECT_EQ(pass(lines, 3), 0);
    EXPECT_EQ(dwg.linetab[3].linetype, 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, msg(1402));
}

TEST_F(LinesBody, ReadrecordResults)
{
    prepare(2);
    // The rows are one continuous read, so their order matters: the third valid record is the one
    // that overflows the table of 2. For a coordinate that does not convert, the result names the
    // one that failed, as "badsty1" does for "1:b&3:4".
    const struct {
        const char *text;
        const char *result;
    } rows[] = {
        {"* comment", "com"},
        {"", "leer"},
        {"$$layer", "col"},
        {"1:2&3:4", "ok"},
        {"1:2&3:4 <bord>", "ok"},
        {"1:2&3:4", "ok"},  // beyond the table: counted
        {"1:2&3", "bad"},
        {"12&34", "bad"},
        {"1:2 3:4", "bad"},
        {"1&2:3:4", "bad"},
        {"[0:a]", "bad"},
        {"[1,6:a]", "bad"},  // checked as 1, converted as 16
        {"[3:a]", "oksec"},
        {"a:2&3:4", "badstx1"},
        {"1:b&3:4", "badsty1"},
        {"1:2&c:4", "badstx2"},
        {"1:2&3:d <bord>", "badsty2"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        int overflowed = -1, stored = -1;
        EXPECT_EQ(drawings::readrecord(QString::fromLatin1(row.text), 2, overflowed, stored), QLatin1String(row.result));
        // Only the first row runs with readstarted at 0, as prepare left it. From then on the read
        // counts as under way, and the totals below span the rows.
        dwg.readstarted = 1;
    }
    // Three records were well formed: two were stored and one was beyond the table. Comments,
    // layers, sections and refused lines are not counted.
    EXPECT_EQ(dwg.readstate.nread, 3);
    EXPECT_EQ(dwg.readstate.noverflow, 1);
    EXPECT_EQ(dwg.readstate.nstored, 2);
    // The second tag is on "1:2&3:d <bord>", which was refused: in a file the tag is counted even
    // when its record fails.
    EXPECT_EQ(dwg.bordtagcount, 2);
    EXPECT_EQ(dwg.linetab[1].layer, QLatin1String("layer"));
}

// A drawing holds at most 32767 layer names (their count is an Integer): a
// file that names more is refused before it is read, with the limit and its
// count, in the user's language; a file at the limit is read whole.
TEST_F(LinesBody, AFileOfMoreLayersThanADrawingHoldsIsRefusedWithItsCount)
{
    // The rows sit on both sides of the limit: 32767 is read, 32768 is refused.
    const struct {
        const char *name;
        int layers;
        bool french;
        const char *told;  // "" when the file is read
    } rows[] = {
        {"one layer too many", 32768, false, "This lines file names 32768 layers; a drawing holds at most 32767."},
        {"far too many, in French", 40000, true,
         "Ce fichier de lignes nomme 40000 calques ; un dessin en contient au plus 32767."},
        {"the most a drawing holds", 32767, false, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The letter selects the language of the refusal, so it must be set before the pass.
        shell::shell.langletter = row.french ? QStringLiteral("F") : QStringLiteral("A");
        QStringList lines{QStringLiteral("0:0&10:0")};
        // Each name is written twice, differing only in letter case, so 32767 layers make 65534
        // layer lines. Counting the lines, or telling the cases apart, would wrongly refuse the
        // file at the limit.
        for (int k = 1; k <= row.layers; ++k)
            lines << QStringLiteral("$$Layer %1").arg(k) << QStringLiteral("$$layer %1").arg(k);
        lines << QStringLiteral("10:5&0:5");
        const bool refused = row.told[0] != 0;
        if (refused)
            answer(QStringLiteral("box ok"));
        // The script is not reset between rows, so boxes add up and only the difference counts.
        // The cancelled state would also last from a refused row into the accepted one, hence the
        // clearing below.
        const std::size_t before = boxes().size();
        messages::clearcancel();
        const int outcome = pass(lines, 2);
        if (refused) {
            ASSERT_EQ(boxes().size(), before + 1);
            EXPECT_TRUE(boxes().back().text.startsWith(QString::fromUtf8(row.told))) << boxes().back().text.toStdString();
            EXPECT_TRUE(messages::cancelled());
            // The file opens with a valid record, so a count of 0 shows that the layers were
            // counted before any record was taken.
            EXPECT_EQ(dwg.readstate.nread, 0) << "nothing was read";
            EXPECT_EQ(dwg.readstate.nlayers, 0);
        } else {
            EXPECT_EQ(outcome, 0);
            EXPECT_FALSE(messages::cancelled());
            EXPECT_EQ(dwg.readstate.nlayers, row.layers) << "the names differ only in their letter case";
            // The second spelling, in lower case, is the one kept. The record after the last layer
            // line carries it as well.
            EXPECT_EQ(dwg.layernames[row.layers], QStringLiteral("layer %1").arg(row.layers));
            EXPECT_EQ(dwg.linetab[2].layer, QStringLiteral("layer %1").arg(row.layers));
            EXPECT_EQ(dwg.haslayers, 1);
        }
    }
    // The shell state is global; restoring it keeps the chosen language out of later tests.
    shell::shell = {};
}

} // namespace
