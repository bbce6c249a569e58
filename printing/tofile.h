#pragma once
// Print to file after a plot's print dialog, and the printer test's report.
#include <cstdint>

namespace printing {

// After a print dialog of a plot: 1 done (or no print to file asked), 10000
// when the user declined a shorter file name, -1 when the file dialog was
// cancelled.
std::int16_t printtofile();
// Reports the orientation the printer or its dialog answered.
void printertest(std::int16_t &orientation);

} // namespace printing
