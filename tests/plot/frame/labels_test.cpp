// Graduation values and label texts: fmtgrad's patterns, the label patterns
// of the significant-figures codes printed on a plot window and on the
// preview picture, the y values at row positions (linear, semilogarithmic,
// named from a comment member of the test's own) and the small arithmetic of
// the codes.
#include "surfaces/papertext.h"
#include "surfaces/state.h"
#include "framefixture.h"
#include "tests/common/writefile.h"

#include "dataset/filetable.h"
#include "dataset/records.h"
#include "platform/runtime/locale.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace plot::frame;
using frametest::Frame;

namespace {

// The rows below pin fmtgrad's order of checks: an unknown or empty letter gives "undef" even
// where the digit count is outside 2..8, while a known letter with such a count gets eight
// decimals.
TEST(FmtGrad, PatternsLengthChecksAndFallbacks)
{
    // The length limit is one character more than the digit count, and a text over it falls back
    // to a shorter pattern, then to the scientific form. For 3 digits and "x", 12.5 would be
    // "12.50", five characters against a limit of four, so it comes out as "12.5". With 2 digits
    // and "w", 123.4 ends as "1.23e+002".
    const struct {
        int digits;
        const char *letter;
        double value;
        const char *text;
    } rows[] = {
        {5, "y", 3.14159, "003.14"},
        {4, "x", 123.4, "123.4"},       // "123.40" is longer than 5: "0#.0"
        {3, "w", 4, "4."},
        {2, "v", 0.5, ".50"},           // 50 with a literal dot before its last two digits
        {3, "v", 1.23, "1.23"},
        {9, "x", 2.5, "2.50000000"},    // a count outside 2..8
        {1, "w", 2.5, "2.50000000"},
        {9, "y", 1, "1.00000000"},
        {3, "x", 12.5, "12.5"},
        {2, "x", 5, "05.0"},            // "0.00" never fits 3 characters
        {4, "y", 5, "05.00"},
        {8, "y", 5, "00005.00"},        // 8 as 7
        {2, "w", 0.5, "0.5"},
        {2, "w", 123.4, "1.23e+002"},
        {2, "v", 12.5, "1.25e+001"},    // 1250 does not fit: the value as passed
        {3, "z", 1.5, "1.5"},        // ".2" fits the test: the real point
        {2, "z", 123, "1.23e+002"},
        {3, "k", 1, "undef"},
        {9, "k", 1, "undef"},
        {3, "q", 1, "undef"},
        {5, "", 1, "undef"},
    };
    for (const auto &row : rows) {
        // The message streams all three inputs because the loop goes on after a failed EXPECT, and
        // several rows share a digit count or a letter.
        SCOPED_TRACE(testing::Message() << row.digits << " \"" << row.letter << "\" " << row.value);
        EXPECT_EQ(fmtgrad(row.digits, QString::fromLatin1(row.letter), row.value).toStdString(), row.text);
    }
}

// The "v" patterns print the value times 100 with a literal dot, so 0.5 becomes 50 and then ".50".
// That scaling must stay inside fmtgrad: if it reached the caller's variable, a second call would
// start from 50.
TEST(FmtGrad, LeavesTheCallersValueAloneAndFollowsTheLocale)
{
    double value = 0.5;
    EXPECT_EQ(fmtgrad(2, QStringLiteral("v"), value), QStringLiteral(".50"));
    EXPECT_EQ(fmtgrad(2, QStringLiteral("v"), value), QStringLiteral(".50")) << "repeated calls do not compound";
    EXPECT_EQ(value, 0.5);
    double outside = 0.5;
    // A count of 12 takes the path for counts outside 2..8, which must leave the argument alone
    // too.
    fmtgrad(12, QStringLiteral("v"), outside);
    EXPECT_EQ(outside, 0.5);

    // The comma replaces the point for the rest of this test. The length check still counts one
    // character for it, so 123.4 with 4 digits drops to one decimal just as it does with a point.
    runtime::ScopedLocale french({u',', u' '});
    EXPECT_EQ(fmtgrad(5, QStringLiteral("y"), 3.14159), QStringLiteral("003,14"));
    EXPECT_EQ(fmtgrad(4, QStringLiteral("x"), 123.4), QStringLiteral("123,4"));
}

// The x text carries no padding, while the y text of most codes is filled with leading zeros to a
// fixed width: 7.5 under code 52 is "7.50" on x and "0007.50" on y.
TEST(LabelText, PatternTableOfTheCodes)
{
    // 12.25 is exact in binary, so the row for code 71 also fixes how a tie rounds: up to 12.3,
    // where rounding half to even would give 12.2. In each row x and y are either both set or both
    // null, which the loop relies on.
    const struct {
        int code;
        double magnitude;
        const char *x, *y;  // nullptr: no label
    } rows[] = {
        {52, 7.5, "7.50", "0007.50"},
        {30, 4, "4", "04"},
        {31, 2.5, "2.5", "02.5"},
        {17, 1, "1.0000000", "1.0000000"},
        {80, 1234567, "1234567.0", "1234567"},
        {12, 0.5, "0.50", "0.50"},
        {71, 12.25, "12.3", "000012.3"},
        {8, 5, "5.00", "00005.00"},      // like 7
        {7, 5, "5.00", "00005.00"},
        {5, 3.14159, "3.14", "003.14"},
        {10, 1, nullptr, nullptr},
        {11, 1, nullptr, nullptr},
        {20, 1, nullptr, nullptr},
        {27, 1, nullptr, nullptr},
        {36, 1, nullptr, nullptr},
        {81, 1, nullptr, nullptr},
        {90, 1, nullptr, nullptr},
        {1, 1, nullptr, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        const std::optional<QString> x = labeltext(row.code, 'x', row.magnitude);
        const std::optional<QString> y = labeltext(row.code, 'y', row.magnitude);
        // These two checks must be ASSERTs, since the optionals are dereferenced below and an
        // empty one would be undefined behaviour.
        ASSERT_EQ(x.has_value(), row.x != nullptr);
        ASSERT_EQ(y.has_value(), row.y != nullptr);
        if (row.x) {
            EXPECT_EQ(x->toStdString(), row.x);
            EXPECT_EQ(y->toStdString(), row.y);
        }
    }
}

TEST(CodeArithmetic, FigCountCountDigitsAndThePointLimit)
{
    // The figures leave out the decimal point that the widths further down include: code 42 has 5
    // figures and a width of 6, while code 30, without decimals, has 2 for both.
    const struct {
        std::int16_t code, figures;
    } figures[] = {{53, 7}, {42, 5}, {80, 7}, {12, 2}, {21, 2}, {30, 2}};
    for (const auto &row : figures) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(figcount(row.code), row.figures);
    }
    // The width is the length of the y text, so it has to agree with the pattern table above: code
    // 5 prints "003.14", 6 characters, code 80 prints "1234567", 7, and code 27 has no label and
    // gives 0.
    const struct {
        std::int16_t code, width;
    } widths[] = {{42, 6}, {30, 2}, {5, 6}, {80, 7}, {27, 0}};
    for (const auto &row : widths) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(countdigits(row.code), row.width);
    }
    // The variation option "o" doubles the number of points, and the result is then capped at
    // 10000: 4000 gives 8000, 6000 would give 12000 and is cut to 10000. Without it the number is
    // only capped.
    const struct {
        std::int32_t maxpoints;
        const char *variation;
        std::int16_t limit;
    } limits[] = {{12000, "", 10000}, {4000, "o", 8000}, {6000, "", 6000}, {6000, "o", 10000},
                  {10000, "n", 10000}, {5001, "o", 10000}, {0, "o", 0}};
    for (const auto &row : limits) {
        SCOPED_TRACE(testing::Message() << row.maxpoints << " '" << row.variation << "'");
        plot::curves::cv.maxpoints = row.maxpoints;
        surfaces::drz.variationopt = QString::fromLatin1(row.variation);
        EXPECT_EQ(pointlimit(), row.limit);
    }
    // These tests use no fixture, so they put the shared plot state back themselves; otherwise the
    // point count of the last row would reach later tests.
    plot::curves::cv = {};
    plot::window::pw = {};
}

