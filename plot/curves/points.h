#pragma once
// The point under the mouse, the kind of a plot window and the date parts
// of the information line.
#include "plot/curves/state.h"

#include <QString>

#include <cstdint>

namespace plot::curves {

// --- point identification, window kind and date parts -----------------------------------
QString pointat(float px, float py);
void setwinkind(std::int16_t w);
void letcdat(int kind, std::int32_t value, const QString &text, cdatrec &part);
QString fmtcdat(const cdatrec &part, const QString &pattern);
float maxsingle(float a, float b);

} // namespace plot::curves
