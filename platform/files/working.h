#pragma once
// The journal of this run's working files outside a data set's own rules:
// the new file of a whole-file rewrite (settings, in-use markers, pictures,
// the script driver's texts) and a PDF or printer file being written. Each
// is noted in a journal of the per-user folder that the run holds until it
// ends, and the journal goes at its normal end. A run killed part-way
// leaves its journal; the next start of the program removes the working
// files it lists that no live run holds, then the journal.
#include <QString>
#include <QStringList>

namespace files {

// What the name of a working file beside the file named fileName starts
// with, less its six letters or digits: that name and ".quorel-", so that
// the file's own opening knows it, or the folder's short ".quorel-" where
// the long one would pass the longest name a file may have (255 bytes). A
// file the user can open is one the program can rewrite.
QString workingstem(const QString &fileName);
// Makes a new working file beside nativeTarget (see workingstem): as
// makeworking.
int makeworkingbeside(const QString &nativeTarget, QString &made);
// Makes a new working file named prefix and six letters or digits, noted in
// the journal before it is made, so that a kill at any moment leaves no
// working file the journal does not name: its descriptor (open for reading
// and writing) and its name in made, or -1 with errno.
int makeworking(const QString &prefix, QString &made);
// Notes the working file at nativePath, just made by this run. A journal
// that cannot be written (a full disk) costs only the clean-up after a kill.
void noteworking(const QString &nativePath);
// Notes the working file at workingPath of a new data set that is to take
// the name setPath, which no file has yet, with its members (native paths):
// a run killed before the set takes its name leaves a set nobody can open,
// so nothing else would remove them. The next start removes the working
// file and, while setPath is still no file, the members nothing holds.
// workingPath may be an import's staging folder (".quorel-import-" and
// six), with the set it is to give and that set's members in the target
// folder: the next start removes the folder and, while setPath is still no
// file, those members.
// False, with errno, when the journal could not take the note (ENOSPC: the
// disk is full).
bool noteworkingset(const QString &workingPath, const QString &setPath, const QStringList &members);
// Removes what the journals of ended runs list and no live run holds, and
// those journals: at the start of the program.
void sweepworking();

} // namespace files
