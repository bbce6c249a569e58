#pragma once
// Whole-file rewrites of native paths: the new content goes to a new file in
// the target's own folder, which is put on the disk and then renamed over
// the target, so that a failed or killed write never destroys the original
// and a power loss cannot leave a file cut short under the target's name.
#include <QByteArray>
#include <QString>

namespace files {

// Writes bytes as the whole content of the file at nativePath, making its
// folder when missing, through a new file renamed by replacefile. False
// when the folder, the write or the rename failed; the old file is then as
// it was and no new file is left.
bool writewholefile(const QString &nativePath, const QByteArray &bytes);

// Writes head over the first bytes of the file at nativePath and keeps the
// bytes after them, through a new file renamed by replacefile, so that a cut
// write leaves the old file whole. A missing file becomes head. False when
// the file could not be read or the write failed; the old file is then as
// it was.
bool replacehead(const QString &nativePath, const QByteArray &head);

// Whether a file put in place waits until the disk holds it. Only a file
// that can be made again from what it copies may skip the wait: its copy is
// checked when next needed (the start-up's copies of installed files).
enum class DiskSync { Wait, Skip };

// Puts the complete file nativeNew, in the target's folder, in the place of
// nativeTarget, with the target's permissions when it exists: the new file
// is synced to the disk before the rename and the folder after it, unless
// sync is Skip. False (errno set) when the sync of the new file or the
// rename failed; the target is then untouched. A folder that cannot be
// synced only loses the guarantee, not the data.
bool replacefile(const QString &nativeNew, const QString &nativeTarget, DiskSync sync = DiskSync::Wait);

// Asks the system to put what it holds of the file or folder at nativePath
// on the disk (fsync): a file before it is renamed over another, the folder
// after the rename, so that a power loss cannot leave an empty file in the
// place of a whole one. False when it could not.
bool synctodisk(const QString &nativePath);

} // namespace files
