// The writer's settings: its initial state, units, page formats and
// orientation, margins, the 16-bit limits, and the naming of the output file.
#include "tests/printing/pdfhelpers.h"

#include "tests/common/testenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using runtime::err::Overflow;

// These are the values a new writer holds before any page is begun: the page number is 0, yet slot
// 1 of the per-page arrays is already filled for the first page.
TEST(Settings, InitialState)
{
    pdftest::Fixture f;
    auto &pdf = f.pdf();
    EXPECT_EQ(pdf.PDFGetUnit(), QStringLiteral("cm"));
    EXPECT_EQ(pdf.PDFGetLeftMargin(), 1);
    EXPECT_EQ(pdf.PDFGetTopMargin(), 1);
    EXPECT_EQ(pdf.PDFGetRightMargin(), 1);
    EXPECT_EQ(pdf.PDFGetBottomMargin(), 1);
    EXPECT_EQ(pdf.PDFGetCellMargin(), 3);
    EXPECT_EQ(pdf.linewidth, 0.567);
    EXPECT_EQ(pdf.PDFGetX(), 1);
    EXPECT_EQ(pdf.PDFGetY(), 1);
    // The sizes are kept in single precision, so the expected number is a float widened to double;
    // the plain double 595.28 differs from it in the last digits and would not compare equal.
    EXPECT_EQ(pdf.PDFGetPageWidth(), double(595.28f));
    EXPECT_EQ(pdf.PDFGetPageHeight(), double(841.89f));
    EXPECT_EQ(pdf.pageorient[1], 1);
    EXPECT_EQ(pdf.linecolorop, QStringLiteral("0 G"));
    EXPECT_EQ(pdf.drawcolorop, QStringLiteral("0 g"));
    EXPECT_EQ(pdf.textcolorop, QStringLiteral("0 g"));
    EXPECT_EQ(pdf.PDFPageNumber(), 0);
    EXPECT_TRUE(f.boxes().empty());
}

