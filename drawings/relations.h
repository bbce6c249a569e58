#pragma once
// Layer relations: the one or two comparisons a user types to split link
// lines into layers by their fractions ("> 1 and < 5").
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace drawings {

// The sign codes, in the order they are looked for: the two-character signs
// first, so that "<=" is not taken for "<".
enum RelCode : std::int16_t {
    RelLessEqual = 1,     // "<="
    RelGreaterEqual = 2,  // ">="
    RelLessEqual2 = 3,    // "=<"
    RelGreaterEqual2 = 4, // "=>"
    RelLess = 5,          // "<"
    RelGreater = 6,       // ">"
    RelEqual = 7,         // "="
    RelAnd = 8,
    RelOr = 9,
    RelTooManyJoins = -2,
    RelNone = 0,
};

// 1..7 one comparison (values(1)); 8 "and" and 9 "or" two comparisons
// (ops and values 1 and 2; a side without comparison keeps its entries);
// -2 more than one "and"/"or"; 0 no sign followed by a number.
int relparse(const QString &text, runtime::Array<float, 0, 2> &values, runtime::Array<std::int16_t, 0, 2> &ops);

} // namespace drawings
