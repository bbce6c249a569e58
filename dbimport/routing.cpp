/*
 * Carries out the import's record operations on the objects held in state: a connection, the
 * records opened on it, a finder over both and a data control that points at the records. db_open
 * makes the connection, db_refresh needs it open and builds the other three, and the reads, moves
 * and finds work on the result. Since the finder and the control are given bare pointers, they are
 * detached before new records are opened. Some operations turn a run-time error into 0 or an empty
 * text, while others let it reach the caller.
 */
#include "dbimport/routing.h"

#include <QRegularExpression>

#include "dbimport/links.h"
#include "dbimport/state.h"
#include "platform/calc/calc.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace dbimport {

namespace {

struct TypeName {
    std::int16_t code;
    const char *name;
};
// Searched from the top by exact code, so the order of the rows does not matter as long as no code
// appears twice.
constexpr TypeName typenames[] = {
    {8192, "DBTYPE_ARRAY"},
    {20, "signed integer (DBTYPE_I8)"},
    {128, "binary value (DBTYPE_BYTES)"},
    {11, "Boolean value (DBTYPE_BOOL)"},
    {8, "null-terminated character string (Unicode) (DBTYPE_BSTR)"},
    {129, "String value (DBTYPE_STR)"},
    {6, "currency value (DBTYPE_CY)"},
    {7, "Date value (DBTYPE_DATE)"},
    {133, "date value (yyyymmdd) (DBTYPE_DBDATE)"},
    {134, "time value (hhmmss) (DBTYPE_DBTIME)"},
    {135, "date-time stamp"},
    {14, "exact numeric value"},
    {5, "double-precision floating point value (DBTYPE_R8)"},
    {0, "No value was specified (DBTYPE_EMPTY)"},
    {10, "A 32-bit error code (DBTYPE_ERROR)"},
    {72, "globally unique identifier (GUID) (DBTYPE_GUID)"},
    {9, "pointer to an IDispatch interface on an OLE object (DBTYPE_IDISPATCH)"},
    {3, "4-byte signed integer (DBTYPE_I4)"},
    {13, "pointer to an IUnknown interface on an OLE object (DBTYPE_IUNKNOWN)"},
    {205, "long binary value (Parameter object only)"},
    {201, "long String value (Parameter object only)"},
    {203, "long null-terminated string value (Parameter object only)"},
    {131, "exact numeric value with a fixed precision and scale (DBTYPE_NUMERIC)"},
    {4, "single-precision floating point value (DBTYPE_R4)"},
    {2, "2-byte signed integer (DBTYPE_I2)"},
    {16, "1-byte signed integer (DBTYPE_I1)"},
    {21, "8-byte unsigned integer (DBTYPE_UI8)"},
    {19, "4-byte unsigned integer (DBTYPE_UI4)"},
    {18, "2-byte unsigned integer (DBTYPE_UI2)"},
    {17, "1-byte unsigned integer (DBTYPE_UI1)"},
    {132, "user-defined variable (DBTYPE_UDT)"},
    {204, "binary value (Parameter object only)"},
    {200, "String value (Parameter object only)"},
    {12, "Automation Variant (DBTYPE_VARIANT)"},
    {202, "null-terminated Unicode character string"},
    {130, "null"},
};

// Gives the open records or raises, so callers need no null test of their own. The test is made
// afresh at each call because db_close closes the records but leaves the object in state.
db::Recordset &records()
{
    if (!state.adors || !state.adors->isopen())
        runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("No records are open"));
    return *state.adors;
}

