#pragma once
// The base fixture of every test that drives windows through the script
// driver: each test starts with an empty script, and fails when a scripted
// answer failed (no window took it, a control was missing) or when answers
// it queued were never used, since either means the windows did not ask what
// the test expected.
#include "platform/ui/script.h"

#include <QString>
#include <QStringList>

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
    // The prompt window answered: the text typed (nothing for an empty
    // entry), then OK.
    static void reply(const QString &text)
    {
        if (!text.isEmpty())
            answer(QStringLiteral("type Feuille3.Texte2 ") + text);
        answer(QStringLiteral("click Feuille3.Commande1"));
    }
    // Prompt-window answers, one after the other.
    static void replies(const QStringList &texts)
    {
        for (const QString &text : texts)
            reply(text);
    }
    // A message box answered with one of its buttons ("ok", "yes", ...).
    static void box(const char *what) { answer(QStringLiteral("box ") + QString::fromLatin1(what)); }
};

} // namespace testenv
