#pragma once
// Helpers shared by the file statements and the file-system statements.
#include <QString>

namespace files::internal {

// Raises the run-time error the platform gives for a failed system call:
// a missing path is 53 when its folder exists and 76 when it does not.
// fallback is raised for an errno with no closer match.
[[noreturn]] void raiseOsError(int errnum, const QString &nativePath, int fallback);

// True when the file at nativePath is open under some number.
bool isOpenUnderANumber(const QString &nativePath);

} // namespace files::internal
