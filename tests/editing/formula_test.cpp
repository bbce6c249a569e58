// The processing formula: its values on one point (left to right, the power
// rules, single-precision operand functions, the undefined values and their
// warnings), the currency rounding, and its entry in the input box with the
// display text it builds.
#include "editing/formula.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "shell/state.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"
#include "tests/editing/formulaanswers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using editing::Entry;
using editing::Formula;
using editing::formulastep;
using editing::pr;

// The step starts from formulastep's defaults, and withconst makes it use constval as its right
// operand. The constant is held as a float, so expected values must start from the rounded float.
formulastep constant(int oper, float value)
{
    formulastep s;
    s.kind = 1;
    s.oper = std::int16_t(oper);
    s.withconst = true;
    s.constval = value;
    return s;
}

// withconst is left alone, so this step relies on its default being false; otherwise evaluate
// would not take its operand from opfunc applied to opvar.
formulastep operandfunction(int oper, int f, const char *var)
{
    formulastep s;
    s.kind = 1;
    s.oper = std::int16_t(oper);
    s.opfunc = std::int16_t(f);
    s.opvar = QString::fromLatin1(var);
    return s;
}

// Unlike the operator steps, a kind 2 step has no operand: it replaces the running value with the
// function of it.
formulastep function(int f)
{
    formulastep s;
    s.kind = 2;
    s.func = std::int16_t(f);
    return s;
}

class FormulaTest : public testenv::ScriptTest, protected formulaanswers::FormulaAnswers {
protected:
    // pr is shared by the tests, so it is cleared here; a quietzero of "o" left by one test would
    // silence the warnings another one waits for. fillopnames runs before any entry because the
    // display text shows operator signs.
    void SetUp() override
    {
        testenv::ScriptTest::SetUp();
        messages::resetstate();
        shell::shell.langletter = QStringLiteral("U");
        pr = {};
        editing::fillopnames(6);
    }
    void TearDown() override
    {
        testenv::ScriptTest::TearDown();
        messages::Feuille3::instance().Unload();
        messages::resetstate();
    }
    // Cancel gives an empty answer.
    static void cancelinput() { answer(QStringLiteral("click feuille13.commande2")); }
    // A function step gets no confirmation boxes, so the script holds only the kind, the function
    // number and the answer about more steps. One box too many would answer the next question
    // instead.
    static void functionstep(int f, const char *more)
    {
        input(QStringLiteral("2"));
        input(QString::number(f));
        box(more);
    }
    static QString lasttext()
    {
        const auto &answered = ui::Script::instance().answered();
        return answered.empty() ? QString() : answered.back().text;
    }
};

struct ValueRow {
    const char *name;
    std::vector<formulastep> steps;
    double t;
    double want;
};

// Each step works on the result so far, with no operator precedence: 3 * 2 + 1 gives 7, while plus
// 1 then times 2 gives (3 + 1) * 2 = 8.
TEST_F(FormulaTest, StepsActLeftToRightWithTheSignedPowerRules)
{
    pr.quietzero = QStringLiteral("o");  // the undefined values stay silent
    // The float is widened so that the expected power uses the same exponent as the step. With 1.0
    // / 3 the result would differ by about 8e-8, outside the tolerance of 2e-9.
    const double third = double(0.3333333f);
    // For a negative base, the exponent rounded to a whole number decides the sign: 2.6 rounds to
    // 3, odd, giving -(2 ^ 2.6), and 1.5 rounds to 2, even, giving +8.
    const ValueRow rows[] = {
        {"times 2 then plus 1", {constant(3, 2), constant(1, 1)}, 3, 7},
        {"plus 1 then times 2", {constant(1, 1), constant(3, 2)}, 3, 8},
        {"minus and divide keep the value on the left", {constant(2, 1), constant(4, 4)}, 9, 2},
        {"equal sets the constant", {constant(6, 5)}, -17, 5},
        {"a function after an operator", {constant(1, 1), function(1)}, -1, 0},
        {"a square root of a negative value", {constant(5, 0.5f)}, -4, 0},
        {"an odd root of a negative value", {constant(5, 0.3333333f)}, -8, std::pow(8.0, third)},
        {"a whole power of a negative value", {constant(5, 3)}, -2, -8},
        {"a power rounding to odd", {constant(5, 2.6f)}, -2, -std::pow(2.0, double(2.6f))},
        {"a power rounding to even", {constant(5, 1.5f)}, -4, 8},
        {"a negative power whose inverse rounds to 0", {constant(5, -2)}, -3, 0},
        {"a power of a positive value", {constant(5, 0.5f)}, 9, 3},
        {"Log of 0", {function(5)}, 0, 0},
    };
    answer(QStringLiteral("box ok"));  // Log of 0 warns even when quiet
    for (const ValueRow &row : rows) {
        SCOPED_TRACE(row.name);
        Formula f;
        f.steps = row.steps;
        // After the formula come the starting value, the abscissa read as X, the ordinate read as
        // Y and the point number. These rows use neither variable, so t can fill all three.
        const auto v = editing::evaluate(f, row.t, row.t, row.t, 1);
        ASSERT_TRUE(v.has_value());
        // The tolerance is relative for large values but never below 1e-9, so the rows that want 0
        // still have some room.
        EXPECT_NEAR(*v, row.want, 1e-9 * std::max(1.0, std::fabs(row.want)));
    }
}

