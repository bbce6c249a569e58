#pragma once
// The import command "progimport": source type, file, table, radical and the
// connection, then the criteria form until the selection is written or the
// import ends. Source type 12 goes through the ODBC browser instead.
#include <QString>

#include <functional>

namespace dbimport {

void run_dbimport();
// The writing of the gathered points as a data set, entered when the end of
// selection has gathered them; the writer fills it. The ending follows.
inline std::function<void()> writeimport = [] {};
// The Import menu item: no selection made, no graph options shown.
void resetimport();
// "ado" while the ODBC browser road runs.
QString importmode();

} // namespace dbimport