// Takes a 0-based index, unlike db_itemname, and raises 3265 outside the fields. The reference
// points into the open records and must not be kept across db_refresh or db_open.
const db::Field &fieldat(std::int16_t i)
{
    db::Recordset &rs = records();
    if (i < 0 || i >= rs.fieldcount())
        runtime::raise(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return rs.fields()[std::size_t(i)];
}

// Gives the 0-based index of the first field that matches whatever the letter case, or -1. Callers
// must test for -1 before indexing.
int fieldnamed(const QString &name)
{
    const db::Recordset &rs = records();
    for (int i = 0; i < rs.fieldcount(); ++i)
        if (rs.fields()[std::size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The five FoxPro and dBase types share one kind. An unknown type raises, and as nothing is
// returned after the switch, the function relies on raise never coming back.
db::SourceKind kindof(std::int16_t dbtype)
{
    switch (dbtype) {
    case AccessSource: return db::SourceKind::Access;
    case FoxPro20:
    case FoxPro25:
    case DBase3:
    case DBase4:
    case DBase5: return db::SourceKind::DBase;
    case Paradox3: return db::SourceKind::Paradox;
    case BtrieveSource: return db::SourceKind::Btrieve;
    case ExcelSource: return db::SourceKind::Excel;
    case LotusSource: return db::SourceKind::Lotus;
    case TextSource: return db::SourceKind::Delimited;
    case OdbcSource: return db::SourceKind::Odbc;
    default: runtime::raise(runtime::err::InvalidCall, QStringLiteral("Unknown source type %1").arg(dbtype));
    }
}

bool filesource(std::int16_t dbtype)
{
    // The && binds before the conditional, so this reads as types 2 to 6, or 11. Type 7 (Paradox)
    // and type 9 (Excel) both answer false.
    return dbtype >= FoxPro20 && dbtype <= DBase5 ? true : dbtype == TextSource;
}

// Shared frame of the three moves: the record number is updated first, then the records move, then
// the display follows. A run-time error in any of these steps gives 0 and skips the rest; other
// exceptions pass through.
template <typename Move>
std::int16_t move(int reason, Move step)
{
    try {
        links.setrecpos(reason);
        step(records());
        links.showrecpos();
        return 1;
    } catch (const runtime::vberror &) {
        return 0;
    }
}

} // namespace

namespace plain {
void setrecpos(int reason)
{
    // Without records the count is 0, so reason 13 then gives 0, whereas 12 and 14 never give less
    // than 1.
    const std::int32_t count = state.adors ? state.adors->recordcount() : 0;
    switch (reason) {
    case 12: state.recpos = 1; break;
    // Stops at the last record: with 5 records, 4 becomes 5 and 5 stays 5.
    case 13: state.recpos = std::min(state.recpos + 1, count); break;
    case 14: state.recpos = std::max(state.recpos - 1, 1); break;
    case 15: state.recpos = count; break;
    case 8: state.recpos = 0; break;
    default: break;
    }
}
} // namespace plain

// Only whole codes match: an array of 4-byte integers, 8192 + 3 = 8195, gives an empty text
// although both parts have rows. Code 0 has a name, so an empty text means an unlisted code.
QString typename_of(std::int16_t code)
{
    for (const TypeName &t : typenames)
        if (t.code == code)
            return QString::fromLatin1(t.name);
    return QString();
}

double valuenumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        return calc::calcobj().daynumber(std::int16_t(d.day()), std::int16_t(d.month()), d.year());
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        const QDate d = dt.date();
        // The milliseconds since midnight over those of a day give the fraction: 18:00 is 64800000
        // / 86400000 = 0.75.
        return calc::calcobj().daynumber(std::int16_t(d.day()), std::int16_t(d.month()), d.year())
               + dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    case QMetaType::Bool: return value.toBool() ? -1 : 0;
    case QMetaType::QString: return runtime::CDbl(value.toString());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort: return value.toDouble();
    // An invalid QVariant, which has no type, ends here too. db_fieldvalue and db_valueof turn the
    // error into 0.
    default: runtime::raise(runtime::err::TypeMismatch);
    }
}

namespace {

// The extended properties as shown: a password they carry is starred.
QString shownproperties(const QString &properties)
{
    // Matches up to the next semicolon, and the back-reference keeps the name as spelled:
    // "a;PWD=xy;b" is shown as "a;PWD=***;b".
    static const QRegularExpression password(QStringLiteral("(pwd=)[^;]+"), QRegularExpression::CaseInsensitiveOption);
    QString shown = properties;
    return shown.replace(password, QStringLiteral("\\1***"));
}

} // namespace

QString connectiontext(std::int16_t dbtype, const QString &filename, const QString &folder,
                       const QString &properties)
{
    const bool withfile = dbtype == ExcelSource || dbtype == LotusSource || dbtype == TextSource;
    // Of the types without a file in the text, only 4 to 7 pass. The empty result makes db_open
    // use the connection's own text instead.
    if (!withfile && (dbtype < DBase3 || dbtype > Paradox3))
        return QString();
    QString place = folder;
    // The separator is added only between two parts: "data" and "a.xls" give "data/a.xls", and an
    // empty folder leaves "a.xls" alone.
    if (withfile)
        place += (place.isEmpty() || place.endsWith(u'/') ? QString() : QStringLiteral("/")) + filename;
    return QStringLiteral("Provider= Microsoft.Jet.OLEDB.4.0;Data Source = ") + place
           + QStringLiteral(";Extended Properties=") + shownproperties(properties);
}

std::int16_t db_open(const QString &, const QString &filename, const QString &folder)
{
    db::Source source;
    // Comes before the resets, so that an unknown type raises while the previous source is still
    // in place.
    source.kind = kindof(state.dbtype);
    source.path = state.dbtype == OdbcSource ? state.dsnname
                  : folder.isEmpty()         ? filename
                                             : folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) + filename;
    source.user = state.dbuser;
    source.password = state.dbpassword;
    // The finder goes first because it was given pointers to the records and the connection; the
    // records go before the connection they were opened on is replaced.
    state.finder.reset();
    state.adors.reset();
    state.adodc1.recordset = nullptr;
    state.adocn = std::make_unique<db::Connection>();
    // If this raises, the new connection stays in state without records; db_refresh therefore
    // tests isopen as well as the pointer.
    state.adocn->open(source);
    const QString shown = connectiontext(state.dbtype, filename, folder, state.isamtext);
    state.adodc1.connectionstring = shown.isEmpty() ? state.adocn->connectiontext() : shown;
    return 1;
}

