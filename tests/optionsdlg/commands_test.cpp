// The commands "reglage" and "resolution": the options dialog loaded through
// the drawing layer, shown modally and answered by script, and unloaded at
// the end.
#include "dialogfixture.h"
#include "shell/state.h"

#include "options/dialog/state.h"

#include "shell/links.h"
#include "shell/settingskeys.h"
#include "surfaces/links.h"
#include "surfaces/surfaces.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace dialogtest {
namespace {

// Each test hands over its whole list of answers first and then calls one command. The command
// comes back only when the modal dialog is gone, so the checks read what it left in the shared
// state.
class CommandsTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        shell::settings = {};
        options::dialog::tunings = {};
        surfaces::drz.margins = {};
        // Form 7 as the program registers it, and the registry's way to
        // unload it.
        surfaces::registerForm(7, 0, &options::dialog::optionsdialog());
        // Calls from the surfaces and shell layers reach the dialog through these hooks. TearDown
        // empties both link tables, so that no hook outlives its test.
        surfaces::links.growoptslots = [](int code) { options::dialog::growoptslots(code); };
        shell::links.formwindow = [](int n) { return options::formwindow(n); };
        dataset::ds.tuningpath = dir.filePath(QStringLiteral("set5"));
    }
    void TearDown() override
    {
        surfaces::links = {};
        shell::links = {};
        shell::settings = {};
        DialogTest::TearDown();
    }
    static bool unloaded() { return shell::forms.formstate[7][0] == u"unloaded"; }
    void run(const std::function<void()> &command, const QStringList &answers)
    {
        // Queued before the command starts, because the test gets no control back while the dialog
        // is open.
        for (const QString &a : answers)
            answer(a);
        command();
        EXPECT_TRUE(ui::Script::instance().idle());
    }
    QTemporaryDir dir;
};

TEST_F(CommandsTest, SettingsTakeOneTuningAndUnloadTheDialog)
{
    // SetUp does not run between the passes, so the row count goes from 1 to 2 and the second pass
    // also shows that the dialog opens again after being unloaded.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        run(options::dialog::showsettings,
            {QStringLiteral("box ok"), QStringLiteral("click Feuille7.Coche1"), QStringLiteral("click Feuille7.Coche5"),
             QStringLiteral("choose Feuille7.ListeModifiable1 1"), QStringLiteral("click Feuille7.Commande1")});
        EXPECT_EQ(shell::shell.modword, QStringLiteral("preglage"));
        EXPECT_EQ(plotopts.gradrows, pass) << "one row each opening";
        // A click toggles its box, so the 1 found in row 2 also means that the second opening
        // began with the box unticked.
        EXPECT_EQ(plotopts.gradaxes[pass][1], 1);
        EXPECT_EQ(plotopts.graddirs[pass][1], 1);
        EXPECT_FLOAT_EQ(surfaces::drz.margins[1][2], float(pass));
        EXPECT_EQ(dataset::ds.tuningchanged, 1);
        EXPECT_EQ(options::dialog::tunings.tuningpending, 1);
        EXPECT_TRUE(unloaded());
        EXPECT_FALSE(messages::cancelled());
    }
}

TEST_F(CommandsTest, SettingsCancelledInTheConfirmation)
{
    // No click follows the refusal: the command must end without waiting for an answer in the
    // dialog.
    run(options::dialog::showsettings, {QStringLiteral("box cancel")});
    EXPECT_TRUE(unloaded());
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(plotopts.gradrows, 1) << "the row was added all the same";
}

TEST_F(CommandsTest, SettingsCloseIsTheDefaultButton)
{
    // Each flag starts at the opposite of what is expected, so the test fails if the handler never
    // runs.
    bool closedefault = false, okdefault = true, others = true;
    ui::Script::instance().queue(QStringLiteral("box ok"));
    // The state of the dialog as it is shown, read by the first action.
    Feuille7 &form = options::dialog::optionsdialog();
    // This takes the place of the box's own action. The buttons have to be read here, while the
    // dialog is up, as it is already unloaded when run() returns.
    form.Coche1.Click = [&] {
        closedefault = form.Commande2.Default();
        okdefault = form.Commande1.Default();
        others = form.Option4.Enabled() || form.Liste1.Enabled() || form.Cadre1.Enabled();
    };
    run(options::dialog::showsettings, {QStringLiteral("click Feuille7.Coche1"), QStringLiteral("click Feuille7.Commande2")});
    EXPECT_TRUE(closedefault);
    EXPECT_FALSE(okdefault);
    EXPECT_FALSE(others) << "plot types, patterns and resolution disabled";
    EXPECT_EQ(dataset::ds.tuningchanged, 0);
    EXPECT_TRUE(unloaded());
}

TEST_F(CommandsTest, ResolutionShowsTheMeasuredResolution)
{
    options::setscreensize(1024, 768);
    shell::shell.cmdword = QStringLiteral("resolution");
    // One box comes before the dialog and one after the click on Commande1, hence the two texts
    // checked below.
    run(options::dialog::showresolution,
        {QStringLiteral("box ok"), QStringLiteral("click Feuille7.Commande1"), QStringLiteral("box ok")});
    // Fatal, because the next lines index both entries.
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_TRUE(boxes()[0].startsWith(QStringLiteral("le programme s'adapte automatiquement")));
    EXPECT_EQ(boxes()[1], messages::msgtext(406));
    EXPECT_EQ(shell::shell.scrwidth, 1024) << "the measured width is kept";
    EXPECT_TRUE(shell::shell.cmdword.isEmpty());
    EXPECT_EQ(shell::shell.modword, QStringLiteral("presolution"));
    EXPECT_EQ(plotopts.gradrows, 0) << "no tuning row in this mode";
    EXPECT_TRUE(unloaded());
}

} // namespace
} // namespace dialogtest
