// Background pictures: the window and paper rectangles of the nine plot
// modes, the mirrored painting, the picture choice with its size threshold,
// the model picture's conversion and the deletion of its temporary bitmap.
#include "plot/frame/state.h"
#include "contentfixture.h"

#include "dataset/filechoice.h"
#include "dataset/state.h"
#include "messages/msgtext.h"
#include "messages/result.h"
#include "platform/companion/bmc.h"
#include "platform/files/paths.h"
#include "shell/settingskeys.h"
#include "shell/shellcmds.h"

#include <QDir>
#include <QFile>
#include <QImage>

using namespace plot::content;
using plot::frame::pf;
using contenttest::Content;

namespace {

// The order matters, as the rectangle tables below are read with the same index. In the ordinary
// rows the digit settles left and width, and the letter settles top and height.
const char *const Modes[] = {"prog1a", "prog1b", "prog1c", "prog2a", "prog2b",
                             "prog2c", "prog3a", "prog3b", "prog3c"};

// Gives the tests one plot geometry whose numbers can be told apart in the results, and a
// temporary directory of their own.
class Backgrounds : public Content {
protected:
    void SetUp() override
    {
        Content::SetUp();
        shell::cmds = {};
        shell::shell.scrheight = 768;
        pf.plotbottom = 400;
        pf.plottop = 50;
        pf.plotheight = 300;
        pf.plotwidth = 600;
        // Index 3 is the window number the tests pass on. In the prog1 modes the window rectangle
        // starts here and is 600 - 100 = 500 wide; the paper one starts at paperleft and is 600 -
        // 90 = 510 wide.
        pf.fp.winleft[3] = 100;
        pf.freecols = 10;
        pf.paperleft = 90;
        // The three font sizes are equal, so that a ratio between them is 1 and leaves the
        // expected numbers alone.
        messages::resfont.plotfontsize = 12;
        messages::resfont.prnfontsize = 12;
        pf.fp.prnfontref = 12;
        shell::shell.tempdir = QStringLiteral("c:\\temp\\bgtest");
        QDir().mkpath(files::mapPath(shell::shell.tempdir));
    }
    void TearDown() override
    {
        // Removed before the base class tears down, while tempdir still names the directory.
        // Clearing shell::cmds keeps a chosen picture from reaching the next test.
        QDir(files::mapPath(shell::shell.tempdir)).removeRecursively();
        shell::cmds = {};
        Content::TearDown();
    }
    void model(bool on) { dataset::ds.modelplot = on ? QStringLiteral("O") : QString(); }
    // The name is in the program's own form, with a backslash. It has to go through files::mapPath
    // before Qt can open it.
    QString file(const char *name) { return shell::shell.tempdir + u'\\' + QLatin1String(name); }
    // A picture of 4 x 2 pixels: red on the left half, blue on the right.
    void writePicture(const QString &path)
    {
        // Blue is laid over the whole picture and columns 0 and 1 are then overwritten in red. The
        // two halves differ so that a mirrored painting can be recognised.
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        ASSERT_TRUE(image.save(files::mapPath(path), "BMP"));
    }
};

// Examples from the fixture's numbers: prog3a runs from 24 down to plotbottom, 400 - 24 = 376
// high, and prog3c takes plottop and plotheight as they are. In the prog2 modes the left of 80 and
// the width of 20 end at winleft, 100; a model picture starts at 0 there and takes the whole 100.
// The height of -100 is expected as it stands, and equals 300 - 400.
TEST_F(Backgrounds, WindowRectanglesOfTheNineModes)
{
    const struct {
        int ordinary[4], model[4];  // top, height, left, width
    } rows[] = {
        {{24, 376, 100, 500}, {0, 400, 100, 500}},
        {{400, 300, 100, 500}, {400, -100, 100, 500}},
        {{50, 300, 100, 500}, {0, 300, 100, 500}},
        {{24, 376, 80, 20}, {0, 400, 0, 100}},
        {{400, 300, 80, 20}, {400, 300, 0, 100}},
        {{50, 300, 80, 20}, {0, 300, 0, 100}},
        {{24, 376, 0, 600}, {0, 400, 0, 600}},
        {{400, 300, 0, 600}, {400, -100, 0, 600}},
        {{50, 300, 0, 600}, {0, 300, 0, 600}},
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(Modes[i]);
        pf.curmodule = QString::fromLatin1(Modes[i]);
        for (bool isModel : {false, true}) {
            model(isModel);
            backwinrect(3);
            const int *want = isModel ? rows[i].model : rows[i].ordinary;
            EXPECT_EQ(pc.backtop[3], want[0]) << isModel;
            EXPECT_EQ(pc.backheight[3], want[1]) << isModel;
            EXPECT_EQ(pc.backleft[3], want[2]) << isModel;
            EXPECT_EQ(pc.backwidth[3], want[3]) << isModel;
        }
    }
    // A value no row expects, so that a write by the unknown mode would be noticed.
    pc.backtop[3] = 7;
    pf.curmodule = QStringLiteral("prog4d");
    backwinrect(3);
    EXPECT_EQ(pc.backtop[3], 7) << "another mode leaves the rectangle";
}

// Unlike the window rectangle, this one comes back through the four arguments. The "a" modes start
// at plottop, so they are 400 - 50 = 350 high, and a model picture in the "c" modes takes the full
// screen height, 768.
TEST_F(Backgrounds, PaperRectanglesOfTheNineModes)
{
    const struct {
        float ordinary[4], model[4];  // top, height, left, width
    } rows[] = {
        {{50, 350, 90, 510}, {0, 400, 90, 510}},
        {{400, 300, 90, 510}, {400, -100, 90, 510}},
        {{50, 300, 90, 510}, {0, 768, 90, 510}},
        {{50, 350, 80, 90}, {0, 400, 0, 90}},
        {{400, 300, 80, 90}, {400, 300, 0, 90}},
        {{50, 300, 80, 90}, {0, 768, 0, 90}},
        {{50, 350, 0, 600}, {0, 400, 0, 600}},
        {{400, 300, 0, 600}, {400, -100, 0, 600}},
        {{50, 300, 0, 600}, {0, 768, 0, 600}},
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(Modes[i]);
        pf.curmodule = QString::fromLatin1(Modes[i]);
        for (bool isModel : {false, true}) {
            model(isModel);
            // Declared anew for each call, so that a value the function fails to set reads 0 and
            // not the result of the call before.
            float left = 0, top = 0, width = 0, height = 0;
            setbackrect(left, top, width, height);
            const float *want = isModel ? rows[i].model : rows[i].ordinary;
            EXPECT_EQ(top, want[0]) << isModel;
            EXPECT_EQ(height, want[1]) << isModel;
            EXPECT_EQ(left, want[2]) << isModel;
            EXPECT_EQ(width, want[3]) << isModel;
        }
    }
}

// Guards against scaling the rectangle in place. The printer scale is twice the plot's, 2000 /
// 1000, so the width goes from 600 to 1200 and the top from 400 to 800. If the second painting
// scaled the first one's result, its width would be 2400 and the two recorded calls would differ.
TEST_F(Backgrounds, TwoSuccessivePaperPaintingsAtTheSameSize)
{
    preview();
    pf.curmodule = QStringLiteral("prog3b");
    pf.sc.scalew = 1000;
    pf.sc.scaleh = 800;
    pf.su.paperscalew = 2000;
    pf.su.paperscaleh = 1600;
    writePicture(file("back.bmp"));
    shell::cmds.backpicfile = file("back.bmp");
    copybackprn(0);
    copybackprn(0);
    const auto paints = contenttest::callsOf(paperCalls, "PaintPicture");
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[0], paints[1]);
    EXPECT_EQ(pc.prnbackw, 1200) << "600 plot units in printer units";
    EXPECT_EQ(pc.prnbacky, 800);
}

