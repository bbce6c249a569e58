#include "printing/pdf/pdftext.h"

#include "platform/runtime/vberror.h"

#include <cmath>

namespace printing {

void appendline(QString &buffer, const QString &text)
{
    buffer += text;
    buffer += QStringLiteral("\r\n");
}

QString padoffset(const QString &text)
{
    return text.size() >= 10 ? text : QString(10 - text.size(), u'0') + text;
}

namespace {

// "-0.00" and "-0" are written without their sign.
QString unsignedzero(QString text)
{
    if (text.startsWith(u'-')) {
        bool nonzero = false;
        for (const QChar c : text)
            nonzero = nonzero || (c >= u'1' && c <= u'9');
        if (!nonzero)
            text.remove(0, 1);
    }
    return text;
}

} // namespace

QString pdfnum(double value, int decimals)
{
    // QString::number ignores the locale: the point and no grouping always.
    return unsignedzero(QString::number(value, 'f', decimals));
}

QString shortnum(double value, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // The exponent of the value once rounded to its significant digits.
    const QString scientific = QString::number(value, 'e', digits - 1);
    const int exponent = scientific.mid(scientific.indexOf(u'e') + 1).toInt();
    if (exponent >= digits - 1) {
        // A whole number of more digits than kept: the kept digits, then
        // zeros ("12345680" for 12345678 at seven digits).
        QString kept = scientific.left(scientific.indexOf(u'e'));
        kept.remove(u'.');
        return kept + QString(exponent + 1 - (kept.size() - (kept.startsWith(u'-') ? 1 : 0)), u'0');
    }
    QString text = QString::number(value, 'f', digits - 1 - exponent);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return unsignedzero(text);
}

QString pdfescape(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'(', QStringLiteral("\\("));
    escaped.replace(u')', QStringLiteral("\\)"));
    return escaped;
}

rgbrec splitcolor(std::int32_t colour)
{
    if (colour < 0 || colour > 0xFFFFFF)
        runtime::raise(runtime::err::InvalidCall);
    const std::int32_t blue = colour / 65536;
    const std::int32_t green = (colour - 65536 * blue) / 256;
    const std::int32_t red = colour - 65536 * blue - 256 * green;
    return {std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
}

} // namespace printing
