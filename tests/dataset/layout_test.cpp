// Where the records lie: whole files built byte by byte here (not by the
// data set writer), their lengths, marker and record positions, the point
// positions, and the kind and soundness told from the bytes.
#include "dataset/layout.h"
#include "dataset/records.h"

#include "tests/dataset/helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace dataset;

namespace {

// handXy takes the number of curves from npoints and indexes nweights with it, so the two lists
// must be equally long; a curve without weights still needs its 0, as in {{4, 6}, {0, 0}}.
struct HandXy {
    std::vector<std::int32_t> npoints;
    std::vector<std::int32_t> nweights;
    // Goes to byte 97 of the file and also picks the length of the 25 comments handXy writes.
    char extcomments = '0';
    int ntunings = 0;
};

// A main ".xy" file written by hand. Fields the layout does not depend on
// are filler letters; point k of curve c holds x = k, y = 100c + p, its curve
// and its point number, so that a record found at a position tells which it is.
QByteArray handXy(const HandXy &set)
{
    const int ncurves = static_cast<int>(set.npoints.size());
    HandBytes b;
    // The 5 + 2 + 89 bytes put here end at byte 96, so the comment character falls on byte 97 and
    // the general record ends at 101. The diagnosis rows patch bytes 6 and 97 by number and depend
    // on these widths.
    b.text("00000", 5).i16(static_cast<std::int16_t>(ncurves)).fill(89, 'g');
    b.raw(QByteArray(1, set.extcomments)).text("v6", 4);
    b.raw("A1");
    // A curve record is 4 + 44 + 4 + 10 = 62 bytes, with the point count at its start and the
    // weight count 48 bytes further on.
    for (int c = 0; c < ncurves; ++c)
        b.i32(set.npoints[c]).fill(44, 'n').i32(set.nweights[c]).fill(10, 's');
    b.raw("B2");
    // Runs on across the curves while p starts again at 1: with 4 and 6 points, the first point of
    // curve 2 has x = 5 and y = 201.
    int k = 0;
    for (int c = 0; c < ncurves; ++c) {
        for (int p = 1; p <= set.npoints[c]; ++p)
            b.f64(++k).f64(100 * (c + 1) + p).i16(static_cast<std::int16_t>(c + 1)).i32(p).text("0", 8);
    }
    b.raw("C3");
    int seqno = 0;
    // Each weight takes 4 + 2 + 4 + 4 = 14 bytes. Like k above, seqno is not reset between curves,
    // so a weight's number is also its place in the section.
    for (int c = 0; c < ncurves; ++c) {
        for (int j = 1; j <= set.nweights[c]; ++j)
            b.i32(++seqno).i16(static_cast<std::int16_t>(c + 1)).f32(j).f32(0.5f);
    }
    b.raw("D4");
    // Oddness of the character code decides here, so callers pass a digit: '0' is 48 and gives 82
    // bytes, '1' is 49 and gives 212.
    const int commentlen = (set.extcomments & 1) ? 212 : 82;
    for (int m = 0; m < 25; ++m)
        b.fill(commentlen, 'c');
    b.raw("E5");
    for (int t = 0; t < set.ntunings; ++t)
        b.fill(46, 't');
    return b.data;
}

// The sound set most tests start from: 10 points, no weights, short comments, no tunings. The
// literal positions and lengths in the tests below (166, 350, 500, 2585) are worked out from these
// counts, so changing them means recomputing those numbers.
QByteArray twoCurves()
{
    return handXy({{4, 6}, {0, 0}});
}

// A 13-byte header (5 + 1 + 2 + 4 + 1) followed by n records of 8 bytes, a float and four zero
// bytes. Value i is 1.5i, so a decoded value tells which record was read.
QByteArray handTms(char letter, std::int16_t n)
{
    HandBytes b;
    b.text("00000", 5).raw(QByteArray(1, letter)).i16(n).raw("deas").raw(" ");
    for (int i = 1; i <= n; ++i)
        b.f32(i * 1.5f).fill(4, '\0');
    return b.data;
}

// Values: x criteria 10, 20, ..., y criteria 100, 200, ..., then the count of
// (x_i, y_j) is 1000i + j.
QByteArray handLin(std::int16_t a, std::int16_t b)
{
    HandBytes h;
    h.text("00000", 5).i16(a).i16(b).raw("linr").raw(" ");
    for (int i = 1; i <= a; ++i)
        h.i32(10 * i).fill(4, '\0');
    for (int j = 1; j <= b; ++j)
        h.i32(100 * j).fill(4, '\0');
    // The y index runs fastest: after the a + b criteria come all cells of x_1, then those of x_2.
    // linCellRecord is checked against this order.
    for (int i = 1; i <= a; ++i) {
        for (int j = 1; j <= b; ++j)
            h.i32(1000 * i + j).fill(4, '\0');
    }
    return h.data;
}

// Takes 1-based positions, as the layout functions give them, while mid counts from 0. Near the
// end of the bytes the result is shorter than length instead of an error.
QByteArray at(const QByteArray &bytes, std::int64_t position, int length)
{
    return bytes.mid(position - 1, length);
}

TEST(Layout, TwoCurveSetLengthAndMarkers)
{
    const QByteArray bytes = twoCurves();
    EXPECT_EQ(bytes.size(), 2585);

    // The values are curves, points, weights, comment length and tunings, in that order.
    const XyLayout layout{2, 10, 0, 82, 0};
    EXPECT_EQ(layout.fileLength(), 2585);
    // The length without the points: 2585 - 10 * 30 = 2285.
    EXPECT_EQ(layout.headsize(), 2285);
    const struct {
        int n;
        std::int64_t position;
    } markers[] = {{1, 102}, {2, 228}, {3, 530}, {4, 532}, {5, 2584}};
    // Each position is checked twice, as a number and against the bytes written by hand, so that a
    // wrong number in the table cannot agree with the layout unnoticed. For example, B2 lies after
    // 101 + 2 + 2 * 62 = 227 bytes, at 228.
    for (const auto &m : markers) {
        SCOPED_TRACE(m.n);
        EXPECT_EQ(layout.markerPos(m.n), m.position);
        EXPECT_EQ(at(bytes, m.position, 2), sectionMarker(m.n));
    }
    EXPECT_EQ(layout.curvePos(2), 166);
    EXPECT_EQ(decode<curverec>(at(bytes, layout.curvePos(2), 62)).npoints, 6);
    EXPECT_EQ(layout.commentPos(1), 534);
    EXPECT_EQ(layout.commentPos(25), 534 + 24 * 82);
}

TEST(Layout, PointPositionsFindEveryPointOfATwoCurveSet)
{
    const QByteArray bytes = twoCurves();
    EXPECT_EQ(pointpos(2, 1), 230);
    EXPECT_EQ(pointpos(2, 10), 500);
    // Indexed by curve number, with element 0 left alone. The upper bound of 2 is what makes curve
    // 3 a subscript error at the end of the test.
    runtime::DynArray<std::int32_t> recpoints(0, 2);
    recpoints[1] = 4;
    recpoints[2] = 6;
    for (int c = 1; c <= 2; ++c) {
        for (int p = 1; p <= recpoints[c]; ++p) {
            SCOPED_TRACE(testing::Message() << "curve " << c << " point " << p);
            // The points of the curves before c, plus p: point 1 of curve 2 is number 5, which
            // lies at 230 + 4 * 30 = 350.
            const std::int64_t k = runningNumber(recpoints, c, p);
            EXPECT_EQ(k, c == 1 ? p : 4 + p);
            const pointrec r = decode<pointrec>(at(bytes, pointpos(2, k), 30));
            EXPECT_EQ(r.x, k);
            EXPECT_EQ(r.curve, c);
            EXPECT_EQ(r.point, p);
            EXPECT_EQ(XyLayout({2, 10}).pointPos(k), pointpos(2, k));
        }
    }
    EXPECT_EQ(errorOf([&] { runningNumber(recpoints, 3, 1); }), runtime::err::SubscriptOutOfRange);
}

TEST(Layout, WeightsExtendedCommentsAndTuningsMoveTheLaterSections)
{
    const QByteArray bytes = handXy({{4, 6}, {1, 2}, '1', 2});
    // 111 is the general record plus the five markers of 2 bytes; then come 2 curves of 62, 10
    // points of 30, 3 weights of 14, 25 comments of 212 and 2 tunings of 46.
    EXPECT_EQ(bytes.size(), 111 + 124 + 300 + 42 + 5300 + 92);
    const XyLayout layout{2, 10, 3, 212, 2};
    EXPECT_EQ(layout.fileLength(), bytes.size());
    EXPECT_EQ(layout.markerPos(3), 530);
    EXPECT_EQ(layout.weightPos(1), 532);
    EXPECT_EQ(layout.markerPos(4), 574);
    EXPECT_EQ(layout.commentPos(1), 576);
    EXPECT_EQ(layout.markerPos(5), 5876);
    EXPECT_EQ(layout.tuningPos(1), 5878);
    for (int n = 1; n <= MarkerCount; ++n)
        EXPECT_EQ(at(bytes, layout.markerPos(n), 2), sectionMarker(n)) << n;
    // Curve 1 has one weight and curve 2 has two, so the third record must belong to curve 2.
    const weightrec w = decode<weightrec>(at(bytes, layout.weightPos(3), 14));
    EXPECT_EQ(w.seqno, 3);
    EXPECT_EQ(w.curve, 2);
    EXPECT_EQ(at(bytes, layout.tuningPos(2), 46), QByteArray(46, 't'));
}

TEST(Layout, ASetWithoutCurvesHoldsHeaderAndCommentsOnly)
{
    const QByteArray bytes = handXy({});
    EXPECT_EQ(bytes.size(), 2161);
    // A default layout must already stand for short comments: 101 + 10 + 25 * 82 = 2161.
    EXPECT_EQ(XyLayout{}.fileLength(), 2161);
    EXPECT_EQ(diagnose(bytes).damage, Damage::none);
}

TEST(Layout, PointPositionOverflowsAsTheSystemComputesIt)
{
    EXPECT_EQ(pointpos(0, 1), 106);
    EXPECT_EQ(pointpos(25, 1000000), 62 * 25 + 30000000 + 76);
    // The curve term overflows at the 16-bit limit even though the position itself is small: 62 *
    // 528 = 32736 still fits below 32767, while 62 * 529 = 32798 does not.
    EXPECT_EQ(pointpos(528, 1), 62 * 528 + 30 + 76);
    EXPECT_EQ(errorOf([] { pointpos(529, 1); }), runtime::err::Overflow);
    // The rest is bounded by 2147483647. For 71582788 the product 2147483640 fits and adding 76
    // overflows; for 71582789 the product, 2147483670, is already too large.
    EXPECT_EQ(pointpos(0, 71582785), 2147483550 + 76);
    EXPECT_EQ(errorOf([] { pointpos(0, 71582788); }), runtime::err::Overflow);
    EXPECT_EQ(errorOf([] { pointpos(0, 71582789); }), runtime::err::Overflow);
}

TEST(Layout, StatisticsVariantsPositions)
{
    const QByteArray tms = handTms('T', 3);
    EXPECT_EQ(tms.size(), tmsLength(3));
    EXPECT_EQ(tmsLength(3), 37);
    EXPECT_EQ(decode<deasvalrec>(at(tms, tmsValuePos(2), 8)).value, 3.0f);

    const QByteArray lin = handLin(2, 3);
    EXPECT_EQ(lin.size(), linLength(2, 3));
    // A 14-byte header and 2 + 3 + 2 * 3 = 11 records of 8 bytes. The criteria share the numbering
    // with the cells, so record 3 is the first y criterion.
    EXPECT_EQ(linLength(2, 3), 102);
    EXPECT_EQ(linValuePos(1), 15);
    EXPECT_EQ(decode<linrvalrec>(at(lin, linValuePos(2), 8)).value, 20);
    EXPECT_EQ(decode<linrvalrec>(at(lin, linValuePos(3), 8)).value, 100);
    // 2 + 3 criteria, then the 3 cells of x_1, then the first cell of x_2: record 9.
    EXPECT_EQ(linCellRecord(2, 3, 2, 1), 9);
    EXPECT_EQ(decode<linrvalrec>(at(lin, linValuePos(linCellRecord(2, 3, 2, 1)), 8)).value, 2001);
    EXPECT_EQ(decode<linrvalrec>(at(lin, linValuePos(linCellRecord(2, 3, 2, 3)), 8)).value, 2003);
}

// Odd codes mean extended comments, and "X" does too although its code, 88, is even; "x", 120,
// stays short. The code meant is that of the Windows-1252 byte, not of the Unicode character.
TEST(Layout, CommentFormFollowsTheCodeOfItsCharacter)
{
    const struct {
        QString extcomments;
        bool extended;
    } rows[] = {
        {QStringLiteral("0"), false},
        {QStringLiteral("1"), true},
        {QStringLiteral("2"), false},
        {QStringLiteral("3"), true},
        {QStringLiteral("X"), true},
        {QStringLiteral("x"), false},
        {QStringLiteral(" "), false},
        {QString(), false},
        // Byte 0x83 is odd although its character, U+0192, is even; byte
        // 0x80 is even although the euro sign, U+20AC, is too.
        {runtime::cp1252::decode("\x83"), true},
        {runtime::cp1252::decode("\x80"), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.extcomments.toStdString());
        EXPECT_EQ(extendedComments(row.extcomments), row.extended);
    }
    EXPECT_EQ(commentLength(true), 212);
    EXPECT_EQ(commentLength(false), 82);
}

// The digit or letter is appended to the base path as it is. An xy set has no value member, so
// asking for one is an invalid call, not a subscript error.
TEST(Layout, MemberNames)
{
    const QString base = QStringLiteral("c:\\data\\essai");
    EXPECT_EQ(memberPath(base, 0), QStringLiteral("c:\\data\\essai0"));
    EXPECT_EQ(memberPath(base, 7), QStringLiteral("c:\\data\\essai7"));
    EXPECT_EQ(errorOf([&] { memberPath(base, 1); }), runtime::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { memberPath(base, 6); }), runtime::err::SubscriptOutOfRange);
    EXPECT_EQ(valueMemberPath(base, SetKind::tms), QStringLiteral("c:\\data\\essaiW"));
    EXPECT_EQ(valueMemberPath(base, SetKind::lin), QStringLiteral("c:\\data\\essaiY"));
    EXPECT_EQ(errorOf([&] { valueMemberPath(base, SetKind::xy); }), runtime::err::InvalidCall);
    EXPECT_EQ(errorOf([] { sectionMarker(0); }), runtime::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([] { sectionMarker(6); }), runtime::err::SubscriptOutOfRange);
}

