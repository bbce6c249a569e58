#pragma once
// Whole-file rewrites of native paths: written to a temporary file and put in
// place only when complete, so a failed write never destroys the original.
#include <QByteArray>
#include <QString>

namespace files {

// Writes bytes as the whole content of the file at nativePath, making its
// folder when missing. False when the folder, the write or the commit failed.
bool writewholefile(const QString &nativePath, const QByteArray &bytes);

// Asks the system to put what it holds of the file or folder at nativePath
// on the disk (fsync): a file before it is renamed over another, the folder
// after the rename, so that a power loss cannot leave an empty file in the
// place of a whole one. False when it could not.
bool synctodisk(const QString &nativePath);

} // namespace files
