#pragma once
// Source types and connection strings: the twelve types of the import's
// menu, how a chosen file gives the table and the radical, the connect
// string of each type (makeconnect, with the Excel questions of
// excelversion), the records opened on a request, and the types this
// build has no driver for.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace dbimport {

struct SourceTypeRow {
    std::int16_t type;
    const char *label;
    std::int16_t filterindex;
};

// The menu label of a type 1..12.
QString typelabel(std::int16_t type);
// The four menu lines: types 1-3; 4-7; 9-11; 8 with its note and 12.
QStringList menulines();
// The import's file filter, and the entry a type selects.
QString importfilter();
std::int16_t filterindexof(std::int16_t type);
// dbtable and dbbase from the chosen file name (without its folder).
void tablefromfile(std::int16_t type, const QString &filename, QString &table, QString &base);
// The ODBC road's radical of a table: without ".txt" or ".csv".
QString odbcbase(const QString &table);

// True when no driver here reads sources of the type.
bool typerefused(std::int16_t type);
// The version text of an Excel answer; "" outside the table.
QString excelversiontext(const QString &answer);

// Builds imp.dbconnect for state.dbtype and hands it to the access layer.
// Types 7 and 12 ask their questions on the criteria form.
void makeconnect();
// The Excel version and header questions: 1 when both were taken, 0 when an
// input box was cancelled or the user declined to go on.
std::int16_t excelversion(QString &version, QString &header);

// New records read in the order of the request (one SELECT on the open
// connection, else error 3077), a new finder over them and the data control
// pointed at them.
void openrequest(const QString &select);

} // namespace dbimport
