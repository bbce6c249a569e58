#include "platform/db/readers.h"

#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace db {

namespace {

constexpr int BadFormat = 3274;

[[noreturn]] void badformat(const QString &why)
{
    runtime::raise(BadFormat, QStringLiteral("External table is not in the expected format: ") + why);
}

// ---- Delimited text -------------------------------------------------------

// The records of a delimited text, one at a time, so that the header can be
// judged before the records after it are split. A double quote opens a
// quoted field only where the field starts (blanks before it aside); inside
// an unquoted field (a header diamètre 5") it is a character of the field.
class RecordReader {
public:
    explicit RecordReader(const QString &text) : text_(text) {}

    // The next record into record; false at the end of the text.
    bool next(QStringList &record)
    {
        record.clear();
        QString field;
        bool quoted = false;
        bool any = false;
        bool started = false;  // the field has taken a quote or a character other than a blank
        for (; at_ < text_.size(); ++at_) {
            const QChar c = text_[at_];
            if (quoted) {
                if (c == u'"' && at_ + 1 < text_.size() && text_[at_ + 1] == u'"') {
                    field += u'"';
                    ++at_;
                } else if (c == u'"') {
                    quoted = false;
                } else {
                    field += c;
                }
                continue;
            }
            if (c == u'"' && !started) {
                quoted = true;
                any = true;
                started = true;
            } else if (c == u',') {
                record << field;
                field.clear();
                any = true;
                started = false;
            } else if (c == u'\n' || c == u'\r') {
                if (c == u'\r' && at_ + 1 < text_.size() && text_[at_ + 1] == u'\n')
                    ++at_;
                if (any || !field.isEmpty()) {
                    ++at_;
                    record << field;
                    return true;
                }
                field.clear();
                any = false;
                started = false;
            } else {
                field += c;
                any = true;
                started = started || !c.isSpace();
            }
        }
        if (any || !field.isEmpty()) {
            record << field;
            return true;
        }
        return false;
    }

private:
    const QString &text_;
    qsizetype at_ = 0;
};

std::optional<QDateTime> isodate(const QString &text, bool &withtime)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, Qt::ISODate);
    if (d.isValid() && t.size() == 10) {
        withtime = false;
        return QDateTime(d, QTime(0, 0));
    }
    for (const auto *form : {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm", "yyyy-MM-ddThh:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(form));
        if (dt.isValid()) {
            withtime = true;
            return dt;
        }
    }
    return std::nullopt;
}

// What the values of a column met so far allow it to be.
struct ColumnKind {
    bool numbers = true, whole = true, dates = true, times = false, any = false;

    bool settled() const { return !numbers && !dates; }

    // A value is read as a number only while every value before it was one,
    // and as a date only while every value before it was one: reading every
    // value of a number column as a date cost most of an import.
    void take(const QString &raw)
    {
        const QString v = raw.trimmed();
        if (v.isEmpty())
            return;
        any = true;
        if (numbers) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (!ok)
                numbers = false;
            else if (d != double(std::int64_t(d)) || v.contains(u'.') || v.contains(u'e', Qt::CaseInsensitive))
                whole = false;
        }
        if (dates) {
            bool withtime = false;
            if (!isodate(v, withtime))
                dates = false;
            times = times || withtime;
        }
    }

    int type() const
    {
        if (!any)
            return type::Text;
        if (numbers)
            return whole ? type::Integer : type::Double;
        if (dates)
            return times ? type::DateTime : type::Date;
        return type::Text;
    }
};

// The types of the header's columns from the values of the records after it,
// in one pass over the values the records hold: a record shorter than the
// header leaves the columns after its last value alone (an absent value is
// an empty one), so that a wide header over short records costs the records'
// values, not the header's width times their number.
std::vector<int> columntypes(const std::vector<QStringList> &records, int columns)
{
    std::vector<ColumnKind> kinds(std::size_t(std::max(columns, 0)));
    for (size_t r = 1; r < records.size(); ++r) {
        const QStringList &record = records[r];
        const int given = std::min<int>(columns, int(record.size()));
        for (int c = 0; c < given; ++c)
            if (!kinds[c].settled())
                kinds[c].take(record[c]);
    }
    std::vector<int> types;
    types.reserve(kinds.size());
    for (const ColumnKind &k : kinds)
        types.push_back(k.type());
    return types;
}

QVariant typedvalue(const QString &raw, int type)
{
    const QString v = raw.trimmed();
    if (type == type::Text)
        return raw;
    if (v.isEmpty())
        return QVariant();
    if (type == type::Integer)
        return QVariant(v.toLongLong());
    if (type == type::Double)
        return QVariant(v.toDouble());
    bool withtime = false;
    const QDateTime dt = *isodate(v, withtime);
    return type == type::Date ? QVariant(dt.date()) : QVariant(dt);
}

// ---- dBase ----------------------------------------------------------------

unsigned byteat(const QByteArray &b, qsizetype i) { return static_cast<unsigned char>(b[i]); }
unsigned word16(const QByteArray &b, qsizetype i) { return byteat(b, i) | byteat(b, i + 1) << 8; }
std::uint32_t word32(const QByteArray &b, qsizetype i) { return word16(b, i) | std::uint32_t(word16(b, i + 2)) << 16; }

struct DbfField {
    Field field;
    char code = 'C';
    int length = 0;
    int decimals = 0;
    int offset = 0;
};

int dbftype(char code, int length, int decimals)
{
    switch (code) {
    case 'N':
    case 'F':
        return decimals > 0 || code == 'F' ? type::Double : (length > 9 ? type::BigInt : type::Integer);
    case 'D': return type::Date;
    case 'L': return type::Boolean;
    case 'I': return type::Integer;
    default: return type::Text;
    }
}

