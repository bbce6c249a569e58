#pragma once
// The routing layer of the import: every recordset operation of the import
// driver, the criteria form and the record selection goes through these
// small operations on the import's objects (dbimport::state). This build
// routes them to the platform's data layer (the build switch "data" is on).
// Where an operation answers 1, the result is the integer 1, not a truth.
#include "dbimport/multifind.h"

#include <QString>

#include <cstdint>

namespace dbimport {

// The source type's file kind, or the missing driver that opening one
// reports.
enum SourceType : std::int16_t {
    AccessSource = 1,
    FoxPro20 = 2,
    FoxPro25 = 3,
    DBase3 = 4,
    DBase4 = 5,
    DBase5 = 6,
    Paradox3 = 7,
    BtrieveSource = 8,
    ExcelSource = 9,
    LotusSource = 10,
    TextSource = 11,
    OdbcSource = 12,
};

// A new connection to the source of state.dbtype: the file name in the
// folder (native, "/" separated), or state.dsnname for ODBC. The source
// argument is not used: the records always come from the import's table.
// The connection text of the data control for a source type: the provider,
// "Data Source = " with the folder (and the file, for a worksheet or a text
// file) and the extended properties (a password among them starred); empty
// for the types that open no such connection (1 to 3, 8 and 12).
QString connectiontext(std::int16_t dbtype, const QString &filename, const QString &folder,
                       const QString &properties);
std::int16_t db_open(const QString &source, const QString &filename, const QString &folder);
// New records on the import's table (the in-memory "dbtable" of a text or
// dBase file), a new finder over them, and the data control pointed at them.
std::int16_t db_refresh();
// 1 done, 0 when a step failed (the rest is then skipped).
std::int16_t db_close();
// Drops the finder, the records and the connection of the import, left open
// when the program ends with a source open: the database driver must close
// them while the application still runs, not among the static destructors.
void releasedatabase();
std::int16_t db_setname(const QString &name);
void db_setconnect(const QString &connect);

std::int32_t db_reccount();
bool db_eof();
bool db_nomatch();
std::int32_t db_itemcount();
// Field n - 1 (n 1-based); error 9 outside the fields.
QString db_itemname(std::int32_t n);

// Moves with the form's record number before and its display after; 1
// done, 0 when the move failed (the record number keeps its update).
std::int16_t db_movefirst();
std::int16_t db_movenext();
std::int16_t db_movelast();

std::int16_t db_fieldpos(std::int16_t field);
// The 1-based position of the field spelled exactly so; 0 when none.
std::int16_t db_fieldnum(const QString &name);
QString db_fieldname(std::int16_t field);
// The name as the records spell it of the field named so, whatever the
// letter case; "" when none.
QString db_fieldnameof(const QString &name);
// The value of the current record as a number: numbers as they are, true
// -1, dates and date-times as the calculation component's day number with
// the time of day as fraction, numeric text by the user's locale; 0 for
// anything else and after any failure.
double db_fieldvalue(std::int16_t field);
double db_valueof(const QString &name);
// The name of the field's type; code receives the type code.
QString db_fieldtype(std::int16_t field, std::int16_t &code);
// The field's defined size; overflow (6) beyond 16 bits.
std::int16_t db_fieldsize(std::int16_t field);
bool db_isnull(double &value);
bool db_emptyfind(const Criterion &criterion);
bool db_findfirst(const Criterion &criterion);
// Continues the criterion of the last db_findfirst; the argument is not used.
bool db_findnext(const Criterion &criterion);
void db_lockbuttons();
// Form 4 only: its pictures are set up again at their next use.
void resetdbimages(std::int16_t form);

// The name of a type code, "" for a code without one.
QString typename_of(std::int16_t code);
// The number a value reads as (see db_fieldvalue); error 13 when none.
double valuenumber(const QVariant &value);

} // namespace dbimport
