/*
 * Serves point records one block at a time from memory. A reader starts with nothing held, so the
 * first next() or take() calls fill(), which loads a block and resets the read index; later calls
 * go to the file again only once that block is used up. Blocks are located either by running
 * record number or by byte position, and the choice is fixed at construction.
 */
#include "dataset/pointblocks.h"

#include "dataset/layout.h"
#include "platform/files/filenum.h"

#include <algorithm>

namespace dataset {

PointBlockReader::PointBlockReader(int file, std::int64_t count, std::int32_t blockRecords)
    : file_(file), remaining_(std::max<std::int64_t>(count, 0)), blockrecords_(std::max<std::int32_t>(blockRecords, 1))
{
}

PointBlockReader PointBlockReader::fromRecord(int file, std::int16_t ncurves, std::int32_t first, std::int64_t count,
                                              std::int32_t blockRecords)
{
    PointBlockReader reader(file, count, blockRecords);
    // Clamped to 0 because a negative ncurves_ would switch fill() to byte-position mode.
    reader.ncurves_ = std::max<std::int16_t>(ncurves, 0);
    reader.nextrecord_ = first;
    return reader;
}

PointBlockReader PointBlockReader::fromPosition(int file, qint64 position, std::int64_t count,
                                                std::int32_t blockRecords)
{
    PointBlockReader reader(file, count, blockRecords);
    reader.position_ = position;
    return reader;
}

PointBlockReader PointBlockReader::openShared(const QString &path, qint64 position, std::int64_t count,
                                              std::int32_t blockRecords)
{
    const int number = files::FreeFile();
    files::Open(path, files::Mode::Binary, number, 0, files::Lock::Shared, files::Access::Read);
    PointBlockReader reader = fromPosition(number, position, count, blockRecords);
    reader.ownsfile_ = true;
    return reader;
}

PointBlockReader::PointBlockReader(PointBlockReader &&other) noexcept
    : file_(other.file_), ownsfile_(other.ownsfile_), ncurves_(other.ncurves_), nextrecord_(other.nextrecord_),
      position_(other.position_), remaining_(other.remaining_), blockrecords_(other.blockrecords_),
      buffer_(std::move(other.buffer_)), held_(other.held_), at_(other.at_), startedblock_(other.startedblock_)
{
    // Ownership of the file number passes to the new reader, so the file is closed just once.
    other.ownsfile_ = false;
}

PointBlockReader::~PointBlockReader()
{
    if (ownsfile_)
        files::Close(file_);
}

void PointBlockReader::fill()
{
    // The last block may be short: a count of 20000 with blocks of 8192 reads 8192, 8192, then
    // 3616 records.
    const std::int64_t records = std::min<std::int64_t>(remaining_, blockrecords_);
    if (records <= 0) {
        // Past the count: a record of zero bytes, as past the file's end.
        buffer_.fill('\0', pointrec::length);
        held_ = 1;
        at_ = 0;
        return;
    }
    const qint64 position = ncurves_ >= 0 ? pointpos(ncurves_, nextrecord_) : position_;
    // resize keeps the buffer's capacity: after the first block no
    // allocation.
    buffer_.resize(qsizetype(records) * pointrec::length);
    files::Get(file_, position, buffer_);
    // The counters advance only after the read, so if Get throws, the next call tries the same
    // block again.
    position_ = position + buffer_.size();
    nextrecord_ += std::int32_t(records);
    remaining_ -= records;
    held_ = int(records);
    at_ = 0;
}

} // namespace dataset
