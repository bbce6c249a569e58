#pragma once
// grid: the grid window's state (grid).
// Shared state of the grid (module GRILLZ): the record count and the page
// model, the column titles and widths, the navigation and criteria state and
// the flags the grid shares with the link and the statistics modules. One
// instance, grid::grid; a test resets the subsystem with grid = {}.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace grid {

// A page holds at most this many grid rows.
inline constexpr int PageRows = 2000;
// The grid's eight columns.
inline constexpr int GridCols = 8;

struct GridState {
    // --- records and pages ----------------------------------------------------------
    std::int32_t gridcount = 0;     // point records the grid shows
    std::int32_t gridpage = 0;      // the page shown (0 = first)
    std::int32_t gridpages = 0;     // index of the last page
    QString rowzero = QStringLiteral("n"); // "o": the window's first record went into row 0
    QString gridclass;              // size class of the last page setup ("s1".."s3")
    QString gridclass0 = QStringLiteral("s0"); // size class at the opening
    std::int16_t gridfontsize = 8;  // points; widths scale with it
    std::int16_t gridadds = 0;      // additions validated in this run
    // The record and the row that received the first record of the window
    // gridnav filled last (the record deletion reads them).
    std::int32_t navfirst = 0;
    std::int32_t navrow = 0;

    // --- words, titles and widths ---------------------------------------------------------
    runtime::Array<QString, 0, 14> gridwords;
    runtime::Array<QString, 0, 9> coltitles;
    runtime::Array<std::int16_t, 0, 8> titlewidths{};
    runtime::Array<std::int16_t, 0, 8> datawidths{};
    runtime::Array<std::int32_t, 0, 8> labelleft{};
    runtime::Array<std::int16_t, 0, 8> labelshown{};
    std::int32_t hdroffset = 0;

    // --- navigation and criteria -------------------------------------------------------
    QString critmode;               // "o" while a criterion is applied
    QString critpages;              // "o" when the criterion has 2000 matches or more
    std::int32_t critcount = 0;     // matches of the applied criterion
    std::int32_t rejectcount = 0;   // records that failed it at the last search
    runtime::Array<std::int16_t, 0, 14> criterion{}; // the last search's elements
    // The bounds of the last search, as built in double precision; one test
    // on them serves the count, the block index and the rows shown.
    double critxlow = 0, critylow = 0, critxhigh = 0, crityhigh = 0;
    std::int16_t critxop = 0, crityop = 0;
    // Element b (1..matchblocks) is the record of the (2000 x b)-th match;
    // element 0 is 0 and so is the last.
    std::vector<std::int32_t> matchindex{0, 0};
    std::int16_t matchblocks = 0;
    std::int32_t matchrows = 0;     // match rows written in the current pass
    QString sliderbyprog;           // "o" after the program moved the slider
    std::int32_t sliderlast = 0;    // slider value seen by the last change that ran to its end

    // --- editing ----------------------------------------------------------------------------
    QString editkind;               // "pnt" when add and delete act on points
    QString autowidth = QStringLiteral("o"); // "n": the columns keep the user's widths
    // "o" while point cells (columns 1 to 4) or weight cells (column 5) may
    // be edited; set only by the update box, kept when the window closes.
    QString pointupdate;
    QString weightupdate;

    // --- flags shared with the link, the statistics and the shell -----------------------
    QString fromgrid;               // "grille", "liaison" or ""
    // The point-editing flag and the menu refresh it asks for are the
    // command loop's: shell::shell.gridedit and shell::shell.menurefresh.
    std::int32_t curvetotal = 0;    // the curves' point counts from member 2
    // The largest stored count recountpoints meets is the curves'
    // plot::curves::cv.maxstored.
};

inline GridState grid;

// A criterion is applied: the grid shows its matches.
inline bool critmode()
{
    return grid.critmode == u"o";
}
// The criterion's matches fill more than one page.
inline bool critpages()
{
    return grid.critpages == u"o";
}
// The columns keep the user's widths (autowidth "n").
inline bool fixedwidths() { return grid.autowidth == u"n"; }

} // namespace grid
