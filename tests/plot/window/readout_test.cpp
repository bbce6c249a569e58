// The read-out of the cursor: the exact texts for each axis kind, live and
// from a redisplayed window's stored values, the digit counts, the empty
// parts of a live read-out that cannot be computed, the anomaly of a stored
// zero scale and the frame the mouse move writes into.
#include "plot/frame/state.h"
#include "tests/plot/window/windowfixture.h"

#include "messages/msgtext.h"
#include "plot/curves/curves.h"
#include "plot/window/mouse.h"
#include "surfaces/nestimg.h"

#include <cmath>
#include <functional>

namespace windowtest {
namespace {

using plot::window::readouttext;

class ReadOut : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        shell::shell.scrheight = 768;
        cv.curgraph = 1;
        // 10 picture units per x unit and 20 per y unit, from (100, 1000).
        pf.sc.plotleft = 100;
        pf.plotbottom = 1000;
        pf.plotwidth = 300;
        pf.plotheight = 800;
        pf.plottop = 100;
        pf.plotx2 = 30;
        pf.ploty2 = 30;
        pf.sc.winxscale[1] = 10;
        pf.winyscale[1] = 20;
        for (int n = 0; n <= 25; ++n)
            pf.labelcache[n][1] = QStringLiteral("L%1").arg(n);
    }

    static QString live(float x, float y)
    {
        pw.mousex = x;
        pw.mousey = y;
        return readouttext(1, false, x, y).value_or(QStringLiteral("<anomaly>"));
    }
};

// The y axis on a log scale of <scale> picture units a unit of ln y.
void semilog(double scale)
{
    pf.semilogmode = QStringLiteral("semilog");
    pf.winyscale[1] = scale;
}

// Labels instead of numbers on <axis> ("X" or "Y").
void named(const char *axis)
{
    pf.nonnum = QStringLiteral("O");
    pf.nonnumaxis = QString::fromLatin1(axis);
}

struct LiveRow {
    const char *name;
    std::function<void()> setup;
    float x, y;
    const char *text;
};

TEST_F(ReadOut, LiveTextsByKind)
{
    const float ten = float(230.2585);  // 100 x ln 10 picture units
    const LiveRow rows[] = {
        {"numbers", [] {}, 125, 950, "x= 2.5  y= 2.5"},
        {"numbers left of the y axis", [] {}, 75, 1050, "x= -2.5  y= -2.5"},
        // Three figures give two digits: values the format shows without a
        // digit are shown by their significant digits.
        {"small values at two digits",
         [] {
             pf.xdigits = 3;
             pf.ydigits = 3;
         },
         103, 998.2f, "x= 0.3  y= 0.09"},
        // The format of two digits puts a literal point before the rounded
        // value: 2.5 would read ".3", 4.5 ".5".
        {"values above one at two digits",
         [] {
             pf.xdigits = 3;
             pf.ydigits = 3;
         },
         125, 910, "x= 2.5  y= 4.5"},
        {"powers of ten",
         [] {
             pf.sc.winxscale[1] = 0.1;
             pf.xexponent = 2;
             pf.winyscale[1] = 0.02;
             pf.yexponent = 3;
         },
         125, 950, "x= 2.5  y= 2.5"},
        {"semilog above the base line",
         [] {
             semilog(100);
         },
         125, 1000 - ten, "x= 2.5  y= 1.00e+001"},
        {"semilog below the base line",
         [] {
             semilog(100);
         },
         125, 1000 + ten, "x= 2.5  y= 1.00e+001"},
        // The base line stands for 1, as its label reads, and the stored
        // origin moves no point: the read-out reads 1 there.
        {"semilog on the base line, with an origin",
         [] {
             semilog(100);
             pf.semilogone = QStringLiteral("o");
             pf.yorigin = float(std::log(2.0));
         },
         125, 1000.3f, "x= 2.5  y= 1.00e+000"},
        {"semilog on the base line of a range above 2",
         [] {
             semilog(100);
         },
         125, 999.7f, "x= 2.5  y= 1.00e+000"},
        // Day 731, 1 January of year 3, under the cursor: the read-out says
        // that day, as the label at that place does.
        {"a date",
         [] {
             cv.xdates = QStringLiteral("O");
             pf.sc.winxscale[1] = 1;
         },
         100 + 731, 950, "x= 1/1/3  y= 2.5"},
        {"a date with day 0",
         [] {
             cv.xdates = QStringLiteral("o");
             pf.sc.winxscale[1] = 1;
         },
         99.5f, 950, "x= 31/12/-1  y= 2.5"},
        {"a date on a semilog axis",
         [] {
             cv.xdates = QStringLiteral("O");
             pf.sc.winxscale[1] = 1;
             semilog(100);
         },
         100 + 731, 1000 - ten, "x= 1/1/3  y= 1.00e+001"},
        {"a named x inside the plot",
         [] {
             named("X");
             pf.sc.graphxcat[1] = 1;
         },
         131, 950, "x= L3  y= 2.5"},
        {"a named x on a shifted axis",
         [] {
             named("X");
             pf.sc.xshift = QStringLiteral("o");
             pf.sc.graphxcat[1] = 1;
         },
         131, 950, "x= L4  y= 2.5"},
        {"a named x outside the plot width",
         [] {
             named("X");
             pf.sc.graphxcat[1] = 1;
         },
         500, 950, "x=   y= 2.5"},
        {"a named x past the last label row",
         [] {
             named("X");
             pf.sc.graphxcat[1] = 0.1;
         },
         390, 950, "x=   y= 2.5"},
        {"a named y",
         [] {
             named("Y");
             pf.sc.graphycat[1] = 1;
         },
         125, 940, "x= 2.5  y= L3"},
        {"a date with a named y",
         [] {
             cv.xdates = QStringLiteral("O");
             pf.sc.winxscale[1] = 1;
             named("Y");
             pf.sc.graphycat[1] = 1;
         },
         100 + 731, 940, "x= 1/1/3  y= L3"},
        {"a zero x scale leaves the x part empty", [] { pf.sc.winxscale[1] = 0; }, 125, 950, "x=   y= 2.5"},
        {"a zero y scale leaves the y part empty", [] { pf.winyscale[1] = 0; }, 125, 950, "x= 2.5  y= "},
        {"a zero label width leaves the label empty",
         [] {
             named("X");
         },
         131, 950, "x=   y= 2.5"},
        {"an exponent out of range leaves the y part empty",
         [] {
             semilog(1e-6);
         },
         125, 900, "x= 2.5  y= "},
    };
    for (const LiveRow &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        row.setup();
        EXPECT_EQ(live(row.x, row.y), QString::fromLatin1(row.text));
    }
}

