#pragma once
// Helpers of the data set tests: byte fixtures written by hand, field by
// field at their 1-based positions, independently of the codecs under test;
// the error a call raised; texts and bytes printed readably on failure.
#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"
#include "tests/common/testenv.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << bytes.size() << " bytes: " << bytes.toHex(' ').toStdString();
}

using testenv::errorOf;

// A record's bytes, put field by field at their positions; done() fails when
// a byte was never put, so that a field the offset table misses shows up.
class Fixture {
public:
    explicit Fixture(int length) : bytes_(length, '\0'), put_(length, false) {}

    // Bytes given in hexadecimal, in file order ("0302" is the Integer 515).
    Fixture &hex(int position, const char *digits) { return put(position, QByteArray::fromHex(digits)); }
    // Windows-1252 bytes, padded with blanks to width.
    Fixture &text(int position, const QByteArray &bytes, int width)
    {
        QByteArray padded = bytes;
        padded.resize(width, ' ');
        return put(position, padded);
    }
    Fixture &put(int position, const QByteArray &bytes)
    {
        if (position < 1 || position - 1 + bytes.size() > bytes_.size())
            ADD_FAILURE() << "field at " << position << " goes beyond the record";
        else {
            bytes_.replace(position - 1, bytes.size(), bytes);
            std::fill_n(put_.begin() + position - 1, bytes.size(), true);
        }
        return *this;
    }
    // The finished fixture; every byte must have been put.
    QByteArray done() const
    {
        const auto unset = std::find(put_.begin(), put_.end(), false);
        EXPECT_TRUE(unset == put_.end()) << "byte " << (unset - put_.begin() + 1) << " left unset";
        return bytes_;
    }

private:
    QByteArray bytes_;
    std::vector<bool> put_;
};

// Packed little-endian values appended by hand, for whole files built in a
// test without the codecs.
class HandBytes {
public:
    HandBytes &raw(const QByteArray &bytes)
    {
        data.append(bytes);
        return *this;
    }
    HandBytes &text(const QByteArray &bytes, int width)
    {
        QByteArray padded = bytes;
        padded.resize(width, ' ');
        return raw(padded);
    }
    HandBytes &i16(std::int16_t v) { return little(static_cast<std::uint16_t>(v), 2); }
    HandBytes &i32(std::int32_t v) { return little(static_cast<std::uint32_t>(v), 4); }
    HandBytes &f32(float v)
    {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        return little(u, 4);
    }
    HandBytes &f64(double v)
    {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        return little(u, 8);
    }
    HandBytes &fill(int count, char c)
    {
        data.append(QByteArray(count, c));
        return *this;
    }

    QByteArray data;

private:
    HandBytes &little(std::uint64_t v, int size)
    {
        for (int i = 0; i < size; ++i)
            data.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
};
