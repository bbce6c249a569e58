#pragma once
// ed: the editing state of the modification program and its editors (editing).
// Shared state of the modification program "programme" and its editors:
// the re-entry mark of the comment editor, the curve chosen in the curve
// header editor, the display values of the 22 items of the general
// record, and what the point, weight and comment editors keep between their
// steps. One instance, editing::ed; a test resets it with ed = {}.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace editing {

// The display values of the 22 items, as paramtexts makes them and the
// parameter editor changes them. Items 6, 12, 13 and 20 are shown from
// their owners' variables (pf.datekind, cv.coloropt, pw.filteropt,
// pf.nonnumaxis). Items 14 to 17 belong to the plotting pipeline, which has
// no home for them yet: they are kept here, marked, until it has.
struct ParamView {
    std::int16_t ncurves = 0;                           // item 1
    QString xshift, yshift, weighted, xdates;           // items 2 to 5
    std::int16_t ydigits = 0, xdigits = 0;              // items 7, 8: codes
    QString ydigitstext, xdigitstext;                   //            and texts
    float xshiftval = 0;                                // item 9
    std::int16_t nlines = 0, ncols = 0;                 // items 10, 11
    double filterorigin = 0;                            // item 14 (pipeline's)
    std::int32_t filterscope = 0;                       // item 15 (pipeline's)
    QString filterpos;                                  // item 16 (pipeline's)
    QString xshiftupd;                                  // item 17 (pipeline's)
    QString filteraxis;                                 // item 18
    std::int16_t nnames = 0;                            // item 19
    QString extcomments;                                // item 21
    QString title;                                      // item 22
};

struct EditState {
    // "o" while the comment editor calls progmodif back, to bring the user
    // to the parameter choice on the files the outer call opened.
    QString modreentry;
    // The curve whose header the curve header editor edits.
    std::int16_t hdrcurve = 0;
    ParamView paramview;

    // --- the point and weight editors -----------------------------------------
    // Running totals of the stored point counts: cumstored[c] is the rank of
    // the last point of curve c (0..ncurves, cumstored[0] = 0).
    runtime::DynArray<std::int32_t> cumstored;
    // The date parts typed for the point being edited; 0 while not typed.
    std::int32_t typedyear = 0;
    std::int16_t typedmonth = 0, typedday = 0;
    // The abscissa of the point being edited rounded to a whole number: its
    // day number when the abscissae are dates.
    std::int32_t editxday = 0;
    // The curve of the chosen point and its number within that curve.
    std::int16_t curcurve = 0;
    std::int32_t recno = 0;

    // --- the comment editor ---------------------------------------------------
    // "C1" while the comment texts are edited, "C2" while the labels are.
    QString commentmode;

    // --- the rebuild of the main file -------------------------------------------
    // The scratch file of the deletion or elimination under way (native
    // path, beside the data file), empty when there is none.
    QString transit;
};

inline EditState ed;

} // namespace editing
