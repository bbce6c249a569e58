// Functions to points: a new data set whose curves are y = a(x) / b(x), with
// a and b polynomials of any degree (a negative degree gives powers of 1/x).
// The polynomial entry and the product evaluation serve the polynomial
// sequence too.
#include "generated/functions.h"

#include "generated/generated.h"

#include "dataset/dataset.h"
#include "generated/newset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace generated {

using dataset::ds;
using messages::msg;
using messages::msgtext;

namespace {

// An abscissa indexes the sum tables after this offset is added: -16383 gives cell 0 and 16383
// gives cell 32766, which still fits a 16-bit integer.
constexpr int SumBound = 16383;
constexpr int MaxPoints = 20000;
constexpr float FirstBound = 16381;

// --- the questions --------------------------------------------------------------------------
enum class Typed { Value, Again, End };

// An askbox question of the data entry; an empty answer asks message 9 (or
// 97 for the step): Yes again, No ends the command.
Typed askdata(const QString &question, QString &typed, int emptymessage = 9, int emptytitle = 118)
{
    // The close box ends the entry; a Cancel is an empty answer, asked about.
    if (messages::askbox(typed, question, msgtext(96), QString(), 0, 0) == ui::Outcome::closed)
        return Typed::End;
    if (!typed.isEmpty())
        return Typed::Value;
    if (messages::msgask(msgtext(emptymessage), ui::vbYesNo + ui::vbQuestion, msgtext(emptytitle)) == ui::vbYes)
        return Typed::Again;
    ++messages::ops.opcount;
    messages::abortop();
    return Typed::End;
}

// Repeats until the text is a number. The checks on its range belong to the callers; false means
// that the entry has ended and the caller must stop.
bool asknumber(int question, QString &typed, int emptymessage = 9, int emptytitle = 118)
{
    for (;;) {
        const Typed t = askdata(msgtext(question), typed, emptymessage, emptytitle);
        if (t == Typed::End)
            return false;
        if (t == Typed::Again)
            continue;
        if (shell::isnumtext(typed) != 0)
            return true;
        messages::msgok(msgtext(274), ui::vbCritical, msgtext(118));
    }
}

// last lies one step beyond the final abscissa: n = 5, x0 = 0 and step = 2 give last = 10, and the
// points are 0, 2, 4, 6 and 8. writecurves takes the step off again to get its bound.
struct Plan {
    std::int32_t n = 0;
    float x0 = 0;
    float step = 0;
    float last = 0;
};

// Leaves the count in ds.ncurves, from 1 to 15. The degree, name, sum and coefficient tables are
// sized from it, so it must be known before they are made.
bool askcurves()
{
    for (;;) {
        QString typed;
        const Typed t = askdata(msgtext(521) + QLatin1Char(' ') + msgtext(277) + QStringLiteral("15)"), typed);
        if (t == Typed::End)
            return false;
        if (t == Typed::Again)
            continue;
        if (shell::checknum(typed, 1, 15) == QLatin1String("ok")) {
            ds.ncurves = runtime::CInt(typed);
            return true;
        }
        if (messages::msgask(msgtext(337), ui::vbYesNo + ui::vbQuestion, msgtext(98)) != ui::vbYes) {
            messages::abortop();
            return false;
        }
    }
}

// Whether x = x + step, in single precision, moves x at every abscissa
// from x0 to the end: a step below the spacing of the singles there would
// leave x where it is and the curve would never end. The spacing is widest
// at the abscissa of largest magnitude, and a step of at least that
// spacing moves every x.
bool advances(float x0, float step, std::int32_t n)
{
    const float last = float(double(x0) + double(step) * double(n));
    // The end is rounded in the same steps as in writecurves, so that the test sees the bound the
    // loop will use.
    const float end = runtime::CSng(double(last) - double(step));
    const float widest = std::max(std::fabs(x0), std::fabs(end));
    // Near 16000 neighbouring singles are 0.0009765625 apart, so a step of 0.0001 is refused there
    // and 0.001 passes.
    return std::fabs(step) >= std::nextafter(widest, HUGE_VALF) - widest;
}

bool askplan(Plan &plan)
{
    QString typed;
    for (;;) {
        if (!asknumber(276, typed))
            return false;
        // Rounded before the test: 2.4 becomes 2 and is refused, 2.6 becomes 3 and is accepted.
        const double n = std::nearbyint(runtime::CDbl(typed));
        if (n <= 2)
            messages::msgok(msgtext(275) + QStringLiteral(" 2"), ui::vbCritical, msgtext(118));
        else if (n > MaxPoints)
            messages::msgok(msgtext(236), ui::vbQuestion, msgtext(118));
        else {
            plan.n = std::int32_t(n);
            break;
        }
    }
    for (;;) {
        if (!asknumber(279, typed))
            return false;
        plan.x0 = runtime::CSng(runtime::CDbl(typed));
        if (plan.x0 >= -FirstBound && plan.x0 <= FirstBound)
            break;
        messages::msgok(msgtext(236), ui::vbExclamation, msgtext(118));
    }
    for (;;) {
        if (!asknumber(280, typed, 97, 99))
            return false;
        plan.step = runtime::CSng(runtime::CDbl(typed));
        if (plan.step == 0 || !advances(plan.x0, plan.step, plan.n)) {
            messages::msgok(msgtext(236), ui::vbQuestion, msgtext(118));
            continue;
        }
        // The abscissas lie between x0 and last, so keeping both within the bound keeps the cell
        // indexes inside the sum tables. From 0 by steps of 2, 8191 points give 16382 and pass;
        // 8192 give 16384, and the step is asked for again.
        const double last = double(plan.x0) + double(plan.step) * double(plan.n);
        if (last >= -SumBound && last <= SumBound) {
            plan.last = float(last);
            return true;
        }
        messages::msgok(msgtext(281), ui::vbCritical, msgtext(118));
    }
}

// --- the polynomials ----------------------------------------------------------------------
// A prompt-window question of the entry; false after a cancel (the
// operation is ended).
bool askentry(const QString &question, bool cancelbutton)
{
    return promptanswered(question, QStringLiteral("o"), cancelbutton);
}

// A negative degree is accepted and means powers of 1/x. Text that is not a number repeats the
// question; after a cancel ok is false and the returned 0 is not a degree.
std::int16_t askdegree(int question, int c, bool &ok)
{
    for (;;) {
        ok = askentry(msgtext(question) + QLatin1Char(' ') + QString::number(c), false);
        if (!ok)
            return 0;
        QString typed = msg.answer;
        if (shell::isnumtext(typed) != 0)
            return runtime::CInt(typed);
    }
}

enum class Entry { Done, Restart, Cancelled };

// The coefficients of one polynomial of curve c; Restart after "annul".
Entry askcoefs(bool numerator, int c, std::int16_t degree, Table2<float> &coef)
{
    const bool fr = shell::french();
    const QString what = numerator ? (fr ? QStringLiteral("numérateur : entrez le coefficient, degré :")
                                         : QStringLiteral("numerator : enter the coefficient, degree :"))
                                   : (fr ? QStringLiteral("dénomin. : entrez le coefficient, degré :")
                                         : QStringLiteral("denomin. : enter the coefficient, degree :"));
    // The index is the size of the power without its sign: a degree of -2 asks for coefficients 0,
    // 1 and 2, which addterms applies to 1, 1/x and 1/x^2.
    for (int i = 0; i <= std::abs(degree); ++i) {
        const QString question = (fr ? QStringLiteral("courbe :") : QStringLiteral("curve :")) + QLatin1Char(' ')
            + QString::number(c) + QLatin1Char(' ') + what + QLatin1Char(' ') + QString::number(i);
        if (!askentry(question, true))
            return Entry::Cancelled;
        if (msg.answer == QLatin1String("annul")) {
            messages::msgok(msgtext(29), ui::vbInformation, msgtext(99));
            return Entry::Restart;
        }
        QString typed = msg.answer;
        if (shell::isnumtext(typed) == 0) {
            --i;
            continue;
        }
        coef(i, c) = runtime::CSng(runtime::CDbl(typed));
        // A constant denominator of 0 would divide by zero at every point, so the entry goes back
        // to coefficient 0. With another degree a zero is met point by point in evalratio.
        if (!numerator && degree == 0 && coef(i, c) == 0) {
            messages::msgok(msgtext(284), ui::vbExclamation, msgtext(285));
            i = -1;
        }
    }
    return Entry::Done;
}

std::vector<float> column(const Table2<float> &coef, int c, int degree)
{
    std::vector<float> values;
    for (int i = 0; i <= std::abs(degree); ++i)
        values.push_back(coef(i, c));
    return values;
}

QString functiontext(int c)
{
    return polytext(gs.numdeg[c], column(gs.numcoef, c, gs.numdeg[c])) + QStringLiteral("/(")
        + polytext(gs.dendeg[c], column(gs.dencoef, c, gs.dendeg[c])) + QStringLiteral(")");
}

// The polynomials of the curves from first on (one curve when only is set);
// Restart when the user asked for the whole entry again.
Entry askpolys(int first, bool only, bool denominatoronly)
{
    for (int c = first; c <= (only ? first : ds.ncurves); ++c) {
        bool asknum = !denominatoronly;
        for (;;) {
            if (asknum) {
                const Entry e = askcoefs(true, c, gs.numdeg[c], gs.numcoef);
                if (e != Entry::Done)
                    return e;
            }
            const Entry e = askcoefs(false, c, gs.dendeg[c], gs.dencoef);
            if (e != Entry::Done)
                return e;
            const QString text = functiontext(c);
            if (messages::msgask(msgtext(286) + text + msgtext(287), ui::vbYesNo + ui::vbInformation,
                                 QStringLiteral("confirmation"))
                == ui::vbYes) {
                plot::curves::cv.curvenames[c] = text;
                break;
            }
            // After a No both polynomials are asked for again, even when the entry began with the
            // denominator alone.
            asknum = true;
        }
    }
    return Entry::Done;
}

// The sums of one polynomial at x into cell, by the rules of the entry: a
// negative degree with x = 0 gives 0, its constant included.
void addterms(double &cell, std::int16_t degree, const Table2<float> &coef, int c, double x)
{
    // The terms are added to what the cell holds, so a fresh sum needs a cell cleared by the
    // caller. With degree -2, coefficients 1, 2, 4 and x = 2, the second loop adds 4/4 + 2/2 + 1 =
    // 3.
    if (degree >= 0) {
        for (int i = 0; i <= degree; ++i)
            cell += double(coef(i, c)) * (i == 0 ? 1.0 : std::pow(x, i));
        return;
    }
    for (int i = degree; i <= 0; ++i) {
        if (x != 0)
            cell += double(coef(-i, c)) * std::pow(x, i);
        else
            cell = 0;
    }
}

// A sum beyond the double range is an overflow, as the runtime reports it.
double finite(double value)
{
    if (!std::isfinite(value))
        runtime::raise(runtime::err::Overflow);
    return value;
}

int sumcell(float x)
{
    // Rounding makes close abscissas share a cell: 0.1 and 0.2 both give 16383. A cell therefore
    // serves one point at a time and cannot be read later as the sum of a given x.
    return runtime::CInt(double(x) + gs.sumoffset);
}

enum class Point { Value, Skipped, Ended };

// One point of curve c at x: y computed, and again after each correction of
// the denominator.
Point computepoint(std::int16_t c, float x, float &y)
{
    for (;;) {
        const int cell = sumcell(x);
        // Cleared on each pass, since evalratio adds to the cells and a pass after a correction
        // would otherwise start from the old sums.
        gs.numsum(cell, c) = 0;
        gs.densum(cell, c) = 0;
        y = evalratio(c, x);
        if (skipdivision())
            return Point::Skipped;
        if (!modifydenominator())
            return Point::Value;
        // The corrected denominator gives the point its value: the 0 of the
        // division was never computed.
        enterpolys();
        if (messages::testflag(1))
            return Point::Ended;
    }
}

enum class Curve { Done, Restart, Ended };

// Every curve computed, written and named; Restart after "annul" at a name.
Curve writecurves(const Plan &plan)
{
    // k numbers the points through the whole set and j within the curve. A skipped point advances
    // neither, so the numbering has no gaps.
    std::int32_t k = 1;
    for (std::int16_t c = 1; c <= ds.ncurves; ++c) {
        // enterpolys reads this to know which curve's denominator to correct.
        gs.fncurve = c;
        std::int32_t j = 1;
        const float end = runtime::CSng(double(plan.last) - double(plan.step));
        // A negative step runs downwards, hence the two tests. The loop ends because advances made
        // sure that the step changes x in single precision.
        for (float x = plan.x0; plan.step > 0 ? x <= end : x >= end; x = runtime::CSng(double(x) + plan.step)) {
            float y = 0;
            try {
                const Point point = computepoint(c, x, y);
                if (point == Point::Ended)
                    return Curve::Ended;
                if (point == Point::Skipped)
                    continue;
            } catch (const runtime::vberror &e) {
                // An overflow ends this curve alone when overflowbox returns true: the points
                // before it stay, and the curve is still named below with their count. Other
                // errors go up to the caller.
                if (e.number() != runtime::err::Overflow)
                    throw;
                if (!overflowbox(e, c, runtime::CStr(x)))
                    return Curve::Ended;
                break;
            }
            writepoint(k, x, y, c, j);
            ++j;
            ++k;
        }
        const Naming named = namecurve(c, j - 1, plot::curves::cv.curvenames[c]);
        if (named == Naming::Cancelled)
            return Curve::Ended;
        if (named == Naming::Restart)
            return Curve::Restart;
    }
    return Curve::Done;
}

} // namespace

