// The fractal options: the command "fractales" and the colour code that the
// renderer receives.
#include "generated/fracoptions.h"

#include "generated/fractals.h"
#include "messages/messages.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "shell/settingskeys.h"
#include "shell/state.h"

namespace generated {

using messages::msgtext;
using plot::frame::pf;

namespace {

bool effectively(const QString &live, const QString &stored, const char *letter)
{
    return shell::optionis(live, stored, QString::fromLatin1(letter)) != 0;
}

QString yesno(bool on)
{
    return on ? QStringLiteral("o") : QStringLiteral("n");
}

} // namespace

std::int16_t fraccolcode()
{
    // Option 5 is tested first and wins: "o" gives 1 whatever option 4 holds. Failing that, "n" in
    // option 4 gives 2, and the rest gives 0. colourcode compares a stored model's code with this
    // one, so the three numbers must keep the same meaning in both places.
    const auto &sh = shell::shell;
    const auto &keys = shell::settings;
    if (effectively(sh.fracopt5, keys.fracopt5key, "o"))
        return 1;
    return effectively(sh.fracopt4, keys.fracopt4key, "n") ? 2 : 0;
}

void fracoptions()
{
    auto &sh = shell::shell;
    const auto &keys = shell::settings;
    sh.modword = QStringLiteral("environdvt");
    shell::getpicext();

    companion::FracSlots values{};
    values[1] = pf.su.fracengine == u"vb" ? 0 : 1;
    values[3] = pf.sc.fracstate == u"o1" || fractalcomplete() ? 1 : 0;
    values[6] = tidymodels();
    values[7] = fr.modelshown < values[6] ? fr.modelshown : 0;
    values[8] = effectively(sh.fracopt3, keys.fracopt3key, "n") ? 0 : 1;
    values[9] = effectively(sh.fracopt4, keys.fracopt4key, "n") ? 0 : 1;
    // Slot 10 runs the other way from slots 8 and 9: "o" goes in as 0, and a 1 that comes back is
    // written as "n". The two conversions have to change together.
    values[10] = effectively(sh.fracopt5, keys.fracopt5key, "o") ? 0 : 1;
    fraclinks().rboxr(fraclangcode(), 1, values);
    for (std::size_t k = 0; k < values.size(); ++k)
        fr.fracdlgopt[int(k)] = values[k];

    QString &ready = plot::window::pw.modelinmem;
    if (values[0] == 1) {
        // Zeroed first, because a number still 0 after nextmodel is read as no model found.
        fr.fracnum = 0;
        nextmodel(values[7]);
        if (fr.fracnum == 0)
            messages::msgbox(0, msgtext(1053), ui::vbExclamation, msgtext(11));
        else
            ready = QStringLiteral("o");
    } else if (values[3] == 0) {
        ready.clear();
    } else {
        ready = QStringLiteral("o");
    }

    if (values[0] == 1)
        pf.sc.fracstate = QStringLiteral("o3");
    pf.su.fracengine = values[1] == 1 ? QStringLiteral("delfi") : QStringLiteral("vb");
    fr.fracflag2 = yesno(values[2] == 1);
    // A slot 3 other than 1 keeps "o2" and "o3", so the "o3" set just above for a picked model
    // survives; slot 3 at 1 replaces it by "o1".
    if (values[3] == 1)
        pf.sc.fracstate = QStringLiteral("o1");
    else if (pf.sc.fracstate != u"o2" && pf.sc.fracstate != u"o3")
        pf.sc.fracstate = QStringLiteral("n");
    fr.fracflag4 = yesno(values[4] != 0);
    fr.fraciter = values[5];
    sh.fracopt3 = yesno(values[8] == 1);
    sh.fracopt4 = yesno(values[9] == 1);
    sh.fracopt5 = values[10] == 1 ? QStringLiteral("n") : QStringLiteral("o");
}

} // namespace generated
