#pragma once
// The two start-up checks of files the system needs but does not contain:
// the companion modules in the system folder, and the user's own copies of
// the pictures, help texts, demonstration data sets and statistical tables,
// copied from the program's shared data folder when missing.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace shell {

struct UserFilesState {
    // "O" when the print-dialog module "vbprndlg.dll" is absent, "N" when present.
    QString noprndlg = QStringLiteral("O");
};

inline UserFilesState userfiles;

// The print-dialog module is absent.
inline bool noprintdialog() { return userfiles.noprndlg == u"O"; }

// 0 when the companion modules are in place; otherwise 2 for a missing
// "wolpa6.dll" plus 1 for a missing "korvin6a.dll", each after its box.
std::int16_t checkcompanions();

// The folders of the per-user check (Windows texts, or native for the
// program's own folders).
struct UserFolders {
    QString user;         // receives the standard user files
    QString shared;       // source of the standard user files
    QString userdemo;     // receives the demonstration data sets
    QString documents;
    QString docsdemo;     // receives a second copy of them
    QString usertables;   // receives the statistical tables
    QString demosource;
    QString tablesource;
};
UserFolders userfolders();

// The standard user files, in the order they are copied.
QStringList standarduserfiles();

// True when the copy at destination holds the first bytes of its source
// only and still bears the source's modification time: a copy cut short,
// which a start makes again. A file the user changed bears the time of the
// change.
bool cutcopy(const QString &source, const QString &destination);

// Each flag that is not 0 enables one copy step: the standard user files,
// the demonstration data sets, the statistical tables. A copy never
// overwrites, except a copy cut short (cutcopy). Missing sources are reported by messages 1477, 1478 and the
// summary of 1480, 1481, 1482.
void extendtouser(std::int16_t standard, std::int16_t demos, std::int16_t tables);

QString cutnul(const QString &text);
QString boolword(std::int16_t flag);

} // namespace shell
