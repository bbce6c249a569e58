#pragma once
// The record finder: moves the import's recordset (the target) to the
// records that satisfy a criterion, one after the other. The criterion runs
// as a query over the same connection; each row of the answer is located in
// the target through the index of its primary key, built once when the key
// is chosen. The rows kept are those whose record lies at or after the
// target's record at the first find (callers place it on the curve's first
// record), in the target's order, so that a sorted table loses no match.
//
// A criterion is a list of conditions joined by "and": a field of the
// source's catalogue, an operator and its terms, which are bound to the
// query and never become part of its text.
#include "dbimport/criterion.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <vector>

namespace dbimport {


// The error of a recordset without a client cursor.
inline constexpr int FinderMisuse = 911;

// The key types of the primary-key buttons.
inline constexpr std::int32_t NumericKey = 1;
inline constexpr std::int32_t DateKey = 2;
inline constexpr std::int32_t TextKey = 3;

class multifind {
public:
    // The target; error 911 ("MultiFind") unless its cursor is client-side,
    // and then nothing is stored. The connection is the one it came from.
    void RecordSource(db::Recordset *target, db::Connection *connection);
    // The connection on which the search query runs.
    void Connect(db::Connection *connection);
    // The text form: kept, but a search through a text opens no connection
    // of its own here (the import never uses it), so such a search fails.
    void Connect(const QString &connectiontext);
    // The prefix is always built from the open table; the text is not used.
    void SQLPrefix(const QString &ignored);
    // Indexes the target's field of that name; a name the target lacks is
    // 3070 and keeps the earlier key.
    void PrimaryKey(const QString &keyfield, std::int32_t keytype);

    bool FindFirst(const Criterion &criterion);
    bool FindLast(const Criterion &criterion);
    bool FindNext();
    bool MovePrevious();

    const QString &prefix() const { return prefix_; }
    const QString &keyname() const { return keyname_; }
    std::int32_t keytype() const { return keytype_; }

    // The criterion as a reader sees it (for display only; the query binds
    // its terms instead).
    static QString criteriontext(const Criterion &criterion);

private:
    void OpenSearch(const Criterion &criterion);
    void runsearch(const Criterion &criterion);
    QString searchprefix() const;
    void matchbykey(int start);
    void matchbyvalues(int start);
    bool land(int hit);

    std::unique_ptr<db::Recordset> searchset_;
    db::Recordset *target_ = nullptr;
    db::Connection *connection_ = nullptr;
    QString connectiontext_;
    QString prefix_;
    QString keyname_;
    std::int32_t keytype_ = 0;
    // Records of the kept rows, in the target's order, and the current one.
    std::vector<int> hits_;
    int cursor_ = -1;
};

} // namespace dbimport
