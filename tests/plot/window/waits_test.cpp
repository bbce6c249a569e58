// The end-of-plot wait: the modal wait of line plots ends when the window is
// hidden by a click or unloaded by its close box; the non-modal wait of
// polar and surface plots ends at the 600th tick of the window's fast timer
// under the script, or when its window is closed. The right-button close
// and its click continue into the next window; window 16 does not.
#include "plot/frame/state.h"
#include "tests/plot/window/windowfixture.h"

#include "messages/msgtext.h"
#include "platform/ui/script.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace windowtest {
namespace {

using plot::window::Feuille1;
using plot::window::existingwindow;

class EndOfPlotWait : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        cv.curgraph = 1;
        pf.plotx1 = 2.5f;
        pf.ploty2 = 7.25f;
    }

    // The hide the right-button mouse-up does, once the click armed the
    // continuation.
    void hideWhenContinuationArmed()
    {
        auto *poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [poll] {
            if (pw.nextwindow == QStringLiteral("o")) {
                if (Feuille1 *w = existingwindow(1))
                    w->Hide();
                poll->deleteLater();
            }
        });
        poll->start();
    }
};

TEST_F(EndOfPlotWait, ModalWaitEndsWhenTheClickHidesTheWindow)
{
    answer(QStringLiteral("click Feuille1(1).Image1"));
    answer(QStringLiteral("box ok"));

    plot::window::endgraph();

    Feuille1 *w = existingwindow(1);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Loaded());
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(pw.paintok, 0);
    EXPECT_EQ(plot::frame::pf.plotdone, -1);
    EXPECT_EQ(plot::frame::pf.winx1[1], 2.5f);
    EXPECT_EQ(plot::frame::pf.winy2[1], 7.25f);
    EXPECT_TRUE(shell::shell.chain.isEmpty());
    ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
    EXPECT_EQ(ui::Script::instance().answered()[0].caption, QStringLiteral("tracé/plot"));
    EXPECT_EQ(ui::Script::instance().answered()[0].text, messages::msgtext(271) + QStringLiteral(" ?"));
}

TEST_F(EndOfPlotWait, ModalWaitEndsWhenTheCloseBoxUnloadsTheWindow)
{
    answer(QStringLiteral("box no"));
    QTimer::singleShot(30, [] {
        if (Feuille1 *w = existingwindow(1))
            w->unloadWith(ui::vbFormControlMenu);
    });

    plot::window::endgraph();

    EXPECT_FALSE(existingwindow(1)->Loaded());
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(pw.paintok, 0);
}

TEST_F(EndOfPlotWait, NonModalWaitEndsByItselfAtTheSixHundredthTick)
{
    options::plotopts.polarplot = QStringLiteral("O");
    // The end of a previous wait is still set: this wait must wait anyway.
    plot::frame::pf.plotdone = -1;
    int marksRead = 0;
    pf.sc.fracstate = QStringLiteral("o1");
    plot::window::links.fracmark = [&marksRead](int n) {
        ++marksRead;
        EXPECT_EQ(n, 2);
        return QString();
    };

    plot::window::endgraph();

    Feuille1 *w = existingwindow(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(marksRead, 1) << "the wait did not end through the 600th tick";
    EXPECT_TRUE(pf.sc.fracstate.isEmpty());
    EXPECT_EQ(cv.tickcount, 0);
    EXPECT_EQ(plot::frame::pf.plotdone, -1);
    EXPECT_FALSE(w->Timer1.Enabled());
    EXPECT_EQ(pw.paintok, 0);
    // The window stays shown for the end-of-run step to hide.
    EXPECT_TRUE(w->Visible());
}

TEST_F(EndOfPlotWait, NonModalWaitEndsWhenItsWindowIsClosed)
{
    options::plotopts.surfaceopt = QStringLiteral("O");
    QTimer::singleShot(30, [] {
        if (Feuille1 *w = existingwindow(1))
            w->Unload();
    });

    plot::window::endgraph();

    EXPECT_FALSE(existingwindow(1)->Loaded());
    EXPECT_NE(cv.tickcount, 600);
    EXPECT_EQ(pw.paintok, 0);
}

TEST_F(EndOfPlotWait, NonModalWaitEndedWithAnnulWaitsAgain)
{
    options::plotopts.polarplot = QStringLiteral("O");
    // The first end leaves "annul" (the options dialog cancelled); the
    // window is closed only later, and the wait must still be running then.
    QTimer::singleShot(30, [] {
        messages::msg.answer = QStringLiteral("annul");
        plot::frame::pf.plotdone = -1;
    });
    QTimer::singleShot(150, [] {
        if (Feuille1 *w = existingwindow(1))
            w->Unload();
    });

    plot::window::endgraph();

    EXPECT_FALSE(existingwindow(1)->Loaded()) << "the wait after annul did not wait";
    EXPECT_EQ(pw.paintok, 0);
}

TEST_F(EndOfPlotWait, RightCloseAndItsClickContinueIntoTheNextWindow)
{
    pw.rightclosed = QStringLiteral("o");
    pf.sc.scaleh = 6000;
    pf.sc.scalew = 9000;
    answer(QStringLiteral("click Feuille1(1).Image1"));
    hideWhenContinuationArmed();

    plot::window::endgraph();

    EXPECT_EQ(cv.curgraph, 2);
    EXPECT_EQ(shell::shell.chain, QStringLiteral("o"));
    EXPECT_TRUE(pw.rightclosed.isEmpty());
    // The new window loaded at once and took the plot font then.
    EXPECT_EQ(cv.newgraph, QStringLiteral("n"));
    Feuille1 *next = existingwindow(2);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->Loaded());
    EXPECT_EQ(shell::forms.formstate[1][2], QStringLiteral("loaded"));
    EXPECT_FLOAT_EQ(surfaces::drz_getscaleheight(191, 2), 6000);
    EXPECT_FLOAT_EQ(surfaces::drz_getscalewidth(191, 2), 9000);
}

