#pragma once
// The companion's next term of the Bernoulli sequence.
#include <cstdint>

namespace companion {

struct SequenceState {
    // A test makes the call fail from this term number on; 0 never.
    std::int32_t failfrom = 0;
};

inline SequenceState sequence;

// result = (2 x previous) mod 1 and status 1; 0 on failure (result left as
// it was). The term number, the third argument and the precision do not
// change the term.
std::int16_t yfunc5(double previous, std::int32_t n, std::int32_t unused, double &result,
                    std::int16_t &precision);

} // namespace companion
