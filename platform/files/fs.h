#pragma once
// The runtime's file-system statements over mapped Windows paths: Kill,
// FileCopy, Name, MkDir, RmDir, Dir, FileLen, FileDateTime, GetAttr and
// SetAttr. Failures raise the platform's run-time errors (53 missing file,
// 76 missing folder, 58 target exists, 75 access refused, 70 file in use).
#include "platform/files/wholefile.h"

#include <QDateTime>
#include <QString>

namespace files {

// File attributes as GetAttr answers and Dir selects them.
inline constexpr int vbNormal = 0;
inline constexpr int vbReadOnly = 1;
inline constexpr int vbHidden = 2;
inline constexpr int vbSystem = 4;
inline constexpr int vbVolume = 8;
inline constexpr int vbDirectory = 16;

// Deletes a file, or every file that the name pattern ("*", "?") matches in
// its folder; 53 when nothing matches.
void Kill(const QString &pathOrPattern);
// Deletes the one file at path, whose name may hold "*" or "?" as plain
// characters (legal in Linux names): for paths the program built from a
// data set's name, where a pattern would reach other files. Errors as Kill:
// 53 missing or a folder, 76 missing folder, 75 open under a number.
void killFile(const QString &path);
// The copy waits until the disk holds it unless sync is Skip (a copy that
// can be made again).
void FileCopy(const QString &source, const QString &destination, DiskSync sync = DiskSync::Wait);
// Name old As new.
void Name(const QString &oldPath, const QString &newPath);
void MkDir(const QString &path);
void RmDir(const QString &path);

// Dir(pattern, attributes) starts a listing and answers its first name;
// Dir() answers the next one, "" once the list is done. Names match the
// pattern's last component ignoring case; folders are listed only with
// vbDirectory, names starting with a dot only with vbHidden. A folder that
// does not exist lists nothing. Dir() with no listing started is error 5.
QString Dir(const QString &pattern, int attributes = vbNormal);
QString Dir();

qint64 FileLen(const QString &path);
QDateTime FileDateTime(const QString &path);
// vbDirectory for a folder, vbReadOnly when the owner may not write.
int GetAttr(const QString &path);
// Only vbReadOnly has an effect: it takes the write permission away, its
// absence gives the owner's write permission back.
void SetAttr(const QString &path, int attributes);

// Raises the platform's run-time error for a system call on nativePath
// that failed with errnum (53 or 76 for a missing file or folder, 70 for a
// file refused, 75 otherwise), for file writers outside the numbered files.
[[noreturn]] void raiseFileError(int errnum, const QString &nativePath);

// True when a file or folder exists at the path.
bool exists(const QString &path);

// The runtime's name matching: "*" any run of characters, "?" one
// character, letter case ignored; "*.*" matches every name.
bool matchesPattern(const QString &name, const QString &pattern);

// A hold on a file or folder (native path) that this run is working on: a
// shared lock on a descriptor of its own, which the system drops when the
// run ends, however it ends. The handle, or -1 when the path cannot be
// opened.
int hold(const QString &nativePath);
// The hold ends (a handle of -1 is passed over).
void release(int handle);
// True when some run, this one included, holds the file or folder: by hold
// or by an open that writes it.
bool held(const QString &nativePath);
// An exclusive lock on the folder at nativePath, for a reading and rewrite
// of a file in it that other runs rewrite too, so that no run's rewrite
// falls between another's reading and its rewrite: it waits while another
// run has it. Ended by release; -1 when the folder cannot be opened (and
// then nothing is locked).
int lockfolder(const QString &nativePath);

// lockfolder for a scope: the lock ends with it.
class FolderLock {
public:
    explicit FolderLock(const QString &nativePath) : handle_(lockfolder(nativePath)) {}
    ~FolderLock() { release(handle_); }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int handle_;
};

// A descriptor kept open on the file at nativePath as this run read it, so
// that the system gives its node to no other file while the run works on
// it; -1 when the path cannot be opened. Ended by release.
int keep(const QString &nativePath);
// Writes what the kept file holds over the file at nativeDestination (a
// working file); raises the platform error on a failure.
void copykept(int kept, const QString &nativeDestination);
// True when nativePath still names the file kept (a rewrite elsewhere puts
// a new file in the name's place; a write in place keeps it).
bool stillnames(const QString &nativePath, int kept);

} // namespace files
