// The processing formula: its entry dialogue in the input box, its display
// text and its evaluation on one point.
#include "editing/formula.h"

#include "editing/ask.h"
#include "editing/names.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgtext.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace editing {

namespace {

// The operator and function tables here start at index 0, while the codes kept in formulastep
// start at 1, so each lookup subtracts 1. Changing the order of one table changes what the stored
// codes mean.
const char *const opfr[] = {"addition", "soustraction", "multiplication", "division", "puissance", "égalité"};
const char *const openglish[] = {"addition", "substraction", "multiplication", "division", "exponentiation",
                            "equality"};
const char *const signs[] = {" + ", " - ", " * ", " / ", " ^ ", " = "};
const char *const functions[] = {"sin(", "cos(", "tan(", "abs(", "Log(", "Exp(", "atn(", "id("};

// Functions and operators are numbered separately: Log and PowerOp are both 5, and which is meant
// depends on whether the code comes from func or opfunc, or from oper.
constexpr int Tan = 3;
constexpr int Log = 5;
constexpr int PowerOp = 5;
constexpr int Equal = 6;

QString functionname(int f)
{
    return QString::fromLatin1(functions[f - 1]);
}

// --- evaluation --------------------------------------------------------------------------------

// A computation that cannot go on: the point keeps its value.
struct Failed {};

// Turns an infinity or a NaN into Failed, which evaluate catches, so one overflowing step ends the
// whole formula for that point.
double checked(double value)
{
    if (!std::isfinite(value))
        throw Failed{};
    return value;
}

void constantwarning(std::int32_t p)
{
    undefinedwarning(QString::number(p), ui::vbOKOnly);
}

// Unlike constantwarning, this one offers Cancel and ignores pr.quietzero, so it is shown for each
// occurrence. The answer is left in pr.stopanswer.
void functionwarning(std::int32_t p)
{
    pr.stopanswer = question(msgtext(485) + QString::number(p), ui::vbOKCancel + ui::vbInformation, msgtext(480));
}

// f(w); tan where the cosine is exactly 0 and Log of 0 or a negative value
// give 0 with the function warning.
double function(int f, double w, std::int32_t p)
{
    switch (f) {
    case 1: return std::sin(w);
    case 2: return std::cos(w);
    case Tan:
        // Only an exact zero counts. A double close to pi/2 has a tiny nonzero cosine and gives a
        // very large tangent instead of the warning.
        if (std::cos(w) == 0) {
            functionwarning(p);
            return 0;
        }
        return checked(std::tan(w));
    case 4: return std::fabs(w);
    case Log:
        if (w <= 0) {
            functionwarning(p);
            return 0;
        }
        return std::log(w);
    // Exp overflows a double from about 710 upwards, which makes the point fail, whereas the
    // undefined cases of tan and Log carry on with 0.
    case 6: return checked(std::exp(w));
    case 7: return std::atan(w);
    default: return w;
    }
}

// Narrows to single precision. A conversion error becomes Failed, so evaluate has only one kind of
// exception to catch.
float single(double value)
{
    try {
        return runtime::CSng(value);
    } catch (const runtime::vberror &) {
        throw Failed{};
    }
}

// Separates the two bad outcomes of signedpower: Failed abandons the point, Undefined warns and
// lets the formula continue with 0. For v = -4 and e = 0.5 the warning appears and the result is
// 0.
double constpower(double v, double e, std::int32_t p)
{
    const Power power = signedpower(v, e, 16);
    if (power.outcome == Power::Failed)
        throw Failed{};
    if (power.outcome == Power::Undefined) {
        constantwarning(p);
        return 0;
    }
    return power.value;
}

// v combined with the operand u by the operator oper: a sum, a
// difference, a product, a quotient (a zero divisor warns through zero and
// gives 0) or the power's own result; any other operator gives the operand.
template <typename Zero, typename Power>
double combine(int oper, double v, double u, Zero zero, Power power)
{
    // zero and power are passed as callables so that the warning or the power runs only for its
    // own operator. Order matters for 2 and 4: v = 6 and u = 2 give 4 and 3. Equality reaches the
    // default branch and discards v.
    switch (oper) {
    case 1: return checked(u + v);
    case 2: return checked(v - u);
    case 3: return checked(u * v);
    case 4:
        if (u == 0) {
            zero();
            return 0;
        }
        return checked(v / u);
    case PowerOp: return power();
    default: return u;
    }
}

double withconstant(const formulastep &s, double v, std::int32_t p)
{
    const double e = s.constval;
    return combine(s.oper, v, e, [p] { constantwarning(p); }, [&] { return constpower(v, e, p); });
}

double withfunction(const formulastep &s, double v, double x, double y, std::int32_t p)
{
    // The function is applied to the point's own coordinate, not to the running value v. Any
    // letter other than Y reads x.
    const double w = s.opvar == QLatin1String("Y") ? y : x;
    const double u = single(function(s.opfunc, w, p));
    // The power here is plain std::pow, without the sign rules of constpower: v = -4 with u = 0.5
    // gives NaN and the point fails, where a constant 0.5 would warn and give 0.
    return combine(s.oper, v, u, [p] { functionwarning(p); }, [&] { return checked(std::pow(v, u)); });
}

// --- entry -------------------------------------------------------------------------------------

QString curveword(std::int16_t c)
{
    return msgtext(577) + QString::number(c);
}

// The answer of one input box after the rules every answer passes: empty
// when the run ends (the box abandoned, or no second try wanted).
std::optional<QString> askinput(const QString &prompt, const QString &title, const QString &preset)
{
    for (;;) {
        QString answer;
        if (messages::askbox(answer, prompt, title, preset, 0, 0) == ui::Outcome::closed)
            return std::nullopt;
        if (!answer.isEmpty())
            return answer;
        // An empty answer may be retried. Declining goes through endask, while a closed box above
        // returns without it.
        if (question(msgtext(97), ui::vbYesNo + ui::vbQuestion, msgtext(99)) != ui::vbYes) {
            endask();
            return std::nullopt;
        }
    }
}

// A whole number from min to max typed in the input box, asked again on a
// refusal unless the user gives up; empty when the run ends.
std::optional<std::int16_t> asknumber(const QString &prompt, const QString &title, const QString &preset, int min,
                                      int max)
{
    for (;;) {
        auto answer = askinput(prompt, title, preset);
        if (!answer)
            return std::nullopt;
        // The range is checked before the conversion, so CInt sees only a number within min and
        // max, which must themselves fit 16 bits.
        if (shell::checknum(*answer, min, max) == QLatin1String("ok"))
            return runtime::CInt(*answer);
        if (errorbox(337) == ui::vbNo) {
            endask();
            return std::nullopt;
        }
    }
}

// A constant below 1 in magnitude raised to must be the inverse of a
// whole number; 1/e counts as whole within a relative 1e-5.
bool inversewhole(float e)
{
    // Zero has no inverse, so it is refused before the division.
    if (e == 0)
        return false;
    const double inverse = 1 / double(e);
    // The tolerance is needed because a single cannot hold 1/3 exactly: its inverse is about
    // 2.9999999 and passes. For 0.3 the inverse 3.33 is 0.33 away from 3 and is refused.
    return std::fabs(inverse - std::nearbyint(inverse)) <= 1e-5 * std::fabs(inverse);
}

} // namespace

