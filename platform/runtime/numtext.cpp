#include "platform/runtime/numtext.h"

#include "platform/runtime/locale.h"

#include <cstdio>

namespace runtime {

namespace {

// The general form with "." as separator: C's %G with the runtime's digit
// count gives the same switch to the exponent form and the same exponent
// text (sign and at least two digits).
QString generalText(double value, int digits)
{
    if (value == 0)
        return QStringLiteral("0");
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    return QString::fromLatin1(buffer);
}

QString strOf(const QString &general)
{
    QString text = general;
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text.startsWith(u'-') ? text : u' ' + text;
}

QString cstrOf(QString general)
{
    return general.replace(u'.', locale().decimal);
}

} // namespace

QString Str(double value)
{
    return strOf(generalText(value, DoubleDigits));
}

QString Str(float value)
{
    return strOf(generalText(value, SingleDigits));
}

QString Str(int value)
{
    return strOf(QString::number(value));
}

QString CStr(double value)
{
    return cstrOf(generalText(value, DoubleDigits));
}

QString CStr(float value)
{
    return cstrOf(generalText(value, SingleDigits));
}

QString CStr(int value)
{
    return QString::number(value);
}

QString Hex(std::int16_t value)
{
    return QString::number(static_cast<std::uint16_t>(value), 16).toUpper();
}

QString Hex(std::int32_t value)
{
    return QString::number(static_cast<std::uint32_t>(value), 16).toUpper();
}

} // namespace runtime
