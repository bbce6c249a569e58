// The block reader of point records: each field read where the record's
// offset table puts it (a record written by hand, field by field), and the
// records of a main file given in order across the blocks from a running
// number or a byte position, with the reads a block at a time.
#include "dataset/pointblocks.h"

#include "dataset/layout.h"
#include "platform/files/filenum.h"
#include "platform/runtime/vberror.h"
#include "tests/dataset/handsets.h"
#include "tests/dataset/helpers.h"

#include <QFile>

#include <vector>

using namespace dataset;

namespace {

TEST(PointBytes, ReadsEachFieldAtItsOffset)
{
    const QByteArray bytes = Fixture(pointrec::length)
                                 .hex(1, "000000000000f83f")   // 1.5
                                 .hex(9, "00000000000024c0")   // -10
                                 .hex(17, "0302")              // 515
                                 .hex(19, "40e20100")          // 123456
                                 .text(23, "3", 1)
                                 .text(24, "cpa", 3)
                                 .text(27, "", 4)
                                 .done();
    const PointBytes record(bytes.constData());
    EXPECT_EQ(record.x(), 1.5);
    EXPECT_EQ(record.y(), -10.0);
    EXPECT_EQ(record.curve(), 515);
    EXPECT_EQ(record.point(), 123456);
    EXPECT_EQ(record.code(), '3');
    EXPECT_EQ(record.codedigit(), 3);
    EXPECT_EQ(record.indicator(0), 'c');
    EXPECT_EQ(record.indicator(1), 'p');
    EXPECT_EQ(record.indicator(2), 'a');
    // The record's own codec agrees with the offsets.
    const pointrec decoded = decode<pointrec>(bytes);
    EXPECT_EQ(decoded.x, record.x());
    EXPECT_EQ(decoded.y, record.y());
    EXPECT_EQ(decoded.curve, record.curve());
    EXPECT_EQ(decoded.point, record.point());
    EXPECT_EQ(decoded.filtercode, QString(QLatin1Char(record.code())));
}

TEST(PointBytes, TheCodeDigitIsZeroForAnythingButADigit)
{
    const struct {
        char code;
        int digit;
    } cases[] = {{'0', 0}, {'1', 1}, {'7', 7}, {'9', 9}, {' ', 0}, {'o', 0}, {'a', 0}, {'\0', 0}, {'/', 0}, {':', 0}};
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string("code ") + row.code);
        QByteArray bytes(pointrec::length, '\0');
        bytes[pointfield::Code] = row.code;
        EXPECT_EQ(PointBytes(bytes.constData()).codedigit(), row.digit);
    }
}

class PointBlockReaderTest : public DataSetTest {
protected:
    static constexpr std::int16_t Curves = 2;
    static constexpr int Points = 10;

    // A main file of two curve records and ten points, point k at x = k,
    // y = -k, curve 1 or 2, and its marker after them.
    QString make()
    {
        QByteArray bytes(pointpos(Curves, 1) - 1, 'h');
        for (int k = 1; k <= Points; ++k) {
            pointrec p;
            p.x = k;
            p.y = -k;
            p.curve = std::int16_t(k <= 6 ? 1 : 2);
            p.point = k <= 6 ? k : k - 6;
            p.filtercode = QString::number(k % 8);
            bytes += encode(p);
        }
        bytes += "C3";
        const QString file = path(QStringLiteral("set.xy"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    void open() { files::Open(make(), files::Mode::Binary, 1); }
    void TearDown() override
    {
        files::Close(1);
        DataSetTest::TearDown();
    }
};

// Blocks of three over records 2..9: every record in order, a new block
// read at the first, fourth and seventh, the count left going down.
TEST_F(PointBlockReaderTest, GivesTheRecordsInOrderABlockAtATime)
{
    open();
    for (bool byposition : {false, true}) {
        SCOPED_TRACE(byposition ? "from a byte position" : "from a running number");
        PointBlockReader reader = byposition ? PointBlockReader::fromPosition(1, pointpos(Curves, 2), 8, 3)
                                             : PointBlockReader::fromRecord(1, Curves, 2, 8, 3);
        std::vector<int> started;
        for (int k = 2; k <= 9; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(reader.left(), 10 - k);
            const PointBytes record = reader.next();
            EXPECT_EQ(record.x(), k);
            EXPECT_EQ(record.y(), -k);
            EXPECT_EQ(record.curve(), k <= 6 ? 1 : 2);
            EXPECT_EQ(record.point(), k <= 6 ? k : k - 6);
            EXPECT_EQ(record.codedigit(), k % 8);
            if (reader.startedblock())
                started.push_back(k);
        }
        EXPECT_EQ(started, (std::vector<int>{2, 5, 8}));
        EXPECT_TRUE(reader.atEnd());
    }
}

// Past its count the reader gives records of zero bytes, as the bytes past
// a file's end read; the count itself is read even when the file ends
// within the last block.
TEST_F(PointBlockReaderTest, PastItsCountARecordIsZeroBytes)
{
    open();
    PointBlockReader reader = PointBlockReader::fromRecord(1, Curves, 9, 3, 8);
    EXPECT_EQ(reader.next().x(), 9);
    EXPECT_EQ(reader.next().x(), 10);
    const PointBytes beyondfile = reader.next();
    EXPECT_EQ(QByteArray(beyondfile.bytes(), pointrec::length), QByteArray("C3") + QByteArray(28, '\0'));
    EXPECT_TRUE(reader.atEnd());
    const PointBytes pastcount = reader.next();
    EXPECT_EQ(pastcount.x(), 0);
    EXPECT_EQ(pastcount.curve(), 0);
    EXPECT_EQ(pastcount.code(), '\0');
    EXPECT_TRUE(reader.atEnd());
    // A negative count reads nothing.
    EXPECT_TRUE(PointBlockReader::fromRecord(1, Curves, 1, -4).atEnd());
}

// The running-number mode keeps pointpos's overflow check: a set of more
// curves than an Integer of 62-byte records holds is error 6 at the read.
TEST_F(PointBlockReaderTest, ARunningNumberPastTheLayoutsRangeIsErrorSix)
{
    open();
    PointBlockReader reader = PointBlockReader::fromRecord(1, 600, 1, 1);
    EXPECT_EQ(errorOf([&] { reader.next(); }), runtime::err::Overflow);
}

// The reader of a file by its path opens a number of its own and closes it
// with itself, leaving the numbers of the caller alone.
TEST_F(PointBlockReaderTest, AReaderOfAPathClosesItsOwnNumber)
{
    const QString file = make();
    const int number = files::FreeFile();
    {
        PointBlockReader reader = PointBlockReader::openShared(file, pointpos(Curves, 1), Points);
        EXPECT_TRUE(files::isOpen(number));
        for (int k = 1; k <= Points; ++k)
            EXPECT_EQ(reader.next().x(), k);
    }
    EXPECT_FALSE(files::isOpen(number));
}

} // namespace
