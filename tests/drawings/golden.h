#pragma once
// The golden files of the drawing tests (tests/drawings/golden): the bytes
// of written files (Windows-1252) with LF line ends, the creation date of a
// bellows file kept as "<date>".
#include "../common/testenv.h"
#include "platform/runtime/cp1252.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace drawingtest {

inline QStringList masked(QStringList lines)
{
    static const QRegularExpression created(QStringLiteral("^\\* created on : .*$"));
    for (QString &line : lines)
        line.replace(created, QStringLiteral("* created on : <date>"));
    return lines;
}

inline QStringList golden(const QString &name)
{
    QFile file(testenv::dataPath(QStringLiteral("../drawings/golden/") + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QStringList lines = runtime::cp1252::decode(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace drawingtest
