#pragma once
// Files and folders of the drawing commands: the sub-folders of the drawing
// working folder per kind of file, and the open and save choices that start
// there, create the folder when missing and propose a name.
#include <QString>

namespace drawings {

// The base folder of a folder that may be one of the drawing sub-folders
// (or lie under a "balgvalidation" folder). The names are compared without
// regard to case and the path comes back in its own case; "\" and "/" both
// separate.
QString basefolder(const QString &path);

// The open choice of a kind ("belines", "lines", "pct", any other): the path
// chosen, "" when abandoned. folder is the folder to start from and, on
// return, the folder of the chosen file.
QString chooseinput(const QString &kind, QString &folder);

// The save choice of a kind ("belines", "lines", "pct", "dao", "xy", any
// other): the path chosen ("" when abandoned), with ".txt" appended except
// for "xy" and "dao". name is the caller's proposal and, on return, the
// chosen file name without folder.
QString chooseoutput(const QString &kind, QString &name, QString &folder);

// The text before the first "." of a file name; the whole name without one.
QString stripext(const QString &name);

// The path of the simple script: "_v3" before the extension of the
// document-object script's path (the text from the last "." of its file
// name).
QString addv3(const QString &path);

} // namespace drawings
