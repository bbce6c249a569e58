#include "platform/files/filenum.h"

#include "platform/files/fullwrite.h"
#include "platform/files/internal.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace err = runtime::err;

namespace {

constexpr qint64 BlockSize = 64 * 1024;
constexpr int MaxRecordLength = 32767;

struct FileKey {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileKey &) const = default;
};

// One open number: the descriptor, the current position and two block
// buffers. The read cache always shows the file as this number wrote it:
// writes that overlap it are copied into it, and it is refilled only after
// the pending writes went to disk.
class OpenFile {
public:
    OpenFile(int fd, QString nativePath, Mode mode, int recordLength, bool canRead, bool canWrite)
        : fd_(fd), nativePath_(std::move(nativePath)), mode_(mode), recordLength_(recordLength),
          canRead_(canRead), canWrite_(canWrite)
    {
        struct stat info {};
        ::fstat(fd_, &info);
        key_ = {info.st_dev, info.st_ino};
        size_ = info.st_size;
    }

    ~OpenFile()
    {
        if (fd_ < 0)
            return;
        try {
            flushWrites();
        } catch (const runtime::vberror &) {
            // Nobody is left to hear about it at program end; a new file
            // that did not take all its bytes must not replace the target.
            dropNewFile();
            return;
        }
        if (writeFailed_) {
            dropNewFile();
            return;
        }
        ::close(fd_);
        fd_ = -1;
        if (!newFile_.isEmpty() && !files::replacefile(newFile_, nativePath_))
            ::unlink(QFile::encodeName(newFile_).constData());
        releaseGuard();
    }

    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    void releaseGuard()
    {
        if (guard_ >= 0)
            ::close(guard_);
        guard_ = -1;
    }

    // Flushes and closes; the descriptor is released even when the flush
    // fails, and a new file written beside the target then goes (the
    // target stays as it was).
    void close()
    {
        try {
            flushWrites();
        } catch (...) {
            dropNewFile();
            throw;
        }
        // A write that failed before was told then; what the new file holds
        // is not the whole text.
        if (writeFailed_ && !newFile_.isEmpty()) {
            dropNewFile();
            return;
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            const int error = errno;
            dropNewFile();
            internal::raiseOsError(error, nativePath_, err::DeviceIO);
        }
        if (newFile_.isEmpty())
            return;
        const QString written = std::exchange(newFile_, QString());
        const bool replaced = files::replacefile(written, nativePath_);
        const int error = errno;
        releaseGuard();
        if (!replaced) {
            ::unlink(QFile::encodeName(written).constData());
            internal::raiseOsError(error, nativePath_, err::DeviceIO);
        }
    }

    // Output writes into the new file newFile, beside the file of this
    // number, and puts it in that file's place when closed. guard is the
    // file itself opened for writing when it exists (-1 otherwise): it holds
    // the sharing lock and gives this number the file's identity, so the
    // rules on files open twice see the file and not the new one.
    void replaceAtClose(const QString &newFile, int guard)
    {
        newFile_ = newFile;
        guard_ = guard;
        if (guard_ < 0)
            return;
        struct stat info {};
        ::fstat(guard_, &info);
        key_ = {info.st_dev, info.st_ino};
    }

