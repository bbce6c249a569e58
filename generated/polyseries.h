#pragma once
// The polynomial sequences.

namespace generated {

// "suites chrono param": the polynomial sequences.
void runpolyseries();

} // namespace generated
