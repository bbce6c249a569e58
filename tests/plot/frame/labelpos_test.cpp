// Label spacing and positions: the named axes and their overflow, the x
// steps, and the y and x label positions by mode, screen height and font
// size, read back from the tracked window position and the printer's
// current position.
#include "tests/plot/frame/framefixture.h"

#include "messages/result.h"
#include "plot/frame/labelpos.h"
#include "platform/printer/printer.h"
#include "shell/settingskeys.h"
#include "surfaces/papertext.h"

#include <algorithm>

namespace {

using frametest::Frame;
using plot::frame::pf;

class LabelPos : public Frame {
protected:
    void SetUp() override
    {
        Frame::SetUp();
        surfaces::pictureOf(191, 2);
        pf.sizefactor = 1;
        pf.yrowfactor = 1;
        pf.ylabelrowshift = 1;
        messages::resfont.plotfontsize = 8;
        messages::resfont.prnfontsize = 8;
        shell::shell.scrheight = 768;
        shell::shell.scrwidth = 1024;
    }
    float winx() { return surfaces::drz_posx(191, 2); }
    float winy() { return surfaces::drz_posy(191, 2); }
};

TEST_F(LabelPos, NamedLabelSpacing)
{
    // The code whose labels take 5 characters.
    std::int16_t five = 2;
    while (plot::frame::countdigits(five) != 5)
        ++five;
    const struct {
        const char *name;
        const char *axis, *xshift, *yshift;
        int names, cells;
        float rowstep, cols;
        int start, rows;
    } rows[] = {
        {"22 names over 20 rows", "Y", "", "", 22, 20, 1, 10, 0, 23},
        {"5 names from the origin", "Y", "", "o", 5, 20, 5, 10, 0, 20},
        {"1 name from the origin", "Y", "", "O", 1, 20, 20, 10, 0, 20},
        {"8 names on x", "X", "", "", 8, 60, 1, 6, 1, 20},
        {"8 names on x from the origin", "X", "O", "", 8, 60, 1, 48 / 7.0f, 1, 20},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.plotrows = 20;
        pf.nonnum = QStringLiteral("O");
        pf.nonnumaxis = QString::fromLatin1(row.axis);
        pf.sc.xshift = QString::fromLatin1(row.xshift);
        pf.sc.yshift = QString::fromLatin1(row.yshift);
        pf.nonnumcount = std::int16_t(row.names);
        pf.su.namedcells = std::int16_t(row.cells);
        pf.xdigits = pf.ydigits = five;
        plot::frame::setdategrad();
        EXPECT_FLOAT_EQ(pf.su.namedrowstep, row.rowstep);
        EXPECT_FLOAT_EQ(pf.su.xlabelcols, row.cols);
        EXPECT_EQ(pf.su.ylabelstart, row.start);
        EXPECT_EQ(pf.plotrows, row.rows);
    }
    EXPECT_EQ(pf.su.freerows, 2) << "from the 22 names";
    plot::frame::setxsteps();
    EXPECT_FLOAT_EQ(pf.su.xlabelstep, 48 * 8 / 7.0f);
    EXPECT_FLOAT_EQ(pf.su.xlabelstart, 0) << "the first name on the y axis";

    pf.nonnum.clear();
    shell::shell.scrwidth = 800;
    plot::frame::setdategrad();
    EXPECT_FLOAT_EQ(pf.su.xlabelcols, 10);
    plot::frame::setxsteps();
    EXPECT_FLOAT_EQ(pf.su.xlabelstep, 100);
    EXPECT_FLOAT_EQ(pf.su.xtickstep, 50);
    EXPECT_FLOAT_EQ(pf.su.xlabelstart, 0);
}

TEST_F(LabelPos, NamedAxisWithoutNamesIsADivisionByZero)
{
    pf.nonnum = QStringLiteral("O");
    pf.nonnumaxis = QStringLiteral("Y");
    pf.nonnumcount = 0;
    EXPECT_THROW(plot::frame::setdategrad(), runtime::vberror);
}

// Each label stands centred on its tick, whatever the screen's height (the
// places counted from the height put the labels beside their ticks on the
// screens they were not counted for); one at the picture's edge stays in.
TEST_F(LabelPos, WindowYLabelsStandCentredOnTheirTicks)
{
    // The plot window's picture in pixels, as the drivers set it.
    surfaces::drz_scalemode(191, 2, 3);
    const float h = surfaces::drz_textheight(191, 2);
    ASSERT_GT(h, 0);
    const float top = surfaces::drz_getscaletop(191, 2);
    const float bottom = top + surfaces::drz_getscaleheight(191, 2);
    const struct {
        const char *mode;
        int height;
        float tick, y, x;
    } rows[] = {
        {"prog1a", 768, 100, 100 - h / 2, 8},
        {"prog1b", 600, 100, 100 - h / 2, 8},
        {"prog1b", 800, 100, 100 - h / 2, 8},
        {"prog3b", 768, 100, 100 - h / 2, (30 * 0.1f + 1) * 8},
        {"prog2b", 1024, 100, 100 - h / 2, 35},
        {"prog1c", 480, 100, 100 - h / 2, 8},
        {"prog3c", 1024, 100, 100 - h / 2, (30 * 0.1f + 1) * 8},
        {"prog1a", 768, bottom, bottom - h, 8},
        {"prog1b", 768, top, top, 8},
    };
    pf.sizefactor = 1.6f;
    pf.sc.plotleft = 30;
    pf.colratio = 0.1f;
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 on %2 at %3").arg(QLatin1String(row.mode)).arg(row.height).arg(row.tick).toStdString());
        pf.curmodule = QString::fromLatin1(row.mode);
        shell::shell.scrheight = std::int16_t(row.height);
        plot::frame::ylabelpos(2, row.tick);
        EXPECT_NEAR(winy(), row.y, 1e-3);
        EXPECT_NEAR(winx(), row.x, 1e-4);
    }
    surfaces::drz_currentx(191, 2, 77, 0, 1);
    pf.curmodule = QStringLiteral("prog4d");
    plot::frame::ylabelpos(2, 100);
    EXPECT_FLOAT_EQ(winx(), 77) << "another mode sets nothing";
}