// Returns the answer trimmed and in upper case; an empty result means that the run ends. Trimming
// comes before the test, so an answer of blanks counts as empty.
QString askletter(const QString &prompt, const QString &title, const QString &preset)
{
    for (;;) {
        QString typed;
        if (messages::askbox(typed, prompt, title, preset, 0, 0) == ui::Outcome::closed)
            return {};
        const QString answer = typed.trimmed().toUpper();
        if (!answer.isEmpty())
            return answer;
        // Cancel gives an empty answer: asking again without end would
        // leave the user no way out but the window's closing.
        if (question(msgtext(97), ui::vbYesNo + ui::vbQuestion, msgtext(99)) != ui::vbYes) {
            endask();
            return {};
        }
    }
}

namespace {

// Builds one formula step by step, keeping the steps for evaluate and the display text in
// parallel. It writes straight into the caller's Formula through a reference, which must outlive
// the object.
class FormulaEntry {
public:
    FormulaEntry(std::int16_t c, Formula &formula) : c_(c), f_(formula)
    {
        title_ = msgtext(475) + QStringLiteral(" ; ") + curveword(c);
    }

    // Clears the formula first, so it can be called again after Restart. After any result but
    // Accepted the formula may still hold partial or refused steps and must not be used.
    Entry run()
    {
        f_ = {};
        f_.text = msgtext(878);
        for (;;) {
            formulastep s;
            auto kind = steptype();
            if (!kind)
                return Entry::End;
            s.kind = *kind;
            if (!(s.kind == 1 ? operatorstep(s) : functionstep(s)))
                return Entry::End;
            f_.steps.push_back(s);
            // Equality closes the formula without asking for more. After other steps the question
            // defaults to its second button, No, which also ends the entry.
            if (s.kind == 1 && s.oper == Equal)
                break;
            const QString more = msgtext(482) + QStringLiteral("  ") + f_.text;
            const QString head = msgtext(762) + QStringLiteral(" ; ") + curveword(c_);
            if (question(more, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, head) != ui::vbYes)
                break;
        }
        f_.operandvar = pr.operandvar;
        const QString confirm = msgtext(483) + u' ' + f_.text + QStringLiteral(" ?");
        if (question(confirm, ui::vbYesNo + ui::vbInformation, msgtext(484) + QStringLiteral(" ; ") + curveword(c_))
            != ui::vbNo)
            return Entry::Accepted;
        if (question(msgtext(763) + QStringLiteral(" ; ") + curveword(c_), ui::vbYesNo + ui::vbInformation,
                     msgtext(37))
            == ui::vbYes)
            return Entry::Restart;
        return Entry::Rejected;
    }

private:
    std::optional<std::int16_t> steptype()
    {
        for (;;) {
            auto answer = askinput(msgtext(474), title_, QStringLiteral("1"));
            if (!answer)
                return std::nullopt;
            QString text = *answer;
            // Only the text 1 selects an operator step; any other number, 7 for instance, is taken
            // as 2, a function step.
            if (shell::isnumtext(text) != 0)
                return std::int16_t(text.trimmed() == QLatin1String("1") ? 1 : 2);
            if (errorbox(8) != ui::vbYes) {
                endask();
                return std::nullopt;
            }
        }
    }

