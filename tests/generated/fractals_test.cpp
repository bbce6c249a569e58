// Julia and Mandelbrot images: the pixel loop's mapping and colours, the
// kind, window and colour-code rules of a drawing, the bitmap renderer's
// marker and the user's cancel.
#include "tests/generated/fracfixture.h"

#include "messages/errors.h"
#include "messages/links.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/companion/bmc.h"

#include <QFile>

using generated::fr;
using plot::content::pc;

namespace {

// The value of line k (1..9) of a parameter file.
QString paramline(const QString &file, int k)
{
    // A missing or unreadable file, or one with fewer than k lines, gives a null string, so the
    // caller's comparison with a non-empty value fails instead of the read crashing. k must be at
    // least 1, because line k is element k - 1.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // The section from the first "=" on keeps the whole value: "name=-0.4" gives "-0.4", and a
    // line without "=" gives an empty string.
    return k <= lines.size() ? lines[k - 1].section(u'=', 1) : QString();
}

} // namespace

TEST_F(FractalTest, ColumnsAndRowsRunFromTheLowerBoundOrBackFromANegativeUpperOne)
{
    struct Row {
        const char *name;
        double lo, hi;
        double first, last;  // point of index 0 and of the far index
    };
    // The far index carries the upper bound unless that bound is below zero. From -3 to -1 the
    // mapping starts at -1 and runs back, so index 32 lands on -3. An upper bound of exactly zero
    // still runs forwards.
    const Row rows[] = {
        {"upper bound positive", -2.0, 1.0, -2.0, 1.0},
        {"upper bound zero", -2.0, 0.0, -2.0, 0.0},
        {"upper bound negative", -3.0, -1.0, -1.0, -3.0},
    };
    recorditer();
    fr.frackind = QStringLiteral("mandel");
    // Width and height are the last indices, not counts: 32 and 24 mean 33 columns by 25 rows,
    // hence the 33 * 25 pixels passed below.
    pc.fracwidth = 32, pc.fracheight = 24;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        // Both axes get the same bounds, so one pair of expected values serves the columns and the
        // rows alike.
        generated::calcfracpixels(33 * 25, row.lo, row.hi, row.lo, row.hi, 0, 0, 50, 0);
        ASSERT_EQ(calls.size(), 33u * 25u);
        // Column i, row j is call i * 25 + j; a Mandelbrot pixel is c.
        EXPECT_DOUBLE_EQ(calls[0].cre, row.first);
        EXPECT_DOUBLE_EQ(calls[0].cim, row.first);
        // Call 32 * 25 = 800 is column 32, row 0, and call 24 is column 0, row 24: each check
        // moves along one axis only.
        EXPECT_DOUBLE_EQ(calls[32 * 25].cre, row.last);
        EXPECT_DOUBLE_EQ(calls[24].cim, row.last);
        EXPECT_DOUBLE_EQ(calls[0].zre, 0.0);
        EXPECT_EQ(fr.fracdone, QStringLiteral("o"));
        EXPECT_EQ(fr.fracwin[1], QStringLiteral("o"));
    }
}

