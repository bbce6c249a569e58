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

int Recordset::fieldindex(const QString &name) const
{
    for (int i = 0; i < fieldcount(); ++i)
        if (fields_[i].name == name)
            return i;
    return -1;
}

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
    pos_ = std::max(0, recordcount() - 1);
}

void Recordset::movenext()
{
    needopen();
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
    pos_ = std::clamp(position, -1, recordcount());
}

const QVariant &Recordset::valueat(int row, int field) const
{
    needopen();
    if (field < 0 || field >= fieldcount())
        runtime::raise(runtime::err::SubscriptOutOfRange);
    if (row < 0 || row >= recordcount())
        runtime::raise(NoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    return rows_[row][field];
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
        return QString::number(d, 'g', 17);
    }
    return value.toString();
}

void Recordset::optimize(int field)
{
    if (field < 0 || field >= fieldcount())
        runtime::raise(runtime::err::SubscriptOutOfRange);
    index_.clear();
    for (int r = 0; r < recordcount(); ++r)
        index_[keytext(rows_[r][field])].push_back(r);
    indexed_ = field;
}

int Recordset::findkey(int field, const QVariant &key, int from) const
{
    from = std::max(from, 0);
    const QString wanted = keytext(key);
    if (field == indexed_) {
        const auto it = index_.constFind(wanted);
        if (it == index_.cend())
            return -1;
        const auto hit = std::lower_bound(it->begin(), it->end(), from);
        return hit == it->end() ? -1 : *hit;
    }
    for (int r = from; r < recordcount(); ++r)
        if (keytext(rows_[r][field]) == wanted)
            return r;
    return -1;
}

} // namespace db