TEST(CodeArithmetic, XExponentFromTheDigitTotalOfTheCode)
{
    const struct {
        std::int16_t xdigits;
        double value;
        std::int16_t exponent;
    } rows[] = {{5, 123456, 3}, {2, 250, 2}, {42, 123456, 3}, {80, 100000, 1}, {7, 99999, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.xdigits);
        // A fresh pf for each row keeps an exponent left by the row before from satisfying this
        // one, which matters for the expected 0.
        pf = {};
        pf.xdigits = row.xdigits;
        setxexponent(row.value);
        EXPECT_EQ(pf.xexponent, row.exponent);
    }
    pf = {};
}

// Labels printed on plot window 3 and on the preview picture.
class Labels : public Frame {
protected:
    // Both recorded pictures are cleared after the base set-up, so the text lists start empty and
    // hold only what the test prints.
    void SetUp() override
    {
        Frame::SetUp();
        picture = &recordWindow(3);
        surfaces::drz_cls(191, 3);
        viewer.Image1.Cls();
    }
    QStringList onWindow() const { return picture->printedTexts(); }
    QStringList onPaper() const { return viewer.Image1.printedTexts(); }
    // With this flag the paper output goes to the viewer's picture, which onPaper() reads, instead
    // of the printer.
    void preview() { pf.previewflag = QStringLiteral("o"); }

