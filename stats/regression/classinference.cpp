// The forecasts after the tests of the regression by classes, on the
// all-points line: point forecasts with the 95% intervals of an individual
// value and of the mean, or whether typed couples belong to the series, as
// often as the user asks, each answer shown on the plot window.
#include "stats/regression/classinference.h"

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
#include "plot/frame/state.h"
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


// The text of the language and a blank.
QString labelled(const QString &french, const QString &english)
{
    return bylanguage(french, english) + QStringLiteral(" ");
}

// The seven lines of a forecast at x.
void printforecast(float x, const Forecast &f)
{
    const QString gap = shell::french() ? QStringLiteral("     ") : QStringLiteral("    ");
    resultline(labelled(QStringLiteral("valeur évaluée :"), QStringLiteral("datum analysed :")) + runtime::CStr(x));
    resultline(labelled(QStringLiteral("prévision ponctuelle :"), QStringLiteral("ponctual forecast :"))
               + fmt4(f.point));
    resultline(labelled(QStringLiteral("valeur minimale :"), QStringLiteral("minimal value :")) + fmt4(f.low));
    resultline(labelled(QStringLiteral("valeur maximale :"), QStringLiteral("maximal value :")) + fmt4(f.high));
    resultline(QStringLiteral("amplitude : ") + fmt4(f.high - f.low));
    resultline(labelled(QStringLiteral("intervalle d'espérance mathématique :"),
                        QStringLiteral("interval of statistical expectancy :"))
               + fmt4(f.mlow) + gap + fmt4(f.mhigh));
    resultline(QString());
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
    return askforecastrequest(101, 118);
}

// The input box asked until a number is typed, left in answer (On): Leave
// when the box was closed or the operation cancelled, onempty after No to
// an empty answer (Yes asks again); a text that is no number is told by
// message 39 and asked again.
Next asknumbertext(const QString &prompt, const QString &title, Next onempty, QString &answer)
{
    for (;;) {
        if (messages::askbox(answer, prompt, title, QString(), 0, 0) == ui::Outcome::closed)
            return Next::Leave;
        if (answer.isEmpty()) {
            if (askyes(msgtext(97), msgtext(99)))
                continue;
            return onempty;
        }
        if (shell::isnumtext(answer) != -1) {
            again39();
            continue;
        }
        return Next::On;
    }
}

// Steps 3 and 6: the count, rounded halves to even. A count beyond the
// 16-bit range is asked again.
Next Inference::askcount(int titleno, std::int16_t &m)
{
    for (;;) {
        QString answer;
        const Next next = asknumbertext(msgtext(262), msgtext(titleno), Next::Opening, answer);
        if (next != Next::On)
            return next;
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
    QString answer;
    const Next next = asknumbertext(prompt, title, Next::Count, answer);
    if (next == Next::On)
        value = runtime::CSng(answer);
    return next;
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
    plot::frame::pf.pkeymode = QStringLiteral("ena");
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
            const QString prompt = labelled(QStringLiteral("valeur ;"), QStringLiteral("value ;"))
                                   + runtime::CStr(int(i)) + QStringLiteral(" ")
                                   + bylanguage(QStringLiteral("donnée x de prévision : ?"),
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
            printforecast(xs[i], f);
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
            const QString head = labelled(QStringLiteral("valeur"), QStringLiteral("value")) + runtime::CStr(int(i))
                                 + QStringLiteral(" ");
            const QString x = bylanguage(QStringLiteral("données x testée : ?"), QStringLiteral("data x tested : ?"));
            const QString y = bylanguage(QStringLiteral("données y testée : ?"), QStringLiteral("data y tested : ?"));
            asked = askvalue(head + x, msgtext(259), reg.fcdata[1][i]);
            if (asked == Next::On)
                asked = askvalue(head + y, msgtext(259), reg.fcdata[2][i]);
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
                resultline(bylanguage(QStringLiteral("le couple "), QStringLiteral("The couple ")) + couple
                           + bylanguage(QStringLiteral("  à 5% d'erreur appartient à la série étudiée"),
                                        QStringLiteral("  at 5% of error belongs to the analysed serie")));
            else
                resultline(bylanguage(QStringLiteral("le couple "), QStringLiteral("the couple ")) + couple
                           + bylanguage(QStringLiteral("  à 5% d'erreur n'appartient pas à la série étudiée"),
                                        QStringLiteral("  at 5% of error  doesn't belong to the analysed serie")));
            resultline(QString());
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
            if (!anotherrequest())
                return;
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
