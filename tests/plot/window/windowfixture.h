#pragma once
// The plot window's tests: every state the window reads reset around each
// test, the real Feuille1 instances made by their form makers, the screen
// measured, and recorders in the hooks of the drivers' content so that a
// test sees what a repaint or a click asked for.
#include "messages/result.h"
#include "plot/window/form.h"
#include "plot/window/links.h"
#include "plot/window/state.h"
#include "plot/window/window.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "options/layout.h"
#include "options/plotoptions.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/links.h"
#include "plot/frame/state.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "tests/common/scriptfixture.h"

#include <QStringList>

#include <memory>

namespace windowtest {

using plot::curves::cv;
using plot::frame::pf;
using plot::window::pw;

inline void resetAll()
{
    plot::window::releaseplotwindows();
    surfaces::clearRegistry();
    surfaces::drz = {};
    cv = {};
    pf = {};
    pw = {};
    plot::content::pc = {};
    options::plotopts = {};
    dataset::ds = {};
    shell::shell = {};
    shell::settings = {};
    messages::resfont = {};
    shell::forms = {};
    shell::links = {};
    messages::ops = {};
    messages::msg = {};
    plot::frame::driverlinks = {};
    plot::window::links = {};
}

class WindowTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        resetAll();
        surfaces::drz.nest = std::make_unique<surfaces::nestimg>();
        shell::getscreenmetrics();
        plot::window::registerplotwindows();
        shell::links.timer1 = [](int n) -> ui::Timer * { return n == 1 ? plot::window::maintimer() : nullptr; };
        shell::links.formwindow = [](int n) { return options::formwindow(n); };
        auto &driver = plot::frame::driverlinks;
        driver.lastlin = [this](int &w, int wf, int) { calls << QStringLiteral("lastlin %1 %2").arg(w).arg(wf); };
        driver.editcomments = [this](int, int, int offer, int) { calls << QStringLiteral("comments %1").arg(offer); };
        driver.drawcolorgrid = [this](int w) { calls << QStringLiteral("colorgrid %1").arg(w); };
        driver.progentry = [this](const QString &) { calls << QStringLiteral("progentry"); };
    }

    void TearDown() override
    {
        resetAll();
        ScriptTest::TearDown();
    }

    // The window of graph n, loaded as the wait would load it.
    static plot::window::Feuille1 &window(int n)
    {
        cv.curgraph = n;
        plot::window::Feuille1 *form = plot::window::plotwindow(n);
        form->Load();
        return *form;
    }

    QStringList calls;
};

} // namespace windowtest
