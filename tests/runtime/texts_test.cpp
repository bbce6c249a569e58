/*
 * Fixes the edge cases of the text functions: slicing, searching, replacing, case and character
 * codes. Calls are stored in tables as functions and run one by one in a loop, with a trace that
 * tells which row failed. Positions count from 1, and a search that finds nothing gives 0. Lengths
 * past the end are cut short without an error, whereas a position below 1 or a negative length
 * raises InvalidCall.
 */
#include "platform/runtime/texts.h"

#include "helpers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace runtime;

namespace {

struct TextCase {
    const char *name;
    // Kept as a function so that the call runs inside the loop, under the trace of its row, and
    // not while the table is built.
    std::function<QString()> call;
    QString expected;
};

TEST(Texts, SlicingAndSearchEdgeCases)
{
    // Mid may start one past the last character and then gives an empty text. Replace returns the
    // text from its start position on: starting at 3, "a.b.c" is cut to "b.c" and becomes "b,c".
    // Its last number limits the replacements, with -1 for no limit.
    const TextCase cases[] = {
        {"Mid inside", [] { return Mid("abcdef", 2, 3); }, "bcd"},
        {"Mid to end", [] { return Mid("abcdef", 5); }, "ef"},
        {"Mid length past end", [] { return Mid("abc", 3, 10); }, "c"},
        {"Mid start just past end", [] { return Mid("abc", 4); }, ""},
        {"Mid zero length", [] { return Mid("abc", 2, 0); }, ""},
        {"Left longer than text", [] { return Left("abc", 5); }, "abc"},
        {"Left zero", [] { return Left("abc", 0); }, ""},
        {"Right two", [] { return Right("abcdef", 2); }, "ef"},
        {"Right longer than text", [] { return Right("ab", 9); }, "ab"},
        {"Replace all", [] { return Replace("a.b.c", ".", ","); }, "a,b,c"},
        {"Replace count 1", [] { return Replace("a.b.c", ".", ",", 1, 1); }, "a,b.c"},
        {"Replace drops the text before start", [] { return Replace("a.b.c", ".", ",", 3); }, "b,c"},
        {"Replace text compare", [] { return Replace("aXbx", "x", "-", 1, -1, Compare::Text); }, "a-b-"},
        {"Replace empty find", [] { return Replace("abc", "", "-"); }, "abc"},
        {"Trim blanks only", [] { return Trim("  a b  "); }, "a b"},
        {"Trim keeps tabs", [] { return Trim("\ta\t"); }, "\ta\t"},
        {"LTrim", [] { return LTrim("  a "); }, "a "},
        {"RTrim", [] { return RTrim("  a "); }, "  a"},
        {"String of first char", [] { return runtime::String(3, "xy"); }, "xxx"},
        {"String of code", [] { return runtime::String(2, 128); }, QString(2, QChar(0x20AC))},
        {"Space", [] { return Space(3); }, "   "},
        {"UCase accented", [] { return UCase(QString::fromUtf8("été")); }, QString::fromUtf8("ÉTÉ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.expected);
    }
}

struct PositionCase {
    const char *name;
    std::function<int()> call;
    int expected;
};

TEST(Texts, PositionsAreOneBasedAndZeroWhenAbsent)
{
    // For InStrRev the start is the last position a match may cover: "bc" lies at 2 to 3 and is
    // not found from 2, while "ab" at 1 to 2 is. An empty search text gives the start position,
    // but 0 when the searched text is empty too. Binary comparison goes by character code, which
    // puts "a" (97) after "B" (66); text comparison puts it before.
    const PositionCase cases[] = {
        {"InStr found", [] { return InStr("abcabc", "c"); }, 3},
        {"InStr from start", [] { return InStr(4, "abcabc", "c"); }, 6},
        {"InStr absent", [] { return InStr("abc", "x"); }, 0},
        {"InStr start past end", [] { return InStr(7, "abcabc", "c"); }, 0},
        {"InStr empty find gives start", [] { return InStr(2, "abc", ""); }, 2},
        {"InStr empty text", [] { return InStr("", ""); }, 0},
        {"InStr binary is case-exact", [] { return InStr(1, "ABC", "b"); }, 0},
        {"InStr text compare", [] { return InStr(1, "ABC", "b", Compare::Text); }, 2},
        {"InStrRev last", [] { return InStrRev("abcabc", "c"); }, 6},
        {"InStrRev before start", [] { return InStrRev("abcabc", "c", 5); }, 3},
        {"InStrRev must end by start", [] { return InStrRev("abcabc", "bc", 2); }, 0},
        {"InStrRev at start", [] { return InStrRev("abcabc", "ab", 2); }, 1},
        {"Len", [] { return Len("abc"); }, 3},
        {"StrComp binary: lower after upper", [] { return StrComp("a", "B"); }, 1},
        {"StrComp text ignores case", [] { return StrComp("a", "B", Compare::Text); }, -1},
        {"StrComp equal", [] { return StrComp("Ab", "aB", Compare::Text); }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.expected);
    }
    EXPECT_TRUE(sameText("Abc", "aBC"));
    // A text that merely begins with the other is not the same text.
    EXPECT_FALSE(sameText("Abc", "aBCd"));
}

TEST(Texts, InvalidArgumentsRaiseError5)
{
    // The results are dropped, since these calls are made for the error they raise.
    const std::function<void()> calls[] = {
        [] { Mid("abc", 0); },          [] { Mid("abc", 1, -1); },
        [] { Left("abc", -1); },        [] { Right("abc", -1); },
        [] { InStr(0, "abc", "a"); },   [] { InStrRev("abc", "a", 0); },
        [] { Replace("abc", "a", "b", 0); }, [] { Space(-1); },
        [] { runtime::String(2, ""); }, [] { Asc(""); },
        [] { Chr(256); },               [] { Chr(-1); },
    };
    // The rows have no names, so the trace gives their index, counted from 0.
    int row = 0;
    for (const auto &call : calls) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(errorOf(call), err::InvalidCall);
    }
}

TEST(Texts, ChrAndAscFollowWindows1252)
{
    EXPECT_EQ(Chr(128), QString(QChar(0x20AC)));
    EXPECT_EQ(Chr(0x9C), QString(QChar(0x0153)));
    EXPECT_EQ(Chr(0x8A), QString(QChar(0x0160)));
    EXPECT_EQ(Chr(0xE9), QString::fromUtf8("é"));
    EXPECT_EQ(Asc(QString(QChar(0x20AC))), 128);
    EXPECT_EQ(Asc(QString(QChar(0x2019))), 0x92);
    EXPECT_EQ(Asc("Abc"), 65);
    // A character outside the code page, here a Greek capital omega, becomes a question mark.
    EXPECT_EQ(Asc(QString(QChar(0x03A9))), '?');
    // The round trip covers the codes that Windows-1252 leaves unassigned, such as 0x81, so Chr
    // has to give those a character of their own that Asc can turn back.
    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Asc(Chr(code)), code);
    }
}

