#include "platform/ui/fittext.h"

#include <QFontMetricsF>
#include <QRectF>

#include <cmath>

namespace ui {

bool textFits(const QFont &font, const QString &text, QSize room, int flags)
{
    if (text.isEmpty())
        return true;
    // The same text layout as the drawing: a wrapped text is laid out in the
    // room's width and may only grow downwards.
    const QRectF box(0, 0, room.width(), 1e6);
    const QRectF needed = QFontMetricsF(font).boundingRect(box, flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QFont fittingFont(const QFont &font, const QString &text, QSize room, int flags)
{
    if (textFits(font, text, room, flags) || font.pointSizeF() <= SmallestPoints)
        return font;
    QFont smaller = font;
    // From the largest quarter point below the font's size downwards.
    double points = std::ceil(font.pointSizeF() * 4 - 1) / 4;
    for (; points > SmallestPoints; points -= 0.25) {
        smaller.setPointSizeF(points);
        if (textFits(smaller, text, room, flags))
            return smaller;
    }
    smaller.setPointSizeF(SmallestPoints);
    return smaller;
}

CaptionLook captionLook(const QFont &font, const QString &text, QSize room, int flags)
{
    if (textFits(font, text, room, flags))
        return {font, flags};
    const int oneLine = flags & ~int(Qt::TextWordWrap);
    const int wrapped = flags | int(Qt::TextWordWrap);
    const QFont single = fittingFont(font, text, room, oneLine);
    const QFont wrapping = fittingFont(font, text, room, wrapped);
    const bool singleFits = textFits(single, text, room, oneLine);
    if (textFits(wrapping, text, room, wrapped) && (!singleFits || wrapping.pointSizeF() > single.pointSizeF()))
        return {wrapping, wrapped};
    return {single, oneLine};
}

} // namespace ui
