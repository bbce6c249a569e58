#pragma once
// The file sources that no database engine reads here: delimited text and
// dBase/FoxPro tables. Each reader turns the file's bytes into a typed table,
// which the connection loads into an in-memory SQLite table.
#include "platform/db/recordset.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

namespace db {

// A row holds the values its record gives, at most one a field, in the
// fields' order: the fields after them are absent, which is an empty value.
struct Table {
    std::vector<Field> fields;
    std::vector<std::vector<QVariant>> rows;
};

// The most columns the in-memory table of a file can take (the engine's own
// bound), and the error of a delimited text whose header names more, raised
// from its header before its records are read.
inline constexpr int MaxColumns = 2000;
inline constexpr int TooManyColumns = 3190;

// Comma-delimited text with a header row; fields may be quoted with double
// quotes (a doubled quote inside stands for one). A column whose non-empty
// values all read as numbers is numeric (integer when all are whole), one
// whose values all read as ISO dates is a date or date-time column, the
// others are text. An empty file or one without a header is error 3274; one
// whose header names more than MaxColumns columns is TooManyColumns.
Table readdelimited(const QByteArray &bytes);
// The number of columns the header row of a delimited text names (0 for an
// empty text); only the header is split.
int headerwidth(const QByteArray &bytes);

// A dBase III/IV/V or FoxPro table: character, numeric, float, date,
// logical and integer fields; memo fields read as empty texts; records
// marked deleted are skipped. A file that is not such a table is 3274.
Table readdbase(const QByteArray &bytes);

} // namespace db
