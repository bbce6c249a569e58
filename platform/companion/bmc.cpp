/*
 * Converts pictures between ".bmp" and the ".bmc" format and reads their sizes. The exported calls
 * take a path packed as codes, which pathOfCodes unpacks; the conversions then write their result
 * beside the source under the other extension. encodeBmc and decodeBmc work on bytes alone, while
 * writeBmcFile and readBmcFile add the mapped path and the file access. Failures travel up as
 * false or nullopt and end as 0.
 */
#include "platform/companion/bmc.h"

#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/le32.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace companion {

namespace {

// Four bytes of signature and two 32-bit numbers; the pixels start at this offset.
constexpr int HeaderSize = 12;

} // namespace

// Reads elements 1 to 255, so codes must have 256 elements. Element 0 is not used as a length, and
// a zero is skipped without ending the path.
QString pathOfCodes(const std::int16_t *codes)
{
    QByteArray bytes;
    for (int i = 1; i < 256; ++i) {
        if (codes[i] != 0)
            bytes.append(char(codes[i] & 0xFF));
    }
    return runtime::cp1252::decode(bytes).trimmed();
}

QByteArray encodeBmc(const QImage &image)
{
    // RGB888 stores each pixel in memory as red, green, blue, the order of the file, so rows can
    // be copied as they are.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray out("BMC1");
    runtime::appendU32(out, std::uint32_t(rgb.width()));
    runtime::appendU32(out, std::uint32_t(rgb.height()));
    out.reserve(HeaderSize + 3 * rgb.width() * rgb.height());
    // Goes row by row because QImage pads its scan lines to a multiple of four bytes: a row 3
    // pixels wide has 9 bytes of pixels in a line of 12. The file holds no padding.
    for (int y = 0; y < rgb.height(); ++y)
        out.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), 3 * rgb.width());
    return out;
}

std::optional<QImage> decodeBmc(const QByteArray &bytes)
{
    // The length is tested first so that the two reads below stay within the bytes.
    if (bytes.size() < HeaderSize || !bytes.startsWith("BMC1"))
        return std::nullopt;
    const std::uint32_t width = runtime::readU32(bytes, 4);
    const std::uint32_t height = runtime::readU32(bytes, 8);
    // Bounding the sides before the image is created also keeps the byte counts within an int: 3 x
    // 16384 x 16384 is 805306368.
    if (width < 1 || height < 1 || width > BmcMaxSide || height > BmcMaxSide)
        return std::nullopt;
    // A 2 x 2 picture must be exactly 24 bytes; shorter and longer files are both refused, so the
    // row copy cannot run past the end.
    if (qint64(bytes.size()) != HeaderSize + 3 * qint64(width) * qint64(height))
        return std::nullopt;
    QImage image(int(width), int(height), QImage::Format_RGB888);
    const char *row = bytes.constData() + HeaderSize;
    for (int y = 0; y < int(height); ++y, row += 3 * width)
        std::copy(row, row + 3 * width, reinterpret_cast<char *>(image.scanLine(y)));
    return image;
}

bool writeBmcFile(const QString &path, const QImage &image)
{
    return !image.isNull() && files::writewholefile(files::mapPath(path), encodeBmc(image));
}

std::optional<QImage> readBmcFile(const QString &path)
{
    QFile file(files::mapPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeBmc(file.readAll());
}

QString withExtension(const QString &path, const QString &ext)
{
    const int slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const int dot = path.lastIndexOf(u'.');
    // A dot before the last separator belongs to a folder: in "C:\a.b\pic" the dot is at 4 and the
    // slash at 6, so ext is appended. In "pic.bmp" slash is -1 and the dot counts.
    return (dot > slash ? path.left(dot) : path) + ext;
}

std::int16_t convert_from_bmp(const std::int16_t *codes, std::int16_t)
{
    const QString source = pathOfCodes(codes);
    if (!source.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return 0;
    QImage image;
    if (!image.load(files::mapPath(source), "BMP"))
        return 0;
    return writeBmcFile(withExtension(source, QStringLiteral(".bmc")), image) ? 1 : 0;
}

std::int16_t convert_to_bmp(const std::int16_t *codes, std::int16_t, std::int16_t)
{
    const QString source = pathOfCodes(codes);
    const std::optional<QImage> image = readBmcFile(source);
    if (!image)
        return 0;
    // The picture is encoded in memory first, so a failed encoding does not touch an existing
    // target file.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    if (!image->save(&encoded, "BMP"))
        return 0;
    return files::writewholefile(files::mapPath(withExtension(source, QStringLiteral(".bmp"))), encoded.data()) ? 1
                                                                                                              : 0;
}

std::int16_t infobmp(const std::int16_t *codes, std::int32_t *size)
{
    const QString path = pathOfCodes(codes);
    // A default QSize is invalid, so a ".bmc" file that cannot be decoded ends in the 0 below with
    // size unchanged.
    QSize found;
    if (path.endsWith(QStringLiteral(".bmc"), Qt::CaseInsensitive)) {
        if (const std::optional<QImage> image = readBmcFile(path))
            found = image->size();
    } else {
        QImageReader reader(files::mapPath(path));
        // Lets the content and not the extension choose the decoder, so a misnamed picture can
        // still be measured.
        reader.setDecideFormatFromContent(true);
        found = reader.size();
    }
    if (!found.isValid())
        return 0;
    size[0] = found.width();
    size[1] = found.height();
    return 1;
}

} // namespace companion