// A pixel has three outcomes here: the limit is reached, it escapes (n not 0), or neither. The
// stubs below produce the first and the third, with colours that show which path wrote the table.
TEST_F(FractalTest, AMandelbrotPixelNeitherEscapedNorAtTheLimitKeepsItsColourAndJuliaColoursAreAbsolute)
{
    pc.fracwidth = 32, pc.fracheight = 24;
    pc.fracpixels.redim({1, 24, 32});
    // The table is indexed by plane, row, column, so pixel (2, 3) is (0, 3, 2). The value 77 is
    // neither of the stub colours and can only survive if the loop leaves this entry alone.
    pc.fracpixels(0, 3, 2) = 77;
    auto &links = generated::fraclinks();
    // Pixel (2, 3) stops short of the limit without escaping; every other
    // pixel reaches the limit.
    int k = 0;
    // Calls come column by column, so call 2 * 25 + 3 = 53 is column 2, row 3. It returns 40 - 5 =
    // 35 with n at 0; the other 824 calls return the limit.
    links.fractaliter = [&k](std::int16_t limit, double, double, double, double, float &s, std::int16_t &n) {
        const bool odd = k++ == 2 * 25 + 3;
        n = 0;
        s = 0.25f;
        return odd ? std::int16_t(limit - 5) : limit;
    };
    // Adding the fourth argument to 1000 exposes the count handed to the colour function: 1040
    // means the limit of 40 arrived there.
    links.mandelcol = [](std::int16_t, std::int16_t, std::int16_t, std::int16_t r, float, float, float, float,
                         std::int32_t, std::int32_t, std::int16_t, std::int16_t) { return std::int32_t(1000 + r); };
    // A negative colour shows that the Julia path stores the magnitude: -255 must appear in the
    // table as 255.
    links.juliacol = [](std::int16_t, std::int16_t, std::int16_t, std::int16_t, float, float, float, float,
                        float, std::int32_t, std::int32_t, std::int16_t, std::int16_t) { return std::int32_t(-255); };
    fr.frackind = QStringLiteral("mandel");
    generated::calcfracpixels(33 * 25, -1, 1, -1, 1, 0, 0, 40, 0);
    EXPECT_EQ(pc.fracpixels(0, 3, 2), 77);
    EXPECT_EQ(pc.fracpixels(0, 0, 0), 1040);
    EXPECT_EQ(pc.fracpixels(0, 24, 32), 1040);

    // The counter stands at 825 after the first image. Without the reset, call 53 would never come
    // round again and the Julia image would not meet the unfinished pixel.
    k = 0;
    fr.frackind = QStringLiteral("julia");
    generated::calcfracpixels(33 * 25, -1, 1, -1, 1, 0.3, 0.1, 40, 0);
    // Unlike the Mandelbrot image, a Julia image does colour the pixel that neither escaped nor
    // reached the limit: the old 77 is overwritten.
    EXPECT_EQ(pc.fracpixels(0, 3, 2), 255);
    EXPECT_EQ(pc.fracpixels(0, 10, 10), 255);
}

// Mode 1 skips the dialog and picks the kind from the reference point. In the other modes the
// dialog's answer picks the window: 1 takes the bounds it filled in, 2 the default of 1.75 either
// side of zero, 3 the bounds passed by the caller.
TEST_F(FractalTest, TheKindAndTheWindowFollowTheModeTheDialogAndTheReferencePoint)
{
    struct Row {
        const char *name;
        std::int16_t mode;
        std::int16_t dialog;  // what the view dialog returns (unused in mode 1)
        double kind;          // fracparams(0) the dialog fills
        double refx, refy;
        const char *expected;
        double x1, x2, y1, y2;  // the sorted window of the image
        double cre, cim;        // the Julia constant used
    };
    const Row rows[] = {
        {"zoom at the origin: Mandelbrot", 1, 0, -1, 0, 0, "mandel", -1, 1, -2, 2, 0, 0},
        {"zoom with a reference point: its Julia set", 1, 0, -1, 0.3, -0.2, "julia", -1, 1, -2, 2, 0.3, -0.2},
        {"dialog's window, Mandelbrot chosen", 0, 1, 0, 0.3, 0.2, "mandel", -0.5, 0.5, -0.25, 0.25, 0, 0},
        {"default window, Julia chosen", 2, 2, 1, 0, 0, "julia", -1.75, 1.75, -1.75, 1.75, -0.7, 0.27},
        {"nothing chosen in mode 3: Julia", 3, 3, -1, 0, 0, "julia", -1, 1, -2, 2, -0.7, 0.27},
        {"an unknown choice: Mandelbrot", 0, 3, 5, 0.3, 0.2, "mandel", -1, 1, -2, 2, 0, 0},
    };
    plot::frame::pf.su.fracengine = QStringLiteral("vb");
    recorditer();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        plot::window::pw.fracrefx = row.refx;
        plot::window::pw.fracrefy = row.refy;
        generated::fraclinks().fboxf = [&row](std::int16_t, std::int16_t, std::int16_t, std::int16_t, double,
                                              double, double, double, double, double, companion::FracParams &p,
                                              std::int16_t &) {
            // The order is kind, x1, x2, y1, y2, then the two parts of the Julia constant. Both
            // pairs of bounds are given high to low, so the row with answer 1 also shows that they
            // are sorted: 0.5, -0.5 becomes -0.5, 0.5.
            p = {row.kind, 0.5, -0.5, 0.25, -0.25, -0.7, 0.27, 0};
            return row.dialog;
        };
        // These bounds are reversed too, so the rows that keep the caller's window expect -1 to 1
        // and -2 to 2. They are set again for each row because drawfractal takes them as
        // variables.
        double x1 = 1, x2 = -1, y1 = 2, y2 = -2;
        answer(QStringLiteral("box ok"));  // the timing box
        generated::drawfractal(x1, x2, y1, y2, row.mode);
        EXPECT_EQ(fr.frackind, QLatin1String(row.expected));
        EXPECT_DOUBLE_EQ(fr.fracx1, row.x1);
        EXPECT_DOUBLE_EQ(fr.fracx2, row.x2);
        EXPECT_DOUBLE_EQ(fr.fracy1, row.y1);
        EXPECT_DOUBLE_EQ(fr.fracy2, row.y2);
        EXPECT_FLOAT_EQ(plot::frame::pf.plotx1, float(row.x1));
        ASSERT_FALSE(calls.empty());
        // Only a Julia image has one constant for all its pixels. For a Mandelbrot image c changes
        // with the pixel, so the table's last two columns are not compared there.
        if (QLatin1String(row.expected) == QLatin1String("julia")) {
            EXPECT_DOUBLE_EQ(calls[0].cre, row.cre);
            EXPECT_DOUBLE_EQ(calls[0].cim, row.cim);
        }
        EXPECT_EQ(plot::frame::pf.sc.fracstate, QStringLiteral("o1"));
        EXPECT_EQ(plot::window::pw.modelinmem, QStringLiteral("o"));
    }
    EXPECT_TRUE(boxtexts().last().contains(messages::msgtext(1050)));
}

