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
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>
#include <vector>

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

// The command word "critere".
void run_criteria();

// --- the computation -------------------------------------------------------------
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

// --- the results -----------------------------------------------------------------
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

// --- the display of a table ----------------------------------------------------
void critlists();
void crittable();
std::int16_t critcell(std::int32_t i, std::int32_t j, int k);
void critmoveto(float x, float y, int xmode, int ymode);
void critheader();
bool critpage(std::int16_t a);
std::int16_t critxitem(std::int32_t i);
void crityitem(std::int32_t j);
std::int16_t critxheader();
void critlognote();
int critpagefull(std::int16_t wrapped);
// Hide the plot window, P prints it, show it modally, then clear the
// picture. True when the run must stop.
bool pagewait();

} // namespace stats::criteria
