/*
 * Converts between Windows-1252 bytes and text one unit at a time, decodeByte and encodeChar
 * sharing one table for 0x80 to 0x9F, which decode bypasses when no byte falls in that range.
 */
#include "platform/runtime/cp1252.h"

#include <algorithm>
#include <array>

namespace runtime::cp1252 {

namespace {

// Unicode code points of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar decodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

unsigned char encodeChar(QChar c)
{
    const char16_t u = c.unicode();
    // U+0080 to U+009F must not pass straight through: byte 0x80 is the euro sign, so U+0080 is
    // looked up below and, not being in the table, ends as '?'.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

// Outside 0x80 to 0x9F the code page is Latin-1, whose conversion is the
// library's fastest.
QString decode(QByteArrayView bytes)
{
    const auto outsideLatin1 = [](char b) {
        const auto byte = static_cast<unsigned char>(b);
        return byte >= 0x80 && byte <= 0x9F;
    };
    if (!bytes.isEmpty() && std::none_of(bytes.begin(), bytes.end(), outsideLatin1))
        return QString::fromLatin1(bytes);
    // The length is exact, since each byte gives one QChar; the loop must fill it all because the
    // buffer starts uninitialized.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes)
        *out++ = decodeByte(static_cast<unsigned char>(b));
    return text;
}

QByteArray encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // A character stored as a surrogate pair is two QChars, so it comes out as two question marks.
    for (const QChar c : text)
        bytes.append(static_cast<char>(encodeChar(c)));
    return bytes;
}

} // namespace runtime::cp1252
