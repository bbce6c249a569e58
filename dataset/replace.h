#pragma once
// Whole-file rewrites of the data file: the new content is written to a
// fresh file in the data file's own folder, which replaces the old file in
// one rename once it is complete, so that a failed write never destroys
// the original.
#include <QString>

namespace dataset {

// A new empty file beside path (a Windows or native path), for the
// content that will replace it; raises error 75 when it cannot be made.
// Its name is the data file's name followed by ".quorel-" and six letters
// or digits, so that a person seeing it knows whose it is.
QString createBeside(const QString &path);
// Puts the complete file temp in the place of path, with path's
// permissions; raises the platform error when the rename fails. The new
// file is on the disk before the rename, and the rename before the return.
void replaceWith(const QString &temp, const QString &path);
// Removes a file quietly.
void discard(const QString &temp);
// Removes the new files of path that an earlier rewrite, killed part-way,
// left beside it; nothing else is touched.
void removeleftovers(const QString &path);
// Copies length bytes from position from of open number source to the
// current position of open number target, in large blocks; what lies
// beyond the end of source is copied as zero bytes.
void copyBytes(int source, qint64 from, qint64 length, int target);

} // namespace dataset
