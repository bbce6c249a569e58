/*
 * Reads SQLite files, ODBC sources and delimited or dBase files through Qt's SQL drivers, and
 * answers each request with a Recordset of rows already fetched. open picks the driver by the kind
 * of source; a delimited or dBase file is parsed whole and loaded into a table of an in-memory
 * SQLite database, so that the same SQL works on it. Requests by table or by SELECT end in read,
 * which pairs the result's columns with declared fields by name and converts the values to those
 * types. The driver's handle is not stored: methods look it up in Qt's registry under name_, so
 * open comes first, and close must let go of handles before it removes the entry. Failures leave
 * through runtime::raise.
 */
#include "platform/db/connection.h"

#include "platform/db/readers.h"
#include "platform/runtime/vberror.h"

#include <QAtomicInt>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <QSqlResult>

#include <sqlite3.h>

#include <map>

namespace db {

namespace {

// Shared by the connections of the process, so that each gets a name of its own in Qt's global
// registry. The increment has to be atomic but needs no ordering, since uniqueness is the sole
// thing asked of it.
QAtomicInt serial;

QString kindname(SourceKind kind)
{
    // Without a default case a compiler that checks enum switches can point out a kind added
    // without a name; the empty text is reached by a value outside the cases.
    switch (kind) {
    case SourceKind::Sqlite: return QStringLiteral("SQLite");
    case SourceKind::Delimited: return QStringLiteral("delimited text");
    case SourceKind::DBase: return QStringLiteral("dBase");
    case SourceKind::Odbc: return QStringLiteral("ODBC");
    case SourceKind::Access: return QStringLiteral("Access");
    case SourceKind::Paradox: return QStringLiteral("Paradox");
    case SourceKind::Btrieve: return QStringLiteral("Btrieve");
    case SourceKind::Excel: return QStringLiteral("Excel");
    case SourceKind::Lotus: return QStringLiteral("Lotus");
    }
    return QString();
}

[[noreturn]] void nodriver(const QString &what)
{
    // The argument completes a sentence, so callers pass the name of a kind of source or a phrase
    // that reads like one.
    runtime::raise(NoDriver, QStringLiteral("No driver for %1 sources is installed on this system").arg(what));
}

// A driver error as the engine's error, without anything of the
// connection's options in it.
[[noreturn]] void drivererror(int number, const QString &what, const QSqlError &error)
{
    QString detail = error.driverText();
    // With driver text D and database text B the message ends in ": D: B"; with one of them, in ":
    // " and that one; with neither, what stands alone.
    if (!error.databaseText().isEmpty())
        detail += (detail.isEmpty() ? QString() : QStringLiteral(": ")) + error.databaseText();
    runtime::raise(number, what + (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail));
}

int typeofdeclared(const QString &declared)
{
    // Case and outer blanks do not count. Prefix tests let a size follow the word, so
    // decimal(10,2) is Decimal, while "date" must match whole or it would take datetime as well.
    // What matches nothing, an empty declaration included, is Text.
    const QString t = declared.trimmed().toLower();
    if (t == u"integer" || t == u"int")
        return type::Integer;
    if (t.startsWith(u"bigint"))
        return type::BigInt;
    if (t.startsWith(u"smallint"))
        return type::SmallInt;
    if (t.startsWith(u"double") || t == u"real")
        return type::Double;
    if (t.startsWith(u"float") || t.startsWith(u"single"))
        return type::Single;
    if (t.startsWith(u"decimal") || t.startsWith(u"numeric"))
        return type::Decimal;
    if (t == u"date")
        return type::Date;
    if (t.startsWith(u"datetime") || t.startsWith(u"timestamp"))
        return type::DateTime;
    if (t.startsWith(u"bool"))
        return type::Boolean;
    if (t.startsWith(u"blob") || t.startsWith(u"binary"))
        return type::Binary;
    return type::Text;
}

const char *declaredoftype(int code)
{
    // The words become the column types of the in-memory table. DATE and DATETIME give a column
    // numeric affinity in SQLite, under which an ISO text, being no number, is still kept as text.
    // Codes without a case, such as Single or Decimal, are declared TEXT; their true type survives
    // in memoryfields_.
    switch (code) {
    case type::Integer: return "INTEGER";
    case type::BigInt: return "BIGINT";
    case type::Double: return "DOUBLE";
    case type::Date: return "DATE";
    case type::DateTime: return "DATETIME";
    case type::Boolean: return "BOOLEAN";
    default: return "TEXT";
    }
}

int typeofmeta(const QSqlField &field)
{
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt: return type::Integer;
    case QMetaType::Short:
    case QMetaType::UShort: return type::SmallInt;
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return type::BigInt;
    // A precision of 1 to 7 digits means Single; 8 or more, or a precision the driver leaves unset
    // (zero or negative), means Double.
    case QMetaType::Double: return field.precision() > 0 && field.precision() < 8 ? type::Single : type::Double;
    case QMetaType::Float: return type::Single;
    case QMetaType::QDate: return type::Date;
    case QMetaType::QDateTime: return type::DateTime;
    case QMetaType::Bool: return type::Boolean;
    case QMetaType::QByteArray: return type::Binary;
    default: return type::Text;
    }
}

// The value as its field's type reads it: SQLite keeps dates as texts.
QVariant typed(const QVariant &raw, int code)
{
    // A database null may arrive as a null of a known type, which still counts as valid. It is
    // turned into an invalid QVariant because read trims the end of a row by isValid.
    if (raw.isNull())
        return QVariant();
    if (code == type::Date && raw.typeId() == QMetaType::QString) {
        // The first ten characters are the date, so "2024-03-05 00:00:00" gives 2024-03-05. A text
        // that is no date goes through unchanged rather than being lost.
        const QDate d = QDate::fromString(raw.toString().left(10), Qt::ISODate);
        return d.isValid() ? QVariant(d) : raw;
    }
    if (code == type::DateTime && raw.typeId() == QMetaType::QString) {
        QDateTime dt = QDateTime::fromString(raw.toString(), Qt::ISODate);
        // The second format is the one storedvalue writes. A text that neither format reads is
        // handed on as it is.
        if (!dt.isValid())
            dt = QDateTime::fromString(raw.toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        return dt.isValid() ? QVariant(dt) : raw;
    }
    if (code == type::Decimal && raw.typeId() == QMetaType::QString) {
        bool ok = false;
        // The conversion follows the C locale whatever the user's: "12.50" becomes 12.5, while
        // "12,50" fails and stays a text.
        const double d = raw.toString().toDouble(&ok);
        return ok ? QVariant(d) : raw;
    }
    return raw;
}

// A value as the in-memory table stores it: dates as ISO texts.
QVariant storedvalue(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // Whole seconds are kept: 10:00:00.500 is stored as 10:00:00. typed turns the text back into a
    // QDateTime when the column is a DateTime.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return v;
}

// A delimited text's rows as a read of the in-memory table gives them: an
// empty text is an empty value, as the table stores it, and the empty
// fields after a row's last value are left out, as read leaves them.
std::vector<std::vector<QVariant>> answeredrows(const Table &table)
{
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(table.rows.size());
    for (const auto &given : table.rows) {
        std::vector<QVariant> row;
        row.reserve(given.size());
        // The test is for a null QString; a text that is empty but not null stays a value, even at
        // the end of a row.
        for (const QVariant &v : given)
            row.push_back(v.typeId() == QMetaType::QString && v.toString().isNull() ? QVariant() : v);
        // Trimming stops at the last value: a, empty, b, empty, empty becomes a, empty, b. Gaps
        // inside the row stay, so an index into the row is still the index of the field.
        while (!row.empty() && !row.back().isValid())
            row.pop_back();
        rows.push_back(std::move(row));
    }
    return rows;
}

// The rows of a file's table into the in-memory table. A row names only the
// fields it gives values to, the absent ones left to the table's empty
// value, so that a wide header over short records binds the values the
// file holds, not one for each field of every record; one statement is
// prepared for each width met.
void loadrows(const QSqlDatabase &base, const Table &table)
{
    // Keyed by the number of values in a row. A map's elements do not move when others are added,
    // so the reference the lambda returns stays good.
    std::map<std::size_t, QSqlQuery> inserts;
    const auto statement = [&](std::size_t width) -> QSqlQuery & {
        auto found = inserts.find(width);
        if (found != inserts.end())
            return found->second;
        // A row of width values fills the first width fields, so no row may be longer than
        // table.fields.
        QStringList names, marks;
        for (std::size_t i = 0; i < width; ++i) {
            names << Connection::quoted(table.fields[i].name);
            marks << QStringLiteral("?");
        }
        QSqlQuery insert(base);
        const QString into = Connection::quoted(QLatin1String(MemoryTable));
        // A column list cannot be empty in SQL, so a record without values is inserted by "default
        // values" and still counts as a record. Width 2 over fields a and b gives ("a","b") values
        // (?,?).
        insert.prepare(width == 0 ? QStringLiteral("insert into %1 default values").arg(into)
                                  : QStringLiteral("insert into %1 (%2) values (%3)").arg(into, names.join(u','), marks.join(u',')));
        return inserts.emplace(width, std::move(insert)).first->second;
    };
    for (const auto &row : table.rows) {
        // The statement has as many placeholders as the row has values and all are bound anew, so
        // nothing of an earlier record of the same width remains.
        QSqlQuery &insert = statement(row.size());
        for (std::size_t i = 0; i < row.size(); ++i)
            insert.bindValue(int(i), storedvalue(row[i]));
        if (!insert.exec())
            drivererror(RefusedStatement, QStringLiteral("A record of the file could not be loaded"), insert.lastError());
    }
}

// Skips a quoted text or a comment that starts at i; returns the index
// after it, or i when none starts there.
qsizetype skipquoted(const QString &s, qsizetype i)
{
    const QChar c = s[i];
    // Stays null when no quoted text starts here, which is what the test below goes by.
    QChar close;
    if (c == u'\'' || c == u'"' || c == u'`')
        close = c;
    else if (c == u'[')
        close = u']';
    if (!close.isNull()) {
        qsizetype j = i + 1;
        while (j < s.size() && s[j] != close)
            ++j;
        // A doubled quote needs no case of its own: 'it''s' is skipped as two quoted texts side by
        // side. An unclosed text gives s.size() + 1, so a caller's loop has to test with "<", not
        // for equality.
        return j + 1;
    }
    if (c == u'-' && i + 1 < s.size() && s[i + 1] == u'-') {
        const qsizetype end = s.indexOf(u'\n', i);
        return end < 0 ? s.size() : end + 1;
    }
    if (c == u'/' && i + 1 < s.size() && s[i + 1] == u'*') {
        const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? s.size() : end + 2;
    }
    return i;
}

// The name of column i as the source holds it. Qt's SQLite driver takes
// every double quote out of the names it reports (a field dit "x" comes back
// as dit x), so on SQLite the name is read from the statement itself.
QString columnname(const QSqlQuery &query, const QSqlRecord &record, int i, bool sqlite)
{
    if (sqlite && query.result()) {
        const QVariant handle = query.result()->handle();
        // The type name is checked before the cast because the handle is an untyped QVariant whose
        // content depends on the driver.
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0) {
            // The QVariant holds the statement pointer, and constData gives the address of that
            // pointer, hence the extra dereference. The name belongs to SQLite and lasts no longer
            // than the statement, so it is copied into a QString at once.
            sqlite3_stmt *statement = *static_cast<sqlite3_stmt *const *>(handle.constData());
            const char *name = statement ? sqlite3_column_name(statement, i) : nullptr;
            if (name)
                return QString::fromUtf8(name);
        }
    }
    return record.fieldName(i);
}

} // namespace

