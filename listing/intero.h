#pragma once
// The listing program "progintero": a data set's general record, curves,
// points, weights, names and comments on the listing page (the plot
// window's picture used as a text page) and on the printer, the listings of
// the two statistics sets, and the catalogue "paramfile" of the data files
// of a folder. The pieces that make one line are separate, so that the
// texts can be checked without a window.
#include "dataset/records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace listing {

struct InteroState {
    // Lines of a screen page, pagelines(20) at the start of a run.
    std::int16_t pagelen = 0;
    // The weight text of the point being listed.
    QString weighttext;
    // True while a run lists a data set: the jump of the prompt window then
    // counts the curves of that set.
    bool running = false;
    // The listed set's number of curves (its general record) and the point
    // counts of its curve records, 1..ncurves.
    std::int16_t listedcurves = 0;
    std::vector<std::int32_t> listedpoints;
};

inline InteroState li;

// --- the frame ---------------------------------------------------------------
// The command "progintero".
void progintero();
// Takes away the filter warning when the filter left one.
void hidefilterwarn();
// What the prompt window's jump asks while a set is listed: its curves and
// the points of its curves 1..n; otherwise the curves in memory.
int jumpcurves();
long jumppoints(int curves);

// The pages of the listing: interolines.h (the page, the general record,
// the curves, the points and weights), internotes.h (names, comments and
// the statistics sets); the catalogue: paramfile.h. All included below.

} // namespace listing

#include "listing/internotes.h"
#include "listing/interolines.h"
#include "listing/paramfile.h"
