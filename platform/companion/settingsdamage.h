#pragma once
// What the settings store tells of the damaged lines it skips: each line
// that does not read as a key (not UTF-8, or not "<key>=<value>,<text>") is
// skipped alone, so that the next write keeps every other key, and is told
// once a run, by the file's path and the line's 1-based number. By default
// a warning on the standard error; the program writes it to its start-up
// diagnostics.
#include <QString>

#include <functional>

namespace companion {

using DamageReport = std::function<void(const QString &path, int line)>;
void setDamageReport(DamageReport report);

} // namespace companion
