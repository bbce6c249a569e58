#pragma once
// The tests of the system's flags: one-letter texts ("O", "N", "o", ...) and
// the words of its modes, compared exactly as they are stored.
#include <QString>

namespace shell {

inline bool is(const QString &flag, const char *value)
{
    return flag == QLatin1String(value);
}

// The flag set ("O", oui), in upper case only.
inline bool isO(const QString &flag)
{
    return flag == u"O";
}

// The flag set in either case ("O" or "o").
inline bool isOany(const QString &flag)
{
    return flag == u"O" || flag == u"o";
}

} // namespace shell