    // Not owned: it points at the picture that recordWindow hands out, and is set anew for each
    // test.
    ui::PictureBox *picture = nullptr;
};

// The x label takes its value from pf.xgradval and the y label from pf.gradvalue, and both print
// the magnitude: -7.5 appears as "7.50". On x, window and paper are separate calls, while
// ygradlabel serves both in one.
TEST_F(Labels, PrintedTextsOfTheCodesOnWindowAndPaper)
{
    const struct {
        std::int16_t code;
        double value;
        QStringList x, y;
    } rows[] = {
        {52, 7.5, {"7.50"}, {"0007.50"}},
        {52, -7.5, {"7.50"}, {"0007.50"}},
        {30, -4, {"4"}, {"04"}},
        {27, 3, {}, {}},
    };
    preview();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        pf.xdigits = row.code;
        pf.ydigits = row.code;
        pf.xgradval = row.value;
        pf.gradvalue = row.value;
        surfaces::drz_cls(191, 3);
        viewer.Image1.Cls();
        xlabel(3, row.code, 1, 50);
        EXPECT_EQ(onWindow(), row.x);
        xlabelp(row.code, 1, 0);
        EXPECT_EQ(onPaper(), row.x);

        surfaces::drz_cls(191, 3);
        viewer.Image1.Cls();
        // Marks the paper font as already fitted, so that ygradlabel prints without changing the
        // font size first.
        pf.fontfitted = 1;
        ygradlabel(3, row.code, 1, 0);
        EXPECT_EQ(onWindow(), row.y);
        EXPECT_EQ(onPaper(), row.y.isEmpty() ? QStringList{QString()} : row.y)
            << "a code without a label still takes its paper row";
    }
}

// Code 27 has no label in the pattern table, yet in semilogarithmic mode the value is printed all
// the same, in the scientific form: 1234.5 becomes "1.23e+003".
TEST_F(Labels, SemilogLabelsInTheScientificForm)
{
    preview();
    pf.fontfitted = 1;
    pf.semilogmode = QStringLiteral("semilog");
    pf.ydigits = 27;
    pf.gradvalue = 1234.5;
    ygradlabel(3, 0, 1, 0);
    EXPECT_EQ(onWindow(), QStringList{QStringLiteral("1.23e+003")});
    EXPECT_EQ(onPaper(), QStringList{QStringLiteral("1.23e+003")});
}

