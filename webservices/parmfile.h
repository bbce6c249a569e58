#pragma once
// The provider's ".uid" parameter files: a record read into its buffer
// and the buffers' new values written back.

namespace webservices {

// The parameter record of the file open under number into the buffer of
// the layout (1 quote, 2 cross rate), with its password in the layout's
// password (from the secret store, or a clear one of an older file).
void readparmrecord(int number, int layout);
// 1 quote identification, 2 quote curve settings, 3 cross-rate
// identification, 4 cross-rate curve settings; other modes do nothing.
void saveparm(int mode);

} // namespace webservices
