/*
 * Runs a criterion as a query with bound terms and turns the rows found into a sorted list of
 * record numbers of the target, along which the finds move. FindFirst and FindLast start a new
 * search through OpenSearch; FindNext and MovePrevious only step cursor_ along the hits_ it left.
 * The target and an open connection must be set before a search. Whether PrimaryKey was called
 * decides if rows are located by key or by comparing values.
 */
#include "dbimport/multifind.h"

#include "dbimport/state.h"
#include "messages/errors.h"
#include "platform/calc/calc.h"
#include "platform/runtime/vberror.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace dbimport {

namespace {

const QString finderSource = QStringLiteral("MultiFind");

// The date of a day number of the calculation component; the fraction is
// the time of day.
QVariant dateterm(const QVariant &term)
{
    const double value = term.toDouble();
    // Rounding down keeps the fraction from 0 up to 1 for negative numbers too: -1.25 gives day -2
    // and 0.75, which is 18:00.
    const auto day = std::int32_t(std::floor(value));
    calc::CalcComponent &c = calc::calcobj();
    const QDate date(c.dayyear(day), c.daymonth(day), c.dayofmonth(day));
    const double fraction = value - day;
    // A whole number is bound as a plain date, without a midnight time.
    if (fraction == 0)
        return date;
    return QDateTime(date, QTime(0, 0).addMSecs(qint64(std::llround(fraction * 86400000.0))));
}

// The query takes its operator text from form, never from the criterion, so only the operators
// listed below can enter the SQL.
struct Operator {
    const char *name;
    const char *form;  // %1 the field, ? a term
    int terms;
};
constexpr Operator operators[] = {
    {"=", "%1 = ?", 1},           {"<>", "%1 <> ?", 1}, {"<", "%1 < ?", 1},  {"<=", "%1 <= ?", 1},
    {">", "%1 > ?", 1},           {">=", "%1 >= ?", 1}, {"between", "%1 between ? and ?", 2},
    {"not between", "%1 not between ? and ?", 2},
};

// Finds the operator without regard to case and checks the number of terms, so that each ? of the
// form gets exactly one. A "between" with a single term is refused, as is an unknown name.
const Operator &operatorof(const Condition &c)
{
    for (const Operator &op : operators)
        if (c.op.compare(QLatin1String(op.name), Qt::CaseInsensitive) == 0) {
            if (c.terms.size() != op.terms)
                runtime::raise(db::RefusedStatement,
                               QStringLiteral("The operator %1 takes %2 term(s)").arg(c.op).arg(op.terms));
            return op;
        }
    runtime::raise(db::RefusedStatement, QStringLiteral("Unknown operator in a criterion: ") + c.op);
}

} // namespace

// A null target is refused with the same error as a wrong cursor. PrimaryKey looks its field up in
// the target stored here, so it comes afterwards.
void multifind::RecordSource(db::Recordset *target, db::Connection *connection)
{
    if (!target || target->cursorlocation != db::ClientCursor)
        throw runtime::vberror(FinderMisuse, finderSource + QStringLiteral(": Recordset must use client-side cursors"));
    target_ = target;
    connection_ = connection;
}

void multifind::Connect(db::Connection *connection)
{
    connection_ = connection;
    connectiontext_.clear();
}

void multifind::Connect(const QString &connectiontext)
{
    connection_ = nullptr;
    connectiontext_ = connectiontext;
}

void multifind::SQLPrefix(const QString &)
{
    // The table name is fixed at the time of the call, while runsearch reads the open table anew;
    // call this again after the table changes.
    prefix_ = QStringLiteral("select * from ") + db::Connection::quoted(state.opentable) + QStringLiteral(" where");
}

void multifind::PrimaryKey(const QString &keyfield, std::int32_t keytype)
{
    const int field = target_ ? target_->fieldindex(keyfield) : -1;
    if (field < 0)
        runtime::raise(db::UnknownName, QStringLiteral("The records have no field named '%1'").arg(keyfield));
    // The index is built before the name is stored, because a non-empty keyname_ makes the next
    // search go by key.
    target_->optimize(field);
    keyname_ = keyfield;
    keytype_ = keytype;
}

