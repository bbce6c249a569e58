#pragma once
// The data set made from lines at the end of a line-script run: one curve per
// line, border, link and diagonal, or one per section of a sectioned lines
// file or of all the points of a point file, with its general record, graph
// parameters and comments, saved as an xy data set.
#include <QString>

namespace drawings {

// Asks for the new file in the data folder (proposed is the proposal and,
// on return, the name chosen), writes the curves, the general record and
// the comments, and saves the set. n lines, b links, border width w; prefix
// begins the names of the link curves. Returns 0 in every case; a cancel or
// a failure ends the operation.
int makelineset(const QString &prefix, int n, int b, float w, QString &proposed);

// The curves of lines 1..n, their borders, the links 1..b and the diagonals
// of a bellows run, written to the set open under the numbers 1 and 2. Sets
// dataset::ds.ncurves; returns the number of curves written (0 when the
// curves found differ from the count, after message 1401).
int linecurves(const QString &prefix, int n, int b, float w);

// The curves of the sections of a lines file, or the one curve of a point
// file, by dwg.inputkind.
void sectcurves();

// Fills dwg.layernames with the distinct layer names of lines 1..n in the
// order they first appear and sets the colour option of the general record
// (2 with names, 0 without); returns their count. Without any name the list
// stays as it was.
int distinctlayers(int n);

// The number of lines 1..n with a linetype of 1 or more, into
// dwg.nmainlines.
void countlines(int n);

// Adds to dataset::ds.ncurves the border curves that the tag of line i
// gives: 2 for "bord", 1 for "bordsup" and "bordinf", 0 otherwise.
void tagcurves(int i);

} // namespace drawings
