#pragma once
// The companion library's folder services: the writeable-folder test, the
// remote-folder probe that stands in for the drive-letter scan, and where the
// program finds its own installed files (the shared data folder with the
// companion module markers, the demonstration data sets, the statistical
// tables, the pictures and help texts).
#include <QString>

#include <cstdint>

namespace companion {

// 1 when a new file can be created in the folder whose path is in codes (a
// 256-code array, element 0 the length). The test creates a file of a new
// unique name and deletes only that file: nothing already in the folder is
// opened, truncated or deleted. Windows paths are mapped.
std::int16_t isdirectorywriteable(const std::int16_t *codes);
// The same test on a path given as a text.
bool folderWriteable(const QString &path);

// True when the folder (Windows or native path; the nearest existing parent
// is probed) lies on a network file system: nfs, cifs, smb, sshfs and other
// FUSE network mounts. There are no drive letters to scan on Linux; a folder
// text beginning with two backslashes (a share name) is remote too.
bool isRemoteFolder(const QString &path);

// The program's shared data folder, native, without a trailing slash:
// QUOREL_SHARE when set; otherwise <program folder>/../share/quorel when it
// exists (an installed program); otherwise the build tree's staged copy.
QString sharedDataDir();
// Where the companion modules are installed: the shared data folder's
// "modules" folder, with a trailing slash.
QString moduleDir();

} // namespace companion
