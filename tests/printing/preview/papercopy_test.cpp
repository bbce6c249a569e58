// The pixel loops of a fractal image by plot mode, the pixel copy onto the
// preview picture, the printed line under the plot and the footer without
// paper output.
#include "tests/printing/setup/fixture.h"

#include "plot/content/state.h"
#include "printing/feuille5.h"
#include "printing/preview.h"
#include "surfaces/surfaces.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace printtest {
namespace {

using plot::content::pc;
using printing::pixloops;

class PaperCopy : public PrintSetup {
protected:
    void SetUp() override
    {
        PrintSetup::SetUp();
        shell::shell.scrwidth = 1000;
        shell::shell.scrheight = 800;
        pf.paperleft = 100;
        pf.plotbottom = 700;
        pf.sizefactor = 1;
        pf.sc.sizefactor0 = 1;
        pc.fracwidth = 50;
        pc.fracheight = 40;
        printing::pixloops = {};
    }
    void TearDown() override
    {
        pc = {};
        printing::pixloops = {};
        PrintSetup::TearDown();
    }
    // The preview picture as the pass's paper, in pixels of a w x h scale.
    static ui::PictureBox &preview(double w, double h)
    {
        ui::PictureBox &picture = printing::viewer().Image1;
        picture.setScaleMode(3);
        picture.setScaleWidth(w);
        picture.setScaleHeight(h);
        surfaces::drz.paperout = 2;
        return picture;
    }
};

TEST_F(PaperCopy, PixelLoopsFollowThePlotMode)
{
    struct Row {
        const char *mode;
        int xstart, xend;
        float xstep;
        int ystart, yend;
        float ystep;
    };
    const Row rows[] = {
        {"prog1a", 100, 50, 0.9f, 700, 1, -0.875f},  {"prog1b", 100, 50, 0.9f, 700, 40, 0.125f},
        {"prog1c", 100, 50, 0.9f, 40, 1, -1},        {"prog2a", 100, 1, -0.1f, 700, 1, -0.875f},
        {"prog2b", 100, 1, -0.1f, 700, 40, 0.125f},  {"prog2c", 100, 1, -0.1f, 40, 1, -1},
        {"prog3a", 1, 50, 1, 700, 1, -0.875f},       {"prog3b", 1, 50, 1, 700, 40, 0.125f},
        {"prog3c", 1, 50, 1, 40, 1, -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.mode);
        pf.curmodule = QString::fromLatin1(row.mode);
        printing::fracrect();
        EXPECT_EQ(pixloops.pixxstart, row.xstart);
        EXPECT_EQ(pixloops.pixxend, row.xend);
        EXPECT_FLOAT_EQ(pixloops.pixxstep, row.xstep);
        EXPECT_EQ(pixloops.pixystart, row.ystart);
        EXPECT_EQ(pixloops.pixyend, row.yend);
        EXPECT_FLOAT_EQ(pixloops.pixystep, row.ystep);
    }
    // Another mode leaves the loops as they were.
    pixloops = {7, 8, 9, 10, 0.5f, 0.25f};
    for (const char *mode : {"prog4a", "prog1d", "deseason", ""}) {
        SCOPED_TRACE(mode);
        pf.curmodule = QString::fromLatin1(mode);
        printing::fracrect();
        EXPECT_EQ(pixloops.pixxstart, 7);
        EXPECT_EQ(pixloops.pixyend, 10);
        EXPECT_FLOAT_EQ(pixloops.pixystep, 0.25f);
    }
}

TEST_F(PaperCopy, APreviewRescalesTheLoopsToItsPicture)
{
    preview(500, 400);
    pf.previewflag = QStringLiteral("o");
    pf.curmodule = QStringLiteral("prog3c");
    printing::fracrect();
    // Bounds of 1 stay; the others and the steps follow the picture's scale.
    EXPECT_EQ(pixloops.pixxstart, 1);
    EXPECT_EQ(pixloops.pixxend, 25);
    EXPECT_FLOAT_EQ(pixloops.pixxstep, 0.5f);
    EXPECT_EQ(pixloops.pixystart, 20);
    EXPECT_EQ(pixloops.pixyend, 1);
    EXPECT_FLOAT_EQ(pixloops.pixystep, -0.5f);
}

TEST_F(PaperCopy, PixelCopyClampsItsCountersAtTheTable)
{
    // The screen is smaller than the table now (the options dialog's
    // resolution buttons): every column and row of the table is copied.
    ui::PictureBox &picture = preview(100, 100);
    shell::shell.scrwidth = 3;
    shell::shell.scrheight = 2;
    pc.fracwidth = 4;
    pc.fracheight = 3;
    pc.fracpixels.redim({0, 3, 4});
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 4; ++j)
            pc.fracpixels(0, i, j) = 0x010000 * i + 0x000100 * j + 7;
    pf.curmodule = QStringLiteral("prog3c");
    printing::copyfracpixels(1);
    // x runs 1..4 with the column counter 1..4; y runs 3 down to 1 with the
    // row counter 1..3.
    EXPECT_EQ(picture.Point(1, 3), 0x010107);
    EXPECT_EQ(picture.Point(2, 2), 0x020207);
    EXPECT_EQ(picture.Point(3, 1), 0x030307);
    EXPECT_EQ(picture.Point(4, 1), 0x030407);
    EXPECT_EQ(picture.Point(4, 3), 0x010407);
}

