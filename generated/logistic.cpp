// The logistic sequence Z(n+1) = r Z(n) (1 - Z(n)) as a new data set: one
// curve per coefficient over an interval in steps of 1/10, or one curve per
// first term over a range in steps of a power of ten.
#include "generated/logistic.h"

#include "generated/sequences.h"

#include "dataset/dataset.h"
#include "generated/generated.h"
#include "generated/newset.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <functional>

namespace generated {

using dataset::ds;
using messages::msg;
using messages::msgtext;

namespace {

// An interval of r in steps of 1/10 may therefore span at most about 2.5; a wider one is refused
// by askinterval.
constexpr int MaxCoefCurves = 25;
constexpr int MaxTermCurves = 100;

// The logistic step r z (1 - z) of a term kept in single.
float logisticstep(double r, double z)
{
    // The product is formed in double and rounded to single only once, at the end, so regrouping
    // or rounding the factors separately would change the last digits, and the sequence feeds such
    // differences back into itself.
    return runtime::CSng(r * z * (1 - z));
}

double coefficient(float r1, int c)
{
    // c counts from 1, so curve 1 gets r1 itself: with r1 = 2.5, curve 3 gives 2.5 + 2 / 10 = 2.7.
    // Working from the curve number, instead of adding 0.1 repeatedly, keeps rounding errors from
    // piling up over the curves.
    return double(r1) + (c - 1) / 10.0;
}

// The plan of a run: the points per curve, the first term and the step of
// each curve, the names.
struct LogisticPlan {
    // Both the number of points asked for each curve and the upper bound of the working tables; a
    // curve may end with fewer.
    std::int32_t npoints = 0;
    // Takes the curve number from 1 and gives the term that the curve starts from.
    std::function<double(int c)> first;
    // Gives term i from term i - 1 of the curve in gs.seqcurve, so the earlier term must already
    // be in gs.seqterm and i must be at least 1.
    std::function<float(std::int32_t i)> step;
    // For curve 1 this is only the default offered to the user; for the others it is the name
    // written.
    std::function<QString(int c)> name;
};

// Every curve computed, written and named; only curve 1 is named by the
// user. Restart after "annul" at its name: every point is written again at
// the same place.
Run writecurves(const LogisticPlan &plan)
{
    // Set to 1 on each call and kept across the curves, which is why a run repeated after "annul"
    // overwrites the earlier points instead of adding to them.
    std::int32_t k = 1;
    for (std::int16_t c = 1; c <= ds.ncurves; ++c) {
        // The count that comes back, not plan.npoints, goes into the curve record, because a curve
        // can stop early, for instance after an overflow. No count at all ends the run.
        const auto points = writeindexed(c, plan.npoints, plan.first(c), k,
                                         [&](std::int32_t i) { return double(plan.step(i)); });
        if (!points)
            return Run::Ended;
        if (c > 1) {
            writecurverec(c, *points, plan.name(c));
            continue;
        }
        // Since only curve 1 is asked for, a restart or a cancel arrives here before any point of
        // curve 2 has been computed.
        const Run named = afternaming(namecurve(c, *points, plan.name(c)));
        if (named != Run::Done)
            return named;
    }
    return Run::Done;
}

// The tables, the curves and the end of the set.
void computeandfinish(messages::ErrorScope &scope, const LogisticPlan &plan, float val1, float val2, float val3)
{
    // Rows start at 0 because the step for i = 1 reads row 0; column 0 is spare, as curves count
    // from 1. With 2000 points and 5 curves each table has 2001 x 6 cells. The sizes need
    // ds.ncurves and plan.npoints to be settled beforehand.
    resumeon53(scope, [&] {
        gs.seqterm.redim(0, plan.npoints, 0, ds.ncurves);
        gs.seqindex.redim(0, plan.npoints, 0, ds.ncurves);
        gs.seqx.redim(0, plan.npoints, 0, ds.ncurves);
        gs.seqy.redim(0, plan.npoints, 0, ds.ncurves);
        plot::curves::cv.curvenames.redim(0, ds.ncurves);
    });
    // The total is the planned one, for example 5 curves of 2000 points giving 10000, worked out
    // before any curve is computed.
    writeseqset(scope, std::int32_t(ds.ncurves) * plan.npoints, [&] { return writecurves(plan); }, plan.npoints, val1,
                val2, val3);
}

// The interval of r as "r1-r2", asked until it gives 1 to 25 curves.
bool askinterval(float &r1, float &r2)
{
    for (;;) {
        if (!seqask(msgtext(1019)))
            return false;
        const QString answer = msg.answer;
        const auto sides = shell::splitrange(answer);
        // Text that can't be split into two bounds brings the same question back without a
        // message.
        if (!sides)
            continue;
        r1 = runtime::CSng(sides->low);
        r2 = runtime::CSng(sides->high);
        // Rounding absorbs the error of the single bounds: 2.5-3.1 gives slightly less than 6 and
        // becomes 6. The upper bound itself is not drawn: 2.5-3 gives 5 curves, from 2.5 to 2.9.
        const double curves = std::nearbyint((double(r2) - double(r1)) * 10);
        if (curves > MaxCoefCurves) {
            // An interval such as 1-4 would need 30 curves. The text typed here is not used; going
            // on returns to the interval question, and a cancel ends the questions.
            if (!seqaskdefault(msgtext(1023, 1), QString(), false))
                return false;
            continue;
        }
        // An interval of less than one curve would leave no curve to fill.
        if (curves < 1)
            continue;
        // Stored only once the count is known to lie in 1 to 25, so the conversion to 16 bits
        // can't lose anything.
        ds.ncurves = std::int16_t(curves);
        return true;
    }
}

// Both languages return nine lines in the same order, because logisticcoef passes one list of
// numbers, {1, 5, 8, 9}, beside whichever text comes back. Adding or moving a line means changing
// both texts and checking that list.
QStringList coeflines()
{
    if (shell::french())
        return {QStringLiteral("Le nombre de courbes dépend de l'intervalle des valeurs de 'r'"),
                QStringLiteral("Cet interval vous sera demandé ; à l'intérieur 'r' varie par incrément de 1/10"),
                QStringLiteral("Ex. : dans l'interval 2,5-3 : il y aura donc : 5 courbes,"),
                QStringLiteral("avec 'r' ayant les valeurs suivantes : 2.5, 2.6, 2.7, 2.8, 2.9"),
                QStringLiteral("Si vous voulez que la courbe avec le ratio 'r=3' soit incluse entrez l'intervalle 2,5-3,1."),
                QStringLiteral("Chaque courbe a le même nombre de points et le même terme initial."),
                QStringLiteral("Le nombre de point représente le nombre de cycles de la suite."),
                QStringLiteral("Ex. : nombre de points=2000, interval = 3,5-4, 1° terme=0,001."),
                QStringLiteral("utilisez le type de courbe 'nuage de points' pour tracer les données")};
    return {QStringLiteral("The number of curves depends on the interval of 'r' values"),
            QStringLiteral("This interval will be asked to you ; inside it 'r' varies by increments of 1/10"),
            QStringLiteral("Ex. : in the interval 2,5-3 : there will be : 5 curves,"),
            QStringLiteral("with 'r' going having the following values : 2.5, 2.6, 2.7, 2.8, 2.9"),
            QStringLiteral("If you want that the curve with the ratio 'r=3' be included enter the interval 2.5-3.1."),
            QStringLiteral("each curve has the same number of points and the same initial point."),
            QStringLiteral("The number of points stands for the number of cycles of the series."),
            QStringLiteral("Ex. : number of points=2000, interval = 3.5-4, 1° term=0.001."),
            QStringLiteral("use the type 'scatter of points' to plot the data")};
}

// The same pairing holds here: eight lines in either language, beside the list {1, 7, 8} in
// logisticterm.
QStringList termlines()
{
    if (shell::french())
        return {QStringLiteral("Le nombre de courbes est fonction de l'intervalle des 1° termes de la suite"),
                QStringLiteral("Cet intervalle dépend d'un paramêtre de variation qui va de 0.1 à 0.000001 : 1 à 7"),
                QStringLiteral("Vous devez fournir la valeur de ce paramêtre ainsi que le nombre de courbes."),
                QStringLiteral("Vous devez également fournir le point de départ de l'intervalle des 1° termes"),
                QStringLiteral("Chaque courbe a le même nombre de points."),
                QStringLiteral("Le nombre de point représente le nombre de cycles de la suite."),
                QStringLiteral("Ex. : nombre de points=2000, point de départ intervalle 1° terme=0.001,"),
                QStringLiteral("Nombre de courbes =10, paramêtre de variation= 3 (0.001), intervalle des 1° termes = 0.001, 0.01")};
    return {QStringLiteral("The number of curves depends on the interval of the first terms of the series"),
            QStringLiteral("This interval depends on a variation parameter going from 0.1 to 0.000001 : 1 to 7"),
            QStringLiteral("You will be asked for this parameter so as the number of curves."),
            QStringLiteral("You will also have to enter the starting point of the first terms interval"),
            QStringLiteral("Each curve has the same number of points."),
            QStringLiteral("The number of points is the number of terms of the series."),
            QStringLiteral("Ex. : number of points=2000, starting point of the 1° term interval=0.001,"),
            QStringLiteral("Number of curves =10, variation parameter= 3 (0.001), 1° terms interval = 0.001, 0.01")};
}

// The number of curves of the first-term variant, 1 to 100.
bool asktermcurves()
{
    for (;;) {
        QString typed;
        if (!seqnumber(msgtext(124, 1), typed))
            return false;
        const double curves = roundedcount(typed);
        // Below one curve there would be nothing to fill: refused as a
        // number above the limit is.
        if (curves >= 1 && curves <= MaxTermCurves) {
            // The range is tested on the double before this conversion, so a huge number is
            // refused instead of wrapping to a small count.
            ds.ncurves = std::int16_t(curves);
            return true;
        }
        messages::msgok(msgtext(236), ui::vbQuestion, msgtext(118));
    }
}

} // namespace

float logstepcoef(float r1, std::int32_t i)
{
    // The curve comes from gs.seqcurve, not from a parameter, so it must be set before the call.
    // With r1 = 2.5, curve 3 and a previous term of 0.5, the result is 2.7 x 0.5 x 0.5 = 0.675.
    return logisticstep(coefficient(r1, gs.seqcurve), gs.seqterm(i - 1, gs.seqcurve));
}

float logstepterm(float r, std::int32_t i)
{
    // Here r is the same for every curve, and gs.seqcurve only selects the column. With r = 3.5
    // and a previous term of 0.001, the result is 3.5 x 0.001 x 0.999 = 0.0034965.
    return logisticstep(double(r), gs.seqterm(i - 1, gs.seqcurve));
}

void runlogistic1()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    double choice = 1;
    bool going = false;
    resumeon53(scope, [&] {
        for (;;) {
            if (!seqaskdefault(msgtext(1154, 1), QStringLiteral("1"), false))
                return;
            QString typed = msg.answer;
            if (shell::isnumtext(typed) != 0) {
                // Converted before going is set, so a failed conversion doesn't start a generator.
                // Text that isn't a number is asked for again.
                choice = roundedcount(typed);
                going = true;
                return;
            }
        }
    });
    if (!going || scope.abandoned())
        return;
    // Only 2 selects the variation of the first term; any other number, not just the default 1,
    // leads to the variation of r.
    if (choice == 2)
        logisticterm();
    else
        logisticcoef();
}