// coef is indexed by the size of the power and must hold |degree| + 1 values, or at() throws. Each
// term goes in front of the text, so coefficients 1, 0, 3 with degree 2 read "3 * (x^2)+1"; zero
// terms are left out, and a coefficient of 1 before a power is not written.
QString polytext(std::int16_t degree, const std::vector<float> &coef)
{
    QString text;
    const int from = degree >= 0 ? 0 : degree;
    const int to = degree >= 0 ? degree : 0;
    for (int i = from; i <= to; ++i) {
        const float value = coef.at(std::size_t(std::abs(i)));
        if (value == 0)
            continue;
        QString term;
        if (i == 0)
            term = runtime::CStr(value);
        else if (value == 1)
            term = QStringLiteral("(x^") + QString::number(i) + QLatin1Char(')');
        else
            term = runtime::CStr(value) + QStringLiteral(" * (x^") + QString::number(i) + QLatin1Char(')');
        text = term + QLatin1Char('+') + text;
    }
    if (text.isEmpty())
        return QStringLiteral("0");
    text.chop(1);
    return text;
}

// Sizes the sum tables from ds.ncurves and sets the offset that sumcell adds, so it must run
// before the first call of evalratio.
void initfnsums()
{
    gs.sumoffset = SumBound;
    gs.numsum.redim(0, 2 * SumBound, 0, ds.ncurves);
    gs.densum.redim(0, 2 * SumBound, 0, ds.ncurves);
}