    // An open that failed after the new file was made: the file goes, the
    // target stays as it was.
    void dropNewFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        if (!newFile_.isEmpty())
            ::unlink(QFile::encodeName(newFile_).constData());
        newFile_.clear();
        releaseGuard();
    }

    int lockDescriptor() const { return guard_ >= 0 ? guard_ : fd_; }

    Mode mode() const { return mode_; }
    int recordLength() const { return recordLength_; }
    bool canRead() const { return canRead_; }
    bool canWrite() const { return canWrite_; }
    const FileKey &key() const { return key_; }
    const QString &path() const { return nativePath_; }
    qint64 size() const { return size_; }

    qint64 position = 0;
    bool pastEnd = false;
    bool hasPeers = false;
    // The last line read whose bytes could not stay in the cache.
    QByteArray keptLine;

    void refreshSize()
    {
        struct stat info {};
        if (::fstat(fd_, &info) != 0)
            internal::raiseOsError(errno, nativePath_, err::DeviceIO);
        size_ = std::max<qint64>(info.st_size, pendingLength_ > 0 ? pendingStart_ + pendingLength_ : 0);
    }

    // Reads n bytes at pos into dest; bytes beyond the end become zeros.
    // Returns how many bytes came from the file.
    qint64 read(qint64 pos, char *dest, qint64 n)
    {
        qint64 available = std::clamp<qint64>(size_ - pos, 0, n);
        if (available < n) {
            refreshSize();
            available = std::clamp<qint64>(size_ - pos, 0, n);
            std::memset(dest + available, 0, n - available);
        }
        if (available == 0)
            return 0;
        if (pos >= cacheStart_ && pos + available <= cacheStart_ + cacheLength_) {
            std::memcpy(dest, cache_.data() + (pos - cacheStart_), available);
            return available;
        }
        flushWrites();
        if (available >= BlockSize)
            return readFromDisk(pos, dest, available, n);
        fillCache(pos);
        const qint64 got = std::min(available, cacheLength_);
        std::memcpy(dest, cache_.data(), got);
        std::memset(dest + got, 0, n - got);
        return got;
    }

    // The byte at pos, or -1 at or beyond the end of the file.
    int byteAt(qint64 pos)
    {
        if (pos >= cacheStart_ && pos < cacheStart_ + cacheLength_)
            return static_cast<unsigned char>(cache_[pos - cacheStart_]);
        char byte = 0;
        return read(pos, &byte, 1) == 1 ? static_cast<unsigned char>(byte) : -1;
    }

    // The cached bytes from pos to the end of the cache, filling the cache
    // from pos first when pos lies outside it; empty at or beyond the end of
    // the file. The view lasts until the next read of this number.
    QByteArrayView cachedFrom(qint64 pos)
    {
        if (!isCached(pos) && byteAt(pos) < 0)
            return {};
        return {cache_.data() + (pos - cacheStart_), cacheStart_ + cacheLength_ - pos};
    }

    bool isCached(qint64 pos) const { return pos >= cacheStart_ && pos < cacheStart_ + cacheLength_; }

    void write(qint64 pos, const char *src, qint64 n)
    {
        if (pendingLength_ > 0 &&
            (pos != pendingStart_ + pendingLength_ || pendingLength_ + n > BlockSize))
            flushWrites();
        if (n >= BlockSize) {
            writeToDisk(pos, src, n);
        } else {
            if (pending_.empty())
                pending_.resize(BlockSize);
            if (pendingLength_ == 0)
                pendingStart_ = pos;
            std::memcpy(pending_.data() + pendingLength_, src, n);
            pendingLength_ += n;
        }
        copyIntoCache(pos, src, n);
        size_ = std::max(size_, pos + n);
    }

    void flushWrites()
    {
        if (pendingLength_ == 0)
            return;
        const qint64 length = pendingLength_;
        pendingLength_ = 0;
        writeToDisk(pendingStart_, pending_.data(), length);
    }

    void dropCache() { cacheLength_ = 0; }

private:
    void fillCache(qint64 pos)
    {
        if (cache_.empty())
            cache_.resize(BlockSize);
        cacheStart_ = pos;
        cacheLength_ = 0;
        cacheLength_ = readFromDisk(pos, cache_.data(), BlockSize, 0);
    }

    // Reads up to n bytes; zero-fills up to fill bytes past what was read.
    qint64 readFromDisk(qint64 pos, char *dest, qint64 n, qint64 fill)
    {
        qint64 done = 0;
        while (done < n) {
            const ssize_t got = internal::uninterrupted(
                [&] { return ::pread(fd_, dest + done, n - done, pos + done); }, nativePath_);
            if (got == 0)
                break;
            done += got;
        }
        if (fill > done)
            std::memset(dest + done, 0, fill - done);
        return done;
    }

    void writeToDisk(qint64 pos, const char *src, qint64 n)
    {
        qint64 done = 0;
        try {
            while (done < n) {
                const ssize_t put = internal::uninterrupted(
                    [&] { return ::pwrite(fd_, src + done, n - done, pos + done); }, nativePath_, n);
                if (put == 0) {
                    notefullwrite(n, nativePath_);
                    runtime::raise(err::DiskFull);
                }
                done += put;
            }
        } catch (...) {
            writeFailed_ = true;
            throw;
        }
    }

    void copyIntoCache(qint64 pos, const char *src, qint64 n)
    {
        const qint64 from = std::max(pos, cacheStart_);
        const qint64 to = std::min(pos + n, cacheStart_ + cacheLength_);
        if (from < to)
            std::memcpy(cache_.data() + (from - cacheStart_), src + (from - pos), to - from);
    }

    int fd_;
    QString nativePath_;
    Mode mode_;
    int recordLength_;
    bool canRead_;
    bool canWrite_;
    FileKey key_;
    qint64 size_ = 0;
    QString newFile_;  // Output: what is written, renamed over the file at close
    bool writeFailed_ = false;  // a write lost bytes: the new file never replaces the file
    int guard_ = -1;

    std::vector<char> cache_;
    qint64 cacheStart_ = 0;
    qint64 cacheLength_ = 0;
    std::vector<char> pending_;
    qint64 pendingStart_ = 0;
    qint64 pendingLength_ = 0;
};

