// The polar driver on a test plot window read from its recorder, and the
// command "pictur" driven through the input box and the message boxes.
#include "plot/frame/state.h"
#include "tests/plot/frame/framefixture.h"

#include "messages/messages.h"
#include "plot/frame/drivers.h"
#include "plot/frame/links.h"
#include "messages/inputbox.h"
#include "messages/links.h"

#include <QTimer>

#include <map>
#include <memory>

namespace {

using plot::curves::cv;
using plot::frame::pf;

// Drives prog4d on a recorded plot window and showgraph through scripted user answers. A test
// first fills pf and cv and queues the answers, because showgraph takes them from the script while
// it runs. Afterwards it reads the drawing calls, the boxes answered and the state left in pf and
// cv. The fixture empties the driver and scale links around each test, so a hook set by one test
// is not met by the next.
class PolarDriver : public frametest::Frame {
protected:
    void SetUp() override
    {
        Frame::SetUp();
        plot::frame::driverlinks = {};
        plot::frame::scalelinks = {};
        shell::shell.scrwidth = 640;
        shell::shell.scrheight = 480;
    }
    void TearDown() override
    {
        // By now the locals of the test body are gone, and hooks such as the polarsectors one hold
        // references to them, so the links are emptied before anything else runs.
        plot::frame::driverlinks = {};
        plot::frame::scalelinks = {};
        Frame::TearDown();
    }
    static void say(const char *line) { ui::Script::instance().queue(QString::fromLatin1(line)); }
    // Gives an empty string when no box was answered, so a comparison with a message fails instead
    // of reading the back of an empty list.
    QString lastbox() const
    {
        const auto &boxes = ui::Script::instance().answered();
        return boxes.empty() ? QString() : boxes.back().text;
    }
};

TEST_F(PolarDriver, RepaintDrawsRingsCentreSectorsAndTheirNames)
{
    recordWindow(3);
    pf.repainting = QStringLiteral("o");
    // 6.4 gives 6 whether it is cut or rounded, so this value does not tell which of the two the
    // driver does.
    pf.plotx2 = 6.4f;
    pf.plotwidth = 200;
    pf.plotheight = 150;
    pf.plotrows = 10;
    pf.winyscale[3] = 1;
    cv.polarradius = 50;
    // The second index is the window, 3. Entries 1 to 6 get names padded with three blanks, and
    // the check below looks for the name without them, so it holds with or without trimming.
    pf.labelcache[0][3] = QStringLiteral("1");
    for (int i = 1; i <= 6; ++i)
        pf.labelcache[i][3] = QStringLiteral("name%1   ").arg(i);
    int sectors = 0;
    // Fills the angles the driver needs, from 1 to n in equal steps: for n = 6, about 1.047 each,
    // up to 6.283 at the last.
    plot::frame::driverlinks.polarsectors = [&](int n) {
        sectors = n;
        cv.sectorangle.redim(1, n);
        for (int k = 1; k <= n; ++k)
            cv.sectorangle[k] = float(2 * k) * 3.1415f / float(n);
    };
    int w = 3;
    plot::frame::prog4d(w, 0, 0, 0);
    EXPECT_EQ(sectors, 6) << "plotx2 6.4 gives 6 sectors";
    EXPECT_EQ(pf.sectorcount[3], 6);
    const auto circles = frametest::only(windowCalls, [](const QString &c) { return c.startsWith(u"Circle"); });
    // Asserted, not just expected, since front() below needs a circle to read.
    ASSERT_EQ(circles.size(), 6u) << "the outer ring and five labelled rings";
    // 100 is half the plot width of 200, and 50 is the polarradius set above.
    EXPECT_TRUE(circles.front().startsWith(QStringLiteral("Circle 100,87.5,50,")));
    const auto lines = frametest::only(windowCalls, [](const QString &c) { return c.startsWith(u"Line"); });
    EXPECT_EQ(lines.size(), 6u) << "one line per sector, no bands while repainting";
    const QString printed = surfaces::pictureOf(191, 3)->printedTexts().join(u'|');
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(printed.contains(QStringLiteral("name%1").arg(i))) << i;
    EXPECT_EQ(cv.polarcentre[3][1], 100);
    EXPECT_EQ(cv.polarcentre[3][2], 87.5f);
}

TEST_F(PolarDriver, PicturWithoutAGraphSaysSo)
{
    say("box ok");
    plot::frame::showgraph();
    EXPECT_EQ(lastbox(), messages::msgtext(109));
    EXPECT_EQ(messages::ops.opcount, 1);
}

TEST_F(PolarDriver, PicturRefusesNumbersOutsideTheGraphsAndEmptyAnswers)
{
    pf.ngraphs = 2;
    // With two graphs, 3 is the first number past the range.
    const struct {
        const char *name;
        const char *typed;
        int message;
    } rows[] = {{"not a number", "abc", 108}, {"too big", "3", 108}, {"empty", "", 101}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().queue(QStringLiteral("type feuille13.Text2 ") + QLatin1String(row.typed));
        say("click feuille13.commande1");
        // Answering no ends the command; the message asked is then the last box and viewmode is
        // empty.
        say("box no");
        plot::frame::showgraph();
        EXPECT_EQ(lastbox(), messages::msgtext(row.message));
        EXPECT_TRUE(pf.viewmode.isEmpty());
    }
}

// The close box of the input box, answered "stay in the program": the
// box's own Cancel button gives an empty answer, which asks message 101.
TEST_F(PolarDriver, PicturEndsWhenTheInputBoxIsCancelled)
{
    pf.ngraphs = 2;
    const struct {
        const char *name;
        // An empty list also selects the timer below, which closes the box in place of a scripted
        // answer.
        std::vector<const char *> lines;
        // Only whether this is null is looked at; the expected text is always message 101.
        const char *box;  // the one message box asked, or none
    } rows[] = {
        {"closed", {}, nullptr},
        {"cancel button, then no", {"click feuille13.commande2", "box no"}, "101"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one test, and the box counts below must cover the current row alone.
        ui::Script::instance().reset();
        messages::ops = {};
        // Closes the box once the script has seen it shown.
        QTimer closer;
        if (row.lines.empty()) {
            // The close box once the box is up; "stay in the program".
            messages::links.confirmclose = [](int, int) { return 1; };
            say("wait feuille13");
            closer.callOnTimeout([&closer] {
                messages::feuille13 &input = messages::feuille13::instance();
                // Both conditions are needed: the wait line must be used up and the box must be up
                // before it is closed.
                if (ui::Script::instance().idle() && input.isModalShown()) {
                    // Stopped first, so that no later tick closes the box again.
                    closer.stop();
                    input.close();
                }
            });
            // Started before showgraph, which does not return until the box is gone; the ticks
            // come from the events handled meanwhile.
            closer.start(5);
        }
        for (const char *line : row.lines)
            say(line);
        plot::frame::showgraph();
        messages::links = {};
        EXPECT_TRUE(ui::Script::instance().idle()) << "every answer used";
        const auto &boxes = ui::Script::instance().answered();
        if (row.box) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes.back().text, messages::msgtext(101));
        } else {
            EXPECT_TRUE(boxes.empty()) << "the command ends without a question";
            EXPECT_EQ(messages::testflag(3), -1);
        }
        EXPECT_TRUE(pf.viewmode.isEmpty());
    }
}

