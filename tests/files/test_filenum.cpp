/*
 * Drives the numbered-file statements against real files below a temporary drive folder, checking
 * the values read back, the bytes on disk and the error numbers raised. The statements are given
 * Windows paths, while the checks reach the same file through its native path and plain Qt calls.
 * Open numbers belong to the whole process, so a number left open would still be taken in the next
 * test; the fixture therefore resets them after every test. Errors are compared as plain numbers,
 * with 0 for a statement that raised nothing. The full-disk tests also lower a process-wide limit
 * and have to put it back before they check anything.
 */
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/fullwrite.h"
#include "tests/common/testenv.h"
#include "tests/common/writefile.h"

#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace files;

// GoogleTest makes a new fixture object for each test and calls TearDown before it destroys the
// members, so the numbers are closed while the drive folder is still in place.
class FileNumbers : public ::testing::Test {
protected:
    void TearDown() override { Reset(); }

    // Goes round the numbered files and sees what has reached the disk. A test that wants to see
    // its own writes closes the number first.
    QByteArray diskBytes(const QString &relative) const
    {
        QFile file(drives.native(relative));
        // ASSERT_TRUE needs a function returning void, so a failed open is recorded here and the
        // method goes on to return the empty result of reading a closed file.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        return file.readAll();
    }

    void writeDisk(const QString &relative, const QByteArray &bytes) const
    {
        testenv::writefile(drives.native(relative), bytes);
    }

    testenv::DriveRoot drives;
};

using testenv::errorOf;

// A 62-byte record of mixed fields, as the curve records of a data set are.
struct SampleRecord {
    qint32 count;
    QString name;
    float scale;
    double origin;
    qint16 colour;
};

// The order of the calls is the layout of the record: 4 + 40 + 4 + 8 + 2 bytes, then four zero
// bytes that belong to no field, 62 in all. A change here needs the same change in decode.
QByteArray encode(const SampleRecord &r)
{
    QByteArray out;
    ByteWriter(out).i32(r.count).fixedString(r.name, 40).f32(r.scale).f64(r.origin).i16(r.colour).i32(0);
    return out;
}

// Takes the fields in the order encode wrote them and leaves the last four bytes unread.
SampleRecord decode(const QByteArray &bytes)
{
    ByteReader in(bytes);
    SampleRecord r;
    r.count = in.i32();
    // The fixed field comes back padded with spaces to 40 characters; without the trim no shorter
    // name would equal the one that went in.
    r.name = in.fixedString(40).trimmed();
    r.scale = in.f32();
    r.origin = in.f64();
    r.colour = in.i16();
    return r;
}

TEST_F(FileNumbers, RandomRecordsReadBackByNumberAndPastTheEndAsZeros)
{
    const QList<SampleRecord> records = {
        {1200, QStringLiteral("températures"), 0.5f, -12.25, 255},
        {-7, QStringLiteral("€ rate"), 3.0e7f, 1.0e-300, -1},
        {0, QString(), 0.0f, 0.0, 0},
    };
    // Everything below counts in records of 62 bytes, so a wrong size ends the test here. The
    // accented letter and the euro sign must take one byte each for this to hold.
    ASSERT_EQ(encode(records[0]).size(), 62);
    Open(QStringLiteral("c:\\curves2"), Mode::Random, 2, 62);
    // Written out of order: each record lands at its own number.
    Put(2, 3, encode(records[2]));
    // Records 1 and 2 fill the gap left in front of record 3. The length of 186 bytes checked
    // after Close shows that they were not appended.
    Put(2, 1, encode(records[0]));
    Put(2, 2, encode(records[1]));
    Close(2);
    EXPECT_EQ(FileLen(QStringLiteral("c:\\curves2")), 3 * 62);

    Open(QStringLiteral("c:\\curves2"), Mode::Random, 4, 62);
    // The order 2, 1, 3 makes each Get find its record by number; a Get that merely moved on from
    // the last position would fail at once.
    for (int i : {2, 1, 3}) {
        SCOPED_TRACE(i);
        const SampleRecord r = decode(Get(4, i));
        EXPECT_EQ(r.count, records[i - 1].count);
        EXPECT_EQ(r.name, records[i - 1].name);
        // Exact comparison is right for these floating-point fields, as their bits are stored and
        // loaded with no arithmetic in between.
        EXPECT_EQ(r.scale, records[i - 1].scale);
        EXPECT_EQ(r.origin, records[i - 1].origin);
        EXPECT_EQ(r.colour, records[i - 1].colour);
    }
    // Record 3, the last one, has just been read, yet Eof is still false: in Random mode it takes
    // a Get beyond the last record to set it. An Input file reports its end as soon as the last
    // byte is taken.
    EXPECT_FALSE(Eof(4));
    EXPECT_EQ(Get(4, 4), QByteArray(62, '\0'));
    EXPECT_TRUE(Eof(4));
    // Reading record 4 gave zeros but must not have made the file longer.
    EXPECT_EQ(LOF(4), 3 * 62);
}

