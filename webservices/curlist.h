#pragma once
// The provider's currency list: fetched, kept in a file of the temporary
// folder, and filed into the tables of currencies in use and withdrawn.
#include <QString>

namespace webservices {

// Files the entries of a currency list text into pv.curinuse (currencies in
// use) and pv.curwithdrawn (those whose entry says "please use"), from
// slot 1; higher slots keep an earlier parse. 1 when every code found was
// filed, 0 for a text without a code or a parse that failed.
int splitcurlist(const QString &text);

// The provider's currency list, also written to "xcurrencies.lst" in the
// temporary folder; empty when the provider gave none.
QString fetchcurlist();
// The lines of the list file joined with nothing between them.
QString readcurlist(const QString &path);
// The path of the list file.
QString curlistpath();

} // namespace webservices
