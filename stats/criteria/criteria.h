#pragma once
// The linear relation of two quantified criteria "critere": a table of
// counts n(x_i, y_j) typed in (and perhaps saved as a ".lin" set), read from
// a ".lin" set or shared into classes from an xy data set; its display as
// lists and a table of cells; the marginal and conditional means and
// variances, the correlation ratios, both least-squares lines and the
// correlation coefficient of every table, printed on the plot picture.
//
// The table itself (critnx, critny, critntab, the values, labels and
// counts) lives in stats::regression::crit, which the class sharing fills.
#include "stats/criteria/compute.h"
#include "stats/criteria/display.h"

#include <QString>

#include <cstdint>

namespace stats::criteria {

struct CriteriaState {
    // "o" when the criteria are numbers (typed or read from a ".lin" set),
    // "" when they are the class labels of the class sharing.
    QString critnumeric;
    // The screen width in pixels * 40 / 1024 and its height * 30 / 768.
    float critcolmax = 0, critrowmax = 0;
    // The line and column counters of the display; both keep their values
    // from one display, and one run, to the next.
    float critline = 0;
    std::int16_t critcol = 0;
    // The width of the x header cells and the counts of cells wider and
    // not wider than it, kept for the whole program run.
    std::int16_t headerwidth = 0, widercells = 0, narrowercells = 0;
    // The line counter the detail pages left in this run (0 before).
    std::int32_t detailline = 0;
};

inline CriteriaState crt;

// The criteria are numbers, not the class labels of the class sharing.
inline bool numericcriteria() { return crt.critnumeric == u"o"; }

// The command word "critere".
void run_criteria();

} // namespace stats::criteria