TEST(Texts, CountcharCountsOneExactCharacter)
{
    // The comparison is exact in case, and a search text that is not a single character counts 0:
    // "aa" is not found in "aaa", nor is an empty text.
    const struct {
        const char *text;
        const char *character;
        int count;
    } rows[] = {{"C 65 ; WX 722 ; N A ;", ";", 3}, {"a A a", "a", 2}, {"a A a", "A", 1},
                {"", ";", 0}, {"aaa", "aa", 0}, {"aaa", "", 0}, {"C  65", " ", 2}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(countchar(row.text, row.character), row.count);
    }
}

// LCase lowers as the general case mapping does, whatever the text holds,
// and never changes the caller's text.
TEST(Texts, LCaseAgreesWithTheCaseMapping)
{
    // The rows mix plain ASCII with letters beyond it, both early and late in the text. "@", "["
    // and "`" sit right beside the letter ranges in ASCII, so a range check that is off by one
    // would change them.
    const QString rows[] = {
        QString(),
        QStringLiteral(""),
        QStringLiteral("already lower 12.5;"),
        QStringLiteral("G01 X12.5 Y-3;"),
        QStringLiteral("lower then UPPER"),
        QStringLiteral("\u00c9COLE"),
        QStringLiteral("ASCII first, then \u00c9"),
        QStringLiteral("\u0130STANBUL"),
        QStringLiteral("[Z@`]"),
    };
    for (const QString &row : rows) {
        SCOPED_TRACE(row.toStdString());
        const QString kept = row;
        const QString lower = LCase(row);
        EXPECT_EQ(lower, row.toLower());
        // Equality does not tell a null text from an empty one, so the first two rows need this
        // check.
        EXPECT_EQ(lower.isNull(), row.isNull());
        EXPECT_EQ(row, kept);
    }
}

} // namespace
