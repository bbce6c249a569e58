#pragma once
// The in-use marker of a data set (member 0): the record "*****" and the
// count of its users, then the number of users it names and, for each, the
// stamp of that user's process, then each user's machine. The names let a
// later opening tell a marker whose users all ended without closing the set
// (a run that was killed) from one that a running program holds; the
// machines keep a run of another machine sharing the folder from being
// taken for an ended one of this machine.
#include "platform/runtime/process.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace dataset {

struct InUseMarker {
    std::int16_t count = 0;
    std::vector<runtime::ProcessStamp> holders;
};

// The marker at path (empty when there is none); a marker written without
// names (its 7 bytes only) names nobody, one written without machines names
// users of this machine.
InUseMarker readmarker(const QString &path);
// Writes the marker as the whole file at path, in one rename, its names
// only when it has any; raises error 75 when it cannot.
void writemarker(const QString &path, const InUseMarker &marker);
// Reads the marker at path and lets change alter it, then writes it when
// change says so (returns true), with the set's folder locked from the
// reading to the rewrite: runs opening or leaving the set at the same
// instant each see the other's change. The marker as change left it;
// raises error 75 when it cannot be written.
InUseMarker updatemarker(const QString &path, const std::function<bool(InUseMarker &)> &change);
// True when the marker counts users and every one of them is a named
// process of this machine that no longer runs. A user the marker counts
// without naming, or of another machine, is taken as still there.
bool stale(const InUseMarker &marker);
// The first user the marker names whose process runs on this machine, if
// any; a user of another machine is one that may be there, not one known
// to be.
std::optional<runtime::ProcessStamp> liveholder(const InUseMarker &marker);
// The running program becomes one more user of the marker.
void joinmarker(InUseMarker &marker);
// The running program leaves the marker: one user fewer, its name gone.
void leavemarker(InUseMarker &marker);
// The running program leaves the marker as often as the marker names it:
// what is left are the other users.
void leaveallmine(InUseMarker &marker);

} // namespace dataset
