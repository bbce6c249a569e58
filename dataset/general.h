#pragma once
// Reading the general record of a data set: record 1 of member 3, which is
// also the first 101 bytes of the main file. Every reader of the record goes
// through these, so that where it lies and how it is decoded is said once.
#include "dataset/records.h"

#include <QString>

namespace dataset {

// Record 1 of the open file fileno (member 3, or a main file opened in
// binary mode). What lies beyond the end of the file reads as zero bytes.
generalrec readgeneralrec(int fileno = 3);

// The general record of the main file at path: the file is opened as
// MainFile, read and closed again, also when the read fails.
generalrec readgeneralrec(const QString &path);

// The set's abscissae are dates (xdates), its curves have weights
// (weighted): the field is "O", in either case.
bool isdated(const generalrec &g);
bool isweighted(const generalrec &g);

// The record in use, ds.generalbuf, read again from member 3, which is open.
generalrec &loadgeneralrec();

// The record in use read again as the record reader does it: member 3 (or
// fileno) is opened when it is not, and a file that holds no whole record
// leaves the record in use as it was.
generalrec &refreshgeneralrec(int fileno = 3);

// The members mask selects opened (reclen4 the comment record length) and
// the set checked, then the record in use read with its curve count and the
// point record count: false, with nothing read, when the opening or the
// check failed.
bool opencheckedset(const QString &mask, int reclen4);

} // namespace dataset
