// The frame steps of a driver pass: the axis places by sign case, the y
// graduation rows, the x graduations, and pictures of the frame of the nine
// sign cases on a plot window and on a printed page.
#include "framefixture.h"
#include "tests/common/pdfpage.h"

#include "messages/result.h"
#include "plot/frame/framepass.h"
#include "plot/frame/passsteps.h"
#include "plot/frame/scales.h"
#include "platform/calc/calc.h"
#include "platform/printer/printer.h"
#include "surfaces/papertext.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using namespace plot::frame;
using frametest::Frame;
using frametest::only;

namespace {

std::vector<QString> prints(const std::vector<QString> &calls)
{
    return only(calls, [](const QString &call) { return call.startsWith(u"Print"); });
}

int endingwith(const std::vector<QString> &calls, const char *tail)
{
    return int(only(calls, [&](const QString &call) { return call.endsWith(QLatin1String(tail)); }).size());
}

// A plot window of 400 x 400 units, 8-point fonts, axes drawn.
class Pass : public Frame {
protected:
    void SetUp() override
    {
        Frame::SetUp();
        frametest::window400();
        options::plotopts.gridopt = QStringLiteral("n");
        plot::curves::cv.curgraph = 2;
    }

    void run(DriverCase dc, int windowflag = 1)
    {
        pf.curmodule = modename(dc);
        int window = 2;
        setfontrefs();
        framegeometry(window, windowflag, 0, dc);
        frameaxes(window, windowflag, 0, dc);
    }
};

TEST_F(Pass, BaseLineByLetter)
{
    const struct {
        const char *name;
        DriverCase dc;
        const char *axes;
        float height;
        std::int16_t rows;
        float sizefactor, ploty1, ploty2;
        double yscale;
        float bottom;
    } rows[] = {
        {"a: the next multiple of 16", {1, 'a'}, "O", 250, 15, 1, 0, 10, 25, 256},
        {"a: a multiple gets 16 more", {1, 'a'}, "O", 256, 15, 1, 0, 10, 25, 272},
        {"a without axes", {1, 'a'}, "", 250, 15, 1, 0, 10, 25, 250},
        {"b: one plot row and one text row", {1, 'b'}, "O", 320, 20, 1.6f, -10, 0, 32, 48.2f},
        {"c: the tie goes down", {1, 'c'}, "O", 300, 18, 1, -1.3f, 6, 40, 253},
        {"c of prog3c", {3, 'c'}, "O", 300, 18, 1, -1.3f, 6, 40, 253},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.sc.infoaxes = QString::fromLatin1(row.axes);
        pf.plotheight = row.height;
        pf.plotrows = row.rows;
        pf.sizefactor = row.sizefactor;
        pf.ploty1 = row.ploty1;
        pf.ploty2 = row.ploty2;
        pf.winyscale[2] = row.yscale;
        pf.plotx1 = row.dc.digit == 1 ? 0 : -1;
        pf.plotx2 = 10;
        pf.fp.winbottom[2] = -1;
        int window = 2;
        framegeometry(window, 1, 0, row.dc);
        EXPECT_FLOAT_EQ(pf.plotbottom, row.bottom);
        EXPECT_FLOAT_EQ(pf.fp.winbottom[2], *row.axes ? row.bottom : -1) << "prog1a without axes keeps it";
        EXPECT_EQ(pf.axistag, QStringLiteral("y"));
    }
}

// A model picture laid out on a screen of 400 x 400: the options dialog's
// resolution buttons may set another screen height before the frame is
// drawn; the zero line stays at its share of the picture the plot was laid
// out for, where the image has it.
TEST_F(Pass, AModelPictureKeepsItsZeroLineOnTheHeightItWasLaidOutWith)
{
    const struct {
        const char *name;
        std::int16_t screenheight;
        float ploty1, ploty2, bottom;
    } rows[] = {
        {"the screen as laid out", 400, -1.75f, 1.75f, 200},
        {"a lower screen chosen since", 300, -1.75f, 1.75f, 200},
        {"a quarter above the zero line", 300, -3, 1, 100},
    };
    dataset::ds.modelplot = QStringLiteral("O");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        shell::shell.scrheight = row.screenheight;
        pf.ploty1 = row.ploty1;
        pf.ploty2 = row.ploty2;
        pf.plotx1 = -1;
        pf.plotx2 = 1;
        int window = 2;
        framegeometry(window, 1, 0, {3, 'c'});
        EXPECT_FLOAT_EQ(pf.plotbottom, row.bottom);
    }
    dataset::ds.modelplot.clear();
}