// The lowest 3 % of the page, where the information line stands, holds no
// y label, nor any part of one.
TEST_F(Labels, NoPaperLabelInTheLowestThreePercent)
{
    preview();
    pf.fontfitted = 1;
    pf.ydigits = 30;
    pf.gradvalue = 4;
    // Object number 2 is the preview picture. The limit is derived from its own height and text
    // height, so the rows hold whatever scale it has.
    const float height = surfaces::prz_getscaleheight(2);
    const float text = surfaces::prz_gettextheight(2, QStringLiteral("0"));
    // The y given is the top of the label, and its bottom edge decides. A top at 0.97 of the
    // height less one text height less 1 ends just above the limit and prints; less only half a
    // text height, the lower half would cross it and nothing prints.
    const struct {
        float y;
        bool printed;
    } rows[] = {{0.5f * height, true},
                {0.97f * height - text - 1, true},
                {0.97f * height - text / 2, false},
                {0.97f * height, false},
                {0.99f * height, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.y);
        viewer.Image1.Cls();
        surfaces::prz_currenty(row.y, 0, 0);
        ygradlabel(3, 30, 0, 0);
        // A suppressed label records nothing at all, unlike a code without a label, which still
        // leaves an empty text.
        EXPECT_EQ(onPaper().size(), row.printed ? 1 : 0);
        EXPECT_TRUE(onWindow().isEmpty()) << "window flag 0";
    }
}

// The fit happens in the first ylabelp call, which then sets pf.fontfitted; a six-digit label at
// size 40 is too wide for the narrow space left of the plot.
TEST_F(Labels, APreviewPassFitsThePaperFontOnce)
{
    preview();
    setpaperout(0);
    pf.plotx1 = 0;
    pf.plotx2 = 50;
    pf.paperleft = 2;
    pf.ydigits = 70;
    pf.gradvalue = 123456;
    surfaces::prz_fontsize(40);
    surfaces::prz_currentx(0, 0, 0);
    ylabelp(0);
    EXPECT_EQ(pf.fontfitted, 1);
    EXPECT_LT(surfaces::prz_getfontsize(2), 40) << "the first label fitted the font";
    // The size is set back to 40 to expose a second fit: were the flag ignored, this call would
    // shrink the font again.
    surfaces::prz_fontsize(40);
    ylabelp(0);
    EXPECT_FLOAT_EQ(surfaces::prz_getfontsize(2), 40) << "later labels keep the font";
    EXPECT_EQ(onPaper(), (QStringList{QStringLiteral("123456"), QStringLiteral("123456")}));
}

// Once the named axis matches the label's own axis, pf.namedlabel is printed in place of a number;
// code 52 would otherwise give a text with two decimals.
TEST_F(Labels, NamedLabelsPrintTheNameOnBothSides)
{
    preview();
    pf.nonnum = QStringLiteral("O");
    pf.nonnumaxis = QStringLiteral("Y");
    pf.namedlabel = QStringLiteral("apples");
    plot::curves::cv.curgraph = 3;
    ygradlabel(3, 52, 1, 0);
    EXPECT_EQ(onWindow(), QStringList{QStringLiteral("apples")});
    EXPECT_EQ(onPaper(), QStringList{QStringLiteral("apples")});

    surfaces::drz_cls(191, 3);
    viewer.Image1.Cls();
    pf.nonnumaxis = QStringLiteral("X");
    pf.plotcols = 60;
    pf.wincols = 80;
    pf.nonnumcount = 3;
    xlabel(3, 52, 2, 50);
    xlabelp(52, 2, 0);
    EXPECT_EQ(onWindow(), QStringList{QStringLiteral("apples")});
    EXPECT_EQ(onPaper(), QStringList{QStringLiteral("apples")});
}

