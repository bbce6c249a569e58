#pragma once
// The Western code page (Windows-1252): the only way bytes of records and
// files become texts and back. Bytes 0x80 to 0x9F are not Latin-1: 0x80 is the
// euro sign, 0x9C the oe ligature, and so on.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace runtime::cp1252 {

// Text of the bytes; the five bytes without a character (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control characters of the same code.
QString decode(QByteArrayView bytes);
QChar decodeByte(unsigned char byte);

// Bytes of the text; a character outside the code page becomes '?'.
QByteArray encode(const QString &text);
unsigned char encodeChar(QChar c);

} // namespace runtime::cp1252
