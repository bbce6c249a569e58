// Each record against its offset table: a fixture written by hand, field by
// field at its position with a distinct value, is decoded and every field
// checked; the decoded record must encode to the same bytes. Decoding is
// held to values written by hand, so a bug shared by encode and decode
// cannot pass.
#include "dataset/records.h"

#include "tests/dataset/helpers.h"

#include <gtest/gtest.h>

using namespace dataset;

namespace {

// Decoding keeps the trailing blanks of a field, so expected strings are filled to its width. Text
// longer than the width comes back uncut.
QString padded(const QString &text, int width)
{
    return text.leftJustified(width, u' ');
}

// The second half of each record test. The size is checked against Rec::length first, so a fixture
// of the wrong size shows up as such; then the encoding is compared with the bytes written by
// hand, not with a second decoding.
template <typename Rec>
void expectEncodesTo(const Rec &rec, const QByteArray &bytes)
{
    EXPECT_EQ(bytes.size(), Rec::length);
    EXPECT_EQ(encode(rec), bytes);
}

TEST(Records, GeneralRecordFollowsItsOffsets)
{
    // Positions count from 1, as in the offset tables, and numbers are stored low byte first: 0302
    // is 3 + 2 * 256 = 515. The last field starts at 100 and is two bytes wide, which makes 101
    // bytes in all. Neighbouring fields hold different values, so that a field read from its
    // neighbour's place is noticed.
    const QByteArray bytes = Fixture(generalrec::length)
                                 .text(1, "88888", 5)
                                 .hex(6, "0302")
                                 .text(8, "O", 1)
                                 .text(9, "N", 1)
                                 .text(10, "n", 1)
                                 .text(11, "o", 1)
                                 .hex(12, "0400")
                                 .hex(14, "1500")
                                 .hex(16, "0700")
                                 .hex(18, "0100")
                                 .hex(20, "0000c03f")
                                 .hex(24, "1200")
                                 .hex(26, "4000")
                                 .text(28, "Prix \x9cuvre \x80", 50)
                                 .text(78, "2", 1)
                                 .hex(79, "00000000000004c0")
                                 .hex(87, "0000803e")
                                 .text(91, "c", 1)
                                 .text(92, "o", 1)
                                 .text(93, "X", 1)
                                 .hex(94, "0900")
                                 .text(96, "Y", 1)
                                 .text(97, "1", 1)
                                 .text(98, "v6", 2)
                                 .text(100, "zz", 2)
                                 .done();
    const generalrec r = decode<generalrec>(bytes);
    EXPECT_EQ(r.tag, QStringLiteral("88888"));
    EXPECT_EQ(r.ncurves, 515);
    EXPECT_EQ(r.xshift, QStringLiteral("O"));
    EXPECT_EQ(r.yshift, QStringLiteral("N"));
    // The one-letter flags come back in the case they were stored in; code that tests them has to
    // allow for both o and O.
    EXPECT_EQ(r.weighted, QStringLiteral("n"));
    EXPECT_EQ(r.xdates, QStringLiteral("o"));
    EXPECT_EQ(r.dateopt, 4);
    EXPECT_EQ(r.ydigits, 21);
    EXPECT_EQ(r.xdigits, 7);
    EXPECT_EQ(r.coloropt, 1);
    EXPECT_EQ(r.xshiftval, 1.5f);
    EXPECT_EQ(r.nlines, 18);
    EXPECT_EQ(r.ncols, 64);
    // Bytes 9c and 80 become œ and €, as in Windows-1252. Read as Latin-1 they would be control
    // characters, so this line tells the two code pages apart.
    EXPECT_EQ(r.title, padded(QString::fromUtf8("Prix œuvre €"), 50));
    EXPECT_EQ(r.filter, QStringLiteral("2"));
    // The origin is a Double of eight bytes, while the scope after it is a Single of four. Both
    // values are exact in binary, so equality is a fair test.
    EXPECT_EQ(r.filterorigin, -2.5);
    EXPECT_EQ(r.filterscope, 0.25f);
    EXPECT_EQ(r.filterpos, QStringLiteral("c"));
    EXPECT_EQ(r.xshiftupd, QStringLiteral("o"));
    EXPECT_EQ(r.filteraxis, QStringLiteral("X"));
    EXPECT_EQ(r.nnames, 9);
    EXPECT_EQ(r.namesaxis, QStringLiteral("Y"));
    EXPECT_EQ(r.extcomments, QStringLiteral("1"));
    EXPECT_EQ(r.spare1, QStringLiteral("v6"));
    EXPECT_EQ(r.spare2, QStringLiteral("zz"));
    expectEncodesTo(r, bytes);
}

TEST(Records, CurveRecordFollowsItsOffsets)
{
    // The point count uses three different bytes, 3 + 2 * 256 + 65536 = 66051, which a field read
    // as 16 bits could not give. The shift fdffffff is -3 in two's complement and shows that the
    // sign is kept.
    const QByteArray bytes = Fixture(curverec::length)
                                 .hex(1, "03020100")
                                 .text(5, "Courbe \xe9t\xe9", 40)
                                 .hex(45, "00000040")
                                 .hex(49, "07000000")
                                 .hex(53, "0c00")
                                 .hex(55, "fdffffff")
                                 .text(59, "abcd", 4)
                                 .done();
    const curverec r = decode<curverec>(bytes);
    EXPECT_EQ(r.npoints, 66051);
    EXPECT_EQ(r.name, padded(QString::fromUtf8("Courbe été"), 40));
    EXPECT_EQ(r.weight, 2.0f);
    EXPECT_EQ(r.nweights, 7);
    EXPECT_EQ(r.color, 12);
    EXPECT_EQ(r.xshift, -3);
    EXPECT_EQ(r.spare, QStringLiteral("abcd"));
    expectEncodesTo(r, bytes);
}

TEST(Records, PointRecordFollowsItsOffsets)
{
    // The two ordinates are Doubles, the curve takes two bytes and the point four, with no gap
    // between them: 30 bytes in all. PointBytes in the block reader relies on the same offsets, so
    // a change here must be made there too.
    const QByteArray bytes = Fixture(pointrec::length)
                                 .hex(1, "000000000000e03f")
                                 .hex(9, "00000000000020c0")
                                 .hex(17, "0200")
                                 .hex(19, "2a000000")
                                 .text(23, "5", 1)
                                 .text(24, "ano", 3)
                                 .text(27, "wxyz", 4)
                                 .done();
    const pointrec r = decode<pointrec>(bytes);
    EXPECT_EQ(r.x, 0.5);
    EXPECT_EQ(r.y, -8.0);
    EXPECT_EQ(r.curve, 2);
    EXPECT_EQ(r.point, 42);
    EXPECT_EQ(r.filtercode, QStringLiteral("5"));
    EXPECT_EQ(r.indicator, QStringLiteral("ano"));
    EXPECT_EQ(r.spare, QStringLiteral("wxyz"));
    expectEncodesTo(r, bytes);
}

TEST(Records, WeightRecordFollowsItsOffsets)
{
    // The fields are packed: the Single x starts at 7, straight after the two-byte curve, where a
    // C++ struct would normally leave padding. That is why the record goes through encode and
    // decode field by field rather than being copied whole. It takes 14 bytes.
    const QByteArray bytes = Fixture(weightrec::length)
                                 .hex(1, "05000000")
                                 .hex(5, "0300")
                                 .hex(7, "00002041")
                                 .hex(11, "0000403f")
                                 .done();
    const weightrec r = decode<weightrec>(bytes);
    EXPECT_EQ(r.seqno, 5);
    EXPECT_EQ(r.curve, 3);
    EXPECT_EQ(r.x, 10.0f);
    EXPECT_EQ(r.weight, 0.75f);
    expectEncodesTo(r, bytes);
}

// A comment record of either width: the kind at 1, the text of width
// characters at 2, the label at labelat and the flag in the last byte.
struct CommentBytes {
    // Both are plain Latin-1 here; the fixture pads the text with blanks to width.
    const char *kind, *text;
    int width;
    // Follows from the width: one byte of kind and the text come first, so it is width + 2, 72 for
    // the short record and 202 for the extended one.
    int labelat;
    const char *label; // Latin-1, as stored
    const char *flag;
};

// Runs the same check on either comment record, which differ just in the width of the text and so
// in all that follows it. The flag is placed at Rec::length, the byte after the ten of the label:
// 72 + 10 = 82, or 202 + 10 = 212.
template <typename Rec>
void expectCommentOffsets(const CommentBytes &row)
{
    const QByteArray bytes = Fixture(Rec::length)
                                 .text(1, row.kind, 1)
                                 .text(2, row.text, row.width)
                                 .text(row.labelat, row.label, 10)
                                 .text(Rec::length, row.flag, 1)
                                 .done();
    const Rec r = decode<Rec>(bytes);
    EXPECT_EQ(r.kind, QString::fromLatin1(row.kind));
    // Latin-1 will do for the expected strings because the one accented letter used, é, has the
    // same byte in both code pages. A row with a character such as œ would need another
    // conversion.
    EXPECT_EQ(r.text, padded(QString::fromLatin1(row.text), row.width));
    EXPECT_EQ(r.label, padded(QString::fromLatin1(row.label), 10));
    EXPECT_EQ(r.flag, QString::fromLatin1(row.flag));
    expectEncodesTo(r, bytes);
}

TEST(Records, ShortCommentRecordFollowsItsOffsets)
{
    expectCommentOffsets<commentrec>({"k", "Ligne un", 70, 72, "\xe9tiquette", "f"});
    // The length is also checked as a plain number, because the helper takes the size of the
    // fixture and the place of the flag from the same constant and would move along with a wrong
    // one.
    EXPECT_EQ(commentrec::length, 82);
}

TEST(Records, ExtendedCommentRecordFollowsItsOffsets)
{
    expectCommentOffsets<commentxrec>({"K", "Ligne longue", 200, 202, "lab", "F"});
    EXPECT_EQ(commentxrec::length, 212);
}

TEST(Records, TuningRecordFollowsItsOffsets)
{
    // The nine Singles stand four bytes apart from 7 to 39 and hold 1 to 9 in order. Their names
    // differ by a letter or two, so two of them exchanged in the codec would be hard to see by eye
    // but fail here. The record ends at byte 46.
    const QByteArray bytes = Fixture(tuningrec::length)
                                 .hex(1, "0004")
                                 .hex(3, "0a00")
                                 .text(5, "pa", 2)
                                 .hex(7, "0000803f")
                                 .hex(11, "00000040")
                                 .hex(15, "00004040")
                                 .hex(19, "00008040")
                                 .hex(23, "0000a040")
                                 .hex(27, "0000c040")
                                 .hex(31, "0000e040")
                                 .hex(35, "00000041")
                                 .hex(39, "00001041")
                                 .text(43, "#", 1)
                                 .text(44, "s3s", 3)
                                 .done();
    const tuningrec r = decode<tuningrec>(bytes);
    EXPECT_EQ(r.scrwidth, 1024);
    EXPECT_EQ(r.fontsize, 10);
    EXPECT_EQ(r.orient, QStringLiteral("pa"));
    EXPECT_EQ(r.syv, 1.0f);
    EXPECT_EQ(r.syh, 2.0f);
    EXPECT_EQ(r.sxv, 3.0f);
    EXPECT_EQ(r.sxh, 4.0f);
    EXPECT_EQ(r.pyv, 5.0f);
    EXPECT_EQ(r.pyh, 6.0f);
    EXPECT_EQ(r.pxv, 7.0f);
    EXPECT_EQ(r.pxh, 8.0f);
    EXPECT_EQ(r.wxyv, 9.0f);
    EXPECT_EQ(r.status, QStringLiteral("#"));
    EXPECT_EQ(r.spare, QStringLiteral("s3s"));
    expectEncodesTo(r, bytes);
}

TEST(Records, InUseRecordFollowsItsOffsets)
{
    // The count is a two-byte number straight after the five stars, so it starts at 6, an odd
    // offset counted from 0.
    const QByteArray bytes = Fixture(inuserec::length).text(1, "*****", 5).hex(6, "0300").done();
    const inuserec r = decode<inuserec>(bytes);
    EXPECT_EQ(r.marker, QStringLiteral("*****"));
    EXPECT_EQ(r.users, 3);
    expectEncodesTo(r, bytes);
}

TEST(Records, StatisticsHeadersFollowTheirOffsets)
{
    // The two headers are alike but not interchangeable: the one-letter periodicity puts the
    // number of periods at 7 and the kind at 9, while the other record has two dimensions at 6 and
    // 8 and its kind at 10.
    const QByteArray deas = Fixture(deasrec::length)
                                .text(1, "00000", 5)
                                .text(6, "M", 1)
                                .hex(7, "1800")
                                .text(9, "deas", 4)
                                .done();
    const deasrec d = decode<deasrec>(deas);
    EXPECT_EQ(d.tag, QStringLiteral("00000"));
    EXPECT_EQ(d.periodicity, QStringLiteral("M"));
    EXPECT_EQ(d.nperiods, 24);
    EXPECT_EQ(d.kind, QStringLiteral("deas"));
    expectEncodesTo(d, deas);

    const QByteArray linr = Fixture(linrrec::length)
                                .text(1, "12345", 5)
                                .hex(6, "0300")
                                .hex(8, "0400")
                                .text(10, "linr", 4)
                                .done();
    const linrrec l = decode<linrrec>(linr);
    EXPECT_EQ(l.tag, QStringLiteral("12345"));
    EXPECT_EQ(l.dimx, 3);
    EXPECT_EQ(l.dimy, 4);
    EXPECT_EQ(l.kind, QStringLiteral("linr"));
    expectEncodesTo(l, linr);
}

TEST(Records, StatisticsValuesFollowTheirOffsets)
{
    // Both value records are four bytes of value and four of filler, but one holds a Single and
    // the other a whole number: 39300000 is 57 + 48 * 256 = 12345.
    const QByteArray deas = Fixture(deasvalrec::length).hex(1, "0000c0bf").hex(5, "61626364").done();
    const deasvalrec d = decode<deasvalrec>(deas);
    EXPECT_EQ(d.value, -1.5f);
    EXPECT_EQ(d.spare, QStringLiteral("abcd"));
    expectEncodesTo(d, deas);

    const QByteArray linr = Fixture(linrvalrec::length).hex(1, "39300000").hex(5, "00000000").done();
    const linrvalrec l = decode<linrvalrec>(linr);
    EXPECT_EQ(l.value, 12345);
    // Zero bytes decode to four characters of code 0, not to an empty string or blanks; otherwise
    // the filler would not encode back to zeros.
    EXPECT_EQ(l.spare, QString(4, QChar(0)));
    expectEncodesTo(l, linr);
}

// A record the program makes from nothing: its strings are blanks, except
// the fillers of the statistics values, which their writers leave as zeros.
TEST(Records, FreshRecordsPadStringsAsTheirWritersDo)
{
    curverec c;
    c.name = QStringLiteral("abc");
    const QByteArray curve = encode(c);
    // mid counts from 0, so 4 is position 5 of the name and 58 is position 59 of the spare field.
    // The spare was not set at all and still comes out as blanks.
    EXPECT_EQ(curve.mid(4, 40), QByteArray("abc").leftJustified(40, ' '));
    EXPECT_EQ(curve.mid(58, 4), QByteArray(4, ' '));
    // Skips the four bytes of the value to look at the filler alone.
    EXPECT_EQ(encode(deasvalrec{}).mid(4), QByteArray(4, '\0'));
    EXPECT_EQ(encode(linrvalrec{}).mid(4), QByteArray(4, '\0'));
}

TEST(Records, LongTextsAreCutToTheirField)
{
    generalrec g;
    // Ten characters too many. If the title were written at full length, every later field would
    // move and the record would outgrow its 101 bytes.
    g.title = QString(60, u't');
    g.spare2 = QStringLiteral("xyz");
    const QByteArray bytes = encode(g);
    ASSERT_EQ(bytes.size(), generalrec::length);
    EXPECT_EQ(bytes.mid(27, 50), QByteArray(50, 't'));
    // The byte right after the title is the filter, unset and therefore blank; a t here would mean
    // that the title had run over.
    EXPECT_EQ(bytes.mid(77, 1), QByteArray(" "));
    EXPECT_EQ(bytes.mid(99, 2), QByteArray("xy"));
}

// Every byte, the five without a character included, comes back unchanged,
// so that a record read and rewritten untouched keeps its bytes.
TEST(Records, EveryByteOfAStringSurvivesARoundTrip)
{
    // Holds the byte values 0 to 255 in order, so the value of each byte is also its index.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // The text field takes 70 bytes, so the 256 values need four records, starting at 0, 70, 140
    // and 210. The last has 46 values left and is filled up with blanks.
    for (int start = 0; start < 256; start += 70) {
        const QByteArray text = all.mid(start, 70).leftJustified(70, ' ');
        // The slice goes in through put as ready bytes, since it contains zeros and values that
        // stand for no character.
        const QByteArray bytes = Fixture(commentrec::length)
                                     .text(1, "a", 1)
                                     .put(2, text)
                                     .text(72, "b", 10)
                                     .text(82, "c", 1)
                                     .done();
        SCOPED_TRACE(start);
        EXPECT_EQ(encode(decode<commentrec>(bytes)), bytes);
    }
}

TEST(Records, TooFewBytesIsError9AndLeavesTheBufferAlone)
{
    // One byte short of a point record, the closest case that must be refused.
    const QByteArray short29(29, 'x');
    files::ByteReader in(short29);
    pointrec buffer;
    // A value that the bytes could not produce by chance. It must survive, which means that read
    // makes sure the whole record is there before it assigns the first field; callers may keep
    // using the old contents after the error.
    buffer.point = 77;
    EXPECT_EQ(errorOf([&] { read(in, buffer); }), runtime::err::SubscriptOutOfRange);
    EXPECT_EQ(buffer.point, 77);
    // decode raises the same error as read, here again with one byte too few, 100 of 101.
    EXPECT_EQ(errorOf([] { decode<generalrec>(QByteArray(100, ' ')); }),
              runtime::err::SubscriptOutOfRange);
}

TEST(Records, ReadTakesOneRecordAfterAnother)
{
    // Two records of 14 bytes back to back, so the second starts at position 15. Its number and
    // curve are both 2, to be told from the first, and its last eight bytes are the two Singles,
    // left at zero.
    const QByteArray two = Fixture(2 * weightrec::length)
                               .hex(1, "0100000001000000000000000000")
                               .hex(15, "020000000200")
                               .hex(21, "0000000000000000")
                               .done();
    files::ByteReader in(two);
    weightrec a;
    weightrec b;
    read(in, a);
    read(in, b);
    EXPECT_EQ(a.seqno, 1);
    EXPECT_EQ(b.seqno, 2);
    EXPECT_EQ(b.curve, 2);
    // The position counts the bytes consumed, 2 * 14 = 28. Each read has to advance by exactly one
    // record length, or the next record would be decoded out of step.
    EXPECT_EQ(in.position(), 28);
}

} // namespace
