#pragma once
// A criterion of the record finder: conditions joined by "and", each a
// field, an operator and its terms. The terms are values bound to the query,
// never part of its text, so a typed term cannot change what the query does.
#include <QString>
#include <QVariantList>

#include <vector>

namespace dbimport {

struct Condition {
    QString field;
    // "=", "<>", "<", "<=", ">", ">=", "between" and "not between" (two
    // terms each).
    QString op;
    QVariantList terms;
    // The terms are day numbers of the calculation component (the time of
    // day as fraction), compared with a date field.
    bool isdate = false;
};
using Criterion = std::vector<Condition>;

} // namespace dbimport
