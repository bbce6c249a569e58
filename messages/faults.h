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
// The error's description, followed for a full disk by its facts when the
// file statements told which file it happened to (the user's file, never a new file of ours
// written for it): what an error handler's box and the error notice say.
QString described(const runtime::vberror &error);
// The box text of a failed write to a user's file: message 854, the
// error's description and its facts.
QString writefault(const runtime::vberror &error, const QString &file);

} // namespace messages
