// A plot reaching the preview picture: a background picture stretched onto
// it, an unreadable picture reported, and a fractal image of the program's
// own engine copied pixel by pixel.
#include "tests/printing/setup/fixture.h"

#include "dataset/state.h"
#include "messages/msgtext.h"
#include "options/plotoptions.h"
#include "platform/companion/bmc.h"
#include "platform/files/paths.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "printing/feuille5.h"
#include "printing/preview.h"
#include "shell/shellcmds.h"
#include "surfaces/registry.h"

#include <QFile>
#include <QImage>

namespace printtest {
namespace {

using plot::content::pc;

constexpr long Red = 0x0000FF;
constexpr long White = 0xFFFFFF;

class Pixels : public PrintSetup {
protected:
    void SetUp() override
    {
        PrintSetup::SetUp();
        shell::shell.scrwidth = 200;
        shell::shell.scrheight = 100;
        pf.curmodule = QStringLiteral("prog3c");
        pf.plotwidth = 100;
        pf.plottop = 0;
        pf.plotheight = 100;
        pf.sc.scalew = 200;
        pf.sc.scaleh = 100;
        printing::viewer().Load();
        picture().setWidth(3000);
        picture().setHeight(1500);
        picture().setAutoRedraw(true);
        picture().setBackColor(White);
        picture().Cls();
        pf.previewflag = QStringLiteral("o");
        surfaces::drz.paperout = 2;
    }
    // An engine image of 10 x 5 pixels on a screen of that size, copied to a
    // preview of 50 x 25 units: each pixel covers 5 units each way.
    void smalltable()
    {
        shell::shell.scrwidth = 10;
        shell::shell.scrheight = 5;
        picture().setScaleWidth(50);
        picture().setScaleHeight(25);
        pc.fracwidth = 10;
        pc.fracheight = 5;
        pc.fracpixels.redim({0, 5, 10});
    }
    void TearDown() override
    {
        pc = {};
        options::plotopts = {};
        dataset::ds.modelplot.clear();
        plot::frame::pf.su.fracengine.clear();
        shell::cmds.backpicfile.clear();
        PrintSetup::TearDown();
    }
    // The copy onto the preview, which then shows the viewer until it is
    // closed; the picture is checked while the viewer shows it.
    static void copy(const std::function<void()> &check)
    {
        printing::Feuille5 &viewer = printing::viewer();
        answer(QStringLiteral("wait Feuille5"));
        answer(QStringLiteral("click Feuille5.commande1"));
        viewer.commande1.Click = [&] {
            check();
            viewer.commande1_Click();
        };
        printing::copyplot(printing::PaperTarget::Preview);
        viewer.commande1.Click = [&viewer] { viewer.commande1_Click(); };
    }
    static ui::PictureBox &picture() { return printing::viewer().Image1; }
};

TEST_F(Pixels, ABackgroundPictureIsStretchedOntoThePreview)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = path(QStringLiteral("back.bmc"));
    ASSERT_TRUE(companion::writeBmcFile(file, red));
    shell::cmds.backpicfile = file;
    pf.su.backpicopt = QStringLiteral("O");
    // The picture wins over the surface drawing.
    options::plotopts.surfaceopt = QStringLiteral("O");
    copy([] {
        EXPECT_EQ(picture().Point(50, 50), Red);
        EXPECT_EQ(picture().Point(150, 50), White);
    });
    EXPECT_EQ(pc.bmpsize[0], 4);
    EXPECT_EQ(pc.bmpsize[1], 4);
    // A second copy releases the first pair of contexts.
    const std::int32_t first = pc.picdc;
    copy([] {});
    EXPECT_EQ(gdi::imageOf(first), nullptr);
    EXPECT_NE(gdi::imageOf(pc.picdc), nullptr);
}

// A Julia/Mandelbrot model picture of the companion's engine: the end of
// the plot command deleted the bitmap converted from it, which the preview
// makes again from the model, shows, and drops again.
TEST_F(Pixels, AModelBitmapDeletedAtThePlotsEndIsMadeAgainForThePreview)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString model = path(QStringLiteral("mdl0.bmc"));
    ASSERT_TRUE(companion::writeBmcFile(model, red));
    const QString bitmap = path(QStringLiteral("mdl0.bmp"));
    ASSERT_FALSE(QFile::exists(files::mapPath(bitmap)));
    pc.winmodelpic[plot::curves::cv.curgraph] = model;
    shell::cmds.backpicfile = bitmap;
    dataset::ds.modelplot = QStringLiteral("O");
    copy([] { EXPECT_EQ(picture().Point(50, 50), Red); });
    EXPECT_EQ(boxtexts().size(), 0) << "no \"File not found\"";
    EXPECT_FALSE(QFile::exists(files::mapPath(bitmap)));
    EXPECT_TRUE(QFile::exists(files::mapPath(model)));
}