TEST_F(Backgrounds, ARepaintNeverPrintsTheBackground)
{
    preview();
    // Preview and print option are both on, so that the repaint flag set below is what the test
    // turns on.
    pf.printopt = QStringLiteral("o");
    pf.curmodule = QStringLiteral("prog3b");
    pf.sc.scalew = pf.sc.scaleh = 1;
    writePicture(file("back.bmp"));
    shell::cmds.backpicfile = file("back.bmp");
    pf.repainting = QStringLiteral("o");
    int w = 3;
    drawbackpic(w, 0);
    EXPECT_EQ(contenttest::callsOf(windowCalls, "PaintPicture").size(), 1u);
    EXPECT_TRUE(contenttest::callsOf(paperCalls, "PaintPicture").empty());
}

// The picture painted over the whole window picture in mode prog2b: an
// ordinary picture as it is on the window, mirrored left to right on paper.
TEST_F(Backgrounds, MirroredAsTheModeSaysOnWindowAndPreview)
{
    preview();
    pf.curmodule = QStringLiteral("prog2b");
    surfaces::drz_scalemode(191, 3, 3);
    surfaces::prz_scalemode(0, 3);
    // With freecols 0 and winleft 100 the rectangle covers x and y from 0 to 100. Each of the four
    // source columns is stretched to 25 pixels, so the colours meet at 50 and the samples at 10
    // and 90 lie well inside their halves.
    pf.plotbottom = 0;
    pf.plotheight = 100;
    pf.freecols = 0;
    pf.fp.winleft[3] = 100;
    pf.paperleft = 100;
    // Scales of 1 on window and paper keep plot units and pixels alike, so the samples can be
    // taken at the same places in both.
    pf.sc.scalew = pf.sc.scaleh = 1;
    pf.su.paperscalew = pf.su.paperscaleh = 1;
    writePicture(file("back.bmp"));
    shell::cmds.backpicfile = file("back.bmp");
    int w = 3;
    drawbackpic(w, 0);
    copybackprn(0);  // the paper painting of a printing pass
    // The painted picture goes through a PNG file to be read pixel by pixel. The format loses
    // nothing, so the colours can be compared exactly. The paper picture reuses the name, once the
    // window one is in memory.
    const QString png = files::mapPath(file("shot.png"));
    ASSERT_TRUE(picture->image().save(png));
    const QImage window(png);
    EXPECT_EQ(QColor(window.pixel(10, 50)), QColor(Qt::red)) << "left half red on the window";
    EXPECT_EQ(QColor(window.pixel(90, 50)), QColor(Qt::blue));
    ASSERT_TRUE(viewer.Image1.image().save(png));
    const QImage paper(png);
    EXPECT_EQ(QColor(paper.pixel(10, 50)), QColor(Qt::blue)) << "mirrored on paper";
    EXPECT_EQ(QColor(paper.pixel(90, 50)), QColor(Qt::red));
}