TEST_F(FileNumbers, RandomCurrentPositionIsTheNextRecord)
{
    Open(QStringLiteral("c:\\seq"), Mode::Random, 1, 4);
    for (qint32 i = 1; i <= 5; ++i) {
        QByteArray bytes;
        ByteWriter(bytes).i32(i * 10);
        // Record number 0 stands for the current position, so the five Puts land in records 1 to
        // 5.
        Put(1, 0, bytes);
    }
    // Seek names the record that comes next and Loc the one last used, hence 6 and 5 after five
    // Puts.
    EXPECT_EQ(Seek(1), 6);
    EXPECT_EQ(Loc(1), 5);
    // A Get by number also moves the position: after record 2 the Get without a number reads
    // record 3, which holds 3 * 10.
    EXPECT_EQ(ByteReader(Get(1, 2)).i32(), 20);
    EXPECT_EQ(ByteReader(Get(1)).i32(), 30);
    Seek(1, 5);
    EXPECT_EQ(ByteReader(Get(1)).i32(), 50);
    // A shorter Put fills the rest of its record with zeros.
    Put(1, 2, QByteArray("\x07", 1));
    // The explicit length keeps the zero bytes; built from the literal alone, the array would end
    // at the first of them.
    EXPECT_EQ(Get(1, 2), QByteArray("\x07\0\0\0", 4));
}

TEST_F(FileNumbers, BinaryValuesAreLittleEndianPackedByteForByte)
{
    QByteArray values;
    ByteWriter(values).i16(-2).i32(0x01020304).f32(1.5f).f64(-0.25).fixedString(QStringLiteral("Aé€"), 6);
    Open(QStringLiteral("c:\\mixed.bin"), Mode::Binary, 1);
    Put(1, 1, values);
    // The packed values take 2 + 4 + 4 + 8 + 6 = 24 bytes, so position 0, the current one, puts
    // these two at bytes 25 and 26.
    Put(1, 0, QByteArray("\x41\x42", 2));
    Close(1);

    // One row for each value, low byte first: -2 is fffe and is stored as fe ff. In the text row é
    // is e9 and € is 80, one byte each, followed by three spaces of padding.
    const QByteArray expected = QByteArray::fromHex("feff"
                                                    "04030201"
                                                    "0000c03f"
                                                    "000000000000d0bf"
                                                    "41e980202020"
                                                    "4142");
    EXPECT_EQ(diskBytes(QStringLiteral("mixed.bin")).toHex(), expected.toHex());

    Open(QStringLiteral("c:\\mixed.bin"), Mode::Binary, 1);
    // Binary mode has no record length, so the number of bytes to read is passed as the third
    // argument.
    ByteReader in(Get(1, 1, 24));
    EXPECT_EQ(in.i16(), -2);
    EXPECT_EQ(in.i32(), 0x01020304);
    EXPECT_EQ(in.f32(), 1.5f);
    EXPECT_EQ(in.f64(), -0.25);
    EXPECT_EQ(in.fixedString(6), QStringLiteral("Aé€   "));
    EXPECT_EQ(Seek(1), 25);
    // Positions count from 1: the two-byte integer fills bytes 1 and 2, and the four-byte one
    // starts at byte 3.
    EXPECT_EQ(ByteReader(Get(1, 3, 4)).i32(), 0x01020304);
    EXPECT_FALSE(Eof(1));
    // Two bytes remain: the rest of a four-byte read past them is zeros.
    EXPECT_EQ(Get(1, 25, 4), QByteArray("AB\0\0", 4));
    EXPECT_TRUE(Eof(1));
}