void logisticcoef()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    if (!openseqset(QStringLiteral("progsuitb2"), scope))
        return;
    LogisticPlan plan;
    float r1 = 0, r2 = 0, t1 = 0;
    bool going = false;
    resumeon53(scope, [&] {
        printexplanation(coeflines(), {1, 5, 8, 9});
        showplotwindow();
        QString typed;
        // The questions run from left to right and stop at the first one cancelled, leaving going
        // false so that nothing is computed.
        if (!seqpoints(msgtext(276, 1), plan.npoints) || !askinterval(r1, r2) || !seqnumber(msgtext(1020, 1), typed))
            return;
        t1 = runtime::CSng(typed);
        // Set last: a failure on the way leaves nothing to compute.
        going = true;
    });
    if (going && !scope.abandoned()) {
        // Every curve starts from the same term and differs only in r. The functions capture their
        // values by copy, so they don't depend on the local variables afterwards.
        plan.first = [t1](int) { return double(t1); };
        plan.step = [r1](std::int32_t i) { return logstepcoef(r1, i); };
        plan.name = [r1](int c) {
            const QString value = runtime::Format(coefficient(r1, c), QStringLiteral("0.0"));
            return c == 1 ? QStringLiteral("r= ") + value : QStringLiteral("r= : ") + value;
        };
        // The three values are the first term, the coefficient and the step between curves;
        // logisticterm passes its own in the same order.
        computeandfinish(scope, plan, t1, r1, 0.1f);
    }
    // Reached on every path once the set has been opened: it removes a set left unsaved, and does
    // nothing after a successful save.
    dropnewset();
}