    // Asks for operator and operand, starting over from the operator when the choice is not
    // confirmed or the divisor is 0. The text is extended only at the end, so abandoned tries
    // leave no trace in it. pr.opnames must already be filled by fillopnames.
    bool operatorstep(formulastep &s)
    {
        for (;;) {
            auto oper = asknumber(msgtext(476), title_, QStringLiteral("1"), 1, 6);
            if (!oper)
                return false;
            s.oper = *oper;
            if (question(msgtext(989) + pr.opnames[s.oper], ui::vbYesNo + ui::vbQuestion, msgtext(102)) != ui::vbYes)
                continue;
            s.withconst = question(msgtext(477), ui::vbYesNo + ui::vbQuestion, title_) == ui::vbYes;
            QString term;
            if (s.withconst) {
                const auto value = constant(s.oper);
                if (!value)
                    return false;
                if (*value == 0 && s.oper == 4) {
                    notice(msgtext(479), ui::vbInformation, msgtext(480));
                    continue;
                }
                s.constval = *value;
                // The term is made from the stored single, so the text shows the value that will
                // be used in the calculation, not the characters typed.
                term = runtime::CStr(s.constval);
            } else {
                if (!operandfunction(s))
                    return false;
                term = functionname(s.opfunc) + s.opvar + u')';
            }
            // The brackets show that steps apply strictly in order. With t for the starting text,
            // sin followed by + 2 reads sin(t), then (sin(t)) + 2.
            f_.text = u'(' + f_.text + u')' + u' ' + QString::fromLatin1(signs[s.oper - 1]) + u' ' + term;
            return true;
        }
    }

    std::optional<float> constant(int oper)
    {
        for (;;) {
            auto answer = askinput(msgtext(478), title_, QStringLiteral("0"));
            if (!answer)
                return std::nullopt;
            if (!shell::issingle(*answer)) {
                if (errorbox(337) == ui::vbNo) {
                    endask();
                    return std::nullopt;
                }
                continue;
            }
            const float value = runtime::CSng(shell::checkedvalue(*answer));
            // Exponents of magnitude 1 or more pass unchecked. Below 1, 0.25 is accepted as 1/4,
            // while 0.3 and 0 are refused and asked again.
            if (oper == PowerOp && std::fabs(value) < 1 && !inversewhole(value)) {
                notice(msgtext(972), ui::vbQuestion, msgtext(118));
                continue;
            }
            return value;
        }
    }

    bool operandfunction(formulastep &s)
    {
        auto f = asknumber(msgtext(481), msgtext(475), QStringLiteral("1"), 1, 8);
        if (!f)
            return false;
        s.opfunc = *f;
        for (;;) {
            const QString letter = askletter(msgtext(857), msgtext(475), msgtext(878));
            if (letter.isEmpty())
                return false;
            // Another letter is asked again without a message. The choice goes into the step for
            // evaluate and into pr.operandvar, which run copies to the formula.
            if (letter == QLatin1String("X") || letter == QLatin1String("Y")) {
                s.opvar = letter;
                pr.operandvar = letter;
                return true;
            }
        }
    }

