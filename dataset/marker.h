#pragma once
// The in-use marker of a data set (member 0): the record "*****" and the
// count of its users, then the number of users it names and, for each, the
// stamp of that user's process. The names let a later opening tell a marker
// whose users all ended without closing the set (a run that was killed)
// from one that a running program holds.
#include "platform/runtime/process.h"

#include <cstdint>
#include <vector>

namespace dataset {

struct InUseMarker {
    std::int16_t count = 0;
    std::vector<runtime::ProcessStamp> holders;
};

// The marker of the open binary file number n; a marker written without
// names (its 7 bytes only) names nobody.
InUseMarker readmarker(int n);
// Writes the whole marker from byte 1 of file number n.
void writemarker(int n, const InUseMarker &marker);
// True when the marker counts users and every one of them is a named
// process that no longer runs. A user the marker counts without naming is
// taken as still there.
bool stale(const InUseMarker &marker);
// The running program becomes one more user of the marker.
void joinmarker(InUseMarker &marker);
// The running program leaves the marker: one user fewer, its name gone.
void leavemarker(InUseMarker &marker);

} // namespace dataset