using FileTable = std::array<std::unique_ptr<OpenFile>, MaxFileNumber + 1>;

FileTable &table()
{
    static FileTable files;
    return files;
}

void checkNumber(int number)
{
    if (number < 1 || number > MaxFileNumber)
        runtime::raise(err::BadFileNameOrNumber);
}

OpenFile &openFile(int number)
{
    checkNumber(number);
    OpenFile *file = table()[number].get();
    if (!file)
        runtime::raise(err::BadFileNameOrNumber);
    return *file;
}

// Two numbers open on one file each keep buffers; before one of them reads
// or writes, the others hand their pending writes to the disk and forget
// what they cached, so that every number sees what the others wrote.
void syncPeers(const OpenFile &self)
{
    if (!self.hasPeers)
        return;
    for (auto &other : table()) {
        if (other && other.get() != &self && other->key() == self.key()) {
            other->flushWrites();
            other->dropCache();
        }
    }
}

void updatePeers(const FileKey &key)
{
    int count = 0;
    for (const auto &file : table())
        count += file && file->key() == key;
    for (auto &file : table()) {
        if (file && file->key() == key)
            file->hasPeers = count > 1;
    }
}

OpenFile &fileInMode(int number, std::initializer_list<Mode> modes)
{
    OpenFile &file = openFile(number);
    if (std::find(modes.begin(), modes.end(), file.mode()) == modes.end())
        runtime::raise(err::BadFileMode);
    syncPeers(file);
    return file;
}

struct AccessTry {
    bool read;
    bool write;
};

std::vector<AccessTry> accessTries(Mode mode, Access access)
{
    switch (mode) {
    case Mode::Input:
        return {{true, false}};
    case Mode::Output:
    case Mode::Append:
        return {{false, true}};
    case Mode::Random:
    case Mode::Binary:
        break;
    }
    switch (access) {
    case Access::Read:
        return {{true, false}};
    case Access::Write:
        return {{false, true}};
    case Access::ReadWrite:
        return {{true, true}};
    case Access::Default:
        break;
    }
    return {{true, true}, {true, false}, {false, true}};
}

int openDescriptor(const QString &nativePath, const std::vector<AccessTry> &tries, AccessTry &granted)
{
    const QByteArray encoded = QFile::encodeName(nativePath);
    int lastError = 0;
    for (const AccessTry &access : tries) {
        int flags = O_CLOEXEC;
        flags |= access.read && access.write ? O_RDWR : access.write ? O_WRONLY : O_RDONLY;
        if (access.write)
            flags |= O_CREAT;
        const int fd = ::open(encoded.constData(), flags, 0666);
        if (fd >= 0) {
            granted = access;
            return fd;
        }
        lastError = errno;
        if (lastError != EACCES && lastError != EROFS)
            break;
    }
    internal::raiseOsError(lastError, nativePath, err::PathFileAccess);
}

void refuseDirectory(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        runtime::raise(err::PathFileAccess);
    }
}

// The platform's rule for a file already open under another number: Binary,
// Random and Input may open it again; Output and Append must have it closed
// first (55).
void refuseSecondSequentialOpen(const OpenFile &candidate)
{
    if (candidate.mode() != Mode::Output && candidate.mode() != Mode::Append)
        return;
    for (const auto &file : table()) {
        if (file && (file->key() == candidate.key() || file->path() == candidate.path()))
            runtime::raise(err::FileAlreadyOpen);
    }
}

