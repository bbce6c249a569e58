#pragma once
// The lines file: its header reader, the record reader of its body and the
// validation pass that reads the whole file, stores its lines, sections and
// layers, tells main from secondary lines and asks about a faulty file.
#include <QString>

namespace drawings {

// Outcome of a validation pass that asks for the file to be chosen again.
inline constexpr int ChooseAgain = 500;

// A lines file holds from FewestLines to MostLines line records: the header
// reader refuses any other "Nblines=" value, so a file written with another
// count is one the program cannot read back.
inline constexpr int FewestLines = 2;
inline constexpr int MostLines = 100;

// Reads the header of the lines file open for input under the number file.
// Returns the "Nblines=" value when the header is complete (its key mask, in
// mask, equals 255, or 247 for the overlap model), else -1 with mask -1. The
// header values go to dwg (lineunit, diagonal, linesshape, linesmodel,
// linestype, linescamera). An invalid value is asked about (Yes: the key's
// default); No, a bad line count or a header without its closing "**" set the
// cancel flag; the end of the file refuses the header silently.
int readheader(int file, int &mask);

// One lower-cased line of the body: "com", "leer", "col", "oksec", "ok",
// "bad" or "badstx1".."badsty2". Accepted records go to dwg.linetab up to
// maxlines; overflowed and stored receive the counts of records beyond the
// table and stored. A run-time error is shown (critical box, title 98) and
// sets the cancel flag; the result is then "".
QString readrecord(const QString &text, int maxlines, int &overflowed, int &stored);

// Reads the file open under the number file from its current line to its
// end, record by record, classifies main and secondary lines when no line
// carries a border tag, and decides on the file: outcome 0 taken, 500 choose
// again; a refused file sets the cancel flag and ends the operation.
void readlines(int file, int maxlines, int &outcome);

} // namespace drawings