TEST_F(Pixels, AnUnreadablePictureIsReported)
{
    shell::cmds.backpicfile = path(QStringLiteral("missing.bmc"));
    pf.su.backpicopt = QStringLiteral("O");
    // No to the error box: the viewer is not shown.
    answer(QStringLiteral("box no"));
    printing::copyplot(printing::PaperTarget::Preview);
    EXPECT_TRUE(messages::cancelled());
    ASSERT_EQ(boxtexts().size(), 1);
    EXPECT_TRUE(boxtexts().front().contains(messages::msgtext(698)));
    EXPECT_EQ(picture().Point(50, 50), White);
}

TEST_F(Pixels, AnEngineImageIsCopiedOntoTheWholePreview)
{
    // The preview's scale is twice the screen: the copy spreads the image
    // over it.
    picture().setScaleMode(3);
    picture().setScaleWidth(400);
    picture().setScaleHeight(200);
    pc.fracwidth = 200;
    pc.fracheight = 100;
    pc.fracpixels.redim({0, 100, 200});
    for (int i = 1; i <= 100; ++i)
        for (int j = 1; j <= 200; ++j)
            pc.fracpixels(0, i, j) = j <= 100 ? Red : 0x00FF00;
    printing::copyfracpixels(1);
    EXPECT_EQ(picture().Point(100, 50), Red);
    EXPECT_EQ(picture().Point(300, 150), 0x00FF00);
    EXPECT_EQ(picture().Point(396, 196), 0x00FF00);
}

TEST_F(Pixels, EachPixelOfAnEngineImageFillsItsCellOfTheCopy)
{
    // A table of 10 x 5 pixels on a preview of 50 x 25 units, 4 pixels a
    // unit: each pixel of the table covers 5 units each way, its middle too.
    smalltable();
    for (int i = 0; i <= 5; ++i)
        for (int j = 0; j <= 10; ++j)
            pc.fracpixels(0, i, j) = Red;
    printing::copyfracpixels(1);
    for (const QPointF &middle : {QPointF(7.5, 12.5), QPointF(27.5, 7.5), QPointF(42.5, 17.5)}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(middle.x()).arg(middle.y()).toStdString());
        EXPECT_EQ(picture().Point(middle.x(), middle.y()), Red);
    }
}

// The cells of a column are filled a run of one colour at a time: a run of
// one cell, a run at the column's end and the columns' own colours all keep
// their cells.
TEST_F(Pixels, TheRunsOfAColumnKeepTheirCellsOnTheCopy)
{
    smalltable();
    const long Green = 0x00FF00, Blue = 0xFF0000;
    // Column j, row i (row 1 at the foot): red but for a green row 3, and blue from row 4 in
    // the odd columns.
    const auto colourof = [&](int i, int j) { return i == 3 ? Green : (i >= 4 && j % 2 == 1 ? Blue : Red); };
    for (int i = 0; i <= 5; ++i)
        for (int j = 0; j <= 10; ++j)
            pc.fracpixels(0, i, j) = colourof(i, j);
    printing::copyfracpixels(1);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 10; ++j) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(i).arg(j).toStdString());
            EXPECT_EQ(picture().Point(5.0 * j - 2.5, 27.5 - 5.0 * i), colourof(i, j));
        }
}

} // namespace
} // namespace printtest