TEST_F(FractalTest, TheMenuCommandOpensTheDialogOnTheDefaultWindowWith200Iterations)
{
    double passed[4] = {};
    // The value -1 cannot be mistaken for a default, so the 200 checked below must have come from
    // the command.
    std::int16_t iterpassed = -1;
    generated::fraclinks().fboxf = [&](std::int16_t, std::int16_t, std::int16_t mode2, std::int16_t mode3, double,
                                       double, double x1, double x2, double y1, double y2, companion::FracParams &,
                                       std::int16_t &iter) {
        passed[0] = x1, passed[1] = x2, passed[2] = y1, passed[3] = y2;
        iterpassed = iter;
        EXPECT_EQ(mode2 + mode3, 0);
        return std::int16_t(0);
    };
    // Both states are set beforehand so that their reset after the cancelled dialog can be seen;
    // left at their initial values they would prove nothing.
    plot::window::pw.fracpending = QStringLiteral("o");
    plot::window::pw.tboxanswers[2] = 1;
    generated::newfractal();
    EXPECT_EQ(passed[0], -1.75);
    EXPECT_EQ(passed[1], 1.75);
    EXPECT_EQ(passed[2], -1.75);
    EXPECT_EQ(passed[3], 1.75);
    EXPECT_EQ(iterpassed, 200);
    // A cancelled dialog resets the click-menu state and cancels nothing.
    EXPECT_EQ(plot::window::pw.fracpending, QStringLiteral("n"));
    EXPECT_EQ(plot::window::pw.tboxanswers[2], 0);
    EXPECT_FALSE(messages::cancelled());
    EXPECT_TRUE(plot::window::pw.modelinmem.isEmpty());
}

TEST_F(FractalTest, MoreThan256IterationsTurnThePaletteOptionOn)
{
    plot::frame::pf.su.fracengine = QStringLiteral("vb");
    recorditer();
    // The limit itself stays on the old side: 256 leaves the option at "n" and 300 turns it to
    // "o".
    for (const std::int16_t iter : {256, 300}) {
        SCOPED_TRACE(iter);
        // The option is set back before each drawing, so the result depends on this row's
        // iterations alone.
        shell::shell.fracopt5 = QStringLiteral("n");
        generated::fraclinks().fboxf = [iter](std::int16_t, std::int16_t, std::int16_t, std::int16_t, double,
                                              double, double, double, double, double, companion::FracParams &p,
                                              std::int16_t &it) {
            p[0] = 0;
            // The dialog hands the iteration count back through its last argument, and drawfractal
            // must take it from there into fraciter.
            it = iter;
            return std::int16_t(3);
        };
        double x1 = -1, x2 = 1, y1 = -1, y2 = 1;
        answer(QStringLiteral("box ok"));
        generated::drawfractal(x1, x2, y1, y2, 0);
        EXPECT_EQ(fr.fraciter, iter);
        EXPECT_EQ(shell::shell.fracopt5, iter > 256 ? QStringLiteral("o") : QStringLiteral("n"));
    }
}

