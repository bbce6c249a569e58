// The main window's toolbar actions on the window itself (not loaded, so no
// layout pass moves the toolbar behind the test's back): the width
// exchanges, the picture under the toolbar, single buttons shown or hidden,
// and the fractal button without and with the fractal companion's marker.
#include "platform/runtime/vberror.h"
#include "shell/feuille2.h"
#include "shell/links.h"
#include "shell/state.h"
#include "shell/toolbar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ToolbarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::links = {};
        shell::shell.sysdir = QDir::toNativeSeparators(dir.path() + QStringLiteral("/"));
    }
    void TearDown() override
    {
        shell::releasemainwindow();
        shell::links = {};
        shell::shell = {};
    }
    shell::Feuille2 &window() { return shell::mainwindow(); }
    ui::Toolbar &toolbar() { return window().maintoolbar; }
    void installmarker()
    {
        QFile marker(dir.filePath(QStringLiteral("korvin6b.dll")));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write("marker");
    }
    QTemporaryDir dir;
};

TEST_F(ToolbarTest, SetwidthWidensTheWindowOrNarrowsTheToolbar)
{
    struct Row {
        double window, toolbar, expectwindow, expecttoolbar;
    } rows[] = {
        // A toolbar wider than the window widens the window by a tenth more
        // and stays as it was.
        {8000, 9000, 9900, 9000},
        // A window wider than the toolbar gives the toolbar its width.
        {10000, 9000, 10000, 10000},
        // The main window laid out for 800 x 600 (11250 x 800 / 1024 twips)
        // and 1280 x 1024: a toolbar of the window's whole pixels, a part of
        // a pixel wider, does not widen it.
        {8789.0625, 8790, 8789.0625, 8789.0625},
        {14062.5, 14070, 14062.5, 14062.5},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.window);
        window().setWidth(row.window);
        toolbar().setWidth(row.toolbar);
        shell::majtoolbar(QStringLiteral("setwidth"));
        EXPECT_NEAR(window().Width(), row.expectwindow, 15);
        EXPECT_NEAR(toolbar().Width(), row.expecttoolbar, 15);
    }
}

TEST_F(ToolbarTest, ResizeGivesTheToolbarTheInnerWidth)
{
    window().setWidth(9000);
    toolbar().setWidth(3000);
    shell::majtoolbar(QStringLiteral("resize"));
    EXPECT_NEAR(toolbar().Width(), window().innerWidth(), 15);
}

TEST_F(ToolbarTest, Setf2PlacesThePictureUnderTheToolbar)
{
    toolbar().setHeight(600);
    window().setHeight(5000 + (window().Height() - window().innerHeight()));
    const double inner = window().innerHeight();
    shell::majtoolbar(QStringLiteral("setf2"));
    EXPECT_NEAR(window().Image1.Top(), 600, 15);
    EXPECT_NEAR(window().Image1.Height(), inner - 600, 15);
}

TEST_F(ToolbarTest, F2loadStretchesThePictureOverTheWindowWidth)
{
    window().Image1.setStretch(false);
    window().Image1.setLeft(700);
    toolbar().setHeight(600);
    shell::fitf2image(QStringLiteral("f2load"));
    EXPECT_TRUE(window().Image1.Stretch());
    EXPECT_EQ(window().Image1.Left(), 0);
    EXPECT_NEAR(window().Image1.Top(), 600, 15);
    EXPECT_NEAR(window().Image1.Width(), window().Width(), 15);
    // Any other word leaves the picture alone.
    window().Image1.setLeft(700);
    shell::fitf2image(QStringLiteral("resize"));
    EXPECT_NEAR(window().Image1.Left(), 700, 15);
}

TEST_F(ToolbarTest, ShowtoolbtnActsOnFormTwoAndIgnoresMissingButtons)
{
    shell::showtoolbtn(2, 4, 0);
    EXPECT_FALSE(toolbar().Buttons(4).Visible());
    shell::showtoolbtn(2, 4, 1);
    EXPECT_TRUE(toolbar().Buttons(4).Visible());
    // Another form: nothing changes.
    shell::showtoolbtn(3, 4, 0);
    EXPECT_TRUE(toolbar().Buttons(4).Visible());
    // A button past the toolbar's: nothing changes, nothing is raised.
    EXPECT_NO_THROW(shell::showtoolbtn(2, 40, 0));
    for (int n = 1; n <= toolbar().ButtonCount(); ++n)
        EXPECT_TRUE(toolbar().Buttons(n).Visible()) << n;
}

TEST_F(ToolbarTest, InitDisablesTheFractalButtonWithoutItsCompanion)
{
    shell::shell.langletter = QStringLiteral("F");
    toolbar().Buttons(10).setVisible(false);
    toolbar().Buttons(13).setVisible(false);
    shell::majtoolbar(QStringLiteral("init"));
    EXPECT_FALSE(toolbar().Buttons(13).Enabled());
    EXPECT_TRUE(toolbar().Buttons(10).Visible());
    // The language button of the language in force.
    EXPECT_TRUE(toolbar().Buttons(13).Visible());
    EXPECT_FALSE(toolbar().Buttons(11).Visible());
    EXPECT_FALSE(shell::fractallibpresent());

    shell::releasemainwindow();
    installmarker();
    shell::majtoolbar(QStringLiteral("init"));
    EXPECT_TRUE(shell::fractallibpresent());
    EXPECT_TRUE(toolbar().Buttons(13).Enabled());
}

TEST_F(ToolbarTest, OtherWordsChangeNothing)
{
    window().setWidth(8000);
    toolbar().setWidth(9000);
    for (const char *word : {"flags", "refresh", ""}) {
        SCOPED_TRACE(word);
        shell::majtoolbar(QString::fromLatin1(word));
        EXPECT_NEAR(window().Width(), 8000, 15);
        EXPECT_NEAR(toolbar().Width(), 9000, 15);
        EXPECT_TRUE(toolbar().Buttons(13).Enabled());
    }
}

} // namespace
