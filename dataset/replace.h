#pragma once
// Whole-file rewrites of the data file: the new content is written to a
// fresh file in the data file's own folder, which replaces the old file in
// one rename once it is complete, so that a failed write never destroys
// the original.
#include <QString>

namespace dataset {

// A new empty file beside path (a Windows or native path), for the
// content that will replace it; raises error 75 when it cannot be made.
QString createBeside(const QString &path);
// Puts the complete file temp in the place of path, with path's
// permissions; raises the platform error when the rename fails.
void replaceWith(const QString &temp, const QString &path);
// Removes a file quietly.
void discard(const QString &temp);
// Copies length bytes from position from of open number source to the
// current position of open number target, in large blocks; what lies
// beyond the end of source is copied as zero bytes.
void copyBytes(int source, qint64 from, qint64 length, int target);

} // namespace dataset