// Function 8 returns its argument, which shows the rounding alone: 1/3 becomes 0.3333333432674408
// as a float before it is added to the double 2.
TEST_F(FormulaTest, OperandFunctionsTakeTheirOwnVariableInSinglePrecision)
{
    Formula f;
    f.steps = {operandfunction(1, 8, "X")};
    const auto v = editing::evaluate(f, 2, 1.0 / 3, 50, 1);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, 2 + 0.3333333432674408);
    f.steps = {operandfunction(6, 4, "Y")};
    EXPECT_EQ(editing::evaluate(f, 2, 1, -7, 1), 7.0) << "abs(Y) reads the ordinate";
}

// A failed point returns no value, unlike an undefined one, which warns and counts as 0. Exp(100)
// is about 2.7e43: it fits a double but passes the float limit of about 3.4e38, so it fails only
// as an operand.
TEST_F(FormulaTest, OverflowsAndImpossiblePowersFailThePoint)
{
    const std::vector<std::vector<formulastep>> failing = {
        {function(6)},                    // Exp(1000) overflows
        {operandfunction(5, 6, "X")},     // the value of Exp beyond single precision
        {constant(5, 3e38f)},             // 10 raised to it overflows
        {constant(5, -1)},                // 0 is the point's value below
    };
    // Paired with the failing formulas by index, so a new formula needs its value at the same
    // place.
    const double values[] = {1000, 100, 10, 0};
    for (std::size_t i = 0; i < failing.size(); ++i) {
        SCOPED_TRACE(i);
        Formula f;
        f.steps = failing[i];
        EXPECT_FALSE(editing::evaluate(f, values[i], values[i], values[i], 1).has_value());
    }
    Formula tiny;
    // The inverse, about 1e12, is above 2147483647, so it cannot be rounded to the 32-bit whole
    // number the power rule needs for a negative base.
    tiny.steps = {constant(5, 1e-12f)};
    EXPECT_FALSE(editing::evaluate(tiny, -2, -2, -2, 1).has_value()) << "1/e beyond 32 bits";
}

TEST_F(FormulaTest, ConstantWarningsCanBeSilencedButFunctionWarningsCannot)
{
    Formula power;
    power.steps = {constant(5, 0.5f)};
    Formula log;
    log.steps = {function(5)};
    box("ok");   // message 485 for point 4
    box("yes");  // message 971: no more warnings
    EXPECT_EQ(editing::evaluate(power, -4, 0, 0, 4), 0.0);
    EXPECT_EQ(lasttext(), messages::msgtext(971));
    EXPECT_EQ(pr.quietzero, QStringLiteral("o"));
    // No box is queued for this call, because quietzero now holds "o" and the warning must not
    // appear.
    EXPECT_EQ(editing::evaluate(power, -9, 0, 0, 5), 0.0);
    box("cancel");  // the function warning still shows, and Cancel is kept
    EXPECT_EQ(editing::evaluate(log, -1, 0, 0, 6), 0.0);
    EXPECT_EQ(lasttext(), messages::msgtext(485) + QStringLiteral("6"));
    EXPECT_EQ(pr.stopanswer, 2);
}