TEST_F(PaperCopy, ThePrintedLineSitsBelowThePlotOrAboveTheWindowEnd)
{
    preview(1000, 1000);
    pf.winrows = 25;
    struct Row {
        int plotrows;
        float factor, y;
    } rows[] = {{20, 1, 384}, {25, 1, 368}, {30, 1, 368}, {20, 0.5f, 192}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.plotrows);
        pf.plotrows = std::int16_t(row.plotrows);
        printing::setprintline(row.factor);
        EXPECT_FLOAT_EQ(surfaces::prz_getcurrenty(2), row.y);
    }
}

TEST_F(PaperCopy, TheFooterWithoutPaperPrintsNothingAndKeepsTheFont)
{
    ui::PictureBox &picture = preview(1000, 1000);
    picture.setFontName(QStringLiteral("Courier New"));
    picture.setCurrentY(55);
    pf.printopt.clear();
    pf.previewflag.clear();
    printing::prnow(100, 0);
    EXPECT_EQ(surfaces::drz.paperout, 0);
    EXPECT_EQ(picture.FontName(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(picture.CurrentY(), 55);
}

// The footer's font on a preview follows the picture against the A4 page
// it shows, but stays readable: on a picture as large as the page it keeps
// its 6 points; on a small one, whose 6 points would come to 2, it is raised
// to the least readable height. Either way it stands one line below the
// information line, or under the line's text where that is taller.
TEST_F(PaperCopy, TheFooterOnThePreviewIsSizedToThePicture)
{
    shell::shell.twipsy = 15;
    const struct {
        double pagefraction;
        bool pagesize;
    } rows[] = {{1, true}, {0.35, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.pagefraction);
        ui::PictureBox &sized = printing::viewer().Image1;
        sized.setWidth(row.pagefraction * 29.7 * 567);
        sized.setHeight(row.pagefraction * 21 * 567);
        ui::PictureBox &picture = preview(1000, 1000);
        picture.setFontName(QStringLiteral("Courier New"));
        picture.setFontSize(10);
        pf.previewflag = QStringLiteral("o");
        pf.sizefactor = 2;
        const double infoheight = picture.TextHeight(QStringLiteral("0"));
        std::vector<QString> calls;
        picture.setRecorder(&calls);
        printing::prnow(100, 0);
        picture.setRecorder(nullptr);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls[0].startsWith(QStringLiteral("Print Vemo-Quorel  "))) << calls[0].toStdString();
        // The time with its minutes in two digits (11:01, not 11:1).
        EXPECT_TRUE(QRegularExpression(QStringLiteral(" [0-9]{1,2}:[0-9]{2}$")).match(calls[0]).hasMatch())
            << calls[0].toStdString();
        // The paper font is back afterwards.
        EXPECT_EQ(picture.FontName(), QStringLiteral("Courier New"));
        const double moved = picture.CurrentY() - (100 + std::max(10.5 * 2, infoheight));
        const double pixels = picture.ScaleY(moved, gdi::vbCurrentScale, gdi::vbPixels);
        EXPECT_GE(pixels, 7.5);
        if (row.pagesize) {
            picture.setFontName(QStringLiteral("arial"));
            picture.setFontSize(6);
            EXPECT_NEAR(moved, picture.TextHeight(QStringLiteral("X")), 0.01);
        }
    }
}

// A landscape preview may leave less room under the information line than
// the footer needs: the preview then shows no footer, which would print
// over that line or past the picture's edge; with room enough it stands
// below the information line, never over it.
TEST_F(PaperCopy, TheFooterStaysInsideThePreviewPicture)
{
    shell::shell.twipsy = 15;
    pf.previewflag = QStringLiteral("o");
    const struct {
        float y;
        bool shown;
    } rows[] = {{590, false}, {598, false}, {300, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.y);
        ui::PictureBox &picture = preview(1000, 600);
        picture.setFontName(QStringLiteral("arial"));
        picture.setFontSize(30);
        const double infoheight = picture.TextHeight(QStringLiteral("0"));
        std::vector<QString> calls;
        picture.setRecorder(&calls);
        printing::prnow(int(row.y), 0);
        picture.setRecorder(nullptr);
        ASSERT_EQ(calls.size(), row.shown ? 1u : 0u);
        if (row.shown) {
            // The print moved the current row one text line down: the
            // line's bottom.
            EXPECT_LE(picture.CurrentY(), 600.01);
            EXPECT_GE(picture.CurrentY(), row.y + std::max(10.5, infoheight));
        }
    }
}

// The footer's date in French has no English month, in whatever form the
// system writes dates.
TEST_F(PaperCopy, TheFootersDateIsInTheUsersLanguage)
{
    pf.previewflag = QStringLiteral("o");
    const QDate today = QDate::currentDate();
    const QString english = QLocale(QLocale::English).monthName(today.month(), QLocale::ShortFormat);
    for (const char *letter : {"F", "A"}) {
        SCOPED_TRACE(letter);
        shell::shell.langletter = QString::fromLatin1(letter);
        ui::PictureBox &picture = preview(1000, 1000);
        std::vector<QString> calls;
        picture.setRecorder(&calls);
        printing::prnow(100, 0);
        picture.setRecorder(nullptr);
        ASSERT_EQ(calls.size(), 1u);
        const QString date = calls[0].section(QStringLiteral("  "), 1, 1);
        EXPECT_TRUE(date.contains(QString::number(today.year()))) << date.toStdString();
        if (shell::shell.langletter == u"F")
            EXPECT_FALSE(date.contains(english, Qt::CaseInsensitive)) << date.toStdString();
    }
    shell::shell.langletter = QStringLiteral("A");
}

} // namespace
} // namespace printtest