// The sharing lock: every open that writes holds a shared lock, an open with
// LockWrite holds the exclusive one. The locks belong to the open file, not
// to the process, so they also part two numbers of this program.
void takeLock(int fd, bool writes, Lock lock)
{
    int operation = 0;
    if (lock == Lock::LockWrite)
        operation = LOCK_EX;
    else if (writes)
        operation = LOCK_SH;
    else
        return;
    while (::flock(fd, operation | LOCK_NB) != 0) {
        if (errno != EINTR)
            runtime::raise(err::PermissionDenied);
    }
}

// Input # fields end at a comma or at the end of the line.
bool isLineEnd(int byte)
{
    return byte == '\r' || byte == '\n';
}

void skipBlanks(OpenFile &file)
{
    for (int byte = file.byteAt(file.position); byte == ' ' || byte == '\t';
         byte = file.byteAt(file.position))
        ++file.position;
}

// Consumes what ends a field: blanks, then one comma or one line end.
void skipDelimiter(OpenFile &file)
{
    skipBlanks(file);
    const int byte = file.byteAt(file.position);
    if (byte == ',') {
        ++file.position;
    } else if (byte == '\r') {
        ++file.position;
        if (file.byteAt(file.position) == '\n')
            ++file.position;
    } else if (byte == '\n') {
        ++file.position;
    }
}

qsizetype lengthToLineEnd(QByteArrayView bytes)
{
    const auto end = std::find_if(bytes.begin(), bytes.end(), [](char byte) { return isLineEnd(byte); });
    return end - bytes.begin();
}

// The bytes from the current position up to the next line end or the end
// of the file, taken a cached block at a time; the position is left on the
// line end. Only a line longer than what the cache still holds is copied.
QByteArrayView lineFromBlocks(OpenFile &file, QByteArrayView block)
{
    file.keptLine.clear();
    for (;;) {
        const qsizetype length = lengthToLineEnd(block);
        file.position += length;
        if (length < block.size() && file.keptLine.isEmpty())
            return block.first(length);
        file.keptLine.append(block.first(length));
        if (length < block.size())
            return file.keptLine;
        block = file.cachedFrom(file.position);
        if (block.isEmpty())
            return file.keptLine;
    }
}

// Consumes one CR LF, LF or CR.
void skipLineEnd(OpenFile &file)
{
    const int end = file.byteAt(file.position);
    if (end >= 0)
        ++file.position;
    if (end == '\r' && file.byteAt(file.position) == '\n')
        ++file.position;
}

QByteArray quotedField(OpenFile &file)
{
    QByteArray field;
    ++file.position;
    for (int byte = file.byteAt(file.position); byte >= 0 && byte != '"';
         byte = file.byteAt(file.position)) {
        field.append(static_cast<char>(byte));
        ++file.position;
    }
    if (file.byteAt(file.position) == '"')
        ++file.position;
    return field;
}

// Reads one Input # field; a number field also ends at a blank.
QByteArray inputField(int number, bool numeric)
{
    OpenFile &file = fileInMode(number, {Mode::Input});
    if (file.byteAt(file.position) < 0)
        runtime::raise(err::InputPastEnd);
    skipBlanks(file);
    QByteArray field;
    if (file.byteAt(file.position) == '"') {
        field = quotedField(file);
        // What follows the closing quote up to the delimiter is not part of the field.
        for (int byte = file.byteAt(file.position); byte >= 0 && byte != ',' && !isLineEnd(byte);
             byte = file.byteAt(file.position))
            ++file.position;
    } else {
        for (int byte = file.byteAt(file.position); byte >= 0 && byte != ',' && !isLineEnd(byte) &&
                                                    !(numeric && (byte == ' ' || byte == '\t'));
             byte = file.byteAt(file.position)) {
            field.append(static_cast<char>(byte));
            ++file.position;
        }
        while (field.endsWith(' ') || field.endsWith('\t'))
            field.chop(1);
    }
    skipDelimiter(file);
    return field;
}

// The number at the start of a field, with "." as the decimal separator;
// 0 when the field does not start with one.
double leadingNumber(const QByteArray &field)
{
    const char *begin = field.constData();
    const char *end = begin + field.size();
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    const bool plus = begin < end && *begin == '+';
    if (plus)
        ++begin;
    double value = 0;
    std::from_chars(begin, end, value, std::chars_format::general);
    return value;
}

void writeBytes(int number, const QByteArray &bytes)
{
    OpenFile &file = fileInMode(number, {Mode::Output, Mode::Append});
    file.write(file.position, bytes.constData(), bytes.size());
    file.position += bytes.size();
}

