#pragma once
// The class computations' own helpers, shared by their files, their tests
// and the benchmark: the computing part of calcul2 without its boxes, and the
// arithmetic that marks what cannot be computed as Undetermined.
#include "stats/regression/regression.h"

namespace stats::regression {

// How the computing part of calcul2 ended: On, every class empty, data
// refused (all x 0), or cancelled in the progress line.
enum class ClassStep { On, Empty, Refused, Cancelled };

// calcul2 up to the variances and the correlation ratio, with no box: the
// coherence check's difference is left in cls.coherence for coherencebox.
ClassStep clscompute();
// The statistics of clsanova without its box.
void clsstatistics(double sct, double sce, double scr);
// The box of the coherence check (messages 250, 247 or 249); none when the
// check could not be made.
void coherencebox();

// The prompts of the typed Fisher values: F(1, denominator), and the
// values of the given numerator and denominator.
QString pointprompt(std::int32_t denominator);
QString degreesprompt(std::int32_t numerator, std::int32_t denominator);

// The result texts of the tests and forecasts: a value in "0.####", "n/a"
// when undetermined; the French or the English text by the language; one
// line on the plot picture.
QString fmt4(double value);
QString bylanguage(const QString &french, const QString &english);
void resultline(const QString &text);

// a / b; Undetermined when b is 0 or either is.
double quotient(double a, double b);
// The square root; Undetermined for a negative number, except a rounding
// error of a value that is 0 by nature.
double root(double value);
// A difference of sums of squares: 0 when rounding made it negative.
double squaresleft(double whole, double part);

} // namespace stats::regression
