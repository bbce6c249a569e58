#pragma once
// The computations of the regression by classes: its sums, its lines and
// its sums of squares.
namespace stats::regression {

// The class computations on the classes the flow put in cls.classpts: sums,
// both lines, sums of squares, statistics, coherence check, the results
// record with its Fisher values, then the summary box. The caller tests the
// cancel flag afterwards.
void calcul2();
// The sums over every point (N, the totals, the centred values and the
// all-points line), with the progress line above 10000 points per class.
void clspointsums();
// The class-points line at each class x; adds the sums of regfit and
// regfit2 to s1 and s2.
void clsmeanline(double &s1, double &s2);
// Adds SCT, SCE and SCR to the three accumulators, the mean they take from
// cls.eqclasses.
void clssquares(double &sct, double &sce, double &scr);

} // namespace stats::regression
