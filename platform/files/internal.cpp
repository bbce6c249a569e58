#include "platform/files/internal.h"
#include "platform/files/fullwrite.h"

#include "platform/runtime/vberror.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>

namespace files {

namespace {

qint64 &fullwrite()
{
    static qint64 needed = -1;
    return needed;
}

} // namespace

qint64 lastfullwrite()
{
    return fullwrite();
}

void notefullwrite(qint64 bytes)
{
    fullwrite() = bytes;
}

} // namespace files

namespace files::internal {

void raiseOsError(int errnum, const QString &nativePath, int fallback, qint64 needed)
{
    namespace err = runtime::err;
    switch (errnum) {
    case ENOENT:
        runtime::raise(QFileInfo(QFileInfo(nativePath).absolutePath()).isDir() ? err::FileNotFound
                                                                                : err::PathNotFound);
    case ENOTDIR:
        runtime::raise(err::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EWOULDBLOCK:
        runtime::raise(err::PermissionDenied);
    case EEXIST:
        runtime::raise(err::FileAlreadyExists);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        notefullwrite(needed);
        runtime::raise(err::DiskFull);
    case EIO:
        runtime::raise(err::DeviceIO);
    case EMFILE:
    case ENFILE:
        runtime::raise(err::TooManyFiles);
    case ENAMETOOLONG:
        runtime::raise(err::BadFileNameOrNumber);
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY:
        runtime::raise(err::PathFileAccess);
    case EXDEV:
        runtime::raise(err::RenameAcrossDisks);
    default:
        runtime::raise(fallback);
    }
}

int makeNewFileBeside(const QString &nativeTarget, QString &newFile)
{
    QByteArray name = QFile::encodeName(nativeTarget + QStringLiteral(".quorel-XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        raiseOsError(errno, nativeTarget, runtime::err::PathFileAccess);
    newFile = QFile::decodeName(name);
    return fd;
}

} // namespace files::internal
