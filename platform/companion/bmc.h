#pragma once
// The companion library's own picture format ".bmc" and its conversions to
// and from ".bmp".
//
// A ".bmc" file, all numbers little-endian:
//   bytes 0..3   the signature "BMC1"
//   bytes 4..7   width in pixels (unsigned 32-bit, 1 to 16384)
//   bytes 8..11  height in pixels (unsigned 32-bit, 1 to 16384)
//   then the rows from top to bottom, each pixel three bytes red, green, blue.
// The file is exactly 12 + 3 x width x height bytes long.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

namespace companion {

inline constexpr int BmcMaxSide = 16384;

QByteArray encodeBmc(const QImage &image);
// nullopt when the bytes are not a whole ".bmc" picture.
std::optional<QImage> decodeBmc(const QByteArray &bytes);

// The path packed in a companion text buffer (codes 1..255, zeros skipped).
QString pathOfCodes(const std::int16_t *codes);

// The picture files as the system names them (Windows paths are mapped).
bool writeBmcFile(const QString &path, const QImage &image);
std::optional<QImage> readBmcFile(const QString &path);

// The path with its extension (after the last dot of the file name) replaced
// by ext ("." included), or ext appended when it has none.
QString withExtension(const QString &path, const QString &ext);

// convert_from_bmp: the ".bmp" file whose path is in codes becomes a ".bmc"
// file of the same name beside it. 1 on success, 0 otherwise.
std::int16_t convert_from_bmp(const std::int16_t *codes, std::int16_t mode);
// convert_to_bmp: the ".bmc" file whose path is in codes becomes a ".bmp"
// file of the same name beside it. 1 on success, 0 otherwise.
std::int16_t convert_to_bmp(const std::int16_t *codes, std::int16_t mode, std::int16_t option);

// infobmp: the width and height in pixels of the picture file whose path is
// in codes, into size[0] and size[1] (a ".bmc" file or any picture Qt reads).
// 1 when the size was read; 0 leaves size as it was.
std::int16_t infobmp(const std::int16_t *codes, std::int32_t *size);

} // namespace companion