// Builds the text from the same operator forms as the query, so an unknown operator raises here as
// well.
QString multifind::criteriontext(const Criterion &criterion)
{
    QStringList parts;
    for (const Condition &c : criterion) {
        QString text = QString::fromLatin1(operatorof(c).form).arg(db::Connection::quoted(c.field));
        for (const QVariant &term : c.terms) {
            // Dates stand between # signs and texts between single quotes with inner ones doubled:
            // it's becomes 'it''s'. Other values are shown as they are.
            const QString shown = c.isdate ? u'#' + dateterm(term).toString() + u'#'
                                  : term.typeId() == QMetaType::QString
                                      ? u'\'' + term.toString().replace(u'\'', QLatin1String("''")) + u'\''
                                      : term.toString();
            text.replace(text.indexOf(u'?'), 1, shown);
        }
        parts << text;
    }
    return parts.join(QLatin1String(" and "));
}

// The finds land on the target's own records through their keys, so the
// search reads the key alone once it is known.
QString multifind::searchprefix() const
{
    // With a key named id, "select * from t where" becomes a select of id alone. Without a key all
    // columns stay, since matchbyvalues() compares them.
    const QString all = QStringLiteral("select * ");
    if (keyname_.isEmpty() || !prefix_.startsWith(all))
        return prefix_;
    return QStringLiteral("select ") + db::Connection::quoted(keyname_) + u' ' + prefix_.mid(all.size());
}

// One query: the fields must be in the catalogue, the terms are bound.
void multifind::runsearch(const Criterion &criterion)
{
    if (!connection_ || !connection_->isopen())
        runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("The finder has no open connection"));
    const std::vector<db::Field> columns = connection_->columns(state.opentable);
    QStringList conditions;
    QVariantList terms;
    // Conditions and terms grow in the same loop, which keeps the bound terms in the order of the
    // ? marks. Field names are compared exactly, including case.
    for (const Condition &c : criterion) {
        const bool known = std::any_of(columns.begin(), columns.end(), [&](const db::Field &f) { return f.name == c.field; });
        if (!known)
            runtime::raise(db::UnknownName, QStringLiteral("The table has no field named '%1'").arg(c.field));
        conditions << QString::fromLatin1(operatorof(c).form).arg(db::Connection::quoted(c.field));
        for (const QVariant &term : c.terms)
            terms << (c.isdate ? dateterm(term) : term);
    }
    if (conditions.isEmpty())
        runtime::raise(db::RefusedStatement, QStringLiteral("A criterion needs at least one condition"));
    if (prefix_.isEmpty())
        SQLPrefix(QString());
    searchset_ = connection_->openquery(searchprefix() + QStringLiteral(" (") + conditions.join(QLatin1String(" and ")) + u')',
                                        terms, state.opentable);
}

// Runs the query, trying once more after a failure; a second failure
// cancels the operation and leaves no search, so the find that called it
// reports that failure.
void multifind::OpenSearch(const Criterion &criterion)
{
    // The old result goes first, so that after a failed search FindNext and MovePrevious find
    // nothing to step along.
    searchset_.reset();
    hits_.clear();
    cursor_ = -1;
    std::optional<runtime::vberror> failure;
    for (int failures = 0; failures < 2; ++failures) {
        try {
            runsearch(criterion);
            failure.reset();
            break;
        } catch (const runtime::vberror &error) {
            failure = error;
        }
    }
    if (failure) {
        searchset_.reset();
        messages::markcancelled();
        throw *failure;
    }
    // A negative position counts as the first record.
    const int start = std::max(target_->position(), 0);
    if (keyname_.isEmpty())
        matchbyvalues(start);
    else
        matchbykey(start);
    // The rows arrive in the order of the query; sorting the record numbers gives the order of the
    // target, which the finds promise.
    std::stable_sort(hits_.begin(), hits_.end());
}