TEST_F(EndOfPlotWait, AnOrdinaryClickNeverContinues)
{
    pw.rightclosed = QStringLiteral("n");
    answer(QStringLiteral("click Feuille1(1).Image1"));
    answer(QStringLiteral("box ok"));

    plot::window::endgraph();

    EXPECT_EQ(cv.curgraph, 1);
    EXPECT_TRUE(shell::shell.chain.isEmpty());
    EXPECT_EQ(existingwindow(2), nullptr);
}

TEST_F(EndOfPlotWait, NoContinuationBeyondWindowSixteen)
{
    cv.curgraph = 16;
    answer(QStringLiteral("box ok"));

    plot::window::nextplotwin();

    EXPECT_EQ(cv.curgraph, 16);
    EXPECT_TRUE(shell::shell.chain.isEmpty());
    ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
    EXPECT_EQ(ui::Script::instance().answered()[0].text, messages::msgtext(937));
}

TEST_F(EndOfPlotWait, SaveWinScalesCopiesTheZoomOnlyAfterAZoom)
{
    struct Row {
        const char *name;
        const char *zoomdone;
        double xscale;
        float yorigin;
    };
    const Row rows[] = {{"after a zoom", "o", 3.5, 42}, {"without any zoom", "", -1, -1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto &sc = pf.sc;
        cv.curgraph = 5;
        sc.winxscale[5] = -1;
        pf.winyorigin[5] = -1;
        sc.zoompending = QString::fromLatin1(row.zoomdone);
        sc.zoomxscale = 3.5;
        sc.zoomyorigin = 42;
        sc.zoomnonnum = QStringLiteral("O");
        sc.zoomnonnumaxis = QStringLiteral("X");
        sc.zoomplotwidth = 800;
        sc.zoomxshift = QStringLiteral("O");
        cv.xdates = QStringLiteral("o");
        pf.xorigin = 12;

        plot::window::savewinscales();

        EXPECT_EQ(sc.winxscale[5], row.xscale);
        EXPECT_EQ(pf.winyorigin[5], row.yorigin);
        // The layout entries are copied either way.
        EXPECT_EQ(sc.winnonnum[5], QStringLiteral("O"));
        EXPECT_EQ(sc.winnonnumaxis[5], QStringLiteral("X"));
        EXPECT_EQ(sc.winplotwidth[5], 800);
        EXPECT_EQ(sc.winxshift[5], QStringLiteral("O"));
        EXPECT_EQ(pf.winxdates[5], QStringLiteral("o"));
        EXPECT_EQ(pf.winxorigin[5], 12);
    }
}

TEST_F(EndOfPlotWait, ReleaseWinDcForgetsTheHandles)
{
    cv.curgraph = 3;
    surfaces::drz.windc[3] = 77;
    surfaces::drz.windc[2] = 55;
    plot::content::pc.picdc = 5;
    plot::content::pc.picdc2 = 6;

    plot::window::releasewindc();

    EXPECT_EQ(surfaces::drz.windc[3], 0);
    EXPECT_EQ(surfaces::drz.windc[2], 55);
    EXPECT_EQ(plot::content::pc.picdc, 0);
    EXPECT_EQ(plot::content::pc.picdc2, 0);
}

} // namespace
} // namespace windowtest