TEST_F(LabelPos, AYLabelTheXAxisLineWouldCrossStandsBesideItAwayFromThePlot)
{
    // The x axis line runs from the picture's left edge to the plot's right
    // end: under the labels left of the y axis, on the window; on paper past
    // the y axis on the right too.
    surfaces::drz_scalemode(191, 2, 3);
    const float h = surfaces::drz_textheight(191, 2);
    ASSERT_GT(h, 0);
    const float gap = h / 8;
    const struct {
        const char *mode;
        float axis, tick, y;
    } rows[] = {
        {"prog1a", 120, 120, 120 + gap},                    // below, under the plot
        {"prog3a", 120, 120, 120 + gap},
        {"prog1c", 90, 90, 90 + gap},
        {"prog1b", 50, 50, 50 - gap - h},                   // above, over the plot
        {"prog3b", 50, 50, 50 - gap - h},
        {"prog1a", 120, 120 - 2 * h, 120 - 2 * h - h / 2},  // a label the line misses
        {"prog2a", 120, 120, 120 - h / 2},                  // right of the y axis, where the line ends
    };
    ASSERT_GT(surfaces::drz_getscaletop(191, 2) + surfaces::drz_getscaleheight(191, 2), 120 + 2 * h);
    // No information line to keep the labels above.
    pf.winrows = 0;
    pf.sizefactor = 1.6f;
    pf.sc.plotleft = 30;
    pf.colratio = 0.1f;
    shell::shell.scrheight = 768;
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1, axis %2, tick %3").arg(QLatin1String(row.mode)).arg(row.axis).arg(row.tick).toStdString());
        pf.curmodule = QString::fromLatin1(row.mode);
        pf.plotbottom = row.axis;
        plot::frame::ylabelpos(2, row.tick);
        EXPECT_NEAR(winy(), row.y, 1e-3);
    }

    pf.printopt = QStringLiteral("o");
    pf.portrait = QStringLiteral("O");
    plot::frame::setpaperout(0);
    surfaces::prz_scalewidth(0, 640);
    surfaces::prz_scaleheight(0, 480);
    messages::resfont.prnfontsize = 8;
    surfaces::prz_fontsize(8);
    const float ph = surfaces::prz_gettextheight(1, QStringLiteral("0"));
    ASSERT_GT(ph, 0);
    for (const char *mode : {"prog2a", "prog1a"}) {
        pf.curmodule = QString::fromLatin1(mode);
        pf.plotbottom = 300;
        plot::frame::ylabelposprn(300, 0);
        EXPECT_NEAR(surfaces::prz_getcurrenty(1), 300 + ph / 8, 1e-3) << mode << " on paper";
    }
    printer::Printer().KillDoc();
}