std::int16_t db_refresh()
{
    if (!state.adocn || !state.adocn->isopen())
        runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("No source is open"));
    state.opentable = filesource(state.dbtype) ? QString::fromLatin1(db::MemoryTable) : state.dbtable;
    // The finder and the control let go of the old records here, as the assignment to state.adors
    // below destroys them.
    state.finder.reset();
    state.adodc1.recordset = nullptr;
    state.adors = state.adocn->opentable(state.opentable);
    state.adors->cursorlocation = db::ClientCursor;
    state.adodc1.recordsource = QStringLiteral("select * from ") + db::Connection::quoted(state.opentable);
    state.adodc1.commandtype = db::CommandText;
    state.finder = std::make_unique<multifind>();
    state.finder->RecordSource(state.adors.get(), state.adocn.get());
    state.finder->Connect(state.adocn.get());
    // Attached last, so a failure in an earlier step leaves the control without records rather
    // than with half-prepared ones.
    state.adodc1.recordset = state.adors.get();
    return 1;
}

std::int16_t db_close()
{
    try {
        links.setrecpos(10);
        // Raises when no records are open, so closing a second time answers 0 and does not reach
        // the connection.
        records().close();
        state.adodc1.recordset = nullptr;
        if (!state.adocn)
            runtime::raise(runtime::err::ObjectNotSet);
        state.adocn->close();
        state.finder.reset();
        return 1;
    } catch (const runtime::vberror &) {
        return 0;
    }
}

