// The seasonal stage with its windows: the model-choice plot of the yearly
// extremes on the plot picture, the model question, the computations and
// the result text in the viewer.
#include "stats/seasonal/stage.h"

#include "stats/seasonal/state.h"
#include "stats/seasonal/coefficients.h"
#include "stats/seasonal/private.h"
#include "stats/seasonal/links.h"
#include "stats/seasonal/viewer.h"

#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "stats/regression/shared.h"
#include "surfaces/surfaces.h"

namespace stats::seasonal {

using messages::msgtext;

namespace {

// Red 255, green 128, blue 192, with red in the low byte.
constexpr long TitleColour = 12615935;
constexpr long LineColour = 3;
// Where each year's segment starts and ends, and the height of the largest.
constexpr float LeftX = 60, RightX = 500, Height = 400;

void choiceplot()
{
    using plot::frame::pf;
    shell::getscreenmetrics();
    const float width = shell::shell.scrwidth, height = shell::shell.scrheight;
    surfaces::drz_cls(PlotPicture, 0);
    regression::bothscalemode(3);
    surfaces::drz_drawwidth(PlotPicture, 0, 1);
    regression::bothscale(0, 0, width, height);
    messages::msgbox(0, msgtext(318), ui::vbInformation, msgtext(319));
    pf.plotheight = height;
    pf.plotwidth = width;
    pf.plotbottom = pf.plotheight - 80;
    const long saved = surfaces::drz_getforecolor(PlotPicture, 0);
    surfaces::drz_forecolor(PlotPicture, 0, TitleColour);
    surfaces::drz_print(PlotPicture, 0, msgtext(1165), 0, 0);
    surfaces::drz_forecolor(PlotPicture, 0, saved);
    const float bottom = pf.plotheight - 80;
    const int years = yearsof(deas.deascount, deas.periodicity);
    for (int y = 1; y <= years; ++y) {
        surfaces::drz_line(PlotPicture, 0, LeftX, float(bottom - deas.yearmin[y] * Height / deas.deasmax), RightX,
                           float(bottom - deas.yearmax[y] * Height / deas.deasmax), 0, 0, LineColour, QString());
    }
}

void showbutton()
{
    ui::CommandButton &button = plot::window::mainplot().Commande1;
    button.setVisible(true);
    button.setEnabled(true);
}

// The wait on the model-choice plot; true when the run must stop.
bool waitchoice()
{
    ui::CommandButton &button = plot::window::mainplot().Commande1;
    button.setEnabled(true);
    surfaces::drz_drawwidth(PlotPicture, 0, 2);
    button.setVisible(true);
    button.setTop(plot::frame::pf.plotbottom);
    button.setLeft(0.8 * shell::shell.scrwidth);
    plot::window::mainplot().Hide();
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    surfaces::showform(1, 0);
    return messages::testflag(2) != 0;
}

// Why the multiplicative model is refused: the period whose value is not
// above 0, and that value.
QString notpositive(std::int32_t period)
{
    const QString number = QString::number(period);
    const QString value = runtime::CStr(deas.series[period]);
    if (shell::french())
        return QStringLiteral("Le modèle multiplicatif prend les logarithmes des valeurs : il demande des valeurs "
                              "supérieures à 0, et la période %1 vaut %2. Choisissez le modèle additif (+).")
            .arg(number, value);
    return QStringLiteral("The multiplicative model takes the logarithms of the values: it needs values above 0, "
                          "and period %1 holds %2. Choose the additive model (+).")
        .arg(number, value);
}

// The model question, asked until it is "+" or "*" and, for "*", every
// value is positive. False when the run must stop.
bool askmodel()
{
    for (;;) {
        QString answer;
        if (messages::askbox(answer, msgtext(320), msgtext(319), QStringLiteral("+"), 0, 0) == ui::Outcome::closed)
            return false;
        if (answer.isEmpty()) {
            if (askyes(msgtext(101), msgtext(98)))
                continue;
            ++messages::ops.opcount;
            messages::abortop();
            return false;
        }
        if (answer != QLatin1String("+") && answer != QLatin1String("*")) {
            messages::msgbox(0, msgtext(278), ui::vbCritical, msgtext(118));
            continue;
        }
        deas.deasmodel = answer;
        // Logarithms need positive values: the multiplicative model is
        // refused before any value is changed, and the model asked again.
        if (answer == QLatin1String("*") && !takelogs()) {
            messages::msgbox(0, notpositive(firstnotpositive()), ui::vbCritical, msgtext(118));
            continue;
        }
        return true;
    }
}

} // namespace

namespace {

// The result pages as the viewer prints them: the two pages of the
// coefficients, then every later page together as the third.
std::array<QString, 3> resultpagesforprint()
{
    std::array<QString, 3> pages;
    for (int page = 1; page <= deas.resultpages.ubound(); ++page)
        pages[std::size_t(std::min(page, 3) - 1)] += deas.resultpages[page];
    return pages;
}

} // namespace

bool seasonalstage(const QString &letter)
{
    yearlyextremes();
    if (deas.deasmax == 0) {
        messages::msgbox(0, msgtext(317), ui::vbInformation, msgtext(98));
        showbutton();
    } else {
        choiceplot();
        if (waitchoice())
            return false;
    }
    if (!askmodel())
        return false;
    coefficients();
    surfaces::drz_cls(PlotPicture, 0);
    ui::Form &form = viewer();
    form.setCaption(msgtext(321));
    deseasonalise();
    viewertext().setText(resulttext(letter));
    links.setdeaspages(resultpagesforprint());
    messages::msgbox(0, msgtext(331), ui::vbInformation, msgtext(37));
    viewertext().setSelLength(0);
    form.Hide();
    surfaces::showform(5, 0);
    return messages::testflag(2) == 0;
}

} // namespace stats::seasonal