void enterpolys()
{
    // While a denominator is being corrected, just that polynomial of curve gs.fncurve is asked
    // for, and the tables keep their size. A Restart there falls through to the full entry,
    // degrees included.
    if (modifydenominator()) {
        if (askpolys(gs.fncurve, true, true) != Entry::Restart)
            return;
    }
    for (;;) {
        gs.divflag.clear();
        surfaces::drz_load(1, 0);
        const QStringList lines = shell::french()
            ? QStringList{QStringLiteral("la fonction de x est de la forme a(x)/b(x)"),
                          QStringLiteral("vous devez entrer les degrés des polynômes a et b"),
                          QStringLiteral("exemple : une constante est de degré 0, si la fonction de x est formé sur le carré de x le degré est 2 ...")}
            : QStringList{QStringLiteral("The function of x has the folowing form a(x)/b(x)"),
                          QStringLiteral("you must enter the degrees of the polynomials a and b"),
                          QStringLiteral("example : a constant is of degree 0, if the function of x is formed on the squares of x, the degree is 2 ...")};
        for (const QString &line : lines)
            surfaces::drz_print(11, 0, line, 0, 0);
        showplotwindow();
        int da = 0, db = 0;
        for (int c = 1; c <= ds.ncurves; ++c) {
            bool ok = true;
            gs.numdeg[c] = askdegree(282, c, ok);
            if (!ok)
                return;
            gs.dendeg[c] = askdegree(283, c, ok);
            if (!ok)
                return;
            // The degrees of all curves are asked for before any coefficient, because the shared
            // tables are sized by the largest: numerator degrees 2 and -3 need rows 0 to 3.
            da = std::max(da, std::abs(int(gs.numdeg[c])));
            db = std::max(db, std::abs(int(gs.dendeg[c])));
        }
        gs.numcoef.redim(0, da, 0, ds.ncurves);
        gs.dencoef.redim(0, db, 0, ds.ncurves);
        if (askpolys(1, false, false) != Entry::Restart)
            return;
    }
}

