#pragma once
// The logistic sequence: varying the coefficient or the first term.
#include <cstdint>

namespace generated {

// "suites logistic 1": the choice between varying the coefficient (1, the
// default) and varying the first term (2).
void runlogistic1();
void logisticcoef();
void logisticterm();
// Term i of curve seqcurve from seqterm(i - 1, seqcurve): r z (1 - z) in
// double, kept in single; error 6 beyond single. The coefficient variant
// takes r = r1 + (seqcurve - 1) / 10.
float logstepcoef(float r1, std::int32_t i);
float logstepterm(float r, std::int32_t i);

} // namespace generated
