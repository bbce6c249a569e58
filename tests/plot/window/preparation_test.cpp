// The plot preparation: the significant-figures answers, the narrow x range,
// the changes of variable with their notices and confirmations, the date
// era, the tunings of member 5, and the plot picture's sizes and margins.
#include "tests/plot/window/pipelinefixture.h"
#include "tests/common/recordfile.h"

#include "dataset/dataset.h"
#include "dataset/records.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/msgtext.h"
#include "messages/result.h"
#include "options/plotoptions.h"
#include "platform/calc/calc.h"
#include "surfaces/state.h"

#include <utility>
#include <vector>

namespace pipelinetest {
namespace {

using plot::window::askdigits;

TEST_F(Pipeline, TheSignificantFiguresAnswers)
{
    struct Row {
        const char *name;
        std::vector<const char *> answers;  // to the prompts, in order
        int ydigits;
        int refusals;  // prompts of message 160
    };
    const std::vector<Row> rows = {
        {"a count", {"4"}, 4, 0},
        {"integer and decimal digits", {"3+2"}, 42, 0},
        {"one plus one", {"1+1"}, 21, 0},
        {"8 is refused, the answer to 160 is taken", {"8", "6"}, 6, 1},
        {"4+4 is refused, an empty answer asks again", {"4+4", "", "5"}, 5, 1},
        {"1 is refused", {"1", "2"}, 2, 1},
        {"not a number asks again", {"abc", "3"}, 3, 0},
        {"a+b not numeric asks again", {"a+2", "7"}, 7, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        messages::ops = {};
        pf.ydigits = 5;
        for (const char *answer : row.answers)
            reply(QString::fromLatin1(answer));
        askdigits(1);
        EXPECT_EQ(pf.ydigits, row.ydigits);
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(u';').toStdString();
        EXPECT_EQ(prompted(160), row.refusals);
        prompts.clear();
    }
}

TEST_F(Pipeline, CancellingTheFiguresShowsMessage29AndAnswersAnnul)
{
    say("click Feuille3.commande2");
    say("box ok");
    pf.ydigits = 5;
    askdigits(1);
    EXPECT_EQ(messages::msg.answer, QLatin1String("annul"));
    EXPECT_TRUE(anyboxsays(messages::msgtext(29)));
    EXPECT_EQ(pf.ydigits, 5);
}

TEST_F(Pipeline, ANamedOrDatedAxisTakesNine)
{
    pf.nonnumaxis = QStringLiteral("Y");
    cv.xdates = QStringLiteral("O");
    askdigits(0);
    EXPECT_EQ(pf.ydigits, 9);
    EXPECT_EQ(pf.xdigits, 9);
}

TEST_F(Pipeline, TheNarrowXRange)
{
    struct Row {
        const char *name;
        double x1, x2;
        int narrow;
    };
    const Row rows[] = {
        {"1000 to 1010", 1000, 1010, -1},
        {"-5 to 5", -5, 5, 0},
        {"10 to 30", 10, 30, 0},
        {"-1010 to -1000", -1010, -1000, -1},
        {"one value", 7, 7, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        pf.sc.xmin = row.x1;
        pf.sc.xmax = row.x2;
        EXPECT_EQ(plot::window::narrowx(), row.narrow);
    }
}

TEST_F(Pipeline, TheDateEraOfADateAxis)
{
    auto &calc = calc::calcobj();
    const auto day = [&](int y) { return double(calc.daynumber(1, 1, y)); };
    struct Row {
        const char *name;
        int y1, y2;
        const char *era;
    };
    const Row rows[] = {
        {"1950 to 2005", 1950, 2005, "actuel+"},
        {"1950 to 1990", 1950, 1990, "actuel"},
        {"ending in 2100", 1950, 2100, "histo"},
        {"starting in 1899", 1899, 1950, "histo"},
        {"starting in 1900", 1900, 1950, "actuel"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plot::window::dateeraof(day(row.y1), day(row.y2)), QLatin1String(row.era));
    }
    // Bounds that are no day number of the long range.
    const struct {
        const char *name;
        double x1, x2;
    } extremes[] = {
        {"up to the end of the single range", day(1950), 3.402823e38},
        {"from far below the first day", -1e12, day(1950)},
        {"the largest long", day(1950), 2147483647.0},
        {"no number", day(1950), std::nan("")},
    };
    for (const auto &row : extremes) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plot::window::dateeraof(row.x1, row.x2), QLatin1String("histo"));
    }
}

// A plot of "P" kind: the curves in memory, the questions asked again.
class Preparation : public Pipeline {
protected:
    void SetUp() override
    {
        Pipeline::SetUp();
        screen(800, 600);
        cv.curgraph = 1;
        pf.plotchoice = QStringLiteral("P");
        pf.ydigits = pf.xdigits = 4;
        surfaces::drz.variationopt = QStringLiteral("n");
        dataset::ds.tuningpath = dir.filePath(QStringLiteral("none5"));
    }
    // Every question of the preparation answered in order; the texts of the
    // prompts asked are in the script's record.
    bool prepare(const curvestest::Curve &points) { return prepare(std::vector<curvestest::Curve>{points}); }
    bool prepare(const std::vector<curvestest::Curve> &curves)
    {
        if (!load(curves))
            return false;
        // The curve records' weights and counts, as the pipeline reads them.
        cv.totalpoints = 0;
        for (int c = 1; c <= dataset::ds.ncurves; ++c) {
            cv.curveweight[c] = 1;
            cv.totalpoints += cv.curvepoints[c];
        }
        dataset::ds.fileopt = QStringLiteral("L");
        return plot::window::prepareplot();
    }
    int asked(int message) const { return prompted(message); }
};

curvestest::Curve line(double x0, int n, double y0, double dy)
{
    curvestest::Curve curve;
    for (int k = 0; k < n; ++k)
        curve.push_back({x0 + k, y0 + dy * k});
    return curve;
}

TEST_F(Preparation, ANarrowXRangeShowsTheNoticeAndARefusedShiftIsConfirmed)
{
    reply(QString());            // the notice of a narrow x range
    reply(QStringLiteral("n"));  // shift x?
    reply(QStringLiteral("n"));  // no shift? no: the shift is made
    reply(QStringLiteral("4"));  // y figures
    reply(QStringLiteral("4"));  // x figures
    reply(QStringLiteral("n"));  // 166: the changes are not saved
    say("dialog 0");             // the stored shift 0 lies outside the data
    say("box ok");               // 171
    EXPECT_TRUE(prepare(line(1000, 11, -5, 1)));
    EXPECT_EQ(asked(150), 1);
    EXPECT_EQ(asked(155), 1);
    EXPECT_EQ(pf.sc.xshift, QLatin1String("O"));
    EXPECT_EQ(pf.sc.yshift, QLatin1String("n"));
    EXPECT_EQ(asked(157), 0);
}

TEST_F(Preparation, AnXRangeAcrossZeroAsksNoShift)
{
    reply(QStringLiteral("4"));
    reply(QStringLiteral("4"));
    reply(QStringLiteral("n"));  // 166: the changes are not saved
    say("box ok");
    EXPECT_TRUE(prepare(line(-5, 11, -5, 1)));
    EXPECT_EQ(asked(152), 0);
    EXPECT_EQ(pf.sc.xshift, QLatin1String("n"));
    EXPECT_EQ(pf.sc.yshift, QLatin1String("n"));
}

// The names of a named variable are spread over the cells of their own
// axis: the columns for names on x, the rows for names on y, where eight
// names fit in the rows of the plot area without making it taller.
TEST_F(Preparation, TheNamesAreSpreadOverTheCellsOfTheirAxis)
{
    const struct {
        const char *name;
        const char *axis;
    } rows[] = {{"names on x", "X"}, {"names on y", "Y"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.nonnum = QStringLiteral("O");
        pf.nonnumaxis = QLatin1String(row.axis);
        pf.nonnumcount = 8;
        reply(QStringLiteral("4"));  // the figures of the numeric axis
        reply(QStringLiteral("n"));  // 166: the changes are not saved
        say("box ok");               // 171
        ASSERT_TRUE(prepare(line(-5, 11, -5, 1)));
        if (pf.nonnumaxis == u"X") {
            EXPECT_EQ(pf.su.namedcells, pf.plotcols);
            EXPECT_GT(pf.su.xlabelcols, 0);
            EXPECT_LE(8 * pf.su.xlabelcols, pf.plotcols);
            EXPECT_EQ(pf.su.ylabelstart, 1);
        } else {
            EXPECT_EQ(pf.su.namedcells, pf.plotrows);
            EXPECT_GT(pf.plotrows, 9);
            EXPECT_FLOAT_EQ(8 * pf.su.namedrowstep, pf.plotrows);
            EXPECT_EQ(pf.su.ylabelstart, 0);
        }
    }
}

TEST_F(Preparation, TheYShiftIsConfirmedOnlyWhenRefusedOnANarrowRange)
{
    struct Row {
        const char *name;
        const char *answer;
        int confirmations;
        const char *yshift;
    };
    const Row rows[] = {
        {"shift typed", "O", 0, "O"},
        {"no shift, confirmed", "n", 1, "n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        messages::ops = {};
        reply(QString());                           // the notice of y
        reply(QString::fromLatin1(row.answer));     // shift y?
        if (row.confirmations)
            reply(QStringLiteral("y"));             // yes: no shift
        reply(QStringLiteral("4"));
        reply(QStringLiteral("4"));
        reply(QStringLiteral("n"));  // 166: the changes are not saved
        say("box ok");
        // x across 0, y from 2 to 3.
        EXPECT_TRUE(prepare(line(-5, 11, 2, 0.1)));
        EXPECT_EQ(asked(156), 1);
        EXPECT_EQ(asked(158), row.confirmations);
        EXPECT_EQ(pf.sc.yshift, QLatin1String(row.yshift));
        EXPECT_TRUE(ui::Script::instance().idle());
        prompts.clear();
    }
}

// The notice of abscissa jumps of a set of more than 2,000 points lists, in
// the order of the points and across the curves, every point that took a
// bound of the x range ten times past the one before it, or across zero,
// with that bound and the one it replaced; a bound moved less, or a least
// bound below zero moved thirteen times further from it, gives no line.
// Points at the first and last of the scan's slices of 1,024 and the last
// point of a curve are among them. A set of 2,000 points has no notice.
TEST_F(Preparation, TheAbscissaJumpsOfALongSetAreListedInTheOrderOfThePoints)
{
    const auto line = [](int which, int c, int k, const char *bound, const char *before) {
        return QStringLiteral("\r\n") + messages::msgtext(which) + messages::msgtext(924) + u' ' + messages::msgtext(577)
               + QString::number(c) + QStringLiteral(" point : ") + QString::number(k) + u' '
               + messages::msgtext(922) + u' ' + QLatin1String(bound) + QStringLiteral(" ; ")
               + QLatin1String(before);
    };
    const auto curve = [](int n, double x, std::vector<std::pair<int, double>> jumps) {
        curvestest::Curve points;
        for (int k = 1; k <= n; ++k)
            points.push_back({x, double(k - 1000)});
        for (const auto &[k, v] : jumps)
            points[std::size_t(k - 1)].x = v;
        return points;
    };
    const auto rising = [](int n) {
        curvestest::Curve points;
        for (int k = 1; k <= n; ++k)
            points.push_back({double(k), double(k - 1000)});
        points.back().x = -3;
        return points;
    };
    struct Row {
        const char *name;
        std::vector<curvestest::Curve> curves;
        QString notice;  // empty: none
        float x1, x2;
    };
    // Each notice short enough for the box, which shows 1,000 characters.
    const Row rows[] = {
        {"one curve of 2,500 points",
         {curve(2500, 2, {{1000, 40}, {1024, 41}, {1025, 0.125}, {2000, 500}, {2048, 600}, {2500, -3}})},
         messages::msgtext(919) + line(920, 1, 1000, "40", "2") + line(921, 1, 1025, ".125", "2")
             + line(920, 1, 2000, "500", "41") + line(921, 1, 2500, "-3", ".125"),
         -3, 600},
        {"two curves, 3,500 points, the bounds carried from one to the next",
         {curve(2000, 2, {{1500, 30}}), curve(1500, 1, {{5, 0.2}, {7, -3}, {1201, 6000}, {1500, -40}})},
         messages::msgtext(919) + line(920, 1, 1500, "30", "2") + line(921, 2, 7, "-3", ".2")
             + line(920, 2, 1201, "6000", "30"),
         -40, 6000},
        {"2,000 points in all",
         {curve(1000, 2, {{1000, 40}}), curve(1000, 1, {{1, -3}})},
         QString(),
         -3, 40},
        // A slice's bound moved from 0 or across it, or falling more than
        // tenfold in all, is walked point by point for its lines.
        {"the greatest rising from 0, then tenfold within the slice",
         {curve(2500, 0, {{1500, 1}, {1600, 30}, {2500, -3}})},
         messages::msgtext(919) + line(920, 1, 1600, "30", "1"),
         -3, 30},
        {"the greatest rising across 0, then tenfold within the slice",
         {curve(2500, -5, {{1500, 2}, {1600, 50}})},
         messages::msgtext(919) + line(920, 1, 1600, "50", "2"),
         -5, 50},
        {"the least falling more than tenfold in all within the slice",
         {curve(2500, 5, {{1500, 1}, {1600, 0.0625}, {2500, -3}})},
         messages::msgtext(919) + line(921, 1, 1600, ".0625", "1") + line(921, 1, 2500, "-3", ".0625"),
         -3, 5},
        {"abscissae rising by less than tenfold a slice after the first",
         {rising(2500)},
         messages::msgtext(919) + line(921, 1, 2500, "-3", "1"),
         -3, 2499},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        reply(QStringLiteral("4"));  // y figures
        reply(QStringLiteral("4"));  // x figures
        reply(QStringLiteral("n"));  // 166: the changes are not saved
        if (!row.notice.isEmpty())
            say("box ok");           // the notice of the jumps
        say("box ok");               // 171
        ASSERT_TRUE(prepare(row.curves));
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_EQ(pf.plotx1, row.x1);
        EXPECT_EQ(pf.plotx2, row.x2);
        const auto &boxes = ui::Script::instance().answered();
        ASSERT_EQ(boxes.size(), row.notice.isEmpty() ? 1u : 2u);
        if (!row.notice.isEmpty()) {
            EXPECT_EQ(boxes[0].caption, messages::msgtext(11));
            EXPECT_EQ(boxes[0].text.toStdString(), row.notice.toStdString());
        }
        EXPECT_EQ(asked(152), 0);
        prompts.clear();
    }
}

// --- the tunings of member 5 ---

class Tunings : public Pipeline {
protected:
    void SetUp() override
    {
        Pipeline::SetUp();
        screen(1024, 768);
        messages::resfont.plotfontsize = 8;
        dataset::ds.fileopt = QStringLiteral("L");
        dataset::ds.tuningpath = dir.filePath(QStringLiteral("set5"));
    }
    void TearDown() override
    {
        messages::resfont = {};
        Pipeline::TearDown();
    }
    static dataset::tuningrec tuning(int width, int size, float base)
    {
        dataset::tuningrec rec;
        rec.scrwidth = std::int16_t(width);
        rec.fontsize = std::int16_t(size);
        rec.orient = QStringLiteral("po");
        rec.syv = base + 1;
        rec.syh = base + 2;
        rec.sxv = base + 3;
        rec.sxh = base + 4;
        rec.pyv = base + 5;
        rec.pyh = base + 6;
        rec.pxv = base + 7;
        rec.pxh = base + 8;
        rec.status = QStringLiteral(" ");
        return rec;
    }
    void writetunings(const std::vector<dataset::tuningrec> &records)
    {
        testenv::writerecords(dataset::ds.tuningpath, records);
    }
    static float margin(int axis, int dir) { return surfaces::drz.margins[axis][dir]; }
};

TEST_F(Tunings, TheLastMatchingRecordWins)
{
    writetunings({tuning(800, 8, 100), tuning(1024, 8, 10), tuning(1024, 10, 200), tuning(1024, 8, 20)});
    plot::window::loadtunings();
    EXPECT_EQ(pw.tuningfound, QLatin1String("o"));
    EXPECT_FLOAT_EQ(margin(1, 1), 21);  // SYV
    EXPECT_FLOAT_EQ(margin(1, 2), 22);  // SYH
    EXPECT_FLOAT_EQ(margin(2, 1), 23);  // SXV
    EXPECT_FLOAT_EQ(margin(2, 2), 24);
    EXPECT_FLOAT_EQ(margin(3, 1), 25);  // PYV
    EXPECT_FLOAT_EQ(margin(3, 2), 26);
    EXPECT_FLOAT_EQ(margin(4, 1), 27);  // PXV
    EXPECT_FLOAT_EQ(margin(4, 2), 28);
}

TEST_F(Tunings, NoRecordForTheScreenAndFontShowsMessage171)
{
    struct Row {
        const char *name;
        bool file;
        const char *fileopt;
        bool shown;
    };
    const Row rows[] = {
        {"another width and size only", true, "L", true},
        {"no member 5", false, "L", true},
        {"a new data set", true, "S", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        QFile::remove(dataset::ds.tuningpath);
        if (row.file)
            writetunings({tuning(800, 8, 100), tuning(1024, 12, 0)});
        dataset::ds.fileopt = QString::fromLatin1(row.fileopt);
        pw.tuningfound = QStringLiteral("n");
        if (row.shown)
            say("box ok");
        plot::window::loadtunings();
        EXPECT_EQ(anyboxsays(messages::msgtext(171)), row.shown);
        EXPECT_EQ(pw.tuningfound, QLatin1String("n"));
        EXPECT_FLOAT_EQ(margin(1, 1), 0);
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

TEST_F(Tunings, ATickedAxisOrDirectionKeepsTheMarginBeingTuned)
{
    writetunings({tuning(1024, 8, 10)});
    auto &opts = options::plotopts;
    opts.gradrows = 1;
    opts.gradaxes.redim(0, 1);
    opts.graddirs.redim(0, 1);
    opts.gradaxes[1][2] = 1;  // window x ticked
    opts.graddirs[1][1] = 1;  // horizontal ticked
    surfaces::drz.margins[3][1] = 99;  // already set
    plot::window::loadtunings();
    EXPECT_FLOAT_EQ(margin(1, 1), 11);  // window y, vertical: taken
    EXPECT_FLOAT_EQ(margin(1, 2), 0);   // horizontal ticked
    EXPECT_FLOAT_EQ(margin(2, 1), 0);   // window x ticked
    EXPECT_FLOAT_EQ(margin(3, 1), 99);  // not 0: kept
    EXPECT_FLOAT_EQ(margin(4, 1), 17);
    EXPECT_FALSE(anyboxsays(messages::msgtext(171)));
}

// --- the plot picture ---

TEST_F(Pipeline, TheTextFontSizeAndTheLeftPadFollowTheScreenWidth)
{
    struct Row {
        int width;
        float fontsize;
        int textsize;
        const char *font;
        float leftpad;
    };
    const Row rows[] = {
        {640, 8, 8, "Arial", 18},
        {700, 8, 8, "Arial", 700 / 640.0f * 55},
        {800, 8, 9, "MS Sans Serif", 800 / 640.0f * 30},
        {1000, 8, 11, "Arial", 1000 / 640.0f * 55},
        {1024, 8, 10, "MS Sans Serif", 48},
        {1024, 8.6f, 11, "Arial", 1024 / 640.0f * 55},
        {600, 8.6f, 9, "MS Sans Serif", 600 / 640.0f * 10},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.width);
        EXPECT_EQ(plot::window::textfontsizefor(row.fontsize, row.width), row.textsize);
        EXPECT_FLOAT_EQ(plot::window::leftpadfor(row.width, QLatin1String(row.font)), row.leftpad);
    }
}

TEST_F(Pipeline, ThePlotAreaInTextCells)
{
    pf.winrows = 30;
    pf.wincols = 128;
    pf.su.freerows = 0;
    pf.freecols = 8;
    plot::window::plotarea(1);
    EXPECT_EQ(pf.plotrows, 25);
    EXPECT_EQ(pf.plotcols, 120);
    dataset::ds.modelplot = QStringLiteral("O");
    pf.ploty1 = 1;
    plot::window::plotarea(1);
    EXPECT_EQ(pf.plotrows, 27);
    EXPECT_EQ(pf.plotcols, 128);
}

} // namespace
} // namespace pipelinetest