TEST_F(FileNumbers, ReadsAndWritesAcrossBufferBlocks)
{
    // 30-byte records do not divide the block size: many of them straddle a
    // block boundary, both when written and when read back.
    constexpr int count = 10000;
    Open(QStringLiteral("c:\\points"), Mode::Random, 1, 30);
    for (qint32 i = 1; i <= count; ++i) {
        QByteArray rec;
        // The fields add up to 4 + 8 + 8 + 2 + 4 + 4 = 30 bytes. The closing 7 fills the record
        // and is not compared later.
        ByteWriter(rec).i32(i).f64(i * 0.5).f64(-i).i16(qint16(i % 1000)).i32(i ^ 0x5A5A).i32(7);
        Put(1, i, rec);
    }
    // Asked before Close, so the length has to include bytes that may still be waiting in a
    // buffer.
    EXPECT_EQ(LOF(1), qint64(count) * 30);
    // Record 2185 covers offsets 65520 to 65549 and so crosses 65536, the end of the first 64 KiB;
    // 2184 and 2186 are its neighbours on either side. Starting with the last record and then the
    // first forces jumps across the whole file.
    for (qint32 i : {count, 1, 2185, 2184, 5000, 2186}) {
        SCOPED_TRACE(i);
        ByteReader in(Get(1, i));
        EXPECT_EQ(in.i32(), i);
        EXPECT_EQ(in.f64(), i * 0.5);
        EXPECT_EQ(in.f64(), -i);
        EXPECT_EQ(in.i16(), i % 1000);
        EXPECT_EQ(in.i32(), i ^ 0x5A5A);
    }
    // Rewriting one record in place while the block around it is cached.
    Put(1, 2185, QByteArray(30, 'x'));
    EXPECT_EQ(Get(1, 2185), QByteArray(30, 'x'));
    // The next record starts right behind the rewritten one and must keep its own bytes.
    EXPECT_EQ(ByteReader(Get(1, 2186)).i32(), 2186);
    Close(1);
    // Offsets in the byte array count from 0, so record 2185 starts at 2184 * 30.
    EXPECT_EQ(diskBytes(QStringLiteral("points")).mid(2184 * 30, 30), QByteArray(30, 'x'));
}

TEST_F(FileNumbers, TwoNumbersOnOneFileSeeEachOthersWrites)
{
    Open(QStringLiteral("c:\\shared.bin"), Mode::Binary, 1);
    // Spelled in capitals, the path must still lead to the file that number 1 has open.
    Open(QStringLiteral("C:\\SHARED.BIN"), Mode::Binary, 2);
    Put(1, 1, QByteArray("hello"));
    // Nothing is closed between the Put and this Get, so a write has to be visible through the
    // other number at once.
    EXPECT_EQ(Get(2, 1, 5), QByteArray("hello"));
    Put(2, 2, QByteArray("EL"));
    // Number 1 wrote these bytes itself; a private copy kept from that Put would still give
    // "hello".
    EXPECT_EQ(Get(1, 1, 5), QByteArray("hELlo"));
}

TEST_F(FileNumbers, ExclusiveWriteLockRefusesSecondWriterWithError70)
{
    Open(QStringLiteral("c:\\locked.xy"), Mode::Binary, 1, 0, Lock::LockWrite);
    // No access is named here, and the refusal shows that such an Open counts as a writer. The
    // Open for reading further down passes under the same lock.
    EXPECT_EQ(errorOf([] { Open(QStringLiteral("c:\\LOCKED.XY"), Mode::Random, 2, 62); }), 70);
    EXPECT_EQ(errorOf([] { Open(QStringLiteral("c:\\locked.xy"), Mode::Binary, 3, 0, Lock::LockWrite); }),
              70);
    // A refused Open must not leave its number taken.
    EXPECT_FALSE(isOpen(2));
    EXPECT_FALSE(isOpen(3));
    // Reading is still allowed while the lock is held.
    EXPECT_EQ(errorOf([] { Open(QStringLiteral("c:\\locked.xy"), Mode::Binary, 4, 0, Lock::Shared, Access::Read); }),
              0);
    Close(1);
    // Number 2 stays open for writing on purpose: it is the writer that the next check runs into.
    EXPECT_EQ(errorOf([] { Open(QStringLiteral("c:\\locked.xy"), Mode::Binary, 2); }), 0);
    // And a lock cannot be taken while another number writes.
    EXPECT_EQ(errorOf([] { Open(QStringLiteral("c:\\locked.xy"), Mode::Binary, 5, 0, Lock::LockWrite); }),
              70);
}

