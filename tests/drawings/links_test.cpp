// Link points between lines, their layers, and the layer relations.
#include "fixture.h"

#include "drawings/linkpoints.h"
#include "drawings/relations.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

namespace {

using drawings::dwg;
using drawingtest::DrawingTest;

// Checks how a link text such as "0.25:1-0.8:2<sommet>" becomes a record, a drawn line and a layer
// number. The fixture gives calclinks four known lines and two result tables in the shared dwg. A
// test passes the text, the table index to fill and a relation code, then reads the layer from the
// return value and the rest from dwg. The layer depends on the attribute names, the linklayers
// setting and the relation slots, so a test sets those in dwg before the call. The relparse cases
// at the end work on arrays of their own and check the codes and operators that calclinks takes.
class Links : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        setlines({
            {0, 0, 10, 0},     // 1
            {0, 10, 10, 20},   // 2
            {2, 2, 4, 6},      // 3
            {-2, 0, -2, -8},   // 4
        });
        // Valid indices are 0 to 3. The error test relies on this bound when it passes index 4.
        dwg.linktab.redim(0, 3);
        dwg.linklinetab.redim(0, 3);
    }
};

TEST_F(Links, BothFormsPlaceTheLinkLineAtTheFractions)
{
    const struct {
        const char *text;
        float pct1, pct2;
        int line1, line2;
        // x1, y1 on the first line, then x2, y2 on the second. The fractions are held in single
        // precision: 10 * double(0.2f) is about 2.00000003, which a plain 2 would miss by more
        // than the 1e-9 allowed below.
        std::array<double, 4> at;
    } rows[] = {
        {"0:3:4", 0, 0, 3, 4, {2, 2, -2, 0}},
        {"1:3:4", 1, 1, 3, 4, {4, 6, -2, -8}},
        {"0.25:1:2", 0.25f, 0.25f, 1, 2, {2.5, 0, 2.5, 12.5}},
        {"0.25:1-0.25:2", 0.25f, 0.25f, 1, 2, {2.5, 0, 2.5, 12.5}},
        {"0.2:1-0.8:2", 0.2f, 0.8f, 1, 2, {10 * double(0.2f), 0, 10 * double(0.8f), 10 + 10 * double(0.8f)}},
        // Beyond 1: on the extension, half a length further.
        {"1.5:1:2", 1.5f, 1.5f, 1, 2, {15, 0, 15, 25}},
        // One colon: line 1 stays 0, whose element holds no line.
        {"0.5:2", 0.5f, 0.5f, 0, 2, {0, 0, 5, 15}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        // The record is cleared because a text with one colon does not set line1; the 3 or 1 of an
        // earlier row would otherwise still stand there.
        dwg.linktab[1] = {};
        EXPECT_EQ(drawings::calclinks(QString::fromLatin1(row.text), 1, 0), 1);
        const auto &link = dwg.linktab[1];
        EXPECT_EQ(link.pct1, row.pct1);
        EXPECT_EQ(link.pct2, row.pct2);
        EXPECT_EQ(link.line1, row.line1);
        EXPECT_EQ(link.line2, row.line2);
        // The attribute is a field of fixed width: without brackets in the text it holds 15
        // blanks, not an empty string.
        EXPECT_EQ(link.attr, QString(15, u' '));
        const auto &line = dwg.linklinetab[1];
        EXPECT_NEAR(line.x1, row.at[0], 1e-9);
        EXPECT_NEAR(line.y1, row.at[1], 1e-9);
        EXPECT_NEAR(line.x2, row.at[2], 1e-9);
        EXPECT_NEAR(line.y2, row.at[3], 1e-9);
    }
}

TEST_F(Links, FractionsTakeEitherDecimalSeparatorUnderACommaLocale)
{
    // The decimal separator is now a comma, yet a point must still be read, even when both forms
    // stand in one text.
    runtime::ScopedLocale comma(runtime::Locale{u',', u' '});
    for (const char *text : {"0.5:1:2", "0,5:1:2", "0.5:1-0,5:2"}) {
        SCOPED_TRACE(text);
        dwg.linktab[1] = {};
        EXPECT_EQ(drawings::calclinks(QString::fromLatin1(text), 1, 0), 1);
        EXPECT_EQ(dwg.linktab[1].pct1, 0.5f);
        EXPECT_EQ(dwg.linktab[1].pct2, 0.5f);
        EXPECT_EQ(dwg.linklinetab[1].x1, 5);
        EXPECT_EQ(dwg.linklinetab[1].y2, 15);
    }
}

TEST_F(Links, TheAttributeStandsAnywhereAndChoosesTheLayer)
{
    // Under "atr" the layer is the slot of the name plus one: "creux" in slot 1 gives layer 2,
    // "sommet" in slot 2 gives layer 3.
    dwg.attrnames[1] = QStringLiteral("creux");
    dwg.attrnames[2] = QStringLiteral("sommet");
    const struct {
        // "atr" takes the layer from the attribute name, while "%" leaves a known name on layer 1.
        // A name that is in no slot gives 0 under each setting tried here.
        const char *linklayers;
        const char *text;
        int layer;
        const char *attr;
    } rows[] = {
        {"atr", "0.25:1:2<sommet>", 3, "sommet"},
        {"atr", "<sommet>0.25:1:2", 3, "sommet"},
        {"atr", "0.25:1<creux>:2", 2, "creux"},
        {"%", "0.25:1:2<sommet>", 1, "sommet"},
        {"%", "<creux>0.25:1:2", 1, "creux"},
        {"atr", "0.25:1:2<bosse>", 0, "bosse"},
        {"%", "0.25:1:2<bosse>", 0, "bosse"},
        {"n", "0.25:1:2<bosse>", 0, "bosse"},
        // Cut to 15 characters, then unknown.
        {"atr", "0.25:1:2<abcdefghijklmnopq>", 0, "abcdefghijklmno"},
        // Empty brackets: the layer comes from the relation (none here).
        {"atr", "0.25:1:2<>", 1, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        dwg.linklayers = QString::fromLatin1(row.linklayers);
        EXPECT_EQ(drawings::calclinks(QString::fromLatin1(row.text), 2, 0), row.layer);
        EXPECT_EQ(dwg.linktab[2].attr, QString::fromLatin1(row.attr).leftJustified(15, u' '));
        EXPECT_EQ(dwg.linklinetab[2].x1, 2.5);
        EXPECT_EQ(dwg.linklinetab[2].y2, 12.5);
    }
}

TEST_F(Links, EveryRelationCodeDecidesBetweenTheDefaultAndTheRelationLayer)
{
    // Layer 2 means that the relation holds, layer 1 that it does not or that the code is unknown.
    // With two fractions one match is enough: "0.6:1-0.3:2" against "at most 0.5" gives 2 because
    // of the 0.3. Codes 1 to 7 carry the comparison themselves and leave the operators at 0; codes
    // 8 and 9 join two comparisons by "and" and "or", with operator 5 for less and 6 for greater.
    const struct {
        int relcode;
        std::int16_t op1;
        float value1;
        std::int16_t op2;
        float value2;
        const char *text;
        int layer;
    } rows[] = {
        {0, 0, 0, 0, 0, "0.4:1:2", 1},
        {1, 0, 0.5f, 0, 0, "0.4:1:2", 2},
        {1, 0, 0.5f, 0, 0, "0.6:1:2", 1},
        {1, 0, 0.5f, 0, 0, "0.6:1-0.3:2", 2},
        {2, 0, 0.5f, 0, 0, "0.5:1:2", 2},
        {2, 0, 0.5f, 0, 0, "0.4:1:2", 1},
        {3, 0, 0.5f, 0, 0, "0.5:1:2", 2},
        {3, 0, 0.5f, 0, 0, "0.7:1:2", 1},
        {4, 0, 0.5f, 0, 0, "0.2:1-0.5:2", 2},
        {4, 0, 0.5f, 0, 0, "0.2:1-0.4:2", 1},
        {5, 0, 0.5f, 0, 0, "0.5:1:2", 1},
        {5, 0, 0.5f, 0, 0, "0.4:1:2", 2},
        {6, 0, 0.5f, 0, 0, "0.5:1:2", 1},
        {6, 0, 0.5f, 0, 0, "0.6:1:2", 2},
        {7, 0, 0.5f, 0, 0, "0.5:1:2", 2},
        {7, 0, 0.5f, 0, 0, "0.50001:1:2", 1},
        {8, 6, 0.2f, 5, 0.8f, "0.5:1:2", 2},
        {8, 6, 0.2f, 5, 0.8f, "0.9:1:2", 1},
        {9, 5, 0.2f, 6, 0.8f, "0.9:1:2", 2},
        {9, 5, 0.2f, 6, 0.8f, "0.5:1:2", 1},
        // An operator that is no comparison never holds.
        {8, 0, 0.2f, 5, 0.8f, "0.5:1:2", 1},
        {9, 0, 0.2f, 6, 0.8f, "0.9:1:2", 2},
        {12, 6, 0.2f, 5, 0.8f, "0.5:1:2", 1},
        {-1, 6, 0.2f, 5, 0.8f, "0.5:1:2", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.relcode << " " << row.text);
        // Both slots are written for each row, so no operator or limit of an earlier row can
        // decide a later one.
        dwg.relops[1] = row.op1;
        dwg.relvalues[1] = row.value1;
        dwg.relops[2] = row.op2;
        dwg.relvalues[2] = row.value2;
        EXPECT_EQ(drawings::calclinks(QString::fromLatin1(row.text), 1, row.relcode), row.layer);
    }
}

TEST_F(Links, AnUnreadableTextRaisesItsErrorAndKeepsTheFieldsSetBefore)
{
    const struct {
        const char *text;
        int error;
        float pct1;
        int line1, line2;
    } rows[] = {
        {"x:1:2", runtime::err::TypeMismatch, 0, 0, 0},
        {"0.5:a:2", runtime::err::TypeMismatch, 0.5f, 0, 0},
        {"0.5:1-0.5", runtime::err::InvalidCall, 0.5f, 1, 0},  // no ":" after the first
        {"0.5-1:0.2:2", runtime::err::TypeMismatch, 0, 0, 0}, // "-" before the first ":"
        {"0.5:1:9", runtime::err::SubscriptOutOfRange, 0.5f, 1, 9},
        {"0.5:1:99999", runtime::err::Overflow, 0.5f, 1, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        // A cleared record makes a 0 in the table mean "not reached" and not a leftover.
        dwg.linktab[1] = {};
        try {
            drawings::calclinks(QString::fromLatin1(row.text), 1, 0);
            ADD_FAILURE() << "no error";
        } catch (const runtime::vberror &error) {
            EXPECT_EQ(error.number(), row.error);
        }
        EXPECT_EQ(dwg.linktab[1].pct1, row.pct1);
        EXPECT_EQ(dwg.linktab[1].line1, row.line1);
        EXPECT_EQ(dwg.linktab[1].line2, row.line2);
    }
    // The text itself is good; index 4 lies beyond the tables, which end at 3.
    EXPECT_THROW(drawings::calclinks(QStringLiteral("0:1:2"), 4, 0), runtime::vberror);
}

// --- relations ------------------------------------------------------------------

TEST(Relations, SignsInCodeOrderAndOneJoinAtMost)
{
    // A value that no row contains, so an entry that relparse did not write can be told from one
    // it set. The operators use 9 in the same way, as the signs tested give 5 or 6.
    constexpr float S = -77;  // entries left as they were
    const struct {
        runtime::Locale locale;
        const char *text;
        // 0 means no sign followed by a number, 1 to 7 a single comparison, 8 an "and", 9 an "or",
        // and -2 more than one join. A join counts even if one part has no sign: "> 1 and 5" gives
        // 8 with the second slot untouched.
        int result;
        std::int16_t op1;
        float value1;
        std::int16_t op2;
        float value2;
    } rows[] = {
        {{u'.', u','}, ">= 10", 2, 9, 10, 9, S},
        {{u',', u' '}, "<=0.5", 1, 9, 0.5f, 9, S},
        {{u'.', u','}, "=> 3", 4, 9, 3, 9, S},
        {{u'.', u','}, "=< 3", 3, 9, 3, 9, S},
        {{u'.', u','}, "= 3", 7, 9, 3, 9, S},
        {{u'.', u','}, "< 3", 5, 9, 3, 9, S},
        {{u'.', u','}, "x > 5", 6, 9, 5, 9, S},
        {{u'.', u','}, "5 < x", 0, 9, S, 9, S},
        {{u'.', u','}, "", 0, 9, S, 9, S},
        {{u'.', u','}, "> 1 and < 5", 8, 6, 1, 5, 5},
        {{u'.', u','}, "< 1 or > 9", 9, 5, 1, 6, 9},
        {{u'.', u','}, ">1and<5", 8, 6, 1, 5, 5},
        {{u'.', u','}, "> 1 and < 5 or > 9", -2, 9, S, 9, S},
        {{u'.', u','}, "> 1 and < 5 and > 2", -2, 9, S, 9, S},
        {{u'.', u','}, "> 1 and 5", 8, 6, 1, 9, S},
        // "or" inside a word is a join too: "for" leaves a left part.
        {{u'.', u','}, "for > 2", 9, 9, S, 6, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        runtime::ScopedLocale locale(row.locale);
        runtime::Array<float, 0, 2> values;
        runtime::Array<std::int16_t, 0, 2> ops;
        values.fill(S);
        ops.fill(9);
        EXPECT_EQ(drawings::relparse(QString::fromLatin1(row.text), values, ops), row.result);
        // A single comparison stores its limit but no operator, since the sign is already in the
        // result: ">= 10" returns 2, puts 10 in slot 1 and leaves the 9 here. After -2 neither
        // slot has changed.
        EXPECT_EQ(ops[1], row.op1);
        EXPECT_EQ(values[1], row.value1);
        EXPECT_EQ(ops[2], row.op2);
        EXPECT_EQ(values[2], row.value2);
    }
}

} // namespace
