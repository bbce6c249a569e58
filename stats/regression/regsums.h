#pragma once
// The sums and coefficients of the two-variable regression.
namespace stats::regression {

// Everything above for reg.regdata's n points, then the summary box; a
// series whose x are all 0 is refused (message 246, cancel flag set).
void calculs();
// The computing part of calculs alone: false for the refused series (no
// box, no flag).
bool regsums();
// a from the raw sums, stored in reg.slope; an undetermined a (message 784)
// is 0 with slopena "n/a".
double regslope(double &sx, double &sy, double n, double &sxy);
// (sum y - slope x sum x) / n with the current slope; a is not used.
double regintercept(double &sx, double &sy, double n, double &a);
// r = spxy / sqrt(ssx ssy), with the sign of the slope; 0 when ssx ssy is
// 0. Stored in reg.corr.
double regcorr();

} // namespace stats::regression
