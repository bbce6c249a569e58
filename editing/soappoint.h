#pragma once
// Points from the web-service results (ad.soapresults): one row gives one
// point through the fields the user picks for x and y.
#include <cstdint>

namespace editing {

// The point of row (from 1) in ad.newx and ad.newy; dates.stepback "O"
// when the user went back, the operation cancelled when the user gave up.
// The field table and the question are shown for row 1, and for every row
// once the results were mapped; later rows take the fields chosen before.
// block is not used for the reading.
void soappoint(std::int16_t block, std::int16_t row);
// The number of rows of the results.
std::int32_t soaprows();

} // namespace editing
