#pragma once
// Little-endian packed values in byte buffers: the layout of the platform's
// records (Integer 16 bits, Long 32 bits, Single, Double, fixed-length strings
// of Windows-1252 bytes). Record codecs write and read fields one after the
// other through these, never by copying a struct.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace files {

// Stores the little-endian bytes of a 16-, 32- or 64-bit value at `at` and
// returns the place after them. For a buffer sized beforehand and filled
// record after record: appending field by field costs a call per field,
// which is most of the time of a large block of records.
template <typename T>
    requires(std::is_arithmetic_v<T> && (sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8))
inline char *pack(char *at, T value)
{
    using Bits = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                    std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
    const auto bits = std::bit_cast<Bits>(value);
    if constexpr (std::endian::native == std::endian::little) {
        // One store; the loop below is not always merged into one.
        std::memcpy(at, &bits, sizeof bits);
    } else {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            at[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    return at + sizeof(T);
}

// Appends packed values to a byte array.
class ByteWriter {
public:
    explicit ByteWriter(QByteArray &out) : out_(out) {}

    ByteWriter &i16(std::int16_t value);
    ByteWriter &i32(std::int32_t value);
    ByteWriter &f32(float value);
    ByteWriter &f64(double value);
    // Exactly length bytes: the Windows-1252 bytes of text, cut when longer,
    // padded with pad when shorter (a fixed-length string assigned a shorter
    // text holds trailing spaces).
    ByteWriter &fixedString(const QString &text, int length, char pad = ' ');
    ByteWriter &bytes(QByteArrayView data);

private:
    template <typename T>
    void put(T value);

    QByteArray &out_;
};

// Reads packed values one after the other from a byte buffer. Reading beyond
// the end of the buffer raises error 9: a codec that asks for more bytes than
// its record holds is a fault, not data.
//
// The reader keeps the bytes it reads (a QByteArray shares its data, so this
// costs no copy), so a reader made from a temporary, `ByteReader in(Get(1, 1,
// 24))`, stays valid for every later read, and a change to the caller's array
// after the reader was made does not show through it.
class ByteReader {
public:
    explicit ByteReader(QByteArray data, qsizetype offset = 0) : data_(std::move(data)), pos_(offset) {}

    std::int16_t i16();
    std::int32_t i32();
    float f32();
    double f64();
    // The length bytes as text, padding included (callers trim as they need).
    QString fixedString(int length);
    QByteArray bytes(int length);

    qsizetype position() const { return pos_; }
    void seek(qsizetype offset) { pos_ = offset; }

private:
    std::uint64_t takeUnsigned(int size);
    void require(qsizetype size) const;

    QByteArray data_;
    qsizetype pos_;
};

// The codec of a record type Rec with its length Rec::length and its own
// write(ByteWriter &, const Rec &) and read(ByteReader &, Rec &), found
// beside the record.

// The record's bytes, exactly Rec::length of them.
template <typename Rec>
QByteArray encode(const Rec &rec)
{
    QByteArray bytes;
    bytes.reserve(Rec::length);
    ByteWriter out(bytes);
    write(out, rec);
    return bytes;
}

// The record held by the first Rec::length bytes; fewer bytes is error 9.
template <typename Rec>
Rec decode(const QByteArray &bytes)
{
    ByteReader in(bytes);
    Rec rec;
    read(in, rec);
    return rec;
}

// The same from a view of a larger buffer (a whole file): only the record's
// own bytes are copied for the reader to keep.
template <typename Rec>
Rec decode(QByteArrayView bytes)
{
    return decode<Rec>(bytes.first(std::min<qsizetype>(Rec::length, bytes.size())).toByteArray());
}

} // namespace files
