#pragma once
// Routines shared by the statistics modules.

namespace stats::regression {

// Closes every open file, opcount + 1, cancel flag "O"; the chain flag stays.
void cancelop();

} // namespace stats::regression
