#pragma once
// Opening a data set: openregroup tells an xy data set from the ".tms" and
// ".lin" variants by the file's bytes, marks the set in use and splits every
// record but the points into the working members; checkset confronts the
// file length with the curve records.
#include <QString>

#include <cstdint>

namespace dataset {

// Opens ds.datafile (ds.setbase, ds.settitle, ds.selname, ds.chosenfile set
// by the caller). ds.openresult "o" opened, "n" refused or failed, "" when
// cancelled on the way (the cancel flag is then set).
void openregroup();

// The consistency count of the open set (file 1 open): sets ds.npointrecs;
// inside openregroup (ds.callertag "openregroup") asks questions 977 and 976
// when the file length and the curve records disagree.
void checkset();

// Mode 1 from the main file (file 1), 2 from member 2 (file 2): fills the
// per-curve tables and adds to ds.reccount (1) or ds.storedtotal (2), and to
// ds.nweights. Result the point total; any other mode 0.
std::int32_t curvecounts(int mode);

// Creates or counts the in-use marker B + "0": 1 when done, 0 or less when
// it failed or the user declined a set already in use.
int markinuse();

// True when another run of the program on this machine has open the set
// whose in-use marker is at marker (this run's own uses aside): the user is
// told so as an opening tells it, and the operation is cancelled. What
// writes a set anew asks this before it removes anything of the old one.
[[nodiscard]] bool openelsewhere(const QString &marker);

// Gives back one use of the in-use marker at path: the last use deletes
// it, another lowers its count. A marker that is not there is nothing.
void releasemarker(const QString &path);

// Copies the weight records of the main file into member 7.
void copyweights();

} // namespace dataset