TEST_F(FileNumbers, ExclusiveWriteLockHoldsAgainstAnotherProcess)
{
    Open(QStringLiteral("c:\\inuse.xy"), Mode::Binary, 1, 0, Lock::LockWrite);
    // The child starts with a copy of the parent's table of open numbers and with its open
    // descriptors, while the parent goes on holding the lock.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit so that it does not run the rest of the test program a second
    // time. Its exit status carries the error number; a status keeps just 8 bits, which is enough
    // for 70.
    if (child == 0) {
        // The child forgets the numbers it inherited: only the lock on the
        // file itself can refuse it.
        Reset();
        ::_exit(errorOf([] { Open(QStringLiteral("c:\\INUSE.XY"), Mode::Random, 2, 30); }));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status to compare.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 70);
}

TEST_F(FileNumbers, LineInputEndsLinesAtCrLfLfOrCr)
{
    writeDisk(QStringLiteral("lines.txt"), "first\r\nsecond\nthird\rfourth \x80\r\n\r\nlast");
    Open(QStringLiteral("c:\\lines.txt"), Mode::Input, 1);
    QStringList lines;
    while (!Eof(1))
        lines << LineInput(1);
    // The empty entry comes from the two CR LF pairs in a row, and "last" counts as a line
    // although nothing ends it.
    EXPECT_EQ(lines, (QStringList{"first", "second", "third", QStringLiteral("fourth €"), "", "last"}));
    EXPECT_EQ(errorOf([] { LineInput(1); }), 62);
}

