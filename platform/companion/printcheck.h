#pragma once
// The companion's printer entries: whether a printer can be used, and the
// end of a document that StartDoc began. The printer
// collection always lists the built-in PDF printer, so a printer is always
// there; a test makes the check answer "none" to take the paths of a machine
// without printer.
#include <cstdint>

namespace companion {

struct PrintCheckState {
    // True while the check answers that no printer is installed.
    bool noprinter = false;
};

inline PrintCheckState printcheck;

// 1 when a printer can be used, 0 when none is installed.
std::int16_t validprint();

// Ends the document StartDoc began on the printer context hdc (its output
// file is then complete); the answer of EndDoc, 0 or less when hdc names no
// printer.
long endoco(long hdc);

} // namespace companion
