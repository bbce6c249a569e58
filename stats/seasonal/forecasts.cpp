// The forecasts of the trend line for periods the user types, with the 95%
// ranges of an individual value and of the mean, and the fitness at 5% of
// couples (period, value) once deseasonalised. In the multiplicative model
// the line was fitted to logarithms, and every value shown is brought back
// with the exponential.
#include "stats/seasonal/forecasts.h"

#include "stats/seasonal/state.h"
#include "shell/asknumber.h"
#include "stats/seasonal/private.h"

#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace stats::seasonal {

using messages::msgtext;

namespace {

// Entries (or lines) on one page of the results picture.
constexpr int PageEntries = 22;
constexpr QChar Tab = QLatin1Char('\t');

enum class Flow { On, Restart, Leave };

bool multiplicative()
{
    return deas.deasmodel == QLatin1String("*");
}
using shell::french;
QString two(double v)
{
    return runtime::Format(v, QStringLiteral("0.##"));
}
QString three(double v)
{
    return runtime::Format(v, QStringLiteral("0.###"));
}

void print(const QString &text)
{
    surfaces::drz_print(PlotPicture, 0, text, 0, 0);
}

// One whole number from 1 to 32767: an empty answer may be typed again or
// restarts the dialogue, a refused one may be typed again or ends it.
Flow asknumber(const QString &prompt, const QString &title, int &value)
{
    QString answer;
    switch (shell::asknumber(prompt, title, 1, 32767, 99, answer)) {
    case shell::Asked::Closed:
        return Flow::Leave;
    case shell::Asked::Empty:
        return Flow::Restart;
    case shell::Asked::Refused:
        messages::abortop();
        return Flow::Leave;
    case shell::Asked::Number:
        break;
    }
    value = int(runtime::CSng(answer));
    return Flow::On;
}

// The mode 1, 2 or 3; 0 when the dialogue ends. The box opens on 1 and
// only a closed box stops it.
int askmode()
{
    return regression::askforecastrequest(101, 98, QStringLiteral("1"), []() -> bool { return messages::testflag(3); });
}

void sizetables(int k)
{
    for (auto *a : {&deas.deasfcperiod, &deas.deasfcseason})
        a->redim(0, k);
    for (auto &column : deas.fcdata)
        column.redim(0, k);
    for (auto *a : {&deas.deasfctrend, &deas.fclow, &deas.fchigh, &deas.deasfcwidth, &deas.fcmlow, &deas.fcmhigh,
                    &deas.deasfcvalue})
        a->redim(0, k);
}

// The half-widths of the individual and of the mean ranges at period p.
struct HalfWidths {
    double single, mean;
};
HalfWidths halfwidths(double p)
{
    const double n = deas.deascount;
    const double h = deas.tstud * deas.resstd;
    const double centred = p - deas.sumx / n;
    const double d = centred * centred / deas.ssx;
    return {h * std::sqrt(d + (1 / n + 1)), h * std::sqrt(d + 1 / n)};
}

// The results picture shown, then cleared when more entries follow; true
// when the run must stop.
bool page()
{
    return waitresults();
}

// Each entry on its own under the resume box: a failure leaves the rest to
// go on when the user resumes.
template <typename Entry, typename Lines>
bool showentries(int k, Entry entry, Lines lines)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    int counter = 1;
    for (int i = 1; i <= k; ++i) {
        scope.step([&] { entry(i); });
        if (scope.abandoned())
            return false;
        if (counter > PageEntries) {
            if (page())
                return false;
            surfaces::drz_cls(PlotPicture, 0);
            counter = 1;
        }
        scope.step([&] {
            for (const QString &line : lines(i))
                print(line);
        });
        if (scope.abandoned())
            return false;
        ++counter;
    }
    return !page();
}

Flow forecasts(int k)
{
    for (int i = 1; i <= k; ++i) {
        int p = 0;
        const QString prompt = msgtext(338) + QStringLiteral("  ") + msgtext(339) + QStringLiteral(" ") + QString::number(i);
        const Flow flow = asknumber(prompt, msgtext(266), p);
        if (flow != Flow::On)
            return flow;
        deas.deasfcperiod[i] = std::int16_t(p);
        deas.deasfcseason[i] = std::int16_t(cycleposition(p, deas.periodicity));
    }
    const bool ok = showentries(k, forecastentry, [](int i) {
        QStringList lines = forecastlines(i);
        lines << QString();
        return lines;
    });
    return ok ? Flow::On : Flow::Leave;
}

Flow fitness(int k)
{
    for (int i = 1; i <= k; ++i) {
        int p = 0, v = 0;
        Flow flow = asknumber(msgtext(338), msgtext(266), p);
        if (flow != Flow::On)
            return flow;
        const int c = cycleposition(p, deas.periodicity);
        deas.fcdata[1][i] = float(p);
        deas.deasfcseason[i] = std::int16_t(c);
        const QString prompt = msgtext(340) + QStringLiteral(" ") + QString::number(c) + QStringLiteral(" correction ")
                               + three(deas.seasoncoef[c]);
        flow = asknumber(prompt, msgtext(341), v);
        if (flow != Flow::On)
            return flow;
        deas.fcdata[2][i] = float(v);
        deas.fcdata[3][i] = float(multiplicative() ? std::exp(std::log(double(v)) - deas.seasoncoef[c])
                                                   : v - deas.seasoncoef[c]);
    }
    const bool ok = showentries(k, fitnessentry, [](int i) { return QStringList{fitnessline(i)}; });
    return ok ? Flow::On : Flow::Leave;
}