// The input reads the file a block of 64 KiB at a time: lines and line ends
// that straddle a block, and lines longer than a block, read as any other.
TEST_F(FileNumbers, LineInputSplitsEveryLayoutOfLineEnds)
{
    // With block - 1 bytes in front of it, a CR is the last byte of the first block and its LF the
    // first byte of the second. With a full block in front, the line end opens the second block.
    const qsizetype block = 64 * 1024;
    const QByteArray hundred = QByteArray(99, 'x') + "\r\n";
    const struct {
        const char *what;
        QByteArray bytes;
        QStringList lines;
    } rows[] = {
        {"last line without an end", "a\r\nb", {"a", "b"}},
        {"file ending in a lone CR", "a\r", {"a"}},
        {"CR before CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"LF before CR", "a\n\rb", {"a", "", "b"}},
        {"only empty lines", "\r\n\n\r", {"", "", ""}},
        {"control Z is an ordinary byte", "a\x1a\r\n\x1a", {"a\x1a", "\x1a"}},
        {"high bytes of the code page", "\x80\x9f\xe9\x81\n",
         {QStringLiteral("\u20ac\u0178\u00e9\u0081")}},
        {"CR LF split between two blocks", QByteArray(block - 1, 'A') + "\r\nB",
         {QString(block - 1, u'A'), "B"}},
        {"line end first in the next block", QByteArray(block, 'A') + "\nB\n",
         {QString(block, u'A'), "B"}},
        {"line of three blocks", QByteArray(3 * block + 7, 'C') + "\r\nD",
         {QString(3 * block + 7, u'C'), "D"}},
        {"short lines across the blocks", hundred.repeated(1000),
         QStringList(1000, QString(99, u'x'))},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        writeDisk(QStringLiteral("layout.txt"), row.bytes);
        Open(QStringLiteral("c:\\layout.txt"), Mode::Input, 1);
        QStringList lines;
        // Allows one line more than expected, so that a surplus line shows up in the comparison,
        // and stops there in case Eof does not come.
        while (!Eof(1) && lines.size() <= row.lines.size())
            lines << LineInput(1);
        EXPECT_EQ(lines, row.lines);
        // At the end the position is one past the last byte: 5 for the four bytes of "a\r\nb".
        EXPECT_EQ(Seek(1), row.bytes.size() + 1);
        EXPECT_EQ(errorOf([] { LineInput(1); }), 62);
        // The next row opens number 1 again, which would be error 55 if it were still in use.
        Close(1);
    }
}

// Line input, field input and Seek move one position, also when a line
// ends past the block in the cache.
TEST_F(FileNumbers, LineInputLeavesThePositionForTheNextStatement)
{
    // Longer than a block of 65536 bytes, so the end of this line lies in the second block.
    const QByteArray first(70000, 'L');
    writeDisk(QStringLiteral("mixed.txt"), first + "\r\n12.5, \"two\"\r\nrest\r\n");
    Open(QStringLiteral("c:\\mixed.txt"), Mode::Input, 1);
    EXPECT_EQ(LineInput(1).size(), first.size());
    EXPECT_EQ(InputNumber(1), 12.5);
    EXPECT_EQ(InputString(1), QStringLiteral("two"));
    // The quoted field before this has to take its line end with it; if the CR LF were left, this
    // call would give an empty line.
    EXPECT_EQ(LineInput(1), QStringLiteral("rest"));
    // Bytes 69999 and 70000 are the last two of the first line, which leaves "LL" in front of its
    // line end.
    Seek(1, 69999);
    EXPECT_EQ(LineInput(1), QStringLiteral("LL"));
    // The same bytes that were read as two fields above: LineInput stops at line ends alone and
    // keeps commas and quotes.
    EXPECT_EQ(LineInput(1), QStringLiteral("12.5, \"two\""));
}

TEST_F(FileNumbers, InputReadsCommaSeparatedFields)
{
    // The quotes protect the comma in the first field. Without quotes the spaces around a field
    // are dropped while those inside it stay, as in "abc def".
    writeDisk(QStringLiteral("fields.txt"), "\"Hello, world\",12.5, 7 ,\"x\"\r\n  abc def , -3e2\r\n");
    Open(QStringLiteral("c:\\fields.txt"), Mode::Input, 1);
    EXPECT_EQ(InputString(1), QStringLiteral("Hello, world"));
    EXPECT_EQ(InputNumber(1), 12.5);
    EXPECT_EQ(InputNumber(1), 7.0);
    EXPECT_EQ(InputString(1), QStringLiteral("x"));
    EXPECT_EQ(InputString(1), QStringLiteral("abc def"));
    EXPECT_EQ(InputNumber(1), -300.0);
    // The last number takes the CR LF behind it, so nothing remains to be read.
    EXPECT_TRUE(Eof(1));
    EXPECT_EQ(errorOf([] { InputString(1); }), 62);
}

TEST_F(FileNumbers, PrintWriteAndAppendProduceWindowsText)
{
    Open(QStringLiteral("c:\\out.txt"), Mode::Output, 1);
    // With false as the last argument no line end is written, and the next Print goes on in the
    // same line.
    Print(1, QStringLiteral("Résultat : "), false);
    Print(1, QStringLiteral("12"));
    // Text fields come out in quotes and numbers as given, with commas between them; an empty text
    // still gives a pair of quotes.
    Write(1, {WriteField::text(QStringLiteral("a b")), WriteField::number(QStringLiteral("1.5")),
              WriteField::text(QString())});
    Close(1);
    Open(QStringLiteral("c:\\out.txt"), Mode::Append, 1);
    Print(1, QStringLiteral("more"));
    Close(1);
    EXPECT_EQ(diskBytes(QStringLiteral("out.txt")), QByteArray("R\xe9sultat : 12\r\n\"a b\",1.5,\"\"\r\nmore\r\n"));

    // Opening for Output and closing with nothing printed must leave an empty file, not the old
    // text.
    Open(QStringLiteral("c:\\out.txt"), Mode::Output, 1);
    Close(1);
    EXPECT_EQ(FileLen(QStringLiteral("c:\\out.txt")), 0);
}

// Output writes a new file beside the old one and renames it over the old
// one at Close: until then the old file is whole, and a new name shows
// nothing; a run killed while writing leaves the old file as it was.
TEST_F(FileNumbers, OutputReplacesTheFileWhenClosedAndNotBefore)
{
    writeDisk(QStringLiteral("keep.txt"), "old text\r\n");
    // The replacement is a new file, so its permissions have to be carried over from the old one.
    // The expected value is read back below, since Qt can report the current user's flags on top
    // of those set here.
    QFile::setPermissions(drives.native(QStringLiteral("keep.txt")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions kept = QFile::permissions(drives.native(QStringLiteral("keep.txt")));
    Open(QStringLiteral("c:\\keep.txt"), Mode::Output, 1);
    Open(QStringLiteral("c:\\fresh.txt"), Mode::Output, 2);
    // With CR LF this makes 100002 bytes, the length expected after Close.
    Print(1, QString(100000, u'n'));
    Print(2, QStringLiteral("fresh"));
    EXPECT_EQ(diskBytes(QStringLiteral("keep.txt")), QByteArray("old text\r\n"));
    EXPECT_FALSE(QFile::exists(drives.native(QStringLiteral("fresh.txt"))));
    Close(1);
    Close(2);
    EXPECT_EQ(FileLen(QStringLiteral("c:\\keep.txt")), 100002);
    EXPECT_EQ(QFile::permissions(drives.native(QStringLiteral("keep.txt"))), kept);
    EXPECT_EQ(diskBytes(QStringLiteral("fresh.txt")), QByteArray("fresh\r\n"));
    // A working file left in the folder under a plain name would show as a third entry.
    EXPECT_EQ(QDir(drives.native(QString())).entryList(QDir::Files),
              QStringList({QStringLiteral("fresh.txt"), QStringLiteral("keep.txt")}));

    // A process that ends in the middle of its write, as a killed run does.
    const pid_t child = ::fork();
    // _exit runs no destructors and no Close, so the step that puts the new file in place is not
    // reached.
    if (child == 0) {
        Open(QStringLiteral("c:\\keep.txt"), Mode::Output, 1);
        Print(1, QString(200000, u'k'));
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The length is still that of the parent's text; the child's line would have given 200002.
    EXPECT_EQ(FileLen(QStringLiteral("c:\\keep.txt")), 100002);
}

// Output on a full disk (the files may grow no further than 64 KB here):
// the write that does not fit is error 61 with the bytes it needed noted,
// the old file stays as it was and the new file written beside it goes,
// whether the error comes at a Print or at the Close.
TEST_F(FileNumbers, OutputOnAFullDiskLeavesTheOldFileAndNothingBesideIt)
{
    writeDisk(QStringLiteral("keep.txt"), "old text\r\n");
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error code instead, as it does on a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit cut = before;
    // Lowering the soft limit alone lets the process raise it again at the end without special
    // rights.
    cut.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &cut), 0);
    // Replaces whatever an earlier write has noted, so a value above 0 at the end comes from this
    // test.
    files::notefullwrite(-1);
    int error = 0;
    try {
        Open(QStringLiteral("c:\\keep.txt"), Mode::Output, 1);
        Print(1, QString(200000, u'n'));
        Close(1);
    } catch (const runtime::vberror &e) {
        error = e.number();
    }
    // The number may still be open after the error. Reset runs while the limit still holds, so the
    // cleaning up has to work on the full disk too.
    if (error != 0)
        Reset();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, 61);
    EXPECT_GT(files::lastfullwrite(), 0);
    // The name noted is that of the file being written beside the old one and may be longer; its
    // first eight characters, the length of "keep.txt", are compared.
    EXPECT_EQ(QFileInfo(files::lastfullfile()).fileName().left(8), QStringLiteral("keep.txt"));
    EXPECT_EQ(diskBytes(QStringLiteral("keep.txt")), QByteArray("old text\r\n"));
    // Hidden files are listed as well, so a working file with a leading dot could not go
    // unnoticed.
    EXPECT_EQ(QDir(drives.native(QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("keep.txt")});
}

TEST_F(FileNumbers, FreeFileGivesTheLowestUnusedNumber)
{
    EXPECT_EQ(FreeFile(), 1);
    Open(QStringLiteral("c:\\a"), Mode::Binary, 1);
    Open(QStringLiteral("c:\\b"), Mode::Binary, 2);
    EXPECT_EQ(FreeFile(), 3);
    // With the argument 1 the search starts at 256, although 3 is free.
    EXPECT_EQ(FreeFile(1), 256);
    Close(1);
    // The gap is filled first: number 2 is still open, yet 1 is given and not 3.
    EXPECT_EQ(FreeFile(), 1);
}

// A file already open under one number opens again under another for
// Binary, Random and Input; Output and Append need it closed first.
TEST_F(FileNumbers, SecondNumberOnAnOpenFileFollowsItsMode)
{
    writeDisk(QStringLiteral("data.xy"), "0123456789");
    const struct {
        const char *what;
        Mode first;
        Mode second;
        int error;
    } rows[] = {
        {"binary beside binary", Mode::Binary, Mode::Binary, 0},
        {"random beside binary", Mode::Binary, Mode::Random, 0},
        {"input beside binary", Mode::Binary, Mode::Input, 0},
        {"binary beside output", Mode::Output, Mode::Binary, 0},
        {"input beside append", Mode::Append, Mode::Input, 0},
        {"output beside binary", Mode::Binary, Mode::Output, 55},
        {"append beside input", Mode::Input, Mode::Append, 55},
        {"output beside output", Mode::Output, Mode::Output, 55},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The length of 10 is for the rows that use Random; passing it in every row lets one call
        // serve them all.
        Open(QStringLiteral("c:\\data.xy"), row.first, 1, 10);
        EXPECT_EQ(errorOf([&] { Open(QStringLiteral("c:\\DATA.XY"), row.second, 2, 10); }), row.error);
        EXPECT_EQ(isOpen(2), row.error == 0);
        // Needs no test for the refused rows, since closing a number that is not open raises
        // nothing.
        Close(2);
        Close(1);
    }
}

TEST_F(FileNumbers, FailuresRaiseThePlatformErrors)
{
    writeDisk(QStringLiteral("empty.txt"), "");
    writeDisk(QStringLiteral("one.txt"), "x\r\n");
    QDir(drives.native(QString())).mkpath(QStringLiteral("full/inner"));
    // Numbers 9, 10 and 11 stay open through all the cases below: an Input file, a Random file
    // with records of 8 bytes and a Binary file opened for reading. Number 1 is left for the cases
    // to use.
    Open(QStringLiteral("c:\\one.txt"), Mode::Input, 9);
    // Takes the one line of the file, so that number 9 stands at its end for the case that reads
    // past it.
    LineInput(9);
    Open(QStringLiteral("c:\\random"), Mode::Random, 10, 8);
    Open(QStringLiteral("c:\\one.txt"), Mode::Binary, 11, 0, Lock::Shared, Access::Read);

    struct Case {
        const char *name;
        std::function<void()> statement;
        int error;
    };
    // A missing name in an existing folder is 53, while a missing folder on the way to it is 76. A
    // file in use gives different numbers by statement: 55 for Output, 75 for Kill and 70 for a
    // copy onto it.
    const QList<Case> cases = {
        {"input of a missing file", [] { Open(QStringLiteral("c:\\nofile.txt"), Mode::Input, 1); }, 53},
        {"input in a missing folder", [] { Open(QStringLiteral("c:\\nodir\\x.txt"), Mode::Input, 1); }, 76},
        {"random in a missing folder", [] { Open(QStringLiteral("c:\\nodir\\x"), Mode::Random, 1, 30); }, 76},
        {"output in a missing folder", [] { Open(QStringLiteral("c:\\nodir\\x"), Mode::Output, 1); }, 76},
        {"opening a folder", [] { Open(QStringLiteral("c:\\full"), Mode::Binary, 1); }, 75},
        {"line input past the end", [] { LineInput(9); }, 62},
        {"line input of an empty file",
         [] {
             // Opening an empty file succeeds; the read raises the error and leaves number 1 open
             // for the loop to close.
             Open(QStringLiteral("c:\\empty.txt"), Mode::Input, 1);
             LineInput(1);
         },
         62},
        {"number 0", [] { Open(QStringLiteral("c:\\a"), Mode::Binary, 0); }, 52},
        {"number 512", [] { Open(QStringLiteral("c:\\a"), Mode::Binary, 512); }, 52},
        {"number not open", [] { Get(3, 1, 2); }, 52},
        {"number already open", [] { Open(QStringLiteral("c:\\other"), Mode::Binary, 10); }, 55},
        {"output of a file open for input", [] { Open(QStringLiteral("c:\\one.txt"), Mode::Output, 1); }, 55},
        {"get from an input file", [] { Get(9, 1, 1); }, 54},
        {"print to a random file", [] { Print(10, QStringLiteral("x")); }, 54},
        {"line input from a random file", [] { LineInput(10); }, 54},
        {"record number 0 given as -1", [] { Get(10, -1); }, 63},
        {"seek to 0", [] { Seek(10, 0); }, 63},
        {"put longer than the record", [] { Put(10, 1, QByteArray(9, 'x')); }, 59},
        {"put to a file opened for reading", [] { Put(11, 1, QByteArray("y")); }, 75},
        {"kill a missing file", [] { Kill(QStringLiteral("c:\\nofile.txt")); }, 53},
        {"kill in a missing folder", [] { Kill(QStringLiteral("c:\\nodir\\x.txt")); }, 76},
        {"kill a pattern that matches nothing", [] { Kill(QStringLiteral("c:\\*.none")); }, 53},
        {"kill an open file", [] { Kill(QStringLiteral("c:\\random")); }, 75},
        {"copy of a missing file", [] { FileCopy(QStringLiteral("c:\\nofile"), QStringLiteral("c:\\b")); }, 53},
        {"copy onto an open file", [] { FileCopy(QStringLiteral("c:\\empty.txt"), QStringLiteral("c:\\random")); }, 70},
        {"copy onto itself", [] { FileCopy(QStringLiteral("c:\\empty.txt"), QStringLiteral("C:\\EMPTY.TXT")); }, 70},
        {"copy into a missing folder", [] { FileCopy(QStringLiteral("c:\\empty.txt"), QStringLiteral("c:\\nodir\\b")); }, 76},
        {"rename onto an existing file", [] { Name(QStringLiteral("c:\\empty.txt"), QStringLiteral("c:\\ONE.TXT")); }, 58},
        {"rename a missing file", [] { Name(QStringLiteral("c:\\nofile"), QStringLiteral("c:\\b")); }, 53},
        {"make an existing folder", [] { MkDir(QStringLiteral("c:\\FULL")); }, 75},
        {"make a folder in a missing folder", [] { MkDir(QStringLiteral("c:\\nodir\\sub")); }, 76},
        {"remove a folder that is not empty", [] { RmDir(QStringLiteral("c:\\full")); }, 75},
        {"remove a missing folder", [] { RmDir(QStringLiteral("c:\\nodir")); }, 76},
        {"length of a missing file", [] { FileLen(QStringLiteral("c:\\nofile")); }, 53},
        {"attributes of a missing file", [] { GetAttr(QStringLiteral("c:\\nofile")); }, 53},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.statement), c.error);
        // Later cases open number 1 too and would get 55 in place of their own error if it stayed
        // open.
        if (isOpen(1))
            Close(1);
    }
    EXPECT_EQ(errorOf([] { Close(200); }), 0);
}

} // namespace