TEST_F(LabelPos, WindowXLabels)
{
    const struct {
        const char *mode, *side;
        int height;
        float y, x;
    } rows[] = {
        {"prog1a", "", 768, 22 * 16 - 16 - 3, 30 + 12 + 1},
        {"prog1a", "", 600, 22 * 16 - 4 - 3, 30 + 12 + 1},
        {"prog2a", "", 768, 21 * 16, (3 - 12) * 8},
        {"prog3a", "+", 1024, 21.5f * 16, (12 + 3) * 8},
        {"prog3b", "+", 768, 16 - 3, (12 + 10 * 1 + 3) * 8},
        {"prog3c", "-", 768, (0.5f * 4 + 0.5f) * 16 - 3, (-12 - 10 + 3) * 8},
    };
    pf.plotrows = 20;
    pf.sc.plotleft = 30;
    pf.colratio = 0.1f;
    pf.su.textfontsize = 8;
    pf.su.rowsperunit = 0.5f;
    shell::shell.scrwidth = 1280;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mode);
        pf.curmodule = QString::fromLatin1(row.mode);
        pf.su.xgradside = QString::fromLatin1(row.side);
        shell::shell.scrheight = std::int16_t(row.height);
        plot::frame::xlabelpos(2, 12, 4);
        EXPECT_NEAR(winy(), row.y, 1e-4);
        EXPECT_NEAR(winx(), row.x, 1e-4);
    }
    surfaces::drz_currenty(191, 2, 99, 0, 2);
    pf.curmodule = QStringLiteral("prog1a");
    shell::shell.scrheight = 720;
    plot::frame::xlabelpos(2, 12, 4);
    EXPECT_FLOAT_EQ(winy(), 99) << "a 720-pixel screen keeps the last y";
}

TEST_F(LabelPos, PaperLabelsOnThePrinter)
{
    pf.printopt = QStringLiteral("o");
    pf.portrait = QStringLiteral("O");
    pf.paperleft = 40;
    pf.colratio = 0.1f;
    // Centred on their ticks from the page's own text height, whatever the
    // screen and the font size, as on the window; kept inside the page.
    const struct {
        const char *mode;
        float size;
        int height;
        float tick;
    } rows[] = {
        {"prog1a", 8, 768, 100},   {"prog1b", 9, 1080, 100},  {"prog2c", 12, 800, 200},
        {"prog3c", 8, 2160, 150},  {"prog1c", 10, 900, 300},  {"prog2a", 14, 600, 120},
    };
    // The page in the plot's own units, as the drivers give it; its x axis
    // line far from these labels.
    plot::frame::setpaperout(0);
    surfaces::prz_scalewidth(0, 640);
    surfaces::prz_scaleheight(0, 480);
    pf.plotbottom = 470;
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.mode << " at " << row.size << " on " << row.height);
        pf.curmodule = QString::fromLatin1(row.mode);
        messages::resfont.prnfontsize = row.size;
        surfaces::prz_fontsize(row.size);
        shell::shell.scrheight = std::int16_t(row.height);
        const float h = surfaces::prz_gettextheight(1, QStringLiteral("0"));
        ASSERT_GT(h, 0);
        plot::frame::ylabelposprn(row.tick, 0);
        EXPECT_NEAR(surfaces::prz_getcurrenty(1), row.tick - h / 2, 1e-3);
    }
    EXPECT_NEAR(surfaces::prz_getcurrentx(1), 45, 1e-4);
    const float top = surfaces::prz_getscaletop(1);
    plot::frame::ylabelposprn(top, 0);
    EXPECT_NEAR(surfaces::prz_getcurrenty(1), top, 1e-3) << "a tick at the page's top keeps its label on the page";

    // The x labels two rows below the plot, but never farther from the
    // axis than half the page's line: rows counted on a large screen are
    // taller on the page than its text.
    pf.curmodule = QStringLiteral("prog1a");
    pf.plotrows = 20;
    const float h = surfaces::prz_gettextheight(1, QStringLiteral("0"));
    for (const float axis : {335.0f, 300.0f}) {
        pf.plotbottom = axis;
        plot::frame::xlabelposprn(12, 8, 0);
        EXPECT_NEAR(surfaces::prz_getcurrenty(1), std::min(22.0f * 16 - 8 - 3, axis + h / 2), 1e-3) << axis;
        EXPECT_NEAR(surfaces::prz_getcurrentx(1), 40 + 12, 1e-4);
    }
    EXPECT_LT(300 + h / 2, 22 * 16 - 8 - 3) << "the axis far above the rows' place";
    printer::Printer().KillDoc();
}

TEST_F(LabelPos, NoPaperOutputPlacesNothingOnPaper)
{
    pf.curmodule = QStringLiteral("prog1a");
    plot::frame::ylabelposprn(100, 0);
    EXPECT_EQ(surfaces::drz.paperout, 0);
}

} // namespace