// One start of the dialogue; Restart to start it again.
Flow dialogue()
{
    surfaces::drz_cls(PlotPicture, 0);
    ++messages::ops.opcount;
    if (!askyes(msgtext(258), msgtext(259))) {
        ++messages::ops.opcount;
        return Flow::Leave;
    }
    for (;;) {
        const int mode = askmode();
        if (mode == 0)
            return Flow::Leave;
        surfaces::drz_cls(PlotPicture, 0);
        int k = 0;
        Flow flow = asknumber(msgtext(262), msgtext(266), k);
        if (flow == Flow::On) {
            sizetables(k);
            flow = mode == 3 ? fitness(k) : forecasts(k);
        }
        if (flow != Flow::On)
            return flow;
        if (!askyes(msgtext(263), msgtext(259)))
            return Flow::Leave;
    }
}

} // namespace

int cycleposition(int p, int t)
{
    const int c = p % t;
    return c == 0 ? t : c;
}

void forecastentry(int i)
{
    const int p = deas.deasfcperiod[i];
    const double y = deas.trenda * p + deas.trendb;
    const HalfWidths h = halfwidths(p);
    deas.deasfctrend[i] = y;
    deas.fclow[i] = y - h.single;
    deas.fchigh[i] = y + h.single;
    deas.deasfcwidth[i] = deas.fchigh[i] - deas.fclow[i];
    deas.fcmlow[i] = y - h.mean;
    deas.fcmhigh[i] = y + h.mean;
    deas.deasfcvalue[i] = y + deas.seasoncoef[deas.deasfcseason[i]];
    if (!multiplicative())
        return;
    // The amplitude from the logarithmic bounds, so that it stays the
    // maximum shown minus the minimum shown.
    deas.deasfcwidth[i] = std::exp(deas.fchigh[i]) - std::exp(deas.fclow[i]);
    for (auto *a : {&deas.deasfctrend, &deas.fclow, &deas.fchigh, &deas.fcmlow, &deas.fcmhigh, &deas.deasfcvalue})
        (*a)[i] = std::exp((*a)[i]);
}

QStringList forecastlines(int i)
{
    const QString p = QString::number(deas.deasfcperiod[i]);
    if (french()) {
        return {QString::fromUtf8("n° période ") + p + Tab + QString::fromUtf8("valeur prévue lissée   ")
                    + two(deas.deasfctrend[i]) + Tab + QString::fromUtf8("prévision absolue   ")
                    + two(deas.deasfcvalue[i]),
                QString::fromUtf8("minimum lissé  ") + two(deas.fclow[i]) + Tab + QString::fromUtf8("maximum lissé  ")
                    + two(deas.fchigh[i]) + Tab + QStringLiteral("amplitude  ") + two(deas.deasfcwidth[i]),
                QString::fromUtf8("espérance minimale lissée  ") + two(deas.fcmlow[i]) + Tab
                    + QString::fromUtf8("espérance maximale lissée  ") + two(deas.fcmhigh[i])};
    }
    return {QString::fromUtf8("n° period ") + p + Tab + QStringLiteral("evened forecasted value ")
                + two(deas.deasfctrend[i]) + Tab + QStringLiteral("unevened forecasted value  ")
                + two(deas.deasfcvalue[i]),
            QStringLiteral("evened minimum ") + two(deas.fclow[i]) + Tab + QStringLiteral("evened maximum ")
                + two(deas.fchigh[i]) + Tab + QStringLiteral("amplitude  ") + two(deas.deasfcwidth[i]),
            QStringLiteral("evened minimal expectancy  ") + two(deas.fcmlow[i]) + Tab
                + QStringLiteral("evened maximal expectancy  ") + two(deas.fcmhigh[i])};
}

void fitnessentry(int i)
{
    const double p = deas.fcdata[1][i];
    const double y = deas.trenda * p + deas.trendb;
    const HalfWidths h = halfwidths(p);
    deas.deasfctrend[i] = y;
    deas.fclow[i] = y - h.single;
    deas.fchigh[i] = y + h.single;
    if (!multiplicative())
        return;
    for (auto *a : {&deas.deasfctrend, &deas.fclow, &deas.fchigh})
        (*a)[i] = std::exp((*a)[i]);
}

QString fitnessline(int i)
{
    const float corrected = deas.fcdata[3][i];
    const bool fits = float(deas.fclow[i]) <= corrected && corrected <= float(deas.fchigh[i]);
    const bool fr = french();
    QString line = (fr ? QStringLiteral("le couple ") : QStringLiteral("The couple ")) + runtime::CStr(deas.fcdata[1][i])
                   + QStringLiteral("  ") + runtime::CStr(deas.fcdata[2][i])
                   + (fr ? QString::fromUtf8(" corrigé en  ") : QStringLiteral(" evened to  ")) + three(corrected);
    if (fr)
        return line + QString::fromUtf8(fits ? " à 5% d'erreur appartient à la série étudiée"
                                             : " à 5% d'erreur n'appartient pas à la série étudiée");
    return line + QString::fromLatin1(fits ? " at a rate of error of 5% fits with the series"
                                           : " at a rate of error of  5% doesn't fit with the series");
}

void deasinference()
{
    while (dialogue() == Flow::Restart) {
    }
}

} // namespace stats::seasonal
