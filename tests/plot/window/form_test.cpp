// The plot window's instances and their set-up: sizes in twips and the frame
// offset on the screen of the run (QUOREL_TEST_SCREEN gives others), the
// captions that only the main window changes, the load states, the timer of
// the main window, and the answers to a close of a plot window.
#include "plot/frame/state.h"
#include "tests/plot/window/windowfixture.h"
#include "tests/common/screenrow.h"

#include "messages/msgtext.h"
#include "messages/result.h"
#include "platform/runtime/convert.h"
#include "platform/ui/screen.h"
#include "platform/ui/script.h"

#include <gtest/gtest.h>

namespace windowtest {
namespace {

using plot::window::Feuille1;
using plot::window::mainplot;

struct ScreenRow {
    int width, height;
    double windowW, windowH, offset;
    double mainW, mainH, buttonW;
};

// The windows of the graphs are asked 50 twips wider than the main window,
// but they are maximised: each takes the screen's whole area, as the main
// window does, and no more.
const ScreenRow screens[] = {
    {1024, 768, 15360, 11520, 1110, 15360, 11520, 1536},
    {800, 600, 12000, 9000, 742.1875, 12000, 9000, 1200},
    {640, 480, 9600, 7200, 643.75, 9600, 7200, 960},
};

class PlotWindowForm : public WindowTest {};

TEST_F(PlotWindowForm, ExtraWindowTakesItsSizeAndFrameOffsetFromTheScreen)
{
    const ScreenRow *row = testenv::rowofscreen(screens);
    ASSERT_NE(row, nullptr) << "no expected sizes for " << shell::shell.scrwidth << "x" << shell::shell.scrheight;
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(row->width).arg(row->height).toStdString());

    Feuille1 &w = window(3);