// Judges the statement by what remains once quoted texts and comments are blanked. "select ';'
// from t;" passes, since its first semicolon is quoted and the last one is trailing; "select 1;
// select 2" is refused, and so is a statement that begins with "with".
bool isoneselect(const QString &statement)
{
    QString code;  // the statement without its quoted texts and comments
    for (qsizetype i = 0; i < statement.size();) {
        const qsizetype after = skipquoted(statement, i);
        if (after != i) {
            code += u' ';
            i = after;
        } else {
            code += statement[i++];
        }
    }
    code = code.trimmed();
    while (code.endsWith(u';'))
        code = code.chopped(1).trimmed();
    if (code.contains(u';'))
        return false;
    // Two tests together: the first run of letters must be exactly "select", which refuses
    // "selected", and the text must begin with it, which refuses "(select 1)", where a bracket
    // comes before the word.
    const QString first = code.section(QRegularExpression(QStringLiteral("[^A-Za-z]")), 0, 0, QString::SectionSkipEmpty);
    return first.compare(QLatin1String("select"), Qt::CaseInsensitive) == 0
           && code.left(6).compare(QLatin1String("select"), Qt::CaseInsensitive) == 0;
}

bool odbcdriverlisted(const QString &word)
{
    // unixODBC registers its drivers in odbcinst.ini, one section for each; ODBCSYSINI names
    // another folder for the file.
    const QString folder = qEnvironmentVariableIsSet("ODBCSYSINI") ? qEnvironmentVariable("ODBCSYSINI")
                                                                   : QStringLiteral("/etc");
    QFile ini(folder + QStringLiteral("/odbcinst.ini"));
    if (!ini.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(ini.readAll());
    // With the multiline option "^" matches at the start of each line, so every section heading is
    // tried. The word may be any part of the heading in either case: "mdbtools" finds [MDBTools].
    static const QRegularExpression section(QStringLiteral("^\\s*\\[([^\\]]+)\\]"), QRegularExpression::MultilineOption);
    auto it = section.globalMatch(text);
    while (it.hasNext())
        if (it.next().captured(1).contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

// Takes a name and nothing more; Qt's registry has no entry under it until open.
Connection::Connection() : name_(QStringLiteral("quorel_db_%1").arg(serial.fetchAndAddRelaxed(1))) {}

Connection::~Connection() { close(); }

void Connection::close()
{
    // Does nothing to the registry when there is no entry, so open and the destructor can call it
    // in any state.
    if (QSqlDatabase::contains(name_)) {
        {
            // The handle lives in a block of its own because removeDatabase needs all copies of it
            // gone. The false keeps the lookup from opening the database just to close it.
            QSqlDatabase base = QSqlDatabase::database(name_, false);
            base.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    open_ = false;
    // Left in place, these would make opentable and declaredfields answer for the next source with
    // the previous file's fields and rows.
    memoryfields_.clear();
    memoryrows_.clear();
}

void Connection::open(const Source &source)
{
    close();
    switch (source.kind) {
    case SourceKind::Paradox:
    case SourceKind::Btrieve:
    case SourceKind::Excel:
    case SourceKind::Lotus:
        nodriver(kindname(source.kind));
    default: break;
    }
    // Access files have no Qt driver of their own and go through ODBC with the mdbtools driver.
    const bool odbc = source.kind == SourceKind::Odbc || source.kind == SourceKind::Access;
    const QString driver = odbc ? QStringLiteral("QODBC") : QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver))
        nodriver(odbc ? QStringLiteral("ODBC") : QStringLiteral("SQLite"));
    // The presence of Qt's ODBC plugin says nothing of the drivers below it, so the registration
    // is looked up separately.
    if (source.kind == SourceKind::Access && !odbcdriverlisted(QStringLiteral("mdbtools")))
        nodriver(QStringLiteral("Access (mdbtools' ODBC driver is not registered with unixODBC)"));
    if (!odbc && source.kind != SourceKind::Sqlite && !QFile::exists(source.path))
        runtime::raise(runtime::err::FileNotFound, QStringLiteral("File not found: ") + source.path);

    QSqlDatabase base = QSqlDatabase::addDatabase(driver, name_);
    // True for the in-memory tables as well: it tells declaredfields and columnname that SQLite is
    // underneath, not that the source is an SQLite file.
    sqlite_ = !odbc;
    switch (source.kind) {
    case SourceKind::Sqlite:
        // Tested here so that a missing file gets its own error rather than the general one for a
        // failed open.
        if (!QFile::exists(source.path))
            runtime::raise(runtime::err::FileNotFound, QStringLiteral("File not found: ") + source.path);
        base.setDatabaseName(source.path);
        base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        break;
    case SourceKind::Odbc:
        // Qt's driver makes "DSN=" + name of a plain name; a name holding
        // connection-text syntax could add options of its own, so none is
        // accepted.
        if (source.path.isEmpty() || source.path.contains(QRegularExpression(QStringLiteral("[;={}]")))
            || source.path.contains(QLatin1String(".dsn"), Qt::CaseInsensitive)
            || source.path.contains(QLatin1String("driver"), Qt::CaseInsensitive)
            || source.path.contains(QLatin1String("server"), Qt::CaseInsensitive)) {
            // base is emptied before close for the reason given there: a live handle would still
            // be using the entry being removed.
            base = QSqlDatabase();
            close();
            runtime::raise(runtime::err::BadFileName, QStringLiteral("Not a data source name: ") + source.path);
        }
        base.setDatabaseName(source.path);
        base.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
        break;
    case SourceKind::Access:
        // Qt's ODBC driver uses a name containing DRIVER as the whole connection text instead of
        // putting "DSN=" before it.
        base.setDatabaseName(QStringLiteral("DRIVER={MDBTools};DBQ=") + source.path + u';');
        base.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
        break;
    default:
        // The database exists as long as its connection does, so close discards the loaded table
        // with it.
        base.setDatabaseName(QStringLiteral(":memory:"));
        break;
    }
    base.setUserName(source.user);
    base.setPassword(source.password);
    // Built from kind and path alone, because it is quoted in error messages where user name and
    // password must not appear.
    text_ = kindname(source.kind) + QStringLiteral(": ") + source.path;
    if (!base.open()) {
        // The error is copied out first, since the next two lines give up the connection it is
        // read from.
        const QSqlError error = base.lastError();
        base = QSqlDatabase();
        close();
        drivererror(runtime::err::PathFileAccess, QStringLiteral("The source could not be opened (") + text_ + u')',
                    error);
    }
    open_ = true;
    if (source.kind == SourceKind::Delimited || source.kind == SourceKind::DBase) {
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly))
            runtime::raise(runtime::err::PathFileAccess, QStringLiteral("The file could not be read: ") + source.path);
        // The file is read once, here; later changes to it show after the next open.
        const QByteArray bytes = file.readAll();
        const Table table = source.kind == SourceKind::Delimited ? readdelimited(bytes) : readdbase(bytes);
        // Kept because the table's declared words lose some types: a Single field is created as
        // TEXT but still reported as Single from here.
        memoryfields_ = table.fields;
        QStringList columns;
        for (const Field &f : table.fields)
            columns << quoted(f.name) + u' ' + QLatin1String(declaredoftype(f.type));
        QSqlQuery make(base);
        if (!make.exec(QStringLiteral("create table %1 (%2)").arg(quoted(QLatin1String(MemoryTable)), columns.join(u','))))
            drivererror(RefusedStatement, QStringLiteral("The file's fields could not be loaded"), make.lastError());
        // One transaction around the inserts spares SQLite a separate one for each record.
        base.transaction();
        loadrows(base, table);
        base.commit();
        // The rows of a dBase file are not kept; opentable fetches them through read, where typed
        // turns stored date texts back into dates.
        if (source.kind == SourceKind::Delimited)
            memoryrows_ = answeredrows(table);
    }
}

// A view reads like a table: its records are taken the same way, so the
// source's views are listed with its tables.
QStringList Connection::tables() const
{
    // On a closed connection the lookup gives an invalid database and the list is empty.
    const QSqlDatabase base = QSqlDatabase::database(name_, false);
    return base.tables(QSql::Tables) + base.tables(QSql::Views);
}

QString Connection::quoted(const QString &identifier)
{
    QString inner = identifier;
    // Doubling keeps a quote in the name from ending the identifier: dit "x" becomes "dit ""x""".
    inner.replace(u'"', QLatin1String("\"\""));
    return u'"' + inner + u'"';
}

std::vector<Field> Connection::declaredfields(const QString &table) const
{
    // The name must match in case too. It is checked first because SQLite answers table_info for
    // an unknown table with no rows and no error.
    if (!tables().contains(table))
        runtime::raise(UnknownName, QStringLiteral("The source has no table named '%1'").arg(table));
    if (!memoryfields_.empty() && table == QLatin1String(MemoryTable))
        return memoryfields_;
    std::vector<Field> fields;
    QSqlDatabase base = QSqlDatabase::database(name_, false);
    if (sqlite_) {
        QSqlQuery info(base);
        info.exec(QStringLiteral("pragma table_info(%1)").arg(quoted(table)));
        while (info.next()) {
            // In a table_info row, column 1 is the field's name and column 2 its type as declared.
            const QString declared = info.value(2).toString();
            const int code = typeofdeclared(declared);
            const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("\\((\\d+)")).match(declared);
            // A size in brackets wins: varchar(30) gives 30, decimal(10,2) gives 10. Without one
            // the size follows from the type, with 0 for a text of no stated length.
            const int definedsize = size.hasMatch() ? size.captured(1).toInt()
                                    : code == type::Text ? 0
                                    : code == type::Integer ? 4
                                    : code == type::Single ? 4
                                    : code == type::Boolean ? 2
                                    : 8;
            fields.push_back({info.value(1).toString(), code, definedsize});
        }
        return fields;
    }
    const QSqlRecord record = base.record(table);
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField f = record.field(i);
        // A driver that does not know a length reports it as negative; it becomes 0.
        fields.push_back({f.name(), typeofmeta(f), int(std::max<qsizetype>(f.length(), 0))});
    }
    return fields;
}

