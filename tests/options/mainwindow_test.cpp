// The main window laid out on the screen of the run: its saved picture shows
// the whole menu bar and toolbar inside the window.
#include "options/layout.h"
#include "shell/state.h"

#include "shell/feuille2.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/toolbar.h"
#include "platform/ui/screen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>

#include <cmath>

namespace {

using options::lay;

// Each test starts with empty layout tables and no forms, gives the shell the screen's size in
// pixels and the layout functions as hooks, then loads, shows and measures the main window.
struct MainWindowLayout : ::testing::Test {
    void SetUp() override
    {
        lay = {};
        shell::forms = {};
        // Screen sizes come in twips: at 15 twips per pixel a width of 15360 is 1024 pixels. The
        // quotient is rounded before it is narrowed to 16 bits, so a result just below a whole
        // number does not lose a pixel.
        shell::shell.scrwidth = std::int16_t(std::lround(ui::Screen::Width() / ui::Screen::TwipsPerPixelX()));
        shell::shell.scrheight = std::int16_t(std::lround(ui::Screen::Height() / ui::Screen::TwipsPerPixelY()));
        shell::links.inifdim = [](int n) { options::inifdim(n); };
        shell::links.fitform = [](ui::Form &form, int mode) { options::fitform(form, mode); };
        shell::links.tagform = [](ui::Form &form, int n) { options::tagform(form, n); };
        shell::links.colorform = [](ui::Form &form) { options::colorform(form); };
    }
    void TearDown() override
    {
        // The window goes while the hooks are still set, so a layout call made during its release
        // would find its target.
        shell::releasemainwindow();
        shell::links = {};
    }
};

// The right edge of the last visible top-level menu, in the menu bar's pixels.
int menusRight(QMenuBar &bar)
{
    // Stays 0 when the bar shows no menu. QRect::right() is left + width - 1, the last pixel
    // covered, hence the test's comparison with width - 1.
    int right = 0;
    for (QAction *action : bar.actions()) {
        if (action->isVisible())
            right = std::max(right, bar.actionGeometry(action).right());
    }
    return right;
}

TEST_F(MainWindowLayout, WholeMenuBarAndToolbarInsideTheWindow)
{
    const QString screen = QStringLiteral("%1x%2").arg(shell::shell.scrwidth).arg(shell::shell.scrheight);
    SCOPED_TRACE(screen.toStdString());
    shell::Feuille2 &window = shell::mainwindow();
    window.Load();
    window.Show(ui::vbModeless);
    // Delivers the pending show and layout events before positions are read.
    QApplication::processEvents();

    const QImage picture = window.grab().toImage();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("mainwindow_%1.png").arg(screen));
    ASSERT_TRUE(picture.save(path));
    // The file is read back, so the checks measure the picture as written to disk; the screen size
    // in its name keeps runs on different screens apart.
    const QImage saved(path);
    ASSERT_EQ(saved.size(), window.size());

    QMenuBar &bar = *window.menuBar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_LE(bar.geometry().right(), saved.width() - 1);
    EXPECT_LE(menusRight(bar), bar.width() - 1) << "the last menu is cut off";
    EXPECT_GE(bar.actionGeometry(bar.actions().front()).top(), 0);

    QWidget *toolbar = window.maintoolbar.widget();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_TRUE(toolbar->isVisible());
    // The toolbar's own coordinates start at 0,0, so its corner is mapped into the window before
    // it is compared with the picture.
    const QRect inWindow(toolbar->mapTo(&window, QPoint(0, 0)), toolbar->size());
    EXPECT_TRUE(saved.rect().contains(inWindow))
        << "toolbar at " << inWindow.x() << "," << inWindow.y() << " " << inWindow.width() << "x"
        << inWindow.height() << " in a picture of " << saved.width() << "x" << saved.height();
    EXPECT_LE(toolbar->childrenRect().right(), toolbar->width() - 1) << "toolbar buttons cut off";
}

// The main window's reference width, 11250 twips (750 pixels) at 1024 x 768,
// scaled with the screen's width: 586 pixels at 800 x 600, 937 at
// 1280 x 1024; its picture spans it under the toolbar.
TEST_F(MainWindowLayout, PictureFollowsTheScreensWidth)
{
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(shell::shell.scrwidth).arg(shell::shell.scrheight).toStdString());
    shell::Feuille2 &window = shell::mainwindow();
    window.Load();
    window.Show(ui::vbModeless);
    QApplication::processEvents();

    // At 1280 this is 937.5, which no whole pixel width can equal; the tolerance of 1 accepts 937
    // and 938.
    const double expected = 750.0 * shell::shell.scrwidth / 1024;
    EXPECT_NEAR(window.width(), expected, 1);
    ASSERT_NE(window.Image1.widget(), nullptr);
    EXPECT_NEAR(window.Image1.widget()->width(), expected, 1);
}

} // namespace
