#pragma once
// Unsigned 32-bit numbers in byte strings, least significant byte first: the
// lengths and sizes of the companion's picture files and the exchange's wire.
#include <QByteArray>
#include <QtEndian>

#include <cstdint>

namespace runtime {

inline void appendU32(QByteArray &out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The number at byte at of bytes; the four bytes must be there.
inline std::uint32_t readU32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

} // namespace runtime
