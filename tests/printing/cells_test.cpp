// Cells and links: alignment and border codes, the exact lines of a framed
// cell, line breaking inside and between words at the cell's width in
// points, full justification, and links recorded for the page's
// annotations.
#include "tests/printing/pdfhelpers.h"

#include <gtest/gtest.h>

namespace {

using pdftest::shippedmetrics;

QStringList pagelines(const printing::LunokPDF &pdf)
{
    QStringList lines = pdf.pagebuf.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// The texts of the cell's lines, in order.
QStringList shown(const printing::LunokPDF &pdf)
{
    QStringList texts;
    for (const QString &line : pagelines(pdf))
        if (line.endsWith(QLatin1String(") Tj")))
            texts.append(line.mid(1, line.size() - 5));
    return texts;
}

TEST(Cells, AlignmentAndBorderCodes)
{
    pdftest::Fixture f;
    auto &pdf = f.pdf();
    const struct {
        int code;
        const char *align;
        const char *shown;
    } aligns[] = {{0, "C", "Center"}, {1, "L", "Left"}, {2, "R", "Right"}, {3, "FJ", "Left"}};
    for (const auto &row : aligns) {
        SCOPED_TRACE(row.code);
        pdf.PDFSetAlignement(row.code);
        EXPECT_EQ(pdf.align, QLatin1String(row.align));
        EXPECT_EQ(pdf.PDFGetAlignement(), QLatin1String(row.shown));
    }
    EXPECT_TRUE(f.boxes().empty());
    pdf.PDFSetAlignement(9);
    EXPECT_EQ(pdf.align, QStringLiteral("L"));
    ASSERT_EQ(f.boxes().size(), 1u);
    EXPECT_EQ(f.boxes()[0].text, QStringLiteral("Invalid alignment set. : 9.\r\nUsing left alignment."));
    EXPECT_EQ(f.boxes()[0].title, QStringLiteral("Alignment - LunokPDF 1.0"));

    const struct {
        int code;
        const char *border;
    } borders[] = {{0, "0"}, {1, "1"}, {2, "T"}, {3, "B"}, {4, "L"}, {5, "R"}, {45, "LR"},
                   {2345, "LRTB"}, {52, "RT"}, {16, ""}, {7, ""}, {3322, "TB"}};
    for (const auto &row : borders) {
        SCOPED_TRACE(row.code);
        pdf.PDFSetBorder(row.code);
        EXPECT_EQ(pdf.border, QLatin1String(row.border));
    }
}

TEST(Cells, CountsOverlappingParts)
{
    EXPECT_EQ(printing::LunokPDF::countsubstr(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(printing::LunokPDF::countsubstr(QStringLiteral("a b c"), QStringLiteral(" ")), 2);
    EXPECT_EQ(printing::LunokPDF::countsubstr(QStringLiteral("abc"), QStringLiteral(" ")), 0);
}

TEST(Cells, OneLineFramedCell)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFSetFont(1, 10, 2); // Courier-Bold, the first file of the folder
    pdf.PDFSetBorder(1);
    pdf.PDFCell(QStringLiteral("Abc"), 1, 1, 5, 1, QString());
    // The last line starts one cell margin (3 points) left of x.
    EXPECT_EQ(pagelines(pdf),
              QStringList({"%DEBUT_CELL/%", "0 G", "0 g", "16.07 w",
                           "25.35 813.54 m 25.35 785.20 l S\r25.35 813.54 m 167.08 813.54 l S \r"
                           "167.08 813.54 m 167.08 785.20 l S \r25.35 785.20 m 167.08 785.20 l S ",
                           "q 0 g ", "BT", "/F1 10 Tf", "31.35 796.37 Td", "(Abc) Tj", "ET", "Q", "%FIN_CELL/%"}));
    EXPECT_EQ(pdf.border, QStringLiteral("0"));
    EXPECT_EQ(pdf.align, QStringLiteral("L"));
    EXPECT_DOUBLE_EQ(pdf.cury, 2);
}

TEST(Cells, WordsWiderThanTheCellAreCut)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFSetUnit(0);
    pdf.PDFSetFont(1, 10, 2);
    // 26 points less two margins of 3: three Courier letters of 6 a line.
    pdf.PDFCell(QStringLiteral("abcdefg"), 10, 10, 26, 12, QString());
    EXPECT_EQ(shown(pdf), QStringList({"abc", "def", "g"}));
    // Without a border every line still writes its line width, no side.
    EXPECT_EQ(pagelines(pdf).filter(QStringLiteral(" w")).size(), 3);
    EXPECT_TRUE(pagelines(pdf).filter(QStringLiteral(" l S")).isEmpty());
    // Cut lines start at x, the last one a margin to the left; 12 apart.
    EXPECT_EQ(pagelines(pdf).filter(QStringLiteral(" Td")),
              QStringList({"16.00 822.89 Td", "16.00 810.89 Td", "13.00 798.89 Td"}));
    pdf.pagebuf.clear();
    // A cell narrower than one letter still shows one a line, and no empty
    // line follows the last cut.
    pdf.PDFCell(QStringLiteral("xy"), 10, 10, 7, 12, QString());
    EXPECT_EQ(shown(pdf), QStringList({"x", "y"}));
}

TEST(Cells, CentimetreCellBreaksBetweenWords)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFSetFont(1, 10, 2);
    pdf.PDFSetBorder(2345);
    pdf.PDFCell(QStringLiteral("aaaa bbbb cccc"), 1, 1, 2, 0.5, QString());
    EXPECT_EQ(shown(pdf), QStringList({"aaaa", "bbbb", "cccc"}));
    // The top on the first line only, the sides on each, the bottom last.
    const QStringList frames = pagelines(pdf).filter(QStringLiteral(" m "));
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[0].count(u'\r'), 2);
    EXPECT_EQ(frames[1].count(u'\r'), 1);
    EXPECT_EQ(frames[2].count(u'\r'), 2);
}