TEST(Settings, UnitsAndTheirFallback)
{
    // The scale is the number of points in one unit: 72 points to the inch over 2.54 cm gives
    // about 28.35 for the centimetre, and a tenth of that for the millimetre.
    const struct {
        int code;
        const char *unit;
        double scale;
        bool message;
    } rows[] = {{0, "pt", 1, false},          {1, "mm", 72 / 25.4, false}, {2, "cm", 72 / 2.54, false},
                {7, "cm", 72 / 2.54, true},   {-1, "cm", 72 / 2.54, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        pdftest::Fixture f;
        // A new writer is already in centimetres, so it is moved to points first; otherwise the
        // rows for 7 and -1 would pass even if the fallback set nothing.
        f.pdf().PDFSetUnit(0);
        f.pdf().PDFSetUnit(row.code);
        EXPECT_EQ(f.pdf().PDFGetUnit(), QLatin1String(row.unit));
        EXPECT_EQ(f.pdf().unitscale, row.scale);
        ASSERT_EQ(f.boxes().size(), row.message ? 1u : 0u);
        if (row.message) {
            EXPECT_EQ(f.boxes()[0].text,
                      QStringLiteral("Incorrect Unit of Measure : ") + QString::number(row.code)
                          + QStringLiteral(".\r\nUsing centimeter "));
            EXPECT_EQ(f.boxes()[0].title, QStringLiteral("Error in measurement unit - LunokPDF 1.0"));
            EXPECT_EQ(f.boxes()[0].style, 16);
        }
    }
    pdftest::Fixture f;
    // The unit's name is worked out from the scale, not stored beside it: 2 matches none of the
    // three scales, so the name comes back empty.
    f.pdf().unitscale = 2;
    EXPECT_EQ(f.pdf().PDFGetUnit(), QString());
}

TEST(Settings, TextHeightFollowsTheUnit)
{
    pdftest::Fixture f;
    f.pdf().fontsize = 10;
    f.pdf().PDFSetUnit(0);
    EXPECT_EQ(f.pdf().PDFTextHeight(), 10);
    f.pdf().PDFSetUnit(2);
    // The expected value is 720 / 2.54, about 283.46. The comparison allows a few units in the
    // last place, because multiplying by a scale divided beforehand may round differently.
    EXPECT_DOUBLE_EQ(f.pdf().PDFTextHeight(), 10 * 72 / 2.54);
}

TEST(Settings, PageFormats)
{
    const struct {
        int code;
        float width, height;
    } rows[] = {{0, 595.28f, 841.89f}, {1, 841.89f, 1190.55f}, {2, 420.94f, 595.28f}, {3, 612, 792},
                {4, 612, 1008},        {5, 595.28f, 841.89f},  {9, 595.28f, 841.89f},  {-1, 595.28f, 841.89f}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        pdftest::Fixture f;
        // Orientation 0 differs from the initial 1, so the check after the call shows that
        // choosing a format leaves the orientation alone.
        f.pdf().pageorient[1] = 0;
        // The width is spoilt beforehand because a new page already has the A4 size; the fallback
        // rows must really write it again.
        f.pdf().PDFPageWidth(100);
        f.pdf().PDFFormatPage(std::int16_t(row.code));
        EXPECT_EQ(f.pdf().pagew[1], row.width);
        EXPECT_EQ(f.pdf().pageh[1], row.height);
        EXPECT_EQ(f.pdf().pageorient[1], 0);
        // Codes 0 to 4 are the known formats. The rows 5, 9 and -1 lie outside and get the size of
        // code 0 with one message each.
        const bool outside = row.code < 0 || row.code > 4;
        ASSERT_EQ(f.boxes().size(), outside ? 1u : 0u);
        if (outside) {
            EXPECT_EQ(f.boxes()[0].text, QStringLiteral("Format page set incorrectly : ") + QString::number(row.code)
                                             + QStringLiteral(".\r\nFormat page set to A4."));
            EXPECT_EQ(f.boxes()[0].title, QStringLiteral("Format Page - LunokPDF 1.0"));
        }
    }
}

TEST(Settings, OrientationGivenTwiceSwapsTwice)
{
    pdftest::Fixture f;
    auto &pdf = f.pdf();
    // Portrait on a portrait page swaps nothing but still rounds both sizes to whole points:
    // 595.28 becomes 595 and 841.89 becomes 842.
    pdf.PDF_Orientation(1);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 595);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 842);
    EXPECT_EQ(pdf.pageorient[1], 1);
    pdf.PDFFormatPage(3);
    // Format 3 has just set 612 x 792, which this call turns into 792 x 612.
    pdf.PDF_Orientation(0);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 792);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 612);
    EXPECT_EQ(pdf.pageorient[1], 0);
    // The swap is made even though the orientation is already 0, so the sizes return to 612 x 792
    // while the orientation stays 0.
    pdf.PDF_Orientation(0);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 612);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 792);
    EXPECT_EQ(pdf.pageorient[1], 0);
    // Halves go to the even neighbour.
    pdf.PDFPageWidth(100.5);
    pdf.PDFPageHeight(201.5);
    // An unknown code falls back to portrait without a swap, and the rounding still takes place:
    // 100.5 goes to 100 and 201.5 to 202.
    pdf.PDF_Orientation(3);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 100);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 202);
    EXPECT_EQ(pdf.pageorient[1], 1);
    ASSERT_EQ(f.boxes().size(), 1u);
    EXPECT_EQ(f.boxes()[0].text, QStringLiteral("Orientation set incorrectly: 3.\r\nOrientation set to portrait."));
    EXPECT_EQ(f.boxes()[0].title, QStringLiteral("Error in orientation - LunokPDF 1.0"));
}

