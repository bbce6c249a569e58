#include "platform/ui/textpos.h"

#include <algorithm>

namespace ui {

QString toWidgetText(const QString &platformText)
{
    QString text = platformText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Built in one pass: a replacement of each line end in place moves the text
// after it, which for a long answer of many short lines costs many times its
// size.
QString toPlatformText(const QString &widgetText)
{
    const qsizetype ends = widgetText.count(QLatin1Char('\n'));
    if (ends == 0)
        return widgetText;
    QString text;
    text.reserve(widgetText.size() + ends);
    qsizetype from = 0;
    for (qsizetype at = widgetText.indexOf(QLatin1Char('\n')); at >= 0;
         at = widgetText.indexOf(QLatin1Char('\n'), from)) {
        text += QStringView(widgetText).mid(from, at - from);
        text += QLatin1String("\r\n");
        from = at + 1;
    }
    text += QStringView(widgetText).mid(from);
    return text;
}

int toPlatformPosition(const QString &widgetText, int widgetPosition)
{
    const int end = std::clamp(widgetPosition, 0, int(widgetText.size()));
    return end + int(widgetText.left(end).count(QLatin1Char('\n')));
}

int toWidgetPosition(const QString &platformText, int platformPosition)
{
    const int end = std::clamp(platformPosition, 0, int(platformText.size()));
    int position = 0;
    for (int i = 0; i < end; ++i) {
        // The CR of a CR LF pair stands for nothing in the widget.
        if (platformText[i] == QLatin1Char('\r') && i + 1 < platformText.size()
            && platformText[i + 1] == QLatin1Char('\n'))
            continue;
        ++position;
    }
    return position;
}

} // namespace ui
