#pragma once
// Windows paths as the system writes them ("c:\temp\z312\x.xy") mapped to
// native paths at the file boundary.
#include <QString>

namespace files {

// Folder that holds one sub-folder per drive letter: QUOREL_DRIVES when set,
// otherwise "quorel/drives" under the user's data folder.
QString driveRoot();

// Native path of a Windows path. "c:\a\b" becomes <root>/c/a/b (the drive
// folder is created when missing); backslashes become slashes; each existing
// component is found whatever its letter case, a missing one keeps the case
// given. A native absolute path passes through unchanged; a relative path
// stays relative to the current folder.
QString mapPath(const QString &windowsPath);

} // namespace files
