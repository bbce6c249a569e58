/*
 * Converts between the platform's 32-bit colour values and Qt's QColor. A value on its way to Qt
 * first has a system colour looked up in a table, then is split into bytes; the way back packs
 * red, green and blue and drops alpha.
 */
#include "platform/gdi/color.h"

#include "platform/runtime/vberror.h"

#include <array>

namespace gdi {

namespace {

// The 16-colour palette, as 0x00BBGGRR.
constexpr std::array<long, 16> basicColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// What a default Windows desktop answers for the system colours
// 0x80000000 + index (scroll bar, desktop, captions, menu, window, ...).
constexpr std::array<long, 25> systemColors = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464,
    0x000000, 0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800,
    0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF,
    0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF};

long resolved(long color)
{
    // The mask matters where long has 64 bits: a negative value such as -2147483643 becomes
    // 0x80000005, and index 5 gives 0xFFFFFF.
    const unsigned long value = (unsigned long)color & 0xFFFFFFFFul;
    if (value & 0x80000000ul) {
        const unsigned long index = value & 0xFFFFFF;
        // An index beyond the table, 25 or more, comes out black.
        return index < systemColors.size() ? systemColors[index] : 0;
    }
    return long(value & 0xFFFFFF);
}

} // namespace

long RGB(int red, int green, int blue)
{
    return long((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

long QBColor(int index)
{
    if (index < 0 || index >= int(basicColors.size()))
        runtime::raise(runtime::err::InvalidCall);
    return basicColors[index];
}

QColor toQColor(long color)
{
    const long c = resolved(color);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

long fromQColor(const QColor &color)
{
    return RGB(color.red(), color.green(), color.blue());
}

} // namespace gdi
