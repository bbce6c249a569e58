// Runs of the plotting pipeline on small data sets written for each test:
// the refusal of a general record that describes no plot, the filter that
// leaves nothing to plot, the polar offer, the graph numbers and the file
// option's confirmation.
#include "tests/plot/window/pipelinefixture.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "options/plotoptions.h"
#include "plot/frame/links.h"
#include "shell/state.h"

namespace pipelinetest {
namespace {

class Runs : public Pipeline {
protected:
    void SetUp() override
    {
        Pipeline::SetUp();
        screen(1024, 768);
        plot::frame::driverlinks.courbes = [this](int &, int, int) { ++curvepasses; };
    }
    void TearDown() override
    {
        plot::frame::driverlinks = {};
        Pipeline::TearDown();
    }
    int curvepasses = 0;
};

QString points(int n, double y0 = 1)
{
    QString text;
    for (int k = 1; k <= n; ++k)
        text += QStringLiteral("%1 %2\n").arg(k).arg(y0 + k);
    return text;
}

TEST_F(Runs, AGeneralRecordThatDescribesNoPlotStopsWithMessage119)
{
    struct Row {
        const char *name;
        const char *general;
    };
    const Row rows[] = {
        {"no lines", "nlines 0\n"},
        {"no columns", "ncols 0\n"},
        {"no y figures", "ydigits 0\n"},
        {"no x figures on a numeric axis", "xdigits 0\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        messages::ops = {};
        curvepasses = 0;
        const QString path =
            makeset(QString::fromLatin1(row.general) + QStringLiteral("curve a\n") + points(30));
        say("box ok");
        plot::window::progentry(path);
        EXPECT_TRUE(anyboxsays(messages::msgtext(119)));
        EXPECT_TRUE(messages::cancelled());
        EXPECT_EQ(curvepasses, 0);
        dataset::closefile(0);
        ui::Script::instance().reset();
    }
}

TEST_F(Runs, NoFiguresOnADateAxisStillPlots)
{
    const QString path = makeset(QStringLiteral("xdates o\nxdigits 0\ncurve a\n2001-01-01 1\n2001-06-01 2\n"
                                                "2002-01-01 3\n2003-01-01 4\n2004-01-01 5\n2005-01-01 6\n"
                                                "2006-01-01 7\n2007-01-01 8\n2008-01-01 9\n2009-01-01 10\n"
                                                "2010-01-01 11\n"));
    say("dialog 0");  // the variation offer
    say("box ok");    // 171
    reply(QString()); // the end of the plot
    plot::window::progentry(path);
    EXPECT_FALSE(anyboxsays(messages::msgtext(119)));
    EXPECT_GE(curvepasses, 1);
    EXPECT_EQ(pf.fp.dateera, QLatin1String("actuel+"));
}

TEST_F(Runs, AFilterThatLeavesNoPointAsksMessage1354AndYesAsksTheChoiceAgain)
{
    // Every point carries the code 0, which the stored filter 1 does not take.
    const QString path = makeset(QStringLiteral("filter 1\ncurve a\n") + points(30));
    say("dialog 1");  // apply the stored filter
    say("box yes");   // 1354: choose again
    say("dialog 0");  // this time without the filter
    say("dialog 0");  // the variation offer
    say("box ok");    // 171
    reply(QString());
    plot::window::progentry(path);
    EXPECT_TRUE(anyboxsays(QStringLiteral("quasi no data")));
    EXPECT_EQ(cv.filteron, QLatin1String("n"));
    EXPECT_EQ(cv.curvepoints[1], 30);
    EXPECT_EQ(pw.filteropt, QLatin1String("1"));
    EXPECT_GE(curvepasses, 1);
}

TEST_F(Runs, AFilterThatLeavesNoPointEndsInTheScalesNoticeWhenTheUserGoesOn)
{
    const QString path = makeset(QStringLiteral("filter 1\ncurve a\n") + points(30));
    say("dialog 1");
    say("box no");    // 1354: go on with what is left
    say("dialog 0");  // the variation offer
    say("box ok");    // the scales find nothing to plot
    plot::window::progentry(path);
    EXPECT_EQ(cv.keptpts[1], 0);
    EXPECT_EQ(cv.curvepoints[1], 0);
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(curvepasses, 0);
}

TEST_F(Runs, NumberedCategoriesOfferThePolarPlot)
{
    const QString path = makeset(QStringLiteral("curve a\n") + points(5));
    say("box ok");  // 171
    say("box no");  // 974: not polar
    reply(QString());
    plot::window::progentry(path);
    EXPECT_TRUE(anyboxsays(messages::msgtext(974)));
    EXPECT_EQ(cv.winpolar[1], QLatin1String("n"));
    EXPECT_EQ(pf.nonnum, QLatin1String("N"));
    EXPECT_GE(curvepasses, 1);
    EXPECT_TRUE(options::plotopts.lastplottype.isEmpty());
}

TEST_F(Runs, MoreThan25PointsOfferNoPolarPlot)
{
    const QString path = makeset(QStringLiteral("curve a\n") + points(26));
    say("dialog 0");  // the variation offer comes instead
    say("box ok");    // 171
    reply(QString());
    plot::window::progentry(path);
    EXPECT_FALSE(anyboxsays(messages::msgtext(974)));
    EXPECT_EQ(cv.winpolar[1], QLatin1String("n"));
}

TEST_F(Runs, AfterSixteenRetainedGraphsANewPlotStopsWithMessage937)
{
    pw.presstate = QStringLiteral("OOO");
    cv.curgraph = 16;
    pf.ngraphs = 16;
    say("box ok");
    plot::window::progentry(QString());
    EXPECT_TRUE(anyboxsays(messages::msgtext(937)));
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(cv.curgraph, 16);
}

TEST_F(Runs, TheGraphNumberOfANewPlot)
{
    struct Row {
        const char *name;
        int curgraph, ngraphs;
        int expected;
    };
    const Row rows[] = {
        {"the first plot", 0, 0, 1},
        {"a retained graph takes the next number", 3, 3, 4},
        {"an unretained graph is used again", 3, 2, 3},
        {"the fifteenth retained graph", 15, 15, 16},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        cv.curgraph = row.curgraph;
        pf.ngraphs = std::int16_t(row.ngraphs);
        cv.graphinit = QStringLiteral("o");
        EXPECT_TRUE(plot::window::nextgraphnumber());
        EXPECT_EQ(cv.curgraph, row.expected);
        EXPECT_EQ(cv.graphinit.isEmpty(), row.curgraph == row.ngraphs && row.curgraph != 0);
    }
}

TEST_F(Runs, ARefusedFileOptionIsConfirmedOrAskedAgain)
{
    pw.presstate = QStringLiteral("OOO");
    reply(QStringLiteral("x"));
    say("box no");  // 116: ask again
    reply(QStringLiteral("x"));
    say("box yes"); // 116: a new data set without saving
    // The entry's first question, the number of curves: the prompt window
    // closed, the operation abandoned.
    say("click Feuille3.Commande3");
    say("box ok");
    plot::window::progentry(QString());
    int confirmations = 0;
    for (const QString &text : boxtexts())
        confirmations += text.contains(messages::msgtext(116)) ? 1 : 0;
    EXPECT_EQ(confirmations, 2);
    EXPECT_EQ(dataset::ds.fileopt, QLatin1String("NS"));
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(curvepasses, 0);
}

} // namespace
} // namespace pipelinetest
