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

// A double quote opens a quoted field only where the field starts (blanks
// before it aside); inside an unquoted field (a header diamètre 5") it is a
// character of the field.
std::vector<QStringList> splitrecords(const QString &text)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool any = false;
    bool started = false;  // the field has taken a quote or a character other than a blank
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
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
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (any || !field.isEmpty()) {
                record << field;
                records.push_back(record);
            }
            record.clear();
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
        records.push_back(record);
    }
    return records;
}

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

// The type of a column from its values, in one pass: a value is read as a
// number only while every value before it was one, and as a date only while
// every value before it was one, and the pass ends once the column can be
// neither (it is text). Reading every value of a number column as a date
// cost most of an import.
int columntype(const std::vector<QStringList> &records, int column)
{
    bool numbers = true, whole = true, dates = true, times = false, any = false;
    for (size_t r = 1; r < records.size() && (numbers || dates); ++r) {
        const QString v = column < records[r].size() ? records[r][column].trimmed() : QString();
        if (v.isEmpty())
            continue;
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
    if (!any)
        return type::Text;
    if (numbers)
        return whole ? type::Integer : type::Double;
    if (dates)
        return times ? type::DateTime : type::Date;
    return type::Text;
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

Table readdelimited(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const std::vector<QStringList> records = splitrecords(text);
    if (records.empty())
        badformat(QStringLiteral("the file is empty"));
    Table table;
    const QStringList &header = records[0];
    for (int c = 0; c < header.size(); ++c) {
        const QString name = header[c].trimmed();
        if (name.isEmpty())
            badformat(QStringLiteral("column %1 has no name in the header row").arg(c + 1));
        table.fields.push_back({name, columntype(records, c), 0});
    }
    for (size_t r = 1; r < records.size(); ++r) {
        std::vector<QVariant> row;
        for (int c = 0; c < header.size(); ++c) {
            const QString raw = c < records[r].size() ? records[r][c] : QString();
            row.push_back(typedvalue(raw, table.fields[c].type));
        }
        table.rows.push_back(std::move(row));
    }
    // Only a text column is as wide as its widest value: the others' values
    // are not made into texts to be measured.
    for (Field &f : table.fields) {
        int widest = 0;
        if (f.type == type::Text) {
            for (const auto &row : table.rows)
                widest = std::max<int>(widest, int(row[&f - &table.fields[0]].toString().size()));
        }
        f.definedsize = f.type == type::Text ? std::max(widest, 1) : 8;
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