std::vector<Field> Connection::columns(const QString &table) const { return declaredfields(table); }

std::unique_ptr<Recordset> Connection::opentable(const QString &table)
{
    // The whole in-memory table of a delimited text is its reader's rows:
    // read back through the driver, every record would be fetched field by
    // field across the header's whole width.
    if (!memoryrows_.empty() && table == QLatin1String(MemoryTable) && tables().contains(table))
        return std::make_unique<Recordset>(memoryfields_, memoryrows_);
    // A delimited file without records comes this way too, its memoryrows_ being empty, and gets
    // its fields with no rows.
    const std::vector<Field> types = declaredfields(table);
    return read(QStringLiteral("select * from ") + quoted(table), {}, &types);
}

std::unique_ptr<Recordset> Connection::openquery(const QString &select, const QVariantList &terms,
                                                 const QString &typesof)
{
    if (!isoneselect(select))
        runtime::raise(RefusedStatement, QStringLiteral("Only a single SELECT statement is accepted"));
    // Without typesof the types are those the driver reports; Qt's SQLite driver gives a DATE
    // column as text, so its values stay texts. Naming a table applies that table's declared types
    // to result columns of the same name.
    if (typesof.isEmpty())
        return read(select, terms, nullptr);
    const std::vector<Field> types = declaredfields(typesof);
    return read(select, terms, &types);
}

