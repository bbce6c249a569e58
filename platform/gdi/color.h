// Colours as the platform holds them: a 32-bit Long with red in the low
// byte (0x0000FF is red, 0xFF0000 blue). Values with the high bit set
// (0x80000000 + n) name a system colour.
#pragma once

#include <QColor>

namespace gdi {

long RGB(int red, int green, int blue);
// The standard 16-colour palette, 0 black .. 15 bright white.
long QBColor(int index);
QColor toQColor(long color);
long fromQColor(const QColor &color);

// The platform's 0x00BBGGRR value of a QImage pixel (0xAARRGGBB) and back.
inline long fromPixel(unsigned int argb)
{
    return long(((argb & 0xFF) << 16) | (argb & 0xFF00) | ((argb >> 16) & 0xFF));
}
inline unsigned int toPixel(long color)
{
    const unsigned int c = (unsigned int)color;
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

} // namespace gdi