void logisticterm()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    if (!openseqset(QStringLiteral("progsuitc2"), scope))
        return;
    LogisticPlan plan;
    float r = 0, s = 0, step = 0;
    std::vector<float> firsts;
    bool going = false;
    resumeon53(scope, [&] {
        printexplanation(termlines(), {1, 7, 8});
        showplotwindow();
        QString typed;
        if (!seqpoints(msgtext(276, 1), plan.npoints) || !asktermcurves() || !seqnumber(msgtext(1156, 1), typed))
            return;
        r = runtime::CSng(typed);
        if (!seqnumber(msgtext(1152, 1), typed))
            return;
        s = runtime::CSng(typed);
        for (;;) {
            if (!seqnumber(msgtext(1153, 1), typed))
                return;
            const double p = roundedcount(typed);
            if (p >= 1 && p <= 7) {
                // The answer is a negative power of ten: 3 gives a step of 0.001. Anything outside
                // 1 to 7 is asked for again.
                step = runtime::CSng(std::pow(10.0, -p));
                break;
            }
        }
        // The first terms in single serve the summary and the names; the
        // computation starts from the same sum in double.
        firsts.assign(std::size_t(ds.ncurves) + 1, 0);
        // Element 0 stays unused so that the index is the curve number. With s = 0.001 and a step
        // of 0.001, curve 10 starts at 9 x 0.001 + 0.001 = 0.01.
        for (int c = 1; c <= ds.ncurves; ++c)
            firsts[std::size_t(c)] = runtime::CSng((c - 1) * double(step) + double(s));
        going = true;
    });
    if (going && !scope.abandoned()) {
        resumeon53(scope, [&] {
            const bool fr = shell::french();
            // At least one curve is guaranteed by asktermcurves, so both ends of the interval
            // exist; with a single curve they are the same value.
            surfaces::drz_print(11, 0,
                                (fr ? QStringLiteral("Interval des 1° termes : ") : QStringLiteral("1° terms interval : "))
                                    + runtime::CStr(firsts[1]) + QStringLiteral(" - ")
                                    + runtime::CStr(firsts[std::size_t(ds.ncurves)])
                                    + (fr ? QStringLiteral(" par pas de : ") : QStringLiteral(" by steps of : "))
                                    + runtime::CStr(step),
                                0, 0);
        });
        // This must stay the same formula as the one filling firsts, or the names and the summary
        // would no longer match the computed curves.
        plan.first = [step, s](int c) { return (c - 1) * double(step) + double(s); };
        plan.step = [r](std::int32_t i) { return logstepterm(r, i); };
        plan.name = [firsts](int c) {
            const QString value = runtime::Format(firsts[std::size_t(c)], QStringLiteral("scientific"));
            return c == 1 ? QStringLiteral("t1= ") + value : QStringLiteral("t1= : ") + value;
        };
        computeandfinish(scope, plan, s, r, step);
    }
    dropnewset();
}

} // namespace generated
