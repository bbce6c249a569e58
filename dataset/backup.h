#pragma once
// Backup copies: before a module changes the data of a data set, backupdata
// offers to keep a read-only copy of the main file beside it, named with the
// prefix "&#" (then "A#", "B#", ... while older copies cannot be replaced).
namespace dataset {

// Asks (or tells, for "liaison") under the module words that change data,
// then copies; ds.backupabort is "op1" when the user chose to abandon.
void backupdata();
// True when the user abandoned the operation at the backup question.
bool backupcancelled();

// The data file of a module that changes data: choosefile, then, when the
// set in use was kept, backupdata; false when either was cancelled.
bool choosebackedup();

// Sets the tag of ds.generalbuf to "00000"; nothing is written.
void cleartag();

} // namespace dataset