// Adds up both polynomials in the cells of x, which must be clear on entry, and divides the sums.
// A zero denominator asks the user instead, leaves the answer in gs.divflag and returns a 0 that
// is not a value of the curve, so the caller has to look at the flag before using the result.
float evalratio(std::int16_t c, float x)
{
    gs.divflag.clear();
    const int cell = sumcell(x);
    double &num = gs.numsum(cell, c);
    double &den = gs.densum(cell, c);
    addterms(num, gs.numdeg[c], gs.numcoef, c, x);
    addterms(den, gs.dendeg[c], gs.dencoef, c, x);
    if (finite(den) != 0)
        return runtime::CSng(finite(finite(num) / den));
    const QString text = QStringLiteral("courbe/curve : ") + QString::number(c) + QStringLiteral("; point : ")
        + runtime::CStr(x) + QStringLiteral(". ") + msgtext(294);
    const int answer = messages::msgask(text, ui::vbYesNo + ui::vbExclamation, msgtext(295));
    gs.divflag = answer == ui::vbYes ? QStringLiteral("x") : QStringLiteral("w");
    return 0;
}

// n indexes the cells directly, without the offset used for abscissas. They are not cleared here,
// so what they already hold counts in the product. An overflow in either sum or in the product
// raises the runtime error.
float evalproduct(std::int16_t c, std::int32_t n, double z)
{
    gs.divflag.clear();
    addterms(gs.numsum(n, c), gs.numdeg[c], gs.numcoef, c, z);
    addterms(gs.densum(n, c), gs.dendeg[c], gs.dencoef, c, z);
    return runtime::CSng(finite(finite(gs.numsum(n, c)) * finite(gs.densum(n, c))));
}

