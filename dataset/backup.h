#pragma once
// Backup copies: before a module changes the data of a data set, backupdata
// offers to keep a read-only copy of the main file beside it, named with the
// prefix "&#" (then "A#", "B#", ... while older copies cannot be replaced).
#include "platform/ui/outcome.h"

namespace dataset {

// Asks (or tells, for "liaison") under the module words that change data,
// then copies. Cancelled when the user chose to abandon (ds.backupabort is
// then "op1"): the caller's operation ends.
ui::Outcome backupdata();

// The data file of a module that changes data: choosefile, then, when the
// set in use was kept, backupdata; false when either was cancelled.
[[nodiscard]] bool choosebackedup();

// Sets the tag of ds.generalbuf to "00000"; nothing is written.
void cleartag();

} // namespace dataset
