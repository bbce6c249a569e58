// The forecasts after the tests of the regression by classes, on the
// all-points line: point forecasts with the 95% intervals of an individual
// value and of the mean, or whether typed couples belong to the series, as
// often as the user asks, each answer shown on the plot window.
#include "stats/regression/classprivate.h"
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
#include "plot/window/state.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace stats::regression {

namespace {

using messages::msgtext;

// Once the line counter passes this, the next answer starts a clean
// picture.
constexpr int PageLines = 29;
constexpr int ForecastLines = 7;
constexpr int CoupleLines = 2;

// Where a step of the dialogue goes next: on, leave the dialogue, back to
// the opening question, back to the count.
enum class Next { On, Leave, Opening, Count };

bool stopped()
{
    return messages::testflag(3) || messages::testflag(1);
}

QString fmt(double value)
{
    return known(value) ? runtime::Format(value, QStringLiteral("0.####")) : NotAvailable;
}

QString tr(const QString &french, const QString &english)
{
    return shell::french() ? french : english;
}

void print(const QString &text)
{
    surfaces::drz_print(PlotPicture, 0, text, 0, 0);
}

void again39()
{
    messages::msgbox(0, msgtext(39), ui::vbQuestion, msgtext(118));
}

class Inference {
public:
    void run();

private:
    int askrequest();
    Next askcount(int titleno, std::int16_t &m);
    Next askvalue(const QString &prompt, const QString &title, float &value);
    Next forecasts();
    Next couples();
    void redim(std::int16_t m);
    Forecast forecast(float x);
    // The line counter paced for an answer of the given lines.
    void pace(int lines);
    bool show();