TEST_F(Labels, CrowdedNamedXLabelsAlternateAroundTheRow)
{
    // In pixel units the offsets in the expectations equal rows of the image that top() scans.
    surfaces::drz_scalemode(191, 3, 3);
    pf.nonnum = QStringLiteral("O");
    pf.nonnumaxis = QStringLiteral("X");
    pf.namedlabel = QStringLiteral("MMMM");
    pf.plotcols = 60;
    pf.wincols = 80;
    // The top row of ink of a label printed for label number n on row 100.
    auto top = [&](int number) {
        surfaces::drz_cls(191, 3);
        surfaces::drz_currentx(191, 3, 20, 0, 0);
        xlabel(3, 52, number, 100);
        const QImage &image = picture->image();
        // Scans downwards and returns the first row with a dark pixel, or -1 for a blank picture.
        // The same text is printed each time, so the blank space above the glyphs cancels out in
        // the differences.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    return y;
            }
        }
        return -1;
    };
    pf.nonnumcount = 3;  // 10 x 60 / 80 = 7.5 columns a name: room enough
    const int plain = top(2);
    ASSERT_GE(plain, 0);
    pf.nonnumcount = 12;
    // A label with enough room starts 3 above row 100, at 97. Label 2 starts at 104, hence 7, and
    // label 3 at 94, hence -3.
    EXPECT_EQ(top(2) - plain, 7) << "an even label 4 units below the row, not 3 above";
    EXPECT_EQ(top(3) - plain, -3) << "an odd label 6 units above the row";
}

