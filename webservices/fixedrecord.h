#pragma once
// Records of fixed-width fields kept as the exact bytes of each field: the
// fields written one after the other, and read back from the first bytes of
// a record (a shorter one reads as zero bytes past its end).
#include "platform/files/bytes.h"

#include <QByteArray>

#include <cstddef>

namespace webservices {

template <class Rec, class Field, std::size_t N> QByteArray encodefields(const Rec &rec, const Field (&fields)[N])
{
    QByteArray out;
    files::ByteWriter writer(out);
    for (const Field &field : fields) {
        QByteArray bytes = rec.*field.member;
        bytes.resize(field.width, '\0');
        writer.bytes(bytes);
    }
    return out;
}

template <class Rec, class Field, std::size_t N>
Rec decodefields(const QByteArray &bytes, int length, const Field (&fields)[N])
{
    QByteArray whole = bytes.left(length);
    whole.resize(length, '\0');
    files::ByteReader reader(whole);
    Rec rec;
    for (const Field &field : fields)
        rec.*field.member = reader.bytes(field.width);
    return rec;
}

} // namespace webservices