    messages::ErrorScope scope_{messages::HandlerForm::Resume};
    int linecount_ = 1;
};

// Step 2: 1, 2 or 3; 0 to leave.
int Inference::askrequest()
{
    for (;;) {
        const QString answer = messages::askbox(msgtext(260), msgtext(259), QString(), 0, 0);
        if (stopped())
            return 0;
        if (answer.isEmpty()) {
            if (askyes(msgtext(101), msgtext(118)))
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

// Steps 3 and 6: the count, rounded halves to even. A count beyond the
// 16-bit range is asked again.
Next Inference::askcount(int titleno, std::int16_t &m)
{
    for (;;) {
        QString answer = messages::askbox(msgtext(262), msgtext(titleno), QString(), 0, 0);
        if (stopped())
            return Next::Leave;
        if (answer.isEmpty()) {
            if (askyes(msgtext(97), msgtext(99)))
                continue;
            return Next::Opening;
        }
        if (shell::isnumtext(answer) != -1) {
            again39();
            continue;
        }
        const double count = std::nearbyint(runtime::CDbl(answer));
        if (count > 32767 || count < -32768) {
            again39();
            continue;
        }
        m = runtime::CInt(count);
        return Next::On;
    }
}

// One abscissa or ordinate: Count after No to an empty answer.
Next Inference::askvalue(const QString &prompt, const QString &title, float &value)
{
    for (;;) {
        QString answer = messages::askbox(prompt, title, QString(), 0, 0);
        if (stopped())
            return Next::Leave;
        if (answer.isEmpty()) {
            if (askyes(msgtext(97), msgtext(99)))
                continue;
            return Next::Count;
        }
        if (shell::isnumtext(answer) != -1) {
            again39();
            continue;
        }
        value = runtime::CSng(answer);
        return Next::On;
    }
}

// The lists of the forecasts for m values; a negative count cannot size
// them.
void Inference::redim(std::int16_t m)
{
    if (m < 0)
        runtime::raise(runtime::err::SubscriptOutOfRange);
    for (auto *list : {&reg.fclow, &reg.fchigh, &reg.fcmlow, &reg.fcmhigh})
        list->redim(1, m);
}

Forecast Inference::forecast(float x)
{
    const double n = cls.npts;
    if (cls.ptsxx == 0 || n == 0)
        runtime::raise(runtime::err::DivisionByZero);
    return forecastat(x, cls.ptslope, cls.ptintercept, n, cls.totx / n, cls.ptsxx, double(cls.tstudpt) * cls.ptsigma);
}

void Inference::pace(int lines)
{
    linecount_ += lines;
    if (linecount_ > PageLines) {
        linecount_ = 1;
        surfaces::drz_cls(PlotPicture, 0);
    }
}

// The answer shown on the plot window; true when the dialogue must stop.
bool Inference::show()
{
    plot::window::pw.pkeymode = QStringLiteral("ena");
    surfaces::showform(1, 0);
    return messages::testflag(2) != 0;
}

// Requests 1 and 2, steps 3 to 5.
Next Inference::forecasts()
{
    for (;;) {
        std::int16_t m = 0;
        const Next counted = askcount(96, m);
        if (counted != Next::On)
            return counted;
        runtime::DynArray<float> xs;
        scope_.step([&] {
            redim(m);
            xs.redim(1, m);
        });
        if (scope_.abandoned())
            return Next::Leave;
        Next asked = Next::On;
        for (std::int16_t i = 1; i <= m && asked == Next::On; ++i) {
            const QString prompt = tr(QStringLiteral("valeur ;"), QStringLiteral("value ;")) + QStringLiteral(" ")
                                   + runtime::CStr(int(i)) + QStringLiteral(" ")
                                   + tr(QStringLiteral("donnée x de prévision : ?"),
                                        QStringLiteral("datum x forecast : ?"));
            asked = askvalue(prompt, QString(), xs[i]);
        }
        if (asked == Next::Count)
            continue;
        if (asked != Next::On)
            return asked;
        for (std::int16_t i = 1; i <= m; ++i) {
            Forecast f{Undetermined, Undetermined, Undetermined, Undetermined, Undetermined};
            scope_.step([&] { f = forecast(xs[i]); });
            if (scope_.abandoned())
                return Next::Leave;
            reg.fclow[i] = f.low;
            reg.fchigh[i] = f.high;
            reg.fcmlow[i] = f.mlow;
            reg.fcmhigh[i] = f.mhigh;
            pace(ForecastLines);
            const QString gap = shell::french() ? QStringLiteral("     ") : QStringLiteral("    ");
            print(tr(QStringLiteral("valeur évaluée :"), QStringLiteral("datum analysed :")) + QStringLiteral(" ")
                  + runtime::CStr(xs[i]));
            print(tr(QStringLiteral("prévision ponctuelle :"), QStringLiteral("ponctual forecast :"))
                  + QStringLiteral(" ") + fmt(f.point));
            print(tr(QStringLiteral("valeur minimale :"), QStringLiteral("minimal value :")) + QStringLiteral(" ")
                  + fmt(f.low));
            print(tr(QStringLiteral("valeur maximale :"), QStringLiteral("maximal value :")) + QStringLiteral(" ")
                  + fmt(f.high));
            print(QStringLiteral("amplitude :") + QStringLiteral(" ") + fmt(f.high - f.low));
            print(tr(QStringLiteral("intervalle d'espérance mathématique :"),
                     QStringLiteral("interval of statistical expectancy :"))
                  + QStringLiteral(" ") + fmt(f.mlow) + gap + fmt(f.mhigh));
            print(QString());
            if (show())
                return Next::Leave;
        }
        return Next::On;
    }
}

// Request 3, steps 6 to 8.
Next Inference::couples()
{
    for (;;) {
        std::int16_t m = 0;
        const Next counted = askcount(259, m);
        if (counted != Next::On)
            return counted;
        scope_.step([&] { redim(m); });
        scope_.step([&] {
            if (m < 0)
                runtime::raise(runtime::err::SubscriptOutOfRange);
            reg.fcdata[1].redim(1, m);
            reg.fcdata[2].redim(1, m);
        });
        if (scope_.abandoned())
            return Next::Leave;
        Next asked = Next::On;
        for (std::int16_t i = 1; i <= m && asked == Next::On; ++i) {
            const QString head = tr(QStringLiteral("valeur"), QStringLiteral("value")) + QStringLiteral(" ")
                                 + runtime::CStr(int(i)) + QStringLiteral(" ");
            asked = askvalue(head + tr(QStringLiteral("données x testée : ?"), QStringLiteral("data x tested : ?")),
                             msgtext(259), reg.fcdata[1][i]);
            if (asked == Next::On)
                asked = askvalue(head
                                     + tr(QStringLiteral("données y testée : ?"), QStringLiteral("data y tested : ?")),
                                 msgtext(259), reg.fcdata[2][i]);
        }
        if (asked == Next::Count)
            continue;
        if (asked != Next::On)
            return asked;
        for (std::int16_t i = 1; i <= m; ++i) {
            const float x = reg.fcdata[1][i], y = reg.fcdata[2][i];
            Forecast f{Undetermined, Undetermined, Undetermined, Undetermined, Undetermined};
            scope_.step([&] { f = forecast(x); });
            if (scope_.abandoned())
                return Next::Leave;
            reg.fclow[i] = f.low;
            reg.fchigh[i] = f.high;
            const bool belongs = float(f.low) <= y && y <= float(f.high);
            pace(CoupleLines);
            const QString couple = QStringLiteral(" ") + runtime::CStr(x) + QStringLiteral("   ") + runtime::CStr(y);
            if (belongs)
                print(tr(QStringLiteral("le couple "), QStringLiteral("The couple ")) + couple
                      + tr(QStringLiteral("  à 5% d'erreur appartient à la série étudiée"),
                           QStringLiteral("  at 5% of error belongs to the analysed serie")));
            else
                print(tr(QStringLiteral("le couple "), QStringLiteral("the couple ")) + couple
                      + tr(QStringLiteral("  à 5% d'erreur n'appartient pas à la série étudiée"),
                           QStringLiteral("  at 5% of error  doesn't belong to the analysed serie")));
            print(QString());
            if (show())
                return Next::Leave;
        }
        return Next::On;
    }
}

void Inference::run()
{
    for (;;) {
        surfaces::drz_cls(PlotPicture, 0);
        if (!askyes(msgtext(258), msgtext(259))) {
            ++messages::ops.opcount;
            return;
        }
        linecount_ = 1;
        for (;;) {
            const int request = askrequest();
            if (request == 0)
                return;
            const Next next = request == 3 ? couples() : forecasts();
            if (next == Next::Opening)
                break;
            if (next != Next::On)
                return;
            if (!askyes(msgtext(263), msgtext(259))) {
                messages::msgbox(0, msgtext(264), ui::vbInformation, QStringLiteral("information"));
                ++messages::ops.opcount;
                return;
            }
        }
    }
}

} // namespace

void clsinference()
{
    Inference inference;
    inference.run();
}

} // namespace stats::regression
