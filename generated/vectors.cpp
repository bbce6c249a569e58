// Vector sequences ("Jolygones"): the complex geometric sequence
// Z(n+1) = K Z(n) in polar form, each curve the polygonal line of the terms
// laid end to end, with its own ratio K.
#include "generated/vectors.h"

#include "generated/sequences.h"

#include "dataset/dataset.h"
#include "generated/generated.h"
#include "generated/newset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "plot/curves/state.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <vector>

namespace generated {

using dataset::ds;
using messages::msg;
using messages::msgtext;

namespace {

// Computes vector sequences as chains of points, each term added to the end of the one before.
// runvectorseries opens the set, fills a VectorPlan through askplan and askratio, sizes the tables
// of gs and passes writecurves to writeseqset. While the ratios are asked, powercheck estimates
// whether the terms will leave the single range, but the user may go on; an overflow met later is
// then caught term by term. Angles are kept in degrees and converted only in polarx and polary,
// with pi in single precision.
constexpr double SinglePi = double(3.1415927f);
// The smallest positive single, against which powercheck measures a value too small for the type.
constexpr float SingleTiny = 1.401298e-45f;

double finiteterm(double value)
{
    // Double arithmetic gives an infinity or a NaN without an exception. Raising Overflow here
    // lets guardedterm treat it like an overflow of the runtime.
    if (!std::isfinite(value))
        runtime::raise(runtime::err::Overflow);
    return value;
}

QStringList vectorlines()
{
    if (shell::french())
        return {QStringLiteral("La suite de vecteurs est de la forme Z(n+1)=k*Z(n)"),
                QStringLiteral("Les vecteurs sont l'objet d'une rotation d'angle 'a' suivie d'un agrandissement de rapport 'k'."),
                QStringLiteral("exemple : l'agrandissement est de rapport 1, si la longueur des vecteurs de la suite est constante."),
                QStringLiteral("exemple : la constante d'angle est 90, si l'angle de rotation des vecteurs de la suite est 90 degrés."),
                QStringLiteral("Le programme va vous demander :"),
                QStringLiteral("1) le nombre de termes de la suite"),
                QStringLiteral("2) le premier terme de la suite (module et argument) (le 1° terme est identique pour toutes les courbes)"),
                QStringLiteral("3) les valeurs du rapport 'k' (module) et de l'angle de rotation 'a' (argument) de la suite"),
                QStringLiteral("4) Pour éviter les problèmes de dépassement de capacité, choisissez autant que possible un module de constante proche de l'unité")};
    return {QStringLiteral("The vectors series has the form Z(n+1)=k*Z(n)"),
            QStringLiteral("The vectors are transformed by a rotation of angle 'a' followed by an extension of ratio 'k'"),
            QStringLiteral("example : the extension is of ratio 1 if the series of vectors has a constant length. "),
            QStringLiteral("example :  the angular constant is 90 if the rotation angle is 90 degrees."),
            QStringLiteral("The program will ask you for :"),
            QStringLiteral("1) the number of terms of the series"),
            QStringLiteral("2) the first term of the series (module and argument) (the first term is identical for all curves)"),
            QStringLiteral("3) the values of the ratio 'k' (module) and the rotation angle 'a' (argument) of the series."),
            QStringLiteral("4) To avoid as much as possible overflow errors choose a module of constant surrounding the value 1.")};
}

// The answers of one run. The count and the first term serve all the curves; k and alpha hold one
// ratio per curve, indexed from 1, with element 0 unused.
struct VectorPlan {
    std::int32_t n = 0;
    float r1 = 0;
    float a1 = 0;
    std::vector<float> k;
    std::vector<float> alpha;
};

// Again sends runvectorseries back to the number of points, not just to the current curve.
enum class Asked { Done, Again, Ended };

// The warning offers to go on: the letters the message names, o and y, and
// 1, whatever the language.
bool goeson(const QString &answer)
{
    // Only the first letter counts here, in either case, so "yes" passes as "Y" does.
    const QString first = answer.left(1).toUpper();
    return shell::isO(first) || first == QLatin1String("Y") || shell::isO(messages::yesno(answer, QString()));
}

// The modulus and argument of K for curve c, with the overflow warning;
// Again after "annul" (every value is asked again).
Asked askratio(VectorPlan &plan, int c)
{
    const QString curve = QLatin1Char(' ') + msgtext(679, 1) + QString::number(c);
    for (;;) {
        QString typed;
        if (!seqnumber(msgtext(1002, 1) + curve, typed))
            return Asked::Ended;
        // Stored before the check; if the user declines the warning, the next answer overwrites
        // it.
        plan.k[std::size_t(c)] = runtime::CSng(typed);
        double factor = 0;
        // The narrowing of the count to 16 bits loses nothing, since seqpoints accepts no more
        // than 20000.
        if (powercheck(plan.k[std::size_t(c)], std::int16_t(plan.n), plan.r1, factor) == 1)
            break;
        if (!seqask(msgtext(1346, 1) + factortext(factor) + QStringLiteral("). ") + shell::shell.nl
                    + msgtext(1347, 1)))
            return Asked::Ended;
        if (msg.answer == QLatin1String("annul"))
            return Asked::Again;
        // An answer that is neither "annul" nor an agreement asks the modulus of this curve again.
        if (goeson(msg.answer))
            break;
    }
    QString typed;
    // The argument needs no such check: it turns the vectors without changing their length.
    if (!seqnumber(msgtext(1003, 1) + curve, typed))
        return Asked::Ended;
    plan.alpha[std::size_t(c)] = runtime::CSng(typed);
    return Asked::Done;
}

Asked askplan(VectorPlan &plan)
{
    QString typed;
    if (!seqpoints(msgtext(276, 1), plan.n) || !seqnumber(msgtext(1000, 1), typed))
        return Asked::Ended;
    plan.r1 = runtime::CSng(typed);
    if (!seqnumber(msgtext(1001, 1), typed))
        return Asked::Ended;
    plan.a1 = runtime::CSng(typed);
    // Sized at each pass, so that a start over after "annul" keeps no ratio from the previous one.
    plan.k.assign(std::size_t(ds.ncurves) + 1, 0);
    plan.alpha.assign(std::size_t(ds.ncurves) + 1, 0);
    for (int c = 1; c <= ds.ncurves; ++c) {
        const Asked asked = askratio(plan, c);
        if (asked != Asked::Done)
            return asked;
    }
    return Asked::Done;
}

Run writecurves(const VectorPlan &plan)
{
    std::int32_t k = 1;
    for (std::int16_t c = 1; c <= ds.ncurves; ++c) {
        gs.seqcurve = c;
        // Stays 0 if the first term itself overflows, and the curve is then named with no points.
        std::int32_t written = 0;
        for (std::int32_t n = 1; n <= plan.n; ++n) {
            // The guard encloses the whole term, coordinates included, so an overflow in any of
            // these assignments stops the curve before its point is written.
            const Term term = guardedterm(c, n, [&] {
                if (n == 1) {
                    gs.seqterm(1, c) = plan.r1;
                    gs.seqarg(1, c) = plan.a1;
                    // The chain starts at the origin, so the first point is the tip of the first
                    // vector.
                    gs.seqx(1, c) = polarx(0, plan.r1, plan.a1);
                    gs.seqy(1, c) = polary(0, plan.r1, plan.a1);
                    return;
                }
                // With r1 = 1, a1 = 0, k = 2 and alpha = 90, the moduli are 1, 2, 4 and the
                // arguments 0, 90, 180, which puts the points at about (1, 0), (1, 2) and (-3, 2).
                gs.seqterm(n, c) = finiteterm(double(plan.k[std::size_t(c)]) * gs.seqterm(n - 1, c));
                // The argument is a running sum in degrees, not brought back under 360.
                gs.seqarg(n, c) = double(plan.alpha[std::size_t(c)]) + gs.seqarg(n - 1, c);
                gs.seqx(n, c) = polarx(gs.seqx(n - 1, c), gs.seqterm(n, c), gs.seqarg(n, c));
                gs.seqy(n, c) = polary(gs.seqy(n - 1, c), gs.seqterm(n, c), gs.seqarg(n, c));
            });
            if (term == Term::Ended)
                return Run::Ended;
            if (term == Term::CurveEnds)
                break;
            writepoint(k++, gs.seqx(n, c), gs.seqy(n, c), c, n);
            written = n;
        }
        // The proposed name shows the ratio of the curve: modulus 1 and argument 90 give
        // "K;mod,arg:1;90".
        const QString name = QStringLiteral("K;mod,arg:") + runtime::CStr(plan.k[std::size_t(c)]) + QLatin1Char(';')
            + runtime::CStr(plan.alpha[std::size_t(c)]);
        const Run named = afternaming(namecurve(c, written, name));
        if (named != Run::Done)
            return named;
    }
    return Run::Done;
}

} // namespace

float polarx(double x0, double r, double a)
{
    // The angle comes in degrees. As pi is a rounded single, a quarter turn gives a cosine of
    // about -4.4e-8 instead of zero.
    return runtime::CSng(finiteterm(x0 + r * std::cos(a * SinglePi / 180)));
}

float polary(double y0, double r, double a)
{
    return runtime::CSng(finiteterm(y0 + r * std::sin(a * SinglePi / 180)));
}

// Returns 1 when k to the power n, times r, fits a single, and 0 otherwise, with factor telling by
// how much it misses. For k = 2, n = 200 and r = 1 the value is about 1.6e60, some 4.7e21 times
// the largest single.
std::int16_t powercheck(float k, std::int16_t n, float r, double &factor)
{
    factor = 1;
    const double v = std::pow(double(k), int(n)) * double(r);
    // Beyond the double range too, as with k = 10 and n = 400, no ratio can be formed; factor 0
    // marks that case.
    if (!std::isfinite(v)) {
        factor = 0;
        return 0;
    }
    const QString check = shell::checkvalue(runtime::CStr(v), -runtime::SingleMax, runtime::SingleMax);
    if (check == QLatin1String("ok"))
        return 1;
    // The overrun is kept in double: the overrun of a value far beyond the
    // single range is itself beyond it.
    if (check == QLatin1String("nonum"))
        factor = -1;
    else if (check == QLatin1String("tobig"))
        factor = v / double(runtime::SingleMax);
    else if (check == QLatin1String("toneg"))
        factor = v / -double(runtime::SingleMax);
    else
        factor = v > 0 ? double(SingleTiny) / v : -double(runtime::SingleMax) / v;
    return 0;
}

QString factortext(double factor)
{
    // Both values are markers set by powercheck, not ratios, so no number is shown for them.
    if (factor == -1 || factor == 0)
        return QStringLiteral("undef");
    return runtime::Format(factor, QStringLiteral("scientific"));
}

void runvectorseries()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    if (!openseqset(QStringLiteral("progsuit1"), scope))
        return;
    VectorPlan plan;
    // Makes the question loop run once, and keeps the computation from starting if an error leaves
    // the step before askplan returns.
    Asked asked = Asked::Again;
    resumeon53(scope, [&] {
        surfaces::drz_load(1, 0);
        printexplanation(vectorlines());
        showplotwindow();
        while (asked == Asked::Again)
            asked = askplan(plan);
    });
    if (asked == Asked::Done && !scope.abandoned()) {
        resumeon53(scope, [&] {
            // The tables are sized only after the questions, when the count is final; writecurves
            // overwrites them from term 1 if a naming asks for a restart.
            gs.seqterm.redim(0, plan.n, 0, ds.ncurves);
            gs.seqarg.redim(0, plan.n, 0, ds.ncurves);
            gs.seqx.redim(0, plan.n, 0, ds.ncurves);
            gs.seqy.redim(0, plan.n, 0, ds.ncurves);
            plot::curves::cv.curvenames.redim(0, ds.ncurves);
        });
        // The default title takes the modulus and argument of the first term as its two values;
        // the third is not used for this word.
        writeseqset(scope, plan.n * std::int32_t(ds.ncurves), [&] { return writecurves(plan); }, plan.n, plan.r1,
                    plan.a1, 0);
    }
    // Reached after a save as well as after an abandoned run.
    dropnewset();
}

} // namespace generated
