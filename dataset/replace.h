#pragma once
// Whole-file rewrites of the data file, and every working file and folder
// of ours beside a data set. The new content is written to a fresh file in
// the data file's own folder, which replaces the old file in one rename
// once it is complete, so that a failed write never destroys the original.
//
// The one rule of working files: each carries a name the next run
// recognises (the data file's name, ".quorel-" and six letters or digits,
// or ".quorel-" and six alone when the data file's name leaves no room for
// them in a file name; an import's staging folder ".quorel-import-" and
// six), is made
// exclusively, and is held by the run that made it until it is put in
// place or thrown away. The next opening of the set, or the next run of the
// command that makes it, removes what no live run holds; a run that ends
// normally throws away what it still holds.
#include <QString>

namespace dataset {

// A new empty file beside path (a Windows or native path), for the
// content that will replace it, or as a scratch file of an operation on
// the set; raises error 75 when it cannot be made. Held until replaceWith
// or discard.
QString createBeside(const QString &path);
// A new empty staging folder in folder for an import's files, held until
// discard; empty when it cannot be made.
QString createStaging(const QString &folder);
// The file a new data set that is to take the name path (a Windows or
// native path) is written in: a new file beside path, noted in the run's
// journal with the set's members (named from base), so that a run killed
// before the set takes its name leaves nothing the next start does not
// remove. What killed runs left beside path goes first, and so do the
// members of a set path holds: they must not mix their records into the
// new one. The set takes its name, complete, by replaceWith. Raises the
// full-disk error naming path when the journal cannot take the note for a
// full disk: the set could not be written anyway, and nothing would remove
// it after a kill.
QString beginNewSet(const QString &path, const QString &base);
// A new set given up before it took its name: the members that hold its
// records (named from base) and the file it was written in go; the file
// its name holds, if any, stays as it was, and an in-use marker is the
// caller's.
void dropNewSet(const QString &file, const QString &base);
// Puts the complete file temp in the place of path, with path's
// permissions; raises the platform error when the rename fails. The new
// file is on the disk before the rename, and the rename before the return.
// A path that is itself a working file of ours stays held. When another run
// or program put a file of its own at path since this run read it
// (notereading), that file stays: temp takes a free name beside it, the set
// this run works on becomes that file, and the user is told so.
void replaceWith(const QString &temp, const QString &path);
// The file this run works on at path: path itself, or, when another run
// or program put a file of its own at path since this run read it, a copy
// of what this run read under a free name beside it, which the run goes on
// with (the user is told); the rewrites and the openings of the file call
// it first, so that no change of this run lands in the other's file.
QString followrewritten(const QString &path);
// The file at path (a data file) as this run has just read it: a later
// replaceWith of it checks that nobody replaced it since.
void notereading(const QString &path);
// The set at path, or every set, is closed: a later rewrite of its name is
// no rewrite of what this run read.
void forgetreading(const QString &path);
void forgetreadings();
// Removes a working file or folder (with what it holds) quietly.
void discard(const QString &temp);
// Throws away every working file and folder this run still holds: for the
// end of a run, when none of them can be of use any more.
void discardAll();
// Removes what runs that were killed part-way left beside path: its new
// files, the short new files and the staging folders in its folder, that
// no live run holds. Nothing else is touched.
void removeleftovers(const QString &path);
// Removes the staging folders in folder that no live run holds.
void removestagings(const QString &folder);
// The data file that path stands for: path itself, or the file whose new
// file or scratch file path is.
QString setnameof(const QString &path);
// Copies length bytes from position from of open number source to the
// current position of open number target, in large blocks; what lies
// beyond the end of source is copied as zero bytes.
void copyBytes(int source, qint64 from, qint64 length, int target);

} // namespace dataset
