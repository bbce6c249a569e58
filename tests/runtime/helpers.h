#pragma once
// Helpers of the runtime tests: the error number a call raised, and texts
// printed readably when an expectation fails.
#include "platform/runtime/vberror.h"

#include <QString>

#include <ostream>

// Runs a call and gives the run-time error number it raised, 0 when none.
template <typename Call>
int errorOf(Call &&call)
{
    try {
        call();
    } catch (const runtime::vberror &e) {
        return e.number();
    }
    return 0;
}

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