// The marker is looked for before the dialog opens, so the bitmap engine stops with a box and a
// cancel and the dialog count stays at 0. The "vb" engine draws without the renderer and must
// reach the dialog with the marker still absent.
TEST_F(FractalTest, WithoutTheRendererMarkerTheBitmapEngineStopsAndTheInProgramOneGoesOn)
{
    QFile::remove(marker());
    int dialogs = 0;
    generated::fraclinks().fboxf = [&dialogs](std::int16_t, std::int16_t, std::int16_t, std::int16_t, double,
                                              double, double, double, double, double, companion::FracParams &,
                                              std::int16_t &) {
        ++dialogs;
        return std::int16_t(0);
    };
    answer(QStringLiteral("box ok"));
    generated::newfractal();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(dialogs, 0);
    ASSERT_FALSE(boxtexts().isEmpty());
    EXPECT_TRUE(boxtexts().last().contains(QStringLiteral("korvin6b.dll")));

    // The first run leaves the cancel set. It has to be cleared here, or the last check would read
    // the old cancel and not the result of the second run.
    messages::clearcancel();
    plot::frame::pf.su.fracengine = QStringLiteral("vb");
    generated::newfractal();
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(messages::cancelled());
}

TEST_F(FractalTest, TheBitmapEngineStoresTheModelWithTheColourCodeTheUserKeeps)
{
    // The options give code 2; the stored model (col1 0) has code 1.
    shell::shell.fracopt5 = QStringLiteral("n");
    shell::shell.fracopt4 = QStringLiteral("n");
    generated::fraclinks().fboxf = [](std::int16_t, std::int16_t, std::int16_t, std::int16_t, double, double,
                                      double, double, double, double, companion::FracParams &p, std::int16_t &) {
        p[0] = 0;
        return std::int16_t(3);
    };
    struct Row {
        const char *answer;
        const char *col1, *col2;
    };
    for (const Row &row : {Row{"box yes", "0", "0"}, Row{"box no", "1", "1"}}) {
        SCOPED_TRACE(row.answer);
        fr.dbreplay = QStringLiteral("o");
        // The stored code is put back for each row, so that both start from the same disagreement
        // and the question is asked each time.
        fr.modelcol1 = 0;
        answer(QLatin1String(row.answer));
        double x1 = -1, x2 = 1, y1 = -1, y2 = 1;
        generated::drawfractal(x1, x2, y1, y2, 3);
        EXPECT_TRUE(boxtexts().last().contains(messages::msgtext(1158)));
        const QString txt = work(QStringLiteral("mdl%1.txt").arg(fr.fracnum));
        EXPECT_EQ(paramline(txt, 8), QLatin1String(row.col1));
        EXPECT_EQ(paramline(txt, 9), QLatin1String(row.col2));
        EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl%1.bmc").arg(fr.fracnum))));
        // The bitmap engine leaves "o2" here, where the "vb" engine leaves "o1".
        EXPECT_EQ(plot::frame::pf.sc.fracstate, QStringLiteral("o2"));
    }
    // Two images, two models: 0 then 1.
    EXPECT_EQ(fr.fracnum, 1);
    // The same code on both sides asks nothing.
    const int boxes = int(boxtexts().size());
    // The stored pair now equals the one the options gave after No, so there is nothing to choose.
    // The box count must not move, and no answer is scripted.
    fr.modelcol1 = 1, fr.modelcol2 = 1;
    double x1 = -1, x2 = 1, y1 = -1, y2 = 1;
    generated::drawfractal(x1, x2, y1, y2, 3);
    EXPECT_EQ(int(boxtexts().size()), boxes);
}

