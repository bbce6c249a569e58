#pragma once
// The base fixture of every test that drives windows through the script
// driver: each test starts with an empty script, and fails when a scripted
// answer failed (no window took it, a control was missing) or when answers
// it queued were never used, since either means the windows did not ask what
// the test expected.
#include "platform/ui/script.h"

#include <gtest/gtest.h>

namespace testenv {

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override { ui::Script::instance().reset(); }
    void TearDown() override
    {
        expectScriptClean();
        ui::Script::instance().reset();
    }
    // The checks of TearDown, for a test that looks before it ends.
    static void expectScriptClean()
    {
        ui::Script &script = ui::Script::instance();
        EXPECT_TRUE(script.failures().isEmpty()) << script.failures().join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(script.idle()) << "answers left in the script";
    }
    static void answer(const QString &line) { ui::Script::instance().queue(line); }
};

} // namespace testenv
