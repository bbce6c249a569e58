#pragma once
// What the check's steps share: the direction of a curve and the
// lines of the tunings zone.
#include "dataset/records.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace listing {

// The direction of a curve from samples at its two ends: values holds the
// tested coordinate of its points in order, min and max their extremes.
// "cr" and "cr0" increasing, "dec" and "dec0" decreasing, "n/a" when no
// sample reaches an extreme.
QString monotony(const std::vector<float> &values, float min, float max);
// The sample steps monotony takes for a curve of n points.
int monotonysteps(std::int32_t n);

// A tuning value as the tunings zone shows it: "n/s" strictly between
// -0.01 and 0.01, else at most one decimal without a leading zero.
QString tunetext(float v);
// The number as digits for mode 1, the text for mode 2, else empty.
QString pickval(int mode, std::int32_t number, const QString &text);
// Line i of the tunings zone and row i of tunecells from a tuning record.
void tuneline(int i, const dataset::tuningrec &record);
// Line i of the tunings zone again from row i of tunecells.
void retuneline(int i);

} // namespace listing
