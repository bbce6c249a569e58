// The three buttons at the foot of the options dialog. OK takes what the
// user chose: in mode "center" the settings of the plot about to be drawn,
// in modes "center" and "preglage" the graduation tuning (tuning.cpp), in
// mode "presolution" only an acknowledgement; close and cancel hide the
// dialog and, under "center", stop the plot that showed it.
#include "options/dialog/dialog.h"
#include "dataset/state.h"
#include "options/dialog/feuille7.h"
#include "options/dialog/flags.h"
#include "options/dialog/links.h"
#include "options/layout.h"
#include "options/plotoptions.h"
#include "platform/ui/dialogs.h"

#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "plot/content/content.h"
#include "plot/curves/curves.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "plot/frame/surface.h"
#include "plot/window/state.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "shell/utils.h"

#include <algorithm>
#include <functional>

namespace options::dialog {

using plot::curves::cv;
using plot::frame::pf;

namespace plain {

void selcurves(std::int16_t &first, std::int16_t &last)
{
    if (first == 0 && last == 0) {
        first = 1;
        last = dataset::ds.ncurves;
    }
    plot::content::ContentState &p = plot::content::pc;
    p.curvesel.redim(0, dataset::ds.ncurves);
    p.nselcurves = 0;
    const int to = last == 0 ? first : last;
    for (int c = std::max<int>(1, first); c <= std::min<int>(to, dataset::ds.ncurves); ++c) {
        p.curvesel[c] = 1;
        ++p.nselcurves;
    }
}

void reshow()
{
    optionsdialog().Hide();
    options::showoptions(1);
}

} // namespace plain

// --- OK ------------------------------------------------------------------------------

void Feuille7::Commande1_Click()
{
    const QString m = mode();
    if (m == u"presolution") {
        step([] { messages::msgbox(0, messages::msgtext(406), ui::vbInformation, messages::msgtext(37)); });
        ++messages::ops.opcount;
        Hide();
        return;
    }
    if (m != u"center" && m != u"preglage")
        return;
    if (incenter())
        centersettings();
    Next next = Next::Go;
    step([&] { next = tuningpass(); });
    if (next == Next::End)
        return;
    if (next != Next::ModeEnding)
        closingstep();
    modeending();
}

// The settings of the plot about to be drawn, each step on its own.
void Feuille7::centersettings()
{
    PlotOptions &po = plotopts;
    step([&] { po.winbackpic[cv.curgraph] = shell::cmds.backpicfile; });
    step([] { plot::frame::setupsurface(); });
    const bool printing = plot::frame::printwanted();
    if (printing) {
        step([&] {
            if (densityok(ListeModifiable3, QStringLiteral(" : densité courbes/curves density"))
                && densityon[2] == u"cur")
                pf.prncurvewidth = runtime::CInt(ListeModifiable3.Text());
        });
        step([&] {
            if (densityok(ListeModifiable4, QStringLiteral(" : densité axes/axes density"))
                && densityon[1] == u"ax")
                pf.prnaxiswidth = runtime::CInt(ListeModifiable4.Text());
        });
        step([] { plot::frame::checkwidth(); });
    }
    step([&] {
        if (Liste1.ListIndex() < 0 && options::thicklines())
            po.fillpattern = QStringLiteral("plein");
    });
    step([&] {
        if (ListeModifiable2.ListIndex() < 0)
            pf.sc.thickness = 2;
    });
    step([&] {
        if (options::curvefilter())
            links.selcurves(firstcurve, lastcurve);
    });
    step([&] { nameintersp(*this); });
}

// A printed-line density that is not a number sends the user back to the
// dialog; the density is then left as it was.
bool Feuille7::densityok(ui::ComboBox &box, const QString &what)
{
    if (numerictext(box.Text()))
        return true;
    messages::msgbox(0, messages::msgtext(407) + what, ui::vbExclamation, QStringLiteral("message"));
    reshow();
    return false;
}

// Hides the dialog once the tuning is taken and keeps the plot type for the
// next load.
void Feuille7::closingstep()
{
    step([this] { Hide(); });
    step([this] { rememberplotkind(*this); });
    ++messages::ops.opcount;
}

void Feuille7::modeending()
{
    if (inpreglage()) {
        step([this] { Hide(); });
        ++messages::ops.opcount;
        return;
    }
    if (!incenter())
        return;
    step([] {
        if (options::stacked())
            plot::content::buildcumul();
    });
    step([] {
        if (plot::frame::cumulative())
            plot::curves::runningtotals();
    });
    step([this] { Hide(); });
    ++messages::ops.opcount;
    // The end of the plot window's wait, which the full pass ends with.
    pf.plotdone = -1;
}

// --- close and cancel ------------------------------------------------------------------

void Feuille7::Commande2_Click()
{
    Hide();
    ++messages::ops.opcount;
    if (!incenter())
        return;
    messages::markcancelled();
    pf.plotdone = -1;
    shell::shell.chain.clear();
}

void Feuille7::Commande3_Click()
{
    Hide();
    ++messages::ops.opcount;
    if (!incenter())
        return;
    pf.su.answer = QStringLiteral("annul");
    shell::shell.chain.clear();
    restoreplotopts();
    step([] { plot::frame::setupsurface(); });
    messages::markcancelled();
}

// A double click in the pattern list closes the dialog.
void Feuille7::Liste1_DblClick()
{
    Commande2_Click();
}

} // namespace options::dialog
