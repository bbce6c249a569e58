#pragma once
// The abscissa and ordinate of a 30-byte point record read and written in
// place in a block of records, for the passes that touch every point and
// change nothing else of the record.
#include <QByteArray>
#include <QtEndian>

#include <cstdint>

namespace editing::pointfields {

inline constexpr int RecordBytes = 30;
inline constexpr int XAt = 0;
inline constexpr int YAt = 8;

inline double get(const QByteArray &block, std::int64_t record, int at)
{
    return qFromLittleEndian<double>(block.constData() + record * RecordBytes + at);
}

inline void set(QByteArray &block, std::int64_t record, int at, double value)
{
    qToLittleEndian<double>(value, block.data() + record * RecordBytes + at);
}

} // namespace editing::pointfields