// saveoriginlabel stores the current drawing position and a value when the label lies at the
// origin of a 3-D plot. The semilogone flag it reads is the one gradvalueat sets for a value
// forced to 1; with it, 1 counts as the origin.
TEST_F(Labels, OriginLabelOfA3DPlot)
{
    plot::curves::cv.curgraph = 3;
    surfaces::drz_currentx(191, 3, 40, 0, 0);
    surfaces::drz_currenty(191, 3, 60, 0, 0);
    const struct {
        const char *name;
        const char *threed, *semilogone;
        double value;
        bool saved;
    } rows[] = {
        {"not 3-D", "N", "", 0, false},
        {"below the tolerance", "O", "", 0.0005, true},
        {"above it", "O", "", 0.002, false},
        {"below 1.001 once forced to 1", "O", "o", 1, true},
        {"negative magnitude", "O", "", -0.0005, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // -1 is neither a position nor a value expected from a save, so an untouched field can be
        // told from a stored 0.
        pf.originlabelx = pf.originlabely = pf.originlabelval = -1;
        options::plotopts.threedplot = QString::fromLatin1(row.threed);
        pf.semilogone = QString::fromLatin1(row.semilogone);
        pf.yoriginval = 0;
        pf.gradvalue = row.value;
        saveoriginlabel(0);
        EXPECT_FLOAT_EQ(pf.originlabelx, row.saved ? 40 : -1);
        EXPECT_FLOAT_EQ(pf.originlabely, row.saved ? 60 : -1);
        // The stored value is 0 even where gradvalue was 0.0005 or 1, so it is not a copy of
        // gradvalue.
        EXPECT_FLOAT_EQ(pf.originlabelval, row.saved ? 0 : -1);
    }
}

TEST(GradValueAt, LinearAndSemilogarithmicRows)
{
    // Linear: the rows from the offset times the units, over the window's scale, plus base, less
    // shift and origin, then divided by ten to the exponent. The first row gives 5 x 16 / 0.2 =
    // 400, over 100 is 4; the second 2 x 10 / 2 = 10, and 10 + 4 - 1.5 - 0.5 = 12.
    // Semilogarithmic: the same distance is a natural logarithm, without origin or exponent, so
    // 1.5 rows of 16 over 16 give exp(1.5).
    const struct {
        const char *name;
        bool semilog;
        float ploty1, ploty2;
        std::int16_t yexponent;
        float position;
        std::int16_t rowoffset;
        float rowunits;
        double shift;
        float base;
        double yscale;
        float yorigin;
        double value;
        const char *semilogone;
    } rows[] = {
        {"linear, exponent 2", false, 0, 10, 2, 6, 1, 16, 0, 0, 0.2, 0, 4, ""},
        {"linear with base, origin and shift", false, 0, 10, 0, 3, 1, 10, 1.5, 4, 2, 0.5, 12, ""},
        // The curves are drawn at their own values whatever the origin: the
        // labels read the rows as the points stand on them.
        {"semilog with the origin ln 10: the row's own value", true, 0, 3, 2, 2, 1, 16, 0, 0, 16, float(std::log(10.0)),
         std::exp(1.0), ""},
        {"semilog at logarithm 0, bounds 0..3: the base line stands for 1", true, 0, 3, 0, 1, 1, 16, 0, 0, 16, 0, 1, "o"},
        {"semilog at logarithm 0, bounds -2..0", true, -2, 0, 0, 1, 1, 16, 0, 0, 16, 0, 1, "o"},
        {"semilog at logarithm 0, a range wholly above 2: the base line stands for 1 too", true, 1, 3, 0, 1, 1, 16, 0,
         0, 16, 0, 1, "o"},
        {"semilog at logarithm 0, bounds -1..2", true, -1, 2, 0, 1, 1, 16, 0, 0, 16, 0, 1, "o"},
        {"semilog at logarithm 1.5", true, -1, 2, 0, 2.5, 1, 16, 0, 0, 16, 0, std::exp(1.5), ""},
        {"semilog at logarithm -1: the magnitude", true, -1, 2, 0, 0, 1, 16, 0, 0, 16, 0, std::exp(1.0), ""},
        {"semilog on the offset row: base less shift", true, -1, 2, 0, 1, 1, 16, 0.5, 2, 16, 0, std::exp(1.5), ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf = {};
        pf.semilogmode = row.semilog ? QStringLiteral("semilog") : QString();
        pf.ploty1 = row.ploty1;
        pf.ploty2 = row.ploty2;
        pf.yexponent = row.yexponent;
        pf.winyscale[1] = row.yscale;
        pf.winyorigin[1] = row.yorigin;
        gradvalueat(row.position, row.rowoffset, row.rowunits, row.shift, row.base, 1, 0);
        // The tolerance is relative above 1 and absolute below it, since positions and scales pass
        // through float.
        EXPECT_NEAR(pf.gradvalue, row.value, 1e-5 * std::max(1.0, row.value));
        EXPECT_EQ(pf.semilogone, QString::fromLatin1(row.semilogone));
        // The flag is kept per window as well as in pf, and the two must agree after each call.
        EXPECT_EQ(pf.winsemilogone[1], QString::fromLatin1(row.semilogone));
    }
    pf = {};
}

// A comment member of four records labelled "label1" to "label4".
class NamedLabels : public Frame {
protected:
    void SetUp() override
    {
        Frame::SetUp();
        ASSERT_TRUE(dir.isValid());
        QByteArray bytes;
        for (int n = 1; n <= 4; ++n) {
            // Records are numbered from 1, as the label numbers are, so label n is read from
            // record n.
            dataset::commentrec rec;
            rec.kind = QStringLiteral("c");
            rec.text = QStringLiteral("comment %1").arg(n);
            rec.label = QStringLiteral("label%1").arg(n);
            rec.flag = QStringLiteral(" ");
            bytes += dataset::encode(rec);
        }
        // The records go to a real file registered as file 4, so the tests run the program's own
        // reading code.
        const QString path = dir.filePath(QStringLiteral("set4"));
        // A failed ASSERT inside writefile only leaves writefile; this wrapper stops the set-up as
        // well.
        ASSERT_NO_FATAL_FAILURE(testenv::writefile(path, bytes));
        dataset::ds.setfile4 = path;
        pf.nonnum = QStringLiteral("O");
    }
    void TearDown() override
    {
        // Has to come before the fixture is destroyed, because dir then removes the directory
        // holding the file.
        dataset::closefile(0);
        Frame::TearDown();
    }
    // The member cannot be read: the table says open, the number is not.
    void breakMember()
    {
        dataset::closefile(4);
        // With the table entry at 1 the file is not opened again, and the next read fails with
        // error 52.
        dataset::ds.opentable[4] = 1;
    }
    QTemporaryDir dir;
};

TEST_F(NamedLabels, YLabelsReadTheNameOfTheRoundedRow)
{
    // The row offset is 0, so the position itself, rounded, is the label number: 2.6 reads record
    // 3, and 0.4 rounds to 0, which has no record and must give an empty name.
    pf.nonnumaxis = QStringLiteral("Y");
    const struct {
        float position;
        const char *name;
    } rows[] = {{0.4f, ""}, {2.6f, "label3"}, {1, "label1"}, {4, "label4"}, {3.5f, "label4"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.position);
        // A stale name shows whether the call really wrote an empty one for label 0.
        pf.namedlabel = QStringLiteral("stale");
        gradvalueat(row.position, 0, 16, 0, 0, 2, 0);
        EXPECT_EQ(pf.namedlabel.trimmed(), QString::fromLatin1(row.name));
    }
    // The cache is indexed by label number first and window second.
    EXPECT_EQ(pf.labelcache[3][2].trimmed(), QStringLiteral("label3"));
    EXPECT_TRUE(pf.labelcache[3][1].isEmpty()) << "kept per window";
}

TEST_F(NamedLabels, AfterError52TheYLabelsTakeTheCacheWithANoticeEachTime)
{
    pf.nonnumaxis = QStringLiteral("Y");
    // This successful read puts label 3 of window 2 into the cache; after breakMember the name can
    // come only from there.
    gradvalueat(3, 0, 16, 0, 0, 2, 0);
    breakMember();
    for (int pass = 0; pass < 2; ++pass) {
        answer("ok");
        pf.namedlabel.clear();
        gradvalueat(3, 0, 16, 0, 0, 2, 0);
        EXPECT_EQ(pf.namedlabel.trimmed(), QStringLiteral("label3"));
        // idle() means the scripted answer was used up, so the notice did appear in this pass.
        EXPECT_TRUE(ui::Script::instance().idle()) << "the notice of pass " << pass;
    }
    answer("ok");
    gradvalueat(1, 0, 16, 0, 0, 2, 0);
    EXPECT_TRUE(pf.namedlabel.isEmpty()) << "nothing cached for label 1";
    // No answer is queued from here on, since the call must not open a message.
    pf.msgdone = 1;
    gradvalueat(3, 0, 16, 0, 0, 2, 0);
    EXPECT_EQ(pf.namedlabel.trimmed(), QStringLiteral("label3")) << "silent once the message window was confirmed";
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("N"));
}

// Unlike the y labels, which give a notice at each failed read, the x labels remember it in
// pf.labelerrshown, so a single scripted answer covers both calls after the break.
TEST_F(NamedLabels, XLabelsNoticeTheErrorOncePerRun)
{
    pf.nonnumaxis = QStringLiteral("X");
    namedxlabel(2, 5, 0);
    EXPECT_EQ(pf.namedlabel.trimmed(), QStringLiteral("label2"));
    // Label 0 has no name. It also empties pf.namedlabel, so the "label2" after the break cannot
    // be left over from the first call.
    namedxlabel(0, 5, 0);
    EXPECT_TRUE(pf.namedlabel.isEmpty());
    breakMember();
    answer("ok");
    namedxlabel(2, 5, 0);
    EXPECT_EQ(pf.namedlabel.trimmed(), QStringLiteral("label2"));
    namedxlabel(2, 5, 0);
    EXPECT_EQ(pf.namedlabel.trimmed(), QStringLiteral("label2"));
    EXPECT_EQ(pf.labelerrshown, QStringLiteral("o"));
}

} // namespace