std::unique_ptr<Recordset> Connection::read(const QString &sql, const QVariantList &terms,
                                            const std::vector<Field> *types)
{
    if (!open_)
        runtime::raise(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    QSqlQuery query(QSqlDatabase::database(name_, false));
    // The rows are walked once from first to last, so the driver need not cache them. Must be set
    // before the query runs.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        drivererror(RefusedStatement, QStringLiteral("The source refused the request"), query.lastError());
    // Terms fill the placeholders by position, counted from 0.
    for (int i = 0; i < terms.size(); ++i)
        query.bindValue(i, terms[i]);
    if (!query.exec())
        drivererror(RefusedStatement, QStringLiteral("The source refused the request"), query.lastError());
    const QSqlRecord record = query.record();
    std::vector<Field> fields;
    for (int i = 0; i < record.count(); ++i) {
        Field f{columnname(query, record, i, sqlite_), typeofmeta(record.field(i)),
                int(std::max<qsizetype>(record.field(i).length(), 0))};
        // The declared field is most often the one in the same place.
        if (types && std::size_t(i) < types->size() && (*types)[std::size_t(i)].name == f.name)
            f = (*types)[std::size_t(i)];
        else if (types)
            for (const Field &declared : *types)
                if (declared.name == f.name)
                    f = declared;
        // A column that matches no declared field, such as count(*), keeps the driver's type. The
        // place is a first guess: "select b, a" over fields a, b misses it and is matched by the
        // search on names.
        fields.push_back(f);
    }
    std::vector<std::vector<QVariant>> rows;
    std::vector<QVariant> row;
    row.reserve(fields.size());
    while (query.next()) {
        row.clear();
        for (int i = 0; i < record.count(); ++i)
            row.push_back(typed(query.value(i), fields[i].type));
        // The empty fields after a row's last value are not kept: a wide
        // table of short records holds its values, not its width.
        while (!row.empty() && !row.back().isValid())
            row.pop_back();
        // Copying from the range gives the stored row room for the values left in it; moving row
        // would hand over its full-width buffer and the reserve with it. Stored rows can therefore
        // be shorter than fields.
        rows.emplace_back(row.begin(), row.end());
    }
    // All rows have been fetched by now, so the query can end here with nothing left to read from
    // the source.
    return std::make_unique<Recordset>(std::move(fields), std::move(rows));
}

} // namespace db
