// The tests at 5% of the trend line: the 95% ranges of the slope and of the
// intercept, the Student and Fisher statistics beside their table values
// and the range of the disturbance variance, written on the plot picture.
#include "stats/seasonal/trendtests.h"

#include "stats/seasonal/state.h"
#include "stats/seasonal/forecasts.h"
#include "stats/seasonal/private.h"

#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/links.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "stats/regression/tables.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <functional>

namespace stats::seasonal {

using messages::msgtext;

namespace {

// A result and whether it could be computed: one that needs a table value
// not read shows "n/a", never a result of 0.
struct Value {
    double v = 0;
    bool known = false;
};

struct Ranges {
    Value amin, amax, bmin, bmax, varmin, varmax;
};
Ranges ranges;

QString fmt(const Value &value)
{
    return shell::fmtnum(value.v, value.known ? QString() : regression::NotAvailable, QStringLiteral("0.####"));
}
QString fmt(double value)
{
    return fmt(Value{value, true});
}
QString gen(float value, bool known)
{
    return known ? runtime::CStr(value) : regression::NotAvailable;
}
Value middle(const Value &lo, const Value &hi)
{
    return {(lo.v + hi.v) / 2, lo.known && hi.known};
}

double divided(double a, double b)
{
    if (b == 0)
        runtime::raise(runtime::err::DivisionByZero);
    return a / b;
}

// One statement under the tests' handler: a table too small (overflow or a
// row beyond the loaded ones) shows 256 and leaves unless answered Yes;
// any other error asks 257, whose Yes runs the statement again and whose
// No ends the program. False when the procedure leaves.
bool guarded(const std::function<void()> &body)
{
    for (;;) {
        try {
            body();
            return true;
        } catch (const runtime::vberror &error) {
            const int no = error.number();
            if (no == runtime::err::Overflow || no == runtime::err::SubscriptOutOfRange)
                return messages::msgask(msgtext(256), ui::vbQuestion, msgtext(37)) == ui::vbYes;
            if (messages::msgask(msgtext(257), ui::vbYesNo + ui::vbQuestion, msgtext(37)) == ui::vbYes)
                continue;
            messages::links.quitprogram(plot::window::mainplot());
            return false;
        }
    }
}

// The error level; its content is not read, only 5% exists. False when
// the procedure leaves.
bool errorlevel()
{
    QString answer;
    if (messages::askbox(answer, msgtext(251), msgtext(252), QStringLiteral("5%"), 0, 0) == ui::Outcome::closed)
        return false;
    if (answer.isEmpty() && !askyes(msgtext(101), msgtext(99))) {
        ++messages::ops.opcount;
        return false;
    }
    return true;
}

void print(const QString &text)
{
    surfaces::drz_print(PlotPicture, 0, text, 0, 0);
}

using shell::french;

// The look-ups at n - 2, each on its own. The Fisher table is not always
// read: without it F's table value is missing, not an error.
bool lookups(int k)
{
    using namespace regression;
    deas.tstudread = deas.chi2loread = deas.chi2hiread = deas.fcritread = false;
    deas.tstud = deas.chi2lo = deas.chi2hi = deas.fcrit = 0;
    return guarded([&] {
               deas.tstud = studentat(k);
               deas.tstudread = true;
           })
           && guarded([&] {
                  deas.chi2lo = chi2at(k).low;
                  deas.chi2loread = true;
              })
           && guarded([&] {
                  deas.chi2hi = chi2at(k).high;
                  deas.chi2hiread = true;
              })
           && guarded([&] {
                  if (stattables.statsizes[1] == 0)
                      return;
                  deas.fcrit = fisherat(k, 1);
                  deas.fcritread = true;
              });
}

bool computeranges()
{
    const double n = deas.deascount;
    const double s = deas.resstd;
    const double t = deas.tstud;
    ranges = {};
    return guarded([&] {
               if (!deas.tstudread)
                   return;
               const double hb = (t * s) * std::sqrt(1 / n + (deas.sumx / n) * (deas.sumx / n) / deas.ssx);
               ranges.bmin = {deas.trendb - hb, true};
               ranges.bmax = {deas.trendb + hb, true};
           })
           && guarded([&] {
                  if (!deas.tstudread)
                      return;
                  const double ha = divided(t * s, std::sqrt(deas.ssx - (deas.sumxc / n) * (deas.sumxc / n)));
                  ranges.amin = {deas.trenda - ha, true};
                  ranges.amax = {deas.trenda + ha, true};
              })
           && guarded([&] {
                  if (deas.chi2hiread)
                      ranges.varmin = {divided(s * s * (n - 2), deas.chi2hi), true};
              })
           && guarded([&] {
                  if (deas.chi2loread)
                      ranges.varmax = {divided(s * s * (n - 2), deas.chi2lo), true};
              });
}

} // namespace

QStringList deastestlines()
{
    const bool fr = french();
    auto label = [fr](const char *f, const char *e) { return QString::fromUtf8(fr ? f : e); };
    auto with = [&](const char *f, const char *e, const QString &value) {
        return label(f, e) + QStringLiteral(" ") + value;
    };
    QStringList lines;
    lines << label("au  taux d'erreur de : 5 % dans la fonction y=ax+b",
                   "at the error level of : 5 % in the function y=ax+b");
    lines << with("valeur minimale de a :", "minimal value of a :", fmt(ranges.amin));
    lines << with("valeur centrale de a :", "central value of a :", fmt(middle(ranges.amin, ranges.amax)));
    lines << with("valeur maximale de a :", "maximal value of a :", fmt(ranges.amax));
    lines << QString();
    lines << with("t de l'échantillon T  :", "t from sample T  :", fmt(deas.meant));
    lines << with("'T' doit être comparé à t: ", "'T' must be compared to t: ", gen(deas.tstud, deas.tstudread));
    lines << label("si 'T' est supérieur à 't' il faut penser que le coefficient directeur représentant la "
                   "tendance est significatif",
                   "if 'T' > 't' it is assumed that the coefficient 'a' representing the tendancy is significatif");
    lines << QString();
    lines << label("f de l'échantillon 'F'(=rapport des sommes des écarts expliqués et résiduels",
                   "f from sample 'F'(=ratio of sums of explained and residual differences");
    lines << with("divisés par leur degré de liberté)  :", "divided by their degree of freedom)  :",
                  fmt(deas.trendf));
    lines << with("F doit être comparé à 'f': ", "F must be compared to 'f': ", gen(deas.fcrit, deas.fcritread));
    lines << label("si 'F' est supérieur à 'f' la même conséquence peut-être déduite que dans le test précédent",
                   "if 'F' > 'f' the same consequence as in the previous test can be infered");
    lines << QString();
    lines << with("valeur minimale de b :", "minimal value of b :", fmt(ranges.bmin));
    lines << with("valeur centrale de b :", "central value of b :", fmt(middle(ranges.bmin, ranges.bmax)));
    lines << with("valeur maximale de b :", "maximal value of b :", fmt(ranges.bmax));
    lines << QString();
    lines << with("variance minimale du terme de perturbation:", "minimal variance of incertitude factor:",
                  fmt(ranges.varmin));
    lines << with("variance maximale du terme de perturbation:", "maximal variance of incertitude factor:",
                  fmt(ranges.varmax));
    return lines;
}

void deastests()
{
    const int n = deas.deascount;
    if (!errorlevel())
        return;
    surfaces::drz_cls(PlotPicture, 0);
    print(msgtext(253));
    if (!lookups(n - 2) || !computeranges())
        return;
    print(QString());
    if (!guarded([] {
            for (const QString &line : deastestlines())
                print(line);
        }))
        return;
    if (waitresults())
        return;
    deasinference();
}

} // namespace stats::seasonal
