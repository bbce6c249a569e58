#pragma once
// Shared state of the add-data program "progajout" and its sub-programs:
// the choice, the next step a sub-program asks for, the point being added,
// its pending counts and the running totals of the curves. One instance,
// editing::ad; a test resets it with ad = {}.
#include "platform/runtime/array.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace editing {

// What the add-data programs keep from one call to the next for as long as
// the program runs.
struct AddRecord {
    QString lastdate;           // the last date typed in the date box
    std::int16_t ncurvesadd = 0;
    std::int16_t chunks = 0;
    std::int16_t curve = 0;     // the curve the append program works on
    std::int16_t posmode = 0;
    std::int16_t xfield = 0;
    std::int16_t yfield = 0;
    QString lastpair;
    QString today;
};

struct AddData {
    AddRecord addstate;
    // 105 show the choice again, 665 the append program's redirect, 0 none.
    std::int16_t addnext = 0;
    std::int16_t addchoice = 0;
    // The abscissa (a day number for dates) and ordinate of the new point.
    double newx = 0;
    double newy = 0;
    // The cell of the date-part tables an entry fills: the point within its
    // block, the block and the curve.
    std::int32_t entrypoint = 0;
    std::int16_t curblock = 0;
    std::int16_t curcurve = 0;
    // The curve's new count, and the point records of the main file before
    // the pending point.
    std::int32_t pointno = 0;
    std::int32_t totalpoints = 0;
    // "o" once the pending point was counted in its curve's count, and in
    // totalpoints.
    QString pendcount;
    QString pendtotal;
    // "O" while a step back's re-entered dialogue runs.
    QString stepback2 = QStringLiteral("N");
    // "O" when the abscissae are dates (the general record's field).
    QString xdates;
    // 11: the plot picture of the main plot window.
    std::int16_t textsurface = 11;
    // The mode word of the running program: empty, "frmsoap" or "crtime".
    QString mode;
    // Running totals of the curves' counts: cumpoints(c) is the running
    // number of the last point of curve c.
    runtime::DynArray<std::int32_t> cumpoints;
    // 1 while a modifying program runs.
    std::int16_t modifying = 0;
    // The insert program: the running record number the new point gets, its
    // number in its curve (automatic and manual positioning), and the
    // running number of the last point of each curve.
    std::int32_t insertpos = 0;
    std::int32_t newptnum = 0;
    std::int32_t recno = 0;
    runtime::DynArray<std::int32_t> curveends;
    // The web-service results the web-service programs leave before they
    // start the program in the mode "frmsoap" or "crtime": row r (from 1)
    // holds up to 22 fields, each a label, "=" and a value; row 0 is not
    // used. soapmapped "O" once the Map button ran: the field table is
    // shown for every row.
    std::vector<std::array<QString, 22>> soapresults;
    QString soapmapped;
    // The answer to where the results go: 1 one existing curve, 2 a new
    // curve, 3 several existing curves.
    std::int16_t soapchoice = 0;
};

inline AddData ad;

// A step back's re-entered dialogue runs.
inline bool steppingback() { return ad.stepback2 == u"O"; }

} // namespace editing