TEST_F(Pass, YAxisPlaceByDigit)
{
    const float ndig = countdigits(pf.ydigits);
    messages::resfont.plotfontsize = 12;
    messages::resfont.prnfontsize = 8;
    const struct {
        const char *name;
        DriverCase dc;
        float x1, x2, width;
        float left;
    } rows[] = {
        {"digit 1", {1, 'a'}, 0, 10, 320, (ndig + 2) * 8 + 12},
        {"digit 2: 410 is raised to 413", {2, 'b'}, -10, 0, 410 + 5 + (ndig + 2) * 8 + 12, 413},
        {"digit 3: 200 snapped to 205", {3, 'a'}, -2, 6, 816, 205},
        {"digit 3: 160 snapped to 165", {3, 'b'}, -1, 3, 656, 165},
    };
    pf.ploty1 = -10;
    pf.ploty2 = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.plotx1 = row.x1;
        pf.plotx2 = row.x2;
        pf.plotwidth = row.width;
        pf.plotheight = 240;
        pf.ploty1 = row.dc.letter == 'a' ? 0 : -10;
        pf.ploty2 = row.dc.letter == 'a' ? 10 : 0;
        pf.curmodule = modename(row.dc);
        setfontrefs();
        int window = 2;
        framegeometry(window, 1, 0, row.dc);
        EXPECT_FLOAT_EQ(pf.sc.plotleft, row.left);
        EXPECT_FLOAT_EQ(pf.fp.winleft[2], row.left);
        if (row.dc.digit == 3) {
            EXPECT_FLOAT_EQ(pf.fp.yaxisx, row.left);
        }
    }
}

TEST_F(Pass, APageScaledForAWideScreenLeavesItsYLabelsTheirWidth)
{
    // The page's scale follows the screen and its font keeps its points: on
    // a wide screen's page the labels counted in the screen's cells would
    // cover the axis. The axis moves right by their width in the page's
    // font, and the plot is drawn narrower so that it still ends where the
    // window's does.
    pf.printopt = QStringLiteral("o");
    setpaperout(0);
    messages::resfont.prnfontsize = 10;
    surfaces::prz_fontsize(10);
    pf.plotx1 = 0;
    pf.plotx2 = 10;
    pf.ploty1 = 0;
    pf.ploty2 = 10;
    pf.sc.winxscale[2] = 50;
    const DriverCase dc{1, 'a'};
    for (const float width : {800.0f, 1920.0f, 3840.0f}) {
        SCOPED_TRACE(width);
        surfaces::prz_scalewidth(0, width);
        surfaces::prz_scaleheight(0, width * 9 / 16);
        pf.plotwidth = width - 20;
        pf.sc.paperxscale = pf.sc.winxscale[2];
        pf.curmodule = modename(dc);
        setfontrefs();
        int window = 2;
        framegeometry(window, 1, 0, dc);
        const QString widest = QString(countdigits(pf.ydigits), u'0') + u'.';
        const float label = surfaces::prz_gettextwidth(1, widest);
        const float space = surfaces::prz_gettextwidth(1, QStringLiteral(" ")) / 2;
        EXPECT_GE(pf.paperleft, 8 + label + space + papertick(1)) << "the label, its tick and a gap left of the axis";
        EXPECT_GE(papertick(1), 0.7f * surfaces::prz_gettextwidth(1, QStringLiteral("0")))
            << "a tick seen on the page";
        EXPECT_FLOAT_EQ(pf.sc.paperxscale, pf.sc.winxscale[2] * pf.paperxfactor);
        // The window's widest distance from the axis still ends at the plot's
        // right end on the page.
        const float counted = countdigits(pf.ydigits) * 8 * messages::resfont.prnfontsize / pf.fp.prnfontref + 5;
        if (pf.paperleft > counted)
            EXPECT_NEAR(pf.paperleft + (pf.plotwidth - counted) * pf.paperxfactor, pf.plotwidth, 1e-2);
        else
            EXPECT_FLOAT_EQ(pf.paperxfactor, 1) << "the cells hold the label";
        if (width == 3840.0f)
            EXPECT_LT(pf.paperxfactor, 1) << "the cells are too narrow on the widest screen's page";
    }
    printer::Printer().KillDoc();
}

