#pragma once
// A read-only connection to one data source over Qt Sql. File sources that
// no engine reads here (delimited text, dBase and FoxPro tables) are read
// into an in-memory SQLite table named "dbtable"; SQLite files are opened in
// place, read-only; ODBC data sources and Access files go through unixODBC.
// The user name and password reach the driver as options of their own and
// appear in no text this class hands out.
#include "platform/db/recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace db {

enum class SourceKind {
    Sqlite,      // an SQLite database file
    Delimited,   // comma-delimited text with a header row
    DBase,       // dBase III..V and FoxPro tables
    Odbc,        // an ODBC data source name
    Access,      // an Access file, through mdbtools' ODBC driver
    Paradox,
    Btrieve,
    Excel,
    Lotus,
};

struct Source {
    SourceKind kind = SourceKind::Sqlite;
    QString path;  // native path of the file, or the data source name
    QString user;
    QString password;
};

// The name of the table that a file source read into memory carries.
inline constexpr const char *MemoryTable = "dbtable";

// The engine's errors that the import names.
inline constexpr int UnknownName = 3070;
inline constexpr int RefusedStatement = 3077;
inline constexpr int NoDriver = 3170;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the source; a missing driver, an unreadable file or a refused
    // login raise runtime::vberror with a message that names the cause.
    void open(const Source &source);
    void close();
    bool isopen() const { return open_; }

    // A description of the source for captions and messages (kind and path
    // or name, never the credentials).
    QString connectiontext() const { return text_; }

    // The source's tables, and the fields of one (3070 for a table the
    // source lacks).
    QStringList tables() const;
    std::vector<Field> columns(const QString &table) const;
    // The name as a quoted identifier, an inner quote doubled.
    static QString quoted(const QString &identifier);

    // Every record of one table of the catalogue (3070 otherwise).
    std::unique_ptr<Recordset> opentable(const QString &table);
    // A user's or the layer's own request: one SELECT statement, its terms
    // bound in order (3077 for anything else). Field types come from the
    // table named in typesof when given, else from the driver.
    std::unique_ptr<Recordset> openquery(const QString &select, const QVariantList &terms = {},
                                         const QString &typesof = QString());

private:
    std::vector<Field> declaredfields(const QString &table) const;
    std::unique_ptr<Recordset> read(const QString &sql, const QVariantList &terms,
                                    const std::vector<Field> *types);
    QString name_;
    QString text_;
    // The fields of a file read into memory, as its reader typed them, and
    // for a delimited text its records as the in-memory table answers them.
    std::vector<Field> memoryfields_;
    std::vector<std::vector<QVariant>> memoryrows_;
    bool open_ = false;
    bool sqlite_ = false;
};

// True when the statement is a single SELECT (comments and quoted texts
// taken into account); anything else the connection refuses.
bool isoneselect(const QString &statement);

// True when unixODBC lists a driver whose name holds the given word.
bool odbcdriverlisted(const QString &word);

} // namespace db
