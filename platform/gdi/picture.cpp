#include "platform/gdi/picture.h"

#include "platform/files/wholefile.h"
#include "platform/runtime/vberror.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <future>
#include <optional>

namespace gdi {

namespace {

double himetricPerPixel(int dotsPerMeter)
{
    // 100000 HiMetric units per metre.
    return dotsPerMeter > 0 ? 100000.0 / dotsPerMeter : 2540.0 / 96.0;
}

QImage readImage(const QString &fileName)
{
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// What identifies a file's content for the read ahead: a file that keeps its
// size and its time was not written meanwhile.
struct Stamp {
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const Stamp &) const = default;
};

Stamp stampOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified()};
}

struct ReadAhead {
    QString fileName;
    Stamp stamp;
    std::future<QImage> image;
};

std::optional<ReadAhead> &readAhead()
{
    static std::optional<ReadAhead> ahead;
    return ahead;
}

// Waits for a read ahead still running and drops it.
void dropReadAhead()
{
    auto &ahead = readAhead();
    if (ahead && ahead->image.valid())
        ahead->image.wait();
    ahead.reset();
}

// The picture read ahead for this file, or a null image when there is none
// or the file changed since.
QImage takeReadAhead(const QString &fileName)
{
    auto &ahead = readAhead();
    if (!ahead || ahead->fileName != fileName)
        return QImage();
    QImage image = ahead->image.get();
    const bool unchanged = ahead->stamp.size >= 0 && ahead->stamp == stampOf(fileName);
    ahead.reset();
    return unchanged ? image : QImage();
}

} // namespace

void readPictureAhead(const QString &fileName)
{
    dropReadAhead();
    const Stamp stamp = stampOf(fileName);
    if (stamp.size < 0)
        return;
    // The worker must be done before the application and its image plugins
    // go.
    static bool dropAtEnd = false;
    if (!dropAtEnd && QCoreApplication::instance()) {
        qAddPostRoutine(dropReadAhead);
        dropAtEnd = true;
    }
    readAhead() = ReadAhead{fileName, stamp, std::async(std::launch::async, readImage, fileName)};
}

double Picture::Width() const
{
    return image_.width() * himetricPerPixel(image_.dotsPerMeterX());
}

double Picture::Height() const
{
    return image_.height() * himetricPerPixel(image_.dotsPerMeterY());
}

Picture LoadPicture(const QString &fileName)
{
    if (fileName.isEmpty())
        return Picture();
    if (!QFileInfo(fileName).isFile())
        runtime::raise(runtime::err::FileNotFound);
    QImage image = takeReadAhead(fileName);
    if (image.isNull())
        image = readImage(fileName);
    if (image.isNull())
        runtime::raise(runtime::err::InvalidPicture);
    return Picture(image);
}

void SavePicture(const Picture &picture, const QString &fileName)
{
    if (picture.isNull())
        runtime::raise(runtime::err::InvalidPropertyValue);
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "bmp");
    if (!writer.write(picture.image()) || !files::writewholefile(fileName, encoded.data()))
        runtime::raise(runtime::err::PathFileAccess);
}

} // namespace gdi