void multifind::matchbykey(int start)
{
    const int keyfield = target_->fieldindex(keyname_);
    const int searchkey = searchset_->fieldindex(keyname_);
    if (keyfield < 0 || searchkey < 0)
        runtime::raise(db::UnknownName, QStringLiteral("The records have no field named '%1'").arg(keyname_));
    for (int row = 0; row < searchset_->recordcount(); ++row) {
        const int record = target_->findkey(keyfield, searchset_->valueat(row, searchkey), start);
        // A negative result means that no record from the start on has this key, and the row is
        // dropped.
        if (record >= 0)
            hits_.push_back(record);
    }
}

// Without a key, the records found are matched with the target's own by
// their values: each found record takes the first record of the same values
// from the start on that no earlier one took, whatever order the target is
// sorted in. Records of equal values stand for one another.
void multifind::matchbyvalues(int start)
{
    // Two parallel lists: the same index names the same field in the target and in the search
    // result. Fields missing from the result are left out of both.
    std::vector<int> own, found;
    for (int f = 0; f < target_->fieldcount(); ++f) {
        const int column = searchset_->fieldindex(target_->fields()[std::size_t(f)].name);
        if (column < 0)
            continue;
        own.push_back(f);
        found.push_back(column);
    }
    // The separator keeps "ab", "c" apart from "a", "bc", and the mark for null keeps it apart
    // from an empty text.
    const auto values = [](const db::Recordset &records, int row, const std::vector<int> &columns) {
        QStringList parts;
        for (const int column : columns) {
            const QVariant &value = records.valueat(row, column);
            parts << (value.isNull() ? QStringLiteral("\x01") : value.toString());
        }
        return parts.join(QChar(0x1f));
    };
    QHash<QString, std::deque<int>> records;
    // Records are queued in rising order. If 4 and 7 hold equal values, the first matching row
    // takes 4, the second 7, and a third finds the queue empty and is skipped.
    for (int record = start; record < target_->recordcount(); ++record)
        records[values(*target_, record, own)].push_back(record);
    for (int row = 0; row < searchset_->recordcount(); ++row) {
        const auto same = records.find(values(*searchset_, row, found));
        if (same == records.end() || same->empty())
            continue;
        hits_.push_back(same->front());
        same->pop_front();
    }
}

// Expects a valid index into hits_; the callers check it.
bool multifind::land(int hit)
{
    cursor_ = hit;
    target_->moveto(hits_[std::size_t(hit)]);
    return true;
}

bool multifind::FindFirst(const Criterion &criterion)
{
    // Both ends at once mean a recordset without records, so no query is run.
    if (!target_ || (target_->isbof() && target_->iseof()))
        return false;
    OpenSearch(criterion);
    return hits_.empty() ? false : land(0);
}

bool multifind::FindLast(const Criterion &criterion)
{
    if (!target_ || (target_->isbof() && target_->iseof()))
        return false;
    OpenSearch(criterion);
    return hits_.empty() ? false : land(int(hits_.size()) - 1);
}

bool multifind::FindNext()
{
    if (!target_ || (target_->isbof() && target_->iseof()) || !searchset_)
        return false;
    // At the last hit neither the cursor nor the target moves, so the call can be repeated.
    if (cursor_ + 1 >= int(hits_.size()))
        return false;
    return land(cursor_ + 1);
}

// The previous row's record is taken only when it lies at or after the
// target's current record, as every find searches forward.
bool multifind::MovePrevious()
{
    if (!target_ || (target_->isbof() && target_->iseof()) || !searchset_ || cursor_ < 1)
        return false;
    // With hits 3 and 8 and the cursor on 8, the step back fails while the target stands on 8, but
    // lands on 3 once the target was moved to 3 or before.
    if (hits_[std::size_t(cursor_ - 1)] < target_->position())
        return false;
    return land(cursor_ - 1);
}

} // namespace dbimport