TEST(Settings, MarginsRoundHalvesToEven)
{
    using Setter = void (printing::LunokPDF::*)(double);
    using Getter = double (printing::LunokPDF::*)() const;
    // Pointers to the setter and getter of each margin let the same values run through all five
    // pairs.
    const struct {
        const char *name;
        Setter set;
        Getter get;
    } margins[] = {{"left", &printing::LunokPDF::PDFSetLeftMargin, &printing::LunokPDF::PDFGetLeftMargin},
                   {"right", &printing::LunokPDF::PDFSetRightMargin, &printing::LunokPDF::PDFGetRightMargin},
                   {"top", &printing::LunokPDF::PDFSetTopMargin, &printing::LunokPDF::PDFGetTopMargin},
                   {"bottom", &printing::LunokPDF::PDFSetBottomMargin, &printing::LunokPDF::PDFGetBottomMargin},
                   {"cell", &printing::LunokPDF::PDFSetCellMargin, &printing::LunokPDF::PDFGetCellMargin}};
    const struct {
        double given;
        double stored;
    } values[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.6, 3}, {32767, 32767}};
    for (const auto &margin : margins) {
        SCOPED_TRACE(margin.name);
        pdftest::Fixture f;
        for (const auto &value : values) {
            SCOPED_TRACE(value.given);
            (f.pdf().*margin.set)(value.given);
            EXPECT_EQ((f.pdf().*margin.get)(), value.stored);
        }
        // 32767.5 lies halfway between 32767 and 32768; the even neighbour is 32768, one more than
        // 16 bits can hold, so the setter raises an error.
        EXPECT_EQ(testenv::errorOf([&] { (f.pdf().*margin.set)(32767.5); }), Overflow);
    }
}

TEST(Settings, SetMarginsTakesLeftAndTopForMinusOne)
{
    // A right margin of -1 takes the left one and a bottom margin of -1 the top one. Left and top
    // have no such meaning: in the third row their -1 is stored and then handed on. 0 and -2 are
    // kept as given.
    const struct {
        std::int16_t left, top, right, bottom;
        double l, t, r, b;
    } rows[] = {{2, 3, -1, -1, 2, 3, 2, 3}, {2, 3, 4, 5, 2, 3, 4, 5}, {-1, -1, -1, -1, -1, -1, -1, -1},
                {2, 3, 0, -2, 2, 3, 0, -2}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.left << row.top << row.right << row.bottom);
        pdftest::Fixture f;
        f.pdf().PDFSetMargins(row.left, row.top, row.right, row.bottom);
        EXPECT_EQ(f.pdf().PDFGetLeftMargin(), row.l);
        EXPECT_EQ(f.pdf().PDFGetTopMargin(), row.t);
        EXPECT_EQ(f.pdf().PDFGetRightMargin(), row.r);
        EXPECT_EQ(f.pdf().PDFGetBottomMargin(), row.b);
    }
}

TEST(Settings, SixteenBitValuesOverflow)
{
    pdftest::Fixture f;
    auto &pdf = f.pdf();
    EXPECT_EQ(testenv::errorOf([&] { pdf.PDFSetZoomMode(32768); }), Overflow);
    EXPECT_EQ(testenv::errorOf([&] { pdf.PDFSetLayoutMode(70000); }), Overflow);
    EXPECT_EQ(testenv::errorOf([&] { pdf.PDFSetViewerPreferences(-40000); }), Overflow);
    // The refused value must leave no trace: the flag stays false after the overflow.
    EXPECT_FALSE(pdf.viewerprefset);
    pdf.PDFSetZoomMode(-32768);
    EXPECT_EQ(pdf.PDFGetZoomMode(), -32768);
    // The position is a double that is rounded to 16 bits when read, so a value out of range can
    // be stored and the error comes from the getter: 32767.5 rounds to 32768 and -32768.6 to
    // -32769.
    pdf.curx = 32767.4;
    pdf.cury = 2.5;
    EXPECT_EQ(pdf.PDFGetX(), 32767);
    EXPECT_EQ(pdf.PDFGetY(), 2);
    pdf.curx = 32767.5;
    pdf.cury = -32768.6;
    EXPECT_EQ(testenv::errorOf([&] { pdf.PDFGetX(); }), Overflow);
    EXPECT_EQ(testenv::errorOf([&] { pdf.PDFGetY(); }), Overflow);
    EXPECT_TRUE(f.boxes().empty());
}

