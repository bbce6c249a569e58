#pragma once
// The computation of a table of criteria and its result lines.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace stats::criteria {

// The results of one table; every sum in double precision.
struct TableResults {
    double total = 0;            // N, summed over the x side
    double meanx = 0, meany = 0;
    double vx = 0, vy = 0;       // marginal variances, over N
    double evx = 0, evy = 0;     // explained: variances of the conditional means
    double rvx = 0, rvy = 0;     // residual: means of the conditional variances
    double cov = 0;
    double a = 0, b = 0;         // y = a x + b
    double a2 = 0, b2 = 0;       // x = a' y + b'
    double r = 0;
    double ratioyx = 0;          // shown with " y/x": sqrt(EVx / Vx)
    double ratioxy = 0;          // shown with " x/y": sqrt(EVy / Vy)
    // Conditional means and variances of y for each x value (1..critnx)
    // and of x for each y value (1..critny).
    runtime::DynArray<double> my, vyi, mx, vxj;
};

// Table k of crit; critsumxj is dimensioned again and filled.
TableResults computetable(int k);

// --- the results
struct ResultLine {
    long colour = 0;  // RGB, red in the low byte
    QString text;
};
// " courbe/curve :" k or " courbes/curves : 1 à/to :" ncurves after a title,
// for tables made by class sharing from several curves; else "".
QString curvepart(int k);
// The 21 result lines of table k.
std::vector<ResultLine> resultlines(const TableResults &res, int k);
// The x item (value or class label) of index i, and the y item of j.
QString xitem(std::int32_t i);
QString yitem(std::int32_t j);

} // namespace stats::criteria