// A model picture smaller than the screen: its rectangle is in the
// picture's pixels, as the plot was laid out on it, and the bitmap covers
// that rectangle whatever the screen's size.
TEST_F(Backgrounds, AModelPicturePaintedInThePicturesPixels)
{
    model(true);
    pf.curmodule = QStringLiteral("prog3b");
    surfaces::drz_scalemode(191, 3, 3);
    const QSize size = picture->image().size();
    // The rectangle is 100 x 100, so a smaller picture would put the samples outside it.
    ASSERT_GT(size.width(), 100);
    ASSERT_GT(size.height(), 100);
    pf.su.picscalew = size.width();
    pf.su.picscaleh = size.height();
    // The screen is made twice the picture's size so that a wrong scale shows. Halved, the
    // rectangle would end at 50 and the sample at 40 would be blue; doubled, it would end at 200
    // and the sample at 90 would be red.
    shell::shell.scrwidthf = 2.0f * size.width();
    shell::shell.scrheightf = 2.0f * size.height();
    pf.plotbottom = 0;
    pf.plotheight = 100;
    pf.plotwidth = 100;
    writePicture(file("mdl0.bmp"));
    // Both names point to the bitmap, the state choosebackpic leaves after converting a model
    // picture.
    shell::cmds.backpicfile = dataset::choice.basename = file("mdl0.bmp");
    int w = 3;
    drawbackpic(w, 0);
    const QString png = files::mapPath(file("shot.png"));
    ASSERT_TRUE(picture->image().save(png));
    const QImage window(png);
    EXPECT_EQ(QColor(window.pixel(40, 50)), QColor(Qt::red)) << "the left half over 50 pixels";
    EXPECT_EQ(QColor(window.pixel(90, 90)), QColor(Qt::blue)) << "the right half up to the 100th pixel";
}

