#pragma once
// The catalogue "paramfile" of the data files of a folder.
#include <QString>

namespace listing {

// --- the catalogue -------------------------------------------------------------------
// The command "paramfile".
void paramfile();
// The screen and file lines of an entry.
QString catalogueline(const QString &name, const QString &title, int curves);
QString cataloguefileline(const QString &name, const QString &title, int curves);
// The line, on the screen and in the file, of a file that is not a data set.
QString notasetline(const QString &name);

} // namespace listing