// Byte offset of a Get or Put and the position after it.
qint64 startOffset(const OpenFile &file, qint64 position)
{
    if (position == 0)
        return file.position;
    if (position < 1)
        runtime::raise(err::BadRecordNumber);
    return file.mode() == Mode::Random ? (position - 1) * file.recordLength() : position - 1;
}

// What a Get or Put of length bytes works on: the number's file, open for
// random or binary access and allowed the reading or the writing, a record
// no longer than the file's, and the byte offset it starts at.
struct RecordAccess {
    OpenFile &file;
    bool random;
    qint64 offset;
};

RecordAccess recordAccess(int number, qint64 position, qsizetype length, bool writes)
{
    OpenFile &file = fileInMode(number, {Mode::Random, Mode::Binary});
    if (!(writes ? file.canWrite() : file.canRead()))
        runtime::raise(err::PathFileAccess);
    const bool random = file.mode() == Mode::Random;
    if (random && length > file.recordLength())
        runtime::raise(err::BadRecordLength);
    return {file, random, startOffset(file, position)};
}

} // namespace

namespace internal {

bool isOpenUnderANumber(const QString &nativePath)
{
    struct stat info {};
    if (::stat(QFile::encodeName(nativePath).constData(), &info) != 0)
        return false;
    const FileKey key{info.st_dev, info.st_ino};
    return std::any_of(table().begin(), table().end(),
                       [&](const auto &file) { return file && file->key() == key; });
}

} // namespace internal

int FreeFile(int range)
{
    const int first = range == 0 ? 1 : 256;
    const int last = range == 0 ? 255 : MaxFileNumber;
    for (int number = first; number <= last; ++number) {
        if (!table()[number])
            return number;
    }
    runtime::raise(err::TooManyFiles);
}

namespace {

// Output never truncates the file it replaces: the text goes to a new file
// that Close renames over it, so a failed or killed write leaves the old
// file whole, and a new file's name shows nothing until it is complete.
void openForOutput(const QString &nativePath, int number, Lock lock)
{
    int guard = -1;
    if (QFileInfo::exists(nativePath)) {
        AccessTry granted{};
        guard = openDescriptor(nativePath, accessTries(Mode::Output, Access::Default), granted);
        refuseDirectory(guard);
    }
    QString newFile;
    int fd = -1;
    try {
        fd = internal::makeNewFileBeside(nativePath, newFile);
    } catch (...) {
        if (guard >= 0)
            ::close(guard);
        throw;
    }
    auto file = std::make_unique<OpenFile>(fd, nativePath, Mode::Output, 0, false, true);
    file->replaceAtClose(newFile, guard);
    try {
        refuseSecondSequentialOpen(*file);
        takeLock(file->lockDescriptor(), true, lock);
    } catch (...) {
        file->dropNewFile();
        throw;
    }
    const FileKey key = file->key();
    table()[number] = std::move(file);
    updatePeers(key);
}

} // namespace

void Open(const QString &path, Mode mode, int number, int recordLength, Lock lock, Access access)
{
    checkNumber(number);
    if (table()[number])
        runtime::raise(err::FileAlreadyOpen);
    if (path.isEmpty())
        runtime::raise(err::BadFileNameOrNumber);
    if (mode == Mode::Random && (recordLength < 0 || recordLength > MaxRecordLength))
        runtime::raise(err::BadRecordLength);
    const int length = mode != Mode::Random ? 0 : recordLength > 0 ? recordLength : DefaultRecordLength;

    const QString nativePath = mapPath(path);
    if (mode == Mode::Output) {
        openForOutput(nativePath, number, lock);
        return;
    }
    AccessTry granted{};
    const int fd = openDescriptor(nativePath, accessTries(mode, access), granted);
    refuseDirectory(fd);
    auto file = std::make_unique<OpenFile>(fd, nativePath, mode, length, granted.read, granted.write);
    refuseSecondSequentialOpen(*file);
    takeLock(fd, granted.write, lock);
    if (mode == Mode::Append)
        file->position = file->size();
    const FileKey key = file->key();
    table()[number] = std::move(file);
    updatePeers(key);
}

void Close(int number)
{
    checkNumber(number);
    std::unique_ptr<OpenFile> file = std::move(table()[number]);
    if (!file)
        return;
    updatePeers(file->key());
    syncPeers(*file);
    file->close();
}

