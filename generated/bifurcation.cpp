// The bifurcation diagram of the logistic sequence as a new data set: the
// ratio r from just above 1 to 4.99 in abscissa, the term reached after c - 1
// cycles in ordinate for curve c. Before any point is computed the plot
// table is sized for the set, and the user lowers the ratios or the cycles
// when the memory cannot hold it.
#include "generated/bifurcation.h"

#include "generated/sequences.h"

#include "dataset/dataset.h"
#include "generated/generated.h"
#include "generated/newset.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/memory.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "shell/state.h"
#include "shell/utils.h"

#include <cmath>

namespace generated {

using dataset::ds;
using messages::msg;
using messages::msgtext;

namespace {

// The bounds hold for the typed number; fitpointtab may halve it below 3 afterwards.
constexpr int MinCycles = 3;
constexpr int MaxCycles = 100;

// The plot table in the shape the pipeline loads the set in one block:
// (0..2, 0..points, 0..1, 0..cycles) single values. Made only when the
// budget holds it.
bool allocpointtab(std::int16_t cycles, std::int32_t points)
{
    // The leading 3ull keeps the product in 64 bits. For 100 cycles and 1000 points it is 3 * 1001
    // * 2 * 101 * 4 = 2426424 bytes. When that does not fit, the table keeps its former shape.
    const std::uint64_t bytes = 3ull * (std::uint64_t(points) + 1) * 2ull * (std::uint64_t(cycles) + 1) * sizeof(float);
    if (!runtime::fitsmemory(bytes))
        return false;
    plot::curves::cv.pointtab.redim({2, int(points), 1, int(cycles)});
    return true;
}

void keptbox(std::int16_t cycles, std::int32_t points)
{
    messages::msgok(msgtext(1030) + QString::number(cycles) + QStringLiteral(" ; ") + QString::number(points),
                    ui::vbInformation, QStringLiteral("information"));
}

QStringList biflines()
{
    if (shell::french())
        return {QStringLiteral("La suite de points est de la forme Z(n+1) = r * Z(n) * (1- Z(n))"),
                QStringLiteral("Dans ce module le graphique a pour abscisses le rapport 'r' qui varie jusqu'à 5."),
                QStringLiteral("Les données à introduire sont les suivantes : "),
                QStringLiteral("- le nombre de valeurs de 'r' dans l'interval 1-5"),
                QStringLiteral("- le nombre maximum de cycles de la suite"),
                QStringLiteral("- le terme initial de la suite. "),
                QStringLiteral("Des erreurs de mémoire insuffisante peuvent survenir en associant des valeurs"),
                QStringLiteral("élevées pour le nombre de valeurs 'r' et le nombre de cycles."),
                QStringLiteral("En cas de telles erreurs le programme peut trouver une des limites, "),
                QStringLiteral("l'autre étant laissée à la valeur initialement choisie.")};
    return {QStringLiteral("The points series has the form Z(n+1) = r * Z(n) * (1- Z(n))"),
            QStringLiteral("In this module the graph has in abscissae the ratio 'r' that grows until 5."),
            QStringLiteral("The data to enter are as follow :"),
            QStringLiteral("- the number of values of 'r' in the inteval 1-5"),
            QStringLiteral("- the maximum number of cycles of the series"),
            QStringLiteral("- the initial point of the series. "),
            QStringLiteral("Errors 'lack of memory' can occur by combining big figures"),
            QStringLiteral("for the number of values of 'r' and the number of cycles."),
            QStringLiteral("In case of such errors, the program can find one of the limits, "),
            QStringLiteral("the other being let at the value initially choosen.")};
}

enum class Asked { Done, Again, Ended };

// The number of cycles 3..100, then the plot table sized.
Asked askcycles(std::int32_t &npoints)
{
    for (;;) {
        QString typed;
        if (!seqnumber(msgtext(1025, 1) + shell::shell.nl + msgtext(1027, 1), typed))
            return Asked::Ended;
        const double cycles = roundedcount(typed);
        // The range is tested on the double, before the cast to 16 bits, and a number outside it
        // brings the question back.
        if (cycles < MinCycles || cycles > MaxCycles) {
            messages::msgok(msgtext(236), ui::vbCritical, msgtext(118));
            continue;
        }
        std::int16_t kept = std::int16_t(cycles);
        // Set before the negotiation, because fitpointtab writes ncurves itself when it settles on
        // fewer cycles.
        ds.ncurves = kept;
        // The negotiation ends with 0 only after a cancel, which ends the
        // run.
        if (fitpointtab(kept, npoints) == 0)
            return Asked::Ended;
        return Asked::Done;
    }
}

// Every question; Again after "annul" at the base name.
Asked askall(std::int32_t &npoints, float &t1, QString &base)
{
    if (!seqpoints(msgtext(276, 1) + shell::shell.nl + msgtext(1026, 1), npoints))
        return Asked::Ended;
    if (askcycles(npoints) == Asked::Ended)
        return Asked::Ended;
    QString typed;
    if (!seqnumber(msgtext(1020), typed))
        return Asked::Ended;
    t1 = runtime::CSng(typed);
    // Sized after askcycles, which may have lowered ncurves.
    plot::curves::cv.curvenames.redim(0, ds.ncurves);
    plot::curves::cv.curvenames[1] = QStringLiteral("cycle");
    const QString question = msgtext(288, 1) + QStringLiteral(" 1 ") + msgtext(728, 1) + QStringLiteral("cycle")
        + shell::shell.nl + msgtext(1028, 1);
    if (!seqaskdefault(question, QStringLiteral("cycle"), true))
        return Asked::Ended;
    // This answer starts the round over from the number of points, whereas a false return above
    // ends the run.
    if (msg.answer == QLatin1String("annul")) {
        messages::msgok(msgtext(29), ui::vbInformation, msgtext(99));
        return Asked::Again;
    }
    base = msg.answer;
    return Asked::Done;
}

} // namespace

double bifrate(std::int32_t i, std::int32_t n)
{
    // The difference is taken in single precision, so the last ratio, i = n, is about 4.98999977
    // and not 4.99. With n = 100, step 50 gives about 2.995.
    const double width = double(4.99f - 1.0f);
    return 1.0 + width * double(i) / double(n);
}

void bifcurves(std::int32_t npoints, std::int16_t ncurves, float t1, const QString &base)
{
    std::int32_t k = 1;
    for (std::int16_t c = 1; c <= ncurves; ++c) {
        gs.seqcurve = c;
        // An extra point at abscissa 1 opens each curve and the ratios take the ranks from 2, so a
        // curve holds npoints + 1 points. With 100 ratios curve 2 starts at k = 102.
        writepoint(k++, 1.0, t1, c, 1);
        std::int32_t j = 2;
        for (std::int32_t i = 1; i <= npoints; ++i) {
            const double r = bifrate(i, npoints);
            // Curve c applies the recurrence c - 1 times; curve 1 keeps the
            // first term at every ratio.
            double z = t1;
            // With t1 = 0.5 and r = 2.995 curve 2 gets 0.74875 and curve 3 about 0.5634. Each
            // curve starts again from t1 instead of reading the curve before.
            for (int n = 2; n <= c; ++n) {
                z = r * z * (1 - z);
                // Above a ratio of 4 a term can pass 1 and the next falls below 0: 4.5 takes 0.5
                // to 1.125, then to about -0.63. It is set to 0 and stays there, as r * 0 * 1 is
                // 0; the negated test also catches a NaN.
                if (!(z >= 0))
                    z = 0;
            }
            gs.bifterm(i, c) = z;
            gs.bifratio(i, c) = float(r);
            // The abscissa is written as the single held in the table, while the term came from
            // the double ratio.
            writepoint(k++, gs.bifratio(i, c), z, c, j++);
        }
        writecurverec(c, j - 1, base + QLatin1Char(' ') + QString::number(c));
    }
}

// Halves the size the user picks until the table fits, then grows it by tenths until it no longer
// fits, and returns to the last size that did. With room for 600 points and P chosen, 1000 fails,
// 500 and 550 fit, 605 fails and 550 is kept.
std::int32_t fitpointtab(std::int16_t &cycles, std::int32_t &points)
{
    QChar choice;
    const std::int16_t firstcycles = cycles;
    const std::int32_t firstpoints = points;
    std::int32_t lastfit = -1;
    for (;;) {
        if (allocpointtab(cycles, points)) {
            // The size the user chose gives way; the other keeps its value.
            const bool bycycles = choice == u'C';
            const std::int32_t giving = bycycles ? cycles : points;
            // A fit on the first try returns at once with no box; growth also stops once the size
            // is back at what was asked.
            if (choice.isNull() || giving >= (bycycles ? firstcycles : firstpoints))
                return points;
            const auto grown = std::int32_t(std::trunc(giving * 1.1));
            // Growth by a tenth no longer changes a value below 10: that
            // value is the one kept.
            if (grown == giving) {
                ds.ncurves = cycles;
                keptbox(cycles, points);
                return points;
            }
            lastfit = giving;
            if (bycycles)
                cycles = std::int16_t(grown);
            else
                points = grown;
            continue;
        }
        // The choice is made once, at the first size that does not fit. An answer other than C or
        // P, in upper or lower case, repeats the question.
        if (choice.isNull()) {
            for (;;) {
                if (!seqask(msgtext(1031, 1)))
                    return 0;
                const QString answer = msg.answer.toUpper();
                if (answer == QLatin1String("C") || answer == QLatin1String("P")) {
                    choice = answer.at(0);
                    break;
                }
            }
        } else if (lastfit >= 0) {
            // The last growth step failed: the size goes back to the one that fitted, and ncurves
            // follows the cycles so that the curves match the table.
            if (choice == u'C') {
                ds.ncurves = std::int16_t(lastfit);
                cycles = std::int16_t(lastfit);
            } else {
                ds.ncurves = cycles;
                points = lastfit;
            }
            allocpointtab(cycles, points);
            keptbox(cycles, points);
            return points;
        }
        // No size has fitted yet, so the chosen one is halved: 100, 50, 25, 12.
        if (choice == u'P')
            points /= 2;
        else
            cycles = std::int16_t(cycles / 2);
    }
}

void runlogistic2()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    if (!openseqset(QStringLiteral("progsuit4"), scope))
        return;
    std::int32_t npoints = 0;
    float t1 = 0;
    QString base;
    // Starts as Again so that the loop is entered; Done can come only from askall, so an error
    // that leaves the block before that writes nothing.
    Asked asked = Asked::Again;
    resumeon53(scope, [&] {
        printexplanation(biflines());
        showplotwindow();
        while (asked == Asked::Again)
            asked = askall(npoints, t1, base);
    });
    if (asked == Asked::Done && !scope.abandoned()) {
        resumeon53(scope, [&] {
            // Sized after the questions, since both bounds may have been lowered, and before
            // bifcurves, which fills them by ratio i and curve c.
            gs.bifterm.redim(0, npoints, 0, ds.ncurves);
            gs.bifratio.redim(0, npoints, 0, ds.ncurves);
        });
        writeseqset(
            scope, std::int32_t(ds.ncurves) * npoints,
            [&] {
                bifcurves(npoints, ds.ncurves, t1, base);
                return Run::Done;
            },
            npoints, t1, 0, 0, 2);
    }
    dropnewset();
}

} // namespace generated
