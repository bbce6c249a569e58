// The three record types of the table files against bytes written by hand,
// so that a fault shared by encode and decode cannot pass.
#include "stats/regression/tables.h"
#include "tests/common/testenv.h"

#include <gtest/gtest.h>

namespace {

using namespace stats::regression;

// Takes ints so that values above 0x7F can be written plainly; the cast to char keeps their low
// eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// 1.5f = 0x3FC00000, -2.25f = 0xC0100000, 161.5f = 0x43218000.
TEST(TableRecords, StudentRecord)
{
    // Low byte first: 0x2C, 0x01 is 0x012C = 300, followed by the four bytes of the Single. The
    // values used are exact in binary, so plain equality holds.
    const QByteArray fixture = bytes({0x2C, 0x01, 0x00, 0x00, 0xC0, 0x3F});
    const studentrec rec = decode<studentrec>(fixture);
    EXPECT_EQ(rec.df, 300);
    EXPECT_EQ(rec.t, 1.5f);
    EXPECT_EQ(encode(rec), fixture);
    EXPECT_EQ(studentrec::length, fixture.size());
}

TEST(TableRecords, ChiSquareRecord)
{
    // 0xFFFF has to come back as -1, which shows that the degrees of freedom are a signed 16-bit
    // number.
    const QByteArray fixture = bytes({0xFF, 0xFF, 0x00, 0x00, 0x10, 0xC0, 0x00, 0x00, 0xC0, 0x3F});
    const chi2rec rec = decode<chi2rec>(fixture);
    EXPECT_EQ(rec.df, -1);
    EXPECT_EQ(rec.qlow, -2.25f);
    EXPECT_EQ(rec.qhigh, 1.5f);
    EXPECT_EQ(encode(rec), fixture);
}

TEST(TableRecords, FisherRecordDenominatorFirst)
{
    // 0x04B0 = 1200 and 0x0032 = 50 differ, so a swap of the two fields would show.
    const QByteArray fixture = bytes({0xB0, 0x04, 0x32, 0x00, 0x00, 0x80, 0x21, 0x43});
    const fisherrec rec = decode<fisherrec>(fixture);
    EXPECT_EQ(rec.dfden, 1200);
    EXPECT_EQ(rec.dfnum, 50);
    EXPECT_EQ(rec.fval, 161.5f);
    EXPECT_EQ(encode(rec), fixture);
}

TEST(TableRecords, ShortRecordIsAnErrorAndLeavesTheBufferAlone)
{
    studentrec rec{7, 2.0f};
    // Three bytes are enough for df but not for t. A read that stored each field as it arrived
    // would leave df at 1 before failing.
    files::ByteReader in(bytes({1, 0, 0}));
    EXPECT_EQ(testenv::errorOf([&] { read(in, rec); }), 9);
    EXPECT_EQ(rec.df, 7);
    EXPECT_EQ(rec.t, 2.0f);
}

TEST(TableAccessors, TablesNotReadAreAbsent)
{
    // The tables are shared state, so they are emptied here and the result does not depend on
    // tests that ran earlier.
    stattables = {};
    EXPECT_EQ(testenv::errorOf([] { studentat(1); }), 9);
    EXPECT_EQ(testenv::errorOf([] { chi2at(1); }), 9);
    EXPECT_EQ(testenv::errorOf([] { fisherat(1, 1); }), 9);
}

} // namespace
