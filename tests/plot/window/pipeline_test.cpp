// The plotting pipeline: the driver of each sign case, the file option
// answers, the graph numbers, the consistency of the general record, the
// polar offer and a whole run of the demonstration data set to its driver.
#include "tests/plot/window/pipelinefixture.h"

#include "dataset/dataset.h"
#include "dataset/records.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "plot/frame/links.h"
#include "shell/state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace pipelinetest {
namespace {

using plot::window::choosedriver;
using plot::window::fileoption;
using plot::window::fileoptionaccepted;

TEST_F(Pipeline, TheDriverFollowsTheSignsOfTheBounds)
{
    struct Row {
        const char *name;
        float x1, x2, y1, y2;
        std::int16_t y1neg, y2neg;
        const char *driver;
    };
    const Row rows[] = {
        {"x and y from 0", 0, 5, 0, 0, 0, 0, "prog1a"},
        {"x from 0, y below 0", 0, 5, -2, 0, 0, 0, "prog1b"},
        {"x from 0, y across 0", 0, 5, -2, 5, 0, 0, "prog1c"},
        {"x below 0, y from 0", -3, 0, 1, 4, 0, 0, "prog2a"},
        {"x below 0, y below 0", -1, 0, -2, 0, 0, 0, "prog2b"},
        {"x below 0, y across 0", -1, -0.5f, -2, 3, 0, 0, "prog2c"},
        {"x across 0, y from 0", -1, 3, 0, 5, 0, 0, "prog3a"},
        {"x across 0, y below 0", -1, 3, -4, -1, 0, 0, "prog3b"},
        {"x across 0, y across 0", -1, 3, -2, 5, 0, 0, "prog3c"},
        // A semilogarithmic bound that was negative before its logarithm
        // counts as negative whatever the logarithm's sign.
        {"semilog y1 was negative", 0, 5, 1, 2, -1, 0, "prog1c"},
        {"semilog both were negative", 0, 5, 1, 2, -1, -1, "prog1b"},
        {"semilog y2 was negative only", -1, 3, -1, 2, 0, -1, "prog3b"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        pf.plotx1 = row.x1;
        pf.plotx2 = row.x2;
        pf.ploty1 = row.y1;
        pf.ploty2 = row.y2;
        pf.y1neg = row.y1neg;
        pf.y2neg = row.y2neg;
        EXPECT_STREQ(choosedriver().name, row.driver);
    }
}

TEST_F(Pipeline, TheFileOptionAnswers)
{
    struct Row {
        const char *name;
        const char *answer;
        bool model, english;
        const char *option;
        bool accepted;
    };
    const Row rows[] = {
        {"empty reads a file", "", false, true, "L", true},
        {"empty with a model replots it", "", true, true, "M", true},
        {"r in English reads a file", "r", false, true, "L", true},
        {"r in French is refused", "r", false, false, "R", false},
        {"l in either language", "l", false, false, "L", true},
        {"s enters a new set", "s", false, true, "S", true},
        {"m without a model is refused", "m", false, true, "M", false},
        {"m with a model", "m", true, true, "M", true},
        {"x is refused", "x", false, true, "X", false},
        {"cancel is refused", "annul", false, true, "ANNUL", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString option = fileoption(QString::fromLatin1(row.answer), row.model, row.english);
        EXPECT_EQ(option, QLatin1String(row.option));
        EXPECT_EQ(fileoptionaccepted(option, row.model), row.accepted);
    }
}

} // namespace
} // namespace pipelinetest

namespace pipelinetest {
namespace {

// A copy of the demonstration data set in the test's folder.
QString demoset(const QTemporaryDir &dir)
{
    const QString source = QCoreApplication::applicationDirPath() + QStringLiteral("/../data/demo/sine_cosine.xy");
    const QString target = dir.filePath(QStringLiteral("sinecos.xy"));
    EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

TEST_F(Pipeline, ACommandLinePathRunsTheDemonstrationSetToItsDriver)
{
    int driverpasses = 0;
    plot::frame::driverlinks.courbes = [&](int &, int, int) { ++driverpasses; };
    shell::shell.scrwidth = 1024;
    shell::shell.scrheight = 768;
    say("dialog 0");   // the variation offer: a plain plot
    say("box ok");     // message 171: no tuning for this screen and font
    reply(QString());  // the end-of-plot question: an empty answer ends the plot
    plot::window::progentry(demoset(dir));
    plot::frame::driverlinks = {};
    EXPECT_EQ(dataset::ds.ncurves, 2);
    EXPECT_EQ(cv.curgraph, 1);
    EXPECT_EQ(cv.curvepoints[1], 41);
    EXPECT_EQ(cv.curvepoints[2], 41);
    EXPECT_FLOAT_EQ(pf.plotx1, 0.0f);
    EXPECT_NEAR(pf.plotx2, 6.2832, 1e-3);
    EXPECT_STREQ(plot::window::choosedriver().name, "prog1c");
    EXPECT_GE(driverpasses, 1);
    EXPECT_EQ(cv.winpolar[1], QLatin1String("n"));
}

} // namespace
} // namespace pipelinetest
