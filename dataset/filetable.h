#pragma once
// Files by number: every file of the system is opened under a number 1..30
// through openfile or openset, remembered in ds.opentable and closed by
// closefile. The sharing setting shell::shell.sharemode and ds.readonly
// decide whether data files are opened for reading and writing or for
// reading only; the modified-member table ds.dirtyflags decides whether a
// data set is saved.
#include <QString>

#include <cstdint>

namespace dataset {

// The number the open data set's point file (member 1) is opened under.
inline constexpr int MainFile = 1;

// Results of openfile besides an error number.
inline constexpr int OpenDone = 0;
inline constexpr int OpenBadMode = 1;
inline constexpr int OpenRefusedName = 99;

// Opens path under fileno in mode "r" (random, records of reclen bytes),
// "b" (binary), "a" (append), "i" (input) or "o" (output). Result 0 when open
// and recorded, 1 for another mode letter, 99 for a refused path (a NUL, or a
// double quote followed by a backslash), else the error number that stopped
// it. errmode 0: a failure goes through the file-error dialogue; negative:
// silent; positive: the failure is raised to the caller. A failed open is
// never recorded as open: whatever the answer, the caller finds fileerr set.
// ignorereadonly 1 opens for writing even while ds.readonly is 1.
int openfile(int errmode, const QString &path, int fileno, const QString &mode, int reclen,
             int ignorereadonly);

// Opens the members the six-character mask selects (members 1, 2, 3, 4, 5, 7
// in that order, "1" to open) under their numbers; reclen4 is the comment
// record length. Result 0, or the number of the error that abandoned it.
int openset(int errmode, const QString &mask, int reclen4);

// Closes fileno and clears its entry; 0 closes every open file but those
// kept open by keepopen, and clears entries 1..30.
void closefile(int fileno);

// Registers (or releases) a number that closefile(0) leaves open.
void keepopen(int fileno, bool keep);

// closefile(0), clears datafile, deletes the members 2, 3, 4, 5, 7 and
// clears their paths; the in-use marker and setbase stay.
void killset();

// 0 when the file can be opened for input, else the error number.
int testopen(const QString &path);
// -1 when the file exists and can be read, else 0.
int fileexists(const QString &path);

// Sets dirtyflags(member); -1 also sets ds.modified and enables Save.
void setdirty(int member, int value);
// True when a dirty flag from..to (inclusive) is set.
bool anydirty(int from, int to);

// The record length of the comment member for the extcomments letter "1" or
// anything else.
std::int16_t commentreclenFor(const QString &extcomments);

} // namespace dataset
