// The two-variable regression module driven as a user drives it: a typed
// series, and data sets read on the grid's entry (the members already open,
// as the grid leaves them), with their short curves, big curves, a curve of
// equal x and a cancel between curves.
#include "tests/stats/regression/regfixture.h"
#include "tests/stats/regression/setwriter.h"

#include "dataset/layout.h"
#include "dataset/records.h"
#include "messages/msgtext.h"
#include "platform/runtime/vberror.h"
#include "stats/regression/regclass.h"
#include "platform/files/bytes.h"

#include <QTemporaryDir>

namespace regtest {
namespace {

using messages::msgtext;
using stats::regression::run_regression;

class Module : public RegressionTest {
protected:
    void SetUp() override
    {
        RegressionTest::SetUp();
        shippedtables();
        stats::regression::links.fromgrid = [this] { return fromgrid; };
    }

    // The data set of the curves as the grid leaves it: the main file open
    // as number 1, the curve records as 2, the general record as 3.
    void openset(const std::vector<std::vector<Point>> &curves)
    {
        fromgrid = QStringLiteral("grille");
        std::vector<SetCurve> coded;
        for (const auto &points : curves) {
            coded.emplace_back();
            for (const Point &p : points)
                coded.back().push_back({p.x, p.y});
        }
        writeopenset(dir.path(), coded);
    }

    // The answers of one curve that is regressed and tested, without
    // forecasts.
    static void regressed()
    {
        say(QStringLiteral("box ok"));  // summary
        dismiss();                      // scatter
        dismiss();                      // adjusted
        type(QStringLiteral("5"));
        dismiss();                      // the report
        say(QStringLiteral("box no"));  // 258
    }

    static std::vector<Point> series(int n, double slope)
    {
        std::vector<Point> points;
        for (int i = 1; i <= n; ++i)
            points.push_back({double(i), slope * i + (i % 3)});
        return points;
    }

    // The curve titles printed on the pictures, in order.
    QStringList curvetitles() const
    {
        QStringList titles;
        for (const QStringList &page : pages()) {
            for (const QString &text : page) {
                if (text.startsWith(QLatin1String("(curve")))
                    titles << text;
            }
        }
        return titles;
    }

