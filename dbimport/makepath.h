#pragma once
// The target folder of an import: every level of the typed path is made in
// turn, those that exist are kept. The current folder does not change; the
// folder is kept in state.targetfolder for the writer.
#include <QString>

#include <cstdint>

namespace dbimport {

// -1 when every level exists or was made, 0 on failure after the "SETUP"
// box (the levels made before the failure stay). A path is either a drive
// path ("c:\data\set", levels between backslashes) or a native absolute one
// ("/home/u/data", levels between slashes).
std::int16_t makepath(const QString &path);

} // namespace dbimport
