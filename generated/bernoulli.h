#pragma once
// The Bernoulli sequence.
#include <cstdint>

namespace generated {

// "suites bernouilli".
void runbernoulli();
// The decimals of a Bernoulli first term ("0.##################" less 2).
std::int16_t bernoulliprecision(double first);
// value rounded to decimals, halves to the even digit.
double rounddecimals(double value, std::int16_t decimals);

} // namespace generated
