#pragma once
// The deseasonalisation module.

namespace stats::seasonal {

// The command word "deseason" and the grid's statistics button (choice 3).
void run_deseason();

} // namespace stats::seasonal
