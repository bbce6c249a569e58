#pragma once
// What a fault box says: the error's own description, and the facts that
// tell the user what happened to which file.
#include "platform/runtime/vberror.h"

#include <QString>

namespace messages {

// The facts a fault box adds to an error's description, in the user's
// language: the file it happened to, and for a full disk the bytes the
// write needed when the file statements could tell them; for an error of
// reading a file (a file shorter than its records, or a value of the
// wrong type or size) that the file is damaged.
QString faultfacts(const runtime::vberror &error, const QString &file);
// The box text of a failed write to a user's file: message 854, the
// error's description and its facts.
QString writefault(const runtime::vberror &error, const QString &file);

} // namespace messages