QVariant dbfvalue(const QByteArray &raw, const DbfField &f)
{
    const QString text = runtime::cp1252::decode(raw);
    const QString v = text.trimmed();
    switch (f.code) {
    case 'N':
    case 'F': {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            return QVariant();
        return f.field.type == type::Double ? QVariant(d) : QVariant(v.toLongLong());
    }
    case 'D': {
        const QDate d = QDate::fromString(v, QStringLiteral("yyyyMMdd"));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case 'L':
        if (v == u"T" || v == u"t" || v == u"Y" || v == u"y")
            return QVariant(true);
        if (v == u"F" || v == u"f" || v == u"N" || v == u"n")
            return QVariant(false);
        return QVariant();
    case 'I':
        return QVariant(qint64(std::int32_t(word32(raw, 0))));
    case 'M':
    case 'G':
    case 'B':
        return QString();
    default: {
        // Character fields keep their leading blanks; the padding goes.
        QString padded = text;
        while (padded.endsWith(u' '))
            padded.chop(1);
        return padded;
    }
    }
}

} // namespace

namespace {

QString delimitedtext(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

int headerwidth(const QByteArray &bytes)
{
    const QString text = delimitedtext(bytes);
    RecordReader reader(text);
    QStringList header;
    return reader.next(header) ? int(header.size()) : 0;
}

Table readdelimited(const QByteArray &bytes)
{
    const QString text = delimitedtext(bytes);
    RecordReader reader(text);
    std::vector<QStringList> records(1);
    if (!reader.next(records[0]))
        badformat(QStringLiteral("the file is empty"));
    const QStringList header = records[0];
    if (header.size() > MaxColumns)
        runtime::raise(TooManyColumns, QStringLiteral("Too many fields defined: the file has %1 columns, more than the %2 a table can take")
                                           .arg(header.size())
                                           .arg(MaxColumns));
    for (QStringList record; reader.next(record);)
        records.push_back(std::move(record));
    const int columns = int(header.size());
    const std::vector<int> types = columntypes(records, columns);
    Table table;
    for (int c = 0; c < columns; ++c) {
        const QString name = header[c].trimmed();
        if (name.isEmpty())
            badformat(QStringLiteral("column %1 has no name in the header row").arg(c + 1));
        table.fields.push_back({name, types[c], 0});
    }
    // A row holds the values its record gives; the fields after them are
    // absent rather than made, one empty value per field and record.
    std::vector<int> widest(table.fields.size(), 0);
    table.rows.reserve(records.size() - 1);
    for (size_t r = 1; r < records.size(); ++r) {
        const QStringList &record = records[r];
        const int given = std::min<int>(columns, int(record.size()));
        std::vector<QVariant> row;
        row.reserve(std::size_t(given));
        for (int c = 0; c < given; ++c) {
            row.push_back(typedvalue(record[c], types[c]));
            // Only a text column is as wide as its widest value: the
            // others' values are not made into texts to be measured.
            if (types[c] == type::Text)
                widest[c] = std::max<int>(widest[c], int(record[c].size()));
        }
        table.rows.push_back(std::move(row));
    }
    for (size_t c = 0; c < table.fields.size(); ++c) {
        Field &f = table.fields[c];
        f.definedsize = f.type == type::Text ? std::max(widest[c], 1) : 8;
    }
    return table;
}

Table readdbase(const QByteArray &bytes)
{
    if (bytes.size() < 33)
        badformat(QStringLiteral("the file is too short for a dBase table"));
    const std::uint32_t count = word32(bytes, 4);
    const unsigned headerlength = word16(bytes, 8);
    const unsigned recordlength = word16(bytes, 10);
    if (headerlength < 33 || headerlength > unsigned(bytes.size()) || recordlength == 0)
        badformat(QStringLiteral("the dBase header is damaged"));
    std::vector<DbfField> fields;
    int offset = 1;
    for (qsizetype at = 32; at + 32 <= headerlength && byteat(bytes, at) != 0x0D; at += 32) {
        DbfField f;
        QByteArray name = bytes.mid(at, 11);
        name.truncate(name.indexOf('\0') < 0 ? 11 : name.indexOf('\0'));
        f.field.name = runtime::cp1252::decode(name).trimmed();
        f.code = char(bytes[at + 11]);
        f.length = int(byteat(bytes, at + 16));
        f.decimals = int(byteat(bytes, at + 17));
        f.offset = offset;
        offset += f.length;
        // An integer field holds its four bytes: a shorter one is a damaged
        // header, whose values would be read past their field.
        if (f.code == 'I' && f.length < 4)
            badformat(QStringLiteral("the dBase field list is damaged"));
        f.field.type = dbftype(f.code, f.length, f.decimals);
        f.field.definedsize = f.length;
        fields.push_back(f);
    }
    if (fields.empty() || unsigned(offset) > recordlength)
        badformat(QStringLiteral("the dBase field list is damaged"));
    Table table;
    for (const DbfField &f : fields)
        table.fields.push_back(f.field);
    for (std::uint32_t r = 0; r < count; ++r) {
        const qsizetype at = qsizetype(headerlength) + qsizetype(r) * recordlength;
        if (at + recordlength > bytes.size())
            badformat(QStringLiteral("the file ends inside record %1").arg(r + 1));
        if (bytes[at] == '*')
            continue;
        std::vector<QVariant> row;
        for (const DbfField &f : fields)
            row.push_back(dbfvalue(bytes.mid(at + f.offset, f.length), f));
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace db
