// Fonts and metrics: the metric files of a folder become the document's
// fonts in name order, widths come from the metric lines within the range
// of their codes, and the underline rectangle of both forms.
#include "tests/printing/pdfhelpers.h"

#include "tests/common/testenv.h"

#include <gtest/gtest.h>

namespace {

const QByteArray header = "StartFontMetrics 2.0\nFontName Test\nFontBBox -1 -2 3 4\nStartCharMetrics 4\n";

TEST(Fonts, FolderListingInNameOrder)
{
    pdftest::Fixture f;
    f.writefile(QStringLiteral("fonts/Times-Roman.afm"), header);
    f.writefile(QStringLiteral("fonts/Helvetica.afm"), header);
    f.writefile(QStringLiteral("fonts/notes.afm.txt"), header);
    f.writefile(QStringLiteral("fonts/readme.txt"), "not a font");
    f.pdf().PDFLoadAfm(f.path(QStringLiteral("fonts")));
    EXPECT_EQ(f.pdf().afmfolder, f.path(QStringLiteral("fonts")));
    ASSERT_EQ(f.pdf().fontnames.lbound(), 0);
    ASSERT_EQ(f.pdf().fontnames.ubound(), 2);
    EXPECT_EQ(f.pdf().fontnames[0], QStringLiteral("Helvetica"));
    EXPECT_EQ(f.pdf().fontnames[1], QStringLiteral("notes.afm"));
    EXPECT_EQ(f.pdf().fontnames[2], QStringLiteral("Times-Roman"));

    // Every font of the folder is an object, used or not, and the
    // resources name them /F1 to /F3.
    const QByteArray bytes = f.document(QStringLiteral("fonts.pdf"));
    const char *bases[] = {"Helvetica", "notes.afm", "Times-Roman"};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(pdftest::object(bytes, 3 + k),
                  QByteArray::number(3 + k) + " 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F"
                      + QByteArray::number(k) + "\r\n/BaseFont /" + bases[k - 1]
                      + "\r\n/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n\r\n");
    }
    EXPECT_NE(pdftest::object(bytes, 8).indexOf("/Font << \r\n/F1 4 0 R \r\n/F2 5 0 R \r\n/F3 6 0 R \r\n>>"), -1);
    EXPECT_TRUE(f.boxes().empty());
}

TEST(Fonts, AFolderWithoutMetricsKeepsThePreviousList)
{
    pdftest::Fixture f;
    f.writefile(QStringLiteral("fonts/Courier.afm"), header);
    f.writefile(QStringLiteral("other/Courier.txt"), header);
    f.pdf().PDFLoadAfm(f.path(QStringLiteral("fonts")));
    f.pdf().PDFLoadAfm(f.path(QStringLiteral("other")));
    EXPECT_TRUE(f.boxes().empty());
    f.pdf().PDFLoadAfm(f.path(QStringLiteral("nowhere")));
    ASSERT_EQ(f.boxes().size(), 1u);
    EXPECT_EQ(f.boxes()[0].text, QStringLiteral("répertoire des fonts introuvable"));
    EXPECT_EQ(f.pdf().afmfolder, f.path(QStringLiteral("fonts")));
    ASSERT_EQ(f.pdf().fontnames.ubound(), 0);
    EXPECT_EQ(f.pdf().fontnames[0], QStringLiteral("Courier"));
}

TEST(Fonts, WidthsFromTheMetricLines)
{
    pdftest::Fixture f;
    // The first metric code is 65 and the last before "-1 ;" is 66, so the
    // blank (32) and F (70) lie outside the range; 300 and the broken line
    // are skipped.
    f.writefile(QStringLiteral("fonts/Test.afm"), header
                                                      + "C 65 ; WX 700 ; N A ;\n"
                                                        "C 32 ; WX 250 ; N space ;\n"
                                                        "C 70 ; WX 611.9 ; N F ;\n"
                                                        "C 300 ; WX 999 ; N far ;\n"
                                                        "C x ; WX y ; N broken ;\n"
                                                        "C 66 ; WX 600 ; N B ;\n"
                                                        "C -1 ; WX 500 ; N unencoded ;\n"
                                                        "C 67 ; WX 900 ; N C ;\n"
                                                        "EndCharMetrics\n");
    f.writefile(QStringLiteral("fonts/Plain.afm"), header
                                                       + "C 32 ; WX 250 ; N space ;\n"
                                                         "C 65 ; WX 700 ; N A ;\n"
                                                         "EndCharMetrics\n");
    f.pdf().PDFLoadAfm(f.path(QStringLiteral("fonts")));
    const struct {
        const char *text;
        const char *font;
        int size;
        double width;
    } rows[] = {{"A A", "Plain", 10, 16.5}, {"", "Plain", 10, 0},    {"AB", "Test", 10, 13},
                {"A BA", "Test", 12, 24}, {"FC", "Test", 10, 0},     {"B", "Test", 1, 0.6}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_DOUBLE_EQ(f.pdf().PDFGetStringWidth(QLatin1String(row.text), QLatin1String(row.font),
                                                   std::int16_t(row.size)),
                         row.width);
    }
    // An empty name is the current font, and the caller learns which.
    f.pdf().fontname = QStringLiteral("Plain");
    QString name;
    EXPECT_DOUBLE_EQ(f.pdf().PDFGetStringWidth(QStringLiteral("AA"), name, 10), 14);
    EXPECT_EQ(name, QStringLiteral("Plain"));
    EXPECT_EQ(testenv::errorOf([&] { f.pdf().PDFGetStringWidth(QStringLiteral("A"), QStringLiteral("None"), 10); }),
              runtime::err::FileNotFound);
}

TEST(Fonts, UnderlineRectangleOfBothForms)
{
    pdftest::Fixture f;
    f.writefile(QStringLiteral("fonts/U.afm"), header
                                                   + "C 32 ; WX 250 ; N space ;\n"
                                                     "C 65 ; WX 700 ; N A ;\n"
                                                     "C 112 ; WX 500 ; N p ;\n"
                                                     "C 117 ; WX 500 ; N u ;\n"
                                                     "EndCharMetrics\n");
    auto &pdf = f.pdf();
    pdf.PDFLoadAfm(f.path(QStringLiteral("fonts")));
    pdf.fontname = QStringLiteral("U");
    pdf.fontsize = 10;
    pdf.PDFSetUnit(0);
    pdf.PDFSetMargins(2, 1, -1, -1);
    // "A A" is 16.5 wide plus one blank of 2.5; x = 2 + 10.5 rounds to 12;
    // y = 841.89 - 100 + 10 / 1000 x 10 - 2.
    EXPECT_EQ(pdf.underlinerect(0, QStringLiteral("A A"), 10.5, 100), QStringLiteral("12.00 739.99 19.00 -0.04 re f"));
    // A cell line with word spacing 1.5: 16.5 + 2.5 + 1.5 - 2 x 3, then less
    // the cell margin.
    pdf.wordspacing = 1.5;
    EXPECT_EQ(pdf.underlinerect(-1, QStringLiteral("A A"), 50, 200), QStringLiteral("50.00 197.00 11.50 -0.03 re f"));
}

} // namespace