TEST_F(Pass, AnXRangeAtTheEndOfTheSingleRangePlacesTheYAxisInsideThePlot)
{
    // Bounds whose product with the width overflows a float once gave an
    // infinite axis place, and the tick loop left of the axis never ended.
    const struct {
        const char *name;
        float x1, x2;
    } rows[] = {
        {"a huge negative side", -3.402823e38f, 13},
        {"a huge positive side", -13, 3.402823e38f},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.plotx1 = row.x1;
        pf.plotx2 = row.x2;
        pf.ploty1 = 0;
        pf.ploty2 = 10;
        pf.winyscale[2] = 20;
        pf.plotwidth = 400;
        float axispos = 0;
        echellex(axispos);
        try {
            run({3, 'a'});
        } catch (const runtime::vberror &e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_TRUE(std::isfinite(pf.fp.yaxisx));
        EXPECT_GE(pf.fp.yaxisx, 0.0f);
        EXPECT_LE(pf.fp.yaxisx, pf.plotwidth);
    }
}

TEST_F(Pass, DigitTwoStopsRaisingAfterOneColumn)
{
    pf.colratio = 1;  // every product whole: the raise would never end
    messages::resfont.plotfontsize = 12;
    pf.plotx1 = -10;
    pf.plotx2 = 0;
    pf.ploty1 = -10;
    pf.ploty2 = 0;
    pf.curmodule = QStringLiteral("prog2b");
    setfontrefs();
    int window = 2;
    framegeometry(window, 1, 0, {2, 'b'});
    const float computed = 320 - 5 - (countdigits(pf.ydigits) + 2) * 8 - 12;
    EXPECT_FLOAT_EQ(pf.sc.plotleft, computed + 1);
}

// prog1c on 25 rows of 16 units, one y unit per row, the zero line near row 14.
class ZeroLineRows : public Pass {
protected:
    void SetUp() override
    {
        Pass::SetUp();
        recordWindow(2);
        pf.plotx1 = 0;
        pf.plotx2 = 10;
        pf.plotrows = 25;
        pf.plotheight = 400;
        pf.winyscale[2] = 16;
        pf.sc.plotleft = 60;
        pf.curmodule = QStringLiteral("prog1c");
        setfontrefs();
    }
};

TEST_F(ZeroLineRows, GridLinesCountFromTheZeroLine)
{
    options::plotopts.gridopt = QStringLiteral("o");
    pf.ploty1 = -10;
    pf.ploty2 = 15;
    pf.plotbottom = 221;  // Z = 14
    yrows(2, 1, 0, {1, 'c'});
    std::vector<int> gridrows;
    for (const QString &call : only(windowCalls, [](const QString &c) { return c.endsWith(u",12632256"); })) {
        const float y = call.section(u' ', 1).section(u',', 1, 1).toFloat();
        gridrows.push_back(int(std::lround(y / 16 - pf.fp.xaxisrow)) - pf.yrowoffset);
    }
    // Every fifth row from the zero row (row 15, valued 0): 10, 5, -5, -10.
    EXPECT_EQ(gridrows, (std::vector<int>{5, 10, 20, 25}));
}

// The rows run from y2 at the top to y1 at the bottom with the row valued 0
// on the zero line: every tick lies inside the plot area, and one on the
// zero line.
TEST_F(ZeroLineRows, TheRowsSpanThePlotAreaWithTheZeroRowOnTheZeroLine)
{
    options::plotopts.gridopt = QStringLiteral("n");
    pf.ploty1 = -10;
    pf.ploty2 = 15;
    // y 15 at the top, one unit a row: the zero line 15 rows down.
    pf.plotbottom = 240;
    yrows(2, 1, 0, {1, 'c'});
    std::vector<float> ticks;
    for (const QString &call : only(windowCalls, [](const QString &c) { return c.startsWith(u"Line"); }))
        ticks.push_back(call.section(u' ', 1).section(u',', 1, 1).toFloat());
    ASSERT_EQ(ticks.size(), 25u);
    float nearest = 1e9f;
    for (float y : ticks) {
        EXPECT_GE(y, 0);
        EXPECT_LE(y, pf.plotheight);
        nearest = std::min(nearest, std::fabs(y - pf.plotbottom));
    }
    EXPECT_LT(nearest, 8);
}

TEST_F(ZeroLineRows, TheZeroRowCarriesNoLabel)
{
    pf.plotrows = 10;
    pf.plotheight = 160;  // a row step of 16 units: one y unit
    pf.ploty1 = -3;
    pf.ploty2 = 7;
    pf.plotbottom = 109;
    yrows(2, 1, 0, {1, 'c'});
    const auto labels = prints(windowCalls);
    EXPECT_EQ(labels.size(), 9u);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), QStringLiteral("Print 00")), 0);
    EXPECT_EQ(pf.fp.yalign, 0);
}

