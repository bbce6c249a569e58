#pragma once
// The files the tests make before a run: bytes written whole, the folder
// made first where it is missing.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace testenv {

// Writes bytes as the whole file at path; a file that cannot be opened for
// writing fails the test.
inline void writefile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace testenv