TEST(Cells, LineBreaksAndEmptyText)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFSetFont(1, 0, 0);
    pdf.PDFCell(QStringLiteral("one\r\ntwo\nthree\r\n"), 1, 1, 10, 1, QString());
    EXPECT_EQ(shown(pdf), QStringList({"one", "two", "three"}));
    EXPECT_EQ(pdf.fontsize, 10);
    pdf.pagebuf.clear();
    pdf.PDFCell(QString(), 1, 1, 10, 1, QString());
    EXPECT_EQ(shown(pdf), QStringList({""}));
}

TEST(Cells, FullJustificationWithoutBlanks)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFSetUnit(0);
    pdf.PDFSetFont(1, 10, 2);
    pdf.PDFSetAlignement(3);
    pdf.PDFCell(QStringLiteral("abc"), 10, 10, 100, 12, QString());
    const QStringList lines = pagelines(pdf);
    // (100 - 1 x 3 - 18) / 1
    EXPECT_TRUE(lines.contains(QStringLiteral("79.000 Tw")));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("0 Tw"));
    EXPECT_EQ(pdf.wordspacing, 0);
}

TEST(Links, TextLinksOnOnePage)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFFileName(f.path(QStringLiteral("links.pdf")));
    pdf.PDFBeginDoc();
    pdf.PDFSetUnit(0);
    pdf.PDFSetFont(1, 10, 2);
    pdf.PDFLink(20, 30, QStringLiteral("http://a.example/(x)"), QString());
    pdf.PDFLink(20, 60, QStringLiteral("second"), QStringLiteral("http://b.example/"));
    EXPECT_EQ(pdf.pagelinkcount[1], 2);
    const printing::linkrectrec &one = pdf.linkrects(1, 1);
    EXPECT_EQ(one.uri, QStringLiteral("http://a.example/(x)"));
    // The word is printed a left margin (1 point) in, and so is its link,
    // whose top stands a font size above the baseline.
    EXPECT_DOUBLE_EQ(one.x, 21);
    EXPECT_DOUBLE_EQ(one.y, double(841.89f) - 20);
    EXPECT_EQ(one.w, 120);
    EXPECT_EQ(one.h, 10);
    EXPECT_EQ(pdf.linkrects(1, 2).uri, QStringLiteral("http://b.example/"));
    EXPECT_FALSE(pdf.underline);
    const QStringList lines = pagelines(pdf);
    EXPECT_EQ(lines.first(), QStringLiteral("%DEBUT_LINK/%"));
    EXPECT_EQ(lines.last(), QStringLiteral("%FIN_LINK/%"));
    EXPECT_TRUE(lines.contains(QStringLiteral("(second) Tj")));
    EXPECT_EQ(lines.filter(QStringLiteral(" re f")).size(), 2);
    pdf.PDFEndDoc();
    pdftest::check(f.path(QStringLiteral("links.pdf")));
    const QByteArray bytes = pdftest::contents(f.path(QStringLiteral("links.pdf")));
    EXPECT_TRUE(bytes.contains("/URI (http://a.example/\\(x\\))>>>>"));
    EXPECT_TRUE(bytes.contains("/Rect [21 821.890014648438 141 811.890014648438]"));
    EXPECT_TRUE(bytes.contains("/URI (http://b.example/)>>>>"));
}

