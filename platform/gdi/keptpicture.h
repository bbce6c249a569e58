// A picture read again and again at every start: its decoded pixels kept in
// a file of their own, mapped in place of decoding the picture once more.
#pragma once

#include "platform/gdi/picture.h"

namespace gdi {

// LoadPicture(fileName), the same picture and the same errors, with the
// decoded pixels kept in the file `kept`. When `kept` holds the pixels of
// this same file, unchanged since (the same path, size and modification
// time), they are mapped from it, read only as the picture is drawn;
// otherwise the picture is decoded and `kept` written anew. A `kept` that
// cannot be read or written costs only the decoding.
Picture LoadKeptPicture(const QString &fileName, const QString &kept);

} // namespace gdi
