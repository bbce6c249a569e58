#include "platform/files/bytes.h"

#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"

namespace files {

// The value's bytes are laid out first and appended in one piece: an append
// per byte cost more than the rest of a record's encoding.
template <typename T>
void ByteWriter::put(T value)
{
    char packed[sizeof(T)];
    pack(packed, value);
    out_.append(packed, qsizetype(sizeof(T)));
}

ByteWriter &ByteWriter::i16(std::int16_t value)
{
    put(value);
    return *this;
}

ByteWriter &ByteWriter::i32(std::int32_t value)
{
    put(value);
    return *this;
}

ByteWriter &ByteWriter::f32(float value)
{
    put(value);
    return *this;
}

ByteWriter &ByteWriter::f64(double value)
{
    put(value);
    return *this;
}

ByteWriter &ByteWriter::fixedString(const QString &text, int length, char pad)
{
    QByteArray encoded = runtime::cp1252::encode(text.left(length));
    encoded.resize(length, pad);
    out_.append(encoded);
    return *this;
}

ByteWriter &ByteWriter::bytes(QByteArrayView data)
{
    out_.append(data);
    return *this;
}

void ByteReader::require(qsizetype size) const
{
    if (size < 0 || pos_ < 0 || pos_ + size > data_.size())
        runtime::raise(runtime::err::SubscriptOutOfRange);
}

std::uint64_t ByteReader::takeUnsigned(int size)
{
    require(size);
    // Through constData(): indexing the non-const array would detach it from
    // the caller's and copy the whole buffer.
    const char *bytes = data_.constData() + pos_;
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    pos_ += size;
    return value;
}

std::int16_t ByteReader::i16()
{
    return static_cast<std::int16_t>(takeUnsigned(2));
}

std::int32_t ByteReader::i32()
{
    return static_cast<std::int32_t>(takeUnsigned(4));
}

float ByteReader::f32()
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(takeUnsigned(4)));
}

double ByteReader::f64()
{
    return std::bit_cast<double>(takeUnsigned(8));
}

QString ByteReader::fixedString(int length)
{
    return runtime::cp1252::decode(bytes(length));
}

QByteArray ByteReader::bytes(int length)
{
    require(length);
    QByteArray out = data_.sliced(pos_, length);
    pos_ += length;
    return out;
}

} // namespace files
