#pragma once
// What the settings store tells of the lines of its file it cannot take:
// each line that does not read as a key (not UTF-8, not
// "<key>=<value>,<text>", or with a carriage return of its own) is set
// aside alone, kept as it stands when the file is written again, and told
// once a run by the file's path, the line's 1-based number and its text.
// By default a warning on the standard error; the program tells the user.
#include <QString>

#include <functional>

namespace companion {

using DamageReport = std::function<void(const QString &path, int line, const QString &text)>;
void setDamageReport(DamageReport report);

// What keeps the store from using its file as a whole, told once a run by
// the file's path: a file that is there but cannot be read (the store then
// reads empty keys and never writes over it, so nothing of it is lost), or
// one the user made read-only (its owner may not write it: the store reads
// it and leaves it as it stands), or one whose rewrite failed (a full disk:
// the file keeps the keys it held, the key written is lost).
enum class StoreTrouble { Unreadable, ReadOnly, Unwritten };
using TroubleReport = std::function<void(const QString &path, StoreTrouble trouble)>;
void setTroubleReport(TroubleReport report);
// Why the last key that could not be written was not: what a command that
// writes a key tells in place of its success.
StoreTrouble lastunsaved();

} // namespace companion
