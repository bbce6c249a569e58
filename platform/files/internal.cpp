#include "platform/files/internal.h"
#include "platform/files/fullwrite.h"
#include "platform/files/working.h"

#include "platform/runtime/vberror.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <map>

#include <fcntl.h>

namespace files {

namespace {

struct FullWrite {
    qint64 needed = -1;
    QString file;
};

FullWrite &fullwrite()
{
    static FullWrite last;
    return last;
}

} // namespace

qint64 lastfullwrite()
{
    return fullwrite().needed;
}

QString lastfullfile()
{
    return fullwrite().file;
}

namespace {

qint64 &wholewrite()
{
    static qint64 bytes = -1;
    return bytes;
}

std::map<QString, QString> &userfiles()
{
    static std::map<QString, QString> table;
    return table;
}

// The user's file that a write to nativePath was for: the one noted for a
// working file, else nativePath less the working suffixes of ours that a
// working name adds (".quorel-" and six letters or digits).
QString userfileof(const QString &nativePath)
{
    const auto found = userfiles().find(nativePath);
    if (found != userfiles().end())
        return found->second;
    static const QRegularExpression working(QStringLiteral("(\\.quorel-[A-Za-z0-9]{6})+$"));
    QString file = nativePath;
    file.remove(working);
    return file;
}

} // namespace

void noteuserfile(const QString &workingPath, const QString &userPath)
{
    userfiles()[workingPath] = userPath;
}

void forgetuserfile(const QString &workingPath)
{
    userfiles().erase(workingPath);
}

void notefullwrite(qint64 bytes, const QString &nativePath)
{
    fullwrite() = {wholewrite() >= 0 ? wholewrite() : bytes, userfileof(nativePath)};
}

WholeWriteNeeds::WholeWriteNeeds(qint64 bytes) : previous_(wholewrite())
{
    // A part of a whole write that an outer one holds (the copy of a
    // rewrite's points) tells the outer one's bytes.
    if (previous_ < 0)
        wholewrite() = bytes;
}

WholeWriteNeeds::~WholeWriteNeeds()
{
    wholewrite() = previous_;
}

} // namespace files

namespace files::internal {

namespace {

int errorOf(int errnum, const QString &nativePath, int fallback)
{
    namespace err = runtime::err;
    switch (errnum) {
    case ENOENT:
        return QFileInfo(QFileInfo(nativePath).absolutePath()).isDir() ? err::FileNotFound : err::PathNotFound;
    case ENOTDIR:
        return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EWOULDBLOCK:
        return err::PermissionDenied;
    case EEXIST:
        return err::FileAlreadyExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return err::DiskFull;
    case EIO:
        return err::DeviceIO;
    case EMFILE:
    case ENFILE:
        return err::TooManyFiles;
    case ENAMETOOLONG:
        return err::BadFileNameOrNumber;
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY:
        return err::PathFileAccess;
    case EXDEV:
        return err::RenameAcrossDisks;
    default:
        return fallback;
    }
}

} // namespace

void raiseOsError(int errnum, const QString &nativePath, int fallback, qint64 needed)
{
    const int number = errorOf(errnum, nativePath, fallback);
    if (number == runtime::err::DiskFull)
        notefullwrite(needed, nativePath);
    runtime::raise(number);
}

int makeNewFileBeside(const QString &nativeTarget, QString &newFile)
{
    // A run killed before the new file takes its name leaves it to the next
    // start, through the journal.
    const int fd = makeworkingbeside(nativeTarget, newFile);
    if (fd < 0)
        raiseOsError(errno, nativeTarget, runtime::err::PathFileAccess);
    return fd;
}

} // namespace files::internal