// The inputs are exact binary fractions, so they are true ties: 1.03125 is 10312.5 ten-thousandths
// and goes down to the even 10312, while 1.09375 is 10937.5 and goes up to 10938.
TEST_F(FormulaTest, CurrencyKeepsFourDecimalsWithHalvesToEven)
{
    EXPECT_EQ(editing::currency(1.03125), 1.0312);
    EXPECT_EQ(editing::currency(1.09375), 1.0938);
    EXPECT_EQ(editing::currency(-1.03125), -1.0312);
    EXPECT_EQ(editing::currency(2.5), 2.5);
    // In ten-thousandths this is 1e19, more than a signed 64-bit integer can hold (about 9.22e18).
    EXPECT_FALSE(editing::currency(1e15).has_value());
    EXPECT_FALSE(editing::currency(std::nan("")).has_value());
}

TEST_F(FormulaTest, SignedPowersOfTheInterCurveTable)
{
    using editing::Power;
    // want counts only when the outcome is Value; the other rows carry a 0 that is not compared.
    struct Row {
        double a, e;
        Power::Outcome outcome;
        double want;
    } rows[] = {
        {-8, 3, Power::Value, -512},       {-8, 0.5, Power::Undefined, 0},
        {-8, 1.0 / 3, Power::Value, 2},    {-8, 1.5, Power::Value, std::pow(8, 1.5)},
        {-8, 1.4, Power::Value, -std::pow(8, 1.4)}, {-8, 0, Power::Failed, 0},
        {2, 10, Power::Value, 1024},       {0, -1, Power::Failed, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " ^ " << row.e);
        const Power p = editing::signedpower(row.a, row.e, 32);
        EXPECT_EQ(p.outcome, row.outcome);
        if (row.outcome == Power::Value) {
            EXPECT_NEAR(p.value, row.want, 1e-9 * std::fabs(row.want));
        }
    }
    // The last argument is the width in bits of the whole number used for the rounding. 40000 is
    // above 32767 and fails at 16 bits; at 32 bits it fits and is even, so the result is +1.
    EXPECT_EQ(editing::signedpower(-1, 40000, 16).outcome, Power::Failed) << "beyond the 16-bit rounding";
    EXPECT_EQ(editing::signedpower(-1, 40000, 32).value, 1);
}

// --- the entry -------------------------------------------------------------------------------

TEST_F(FormulaTest, TheTextWrapsEachStepAroundTheOnesBefore)
{
    // The answers are queued in the order of the questions before enterformula runs, since it
    // takes them from the script as it asks.
    constantstep(3, "2", "yes");
    constantstep(1, "1", "yes");
    functionstep(1, "no");
    box("yes");  // the confirmation
    Formula f;
    EXPECT_EQ(editing::enterformula(1, f), Entry::Accepted);
    EXPECT_EQ(f.text, QStringLiteral("sin(((x or y)  *  2)  +  1)"));
    ASSERT_EQ(f.steps.size(), 3u);
    EXPECT_EQ(f.steps[0].oper, 3);
    EXPECT_EQ(f.steps[0].constval, 2.0f);
    EXPECT_EQ(f.steps[2].func, 1);
    EXPECT_EQ(lasttext(), messages::msgtext(483) + QStringLiteral(" sin(((x or y)  *  2)  +  1) ?"));
}

