// Every form that the layout engine fits at its loading, laid out on the
// screen of the run (1024 x 768, and 800 x 600 and 1280 x 1024 through
// QUOREL_TEST_SCREEN): its window is its reference size scaled by the
// screen's width and height, as a person sees it, in whole pixels.
#include "app/wiring.h"

#include "dbimport/browserform.h"
#include "dbimport/criteriaform.h"
#include "grid/feuille8.h"
#include "grid/feuille9.h"
#include "messages/prompt.h"
#include "options/dialog/feuille7.h"
#include "options/layout.h"
#include "platform/ui/screen.h"
#include "platform/ui/script.h"
#include "printing/feuille5.h"
#include "shell/feuille2.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "webservices/feuille12.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <functional>

namespace {

struct FormCase {
    const char *name;
    std::function<ui::Form &()> form;
    double width, height;  // reference twips at 1024 x 768
};

class FormSizes : public ::testing::Test {
protected:
    void SetUp() override { app::wiresubsystems(); }
};

TEST_F(FormSizes, EveryFittedFormIsItsReferenceScaledToTheScreen)
{
    const int sw = int(std::lround(ui::Screen::Width() / ui::Screen::TwipsPerPixelX()));
    const int sh = int(std::lround(ui::Screen::Height() / ui::Screen::TwipsPerPixelY()));
    // Below 800 x 600 the forms keep a fifth more of the screen.
    const double f = sw < 800 || sh < 600 ? 1.2 : 1.0;
    const FormCase cases[] = {
        {"Feuille2", [] () -> ui::Form & { return shell::mainwindow(); }, 11250, 5955},
        {"Feuille4", [] () -> ui::Form & { return dbimport::Feuille4::instance(); }, 9200, 4950},
        {"Feuille5", [] () -> ui::Form & { return printing::viewer(); }, 9600, 6375},
        {"Feuille7", [] () -> ui::Form & { return options::dialog::optionsdialog(); }, 8805, 7440},
        {"Feuille8", [] () -> ui::Form & { return grid::feuille8(); }, 9900, 7320},
        {"Feuille9", [] () -> ui::Form & { return grid::feuille9(); }, 5910, 5220},
        {"Feuille10", [] () -> ui::Form & { return dbimport::Feuille10::instance(); }, 9000, 4875},
    };
    for (const FormCase &row : cases) {
        SCOPED_TRACE(QStringLiteral("%1 on %2x%3").arg(QLatin1String(row.name)).arg(sw).arg(sh).toStdString());
        ui::Form &form = row.form();
        form.Load();
        form.Show(ui::vbModeless);
        QApplication::processEvents();
        // The window's own area, in the screen's pixels (15 twips each).
        EXPECT_NEAR(form.geometry().width(), row.width * f * sw / 1024 / 15, 1);
        EXPECT_NEAR(form.geometry().height(), row.height * f * sh / 768 / 15, 1);
        form.Hide();
    }
}

// The web-services form grows around the controls that lie outside its
// frames, as the layout engine grows any form with frames: at least its
// scaled reference, and still on the screen.
TEST_F(FormSizes, TheWebServicesFormIsAtLeastItsScaledReferenceAndOnTheScreen)
{
    const int sw = int(std::lround(ui::Screen::Width() / ui::Screen::TwipsPerPixelX()));
    const int sh = int(std::lround(ui::Screen::Height() / ui::Screen::TwipsPerPixelY()));
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(sw).arg(sh).toStdString());
    // The main window, loaded first in every run, measures the screen.
    shell::mainwindow().Load();
    ui::Form &form = webservices::feuille12();
    form.Load();
    form.Show(ui::vbModeless);
    QApplication::processEvents();
    EXPECT_GE(form.geometry().width(), std::floor(10155.0 * sw / 1024 / 15));
    EXPECT_GE(form.geometry().height(), std::floor(9690.0 * sh / 768 / 15));
    EXPECT_LE(form.frameGeometry().width(), sw);
    EXPECT_LE(form.frameGeometry().height(), sh);
    form.Hide();
}

// The question window is scaled to the screen once, at its load; the paints
// that follow (a window manager sends many) leave its size alone. Scaled at
// each paint, it grew past what its sizes can hold on a large screen (an
// error box at every paint) and shrank to a strip on a small one.
TEST_F(FormSizes, TheQuestionWindowKeepsItsSizeThroughItsPaints)
{
    const int sw = int(std::lround(ui::Screen::Width() / ui::Screen::TwipsPerPixelX()));
    const int sh = int(std::lround(ui::Screen::Height() / ui::Screen::TwipsPerPixelY()));
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(sw).arg(sh).toStdString());
    ui::Script::instance().reset();
    shell::getscreenmetrics();
    messages::Feuille3 &form = messages::Feuille3::instance();
    form.Load();
    form.Show(ui::vbModeless);
    QApplication::processEvents();
    const QRect first = form.frameGeometry();
    for (int i = 0; i < 6; ++i) {
        form.repaint();
        QApplication::processEvents();
    }
    EXPECT_EQ(form.frameGeometry().size(), first.size());
    // The designed window is two thirds of the reference screen wide.
    EXPECT_GE(first.width(), sw / 2);
    EXPECT_LE(first.width(), sw);
    EXPECT_GE(first.height(), 100);
    EXPECT_LE(first.height(), sh / 2);
    EXPECT_TRUE(ui::Script::instance().failures().isEmpty()) << ui::Script::instance().failures().join(u'\n').toStdString();
    form.Hide();
    ui::Script::instance().reset();
}

} // namespace
