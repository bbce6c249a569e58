#pragma once
// The files of a typed series that the user saves: the ".tms" set (its main
// file and its two members, the main file then rewritten from them) and,
// when asked, a standard one-curve ".xy" set of the same name.
#include <QString>

#include <vector>

namespace stats::seasonal {

struct TypedSet {
    QString letter;             // "T", "M" or "S"
    std::vector<float> values;  // the values of periods 1..n
    QString datafile;           // the ".tms" path
    QString setbase;            // datafile without its extension
    QString settitle;           // the set's name
};

// Writes the ".tms" set through its members and regroups it.
void writetms(const TypedSet &set);
// The bytes of the standard ".xy" set: a fresh one-curve set, no weights,
// empty comments, the curve named after its years.
QByteArray standardxy(const TypedSet &set);
// Writes them to the set's base followed by ".xy".
void writestandardxy(const TypedSet &set);

} // namespace stats::seasonal
