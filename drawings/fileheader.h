#pragma once
// The header of the drawing files (the lines file and the rib-link file):
// its key lines read up to their count, and the question after a value the
// header cannot take.
#include <QString>

#include <functional>

namespace drawings {

// What a header reader does with one lower-cased, non-empty line at its
// 1-based position among the lines counted: false refuses the header; found
// tells whether the line held a key.
using HeaderKeys = std::function<bool(const QString &line, int position, bool &found)>;

// Reads the file open under the number file until lines header lines are
// counted: empty lines are passed over, a line with a key counts, and so do
// the first keyless lines without one (further keyless lines are passed
// over). False when the file ends first or keys refuses a line. A run-time
// error of the reading is raised.
bool readheaderlines(int file, int lines, int keyless, const HeaderKeys &keys);

// The question after an invalid header value, message headermessage with
// 1442 and 101 under the error title: Yes tries the key's default, No sets
// the cancel flag and refuses the header.
bool trydefault(int headermessage);

} // namespace drawings
