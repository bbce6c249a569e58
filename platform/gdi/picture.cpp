/*
 * Reads image files into pictures held as 32-bit RGB pixels and writes pictures out as BMP. The
 * resolution stays inside the image, and both size methods use it to turn pixels into HiMetric.
 * Failures leave as raised runtime errors.
 */
#include "platform/gdi/picture.h"

#include "platform/files/wholefile.h"
#include "platform/runtime/vberror.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace gdi {

namespace {

// 3780 dots per metre give 100000 / 3780, about 26.46 units per pixel; an image without a
// resolution counts as 96 dpi, also about 26.46.
double himetricPerPixel(int dotsPerMeter)
{
    // 100000 HiMetric units per metre.
    return dotsPerMeter > 0 ? 100000.0 / dotsPerMeter : 2540.0 / 96.0;
}

} // namespace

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
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        runtime::raise(runtime::err::InvalidPicture);
    return Picture(image.convertToFormat(QImage::Format_RGB32));
}

void SavePicture(const Picture &picture, const QString &fileName)
{
    if (picture.isNull())
        runtime::raise(runtime::err::InvalidPropertyValue);
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "bmp");
    // The file is touched only once the encoding in memory has succeeded.
    if (!writer.write(picture.image()) || !files::writewholefile(fileName, encoded.data()))
        runtime::raise(runtime::err::PathFileAccess);
}

} // namespace gdi
