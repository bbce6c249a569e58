#pragma once
// Pixel counts of the pictures the tests save or read back: how much of a
// picture, or of a part of it, shows one opaque colour.
#include <QImage>
#include <QRect>
#include <QRgb>

namespace testenv {

// The colour of a colour value as the program stores it: red in the low
// byte, blue in the third.
inline QRgb rgbof(long colour)
{
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// How many pixels of the image inside area (the whole image unless given)
// are of the opaque colour.
inline int countrgb(const QImage &image, QRgb colour, QRect area = {})
{
    area = area.isNull() ? image.rect() : area.intersected(image.rect());
    const QRgb wanted = colour | 0xFF000000u;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == wanted ? 1 : 0;
    return n;
}

} // namespace testenv
