// The entry of a new data set through the plotting pipeline, answered as a
// person would answer the prompt window: the "S" set written record by
// record and opened again, the "NS" set typed without files, the refusals
// and confirmations of the counts, weights per point, the named variable,
// the dates and "annul" restarting the records.
#include "tests/plot/window/pipelinefixture.h"

#include "dataset/dataset.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/records.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "platform/calc/calc.h"
#include "platform/files/filenum.h"
#include "plot/frame/links.h"
#include "plot/window/entry.h"
#include "platform/companion/settings.h"
#include "shell/state.h"

#include <QDir>

namespace pipelinetest {
namespace {

class Entry : public Pipeline {
protected:
    void SetUp() override
    {
        Pipeline::SetUp();
        screen(1024, 768);
        // The file dialogs open in the data folder of key 0.
        companion::writeKey(0, 0, dir.path());
        pw.presstate = QStringLiteral("OOO");
        plot::frame::driverlinks.courbes = [this](int &, int, int) { ++curvepasses; };
    }
    void TearDown() override
    {
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(u'\n').toStdString();
        EXPECT_TRUE(ui::Script::instance().idle()) << "answers left unused";
        plot::frame::driverlinks = {};
        Pipeline::TearDown();
    }

    static void cancel() { say("click Feuille3.commande2"); }

    static QByteArray bytes(const QString &file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        return in.readAll();
    }
    static dataset::pointrec point(const QByteArray &data, int ncurves, int r)
    {
        return dataset::decode<dataset::pointrec>(data.mid(dataset::pointpos(std::int16_t(ncurves), r) - 1, 30));
    }
    QStringList datafiles() const
    {
        return QDir(dir.path()).entryList(QDir::Files);
    }