// Each tick carries its own value: y from -3 to 7 at 16 units a unit with
// the zero line at 125, the label printed after a tick reads the value of the
// tick's place through the scale, (125 - y) / 16, and the unlabelled row is
// the one on the zero line.
TEST_F(ZeroLineRows, EachTickCarriesItsOwnValue)
{
    const struct Row {
        const char *name;
        float ploty1, ploty2;
        float plotbottom;
    } rows[] = {{"-3 to 7", -3, 7, 125}, {"-6 to 4", -6, 4, 77}, {"-1 to 9", -1, 9, 157}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        windowCalls.clear();
        pf.plotrows = 10;
        pf.plotheight = 160;
        pf.ploty1 = row.ploty1;
        pf.ploty2 = row.ploty2;
        pf.plotbottom = row.plotbottom;
        yrows(2, 1, 0, {1, 'c'});
        float tick = -1;
        std::vector<float> unlabelled;
        int labels = 0;
        for (const QString &call : windowCalls) {
            if (call.startsWith(u"Line")) {
                if (tick >= 0)
                    unlabelled.push_back(tick);
                tick = call.section(u' ', 1).section(u',', 1, 1).toFloat();
            } else if (call.startsWith(u"Print") && tick >= 0) {
                SCOPED_TRACE(call.toStdString());
                // Labels show magnitudes.
                const double shown = call.mid(6).trimmed().toDouble();
                EXPECT_NEAR(shown, std::fabs(row.plotbottom - tick) / 16, 0.01);
                ++labels;
                tick = -1;
            }
        }
        if (tick >= 0)
            unlabelled.push_back(tick);
        EXPECT_EQ(labels, 9);
        EXPECT_EQ(unlabelled, (std::vector<float>{row.plotbottom}));
    }
}

TEST_F(Pass, SemilogAxisSetsItsLogKindAndPowerOne)
{
    const struct {
        const char *mode, *kind;
    } rows[] = {{"semilog", "semilog"}, {"", "nolog"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        pf.semilogmode = QString::fromLatin1(row.mode);
        pf.fp.ymaxabs = 6;
        pf.ydigits = 5;
        setyexponent();
        EXPECT_EQ(pf.fp.winlogkind[2], QString::fromLatin1(row.kind));
        if (*row.mode)
            EXPECT_FLOAT_EQ(pf.fp.ypower, 1);
        else
            EXPECT_FLOAT_EQ(pf.fp.ypower, float(std::pow(10.0, pf.yexponent)));
        EXPECT_DOUBLE_EQ(pf.fp.winypower[2], pf.fp.ypower);
    }
}

// grax1 of prog1a on window 2, 300 units of axis from the y axis at 0.
class Grax1 : public Pass {
protected:
    void SetUp() override
    {
        Pass::SetUp();
        recordWindow(2);
        pf.curmodule = QStringLiteral("prog1a");
        pf.plotwidth = 300;
        pf.plotbottom = 256;
        pf.sc.plotleft = 0;
        pf.paperleft = 0;
        pf.su.xtickstep = 30;
        pf.su.xlabelstep = 60;
        pf.su.xlabelstart = 0;
    }
};

TEST_F(Grax1, FourNamesGiveFiveTicks)
{
    options::plotopts.threedplot = QStringLiteral("O");
    pf.nonnum = QStringLiteral("O");
    pf.nonnumaxis = QStringLiteral("X");
    pf.nonnumcount = 4;
    pf.su.xlabelstep = 0;
    grax1(2, 0, QStringLiteral("1a"), 1, 0);
    EXPECT_EQ(endingwith(windowCalls, ",8421504"), 5) << "a depth stroke on each cell boundary";
    EXPECT_FLOAT_EQ(pf.fp.xlabelend, 120);
}

TEST_F(Grax1, DateLabelsByTheSpanAndTheEra)
{
    const struct {
        const char *name, *era;
        float x1, span, origin;
        const char *pattern;
    } rows[] = {
        {"200 days: day labels", "actuel", 725000, 200, -725000, "^Print \\d{1,2}  [a-z]{3}$"},
        {"400 days, actuel: short years", "actuel", 725000, 400, -725000, "^Print [a-z]{3} \\.\\d\\d$"},
        {"400 days, actuel+ : full years", "actuel+", 731000, 400, -731000, "^Print [a-z]{3} \\.20\\d\\d$"},
        {"400 days, histo: by the year's digits", "histo", 40000, 400, -40000, "^Print [a-z]{3} \\.1\\d\\d$"},
    };
    plot::curves::cv.xdates = QStringLiteral("O");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.fp.dateera = QString::fromLatin1(row.era);
        pf.plotx1 = row.x1;
        pf.plotx2 = row.x1 + row.span;
        pf.xorigin = row.origin;
        pf.sc.winxscale[2] = 300 / row.span;
        windowCalls.clear();
        grax1(2, 0, QStringLiteral("1a"), 1, 0);
        const auto labels = prints(windowCalls);
        EXPECT_EQ(labels.size(), 5u) << "labels up to column 34";
        const QRegularExpression pattern(QString::fromLatin1(row.pattern));
        for (const QString &label : labels)
            EXPECT_TRUE(pattern.match(label).hasMatch()) << label.toStdString();
    }
}

