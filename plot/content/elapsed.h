#pragma once
// The time a long computation took, as its closing box shows it.
#include <QString>
#include <QtGlobal>

namespace plot::content {

// Milliseconds as "h:mm:ss".
inline QString elapsedtext(qint64 ms)
{
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace plot::content
