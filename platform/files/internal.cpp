#include "platform/files/internal.h"

#include "platform/runtime/vberror.h"

#include <QFileInfo>

#include <cerrno>

namespace files::internal {

void raiseOsError(int errnum, const QString &nativePath, int fallback)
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

} // namespace files::internal
