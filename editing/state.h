#pragma once
// Shared state of the modification program "programme" and its editors:
// the re-entry mark of the comment editor, the curve chosen in the curve
// header editor and the display values of the 22 items of the general
// record. One instance, editing::ed; a test resets it with ed = {}.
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
};

inline EditState ed;

} // namespace editing