// Releases users before what they use: control, finder, records, connection. Each step does
// nothing on an empty pointer, so calling it again or with no source open is harmless.
void releasedatabase()
{
    state.adodc1.recordset = nullptr;
    state.finder.reset();
    state.adors.reset();
    state.adocn.reset();
}

std::int16_t db_setname(const QString &) { return 1; }

// Takes effect at the next db_open, which builds the control's connection text from it, so it must
// be called before that.
void db_setconnect(const QString &connect) { state.isamtext = connect; }

std::int32_t db_reccount() { return records().recordcount(); }
bool db_eof() { return records().iseof(); }
bool db_nomatch() { return records().iseof(); }
std::int32_t db_itemcount() { return records().fieldcount(); }

QString db_itemname(std::int32_t n)
{
    // Tested before the narrowing below: n = 65537 would otherwise become index 0 and name the
    // first field.
    if (n < 1 || n > records().fieldcount())
        runtime::raise(runtime::err::SubscriptOutOfRange);
    return fieldat(std::int16_t(n - 1)).name;
}

std::int16_t db_movefirst() { return move(12, [](db::Recordset &rs) { rs.movefirst(); }); }
std::int16_t db_movenext() { return move(13, [](db::Recordset &rs) { rs.movenext(); }); }
std::int16_t db_movelast() { return move(15, [](db::Recordset &rs) { rs.movelast(); }); }

std::int16_t db_fieldpos(std::int16_t field) { return std::int16_t(field + 1); }

std::int16_t db_fieldnum(const QString &name)
{
    const int i = records().fieldindex(name);
    // A -1 from fieldindex becomes 0, so 0 means no such field and 1 is the first.
    return std::int16_t(i + 1);
}

QString db_fieldname(std::int16_t field)
{
    try {
        return fieldat(field).name;
    } catch (const runtime::vberror &) {
        return QString();
    }
}

QString db_fieldnameof(const QString &name)
{
    try {
        const int i = fieldnamed(name);
        return i < 0 ? QString() : records().fields()[std::size_t(i)].name;
    } catch (const runtime::vberror &) {
        return QString();
    }
}

double db_fieldvalue(std::int16_t field)
{
    try {
        // Called only for its check: a bad index raises here, before the records are asked for a
        // value.
        fieldat(field);
        return valuenumber(records().value(field));
    } catch (const runtime::vberror &) {
        return 0;
    }
}

double db_valueof(const QString &name)
{
    try {
        const int i = fieldnamed(name);
        if (i < 0)
            return 0;
        return valuenumber(records().value(i));
    } catch (const runtime::vberror &) {
        return 0;
    }
}

QString db_fieldtype(std::int16_t field, std::int16_t &code)
{
    // When fieldat raises, code keeps what the caller had in it, and the error goes on to the
    // caller.
    code = std::int16_t(fieldat(field).type);
    return typename_of(code);
}

std::int16_t db_fieldsize(std::int16_t field)
{
    const int size = fieldat(field).definedsize;
    // The narrowing below would wrap silently: a size of 65535 would come out as -1.
    if (size > 32767 || size < -32768)
        runtime::raise(runtime::err::Overflow);
    return std::int16_t(size);
}

bool db_isnull(double &) { return false; }
bool db_emptyfind(const Criterion &) { return false; }

bool db_findfirst(const Criterion &criterion)
{
    // A finder exists only from db_refresh until the next successful db_close, db_open or
    // releasedatabase.
    if (!state.finder)
        runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("No records are open"));
    return state.finder->FindFirst(criterion);
}

bool db_findnext(const Criterion &)
{
    if (!state.finder)
        runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("No records are open"));
    // The search state lives in the finder, so a db_refresh since db_findfirst has replaced it and
    // the search must start again.
    return state.finder->FindNext();
}

void db_lockbuttons() { links.lockbuttons(); }

void resetdbimages(std::int16_t form)
{
    if (form == 4)
        links.resetimages();
}

} // namespace dbimport