    QString fromgrid;
    QTemporaryDir dir;
};

TEST_F(Module, ATypedSeriesIsCountedCheckedRegressedAndTested)
{
    say(QStringLiteral("box ok"));   // 886
    say(QStringLiteral("box no"));   // 103: no file
    say(QStringLiteral("box yes"));  // 267
    type(QStringLiteral("2"));
    say(QStringLiteral("box yes"));  // 337
    type(QStringLiteral("many"));
    say(QStringLiteral("box yes"));  // 337
    type(QStringLiteral("40000"));
    say(QStringLiteral("box yes"));  // 337: beyond 16 bits
    type(QStringLiteral("3"));
    for (const char *value : {"1", "2", "2", "4", "3", "7"})
        type(QString::fromLatin1(value));
    say(QStringLiteral("box yes"));  // keep the tables loaded
    regressed();
    run_regression();
    const QStringList boxes = boxtexts();
    ASSERT_GE(boxes.size(), 6);
    EXPECT_EQ(boxes[0], msgtext(886));
    EXPECT_EQ(boxes[1], msgtext(103));
    EXPECT_EQ(boxes[2], msgtext(267));
    EXPECT_EQ(boxes.count(msgtext(337)), 3);
    EXPECT_EQ(reg.regdata[1][3], 3);
    EXPECT_EQ(reg.regdata[2][3], 7);
    EXPECT_DOUBLE_EQ(reg.slope, 2.5);
    EXPECT_EQ(curvetitles(), (QStringList{QStringLiteral("(curve1/1  )"), QStringLiteral("(curve1/1  )")}));
    EXPECT_EQ(shell::shell.modword, QStringLiteral("statistic0"));
    EXPECT_EQ(plot::frame::pf.curmodule, QStringLiteral("calculs"));
    EXPECT_FALSE(messages::cancelled());
}

TEST_F(Module, AShortCurveAmongOthersIsPassedOver)
{
    openset({series(5, 2), {{1, 1}, {2, 2}}, series(4, -1)});
    say(QStringLiteral("box ok"));   // 886
    say(QStringLiteral("box ok"));   // 571
    say(QStringLiteral("box yes"));  // keep the tables loaded
    regressed();
    regressed();
    run_regression();
    EXPECT_TRUE(boxtexts().contains(msgtext(571) + QStringLiteral(" : 2 / 3")));
    EXPECT_EQ(curvetitles().size(), 4);
    EXPECT_TRUE(curvetitles().last().startsWith(QStringLiteral("(curve3/3  curve 3")));
    // The third curve was read at its own records, past the short one.
    EXPECT_DOUBLE_EQ(reg.slope, -1.2);
    EXPECT_EQ(reg.classpts(2, 2, 2), 2);
}

TEST_F(Module, ALoneShortCurveOffersAnotherFile)
{
    openset({{{1, 1}, {2, 2}}});
    const auto before = messages::ops.opcount;
    say(QStringLiteral("box ok"));  // 886
    say(QStringLiteral("box ok"));  // 571
    say(QStringLiteral("box no"));  // 572
    run_regression();
    EXPECT_EQ(boxtexts(), (QStringList{msgtext(886), msgtext(571) + QStringLiteral(" : 1 / 1"), msgtext(572)}));
    EXPECT_EQ(messages::ops.opcount, before + 1);
}

TEST_F(Module, BigCurvesArePlottedWithoutTables)
{
    openset({series(1001, 3), series(1200, 1)});
    say(QStringLiteral("box ok"));  // 886
    say(QStringLiteral("box ok"));  // 785
    for (int c = 0; c < 2; ++c) {
        say(QStringLiteral("box ok"));
        dismiss();
        dismiss();
    }
    run_regression();
    EXPECT_EQ(boxtexts()[1], msgtext(785));
    EXPECT_EQ(curvetitles().size(), 4);
    EXPECT_FALSE(boxtexts().contains(msgtext(258)));
}

// Equal x: the scatter only, then the next curve as usual.
TEST_F(Module, AnUndeterminedSlopeSkipsTheAdjustedPlotAndTheTests)
{
    openset({{{4, 1}, {4, 2}, {4, 3}}, series(5, 2)});
    say(QStringLiteral("box ok"));   // 886
    say(QStringLiteral("box yes"));  // keep the tables loaded
    say(QStringLiteral("box ok"));   // summary of curve 1
    dismiss();
    regressed();
    run_regression();
    EXPECT_EQ(curvetitles(), (QStringList{QStringLiteral("(curve1/2  curve 1") + QString(33, QLatin1Char(' ')) + QStringLiteral(")"),
                                          QStringLiteral("(curve2/2  curve 2") + QString(33, QLatin1Char(' ')) + QStringLiteral(")"),
                                          QStringLiteral("(curve2/2  curve 2") + QString(33, QLatin1Char(' ')) + QStringLiteral(")")}));
}

// Cancelling in the tests of curve 1 of 3 asks 582; No goes on with curve
// 2, the cancel flag cleared.
TEST_F(Module, NoTo582GoesOnWithTheNextCurve)
{
    openset({series(5, 2), series(6, 1), series(7, 3)});
    say(QStringLiteral("box ok"));   // 886
    say(QStringLiteral("box yes"));  // keep the tables loaded
    say(QStringLiteral("box ok"));
    dismiss();
    dismiss();
    type(QString());                 // an empty error level
    say(QStringLiteral("box no"));   // 97: give up
    say(QStringLiteral("box no"));   // 582: do not end
    regressed();
    regressed();
    run_regression();
    EXPECT_TRUE(boxtexts().contains(msgtext(582)));
    EXPECT_EQ(curvetitles().size(), 6);
    EXPECT_FALSE(messages::cancelled());
}

} // namespace
} // namespace regtest

namespace regtest {
namespace {

// A curve record counting far more points than the main file holds: both
// readers of the set stop at the end-of-file error before sizing a table by
// the count.
TEST_F(Module, ACurveCountBeyondTheFileIsTheEndOfFileError)
{
    const struct {
        const char *name;
        std::int32_t counts[2];
    } rows[] = {
        {"one curve far beyond", {1000000000, 4}},
        {"both a point beyond", {6, 4}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto opendamaged = [&] {
            files::Reset();
            openset({series(5, 2), series(4, -1)});
            for (std::int16_t c = 1; c <= 2; ++c) {
                auto rec = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
                rec.npoints = row.counts[c - 1];
                files::Put(2, c, dataset::encode(rec));
            }
        };
        ui::Script::instance().reset();
        messages::clearcancel();
        opendamaged();
        say(QStringLiteral("box ok"));  // 886
        say(QStringLiteral("box no"));  // the error box: do not resume
        EXPECT_NO_THROW(run_regression());
        expectScriptClean();
        EXPECT_TRUE(boxtexts().contains(runtime::errorDescription(runtime::err::InputPastEnd)
                                        + QStringLiteral(". Attempt to resume ?")));
        opendamaged();
        try {
            stats::regression::classesfromset();
            ADD_FAILURE() << "the class regression read the set";
        } catch (const runtime::vberror &e) {
            EXPECT_EQ(e.number(), runtime::err::InputPastEnd);
        }
    }
}

} // namespace
} // namespace regtest
