#pragma once
// The report of the regression by classes.
#include <cstdint>

namespace stats::regression {

// The report of the run in sections A to H on the statistics log (channel
// 10), for classes 1..n.
void clsreport(std::int16_t n);

} // namespace stats::regression
