/*
 * Carries out the file-system statements: a Windows path is mapped to a native one, the system
 * call is made, and a failing errno becomes a run-time error. Kill and Dir with a pattern share
 * one route, which splits the pattern, maps its folder and filters the sorted entries. The listing
 * that Dir() steps through is one static object, so it must be started by Dir(pattern) first. The
 * functions for holds, folder locks and kept files take native paths instead, and those that open
 * a descriptor answer -1 on failure rather than raising; the caller ends such a handle with
 * release.
 */
#include "platform/files/fs.h"

#include "platform/files/internal.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/runtime/vberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace err = runtime::err;

namespace {

QByteArray encoded(const QString &nativePath)
{
    return QFile::encodeName(nativePath);
}

// Returns only when stat succeeded, so callers may use the result unchecked; Name calls it just
// for the error. Links are followed, so the result describes the file a link leads to.
struct stat statOrRaise(const QString &nativePath)
{
    struct stat info {};
    if (::stat(encoded(nativePath).constData(), &info) != 0)
        internal::raiseOsError(errno, nativePath, err::PathFileAccess);
    return info;
}

bool hasWildcard(const QString &name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// A pattern split into its folder (a Windows path, possibly empty for the
// current folder) and its last component.
struct SplitPattern {
    QString folder;
    QString name;
};

// Both separators are accepted: "C:\data\*.txt" gives "C:/data/" and "*.txt", while "C:*.txt"
// gives "C:" and "*.txt". A path that ends in a separator gives an empty name.
SplitPattern splitPattern(const QString &pattern)
{
    QString path = pattern;
    path.replace(u'\\', u'/');
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash >= 0)
        return {path.left(slash + 1), path.mid(slash + 1)};
    if (path.size() >= 2 && path[1] == u':')
        return {path.left(2), path.mid(2)};
    return {QString(), path};
}

QString nativeFolder(const QString &folder)
{
    return folder.isEmpty() ? QStringLiteral(".") : mapPath(folder);
}

// Matches name from n against pattern from p. For "a1b.txt" and "a*.txt", the star is tried
// against rests beginning at 1, 2 and 3 until ".txt" fits at 3.
bool matchFrom(const QString &name, qsizetype n, const QString &pattern, qsizetype p)
{
    while (p < pattern.size()) {
        const QChar c = pattern[p];
        if (c == u'*') {
            // A run of stars means the same as one, and skipping it here saves a nested search for
            // each star.
            while (p < pattern.size() && pattern[p] == u'*')
                ++p;
            if (p == pattern.size())
                return true;
            for (qsizetype k = n; k <= name.size(); ++k) {
                if (matchFrom(name, k, pattern, p))
                    return true;
            }
            return false;
        }
        // The pattern still wants a character but the name has none left, so "?" never matches an
        // empty rest.
        if (n == name.size())
            return false;
        if (c != u'?' && c.toCaseFolded() != name[n].toCaseFolded())
            return false;
        ++n;
        ++p;
    }
    return n == name.size();
}

// next is the index of the first name not yet answered. active tells a started listing that is
// empty from no listing at all.
struct Listing {
    QStringList names;
    qsizetype next = 0;
    bool active = false;
};

// One listing serves the whole program: a Dir(pattern) inside a loop over Dir() replaces the outer
// loop's names.
Listing &listing()
{
    static Listing current;
    return current;
}

QStringList matchingEntries(const QString &nativeDir, const QString &pattern, int attributes)
{
    // Hidden entries are always requested from Qt and dropped below when unwanted, so the rule for
    // dotted names stands in one place.
    QDir::Filters filters = QDir::Files | QDir::System | QDir::Hidden;
    if (attributes & vbDirectory)
        filters |= QDir::Dirs;
    QStringList names;
    QStringList entries = QDir(nativeDir).entryList(filters, QDir::Unsorted);
    std::sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (const QString &entry : entries) {
        // "." and ".." do not count as hidden, so a listing with vbDirectory can contain them.
        const bool dotted = entry.startsWith(u'.') && entry != QStringLiteral(".") &&
                            entry != QStringLiteral("..");
        if (dotted && !(attributes & vbHidden))
            continue;
        if (matchesPattern(entry, pattern))
            names.append(entry);
    }
    return names;
}

// The check comes first because unlink succeeds on an open file, and the number would go on
// working with a file that has no name.
void removeFile(const QString &nativePath)
{
    if (internal::isOpenUnderANumber(nativePath))
        runtime::raise(err::PathFileAccess);
    if (::unlink(encoded(nativePath).constData()) != 0)
        internal::raiseOsError(errno, nativePath, err::PathFileAccess);
}

// Owns one descriptor and closes it on every way out, exceptions included, which also drops a
// flock taken on it. Copying is forbidden because two owners would close the same number twice. -1
// is accepted and left alone.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Copies from the current offset of from to its end; the caller sets both offsets.
void copyBytes(int from, int to, const QString &nativeDestination)
{
    std::vector<char> block(64 * 1024);
    for (;;) {
        const ssize_t got =
            internal::uninterrupted([&] { return ::read(from, block.data(), block.size()); }, nativeDestination);
        if (got == 0)
            return;
        ssize_t done = 0;
        // A write may take only part of the block: if 40000 of 65536 bytes go out, the next one
        // starts at 40000 with 25536 left.
        while (done < got) {
            const ssize_t put = internal::uninterrupted(
                [&] { return ::write(to, block.data() + done, got - done); }, nativeDestination, got);
            // A write that makes no progress would repeat forever, so it is raised as a full disk.
            // ENOSPC gives error 61 whatever the fallback, and got is noted as the bytes needed.
            if (put == 0)
                internal::raiseOsError(ENOSPC, nativeDestination, err::DeviceIO, got);
            done += put;
        }
    }
}

// Opens nativePath with openFlags and takes the lock (LOCK_SH or LOCK_EX) on
// the new descriptor, waiting while another run's lock stands in the way; a
// signal's interruption is waited through. The descriptor, or -1 when the
// path cannot be opened or locked (and then nothing stays open).
int openLocked(const QString &nativePath, int openFlags, int lock)
{
    const int fd = ::open(encoded(nativePath).constData(), openFlags);
    if (fd < 0)
        return -1;
    while (::flock(fd, lock) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

} // namespace

bool matchesPattern(const QString &name, const QString &pattern)
{
    // The general matcher would insist on a dot, and a name such as "README" would be missed.
    if (pattern == QStringLiteral("*.*"))
        return true;
    return matchFrom(name, 0, pattern, 0);
}

void killFile(const QString &path)
{
    const QString nativePath = mapPath(path);
    const struct stat info = statOrRaise(nativePath);
    // Tested before the unlink so that a folder gives error 53, not the access error that EISDIR
    // maps to.
    if (S_ISDIR(info.st_mode))
        runtime::raise(err::FileNotFound);
    removeFile(nativePath);
}

void Kill(const QString &pathOrPattern)
{
    const SplitPattern split = splitPattern(pathOrPattern);
    if (!hasWildcard(split.name)) {
        killFile(pathOrPattern);
        return;
    }
    const QString folder = nativeFolder(split.folder);
    if (!QFileInfo(folder).isDir())
        runtime::raise(err::PathNotFound);
    // Folders are not requested, so a pattern deletes files only, dotted ones included. The names
    // are all collected before the first deletion; a failure midway leaves the earlier files
    // deleted.
    const QStringList names = matchingEntries(folder, split.name, vbNormal | vbHidden);
    if (names.isEmpty())
        runtime::raise(err::FileNotFound);
    for (const QString &name : names)
        removeFile(folder + u'/' + name);
}

void FileCopy(const QString &source, const QString &destination, DiskSync sync)
{
    const QString from = mapPath(source);
    const QString to = mapPath(destination);
    const struct stat info = statOrRaise(from);
    if (S_ISDIR(info.st_mode))
        runtime::raise(err::FileNotFound);
    if (internal::isOpenUnderANumber(from) || internal::isOpenUnderANumber(to))
        runtime::raise(err::PermissionDenied);
    // A copy onto itself would empty the file before reading it.
    struct stat target {};
    // Device and inode together identify a file, so a link to the source or another spelling of
    // its path is caught as well. A missing destination fails the stat and passes.
    if (::stat(encoded(to).constData(), &target) == 0 && target.st_dev == info.st_dev &&
        target.st_ino == info.st_ino)
        runtime::raise(err::PermissionDenied);

    const Descriptor in(::open(encoded(from).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        internal::raiseOsError(errno, from, err::PathFileAccess);
    // The destination is replaced only when no other program holds it
    // under the exclusive write lock; the descriptor keeps that test true
    // until the copy takes its place.
    const Descriptor held(::open(encoded(to).constData(), O_RDONLY | O_CLOEXEC));
    // A shared lock goes together with the shared locks of hold and is refused only by an
    // exclusive one. LOCK_NB makes that refusal an error at once instead of a wait.
    if (held.get() >= 0 && ::flock(held.get(), LOCK_SH | LOCK_NB) != 0)
        runtime::raise(err::PermissionDenied);
    // ENOENT only means that the destination is new.
    if (held.get() < 0 && errno != ENOENT)
        internal::raiseOsError(errno, to, err::PathFileAccess);
    // The copy goes to a new file that takes the destination's name once it
    // is complete: a full disk or a killed copy leaves the old destination.
    QString copy;
    const Descriptor out(internal::makeNewFileBeside(to, copy));
    try {
        copyBytes(in.get(), out.get(), to);
        // The source's times are set before the rename, so the destination appears under its name
        // with them already in place.
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        ::futimens(out.get(), times);
        if (!replacefile(copy, to, sync))
            internal::raiseOsError(errno, to, err::PathFileAccess);
    } catch (...) {
        ::unlink(encoded(copy).constData());
        // The unfinished new file is removed and the same error passed on.
        throw;
    }
}

void Name(const QString &oldPath, const QString &newPath)
{
    const QString from = mapPath(oldPath);
    const QString to = mapPath(newPath);
    statOrRaise(from);
    // rename would silently replace an existing target, so this must be tested beforehand. The
    // order of the tests also decides which error is raised when several apply.
    if (QFileInfo::exists(to))
        runtime::raise(err::FileAlreadyExists);
    if (!QFileInfo(QFileInfo(to).absolutePath()).isDir())
        runtime::raise(err::PathNotFound);
    if (internal::isOpenUnderANumber(from))
        runtime::raise(err::PathFileAccess);
    if (::rename(encoded(from).constData(), encoded(to).constData()) != 0)
        internal::raiseOsError(errno, to, err::PathFileAccess);
}

void MkDir(const QString &path)
{
    const QString nativePath = mapPath(path);
    if (::mkdir(encoded(nativePath).constData(), 0777) == 0)
        return;
    // Handled here because the general mapping would turn EEXIST into error 58.
    if (errno == EEXIST)
        runtime::raise(err::PathFileAccess);
    if (errno == ENOENT)
        runtime::raise(err::PathNotFound);
    internal::raiseOsError(errno, nativePath, err::PathFileAccess);
}

void RmDir(const QString &path)
{
    const QString nativePath = mapPath(path);
    if (::rmdir(encoded(nativePath).constData()) == 0)
        return;
    // The general mapping would answer 53 for a missing folder whose parent exists; a folder
    // statement raises 76.
    if (errno == ENOENT || errno == ENOTDIR)
        runtime::raise(err::PathNotFound);
    // Systems may report a folder that is not empty as EEXIST or ENOTEMPTY; the latter reaches the
    // same error through the general mapping.
    if (errno == EEXIST)
        runtime::raise(err::PathFileAccess);
    internal::raiseOsError(errno, nativePath, err::PathFileAccess);
}

QString Dir(const QString &pattern, int attributes)
{
    const SplitPattern split = splitPattern(pattern);
    // "C:\data\" has no last component and lists everything in the folder.
    const QString name = split.name.isEmpty() ? QStringLiteral("*") : split.name;
    const QString folder = nativeFolder(split.folder);
    Listing &current = listing();
    current = {};
    // Set even when the folder is missing, so that the first answer is "" and not error 5.
    current.active = true;
    if (QFileInfo(folder).isDir())
        current.names = matchingEntries(folder, name, attributes);
    return Dir();
}

QString Dir()
{
    Listing &current = listing();
    if (!current.active)
        runtime::raise(err::InvalidCall);
    if (current.next >= current.names.size()) {
        // Answering "" also ends the listing: one more Dir() raises error 5 until a pattern starts
        // a new one.
        current = {};
        return QString();
    }
    return current.names[current.next++];
}

qint64 FileLen(const QString &path)
{
    return statOrRaise(mapPath(path)).st_size;
}

QDateTime FileDateTime(const QString &path)
{
    const struct stat info = statOrRaise(mapPath(path));
    // Whole milliseconds, the rest cut off: 5 s and 250900000 ns give 5250.
    const qint64 ms = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(ms);
}

int GetAttr(const QString &path)
{
    const struct stat info = statOrRaise(mapPath(path));
    int attributes = vbNormal;
    if (S_ISDIR(info.st_mode))
        attributes |= vbDirectory;
    if (!(info.st_mode & S_IWUSR))
        attributes |= vbReadOnly;
    return attributes;
}

void SetAttr(const QString &path, int attributes)
{
    const QString nativePath = mapPath(path);
    const struct stat info = statOrRaise(nativePath);
    // Keeps the permission bits and drops the file type, which chmod does not take. Setting
    // vbReadOnly turns 0664 into 0444; clearing it gives 0644, since only the owner's write bit
    // returns.
    mode_t mode = info.st_mode & 07777;
    if (attributes & vbReadOnly)
        mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    if (::chmod(encoded(nativePath).constData(), mode) != 0)
        internal::raiseOsError(errno, nativePath, err::PathFileAccess);
}

void raiseFileError(int errnum, const QString &nativePath)
{
    internal::raiseOsError(errnum, nativePath, err::PathFileAccess);
}

bool exists(const QString &path)
{
    return QFileInfo::exists(mapPath(path));
}

// Holds can stand side by side, but this waits while an exclusive lock is on the file. O_NOFOLLOW
// makes a path that is itself a link answer -1.
int hold(const QString &nativePath)
{
    return openLocked(nativePath, O_RDONLY | O_CLOEXEC | O_NOFOLLOW, LOCK_SH);
}

// The lock belongs to the descriptor, not the run: taking it twice on one folder without a release
// between waits forever, and so does taking it while this run has a hold on that folder.
int lockfolder(const QString &nativePath)
{
    return openLocked(nativePath, O_RDONLY | O_DIRECTORY | O_CLOEXEC, LOCK_EX);
}

// Takes no lock, so others may still write or replace the file.
int keep(const QString &nativePath)
{
    return ::open(encoded(nativePath).constData(), O_RDONLY | O_CLOEXEC);
}

void copykept(int kept, const QString &nativeDestination)
{
    // Without O_CREAT the destination must already exist, and its old content is gone from here
    // on.
    const Descriptor out(::open(encoded(nativeDestination).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (out.get() < 0)
        internal::raiseOsError(errno, nativeDestination, err::PathFileAccess);
    // An earlier copy leaves the kept descriptor's offset at the end, and without the rewind a
    // second one would write nothing.
    if (::lseek(kept, 0, SEEK_SET) != 0)
        internal::raiseOsError(errno, nativeDestination, err::PathFileAccess);
    copyBytes(kept, out.get(), nativeDestination);
}

// The inode comparison can be relied on because kept is still open, which stops the system from
// reusing the number. A failed stat, as for a deleted path, answers false.
bool stillnames(const QString &nativePath, int kept)
{
    struct stat then {};
    struct stat now {};
    return ::fstat(kept, &then) == 0 && ::stat(encoded(nativePath).constData(), &now) == 0
        && then.st_dev == now.st_dev && then.st_ino == now.st_ino;
}

void release(int handle)
{
    if (handle >= 0)
        ::close(handle);
}

// Probes by trying to take the lock itself; if that succeeds, the lock goes when fd closes on
// return. A path that cannot be opened counts as not held.
bool held(const QString &nativePath)
{
    const Descriptor fd(::open(encoded(nativePath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0)
        return false;
    // The exclusive lock is refused while any other descriptor holds one.
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return true;
    }
    return false;
}

} // namespace files
