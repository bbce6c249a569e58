// Polynomial sequences: Z(n+1) = y1(Z(n)) y2(Z(n)), the two polynomials of
// each curve taken from the polynomial entry of the functions to points.
#include "generated/polyseries.h"

#include "generated/sequences.h"

#include "dataset/dataset.h"
#include "generated/generated.h"
#include "generated/newset.h"
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "plot/curves/state.h"
#include "shell/state.h"
#include "shell/utils.h"

namespace generated {

using dataset::ds;
using messages::msgtext;

namespace {

// Runs the polynomial sequence command, from the explanation to the saved set. runpolyseries opens
// the set, asks the number of points, the polynomials and the first term, then hands writecurves
// to writeseqset, which may call it several times. The curves share the first term and the count
// but have their own polynomials; their terms and running sums live in the tables of gs, which
// must be sized before a term is computed.
QStringList polylines()
{
    if (shell::french())
        return {QStringLiteral("La suite de points est de la forme Z(n+1) = f(Z(n)) ou f() est une fonction polynomiale"),
                QStringLiteral("Cette fonction de forme y1/y2 généralise la fonction logistique."),
                QStringLiteral("Les paramêtres suivants sont par exemple la courbe logistique de raison 3 : "),
                QStringLiteral("Y1 : degré +2, coef. degré 2 = -3, coef. degré 1 = 1, autres coef.=0"),
                QStringLiteral("Y2 : degré 0, coef. degré 0 = 1")};
    return {QStringLiteral("The points series has the form Z(n+1) = f(Z(n)) where f() is a polynomial function "),
            QStringLiteral("This function  y1/y2 extends the logistic function."),
            QStringLiteral("The following parameters are for example the logistic function of ratio 3 : "),
            QStringLiteral("Y1 : degree +2, coef. degree 2 = -3, coef. degree 1 = 1, other coef.=0"),
            QStringLiteral("Y2 : degree 0, coef. degree 0 = 1")};
}

// The tables of a run, emptied: a computation started again adds into
// fresh sum cells.
void redimtables(std::int32_t n)
{
    gs.seqterm.redim(0, n, 0, ds.ncurves);
    gs.seqindex.redim(0, n, 0, ds.ncurves);
    gs.seqx.redim(0, n, 0, ds.ncurves);
    gs.seqy.redim(0, n, 0, ds.ncurves);
    gs.numsum.redim(0, n, 0, ds.ncurves);
    gs.densum.redim(0, n, 0, ds.ncurves);
}

Run writecurves(std::int32_t n, float z1)
{
    redimtables(n);
    // The record number starts again with the tables, so a run repeated after a Restart writes its
    // points from record 1.
    std::int32_t k = 1;
    for (std::int16_t c = 1; c <= ds.ncurves; ++c) {
        const auto points = writeindexed(c, n, z1, k, [c](std::int32_t t) {
            // writeindexed has already stored term t - 1 when it asks for term t, so the
            // recurrence can read it from the table.
            return double(evalproduct(c, t, gs.seqterm(t - 1, c)));
        });
        // No count means the operation ended. A curve cut short by an overflow still has a count
        // and is named like the others.
        if (!points)
            return Run::Ended;
        const Run named = afternaming(namecurve(c, *points, plot::curves::cv.curvenames[c]));
        if (named != Run::Done)
            return named;
    }
    return Run::Done;
}

} // namespace

void runpolyseries()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    // openseqset has already dropped the set when it returns false.
    if (!openseqset(QStringLiteral("progsuit3"), scope))
        return;
    std::int32_t n = 0;
    float z1 = 0;
    // Set only by the last statement of the question step, so an early return there leaves it
    // false and nothing is computed.
    bool going = false;
    resumeon53(scope, [&] {
        printexplanation(polylines());
        showplotwindow();
        if (!seqpoints(msgtext(276, 1), n))
            return;
        // These tables depend on the number of curves, known once the set is open, and are sized
        // before enterpolys runs.
        gs.numdeg.redim(0, ds.ncurves);
        gs.dendeg.redim(0, ds.ncurves);
        plot::curves::cv.curvenames.redim(0, ds.ncurves);
        gs.divflag.clear();
        enterpolys();
        // enterpolys returns nothing; giving up is seen through the flag.
        if (messages::testflag(1))
            return;
        QString typed;
        if (!seqnumber(msgtext(1020, 1), typed))
            return;
        z1 = runtime::CSng(typed);
        going = true;
    });
    if (going && !scope.abandoned()) {
        // The total counts points over all curves: 3 curves of 1000 points give 3000. The two
        // zeros are values the polynomial title does not use.
        writeseqset(scope, std::int32_t(ds.ncurves) * n, [&] { return writecurves(n, z1); }, n, z1, 0, 0);
    }
    dropnewset();
}

} // namespace generated
