#pragma once
// The base fixture of the tests that run one of the program's commands
// through its windows: the state the commands share is reset around each
// test, the main plot window exists, the language is English, and the
// settings live in the test's own folder, whose path is the data folder of
// key 0 where the file dialogs open.
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/diagnostics.h"
#include "shell/state.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "tests/common/scriptfixture.h"
#include "tests/common/settingsfile.h"

#include <QTemporaryDir>

namespace testenv {

class ProgramStateTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        messages::resetstate();
        dataset::ds = {};
        dataset::choice = {};
        plot::frame::pf = {};
        plot::curves::cv = {};
        plot::window::pw = {};
        // The main plot window made and registered, so that its picture is
        // surface 11 as in the program.
        plot::window::mainplot();
        shell::shell.langletter = QStringLiteral("U");
        shell::shell.modword.clear();
        // Each test is a run of its own: the report channels start afresh
        // rather than appending to what earlier tests wrote.
        shell::diag = {};
        shell::initdiag();
        settingsfile.use(dir.filePath(QStringLiteral("settings")));
        companion::writeKey(0, 0, dir.path());
    }
    void TearDown() override
    {
        ScriptTest::TearDown();
        dataset::closefile(0);
        files::Reset();
        messages::Feuille3::instance().Unload();
        // Before the application object ends, not at the program's exit.
        plot::window::releaseplotwindows();
        dataset::ds = {};
        messages::resetstate();
        settingsfile.restore();
    }

    QTemporaryDir dir;
    SettingsFile settingsfile;
};

} // namespace testenv