TEST_F(FormulaTest, EqualEndsTheFormulaAndSevenMakesAFunctionStep)
{
    // Operator 6 leaves the last argument unused: no question about more steps follows, so the
    // next box is already the confirmation.
    constantstep(6, "5", "");
    box("yes");
    Formula f;
    EXPECT_EQ(editing::enterformula(2, f), Entry::Accepted);
    EXPECT_EQ(f.text, QStringLiteral("(x or y)  =  5"));
    input(QStringLiteral("7"));
    input(QStringLiteral("8"));
    box("no");
    box("yes");
    // The same Formula is passed again, and its old text and steps must not survive into the new
    // entry.
    EXPECT_EQ(editing::enterformula(2, f), Entry::Accepted);
    EXPECT_EQ(f.text, QStringLiteral("id(x or y)"));
    EXPECT_NE(f.steps[0].kind, 1);
}

TEST_F(FormulaTest, AZeroDivisorGoesBackToTheOperatorAndRootsMustBeInverses)
{
    input(QStringLiteral("1"));
    input(QStringLiteral("4"));
    box("yes");
    box("yes");
    // A zero divisor sends the entry back to the operator question, so the next answer, 1, is read
    // as plus and not as a new divisor.
    input(QStringLiteral("0"));
    box("ok");  // message 479
    input(QStringLiteral("1"));  // the operator again: +
    box("yes");
    box("no");  // with an operand function
    input(QStringLiteral("1"));
    input(QStringLiteral("q"));  // neither x nor y: asked again
    input(QStringLiteral("y"));
    box("yes");  // more steps
    input(QStringLiteral("1"));
    input(QStringLiteral("5"));
    box("yes");
    box("yes");
    // The inverse of 0.3 is 3.33, not a whole number, so it is refused; 0.5 has the inverse 2 and
    // passes. Only the value is asked again here, not the operator.
    input(QStringLiteral("0.3"));
    box("ok");  // message 972
    input(QStringLiteral("0.5"));
    box("no");
    box("yes");
    Formula f;
    EXPECT_EQ(editing::enterformula(1, f), Entry::Accepted);
    EXPECT_EQ(f.text, QStringLiteral("((x or y)  +  sin(Y))  ^  0.5"));
    ASSERT_EQ(f.steps.size(), 2u);
    EXPECT_FALSE(f.steps[0].withconst);
    EXPECT_EQ(f.steps[0].opvar, QStringLiteral("Y"));
    EXPECT_EQ(f.operandvar, QStringLiteral("Y"));
}

TEST_F(FormulaTest, EmptyAndOutOfRangeAnswersAskAgainOrEndTheRun)
{
    cancelinput();  // empty: message 97, Yes asks again
    box("yes");
    input(QStringLiteral("1"));
    input(QStringLiteral("9"));  // out of range: message 337, Yes asks again
    box("yes");
    input(QStringLiteral("7"));  // refused: this time No
    box("no");
    Formula f;
    // Taken before the call because the count is shared; the test checks the increase, not an
    // absolute number.
    const std::int16_t opcount = messages::ops.opcount;
    EXPECT_EQ(editing::enterformula(1, f), Entry::End);
    EXPECT_EQ(messages::ops.opcount, opcount + 1) << "the run ended through endask";
    cancelinput();
    box("no");
    EXPECT_EQ(editing::enterformula(1, f), Entry::End);
    // The variable of an operand function follows the same rule.
    input(QStringLiteral("1"));
    input(QStringLiteral("1"));
    box("yes");
    box("no");
    input(QStringLiteral("2"));
    cancelinput();
    box("no");
    EXPECT_EQ(editing::enterformula(1, f), Entry::End);
}

// After a refused confirmation, Yes returns Restart and leaves the new call to the caller, so the
// answers are queued again for it. No returns Rejected, with a message ending in the number passed
// to enterformula.
TEST_F(FormulaTest, ADeclinedConfirmationRestartsOrRejects)
{
    functionstep(4, "no");
    box("no");   // not confirmed
    box("yes");  // begin again
    Formula f;
    EXPECT_EQ(editing::enterformula(3, f), Entry::Restart);
    functionstep(4, "no");
    box("no");
    box("no");
    EXPECT_EQ(editing::enterformula(3, f), Entry::Rejected);
    EXPECT_EQ(lasttext(), messages::msgtext(763) + QStringLiteral(" ; ") + messages::msgtext(577) + QStringLiteral("3"));
}

} // namespace
