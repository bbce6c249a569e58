#pragma once
// The options dialog loaded as its callers load it: the module word set, the
// tuning tables grown, the form loaded. The form is registered as form 7 by
// the test itself, since the program does not register it yet. Each test
// starts from empty state and a plot of a few curves set by the test.
#include "../common/scriptfixture.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/links.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "options/dialog/dialog.h"
#include "options/dialog/feuille7.h"
#include "options/dialog/links.h"
#include "options/layout.h"
#include "options/plotoptions.h"
#include "platform/companion/printcheck.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "shell/registry.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "surfaces/registry.h"
#include "surfaces/state.h"

#include <QStringList>

namespace dialogtest {

using options::plotopts;
using options::dialog::Feuille7;
using plot::curves::cv;
using plot::frame::pf;

class DialogTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        testenv::ScriptTest::SetUp();
        shell::shell = {};
        shell::forms = {};
        shell::cmds = {};
        messages::ops = {};
        options::lay = {};
        plotopts = {};
        pf = {};
        cv = {};
        plot::window::pw = {};
        plot::content::pc = {};
        dataset::ds = {};
        surfaces::drz.nobackpic.clear();
        surfaces::drz.nosurface.clear();
        companion::printcheck = {};
        options::dialog::links = {};
        options::dialog::links.reshow = [this] { ++reshows; };
        messages::links.barsens = [] { return plotopts.dirword; };
        surfaces::clearRegistry();
        // The main plot picture and the picture of plot window 1, which the
        // plot frames of the information buttons draw on.
        plotpic.setFontSize(8);
        surfaces::registerPicture(11, 0, &plotpic);
        surfaces::registerPicture(191, 1, &windowpic);
        shell::shell.langletter = QStringLiteral("F");
        options::setscreensize(1024, 768);
        setcurves(3);
        cv.curgraph = 1;
    }
    void TearDown() override
    {
        options::dialog::releaseoptionsdialog();
        surfaces::clearRegistry();
        messages::links = {};
        options::dialog::links = {};
        testenv::ScriptTest::TearDown();
    }

    // A plot of n curves with their colour numbers 1..n.
    static void setcurves(int n)
    {
        dataset::ds.ncurves = std::int16_t(n);
        cv.reccolor.redim(0, n);
        for (int c = 1; c <= n; ++c)
            cv.reccolor[c] = std::int16_t(c);
    }

    // Loads the dialog in a mode as its callers do.
    Feuille7 &load(const char *mode = "center")
    {
        shell::shell.modword = QString::fromLatin1(mode);
        Feuille7 &form = options::dialog::optionsdialog();
        surfaces::registerForm(7, 0, &form);
        options::dialog::growoptslots(7);
        form.Load();
        return form;
    }

    // The texts of the boxes the script answered, oldest first.
    static QStringList boxes()
    {
        QStringList texts;
        for (const auto &box : ui::Script::instance().answered())
            texts << box.text;
        return texts;
    }

    static QStringList items(const ui::ListControl &list)
    {
        QStringList texts;
        for (int i = 0; i < list.ListCount(); ++i)
            texts << list.List(i);
        return texts;
    }

    int reshows = 0;
    ui::Form host{QStringLiteral("Feuille1")};
    ui::PictureBox plotpic{&host, QStringLiteral("Picture1")};
    ui::PictureBox windowpic{&host, QStringLiteral("Picture2")};
};

} // namespace dialogtest
