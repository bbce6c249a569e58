#pragma once
// The rib-link file: its header reader and its record reader, which tells
// each body line's form and keeps the attributes met.
#include <QString>

namespace drawings {

// The key mask of the header of the file open under the number file: 55 when
// complete, else -1. The values go to dwg (pctinterrib, pctmodel, pcttype,
// pctshape). An invalid value is asked about (Yes: the key's default); No or
// a header without its closing "**" set the cancel flag.
int readpctheader(int file);

// One lower-cased body line: "com", "leer", "nul", "oksec", "ok1".."ok4",
// "badmsg" (a fraction before any section) or "bad"; "errx" or "err" after a
// run-time error, as the user chose to stop or go on. first is 1 for the
// first line of the file; maxline the number of lines; c1 and c2 the line
// numbers of the current section, changed by the forms that give them;
// rectext the record text of the last section header; hasattr 1 once the
// file holds attributes (0 beyond 100 changes).
QString readpctrecord(int first, const QString &text, int maxline, QString &rectext, int &c1, int &c2,
                      int &hasattr);

} // namespace drawings
