#pragma once
// The statistics of the regression by classes.
#include <QString>

#include <cstdint>

namespace stats::regression {

// The statistics of both lines, the split of SCT, the correlation measures,
// the coherence check of the class data and the Fisher statistics.
void clsanova(double &sct, double &sce, double &scr);
// kind 0: i = 0; 1: l = 0; 2: d = 0; 3: text "n/a"; false for any other kind.
bool isundef(int kind, int i, std::int32_t l, double d, const QString &text);

} // namespace stats::regression