    bool functionstep(formulastep &s)
    {
        auto f = asknumber(msgtext(481), title_, QStringLiteral("1"), 1, 8);
        if (!f)
            return false;
        s.func = *f;
        // The function wraps the whole text so far, just as evaluate applies it to the whole
        // running value.
        f_.text = functionname(s.func) + f_.text + u')';
        return true;
    }

    std::int16_t c_;
    Formula &f_;
    QString title_;
};

} // namespace

// Fills entries 1 to count, leaving entry 0 alone; count must not exceed 6, the length of the
// tables. The accented French names need the UTF-8 conversion.
void fillopnames(int count)
{
    const auto &names = shell::french() ? opfr : openglish;
    for (int i = 1; i <= count; ++i)
        pr.opnames[i] = QString::fromUtf8(names[i - 1]);
}

void undefinedwarning(const QString &where, int buttons)
{
    // Once the user has silenced the warning, pr.stopanswer keeps its earlier value, so callers
    // must not read it as a fresh answer.
    if (pr.quietzero == u"o")
        return;
    pr.stopanswer = question(msgtext(485) + where, buttons + ui::vbInformation, msgtext(480));
    if (question(msgtext(971), ui::vbYesNo + ui::vbInformation, msgtext(480)) == ui::vbYes)
        pr.quietzero = QStringLiteral("o");
}

// The common exit when the user declines another try at a question; the callers then return an
// empty result that ends the run.
void endask()
{
    ++messages::ops.opcount;
    shell::unloadform(3);
}

Entry enterformula(std::int16_t c, Formula &formula)
{
    return FormulaEntry(c, formula).run();
}

// Applies the steps left to right with no operator precedence: t = 3 with + 2 and then * 4 gives
// 20. The result is empty when a step fails, and t itself when there are no steps.
std::optional<double> evaluate(const Formula &formula, double t, double x, double y, std::int32_t p)
{
    double v = t;
    try {
        for (const formulastep &s : formula.steps) {
            if (s.kind != 1)
                v = function(s.func, v, p);
            else if (s.withconst)
                v = withconstant(s, v, p);
            else
                v = withfunction(s, v, x, y, p);
            // Catches values that a step returns unchecked, such as id applied to a t that is
            // already infinite or NaN.
            checked(v);
        }
    } catch (const Failed &) {
        return std::nullopt;
    }
    return v;
}

// Rounds to four decimals: 2.34567 becomes 23456.7, then 23457, then 2.3457.
std::optional<double> currency(double value)
{
    const double scaled = value * 10000;
    // The largest count of ten-thousandths a 64-bit number holds.
    constexpr double Limit = 9223372036854775807.0;
    // As a double the limit rounds up to 2^63, one more than the largest 64-bit integer, so the
    // comparison must be strict. The negated form also rejects NaN.
    if (!(std::fabs(scaled) < Limit))
        return std::nullopt;
    return double(std::int64_t(std::nearbyint(scaled))) / 10000;
}

Power signedpower(double a, double e, int wholebits)
{
    const auto finite = [](double value) {
        return std::isfinite(value) ? Power{Power::Value, value} : Power{};
    };
    if (a >= 0)
        return finite(std::pow(a, e));
    if (e < 1) {
        const auto inverse = nearestwhole(1 / e);
        if (!inverse)
            return {};
        // An even root of a negative number has no real value: for e = 0.5 the inverse is 2, hence
        // Undefined.
        if (*inverse % 2 == 0)
            return {Power::Undefined, 0};
    }
    const auto rounded = nearestwhole(e);
    // With wholebits 16 the rounded exponent must fit a 16-bit integer; otherwise only the 32-bit
    // range of nearestwhole applies.
    if (!rounded || (wholebits == 16 && (*rounded < -32768 || *rounded > 32767)))
        return {};
    if (e == double(*rounded))
        return finite(std::pow(a, e));
    // std::pow gives NaN for a negative base with a fractional exponent, so the magnitude is
    // computed alone and the sign follows the parity of the rounded exponent. For a = -2 and e =
    // 2.6 that is 3, odd, giving about -6.06.
    const double magnitude = std::pow(std::fabs(a), e);
    return finite(*rounded % 2 == 0 ? magnitude : -magnitude);
}

std::optional<std::int32_t> nearestwhole(double value)
{
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN is refused along with infinities and overflow.
    // In the default rounding mode halves go to even, so 2.5 gives 2.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int32_t(rounded);
}

} // namespace editing
