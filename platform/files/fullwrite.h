#pragma once
// What the last write that found the disk full needed. The file statements
// note it as they raise error 61, so that a fault box can tell the user how
// much the write needed beside the error's own description.
#include <QString>
#include <QtGlobal>

namespace files {

// The bytes of the last write that found the disk full; -1 when the write
// that raised error 61 could not tell them.
qint64 lastfullwrite();
// The user's file (native path) of that write: the file itself, or the one
// a working file of ours was written for; empty when it could not tell it.
QString lastfullfile();
// Noted by every raise of error 61 for a write; while a WholeWriteNeeds
// lives, the bytes of its whole file are noted instead.
void notefullwrite(qint64 bytes, const QString &nativePath = QString());

// The user's file that the working file at workingPath (native paths) is
// written for, noted from its making until it is put in place or thrown
// away: a working name too long for the user's name to lead it is a short
// one of the folder's, which names no file of the user's.
void noteuserfile(const QString &workingPath, const QString &userPath);
void forgetuserfile(const QString &workingPath);

// A write of one whole file in many writes (a copy in blocks): while it
// lives, a full disk tells the bytes of the whole file, which is what the
// user must free, not those of the one write that found the disk full.
// Inside another one, the outer one's bytes are told.
class WholeWriteNeeds {
public:
    explicit WholeWriteNeeds(qint64 bytes);
    ~WholeWriteNeeds();
    WholeWriteNeeds(const WholeWriteNeeds &) = delete;
    WholeWriteNeeds &operator=(const WholeWriteNeeds &) = delete;

private:
    qint64 previous_;
};

} // namespace files