TEST_F(Grax1, DatesBeyondTheLongRangeAreAnOverflow)
{
    // An axis of dates reaching the end of the single range: the labels'
    // day numbers do not fit a long, which the run's handler reports.
    plot::curves::cv.xdates = QStringLiteral("O");
    pf.plotx1 = 1;
    pf.plotx2 = 3.402823e38f;
    pf.xorigin = -1;
    pf.sc.winxscale[2] = 300 / 3.402823e38;
    try {
        grax1(2, 0, QStringLiteral("1a"), 1, 0);
        ADD_FAILURE() << "no error raised";
    } catch (const runtime::vberror &e) {
        EXPECT_EQ(e.number(), runtime::err::Overflow);
    }
}

// The window and the paper label a tick with the same day.
TEST_F(Grax1, WindowDayIsThePaperDay)
{
    plot::curves::cv.xdates = QStringLiteral("O");
    recordPaper();
    pf.previewflag = QStringLiteral("o");
    pf.plotx1 = 725000;
    pf.plotx2 = 725200;
    pf.xorigin = -725000;
    pf.sc.winxscale[2] = 1.5;
    pf.sc.paperxscale = 1.5;
    pf.su.xlabelstart = 60;
    pf.su.xlabelstep = 1000;
    grax1(2, 0, QStringLiteral("1a"), 1, 0);
    calc::CalcComponent &calcobj = calc::calcobj();
    EXPECT_EQ(pf.fp.datelabel.day, calcobj.dayofmonth(725040));
    EXPECT_EQ(pf.fp.paperdatelabel.day, calcobj.dayofmonth(725040));
}

// The nine sign cases and one 3-D case drawn by the frame steps alone.
struct SignCase {
    const char *name;
    DriverCase dc;
    bool threed;
};

constexpr SignCase signcases[] = {
    {"prog1a", {1, 'a'}, false}, {"prog1b", {1, 'b'}, false}, {"prog1c", {1, 'c'}, false},
    {"prog2a", {2, 'a'}, false}, {"prog2b", {2, 'b'}, false}, {"prog2c", {2, 'c'}, false},
    {"prog3a", {3, 'a'}, false}, {"prog3b", {3, 'b'}, false}, {"prog3c", {3, 'c'}, false},
    {"prog1a 3-D", {1, 'a'}, true},
};

class Snapshots : public Pass {
protected:
    void bounds(DriverCase dc)
    {
        pf.plotx1 = dc.digit == 1 ? 0 : dc.digit == 2 ? -10 : -4;
        pf.plotx2 = dc.digit == 1 ? 10 : dc.digit == 2 ? 0 : 6;
        pf.ploty1 = dc.letter == 'a' ? 0 : dc.letter == 'b' ? -10 : -4;
        pf.ploty2 = dc.letter == 'b' ? 0 : dc.letter == 'a' ? 10 : 6;
        pf.winyscale[2] = pf.plotheight / 10.0;
        pf.sc.winxscale[2] = pf.plotwidth / 10.0;
        pf.sc.paperxscale = pf.sc.winxscale[2];
        pf.xorigin = -pf.plotx1;
        pf.yorigin = -pf.ploty1;
    }

