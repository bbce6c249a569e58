// The next term of the Bernoulli sequence, (2 x previous) mod 1.
#include "platform/companion/sequence.h"

#include <cmath>

namespace companion {

std::int16_t yfunc5(double previous, std::int32_t n, std::int32_t, double &result, std::int16_t &)
{
    if (sequence.failfrom != 0 && n >= sequence.failfrom)
        return 0;
    // The remainder keeps the sign of its dividend; the terms the generator
    // passes lie in 0..1, so this is the fractional part of the double.
    result = std::fmod(2.0 * previous, 1.0);
    return 1;
}

} // namespace companion
