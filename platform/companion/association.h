#pragma once
// The ".xy" file association of the companion library. On Linux a file type
// belongs to the user through two files under the user's data folder
// (XDG_DATA_HOME, by default ~/.local/share): a MIME type
// "application/x-quorel-xy" for "*.xy" in mime/packages/quorel-xy.xml, and
// a desktop entry applications/quorel.desktop that opens such a file with
// this program. Nothing outside the user's own folders is written: the
// desktop's tools run on those folders, with argument lists.
#include <QString>

#include <cstdint>

namespace companion {

// The user's data folder of the desktop files (XDG_DATA_HOME or its default).
QString userDataHome();

// The desktop entry's Exec line for a program path: the path quoted as the
// desktop-entry format requires, then "%f".
QString desktopExec(const QString &program);

// associationdesfichiers1: writes both files (replacing our own earlier
// ones), then does what the desktop's own tools do: update-mime-database
// rebuilds the user's MIME database from its packages, and xdg-mime makes
// the desktop entry the type's default application; xdg-mime's query must
// then name it. 1 on success, 0 when a file could not be written or a tool
// is missing, failed or did not take (associationfailure says which).
std::int16_t associationdesfichiers1();

// Why the last association failed: the file or tool, and what it said;
// both empty after a success.
struct AssociationFailure {
    QString what;
    QString detail;
};
AssociationFailure associationfailure();

} // namespace companion