    // The window picture at 2 units a pixel.
    QImage drawcase(const SignCase &sc)
    {
        ui::PictureBox &picture = recordWindow(2);
        surfaces::drz_scalewidth(191, 2, 400);
        surfaces::drz_scaleheight(191, 2, 400);
        options::plotopts.threedplot = sc.threed ? QStringLiteral("O") : QStringLiteral("N");
        bounds(sc.dc);
        pf.axis3dcount = 0;
        pf.paperaxis3dcount = 1;
        // The driver's spans of the 3-D lines without free columns.
        pf.gridcols = std::int16_t(pf.plotcols - 1);
        pf.paperright = pf.plotwidth - 10 * std::cos(0.785375f);
        // The driver clears the picture before the frame.
        surfaces::drz_cls(191, 2);
        windowCalls.clear();
        run(sc.dc);
        QDir().mkpath(QStringLiteral("snapshots"));
        picture.image().save(QStringLiteral("snapshots/frame-%1.png").arg(QString::fromLatin1(sc.name)).replace(u' ', u'-'));
        return picture.image();
    }

    static bool dark(const QImage &image, float x, float y)
    {
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor c = image.pixelColor(int(x / 2), int(y / 2) + dy);
            // The yellow ribbon of a 3-D axis covers its black line.
            const bool yellow = c == QColor(255, 255, 0);
            if ((c.red() < 100 && c.green() < 100 && c.blue() < 100) || yellow)
                return true;
        }
        return false;
    }
};

TEST_F(Snapshots, FrameOfEachSignCase)
{
    for (const SignCase &sc : signcases) {
        SCOPED_TRACE(sc.name);
        const QImage image = drawcase(sc);
        ASSERT_FALSE(image.isNull());
        const float axisx = sc.dc.digit == 3 ? pf.fp.yaxisx : pf.sc.plotleft;
        EXPECT_EQ(pf.sc.plotleft, sc.dc.digit == 3 ? pf.fp.yaxisx : pf.sc.plotleft);
        // Every case fills the band right of its plot in light grey.
        EXPECT_EQ(image.pixelColor(390 / 2, 200 / 2), QColor(192, 192, 192));
        // The x axis on the base line, between the y axis and the right end.
        const float mid = sc.dc.digit == 2 ? axisx / 2 : (axisx + pf.plotwidth) / 2 + 3;
        EXPECT_TRUE(dark(image, mid, pf.plotbottom)) << "x axis at y " << pf.plotbottom;
        // The y axis, between the top of the plot and the base line.
        const float ymid = (pf.plottop + pf.plotheight) / 2 + 5;
        EXPECT_TRUE(dark(image, axisx, ymid) || dark(image, axisx + 1, ymid)) << "y axis at x " << axisx;
        EXPECT_GE(prints(windowCalls).size(), 5u) << "the y and x labels";
    }
}

TEST_F(Snapshots, APrintedPassShowsTheAxes)
{
    if (!testenv::canrenderpdf())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    printer::PrinterObject &page = testenv::pdfprinter(dir.filePath(QStringLiteral("page.pdf")));
    pf.printopt = QStringLiteral("o");
    setpaperout(0);
    // The driver's paper set-up: the logical screen as the page.
    surfaces::prz_scalewidth(0, 400);
    surfaces::prz_scaleheight(0, 400);
    options::plotopts.threedplot = QStringLiteral("N");
    const DriverCase dc{1, 'a'};
    bounds(dc);
    run(dc, 0);
    page.EndDoc();

    const QImage pdf = testenv::renderedpage(dir.filePath(QStringLiteral("page.pdf")), dir.filePath(QStringLiteral("page")), 60);
    ASSERT_FALSE(pdf.isNull());
    QDir().mkpath(QStringLiteral("snapshots"));
    pdf.save(QStringLiteral("snapshots/frame-printed.png"));
    // A long dark row (the x axis) and a long dark column (the y axis).
    auto darkat = [&](int x, int y) { return pdf.pixelColor(x, y).lightness() < 235; };
    int longestrow = 0, longestcolumn = 0;
    for (int y = 0; y < pdf.height(); ++y) {
        int run = 0;
        for (int x = 0; x < pdf.width(); ++x) {
            run = darkat(x, y) ? run + 1 : 0;
            longestrow = std::max(longestrow, run);
        }
    }
    for (int x = 0; x < pdf.width(); ++x) {
        int run = 0;
        for (int y = 0; y < pdf.height(); ++y) {
            run = darkat(x, y) ? run + 1 : 0;
            longestcolumn = std::max(longestcolumn, run);
        }
    }
    EXPECT_GT(longestrow, pdf.width() / 3) << "the x axis spans most of the page";
    EXPECT_GT(longestcolumn, pdf.height() / 3) << "the y axis spans most of its height";
}

} // namespace
