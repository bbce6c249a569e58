#pragma once
// The system's folders: the Windows, system, user-data and Documents
// folders, the temporary work folder and its "unpaired" sub-folder, the three
// stored working folders (data sets, images, drawings) with their defaults,
// the folder tests and the small path-splitting routines.
//
// On Linux the folders are Windows texts mapped under the drive root
// (files::mapPath): the Documents folder is "c:\documents", the local
// application-data folder "c:\appdata\local", and the Windows folder, which
// the system uses as the user's data folder (the main window's pictures, the
// about box's personal data folder), is the program's per-user folder there.
// The system folder, where the companion modules are looked for, is the
// program's installed module folder (companion::moduleDir).
#include <QString>

#include <cstdint>

namespace shell {

// The product folder name of the per-user and shared folders.
QString productfolder();

struct FolderState {
    // -1 once "c:\temp" was found writeable.
    std::int16_t tempok = 0;
    QString unpaireddir;
    // The folder text last read by getworkdir, right-trimmed, in capitals.
    QString keydir;
    // The last answer to the network-folder question: 0, 6 yes, 7 no.
    std::int16_t netanswer = 0;
    QString netdir;
    QString lastworkdir;
};

inline FolderState folders;

QString getwindir();
QString getsysdir();
QString getuserdir();
QString getdatadir();
// 5 the Documents folder, 28 the local application data, 35 the common
// application data (the program's shared data folder), 26 the roaming
// application data; "" for any other number.
QString specialdir(int csidl);

// Mode 0: "c:\temp" and the work folder, message 1101 when one could not be
// made. Mode 1: the "unpaired" folder.
void maketempdirs(int mode);

// The folder a file dialog of key 0, 1 or 7 opens in; also the initial
// folder of Dialogue1.
QString getworkdir(int key);
void setworkdir(QString path, int key);
QString defworkdir(const QString &name);
// "df", "im" or "dr": stores the default folder of the kind under its key.
void resetworkdir(const QString &word);

// -1 when a file can be created in the folder, else 0. The test uses a new
// file of a unique name and never touches a file already there.
std::int16_t canwritedir(const QString &folder);
// 0 done (or the user chose to go on), 1 after error 70, 2 after 75, 3 other.
std::int16_t makedir(const QString &path);

QString getfolder(const QString &path);
QString getparent(const QString &path);
QString stripfolders(const QString &path);
QString filepart(const QString &path);

// Stands in for the drive-letter scan: true when a stored folder lies
// where the user must confirm it (a network file system or a share name).
// It asks links.isremotefolder, which a test may replace.
bool isnetworkfolder(const QString &folder);

} // namespace shell
