#include "platform/gdi/keptpicture.h"

#include "platform/runtime/vberror.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gdi {

namespace {

// The kept file: this header, the picture file's path (UTF-8, local
// encoding), then from `pixelsAt` the rows as the image holds them.
struct KeptHeader {
    char mark[8];
    qint64 sourceSize;
    qint64 sourceSeconds;
    qint64 sourceNanoseconds;
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
    qint32 dotsPerMeterX;
    qint32 dotsPerMeterY;
    qint32 pathBytes;
    qint32 pixelsAt;
};

constexpr char keptMark[8] = {'Q', 'R', 'L', 'P', 'I', 'X', '1', '\0'};
// The rows start on a boundary the painting code reads well from.
constexpr qint32 rowsAlignment = 64;

struct SourceStamp {
    qint64 size = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    bool operator==(const SourceStamp &) const = default;
};

bool stampOf(const QByteArray &path, SourceStamp &stamp)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp = {info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
    return true;
}

struct Mapping {
    void *base;
    size_t length;
};

void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    ::munmap(mapping->base, mapping->length);
    delete mapping;
}

bool headerFits(const KeptHeader &header, const QByteArray &path, const SourceStamp &stamp,
                size_t fileSize)
{
    if (std::memcmp(header.mark, keptMark, sizeof keptMark) != 0)
        return false;
    if (SourceStamp{header.sourceSize, header.sourceSeconds, header.sourceNanoseconds} != stamp)
        return false;
    if (header.format != QImage::Format_RGB32 || header.width <= 0 || header.height <= 0 ||
        qint64(header.bytesPerLine) < qint64(header.width) * 4 || header.pathBytes != path.size())
        return false;
    const qint64 pathEnd = qint64(sizeof header) + header.pathBytes;
    if (header.pixelsAt < pathEnd || header.pixelsAt % rowsAlignment != 0)
        return false;
    return qint64(fileSize) == qint64(header.pixelsAt) + qint64(header.bytesPerLine) * header.height;
}

// The kept pixels mapped as a picture; a null picture when `kept` does not
// hold those of this file as it stands.
Picture mapKept(const QString &kept, const QByteArray &path, const SourceStamp &stamp)
{
    const int fd = ::open(QFile::encodeName(kept).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Picture();
    struct stat info {};
    void *base = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && size_t(info.st_size) > sizeof(KeptHeader))
        base = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (base == MAP_FAILED)
        return Picture();
    const size_t length = size_t(info.st_size);
    KeptHeader header;
    std::memcpy(&header, base, sizeof header);
    const auto *bytes = static_cast<const uchar *>(base);
    if (!headerFits(header, path, stamp, length) ||
        std::memcmp(bytes + sizeof header, path.constData(), size_t(path.size())) != 0) {
        ::munmap(base, length);
        return Picture();
    }
    QImage image(bytes + header.pixelsAt, header.width, header.height, header.bytesPerLine,
                 QImage::Format_RGB32, unmap, new Mapping{base, length});
    image.setDotsPerMeterX(header.dotsPerMeterX);
    image.setDotsPerMeterY(header.dotsPerMeterY);
    return Picture(std::move(image));
}

// Only what the header records is kept: a picture with more to it (a colour
// space, texts, an offset) is decoded at every read.
bool keepable(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 && !image.colorSpace().isValid() &&
           image.textKeys().isEmpty() && image.offset().isNull() && image.devicePixelRatio() == 1.0;
}

void writeKept(const QString &kept, const QByteArray &path, const SourceStamp &stamp,
               const QImage &image)
{
    if (!keepable(image))
        return;
    KeptHeader header{};
    std::memcpy(header.mark, keptMark, sizeof keptMark);
    header.sourceSize = stamp.size;
    header.sourceSeconds = stamp.seconds;
    header.sourceNanoseconds = stamp.nanoseconds;
    header.width = image.width();
    header.height = image.height();
    header.bytesPerLine = qint32(image.bytesPerLine());
    header.format = image.format();
    header.dotsPerMeterX = image.dotsPerMeterX();
    header.dotsPerMeterY = image.dotsPerMeterY();
    header.pathBytes = qint32(path.size());
    const qint32 pathEnd = qint32(sizeof header) + header.pathBytes;
    header.pixelsAt = (pathEnd + rowsAlignment - 1) / rowsAlignment * rowsAlignment;

    QDir().mkpath(QFileInfo(kept).absolutePath());
    // Written aside and renamed over the old one, so that a start mapping
    // the file at the same time sees the old pixels or the new, never a mix.
    QSaveFile out(kept);
    if (!out.open(QIODevice::WriteOnly))
        return;
    // A write cut short by a full disk reports fewer bytes and no error, and
    // the file would take its name whole-looking: every count is checked,
    // and a file short of one is never put in place.
    const auto wrote = [&out](const char *data, qint64 size) { return out.write(data, size) == size; };
    const QByteArray padding(header.pixelsAt - pathEnd, '\0');
    const bool whole = wrote(reinterpret_cast<const char *>(&header), sizeof header)
                       && wrote(path.constData(), path.size()) && wrote(padding.constData(), padding.size())
                       && wrote(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    if (!whole) {
        out.cancelWriting();
        return;
    }
    out.commit();
}

} // namespace

Picture LoadKeptPicture(const QString &fileName, const QString &kept)
{
    if (fileName.isEmpty())
        return Picture();
    const QByteArray path = QFile::encodeName(QFileInfo(fileName).absoluteFilePath());
    SourceStamp before;
    if (!stampOf(path, before))
        runtime::raise(runtime::err::FileNotFound);
    if (Picture mapped = mapKept(kept, path, before); !mapped.isNull())
        return mapped;
    Picture picture = LoadPicture(fileName);
    // Kept only when the file did not change while it was read.
    SourceStamp after;
    if (stampOf(path, after) && after == before)
        writeKept(kept, path, before, picture.image());
    return picture;
}

} // namespace gdi
