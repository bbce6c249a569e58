#pragma once
// A client recordset: the rows of a table or a query, read once from the
// source and then held in memory, so that a move, a count or a read of a
// field costs constant time and never goes back to the driver. Positions are
// 0-based; -1 is before the first record (BOF), count() past the last (EOF).
#include <QHash>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace db {

// The data type codes that the import's type names and conversions use.
namespace type {
inline constexpr int Empty = 0;
inline constexpr int SmallInt = 2;
inline constexpr int Integer = 3;
inline constexpr int Single = 4;
inline constexpr int Double = 5;
inline constexpr int Boolean = 11;
inline constexpr int BigInt = 20;
inline constexpr int Binary = 128;
inline constexpr int Decimal = 131;
inline constexpr int Date = 133;
inline constexpr int DateTime = 135;
inline constexpr int Text = 202;
} // namespace type

// Where a recordset's cursor lives; the finder accepts only client cursors.
inline constexpr int ServerCursor = 2;
inline constexpr int ClientCursor = 3;

struct Field {
    QString name;
    int type = type::Text;
    int definedsize = 0;
};

class Recordset {
public:
    Recordset() = default;
    Recordset(std::vector<Field> fields, std::vector<std::vector<QVariant>> rows);

    int cursorlocation = ClientCursor;

    const std::vector<Field> &fields() const { return fields_; }
    int fieldcount() const { return int(fields_.size()); }
    // The 0-based index of the field spelled exactly so; -1 when none.
    int fieldindex(const QString &name) const;

    std::int32_t recordcount() const { return std::int32_t(rows_.size()); }
    int position() const { return pos_; }
    bool isbof() const { return rows_.empty() || pos_ < 0; }
    bool iseof() const { return rows_.empty() || pos_ >= int(rows_.size()); }

    // Moves; moving beyond EOF or BOF, or a move on a closed recordset,
    // is error 3021 (no current record), as the engine answers it.
    void movefirst();
    void movelast();
    void movenext();
    void moveprevious();
    // The bookmark form: any position from -1 to count().
    void moveto(int position);

    // The value of field i of the current record (3021 without one, 9 for
    // an index outside the fields).
    const QVariant &value(int field) const;
    const QVariant &valueat(int row, int field) const;

    bool isopen() const { return open_; }
    void close() { open_ = false; }

    // Builds the key index of one field ("Optimize"): records by key text,
    // each list in record order.
    void optimize(int field);
    // The first record at or after `from` whose field equals key, through
    // the index when that field has one; -1 when none.
    int findkey(int field, const QVariant &key, int from) const;

private:
    void needopen() const;
    // A row may end before the last field: the fields after it are empty.
    const QVariant &cell(std::size_t row, std::size_t field) const;
    // The first record of a key in the index, -1 when none.
    int firstwithkey(const QVariant &key) const;
    std::vector<Field> fields_;
    std::vector<std::vector<QVariant>> rows_;
    int pos_ = 0;
    bool open_ = true;
    int indexed_ = -1;
    // The key index: the first record of each key, whole-number keys by
    // their value and the others by their key text, and for each record
    // the next one with the same key (-1 after the last).
    std::unordered_map<qint64, int> wholekeys_;
    QHash<QString, int> textkeys_;
    std::vector<int> nextsamekey_;
};

// The key text under which the index files a value: numbers by their value,
// so that 7 and 7.0 meet.
QString keytext(const QVariant &value);
// The whole number whose digits keytext gives for the value, if it gives
// one: two values meet in the index exactly when their key texts are equal.
std::optional<qint64> wholekey(const QVariant &value);

} // namespace db
