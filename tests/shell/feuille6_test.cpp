// The about window: its first showing prints the fixed-indent text in the
// design layout, a second showing does so again, a resize by the border
// snaps the window back and prints the text centred, and a dialog that only
// loads the form prints nothing.
#include "shellfixture.h"

#include "shell/feuille6.h"
#include "shell/registry.h"

namespace {

using namespace shell;

// The about window is shown, resized or merely loaded, and the text printed on its Image1 is
// compared with the layout expected. For a full showing the script writes that text to a file,
// which the fixture reads back and deletes; the other tests read the printed lines from the form.
// The global forms and aboutpass are cleared before each test and the window is released after it.
class AboutBox : public ShellFilesTest {
protected:
    void SetUp() override
    {
        ShellFilesTest::SetUp();
        forms = {};
        aboutpass = 0;
    }
    void TearDown() override
    {
        releaseaboutwindow();
        ShellFilesTest::TearDown();
    }
    QStringList shownText()
    {
        const QString file = settingsDir_.filePath(QStringLiteral("about.txt"));
        QFile printed(file);
        if (!printed.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        const QStringList lines = QString::fromUtf8(printed.readAll()).split(u'\n');
        printed.close();
        // Deleting the file makes sure the second showing cannot pass on the text of the first.
        printed.remove();
        return lines;
    }
    void showAndRead()
    {
        // The steps run in this order: wait for the window, save its text, then click the button.
        // All are queued before showabout, since the text is read as soon as it returns.
        queue(QStringLiteral("wait Feuille6"));
        queue(QStringLiteral("text Feuille6.Image1 ") + settingsDir_.filePath(QStringLiteral("about.txt")));
        queue(QStringLiteral("click Feuille6.Commande1"));
        showabout();
    }
};

TEST_F(AboutBox, EachShowingStartsWithTheFixedIndentText)
{
    shell::shell.userdir = QStringLiteral("c:\\appdata\\local\\Vemo-Quorel_c3.1.2\\");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        showAndRead();
        const QStringList lines = shownText();
        // Line index 8 is read below, so at least nine lines are required first.
        ASSERT_GE(lines.size(), 9) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines[1], QString(39, u' ') + QLatin1String("Messages libraries : internal"));
        EXPECT_EQ(lines[3], QString(35, u' ') + shell::shell.userdir);
        EXPECT_EQ(lines[8], QStringLiteral("  ") + QLatin1String("Vemo-Quorel is provided as is, without warranty of any kind."));
        // Each showing must leave the pass count at 0 and the form unloaded, so that the next
        // starts like the first.
        EXPECT_EQ(aboutpass, 0);
        EXPECT_FALSE(aboutwindow().Loaded());
    }
}

TEST_F(AboutBox, ResizeSnapsBackAndCentresTheText)
{
    queue(QStringLiteral("wait Feuille6"));
    ui::Script::instance().queue(QStringLiteral("idle"));
    Feuille6 &about = aboutwindow();
    shell::shell.modword = QStringLiteral("àpropos");
    about.Load();
    about.Show(ui::vbModeless);
    // A modeless Show returns at once, so the script has to run to its end before the window is
    // measured.
    ASSERT_TRUE(ui::Script::instance().waitUntilDone());
    const double width = about.Width();
    about.setWidth(width + 1500);
    // The 1500 added must be taken back, to within 15 of the earlier width.
    EXPECT_NEAR(about.Width(), width, 15);
    const QStringList lines = about.Image1.printedTexts();
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].isEmpty());
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].endsWith(QLatin1String("last update 10/01/2023")));
    // No l may stand in columns 0 to 10, so "last" starts at column 11 or later, after the room
    // left by centring.
    EXPECT_GT(lines[2].indexOf(u'l'), 10);
    about.Hide();
}

TEST_F(AboutBox, LoadedForADialogPrintsNothing)
{
    shell::shell.modword = QStringLiteral("fcolor");
    Feuille6 &about = aboutwindow();
    about.Load();
    // The form is loaded but not shown, and modword is not the about word; even a resize must then
    // print nothing.
    about.setWidth(about.Width() + 600);
    EXPECT_TRUE(about.Image1.printedTexts().isEmpty());
    EXPECT_EQ(aboutpass, 0);
}

} // namespace
