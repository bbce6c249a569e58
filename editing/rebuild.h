#pragma once
// Rebuilding the main ".xy" file of the open data set from its members and
// from point records gathered elsewhere: in the scratch file of the
// operation beside the data set (records 1 to np, 30 bytes each; a working
// file of ours, so that no file of the user's is ever taken for it) or in
// the point area
// of a working copy of the main file. The new file is written completely
// beside the data file and only then renamed over it, so that a failed
// rebuild leaves the old file and its changed-member marks as they were.
#include "platform/runtime/vberror.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace editing {

// Where rebuildxy takes the point records: the file at path, record k at
// byte position first + 30 (k - 1).
struct PointSource {
    QString path;
    qint64 first = 1;
    // The scratch file is deleted once the new file is in place; a working
    // copy belongs to its owner.
    bool scratch = false;
};

// A new scratch file for the open data set, made exclusively in the data
// file's folder under a working name of ours; the scratch file made before
// goes. Raises error 75 when it cannot be made.
QString newtransit();
// The scratch file made last (empty when there is none).
QString transitpath();
// Removes the scratch file, if any.
void droptransit();
// The points of the scratch file.
PointSource transitsource();

// The outcome of a rebuild: empty when the new main file is in place, else
// the error that stopped it.
using Rebuilt = std::optional<runtime::vberror>;

// Writes the new main file: the general record of member 3, "A1", the curve
// records of member 2, "B2", np point records from source (np the sum of the
// curves' counts), "C3", the weights, "D4", the 25 comment records, "E5" and
// the tunings of member 5. Afterwards the new file is open as number 1 and
// members 2, 3, 4 and 5 (and 7 when the set has weights) are open, the marks
// are cleared and the Save menu disabled. A source shorter than np records
// is refused before anything is written. On failure every file is closed,
// the old main file and the marks are left as they were.
Rebuilt rebuildxy(const PointSource &source);
// The same from the scratch file.
Rebuilt rebuildxy();

// The failure's report, as the closing rewrite reports one: message 854,
// the error's description and the data file it happened to, in a notice
// box.
void reportrebuild(const runtime::vberror &error);

} // namespace editing