    int curvepasses = 0;
};

// A set of two curves typed with "S": the name gets ".xy", the columns'
// refusal, the counts' confirmation, then the file read back record by
// record and plotted again from its file.
TEST_F(Entry, ASavedSetIsWrittenRecordByRecordAndOpensAgain)
{
    const QString base = dir.filePath(QStringLiteral("typed"));
    reply("s");
    say(QStringLiteral("dialog ") + base);
    replies({"2", "90"});   // 2 curves; 90 columns is refused
    reply(QString());       // message 129
    replies({"60", "", "Typed set"});
    replies({"1", ""});     // 1 point: message 136
    reply("51");
    say("box no");          // 1176: 51 points is not confirmed
    replies({"3", "n", "n", "alpha"});
    replies({"3", "beta"});
    reply("0");             // 1169: no suggestion
    reply("n");             // no dates
    replies({"0", "0", "1", "5", "2", "10"});
    replies({"0", "1", "1", "6", "2", "11"});
    replies({"4", "4"});    // the significant figures
    reply(QString());       // the end of the plot
    plot::window::progentry(QString());
    EXPECT_GE(curvepasses, 1);
    EXPECT_EQ(prompted(136), 1);
    EXPECT_EQ(prompted(129), 1);
    EXPECT_EQ(prompted(221), 1) << "the end-of-plot question";

    const QString path = base + QStringLiteral(".xy");
    EXPECT_EQ(dataset::ds.datafile, path);
    EXPECT_EQ(dataset::ds.settitle, QLatin1String("typed"));
    // The grid's caption and the next commands name the set by this name.
    EXPECT_EQ(dataset::ds.selname, QLatin1String("typed.xy"));
    dataset::closefile(0);
    files::Reset();
    const QByteArray data = bytes(path);
    const auto general = dataset::decode<dataset::generalrec>(data.left(101));
    EXPECT_EQ(general.ncurves, 2);
    EXPECT_EQ(general.ncols, 60);
    EXPECT_EQ(general.nlines, 25);
    EXPECT_EQ(general.title.trimmed(), QLatin1String("Typed set"));
    EXPECT_EQ(general.filter, QLatin1String("n"));
    EXPECT_EQ(general.ydigits, 4);
    const double xs[] = {0, 1, 2, 0, 1, 2};
    const double ys[] = {0, 5, 10, 1, 6, 11};
    for (int r = 1; r <= 6; ++r) {
        SCOPED_TRACE(r);
        const dataset::pointrec p = point(data, 2, r);
        EXPECT_EQ(p.x, xs[r - 1]);
        EXPECT_EQ(p.y, ys[r - 1]);
        EXPECT_EQ(p.curve, r <= 3 ? 1 : 2);
        EXPECT_EQ(p.point, (r - 1) % 3 + 1);
    }

    // The set opens as any data set and plots the same points.
    curvepasses = 0;
    messages::ops = {};
    say("dialog 0");   // the variation offer
    say("box ok");     // 171: no tuning
    reply(QString());  // the end of the plot
    plot::window::progentry(path);
    EXPECT_EQ(dataset::ds.ncurves, 2);
    EXPECT_EQ(cv.curvenames[2].trimmed(), QLatin1String("beta"));
    EXPECT_EQ(cv.curvepoints[1], 3);
    EXPECT_FLOAT_EQ(y(3, 2), 11.0f);
    EXPECT_GE(curvepasses, 1);
}

// "annul" at an ordinate restarts at point 1 of curve 1 and the records are
// written again from the first; an entry abandoned before its general
// record leaves no file behind.
TEST_F(Entry, AnnulRestartsTheRecordsAndAnAbandonedEntryLeavesNoFile)
{
    const QString base = dir.filePath(QStringLiteral("half"));
    reply("s");
    say(QStringLiteral("dialog ") + base + QStringLiteral(".xy"));
    replies({"1", "", "", "t", "2", "n", "n", "a", "0", "n"});
    replies({"7", "70"});
    reply("8");
    cancel();               // "annul" at the second ordinate
    replies({"0", "0", "2", "20"});
    replies({"4", "4"});
    reply(QString());
    plot::window::progentry(QString());
    EXPECT_EQ(dataset::ds.reccount, 2);
    EXPECT_FLOAT_EQ(x(2, 1), 2.0f);
    dataset::closefile(0);
    files::Reset();
    const QByteArray data = bytes(base + QStringLiteral(".xy"));
    EXPECT_EQ(point(data, 1, 1).x, 0.0);
    EXPECT_EQ(point(data, 1, 2).y, 20.0);

    // "annul" at the number of curves goes back to the file option: the
    // files made for the set are removed.
    messages::ops = {};
    pf.plotchoice.clear();
    const QString other = dir.filePath(QStringLiteral("gone.xy"));
    reply("s");
    say(QStringLiteral("dialog ") + other);
    cancel();
    reply("l");
    say("dialog cancel");
    say("box yes");
    plot::window::progentry(QString());
    EXPECT_TRUE(dataset::ds.datafile.isEmpty());
    for (const QString &name : datafiles())
        EXPECT_FALSE(name.startsWith(QLatin1String("gone"))) << name.toStdString();
}

// "NS": nothing is written; the weights of every point are typed, and a
// second weighted entry numbers its weights from 1 again. The pass choice
// after the plot is cancelled: the run ends at once, without the end-of-plot
// question.
TEST_F(Entry, AnUnsavedSetWithWeightsPerPoint)
{
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        messages::ops = {};
        pf.plotchoice.clear();
        prompts.clear();
        reply("x");
        say("box yes");     // 116: enter without saving
        replies({"1", "", "", "w", "2", "1", "1", "n", "0", "n"});
        replies({"0", "0", "0.5", "1", "2", "0.25"});
        replies({"4", "4"});
        replies({"3", "new name"});  // the weight and the name of the curve
        say("box ok");               // 171: no tuning
        say("click pboxp.commande2");
        plot::window::progentry(QString());
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(u'\n').toStdString();
        EXPECT_TRUE(ui::Script::instance().idle()) << "answers left unused";
        EXPECT_EQ(prompted(221), 0) << "the end-of-plot question was asked";
        EXPECT_TRUE(messages::cancelled());
        EXPECT_EQ(pw.weightrecno, 2);
        EXPECT_EQ(dataset::ds.nweights, 2);
        EXPECT_FLOAT_EQ(cv.weighttab(2, 2, 1, 1), 0.25f);
        EXPECT_EQ(cv.curvenames[1], QLatin1String("new name"));
        EXPECT_FLOAT_EQ(cv.curveweight[1], 3.0f);
        EXPECT_TRUE(datafiles().isEmpty());
    }
}

// The weight and the name of an unsaved set's curve: an answer that is no
// number asks the weight again, and "annul" at the name asks the names from
// the first curve again, the weights kept.
TEST_F(Entry, AnUnsavedSetAsksAWeightAgainAndAnnulRestartsTheNames)
{
    reply("x");
    say("box yes");     // 116: enter without saving
    replies({"1", "", "", "w", "2", "1", "1", "n", "0", "n"});
    replies({"0", "0", "0.5", "1", "2", "0.25"});
    replies({"4", "4"});
    replies({"heavy", "3"});  // no number, then the weight
    cancel();                 // "annul" at the name
    reply("new name");
    say("box ok");            // 171: no tuning
    say("click pboxp.commande2");
    plot::window::progentry(QString());
    EXPECT_EQ(cv.curvenames[1], QLatin1String("new name"));
    EXPECT_FLOAT_EQ(cv.curveweight[1], 3.0f);
    EXPECT_TRUE(datafiles().isEmpty());
}

TEST_F(Entry, DateMasksAndNames)
{
    const int masks[] = {0, 111, 110, 100, 11, 0};
    for (int option = 0; option <= 5; ++option)
        EXPECT_EQ(plot::window::datemask(option), masks[option]) << option;
    EXPECT_EQ(plot::window::withxy(QStringLiteral("/a/b")), QLatin1String("/a/b.xy"));
    EXPECT_EQ(plot::window::withxy(QStringLiteral("/a/b.XY")), QLatin1String("/a/b.XY"));
}

// Dates: option 3 with period 2 stores 31 December of each year typed;
// option 4 stores the current year.
TEST_F(Entry, DatedAbscissae)
{
    struct Row {
        const char *name;
        QStringList answers;
        int day, month;
        bool thisyear;
    };
    const Row rows[] = {
        {"years at the end of the period", {"3", "2", "1990", "1", "1991", "2"}, 31, 12, false},
        {"complete dates", {"1", "5", "6", "1990", "1", "6", "6", "1991", "2"}, 5, 6, false},
        {"without the year", {"4", "5", "6", "1", "6", "6", "2"}, 5, 6, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        messages::ops = {};
        pf.plotchoice.clear();
        reply("x");
        say("box yes");
        replies({"1", "", "", "d", "2", "n", "n", "0", "1"});
        replies(row.answers);
        reply(QString());       // the narrow x range
        reply("O");             // shift x
        reply("n");             // do not shift y
        reply("4");             // the y figures; the x axis holds dates
        reply("c");             // the name of the curve
        say("box ok");          // 171
        reply(QString());
        plot::window::progentry(QString());
        auto &calc = calc::calcobj();
        const std::int32_t first = std::int32_t(x(1, 1));
        EXPECT_EQ(calc.dayofmonth(first), row.day);
        EXPECT_EQ(calc.daymonth(first), row.month);
        if (!row.thisyear) {
            EXPECT_EQ(calc.dayyear(first), 1990);
        }
    }
}

// The number of curves: 16 asks for a confirmation, more than 25 is asked
// again; 0 points restarts the counts, 1 point shows message 136.
TEST_F(Entry, TheCountsRefusalsAndConfirmations)
{
    reply("x");
    say("box yes");
    reply("26");            // more than the plot holds: asked again
    reply("0");
    reply(QString());       // message 125
    reply("16");
    say("box no");          // 126: not 16
    reply("1");
    replies({"", "", "t"});
    reply("1");
    reply(QString());       // message 136
    reply("0");             // restarts at curve 1
    replies({"2", "n", "n", "0", "n"});
    replies({"0", "0", "1", "2"});
    replies({"4", "4"});
    reply("c");             // the name of the curve
    say("box ok");          // 171
    reply(QString());
    plot::window::progentry(QString());
    EXPECT_EQ(dataset::ds.ncurves, 1);
    EXPECT_EQ(prompted(136), 1);
    EXPECT_EQ(prompted(125), 1);
    EXPECT_TRUE(anyboxsays(messages::msgtext(126)));
}

} // namespace
} // namespace pipelinetest
