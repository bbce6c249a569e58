#pragma once
// The import command "progimport": source type, file, table, radical and the
// connection, then the criteria form until the selection is written or the
// import ends. Source type 12 goes through the ODBC browser instead.
#include <QString>

#include <functional>

namespace dbimport {

void run_dbimport();
// The Import menu item: no selection made, no graph options shown.
void resetimport();
// "ado" while the ODBC browser road runs.
QString importmode();

} // namespace dbimport
