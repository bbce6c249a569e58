/*
 * Loads a picture from a packed path into two memory device contexts, one returned and one handed
 * back through dc2, and reports the picture's size.
 */
#include "platform/companion/memdc.h"

#include "platform/companion/bmc.h"
#include "platform/files/paths.h"
#include "platform/gdi/dc.h"

#include <QImage>

#include <optional>

namespace companion {

namespace {

std::optional<QImage> readpicture(const QString &path)
{
    // The suffix alone, in any letter case, picks the reader.
    if (path.endsWith(QLatin1String(".bmc"), Qt::CaseInsensitive))
        return readBmcFile(path);
    QImage image;
    if (!image.load(files::mapPath(path)))
        return std::nullopt;
    return image;
}

} // namespace

std::int32_t openmemdc(long, std::int32_t &dc2, const std::int16_t *codes, std::int32_t &width,
                       std::int32_t &height, std::int32_t &, std::int32_t &, std::int32_t &, std::int32_t)
{
    // Cleared first, so that a failed read leaves no old handle; width and height then keep their
    // values.
    dc2 = 0;
    const std::optional<QImage> image = readpicture(pathOfCodes(codes));
    if (!image || image->isNull())
        return 0;
    width = image->width();
    height = image->height();
    dc2 = std::int32_t(gdi::createMemoryDC(*image));
    return std::int32_t(gdi::createMemoryDC(*image));
}

} // namespace companion
