#pragma once
// The spreadsheet link's server table and the helpers of its dialog
// (grid::Feuille9).
#include <QString>

namespace grid {

void initddeservers();
// The program name and the service key of a keyed label; both left as they
// were for any other label.
void serverkey(const QString &label, QString &program, QString &service);
// 1 the file list's pattern and 2 the file dialog's filter and index for the
// chosen server; 3 and 4 the same for the source program's executable.
void linkfilters(int mode);
void linkstatus(long colour, int message, const QString &caption, bool underline);
// Keeps the dialog's list selections; "data" also makes the source path,
// "appp" keeps the program's drive and folder.
void savelinklists(const QString &mode);
// Hides and unloads the dialog and ends the link's conversation.
void closelinkform();
// A folder and a name joined as the folder is written: "/" for a native
// folder, "\" for a Windows one, none when the folder ends with it.
QString joinfolder(const QString &folder, const QString &name);

} // namespace grid