// The clickable area covers the word: both stand a left margin in, and the
// area runs from the word's baseline up a font size, in every unit.
TEST(Links, ATextLinkLiesOnItsWord)
{
    const struct {
        int unit;
        double margin, x;
    } rows[] = {{0, 36, 20}, {2, 2, 3}, {1, 15, 40}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.unit);
        pdftest::Fixture f(shippedmetrics());
        auto &pdf = f.pdf();
        pdf.PDFSetUnit(row.unit);
        pdf.PDFSetLeftMargin(row.margin);
        pdf.PDFSetFont(1, 10, 2);
        pdf.pageno = 1;
        pdf.PDFLink(row.x, 5, QStringLiteral("word"), QStringLiteral("http://w.example/"));
        const QStringList td = pagelines(pdf).filter(QStringLiteral(" Td"));
        ASSERT_EQ(td.size(), 1);
        const double wordx = td[0].section(u' ', 0, 0).toDouble();
        const double baseline = td[0].section(u' ', 1, 1).toDouble();
        const printing::linkrectrec &link = pdf.linkrects(1, 1);
        EXPECT_NEAR(link.x, wordx, 0.01);
        EXPECT_NEAR(wordx, (pdf.lmargin + row.x) * pdf.unitscale, 0.01);
        // The annotation's rectangle runs from y down to y - h.
        EXPECT_NEAR(link.y - link.h, baseline, 0.01);
        EXPECT_NEAR(link.y, baseline + 10, 0.01);
    }
}

TEST(Links, RectangleWithALink)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFSetFont(1, 10, 2);
    pdf.pageno = 1;
    pdf.PDFDrawRectangle(1, 2, 3.4, 1, QStringLiteral("http://r.example/"));
    const printing::linkrectrec &link = pdf.linkrects(1, 1);
    const double k = 72 / 2.54;
    EXPECT_DOUBLE_EQ(link.x, 6 * k);                  // integer part of x + 5
    EXPECT_DOUBLE_EQ(link.y, double(841.89f) - 2 * k); // integer part of y + h / 2
    EXPECT_EQ(link.w, 85);                            // 3 (3.4 rounded) centimetres in points
    EXPECT_EQ(link.h, 10);
    EXPECT_EQ(link.uri, QStringLiteral("http://r.example/"));
    const QStringList lines = pagelines(pdf);
    EXPECT_EQ(lines.filter(QStringLiteral("%DEBUT_LINK/%")).size(), 1);
    EXPECT_EQ(lines.last(), QStringLiteral("%FIN_RECT/%"));
    EXPECT_TRUE(lines.contains(QStringLiteral("q 1.000 1.000 1.000 rg ")));
}

TEST(Links, NoLimitOfLinksOnAPage)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFFileName(f.path(QStringLiteral("many.pdf")));
    pdf.PDFBeginDoc();
    pdf.PDFSetUnit(0);
    pdf.PDFSetFont(1, 4, 0);
    for (int i = 0; i < 1001; ++i)
        pdf.PDFLink(10 + (i % 40) * 14, 10 + (i / 40) * 5, QStringLiteral("l"), QStringLiteral("http://x/"));
    EXPECT_EQ(pdf.pagelinkcount[1], 1001);
    pdf.PDFEndDoc();
    pdftest::check(f.path(QStringLiteral("many.pdf")));
}

} // namespace