namespace {

// A copy in blocks on a full disk (64 KB here), inside a whole write of the
// size given: the bytes noted are those of the whole write, not of a block.
TEST_F(FileNumbers, AFullDiskInAWholeWriteTellsTheWholeWrite)
{
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit cut = before;
    cut.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &cut), 0);
    int error = 0;
    {
        // The announced size is tied to the life of this object. The enclosing braces keep it
        // alive over the Open, the Puts, the Close and the Reset, and end it before the checks.
        const files::WholeWriteNeeds needs(30 * 1024 * 1024);
        try {
            Open(QStringLiteral("c:\\big.bin"), Mode::Binary, 1);
            // Eight blocks of 16 KiB make 128 KiB, twice the limit, so the data cannot fit even if
            // buffering delays the error until Close. The 30 MiB are announced and not written.
            for (int block = 0; block < 8; ++block)
                Put(1, 0, QByteArray(16 * 1024, 'b'));
            Close(1);
        } catch (const runtime::vberror &e) {
            error = e.number();
        }
        // The file that lost bytes is closed without a further error.
        errorOf([] { Reset(); });
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, 61);
    EXPECT_EQ(files::lastfullwrite(), 30 * 1024 * 1024);
    // The whole name is compared here, unlike in the Output test, because a Binary file is written
    // in place.
    EXPECT_EQ(QFileInfo(files::lastfullfile()).fileName(), QStringLiteral("big.bin"));
}

} // namespace
