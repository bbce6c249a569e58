#pragma once
// The ".xy" file association of the companion library. On Linux a file type
// belongs to the user through two files under the user's data folder
// (XDG_DATA_HOME, by default ~/.local/share): a MIME type
// "application/x-quorel-xy" for "*.xy" in mime/packages/quorel-xy.xml, and
// a desktop entry applications/quorel.desktop that opens such a file with
// this program. Nothing outside the user's own folders is written.
#include <QString>

#include <cstdint>

namespace companion {

// The user's data folder of the desktop files (XDG_DATA_HOME or its default).
QString userDataHome();

// The desktop entry's Exec line for a program path: the path quoted as the
// desktop-entry format requires, then "%f".
QString desktopExec(const QString &program);

// associationdesfichiers1: writes both files (replacing our own earlier
// ones); 1 on success, 0 when a file could not be written.
std::int16_t associationdesfichiers1();

} // namespace companion
