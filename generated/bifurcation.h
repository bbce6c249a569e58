#pragma once
// The bifurcation diagram of the logistic sequence.
#include <QString>

#include <cstdint>

namespace generated {

// "suites logistic 2": the bifurcation diagram.
void runlogistic2();
// The ratio of step i of n: 1 + (4.99 - 1) i / n, with the single 4.99.
double bifrate(std::int32_t i, std::int32_t n);
// The bifurcation's points and curve records for npoints ratios and
// ncurves cycles from t1, curve c named base, a blank and c. The tables
// bifterm and bifratio must be allocated; file 1 and 2 open.
void bifcurves(std::int32_t npoints, std::int16_t ncurves, float t1, const QString &base);
// The size negotiation of the plot table for the bifurcation: the points
// kept (cycles and points may be lowered; a lowered number of cycles goes
// into dataset ncurves), 0 after a cancel.
std::int32_t fitpointtab(std::int16_t &cycles, std::int32_t &points);

} // namespace generated