TEST_F(ReadOut, PolarSectorsAndRadius)
{
    cv.winpolar[1] = QStringLiteral("o");
    pf.sectorcount[1] = 4;
    plot::curves::polarsectors(4);
    cv.polarcentre[1][1] = 500;
    cv.polarcentre[1][2] = 500;
    pf.polarx = 500;
    pf.polary = 500;
    struct Row {
        float x, y;
        const char *text;
    } rows[] = {
        {600, 400, "x= L1  y= 7.07"},
        {400, 400, "x= L2  y= 7.07"},
        {400, 600, "x= L3  y= 7.07"},
        {600, 600, "x= L4  y= 7.07"},
        // On an axis between two sectors: no sector centre is near, sector 1;
        // the radius 0 shows its digit.
        {600, 500, "x= L1  y= 0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(live(row.x, row.y), QString::fromLatin1(row.text));
    }
    // Fewer than two sector angles: no sector can be told, the radius still.
    cv.sectorangle.redim(1, 1);
    EXPECT_EQ(live(400, 400), QStringLiteral("x=   y= 7.07"));
}

TEST_F(ReadOut, RedisplayReadsTheWindowsStoredValues)
{
    // The current plot says something else: only window 3's values count.
    pf.sc.winxscale[3] = 10;
    pf.winyscale[3] = 20;
    pf.fp.winleft[3] = 100;
    pf.fp.winbottom[3] = 1000;
    pf.winxorigin[3] = 0.5f;
    pf.fp.winypower[3] = 10;
    pf.sc.winplotwidth[3] = 300;
    pf.sc.winplotheight[3] = 800;
    pf.sc.graphxmax[3] = 30;
    for (int n = 0; n <= 25; ++n)
        pf.labelcache[n][3] = QStringLiteral("W%1").arg(n);
    pf.sc.plotleft = 0;
    pf.xexponent = 5;
    pw.mousex = 125;
    pw.mousey = 950;
    EXPECT_EQ(readouttext(3, true, 125, 950).value_or(QString()), QStringLiteral("x= 2.  y= .25"));

    pf.sc.winnonnum[3] = QStringLiteral("O");
    pf.sc.winnonnumaxis[3] = QStringLiteral("X");
    pf.sc.graphxcat[3] = 1;
    EXPECT_EQ(readouttext(3, true, 131, 950).value_or(QString()), QStringLiteral("W3  y= .25").prepend("x= "));

    cv.winsemilog[3] = QStringLiteral("semilog");
    pf.sc.winnonnum[3].clear();
    pf.winyscale[3] = 100;
    EXPECT_EQ(readouttext(3, true, 125, 1000 - float(230.2585)).value_or(QString()),
              QStringLiteral("x= 2.  y= 1.00e+001"));
}

TEST_F(ReadOut, RedisplayedPolarGraphRefillsItsSectors)
{
    // A polar graph has no x scale: that is no anomaly while the plot is polar.
    options::plotopts.polarplot = QStringLiteral("O");
    pf.sc.winxscale[2] = 0;
    pf.winyscale[2] = 20;
    cv.winpolar[2] = QStringLiteral("o");
    pf.sectorcount[2] = 4;
    plot::curves::polarsectors(3);
    cv.polarcentre[2][1] = 500;
    cv.polarcentre[2][2] = 500;
    pf.labelcache[2][2] = QStringLiteral("north-west");
    pw.mousex = 400;
    pw.mousey = 400;
    const auto text = readouttext(2, true, 400, 400);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QStringLiteral("x= north-west  y= 7.07"));
    EXPECT_EQ(cv.sectorangle.ubound(), 4);

    options::plotopts.polarplot.clear();
    EXPECT_FALSE(readouttext(2, true, 400, 400).has_value()) << "not polar: the zero x scale is the anomaly";
}

