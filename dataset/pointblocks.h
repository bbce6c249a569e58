#pragma once
// The point records of a main file read in large blocks: every walk over
// the points reads a block of records with one file access and decodes the
// fields it needs straight from the bytes, never one positioned 30-byte
// read per point and never a whole pointrec with its strings.
#include "dataset/records.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstdint>

namespace dataset {

// Where the fields of a point record lie in its 30 bytes (the order of
// write(ByteWriter &, const pointrec &)).
namespace pointfield {
inline constexpr int X = 0;          // double
inline constexpr int Y = 8;          // double
inline constexpr int Curve = 16;     // Integer
inline constexpr int Point = 18;     // Long
inline constexpr int Code = 22;      // String*1, the filter code
inline constexpr int Indicator = 23; // String*3, the check's marks
inline constexpr int Spare = 26;     // String*4
} // namespace pointfield
static_assert(pointfield::Spare + 4 == pointrec::length);

// One point record's bytes, read where they lie.
class PointBytes {
public:
    explicit PointBytes(const char *bytes) : bytes_(bytes) {}

    double x() const { return qFromLittleEndian<double>(bytes_ + pointfield::X); }
    double y() const { return qFromLittleEndian<double>(bytes_ + pointfield::Y); }
    std::int16_t curve() const { return qFromLittleEndian<std::int16_t>(bytes_ + pointfield::Curve); }
    std::int32_t point() const { return qFromLittleEndian<std::int32_t>(bytes_ + pointfield::Point); }
    // The filter code's byte: '0'..'7', 'o' or a blank.
    char code() const { return bytes_[pointfield::Code]; }
    // The filter code as a number: its digit, 0 for a blank or a letter.
    std::int16_t codedigit() const
    {
        const char c = code();
        return c >= '0' && c <= '9' ? std::int16_t(c - '0') : std::int16_t(0);
    }
    // Byte i (0..2) of the indicator.
    char indicator(int i) const { return bytes_[pointfield::Indicator + i]; }
    // The record's 30 bytes.
    const char *bytes() const { return bytes_; }

private:
    const char *bytes_;
};

// count point records in file order from one place of an open binary file,
// read blockRecords at a time. What lies beyond the end of the file reads
// as zero bytes, as Get gives it.
class PointBlockReader {
public:
    static constexpr std::int32_t DefaultBlock = 8192;

    // From running number first (from 1) of a set of ncurves curves: each
    // block's place is pointpos of its first record, with its overflow
    // checks (error 6).
    static PointBlockReader fromRecord(int file, std::int16_t ncurves, std::int32_t first, std::int64_t count,
                                       std::int32_t blockRecords = DefaultBlock);
    // From byte position (from 1) on, the blocks following one another.
    static PointBlockReader fromPosition(int file, qint64 position, std::int64_t count,
                                         std::int32_t blockRecords = DefaultBlock);
    // The same on the file at path, opened for shared reading on a free
    // number of the reader's own and closed with it.
    static PointBlockReader openShared(const QString &path, qint64 position, std::int64_t count,
                                       std::int32_t blockRecords = DefaultBlock);

    PointBlockReader(PointBlockReader &&other) noexcept;
    PointBlockReader &operator=(PointBlockReader &&) = delete;
    PointBlockReader(const PointBlockReader &) = delete;
    PointBlockReader &operator=(const PointBlockReader &) = delete;
    ~PointBlockReader();

    // The next record; past the count, a record of zero bytes.
    PointBytes next()
    {
        startedblock_ = at_ >= held_;
        if (startedblock_)
            fill();
        return PointBytes(buffer_.constData() + qsizetype(at_++) * pointrec::length);
    }
    // The next records at once, up to `most` of them from the block held
    // (read first when it is used up): count records of pointrec::length
    // bytes one after another, as as many next() calls would give them.
    const char *take(std::int32_t most, std::int32_t &count)
    {
        startedblock_ = at_ >= held_;
        if (startedblock_)
            fill();
        count = std::min(most, held_ - at_);
        const char *bytes = buffer_.constData() + qsizetype(at_) * pointrec::length;
        at_ += count;
        return bytes;
    }
    // True when the last next() read a new block from the file: the place
    // for what a walk does once a block (a check of the cancel key).
    bool startedblock() const { return startedblock_; }
    // Records not yet given by next().
    std::int64_t left() const { return remaining_ + (held_ - at_); }
    bool atEnd() const { return left() == 0; }

private:
    PointBlockReader(int file, std::int64_t count, std::int32_t blockRecords);
    void fill();

    int file_ = 0;
    bool ownsfile_ = false;
    // Running-number mode: ncurves_ >= 0 and nextrecord_ the running number
    // of the next block; otherwise position_ is its byte position.
    std::int16_t ncurves_ = -1;
    std::int32_t nextrecord_ = 0;
    qint64 position_ = 0;
    std::int64_t remaining_ = 0;  // records not yet read from the file
    std::int32_t blockrecords_ = DefaultBlock;
    QByteArray buffer_;
    int held_ = 0;
    int at_ = 0;
    bool startedblock_ = false;
};

} // namespace dataset