// Works on its own copy and overwrites as many bytes as it is given, so the length stays the same
// as long as the patch lies within the bytes. Position is 1-based.
QByteArray changed(QByteArray bytes, std::int64_t position, const QByteArray &with)
{
    bytes.replace(position - 1, with.size(), with);
    return bytes;
}

QByteArray le16(std::int16_t v)
{
    return HandBytes().i16(v).data;
}

QByteArray le32(std::int32_t v)
{
    return HandBytes().i32(v).data;
}

// Fields a row leaves at their defaults are not compared unless its damage calls for them; the
// conditions in the loop below decide which.
struct DiagnosisRow {
    const char *name;
    QByteArray bytes;
    SetKind kind;
    Damage damage;
    std::int64_t position = 0;      // badCount, badMarker, badPeriodicity
    std::int64_t expectedLength = 0; // tooShort, lengthMismatch
    QByteArray found = {};          // badMarker
};

TEST(Layout, KindAndDamageFromTheBytes)
{
    const QByteArray xy = twoCurves();
    // The expected lengths follow from the counts the bytes claim: one point more gives 2585 + 30,
    // one weight 2585 + 14. The rows also fix the order of the checks. With a point less claimed,
    // C3 is looked for at 500 and its absence is reported, although the 30 bytes left over are no
    // whole tuning either; a file too short for its counts is a length mismatch instead.
    const DiagnosisRow rows[] = {
        {"sound two-curve set", xy, SetKind::xy, Damage::none},
        {"sound .tms", handTms('S', 3), SetKind::tms, Damage::none},
        {"sound .lin", handLin(2, 3), SetKind::lin, Damage::none},
        {"two whole tunings", xy + QByteArray(92, 't'), SetKind::xy, Damage::none},
        {"sound extended set", handXy({{4, 6}, {1, 2}, '1', 2}), SetKind::xy, Damage::none},
        {"empty", QByteArray(), SetKind::xy, Damage::empty},
        {"shorter than the general record", xy.left(50), SetKind::xy, Damage::tooShort, 0, 103},
        {"cut in the curve records", xy.left(150), SetKind::xy, Damage::tooShort, 0, 229},
        {"cut in the points", xy.left(400), SetKind::xy, Damage::lengthMismatch, 0, 2585},
        {"cut in the comments", xy.left(2000), SetKind::xy, Damage::lengthMismatch, 0, 2585},
        {"no E5", xy.left(2583), SetKind::xy, Damage::lengthMismatch, 0, 2585},
        {"bytes after E5 not whole tunings", xy + QByteArray(50, 't'), SetKind::xy,
         Damage::lengthMismatch, 0, 2585 + 46},
        {"A1 replaced", changed(xy, 102, "A2"), SetKind::xy, Damage::badMarker, 102, 0, "A2"},
        {"E5 replaced", changed(xy, 2584, "e5"), SetKind::xy, Damage::badMarker, 2584, 0, "e5"},
        {"curve claims a point less", changed(xy, 166, le32(5)), SetKind::xy, Damage::badMarker,
         500, 0, at(xy, 500, 2)},
        // The first point of the second curve names the first: the points
        // of another version of the set under these counts.
        {"a point in another curve's place", changed(xy, 350 + 16, le16(1)), SetKind::xy,
         Damage::strayPoint, 350},
        {"curve claims a point more", changed(xy, 166, le32(7)), SetKind::xy,
         Damage::lengthMismatch, 0, 2615},
        {"curve claims a weight", changed(xy, 166 + 48, le32(1)), SetKind::xy,
         Damage::lengthMismatch, 0, 2599},
        {"short comments in an extended set", changed(xy, 97, "1"), SetKind::xy,
         Damage::lengthMismatch, 0, 2585 - 2050 + 5300},
        {"negative curve count", changed(xy, 6, le16(-1)), SetKind::xy, Damage::badCount, 6},
        {"negative point count", changed(xy, 166, le32(-4)), SetKind::xy, Damage::badCount, 166},
        {"negative weight count", changed(xy, 104 + 48, le32(-1)), SetKind::xy,
         Damage::badCount, 152},
        {"xy with linr at bytes 10-13", changed(xy, 10, "linr"), SetKind::lin,
         Damage::badMarker, 14, 0, "g"},
        {"xy with deas at bytes 9-12", changed(xy, 9, "deas"), SetKind::tms,
         Damage::badPeriodicity, 6},
        {".tms lower-case letter", handTms('m', 3), SetKind::tms, Damage::badPeriodicity, 6},
        {".tms one value missing", handTms('M', 3).left(29), SetKind::tms,
         Damage::lengthMismatch, 0, 37},
        {".tms negative count", changed(handTms('T', 0), 7, le16(-2)), SetKind::tms,
         Damage::badCount, 7},
        {".tms header only", handTms('T', 0).left(12), SetKind::tms, Damage::tooShort, 0, 13},
        {".tms no blank", changed(handTms('T', 1), 13, QByteArray(1, '\0')), SetKind::tms, Damage::badMarker,
         13, 0, QByteArray(1, '\0')},
        {".lin header only", handLin(1, 1).left(13), SetKind::lin, Damage::tooShort, 0, 14},
        {".lin negative dimy", changed(handLin(1, 1), 8, le16(-1)), SetKind::lin,
         Damage::badCount, 8},
        {".lin one cell more", handLin(1, 1) + QByteArray(8, '\0'), SetKind::lin,
         Damage::lengthMismatch, 0, 38},
    };
    for (const DiagnosisRow &row : rows) {
        SCOPED_TRACE(row.name);
        const SetDiagnosis d = diagnose(row.bytes);
        // The kind must be told even from damaged or empty bytes, and setKind alone must agree
        // with the full diagnosis.
        EXPECT_EQ(setKind(row.bytes), row.kind);
        EXPECT_EQ(d.kind, row.kind);
        EXPECT_EQ(d.damage, row.damage);
        EXPECT_EQ(d.actualLength, row.bytes.size());
        // The position is that of the field or marker at fault, but for a stray point it is the
        // start of the record: 350, not the curve number at 366.
        if (row.damage == Damage::badCount || row.damage == Damage::badMarker
            || row.damage == Damage::badPeriodicity || row.damage == Damage::strayPoint) {
            EXPECT_EQ(d.position, row.position);
        }
        if (row.damage == Damage::tooShort || row.damage == Damage::lengthMismatch) {
            EXPECT_EQ(d.expectedLength, row.expectedLength);
        }
        if (row.damage == Damage::badMarker) {
            EXPECT_EQ(d.found, row.found);
        }
    }
}

TEST(Layout, DiagnosisGivesTheCountsOfASoundSet)
{
    // The one set with weights, extended comments and tunings together, so that no count here can
    // pass by being left at zero.
    const SetDiagnosis d = diagnose(handXy({{4, 6}, {1, 2}, '1', 2}));
    ASSERT_EQ(d.damage, Damage::none);
    EXPECT_EQ(d.layout.ncurves, 2);
    EXPECT_EQ(d.layout.npoints, 10);
    EXPECT_EQ(d.layout.nweights, 3);
    EXPECT_EQ(d.layout.commentlen, 212);
    EXPECT_EQ(d.layout.ntunings, 2);
}

} // namespace
