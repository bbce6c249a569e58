#pragma once
// What the last write that found the disk full needed. The file statements
// note it as they raise error 61, so that a fault box can tell the user how
// much the write needed beside the error's own description.
#include <QtGlobal>

namespace files {

// The bytes of the last write that found the disk full; -1 when the write
// that raised error 61 could not tell them.
qint64 lastfullwrite();
// Noted by every raise of error 61 for a write.
void notefullwrite(qint64 bytes);

} // namespace files