TEST_F(ReadOut, RedisplayOfAZeroScaleIsTheAnomaly)
{
    pf.sc.winxscale[3] = 10;
    pf.winyscale[3] = 0;
    pf.ngraphs = 3;
    EXPECT_FALSE(readouttext(3, true, 125, 950).has_value());
    EXPECT_EQ(pw.anomalytext, messages::msgtext(104) + QStringLiteral("3. "));
    EXPECT_EQ(pf.ngraphs, 16);
    EXPECT_EQ(plot::frame::pf.ngraphsreset, QStringLiteral("o"));

    pf.winyscale[3] = 20;
    pf.fp.winypower[3] = 1;
    EXPECT_TRUE(readouttext(3, true, 125, 950).has_value());
    EXPECT_TRUE(pw.anomalytext.isEmpty());
}

TEST_F(ReadOut, DigitCountsFollowTheScale)
{
    struct Row {
        double scale;
        std::int16_t code, digits;
    } rows[] = {
        {10, 0, -1}, {100, 0, 1}, {101, 0, 2}, {1e6, 0, 5}, {1e6, 5, 4}, {1e7, 5, 6}, {0.5, 23, 4},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.scale);
        pf.sc.winxscale[1] = row.scale;
        pf.winyscale[1] = row.scale;
        pf.xdigits = pf.ydigits = row.code;
        EXPECT_EQ(plot::window::xreaddigits(1), row.digits);
        EXPECT_EQ(plot::window::yreaddigits(1), row.digits);
    }
}

// The mouse move writes into the read-out frame of the current graph only
// after the full pass, with axes drawn and no preview.
TEST_F(ReadOut, TheMoveWritesTheFrameOfTheGraph)
{
    plot::window::Feuille1 *window = plot::window::plotwindow(1);
    ASSERT_NE(window, nullptr);
    shell::shell.modword = QStringLiteral("center");
    pf.sc.infoaxes = QStringLiteral("O");
    struct Row {
        const char *name;
        const char *curvepass, *preview, *infoaxes;
        bool written;
    } rows[] = {
        {"after the full pass", "o", "", "O", true},
        {"during the first pass", "", "", "O", false},
        {"with the preview wanted", "o", "o", "O", false},
        {"without axes", "o", "", "N", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        window->Image1.Cls();
        pf.curvepass = QString::fromLatin1(row.curvepass);
        pf.previewflag = QString::fromLatin1(row.preview);
        pf.sc.infoaxes = QString::fromLatin1(row.infoaxes);
        window->Image1_MouseMove(0, 0, 125, 950);
        const QStringList texts = window->Image1.printedTexts();
        EXPECT_EQ(texts.contains(QStringLiteral("x= 2.5  y= 2.5")), row.written) << texts.join(u'|').toStdString();
    }
}

TEST_F(ReadOut, AModelPictureNamesThePaletteIndexOfThePixel)
{
    plot::window::Feuille1 *window = plot::window::plotwindow(1);
    ASSERT_NE(window, nullptr);
    shell::shell.modword = QStringLiteral("center");
    pf.curvepass = QStringLiteral("o");
    pf.sc.infoaxes = QStringLiteral("O");
    dataset::ds.modelplot = QStringLiteral("O");
    plot::window::links.modelpalstate = [] { return QStringLiteral("n"); };
    window->Image1_MouseMove(0, 0, 125, 950);
    const QStringList texts = window->Image1.printedTexts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.last().startsWith(QStringLiteral("x= 2.5  y= 2.5 - |")) || texts.last().endsWith(" - ||"))
        << texts.last().toStdString();
}

} // namespace
} // namespace windowtest