TEST_F(FractalTest, TheRenderedPictureHasTheColoursOfThePixelLoop)
{
    plot::frame::pf.su.fracengine = QStringLiteral("vb");
    pc.fracwidth = 32, pc.fracheight = 24;
    fr.frackind = QStringLiteral("julia");
    // The window, constant and iteration limit must be the same as in the memobmp call below; the
    // two pictures can only be compared pixel by pixel if they show the same set.
    generated::calcfracpixels(33 * 25, -1.5, 1.5, -1.2, 1.2, -0.4, 0.6, 60, 0);
    companion::memobmp(32, 24, 60, 65, 4, 1, -1.5, 1.5, -1.2, 1.2, -0.4, 0.6, 0, 1, 1, 0, 0, 0,
                       companion::ModelTarget{shell::shell.tempdir, QStringLiteral(".bmc")});
    const std::optional<QImage> image = companion::readBmcFile(work(QStringLiteral("mdl4.bmc")));
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width(), 33);
    for (const auto &[i, j] : {std::pair{0, 0}, {16, 12}, {32, 24}, {20, 5}}) {
        SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
        // A colour in the table holds red in its low byte, then green, then blue: 0x030201 is red
        // 1, green 2, blue 3. qRgb puts them in the image's order, and the mask drops the alpha
        // byte from both sides.
        const std::int32_t c = pc.fracpixels(0, j, i);
        // The picture's rows in the pixel table's order: the plot mirrors
        // both the same way.
        EXPECT_EQ(image->pixel(i, j) & 0xFFFFFF, qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255) & 0xFFFFFF);
    }
    EXPECT_EQ(paramline(work(QStringLiteral("mdl4.txt")), 5), QStringLiteral("-0.4"));
}

TEST_F(FractalTest, ThePromptWindowsCancelStopsTheLoopAtTheNextColumn)
{
    recorditer();
    fr.frackind = QStringLiteral("mandel");
    pc.fracwidth = 32, pc.fracheight = 24;
    generated::fraclinks().askpdu = [](std::int32_t column, std::int32_t) {
        // The user presses Cancel while column 3 yields.
        if (column == 3)
            messages::Feuille3::instance().commande2.click();
        return std::int16_t(1);
    };
    // A leftover answer must not count as a cancel: the loop still has to complete columns 0, 1
    // and 2 before the click stops it, which gives the 75 calls expected below.
    messages::msg.answer = QStringLiteral("annul");  // left by an earlier question
    shell::shell.modword = QStringLiteral("progsuit5");
    // The links are global and are put back at the end. The checks in between are EXPECT, not
    // ASSERT, because an early return would skip that and leave the replaced link to later tests.
    const auto keep = messages::links;
    messages::links.modword = []() -> QString & { return shell::shell.modword; };
    generated::calcfracpixels(33 * 25, -1, 1, -1, 1, 0, 0, 50, 0);
    EXPECT_EQ(calls.size(), 3u * 25u);
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(fr.fracdone, QStringLiteral("n"));
    EXPECT_TRUE(fr.fracwin[1].isEmpty());
    messages::links = keep;
}

TEST_F(FractalTest, AFailingIterationShowsOneBoxPerImageAndTheLoopGoesOn)
{
    int count = 0;
    generated::fraclinks().fractaliter = [&count](std::int16_t, double, double, double, double, float &,
                                                  std::int16_t &n) {
        ++count;
        // A result of 999 is far above the limit of 50 and stands for a failed iteration. It is
        // returned for each of the 825 pixels, yet only one box answer is scripted.
        n = 1;
        return std::int16_t(999);
    };
    fr.frackind = QStringLiteral("mandel");
    pc.fracwidth = 32, pc.fracheight = 24;
    answer(QStringLiteral("box ok"));
    generated::calcfracpixels(33 * 25, -1, 1, -1, 1, 0, 0, 50, 0);
    EXPECT_EQ(count, 33 * 25);
    ASSERT_EQ(boxtexts().size(), 1);
    // The box names the first pixel that failed: column 0, row 0, where both coordinates are the
    // lower bound -1.
    EXPECT_TRUE(boxtexts().first().startsWith(QStringLiteral("erreur survenue pour les valeurs : -1 ; -1(0 ; 0)")));
    EXPECT_EQ(fr.fracdone, QStringLiteral("o"));
}