TEST_F(PolarDriver, PicturShowsTheGraphModallyAndNoEndsTheView)
{
    // Plot windows with a button that closes them, as a person would.
    struct ClosableWindow : surfacetest::PictureForm {
        ui::CommandButton closer{this, QStringLiteral("closer")};
        bool modal = false;
        ClosableWindow() : PictureForm(QStringLiteral("Feuille1"), QStringLiteral("Image1"), 200, 200)
        {
            closer.Click = [this] {
                // Read before Hide(), while the window is still shown; the test checks the stored
                // value after it is gone.
                modal = isModalShown();
                Hide();
            };
        }
    };
    // Owns the windows, while the registry is handed plain pointers, so they must outlive the
    // showgraph call.
    std::map<int, std::unique_ptr<ClosableWindow>> made;
    surfaces::setFormMaker(19, [&made](int n) {
        auto form = std::make_unique<ClosableWindow>();
        form->setInstanceIndex(n);
        surfaces::registerForm(19, n, form.get());
        surfaces::registerPicture(191, n, &form->Image1);
        // The move changes the owner but not the address, so the pointers registered above stay
        // valid.
        made[n] = std::move(form);
        return made[n].get();
    });
    pf.ngraphs = 2;
    // Graph 1 is current and graph 2 is asked for, which is what makes plotresize "o" below.
    cv.curgraph = 1;
    pf.winx2[2] = 5;
    pf.winy2[2] = 7;
    std::vector<int> areas;
    // Records each call, so the comparison with {2} proves one single call, for graph 2.
    plot::frame::driverlinks.plotarea = [&areas](int g) { areas.push_back(g); };
    say("type feuille13.Text2 2");
    say("click feuille13.commande1");
    // The 2 in brackets is the instance index given by the form maker.
    say("click Feuille1(2).closer");
    say("box no");
    plot::frame::showgraph();
    EXPECT_TRUE(ui::Script::instance().idle());
    ASSERT_TRUE(made.count(2));
    EXPECT_TRUE(made[2]->modal) << "the window of graph 2, shown modally";
    EXPECT_EQ(pf.viewgraph, 2);
    EXPECT_EQ(pf.plotresize, QStringLiteral("o")) << "another graph than the current one";
    EXPECT_EQ(areas, std::vector<int>({2})) << "restored from its stored bounds";
    EXPECT_EQ(pf.plotx2, 5);
    EXPECT_EQ(pf.ploty2, 7);
    EXPECT_EQ(lastbox(), messages::msgtext(110));
    EXPECT_TRUE(pf.viewmode.isEmpty());
    // Done before made goes out of scope and destroys the windows registered here.
    surfaces::clearRegistry();
}

} // namespace
