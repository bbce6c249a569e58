#include "platform/files/bytes.h"
#include "tests/common/testenv.h"

#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

namespace {

using namespace files;

// A record of distinct values, returned by value so that a caller holding a
// reader made from it holds the only thing keeping the bytes alive.
QByteArray packedRecord()
{
    QByteArray bytes;
    ByteWriter(bytes).i16(-2).i32(0x01020304).f32(1.5f).f64(-0.25).fixedString(QStringLiteral("Aé€"), 6);
    return bytes;
}

TEST(ByteReader, MadeFromATemporaryKeepsItsBytesAcrossReads)
{
    ByteReader in(packedRecord());
    // Other arrays of the same size allocated now would take the freed bytes
    // of a reader that only viewed its temporary.
    const QByteArray other(24, '\xAA');
    EXPECT_EQ(in.i16(), -2);
    EXPECT_EQ(in.i32(), 0x01020304);
    EXPECT_EQ(in.f32(), 1.5f);
    EXPECT_EQ(in.f64(), -0.25);
    EXPECT_EQ(in.fixedString(6), QStringLiteral("Aé€   "));
    EXPECT_EQ(in.position(), 24);
    EXPECT_EQ(other.size(), 24);
}

TEST(ByteReader, LaterChangesToTheCallersArrayDoNotShowThrough)
{
    QByteArray bytes = packedRecord();
    ByteReader in(bytes, 2);
    bytes[2] = '\x7F';
    bytes.truncate(4);
    EXPECT_EQ(in.i32(), 0x01020304);
    EXPECT_EQ(in.f32(), 1.5f);
}

TEST(ByteReader, ReadingPastTheEndIsError9AndLeavesThePositionAlone)
{
    ByteReader in(packedRecord(), 20);
    EXPECT_EQ(testenv::errorOf([&] { in.f64(); }), 9);
    EXPECT_EQ(in.position(), 20);
    EXPECT_EQ(in.bytes(4), QByteArray("\x80   ", 4)); // "€" in Windows-1252, then the padding
    EXPECT_EQ(testenv::errorOf([&] { in.i16(); }), 9);
}

} // namespace
