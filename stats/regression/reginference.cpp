// The forecasts after the tests of the two-variable regression: point
// forecasts with the 95% intervals of an individual value and of the mean,
// or the fitness of typed couples with the series, as often as the user
// asks, each answer shown on the plot window.
#include "stats/regression/reginference.h"

#include "shell/asknumber.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"

#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "shell/links.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <functional>

namespace stats::regression {

namespace {

using messages::msgtext;

// The picture is cleared after an answer once this many lines were written.
constexpr int PageLines = 25;

// Where a step of the dialogue goes next.
enum class Next { On, Leave, Opening, Count, Again };

bool stopped()
{
    return messages::testflag(3) || messages::testflag(1);
}

QString F(double value)
{
    return runtime::Format(value, QStringLiteral("0.####"));
}

void line(const QString &text)
{
    surfaces::drz_print(PlotPicture, 0, text, 0, 0);
}

// The forecast at x0, with a and b recomputed from the sums.
Forecast seriesforecast(double x0)
{
    double n = reg.regn;
    double a = regslope(reg.sumx, reg.sumy, n, reg.sumxy);
    const double b = regintercept(reg.sumx, reg.sumy, n, a);
    return forecastat(x0, a, b, n, reg.sumx / n, reg.ssx, reg.tstud * reg.resstd);
}

// Step 4: the kind of answer, 1 (or 2, the same report) or 3; 0 to leave.
int askkind()
{
    return askforecastrequest(97, 99);
}

// Steps 5 and 10: the count of values.
Next askcount(std::int32_t &m)
{
    QString answer;
    switch (shell::asknumber(msgtext(262), msgtext(330), 1, 32767, 259, answer)) {
    case shell::Asked::Closed:
        return Next::Leave;
    case shell::Asked::Empty:
        return Next::Opening;
    case shell::Asked::Refused:
        ++messages::ops.opcount;
        return Next::Leave;
    case shell::Asked::Number:
        break;
    }
    m = runtime::CLng(answer);
    return Next::On;
}

QString valueprompt(std::int32_t i, int msgno)
{
    return msgtext(558) + QStringLiteral(" ") + runtime::CStr(int(i)) + QStringLiteral(" ") + msgtext(msgno);
}

// Step 7: one abscissa; Again asks it once more, Count goes back to the
// count.
Next askabscissa(std::int32_t i, float &x0)
{
    QString answer;
    if (messages::askbox(answer, valueprompt(i, 559), QString(), QString(), 0, 0) == ui::Outcome::closed)
        return Next::Leave;
    if (answer.isEmpty())
        return askyes(msgtext(97), msgtext(259)) ? Next::Again : Next::Count;
    if (shell::isnumtext(answer) != -1) {
        messages::msgbox(0, msgtext(97), ui::vbQuestion, msgtext(259));
        return Next::Again;
    }
    x0 = runtime::CSng(answer);
    return Next::On;
}

// Step 12: one coordinate of a couple.
Next askcoordinate(std::int32_t i, int msgno, float &value)
{
    QString answer;
    if (messages::askbox(answer, valueprompt(i, msgno), msgtext(330), QString(), 0, 0) == ui::Outcome::closed)
        return Next::Leave;
    if (answer.isEmpty())
        return askyes(msgtext(97), msgtext(259)) ? Next::Again : Next::Count;
    if (!shell::issingle(answer)) {
        if (askyes(msgtext(337), msgtext(98)))
            return Next::Again;
        ++messages::ops.opcount;
        return Next::Leave;
    }
    shell::isnumtext(answer);
    value = runtime::CSng(answer);
    return Next::On;
}

// The page step after each answer: shown, then cleared once the page is
// full.
Next pagestep(int linecount)
{
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    surfaces::showform(1, 0);
    if (linecount >= PageLines)
        surfaces::drz_cls(PlotPicture, 0);
    return messages::testflag(2) ? Next::Leave : Next::On;
}

void redimforecasts(std::int32_t m)
{
    for (auto *array : {&reg.fcpoint, &reg.fclow, &reg.fchigh, &reg.fcwidth, &reg.fcmlow, &reg.fcmhigh})
        array->redim(1, m);
}

// One answer asked until it is no longer Again.
Next repeated(const std::function<Next()> &askone)
{
    Next asked = Next::Again;
    while (asked == Next::Again)
        asked = askone();
    return asked;
}

// The count m, sized(m), the values ask(i) for i from 1 to m, then the
// report of each value, which tells how many lines it wrote, page by page.
// Count from an answer goes back to the count.
Next countedvalues(int &linecount, const std::function<void(std::int32_t)> &sized,
                   const std::function<Next(std::int32_t)> &ask, const std::function<int(std::int32_t)> &report)
{
    std::int32_t m = 0;
    for (;;) {
        const Next counted = askcount(m);
        if (counted != Next::On)
            return counted;
        sized(m);
        Next asked = Next::On;
        for (std::int32_t i = 1; i <= m && asked == Next::On; ++i)
            asked = ask(i);
        if (asked == Next::Count)
            continue;
        if (asked != Next::On)
            return asked;
        for (std::int32_t i = 1; i <= m; ++i) {
            linecount += report(i);
            if (pagestep(linecount) != Next::On)
                return Next::Leave;
        }
        return Next::On;
    }
}

// Kinds 1 and 2.
Next forecasts(int &linecount)
{
    runtime::DynArray<float> x0;
    const auto sized = [&](std::int32_t m) {
        x0.redim(1, m);
        redimforecasts(m);
    };
    const auto ask = [&](std::int32_t i) { return repeated([&] { return askabscissa(i, x0[i]); }); };
    const auto report = [&](std::int32_t i) {
        const Forecast f = seriesforecast(x0[i]);
        reg.fcpoint[i] = f.point;
        reg.fclow[i] = f.low;
        reg.fchigh[i] = f.high;
        reg.fcwidth[i] = f.high - f.low;
        reg.fcmlow[i] = f.mlow;
        reg.fcmhigh[i] = f.mhigh;
        line(msgtext(560) + QStringLiteral(" ") + runtime::CStr(x0[i]));
        line(msgtext(561) + QStringLiteral(" ") + F(reg.fcpoint[i]));
        line(msgtext(562) + QStringLiteral(" ") + F(reg.fclow[i]));
        line(msgtext(563) + QStringLiteral(" ") + F(reg.fchigh[i]));
        line(msgtext(564) + QStringLiteral(" ") + F(reg.fcwidth[i]));
        line(msgtext(565) + QStringLiteral(" ") + F(reg.fcmlow[i]) + QStringLiteral("    ") + F(reg.fcmhigh[i]));
        return 6;
    };
    return countedvalues(linecount, sized, ask, report);
}

// Kind 3.
Next fitness(int &linecount)
{
    const auto sized = [](std::int32_t m) {
        reg.fcdata[1].redim(1, m);
        reg.fcdata[2].redim(1, m);
        for (auto *array : {&reg.fcpoint, &reg.fclow, &reg.fchigh})
            array->redim(1, m);
    };
    const auto ask = [](std::int32_t i) {
        Next asked = Next::On;
        for (int j = 1; j <= 2 && asked == Next::On; ++j)
            asked = repeated([&] { return askcoordinate(i, j == 1 ? 566 : 567, reg.fcdata[j][i]); });
        return asked;
    };
    const auto report = [](std::int32_t i) {
        const float x0 = reg.fcdata[1][i];
        const float y0 = reg.fcdata[2][i];
        const Forecast f = seriesforecast(x0);
        reg.fcpoint[i] = f.point;
        reg.fclow[i] = f.low;
        reg.fchigh[i] = f.high;
        const bool fits = float(f.low) <= y0 && y0 <= float(f.high);
        line(msgtext(568) + QStringLiteral(" ") + runtime::CStr(x0) + QStringLiteral("   ") + runtime::CStr(y0)
             + QStringLiteral(" ") + msgtext(fits ? 570 : 569));
        return 2;
    };
    return countedvalues(linecount, sized, ask, report);
}

void inference()
{
    int linecount = 1;
    for (;;) {
        // The opening, also where an empty count or value leads back.
        surfaces::drz_cls(PlotPicture, 0);
        if (!askyes(msgtext(258), msgtext(259))) {
            ++messages::ops.opcount;
            return;
        }
        Next next = Next::On;
        while (next == Next::On) {
            const int kind = askkind();
            if (kind == 0)
                return;
            next = kind == 3 ? fitness(linecount) : forecasts(linecount);
            if (next != Next::On)
                break;
            if (!anotherrequest())
                return;
        }
        if (next != Next::Opening)
            return;
    }
}

} // namespace

bool anotherrequest()
{
    if (askyes(msgtext(263), msgtext(259)))
        return true;
    messages::msgbox(0, msgtext(264), ui::vbInformation, QStringLiteral("information"));
    ++messages::ops.opcount;
    return false;
}

int askforecastrequest(int emptyno, int emptytitle, const QString &shown, bool (*isstopped)())
{
    if (isstopped == nullptr)
        isstopped = stopped;
    for (;;) {
        QString answer;
        if (messages::askbox(answer, msgtext(260), msgtext(259), shown, 0, 0) == ui::Outcome::closed || isstopped())
            return 0;
        if (answer.isEmpty()) {
            if (askyes(msgtext(emptyno), msgtext(emptytitle)))
                continue;
            ++messages::ops.opcount;
            return 0;
        }
        if (answer == QLatin1String("1") || answer == QLatin1String("2") || answer == QLatin1String("3"))
            return answer.toInt();
        if (askyes(msgtext(261), msgtext(98)))
            return 1;
    }
}

Forecast forecastat(double x, double a, double b, double n, double xbar, double sxx, double h)
{
    const double spread = (x - xbar) * (x - xbar) / sxx + 1 / n;
    Forecast f;
    f.point = a * x + b;
    f.low = f.point - h * std::sqrt(spread + 1);
    f.high = f.point + h * std::sqrt(spread + 1);
    f.mlow = f.point - h * std::sqrt(spread);
    f.mhigh = f.point + h * std::sqrt(spread);
    return f;
}

void reginference()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([] { inference(); });
}

} // namespace stats::regression
