#pragma once
// A fixture for the message windows: fresh state of the subsystem, the
// operation flags and the script driver, and the script's failures checked
// at the end of every test.
#include "messages/errors.h"
#include "messages/links.h"
#include "messages/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/script.h"
#include "shell/state.h"
#include "tests/common/scriptfixture.h"

#include <gtest/gtest.h>

class WindowsTest : public testenv::ScriptTest {
protected:
    void SetUp() override { reset(); }
    void TearDown() override
    {
        expectScriptClean();
        messages::Feuille3::instance().Unload();
        messages::feuille13::instance().Unload();
        reset();
    }
    static void reset()
    {
        ui::Script::instance().reset();
        messages::resetstate();
        messages::links = {};
        shell::shell = {};
    }
    static void queue(const QString &line) { ui::Script::instance().queue(line); }
};
