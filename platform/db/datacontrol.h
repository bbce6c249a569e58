#pragma once
// The data control of the database forms: its connection and record source
// texts, caption and state, the recordset it moves and its four arrows. An
// arrow raises willmove with the move's reason before it moves and
// movecomplete after it, as the forms' record display expects.
#include "platform/db/recordset.h"

#include <QString>

#include <functional>

namespace db {

// The reasons of a move.
namespace movereason {
inline constexpr int Requery = 7;
inline constexpr int Move = 10;
inline constexpr int First = 12;
inline constexpr int Next = 13;
inline constexpr int Previous = 14;
inline constexpr int Last = 15;
} // namespace movereason

inline constexpr int CommandText = 1;
inline constexpr int CommandTable = 2;

struct DataControl {
    QString connectionstring;
    QString recordsource;
    int commandtype = CommandText;
    QString caption;
    bool enabled = true;
    Recordset *recordset = nullptr;  // not owned

    std::function<void(int reason)> willmove = [](int) {};
    std::function<void()> movecomplete = [] {};

    // The four arrows. A move beyond the ends stays on the end record, as
    // the control's arrows do; without a recordset nothing happens.
    void first();
    void previous();
    void next();
    void last();

private:
    void arrow(int reason);
};

} // namespace db
