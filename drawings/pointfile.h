#pragma once
// The 3-D and G-code point files: "g00"/"g01" moves with "x.. y..;" or
// "x.. y.. z..;", read as one curve of 2-D points.
#include <QString>

namespace drawings {

// One lower-cased line: "n/a" (no move), "bad", "badstx", "badsty", "badstz"
// or "oksec". A valid 2-D point is stored as the next point of the curve and
// as the start (odd points) or end (even points) of dwg.linetab[1]; a 3-D
// point is valid but not stored.
QString gcodeline(const QString &text);

// Reads the point file open under the number file: the count of valid point
// lines, or 0 when the file is refused (outcome 500 when the user wants to
// choose it again).
int readgcode(int file, int &outcome);

} // namespace drawings
