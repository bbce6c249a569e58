#pragma once
// What the picture checkers of the script runs share: the colours of their
// command line and the picture they read.
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>

namespace picturecheck {

// A colour given as six hexadecimal digits (rrggbb), without its alpha.
inline QRgb colourOf(const char *text)
{
    return QColor(QStringLiteral("#") + QString::fromLatin1(text)).rgb() & 0xFFFFFF;
}

// The picture in the file at path; a null image, said on the error output,
// when the file holds none.
inline QImage picture(const char *path)
{
    const QImage image(QString::fromLocal8Bit(path));
    if (image.isNull())
        std::fprintf(stderr, "%s is not a picture\n", path);
    return image;
}

} // namespace picturecheck