    EXPECT_NEAR(w.Width(), row->windowW, 0.01);
    EXPECT_NEAR(w.Height(), row->windowH, 0.01);
    EXPECT_EQ(pw.winready[3], QStringLiteral("o"));
    EXPECT_EQ(pw.winyfactor[3], 1.0f);
    // The frame of graph 3 stands the offset above the bottom of its picture.
    const surfaces::nestimg &frames = *surfaces::drz.nest;
    EXPECT_EQ(frames.curtarget(), 3);
    EXPECT_NEAR(surfaces::drz_getscaleheight(191, 3) - frames.top_position(), row->offset, 0.01);
    EXPECT_EQ(shell::forms.formstate[1][3], QStringLiteral("loaded"));
}

// The read-out box of a model picture, placed on the window's own scale
// (twips), is a third of the picture wide and centred on it once the
// picture takes a scale of its pixels.
TEST_F(PlotWindowForm, AModelPictureCentresItsReadOutBoxOnAThirdOfThePicture)
{
    dataset::ds.modelplot = QStringLiteral("O");
    Feuille1 &w = window(3);
    const float pixels = surfaces::convxy(1, runtime::CInt(w.Image1.Width()), 0, QStringLiteral("x"));
    surfaces::drz_scalewidth(191, 3, pixels);
    const surfaces::nestimg &frames = *surfaces::drz.nest;
    EXPECT_NEAR(frames.width(), pixels / 3, 0.5);
    EXPECT_NEAR(frames.left_position(), pixels / 3, 0.5);
    // The plot sets the same scale again later: the box stays on the
    // picture, where the read-out prints.
    surfaces::drz_scalewidth(191, 3, pixels);
    EXPECT_NEAR(frames.left_position(), pixels / 3, 0.5);
    dataset::ds.modelplot.clear();
}

TEST_F(PlotWindowForm, MainWindowFittedToTheScreenOnceAsked)
{
    const ScreenRow *row = testenv::rowofscreen(screens);
    ASSERT_NE(row, nullptr);
    plot::frame::pf.plotresize = QStringLiteral("o");

    Feuille1 &main = mainplot();
    main.Load();

    EXPECT_NEAR(main.Width(), row->mainW, 0.01);
    EXPECT_NEAR(main.Height(), row->mainH, 0.01);
    EXPECT_NEAR(main.Commande1.Width(), row->buttonW, 0.01);
    EXPECT_EQ(plot::frame::pf.plotresize, QStringLiteral("n"));
    EXPECT_EQ(pw.winsized, 1);
    // Its timer is stopped for good.
    EXPECT_EQ(main.Timer1.Interval(), 0);
    EXPECT_EQ(shell::forms.formstate[1][0], QStringLiteral("loaded"));
}

TEST_F(PlotWindowForm, OnlyTheMainWindowTakesTheProgramCaptionAndOk)
{
    Feuille1 &w = window(1);

    EXPECT_EQ(w.Caption(), QStringLiteral("Quorel : graphique"));
    EXPECT_EQ(w.Commande1.Caption(), QStringLiteral("Command1"));
    EXPECT_EQ(w.Timer1.Interval(), 1000);
    EXPECT_FALSE(w.Timer1.Enabled());
    Feuille1 &main = mainplot();
    EXPECT_EQ(main.Caption(), messages::msgtext(929));
    EXPECT_EQ(main.Commande1.Caption(), QStringLiteral("ok"));
}

TEST_F(PlotWindowForm, ColorCommandStopsTheSetUpAfterTheCaptions)
{
    shell::shell.modword = QStringLiteral("color");
    plot::frame::pf.plotresize = QStringLiteral("n");

    mainplot().Load();

    EXPECT_EQ(mainplot().Commande1.Caption(), QStringLiteral("ok"));
    EXPECT_EQ(pw.winsized, 0);
}

TEST_F(PlotWindowForm, ASecondSetUpOfALoadedInstanceDoesNothing)
{
    Feuille1 &w = window(2);
    // A maximised window keeps the screen's size: a normal one takes this.
    w.setWindowState(ui::vbNormal);
    w.setWidth(3000);

    plot::window::initplotwin(w, 191, 2);

    EXPECT_NEAR(w.Width(), 3000, 0.01);
}

TEST_F(PlotWindowForm, NewGraphTakesThePlotFontAndHidesItsLabel)
{
    messages::resfont.plotfont = QStringLiteral("Courier New");
    messages::resfont.plotfontsize = 11;
    messages::resfont.plotfontbold = 1;
    cv.newgraph = QStringLiteral("o");

    Feuille1 &w = window(4);

    EXPECT_EQ(w.Image1.FontSize(), 11);
    EXPECT_TRUE(w.Image1.FontBold());
    EXPECT_FALSE(w.Label1.Visible());
    EXPECT_EQ(surfaces::drz.nest->curfontsize(), 11);
    EXPECT_EQ(cv.newgraph, QStringLiteral("n"));
}

// The answers to a close of a plot window: the window unloads in every
// case, and the main window takes its size again at the next plot.
TEST_F(PlotWindowForm, CloseAnswers)
{
    struct Row {
        const char *name;
        int unloadMode;
        QStringList script;
        bool cancelled;
        QString pkeymode;
    };
    const Row rows[] = {
        {"close box, No to 405", ui::vbFormControlMenu, {QStringLiteral("box no")}, true, {}},
        {"unloaded by the program", ui::vbFormCode, {}, false, {}},
        {"session end declined", ui::vbAppWindows,
         {QStringLiteral("box no"), QStringLiteral("click Feuille1.Commande1")}, false, QStringLiteral("ena")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        messages::ops.cancelflag.clear();
        plot::frame::pf.pkeymode.clear();
        Feuille1 &w = window(1);
        pw.winsized = 1;
        for (const QString &line : row.script)
            answer(line);

        EXPECT_TRUE(w.unloadWith(row.unloadMode));

        EXPECT_FALSE(w.Loaded());
        EXPECT_EQ(pw.winsized, 0);
        EXPECT_EQ(messages::cancelled(), row.cancelled);
        EXPECT_EQ(plot::frame::pf.pkeymode, row.pkeymode);
        EXPECT_FALSE(mainplot().Visible());
        expectScriptClean();
    }
    // The 405 box asked the question of a close by the user.
    ASSERT_FALSE(ui::Script::instance().answered().empty());
    EXPECT_EQ(ui::Script::instance().answered().front().text, messages::msgtext(405));
}

TEST_F(PlotWindowForm, OkButtonHidesTheMainWindowAndEndsTheRunWord)
{
    pf.sc.runon = QStringLiteral("o");
    answer(QStringLiteral("click Feuille1.Commande1"));

    mainplot().Show(ui::vbModal);

    EXPECT_FALSE(mainplot().Visible());
    EXPECT_TRUE(pf.sc.runon.isEmpty());
}

TEST_F(PlotWindowForm, UnloadingFormOneGivesBackTheSlotOfAGraphNeverKept)
{
    struct Row {
        const char *name;
        int ngraphs;
        int expected;
    };
    const Row rows[] = {{"graph 3 never kept", 2, 2}, {"graph 3 kept", 3, 3}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        cv.curgraph = 3;
        pf.ngraphs = std::int16_t(row.ngraphs);
        shell::forms.formstate[1][3] = QStringLiteral("loaded");

        plot::window::dropunkeptgraph();

        EXPECT_EQ(cv.curgraph, row.expected);
        EXPECT_EQ(shell::forms.formstate[1][3].isEmpty(), row.expected == 2);
    }
}

} // namespace
} // namespace windowtest
