/*
 * Answers questions about folders by asking the system itself. folderWriteable creates and removes
 * a probe file, so the answer takes in permissions and read-only mounts alike. isRemoteFolder
 * reduces a path to an existing canonical folder, then looks it up in the mount table and, failing
 * that, asks statfs. sharedDataDir picks the first source that applies, and moduleDir builds on
 * its result. Nothing is cached, so each call sees the present state.
 */
#include "platform/companion/folders.h"

#include "platform/companion/bmc.h"
#include "platform/files/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/statfs.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#ifndef QUOREL_BUILD_SHARE_DIR
#define QUOREL_BUILD_SHARE_DIR ""
#endif

namespace companion {

namespace {

// The file-system type of the mount that holds a native path, from the
// kernel's mount table: the entry with the longest mount point that is a
// prefix of the path.
QString mountType(const QString &native)
{
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return {};
    QString best, type;
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        // The mount table writes a space in a mount point as \040, since spaces separate its
        // fields.
        const QString point = QString::fromLocal8Bit(fields[1]).replace(QLatin1String("\\040"), QLatin1String(" "));
        // The added slash keeps "/mnt/a" from claiming "/mnt/ab/x". The root needs its own test,
        // because "/" plus a slash would match nothing.
        const bool under = native == point || point == QLatin1String("/")
                           || native.startsWith(point + QLatin1Char('/'));
        // With equal lengths the later entry wins, since a later mount on the same point covers
        // the earlier one.
        if (under && point.size() >= best.size()) {
            best = point;
            type = QString::fromLatin1(fields[2]);
        }
    }
    return type;
}

bool isNetworkType(const QString &type)
{
    static const char *const network[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs",
                                          "sshfs", "afs", "ceph", "glusterfs", "9p"};
    for (const char *name : network) {
        if (type == QLatin1String(name))
            return true;
    }
    return false;
}

bool isNetworkMagic(unsigned long magic)
{
    return magic == 0x6969 || magic == 0x517B || magic == 0xFF534D42 || magic == 0xFE534D42;
}

} // namespace

bool folderWriteable(const QString &path)
{
    const QString folder = files::mapPath(path.trimmed());
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // O_EXCL on a fresh random name: the test never touches a file that was
    // there before, whatever it is called.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral("/.quorel-wtest-%1-%2")
                                 .arg(::getpid())
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        const QByteArray probe = QFile::encodeName(folder + name);
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.constData());
            return true;
        }
        // Only a name clash is worth another random name; a different error, such as a missing
        // permission, would come back at each attempt.
        if (errno != EEXIST)
            return false;
    }
    return false;
}

std::int16_t isdirectorywriteable(const std::int16_t *codes)
{
    return folderWriteable(pathOfCodes(codes)) ? 1 : 0;
}

bool isRemoteFolder(const QString &path)
{
    const QString text = path.trimmed();
    if (text.startsWith(QLatin1String("\\\\")))
        return true;
    if (text.isEmpty())
        return false;
    QString native = QDir::cleanPath(QFileInfo(files::mapPath(text)).absoluteFilePath());
    // A folder yet to be made is judged by its nearest existing parent: with only /mnt/nas
    // present, /mnt/nas/new/sub is probed as /mnt/nas.
    while (!native.isEmpty() && !QFileInfo::exists(native) && native != QLatin1String("/"))
        native = QFileInfo(native).path();
    // Symbolic links must be resolved first, or the mount table would be searched for where the
    // link lies and not for where it leads.
    native = QFileInfo(native).canonicalFilePath();
    if (native.isEmpty())
        return false;
    if (isNetworkType(mountType(native)))
        return true;
    struct statfs info {};
    if (::statfs(QFile::encodeName(native).constData(), &info) != 0)
        return false;
    return isNetworkMagic(static_cast<unsigned long>(info.f_type));
}

QString sharedDataDir()
{
    const QByteArray chosen = qgetenv("QUOREL_SHARE");
    if (!chosen.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(chosen));
    // applicationDirPath needs the application object, so a call made before it exists goes
    // straight on to the build folder.
    if (QCoreApplication::instance()) {
        const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                                  + QStringLiteral("/../share/quorel"));
        if (QFileInfo(installed).isDir())
            return installed;
    }
    return QDir::cleanPath(QStringLiteral(QUOREL_BUILD_SHARE_DIR));
}

QString moduleDir()
{
    return sharedDataDir() + QStringLiteral("/modules/");
}

} // namespace companion
