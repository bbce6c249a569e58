#pragma once
// The processing formula of the intra-curve processing: a list of steps
// entered one at a time in the input box, its display text, and its strict
// left-to-right evaluation on one point, with the warnings of undefined
// values. Also the run state that the intra- and inter-curve processing
// share (the operator names, the warning switch, the last warning answer)
// and the currency rounding of their results.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace editing {

// One step of a formula; every field is cleared for a new step.
struct formulastep {
    std::int16_t kind = 0;      // 1 operator step, any other value a function step
    std::int16_t oper = 0;      // 1 +, 2 -, 3 *, 4 /, 5 ^, 6 =
    bool withconst = false;     // the operand is a constant, else an operand function
    float constval = 0;
    std::int16_t opfunc = 0;    // function 1..8 of the operand
    QString opvar;              // "X" or "Y", the variable of the operand function
    std::int16_t func = 0;      // function 1..8 of a function step
};

// A formula with its display text and the operand variable typed last.
struct Formula {
    std::vector<formulastep> steps;
    QString text;
    QString operandvar;
};

// The state a processing run shares with its formulas; reset at each run.
struct ProcessState {
    // The operator names 1 to 6 in the current language (index 0 empty).
    runtime::Array<QString, 0, 6> opnames;
    // "o" once the user asked not to be warned again of a zero put for an
    // undefined value (message 971).
    QString quietzero = QStringLiteral("n");
    // The answer code of the last undefined-value message.
    std::int16_t stopanswer = 0;
    // The letter typed for the last operand function of the run.
    QString operandvar;
};

inline ProcessState pr;

// pr.opnames 1 to count from the language letter.
void fillopnames(int count);
// opcount + 1 and the prompt window unloaded: the user declined to answer
// again, the caller ends.
void endask();

// The notice of a zero put for an undefined value at the point named by
// where (message 485, its answer in pr.stopanswer) with the buttons given,
// then the offer not to be warned again in this run (message 971); nothing
// once that offer was taken.
void undefinedwarning(const QString &where, int buttons);

// A letter typed in the input box, upper-cased: empty when the box was
// closed, the operation cancelled, or an empty answer not given again
// (message 97).
QString askletter(const QString &prompt, const QString &title, const QString &preset);

// How the entry of a curve's formula ended.
enum class Entry { Accepted, Restart, Rejected, End };
// The dialogue of curve c's formula; on Accepted the formula is complete.
Entry enterformula(std::int16_t c, Formula &formula);

// The value of the formula on a point whose target value is t and whose
// stored abscissa and ordinate are x and y (each operand function takes the
// variable typed for it); p numbers the point within its curve for the
// warnings. Empty when the computation failed: the point stays as it was.
std::optional<double> evaluate(const Formula &formula, double t, double x, double y, std::int32_t p);

// The value as a currency amount (a 64-bit count of ten-thousandths, halves
// to even) and back; empty when it does not fit.
std::optional<double> currency(double value);

// The nearest whole number, halves to the even one, as a 32-bit number;
// empty when it does not fit.
std::optional<std::int32_t> nearestwhole(double value);

// a raised to e where a negative a takes the sign an odd root would give
// it: undefined (an even root of a negative value) or failed (an overflow,
// a rounding that does not fit). wholebits (16 or 32) is the width of the
// rounding that tells a whole exponent.
struct Power {
    enum Outcome { Value, Undefined, Failed } outcome = Failed;
    double value = 0;
};
Power signedpower(double a, double e, int wholebits);

} // namespace editing