TEST(Settings, LayoutModesAndTheirFallback)
{
    pdftest::Fixture f;
    for (int mode : {0, 1, 2, 3}) {
        f.pdf().PDFSetLayoutMode(mode);
        EXPECT_EQ(f.pdf().PDFGetLayoutMode(), mode);
    }
    // The loop ended on mode 3, so reading 0 afterwards shows that the fallback was written.
    f.pdf().PDFSetLayoutMode(4);
    EXPECT_EQ(f.pdf().PDFGetLayoutMode(), 0);
    ASSERT_EQ(f.boxes().size(), 1u);
    EXPECT_EQ(f.boxes()[0].text, QStringLiteral("Layout incorrect : 4.\r\nLayout will be set to simple single page."));
    EXPECT_EQ(f.boxes()[0].title, QStringLiteral("Layout Mode - LunokPDF 1.0"));
}

// Restores the current folder after a test that changed it.
class InFolder {
public:
    // The old folder is saved in the initialiser list, before the body changes to the new one.
    explicit InFolder(const QString &folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

TEST(Settings, OutputFileNaming)
{
    pdftest::Fixture f;
    QDir().mkpath(f.path(QStringLiteral("here")));
    // The folder must exist before it can be entered. Being declared after the fixture, this
    // object is destroyed first, so the current folder is restored before the fixture goes.
    InFolder here(f.path(QStringLiteral("here")));

    // An empty name opens no stream and leaves the folder without a file.
    f.pdf().PDFFileName(QString());
    EXPECT_FALSE(f.pdf().outstream.isopen());
    EXPECT_TRUE(QDir(f.path(QStringLiteral("here"))).isEmpty());

    f.pdf().PDFFileName(QStringLiteral("plain.pdf"));
    EXPECT_EQ(f.pdf().PDFGetFileName(), QStringLiteral("plain.pdf"));
    EXPECT_EQ(f.pdf().outpath, QStringLiteral("plain.pdf"));
    EXPECT_TRUE(f.pdf().outstream.isopen());
    // The document takes its name, in the folder in force, once complete.
    f.pdf().outstream.close();
    EXPECT_TRUE(QFile::exists(f.path(QStringLiteral("here/plain.pdf"))));
}

TEST(Settings, WindowsPathsAndFileErrors)
{
    testenv::DriveRoot drives;
    // The folder behind c:\docs is made beforehand, since opening a file in a folder that does not
    // exist fails, as the second half of the test shows.
    QDir().mkpath(drives.native(QStringLiteral("docs")));
    pdftest::Fixture f;
    f.pdf().PDFFileName(QStringLiteral("c:\\docs\\report.pdf"));
    EXPECT_EQ(f.pdf().outpath, QStringLiteral("c:\\docs\\report.pdf"));
    f.pdf().PDFBeginDoc();
    f.pdf().PDFEndDoc();
    pdftest::check(drives.native(QStringLiteral("docs/report.pdf")));

    pdftest::Fixture g;
    EXPECT_EQ(testenv::errorOf([&] { g.pdf().PDFFileName(QStringLiteral("c:\\missing\\report.pdf")); }),
              runtime::err::PathNotFound);
    // The name is kept although the file could not be opened; the stream is what tells whether
    // there is an output.
    EXPECT_EQ(g.pdf().PDFGetFileName(), QStringLiteral("c:\\missing\\report.pdf"));
    EXPECT_FALSE(g.pdf().outstream.isopen());
}

} // namespace
