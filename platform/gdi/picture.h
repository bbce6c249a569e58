// A picture object: the result of LoadPicture, the Picture and Image
// properties of a surface, the source of PaintPicture.
#pragma once

#include <QImage>
#include <QString>

namespace gdi {

class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image) : image_(std::move(image)) {}

    bool isNull() const { return image_.isNull(); }
    const QImage &image() const { return image_; }
    // Width and Height as the platform gives them, in HiMetric (0.01 mm).
    double Width() const;
    double Height() const;

private:
    QImage image_;
};

// LoadPicture(""): an empty picture. Reads ".bmp", ".gif" (and the other
// formats Qt reads) by their content. Raises error 53 when the file does not
// exist and 481 when it is no picture. The caller maps Windows paths first.
Picture LoadPicture(const QString &fileName = QString());
// Writes the picture as BMP data whatever the file's extension, as the
// platform does for a drawn image. (A picture loaded from a GIF file is also
// written as BMP: Qt has no GIF writer.) Error 380 for an empty picture, 75
// when the file cannot be written.
void SavePicture(const Picture &picture, const QString &fileName);

} // namespace gdi
