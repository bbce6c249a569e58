// Multi-line texts as the platform gives them (lines ended by CR LF, and
// positions that count both characters) and as Qt's text widgets hold them
// (lines ended by LF).
#pragma once

#include <QString>

namespace ui {

QString toWidgetText(const QString &platformText);
QString toPlatformText(const QString &widgetText);
// A position in the widget's text as a position in the platform's, and back.
int toPlatformPosition(const QString &widgetText, int widgetPosition);
int toWidgetPosition(const QString &platformText, int platformPosition);

} // namespace ui
