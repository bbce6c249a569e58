#include "platform/files/wholefile.h"

#include "platform/files/fs.h"
#include "platform/files/fullwrite.h"
#include "platform/files/working.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

bool writewholefile(const QString &nativePath, const QByteArray &bytes)
{
    const QFileInfo target(nativePath);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    // Noted before it is made, so that the next start removes it if this
    // run is killed; held while it is written, so that no other run takes
    // it for a killed run's.
    QString name;
    const int fd = makeworkingbeside(target.absoluteFilePath(), name);
    if (fd < 0)
        return false;
    const int holding = hold(name);
    QFile file;
    file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        notefullwrite(bytes.size(), target.absoluteFilePath());
    file.close();
    const bool replaced = written && replacefile(name, target.absoluteFilePath());
    release(holding);
    // Once it holds the target's name nothing is left to remove.
    if (!replaced) {
        // The caller reads what failed from errno.
        const int error = errno;
        QFile::remove(name);
        errno = error;
    }
    return replaced;
}

bool replacehead(const QString &nativePath, const QByteArray &head)
{
    QByteArray bytes;
    QFile old(nativePath);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            return false;
        bytes = old.readAll();
        if (old.error() != QFile::NoError)
            return false;
    }
    if (bytes.size() < head.size())
        bytes.resize(head.size());
    bytes.replace(0, head.size(), head);
    return writewholefile(nativePath, bytes);
}

namespace {

// What a file made afresh would get: read and write for all, less the
// process's mask (a new file is made for its owner alone).
void takeNewFileMode(const QString &nativePath)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(nativePath).constData(), 0666 & ~mask);
}

} // namespace

bool replacefile(const QString &nativeNew, const QString &nativeTarget, DiskSync sync)
{
    if (QFile::exists(nativeTarget))
        QFile::setPermissions(nativeNew, QFile::permissions(nativeTarget));
    else
        takeNewFileMode(nativeNew);
    if (sync == DiskSync::Wait && !synctodisk(nativeNew))
        return false;
    if (std::rename(QFile::encodeName(nativeNew).constData(), QFile::encodeName(nativeTarget).constData()) != 0)
        return false;
    if (sync == DiskSync::Wait)
        synctodisk(QFileInfo(nativeTarget).absolutePath());
    return true;
}

bool synctodisk(const QString &nativePath)
{
    const int fd = ::open(QFile::encodeName(nativePath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    ::close(fd);
    return result == 0;
}

} // namespace files