void Reset()
{
    std::exception_ptr firstFailure;
    for (int number = 1; number <= MaxFileNumber; ++number) {
        try {
            Close(number);
        } catch (const runtime::vberror &) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

bool isOpen(int number)
{
    return number >= 1 && number <= MaxFileNumber && table()[number];
}

void Get(int number, qint64 position, QByteArray &buffer)
{
    const auto [file, random, offset] = recordAccess(number, position, buffer.size(), false);
    const qint64 got = file.read(offset, buffer.data(), buffer.size());
    file.pastEnd = got < buffer.size();
    file.position = offset + (random ? file.recordLength() : buffer.size());
}

QByteArray Get(int number, qint64 position, int length)
{
    if (length < 0) {
        const OpenFile &file = openFile(number);
        if (file.mode() != Mode::Random)
            runtime::raise(err::InvalidCall);
        length = file.recordLength();
    }
    QByteArray buffer(length, '\0');
    Get(number, position, buffer);
    return buffer;
}

void Put(int number, qint64 position, QByteArrayView bytes)
{
    const auto [file, random, offset] = recordAccess(number, position, bytes.size(), true);
    file.write(offset, bytes.data(), bytes.size());
    if (random && bytes.size() < file.recordLength()) {
        const QByteArray zeros(file.recordLength() - bytes.size(), '\0');
        file.write(offset + bytes.size(), zeros.constData(), zeros.size());
    }
    file.position = offset + (random ? file.recordLength() : bytes.size());
}

void Flush(int number)
{
    fileInMode(number, {Mode::Random, Mode::Binary}).flushWrites();
}

QByteArrayView LineBytes(int number)
{
    OpenFile &file = fileInMode(number, {Mode::Input});
    QByteArrayView block = file.cachedFrom(file.position);
    if (block.isEmpty())
        runtime::raise(err::InputPastEnd);
    QByteArrayView line = lineFromBlocks(file, block);
    // Stepping over a line end at the edge of the cache refills it: the
    // line's bytes move out of it first.
    const bool inCache = line.data() != file.keptLine.constData();
    if (inCache && !(file.isCached(file.position) && file.isCached(file.position + 1))) {
        file.keptLine = line.toByteArray();
        line = file.keptLine;
    }
    skipLineEnd(file);
    return line;
}

QString LineInput(int number)
{
    return runtime::cp1252::decode(LineBytes(number));
}

QString InputString(int number)
{
    return runtime::cp1252::decode(inputField(number, false));
}

double InputNumber(int number)
{
    return leadingNumber(inputField(number, true));
}

void Print(int number, const QString &text, bool newline)
{
    QByteArray bytes = runtime::cp1252::encode(text);
    if (newline)
        bytes.append("\r\n");
    writeBytes(number, bytes);
}

void Write(int number, const QList<WriteField> &fields)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            bytes.append(',');
        const QByteArray value = runtime::cp1252::encode(fields[i].value);
        if (fields[i].quoted)
            bytes.append('"').append(value).append('"');
        else
            bytes.append(value);
    }
    bytes.append("\r\n");
    writeBytes(number, bytes);
}

bool Eof(int number)
{
    OpenFile &file = openFile(number);
    switch (file.mode()) {
    case Mode::Random:
    case Mode::Binary:
        return file.pastEnd;
    case Mode::Input:
        syncPeers(file);
        return file.byteAt(file.position) < 0;
    case Mode::Output:
    case Mode::Append:
        break;
    }
    return true;
}

qint64 LOF(int number)
{
    OpenFile &file = openFile(number);
    syncPeers(file);
    file.refreshSize();
    return file.size();
}

qint64 Seek(int number)
{
    const OpenFile &file = openFile(number);
    if (file.mode() == Mode::Random)
        return file.position / file.recordLength() + 1;
    return file.position + 1;
}

void Seek(int number, qint64 position)
{
    OpenFile &file = openFile(number);
    if (position < 1)
        runtime::raise(err::BadRecordNumber);
    file.position = file.mode() == Mode::Random ? (position - 1) * file.recordLength() : position - 1;
}

qint64 Loc(int number)
{
    const OpenFile &file = openFile(number);
    switch (file.mode()) {
    case Mode::Random:
        return file.position / file.recordLength();
    case Mode::Binary:
        return file.position;
    case Mode::Append:
    case Mode::Input:
    case Mode::Output:
        break;
    }
    return file.position / 128;
}

} // namespace files
