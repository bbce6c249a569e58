/*
 * Holds a result set as rows of variants with a cursor, and finds records by key. The moves change
 * only pos_, which runs from -1 to the record count, and reads pass the range checks of valueat on
 * their way to cell. The scan and the index both match records by the text keytext gives a value,
 * so they find the same ones. The index covers one field at a time, and optimize must run for a
 * field before findkey can use it there.
 */
#include "platform/db/recordset.h"

#include "platform/runtime/vberror.h"

#include <algorithm>
#include <cmath>

namespace db {

namespace {
constexpr int NoCurrentRecord = 3021;
} // namespace

Recordset::Recordset(std::vector<Field> fields, std::vector<std::vector<QVariant>> rows)
    : fields_(std::move(fields)), rows_(std::move(rows))
{
}

// A linear, case-sensitive search; of two fields with the same name the first wins.
int Recordset::fieldindex(const QString &name) const
{
    for (int i = 0; i < fieldcount(); ++i)
        if (fields_[i].name == name)
            return i;
    return -1;
}

// Callers go straight on after this, so it relies on raise not returning.
void Recordset::needopen() const
{
    if (!open_)
        runtime::raise(3704, QStringLiteral("Operation is not allowed when the object is closed."));
}

void Recordset::movefirst()
{
    needopen();
    pos_ = 0;
}

void Recordset::movelast()
{
    needopen();
    // With no records this gives 0, where isbof and iseof are both true.
    pos_ = std::max(0, recordcount() - 1);
}

void Recordset::movenext()
{
    needopen();
    // The step onto the count itself is allowed: with 3 records, 2 moves to 3 (EOF) and only the
    // next call raises.
    if (iseof())
        runtime::raise(NoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    ++pos_;
}

void Recordset::moveprevious()
{
    needopen();
    if (isbof())
        runtime::raise(NoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    --pos_;
}

void Recordset::moveto(int position)
{
    needopen();
    // Positions out of range are pulled in, not refused: 10 among 3 records lands on 3.
    pos_ = std::clamp(position, -1, recordcount());
}

const QVariant &Recordset::valueat(int row, int field) const
{
    needopen();
    if (field < 0 || field >= fieldcount())
        runtime::raise(runtime::err::SubscriptOutOfRange);
    if (row < 0 || row >= recordcount())
        runtime::raise(NoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    return cell(std::size_t(row), std::size_t(field));
}

const QVariant &Recordset::cell(std::size_t row, std::size_t field) const
{
    // One shared null value, so that a short row can still answer by reference.
    static const QVariant empty;
    const std::vector<QVariant> &values = rows_[row];
    return field < values.size() ? values[field] : empty;
}

const QVariant &Recordset::value(int field) const { return valueat(pos_, field); }

QString keytext(const QVariant &value)
{
    if (value.isNull())
        return QString();
    bool number = false;
    const double d = value.toDouble(&number);
    const int id = value.typeId();
    if (number && id != QMetaType::QString && id != QMetaType::QByteArray) {
        // Whole keys, the usual ones, print as the same digits far faster
        // as integers; below 1e15 the two forms cannot differ.
        if (d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        // 17 significant digits keep two different doubles apart.
        return QString::number(d, 'g', 17);
    }
    return value.toString();
}

// The number 7.0 and the text "7" both give 7, but the text "007" gives nothing: 7 prints back as
// "7", so "007" stays a text key.
std::optional<qint64> wholekey(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    bool number = false;
    const double d = value.toDouble(&number);
    const int id = value.typeId();
    if (number && id != QMetaType::QString && id != QMetaType::QByteArray && d == std::trunc(d) && std::fabs(d) < 1e15)
        return qint64(d);
    // Any other key is whole when its text is the plain digits of a number.
    const QString text = keytext(value);
    bool whole = false;
    const qint64 v = text.toLongLong(&whole);
    if (whole && QString::number(v) == text)
        return v;
    return std::nullopt;
}

void Recordset::optimize(int field)
{
    if (field < 0 || field >= fieldcount())
        runtime::raise(runtime::err::SubscriptOutOfRange);
    wholekeys_.clear();
    textkeys_.clear();
    wholekeys_.reserve(std::size_t(recordcount()));
    nextsamekey_.assign(std::size_t(recordcount()), -1);
    // From the last record back, so that each key's chain runs in record
    // order.
    for (int r = recordcount() - 1; r >= 0; --r) {
        const QVariant &key = cell(std::size_t(r), std::size_t(field));
        int *first = nullptr;
        if (const auto whole = wholekey(key)) {
            const auto [it, added] = wholekeys_.try_emplace(*whole, -1);
            first = &it->second;
        } else {
            const QString text = keytext(key);
            auto it = textkeys_.find(text);
            if (it == textkeys_.end())
                it = textkeys_.insert(text, -1);
            first = &it.value();
        }
        // Puts r at the front of its chain. With keys 5, 7, 5, record 2 starts the chain of 5,
        // then record 0 links to 2 and becomes the first, giving 0, 2.
        nextsamekey_[std::size_t(r)] = *first;
        *first = r;
    }
    indexed_ = field;
}

int Recordset::firstwithkey(const QVariant &key) const
{
    if (const auto whole = wholekey(key)) {
        const auto it = wholekeys_.find(*whole);
        return it == wholekeys_.end() ? -1 : it->second;
    }
    return textkeys_.value(keytext(key), -1);
}

int Recordset::findkey(int field, const QVariant &key, int from) const
{
    from = std::max(from, 0);
    if (field == indexed_) {
        int r = firstwithkey(key);
        // Chains rise in record order, so skipping the records before from leaves the earliest
        // match.
        while (r >= 0 && r < from)
            r = nextsamekey_[std::size_t(r)];
        return r;
    }
    const QString wanted = keytext(key);
    for (int r = from; r < recordcount(); ++r)
        if (keytext(cell(std::size_t(r), std::size_t(field))) == wanted)
            return r;
    return -1;
}

} // namespace db