void genfnpoints()
{
    shell::shell.modword = QStringLiteral("équation");
    ds.generalbuf = {};
    ds.curvebuf = {};
    ds.pointbuf = {};
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    // Carries the outcome from one stage to the next: a stage runs when the one before succeeded
    // and the scope was not abandoned. The save comes last, once the curves have been written and
    // named.
    bool going = false;
    resumeon53(scope, [&] {
        showexplanation({msgtext(273), msgtext(614) + msgtext(1181)});
        showplotwindow();
        going = choosenewset(QStringLiteral("fichiers xy|*.xy")) && askcurves();
    });
    Plan plan;
    if (going && !scope.abandoned()) {
        resumeon53(scope, [&] {
            going = askplan(plan);
            if (!going)
                return;
            gs.numdeg.redim(0, ds.ncurves);
            gs.dendeg.redim(0, ds.ncurves);
            plot::curves::cv.curvenames.redim(0, ds.ncurves);
            initfnsums();
            enterpolys();
            going = !messages::testflag(1);
        });
    }
    if (going && !scope.abandoned()) {
        resumeon53(scope, [&] {
            // Starting as Restart makes the first pass run. After "annul" at a name the curves are
            // computed again from the first one, with the same plan and the polynomials as they
            // then stand.
            Curve done = Curve::Restart;
            while (done == Curve::Restart)
                done = writecurves(plan);
            going = done == Curve::Done;
        });
    }
    if (going && !scope.abandoned()) {
        resumeon53(scope, [&] {
            dataset::setdirty(2, -1);
            writegeneral(0, 0, 0, 0);
            finishset();
        });
    }
    // Whatever ended the command before the save, the half-made set goes.
    dropnewset();
}

} // namespace generated
