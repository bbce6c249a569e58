// The polar driver on a test plot window read from its recorder, and the
// command "pictur" driven through the input box and the message boxes.
#include "tests/plot/frame/framefixture.h"

#include "messages/messages.h"
#include "plot/frame/drivers.h"
#include "plot/frame/links.h"

namespace {

using plot::curves::cv;
using plot::frame::pf;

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
        plot::frame::driverlinks = {};
        plot::frame::scalelinks = {};
        Frame::TearDown();
    }
    static void say(const char *line) { ui::Script::instance().queue(QString::fromLatin1(line)); }
    QString lastbox() const
    {
        const auto &boxes = ui::Script::instance().answered();
        return boxes.empty() ? QString() : boxes.back().text;
    }
};

TEST_F(PolarDriver, RepaintDrawsRingsCentreSectorsAndTheirNames)
{
    recordWindow(3);
    plot::window::pw.repainting = QStringLiteral("o");
    pf.plotx2 = 6.4f;
    pf.plotwidth = 200;
    pf.plotheight = 150;
    pf.plotrows = 10;
    pf.winyscale[3] = 1;
    cv.polarradius = 50;
    pf.labelcache[0][3] = QStringLiteral("1");
    for (int i = 1; i <= 6; ++i)
        pf.labelcache[i][3] = QStringLiteral("name%1   ").arg(i);
    int sectors = 0;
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
    ASSERT_EQ(circles.size(), 6u) << "the outer ring and five labelled rings";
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
    const struct {
        const char *name;
        const char *typed;
        int message;
    } rows[] = {{"not a number", "abc", 108}, {"too big", "3", 108}, {"empty", "", 101}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().queue(QStringLiteral("type feuille13.Text2 ") + QLatin1String(row.typed));
        say("click feuille13.commande1");
        say("box no");
        plot::frame::showgraph();
        EXPECT_EQ(lastbox(), messages::msgtext(row.message));
        EXPECT_TRUE(pf.viewmode.isEmpty());
    }
}

} // namespace
