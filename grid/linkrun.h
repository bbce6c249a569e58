#pragma once
// The link operation: the target data set and its parameters, the cell
// requests row by row and the finishing of the data set. Every write goes
// to a working copy of the main file and to the members, which a failure,
// a cancel or a refused count puts back as they were; the copy becomes the
// data file only through a rebuild after the finishing steps, and a new
// set, written beside its name, takes that name only then.
#include "grid/linkparams.h"

#include <QString>

#include <cstdint>

namespace grid {

// What the questions before the run settle, and the run's own counters.
struct LinkRunState {
    QString targetcancel;           // "o": the choice of the target was abandoned
    QString sheetname;              // sheet of a Lotus or Office source
    std::int32_t rowfirst = 0;
    std::int32_t rowlast = 0;
    std::int32_t firstrec = 1;      // the record the first linked row goes to
    std::int16_t oldcurves = 0;     // curves of an updated set before the link
    std::int32_t maxcurvepoints = 0;
    std::int32_t linkedrows = 0;
    QString timeoutflag;
    std::int32_t timeoutcount = 0;
    bool curveclamp = false;
    // On once the user let the rows be numbered as they come (a point
    // number above its curve's count or out of its place).
    bool renumbered = false;
    // "o" when the run was ended by a Cancel (the operation rolls back).
    QString runcancel;
    // The name a new set is to take and the file beside it that the link
    // writes the set in until its commit puts it in the name's place; both
    // empty for an existing set and once the set took its name. A link that
    // ends before that removes the file and the set's members.
    QString newtarget;
    QString newfile;
};

inline LinkRunState linkrun;

// The choice of the link's target was abandoned.
inline bool targetabandoned() { return linkrun.targetcancel == u"o"; }

// The address of column (2 to 5) of worksheet row for the current service.
QString celladdress(int column, std::int32_t row);
void requestcells(std::int32_t firstrec);
// The records the run wrote from firstrec on, numbered by their places.
void numberrows(std::int32_t firstrec);
// The cell text as a field reads it: up to the NUL, CR LF dropped; "0" when
// empty.
QString fieldtext(const QString &answer);
// The steps around the request run, public for the benchmarks: every write
// of the link sent to a working copy of the main file; the point records
// moved from the updated set's old curve count to the new one; the copy
// committed by a rebuild, a new set then put in its name (false when it
// failed and all was rolled back).
void beginwrites();
void movepoints();
bool commitwrites();
// Removes the new set of the link that did not take its name yet, with
// its members, and leaves no set open; nothing when there is none.
void dropnewtarget();
// The finishing steps; false when the operation ended in them.
bool finishlink();
void linkgeneral();
void linkcurvenames();

} // namespace grid