// Exactly 65536 bytes still count as small, and one byte more sets bigbackpic. The file holds only
// the letter x, so the choice must accept it without reading it as a picture.
TEST_F(Backgrounds, ThePictureChoiceAndItsSizeThreshold)
{
    const struct {
        qint64 bytes;
        std::int16_t big;
    } rows[] = {{65536, 0}, {65537, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.bytes);
        QFile out(files::mapPath(file("pic.bmp")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(row.bytes, 'x'));
        out.close();
        // Cleared in each row, because a picture already chosen keeps the dialog from opening; the
        // end of the test relies on just that.
        shell::cmds.backpicok = 0;
        ui::Script::instance().queue(QStringLiteral("dialog ") + out.fileName());
        choosebackpic();
        EXPECT_EQ(shell::cmds.backpicok, 1);
        EXPECT_EQ(shell::cmds.backpicfile, out.fileName());
        EXPECT_EQ(pf.su.bigbackpic, row.big);
        EXPECT_EQ(pf.su.backpicopt, QStringLiteral("O"));
    }
    // backpicok is still 1 from the last row, so the call must return with the name untouched.
    shell::cmds.backpicfile = QStringLiteral("kept");
    choosebackpic();  // no dialog answer queued: the dialog must not open
    EXPECT_EQ(shell::cmds.backpicfile, QStringLiteral("kept"));
}

// After a cancel no picture is chosen and no name is stored, and the drawing that follows must
// pass over the background without a paint call.
TEST_F(Backgrounds, ACancelledDialogPaintsNothing)
{
    ui::Script::instance().queue(QStringLiteral("dialog cancel"));
    choosebackpic();
    EXPECT_EQ(shell::cmds.backpicok, 0);
    EXPECT_TRUE(shell::cmds.backpicfile.isEmpty());
    pf.curmodule = QStringLiteral("prog3b");
    int w = 3;
    drawbackpic(w, 0);
    EXPECT_TRUE(contenttest::callsOf(windowCalls, "PaintPicture").empty());
}

// With a model plot the name comes from the temporary directory and not from a dialog. The file is
// absent here, so a box is shown, the conversion is marked "n", and the .bmc name is kept in both
// places.
TEST_F(Backgrounds, AMissingModelPictureShowsMessage1053AndGoesOn)
{
    model(true);
    answer("ok");
    choosebackpic();
    // Asserted first, since back() on an empty list is undefined. Only the first ten characters
    // are compared, which leaves the rest of the box text free to differ.
    ASSERT_FALSE(ui::Script::instance().answered().empty());
    EXPECT_TRUE(ui::Script::instance().answered().back().text.startsWith(messages::msgtext(1053).left(10)));
    EXPECT_EQ(pc.bmcconv, QStringLiteral("n"));
    EXPECT_EQ(pc.backpictemp, QStringLiteral("n"));
    EXPECT_EQ(shell::cmds.backpicfile, file("mdl0.bmc"));
    EXPECT_EQ(pc.winmodelpic[3], file("mdl0.bmc"));
}

// Follows one model picture through its life: the .bmc file is converted to a .bmp beside it, both
// stored names move to the bitmap, the drawing takes its source size of 4 x 2 from it, and the
// drop deletes the bitmap but leaves the .bmc.
TEST_F(Backgrounds, AModelPictureConvertedPaintedAndItsBitmapDropped)
{
    model(true);
    shell::shell.scrwidthf = shell::shell.scrheightf = 200;
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(companion::writeBmcFile(file("mdl0.bmc"), image));
    // A bystander in the same directory. Opening it for writing and closing it is enough to create
    // it, empty.
    QFile other(files::mapPath(file("keep.bmp")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    choosebackpic();
    EXPECT_EQ(pc.bmcconv, QStringLiteral("o"));
    EXPECT_EQ(pc.backpictemp, QStringLiteral("o"));
    EXPECT_EQ(shell::cmds.backpicfile, file("mdl0.bmp"));
    EXPECT_EQ(dataset::choice.basename, file("mdl0.bmp"));
    pf.curmodule = QStringLiteral("prog3b");
    int w = 3;
    drawbackpic(w, 0);
    EXPECT_EQ(contenttest::callsOf(windowCalls, "PaintPicture").size(), 1u);
    EXPECT_EQ(pc.backsrcw, 4);
    EXPECT_EQ(pc.backsrch, 2);

    dropbackpictemp();
    EXPECT_FALSE(QFile::exists(files::mapPath(file("mdl0.bmp"))));
    EXPECT_TRUE(QFile::exists(files::mapPath(file("mdl0.bmc"))));
    EXPECT_TRUE(QFile::exists(files::mapPath(file("keep.bmp"))));
    // basename now names a bitmap that the conversion did not make, so a second drop must leave it
    // on disk.
    dataset::choice.basename = file("keep.bmp");
    dropbackpictemp();
    EXPECT_TRUE(QFile::exists(files::mapPath(file("keep.bmp")))) << "only the bitmap of that conversion";
}

// The background colour of the shell is used unless autoback is "O" or that colour is 0, which
// counts as none set. In both of these cases autobackcolor takes its place. The two colours
// differ, so the result tells which one was taken.
TEST_F(Backgrounds, PaperBackColour)
{
    preview();
    shell::cmds.autobackcolor = 0x112233;
    const struct {
        const char *autoback;
        std::int32_t backcolor, expected;
    } rows[] = {{"", 0x445566, 0x445566}, {"O", 0x445566, 0x112233}, {"", 0, 0x112233}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.expected);
        pf.su.autoback = QString::fromLatin1(row.autoback);
        shell::shell.backcolor = row.backcolor;
        setpaperback(0);
        EXPECT_EQ(viewer.Image1.BackColor(), row.expected);
    }
}

} // namespace
