#pragma once
// The parameter files of the web services: the question whether to take
// one up again, and the provider's ".uid" files, a record read into its
// buffer and the buffers' new values written back.
#include <QString>

#include <optional>

namespace webservices {

// Message 1200 in the prompt window, the answer needed or not: nothing when
// the operation ended there (abandoned when the window was closed,
// cancelled after "annul"); else whether the answer is yes, an empty or
// unclear one read as mode says (see messages::yesno).
std::optional<bool> askretrieve(bool needed, const QString &mode);

// The parameter record of the file open under number into the buffer of
// the layout (1 quote, 2 cross rate), with its password in the layout's
// password (from the secret store, or a clear one of an older file).
void readparmrecord(int number, int layout);
// 1 quote identification, 2 quote curve settings, 3 cross-rate
// identification, 4 cross-rate curve settings; other modes do nothing.
void saveparm(int mode);

} // namespace webservices
