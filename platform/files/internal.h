#pragma once
// Helpers shared by the file statements and the file-system statements.
#include "platform/runtime/vberror.h"

#include <QString>

#include <cerrno>

#include <sys/types.h>

namespace files::internal {

// Raises the run-time error the platform gives for a failed system call:
// a missing path is 53 when its folder exists and 76 when it does not.
// fallback is raised for an errno with no closer match. A full disk
// carries needed, the bytes of the write that did not fit, when given.
[[noreturn]] void raiseOsError(int errnum, const QString &nativePath, int fallback, qint64 needed = -1);

// A read or write system call, made again while a signal interrupts it:
// its count (0 at the end of a read), a failure raised as raiseOsError
// raises it, with DeviceIO for an errno with no closer match; needed is the
// size of a write, which a full disk tells.
template <class Call>
ssize_t uninterrupted(Call call, const QString &nativePath, qint64 needed = -1);

// Makes the new file that a complete write later renames over nativeTarget:
// beside it, with the target's name and ".quorel-" and six letters, the
// name the data set's opening recognises as left over by a killed write.
// Returns its descriptor and sets newFile; raises when it cannot be made.
int makeNewFileBeside(const QString &nativeTarget, QString &newFile);

// True when the file at nativePath is open under some number.
bool isOpenUnderANumber(const QString &nativePath);

template <class Call>
ssize_t uninterrupted(Call call, const QString &nativePath, qint64 needed)
{
    for (;;) {
        const ssize_t count = call();
        if (count >= 0)
            return count;
        if (errno != EINTR)
            raiseOsError(errno, nativePath, runtime::err::DeviceIO, needed);
    }
}

} // namespace files::internal
