// The Bernoulli sequence y(n) = (2 y(n-1)) mod 1, one curve per first term,
// every term rounded to the decimals of the first term.
#include "generated/bernoulli.h"

#include "generated/sequences.h"

#include "dataset/dataset.h"
#include "generated/generated.h"
#include "generated/newset.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/companion/sequence.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <vector>

namespace generated {

using dataset::ds;
using messages::msgtext;

namespace {

QStringList bernoullilines()
{
    if (shell::french())
        return {QStringLiteral("Vous devez fournir un premier terme entre 0 et 1, bornes exclues"),
                QStringLiteral("Si une valeur nulle est rencontrée toutes les suivantes sont nulles également"),
                QStringLiteral("C'est ce qui arrive dès le 2° terme de la suite si vous entrez comme 1° terme 0.5"),
                QStringLiteral("Vous pouvez éviter ce comportement si vous le souhaitez en introduisant des ajustements"),
                QStringLiteral("Dans ce cas les calculs sont faussés et deviennent purement aléatoires.")};
    return {QStringLiteral("You have to supply the first term between  0 and 1, limits excluded"),
            QStringLiteral("If a zero value is found, all the following equal also zero "),
            QStringLiteral("That is what would happen if you enter 0.5 as first term"),
            QStringLiteral("You can avoid this behavior in adjusting the results"),
            QStringLiteral("In that case the calulation is falsed and becomes random.")};
}

// A first term the sequence can run on: below 1, not below 1E-18, and not a
// value whose doubles reach 0 at once.
bool acceptedfirst(float value)
{
    // The test runs on the single, so a typed value that rounds to a refused one is refused too:
    // 0.50000001 becomes 0.5 and 0.99999999 becomes 1.
    return value != 0.5f && value != 0.25f && value != 0.125f && value >= 1E-18f && value < 1;
}

// Fills firsts from index 1, so the caller sizes it to ncurves + 1 beforehand. A refused value
// brings the same curve's question back.
bool askfirsts(std::vector<double> &firsts)
{
    for (int c = 1; c <= ds.ncurves; ++c) {
        for (;;) {
            QString typed;
            if (!seqnumber(msgtext(1020) + QStringLiteral(" curve/courbe : ") + QString::number(c), typed))
                return false;
            // The single is checked but the double is kept: bernoulliprecision counts the decimals
            // of the stored value, and 0.3 widened from a single would be 0.300000012.
            if (acceptedfirst(runtime::CSng(typed))) {
                firsts[std::size_t(c)] = runtime::CDbl(typed);
                break;
            }
            messages::msgok(msgtext(1175), ui::vbExclamation, QStringLiteral("information"));
        }
    }
    return true;
}

Run writecurves(std::int32_t n, const std::vector<double> &firsts)
{
    // k numbers the points through all the curves while t starts again in each: if curve 1 stops
    // after 40 terms, curve 2 begins at point 41.
    std::int32_t k = 1;
    for (std::int16_t c = 1; c <= ds.ncurves; ++c) {
        gs.seqcurve = c;
        gs.seqx(1, c) = 1;
        gs.seqy(1, c) = firsts[std::size_t(c)];
        writepoint(k++, 1, gs.seqy(1, c), c, 1);
        std::int16_t precision = bernoulliprecision(gs.seqy(1, c));
        std::int32_t written = 1;
        for (std::int32_t t = 2; t <= n; ++t) {
            gs.seqx(t, c) = t;
            bool failed = false;
            // The lambda returns nothing, so a refusal by yfunc5 travels out in failed, which is
            // tested before the outcome guardedterm gives.
            const Term term = guardedterm(c, t, [&] {
                double result = 0;
                if (companion::yfunc5(gs.seqy(t - 1, c), t, 0, result, precision) == 0) {
                    failed = true;
                    return;
                }
                double value = rounddecimals(result, precision);
                // A result of exactly 1 stays. The second rounding clears what the subtraction
                // leaves in binary: 1.4 - 1 is 0.3999999999999999 and becomes 0.4 again at one
                // decimal.
                if (value > 1)
                    value = rounddecimals(value - 1, precision);
                runtime::CSng(value);
                gs.seqy(t, c) = value;
            });
            if (failed) {
                // The term cannot be had: the command ends at once and the
                // set is not saved.
                messages::markcancelled();
                return Run::Ended;
            }
            if (term == Term::Ended)
                return Run::Ended;
            // The curve stops short but the run goes on: written still holds the last term put in
            // the file, and namecurve gets that count instead of n.
            if (term == Term::CurveEnds)
                break;
            writepoint(k++, gs.seqx(t, c), gs.seqy(t, c), c, t);
            written = t;
        }
        const Run named =
            afternaming(namecurve(c, written, QStringLiteral("1°terme = ") + runtime::CStr(firsts[std::size_t(c)])));
        if (named != Run::Done)
            return named;
    }
    return Run::Done;
}

} // namespace

std::int16_t bernoulliprecision(double first)
{
    // The two characters taken off are the leading 0 and the decimal sign: 0.37 gives four
    // characters, hence 2.
    return std::int16_t(runtime::Format(first, QStringLiteral("0.##################")).size() - 2);
}

double rounddecimals(double value, std::int16_t decimals)
{
    // nearbyint sends halves to the even digit.
    const double scale = std::pow(10.0, decimals);
    // With 1 decimal 0.25 becomes 2.5, then 2, then 0.2, while 0.75 becomes 7.5, then 8, then 0.8.
    return std::nearbyint(value * scale) / scale;
}

void runbernoulli()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    if (!openseqset(QStringLiteral("progsuitberno"), scope))
        return;
    std::int32_t n = 0;
    std::vector<double> firsts;
    // Stays false when a question is cancelled or an error leaves the block early, so the writing
    // below needs a first term accepted for every curve.
    bool going = false;
    resumeon53(scope, [&] {
        surfaces::drz_load(1, 0);
        printexplanation(bernoullilines());
        showplotwindow();
        if (!seqpoints(msgtext(276, 1), n))
            return;
        // The sizes wait for n from seqpoints; index 0 of firsts and of the two sequence tables
        // stays unused.
        firsts.assign(std::size_t(ds.ncurves) + 1, 0);
        gs.seqx.redim(0, n, 0, ds.ncurves);
        gs.seqy.redim(0, n, 0, ds.ncurves);
        plot::curves::cv.curvenames.redim(0, ds.ncurves);
        going = askfirsts(firsts);
    });
    if (going && !scope.abandoned()) {
        writeseqset(scope, std::int32_t(ds.ncurves) * n, [&] { return writecurves(n, firsts); }, n, 0, 0, 0);
    }
    // Reached after a cancel as well as after a full run, once openseqset has succeeded.
    dropnewset();
}

} // namespace generated
