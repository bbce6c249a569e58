// The page content, line by line against hand-written text: dash patterns,
// the shapes with their markers, colours and paint operators, fonts by code
// and style, text with escaping, rotation and the font number, and the
// watermark, which must land on the page whatever the unit.
#include "tests/printing/pdfhelpers.h"

#include "tests/common/pdfpage.h"
#include "tests/common/testenv.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using pdftest::shippedmetrics;

// Splits the page buffer at each CR LF. The piece after the last break must be empty, and takeLast
// removes it, so index 0 is the first line written and size() - 1 the last. The check is not
// fatal: the list comes back even when it fails.
QStringList pagelines(const printing::LunokPDF &pdf)
{
    QStringList lines = pdf.pagebuf.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString()); // every line ends with CR LF
    return lines;
}

// A dash is as long on paper in every unit of the page: its pattern is in
// points.
TEST(Content, DashPatternsKeepTheirLengthInPointsInEveryUnit)
{
    // Each row sets the style under its own unit. Rows of the same style expect the same string:
    // style 1 gives 16 and 8 under units 0 and 2 alike.
    const struct {
        int unit;
        int style;
        const char *dash;
    } rows[] = {{0, 0, "[] 0 d"},         {0, 1, "[16 8 ] 0 d"},         {0, 2, "[8 7 2 7 ] 0 d"},
                {0, 3, "[8 4 2 4 2 4 ] 0 d"}, {2, 1, "[16 8 ] 0 d"}, {1, 2, "[8 7 2 7 ] 0 d"},
                {2, 3, "[8 4 2 4 2 4 ] 0 d"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.dash);
        pdftest::Fixture f;
        f.pdf().PDFSetUnit(row.unit);
        f.pdf().PDFSetLineStyle(row.style);
        // The operator is read after the change to unit 0, so a pattern set under another unit
        // must also come through that change as it was.
        f.pdf().PDFSetUnit(0);
        EXPECT_EQ(f.pdf().dashop, QLatin1String(row.dash));
    }
    pdftest::Fixture f;
    // The styles run from 0 to 3. The next code falls back to solid and raises one message box,
    // where the accepted styles are not expected to fail.
    f.pdf().PDFSetLineStyle(4);
    EXPECT_EQ(f.pdf().dashop, QStringLiteral("[] 0 d"));
    ASSERT_EQ(f.boxes().size(), 1u);
    EXPECT_EQ(f.boxes()[0].text, QStringLiteral("Line style set incorrectly : 4.\r\nLine style set to solid."));
    EXPECT_EQ(f.boxes()[0].title, QStringLiteral("Line Style - LunokPDF 1.0"));
}

TEST(Content, RectangleInTheInitialState)
{
    pdftest::Fixture f;
    // The initial unit is the centimetre, 72 / 2.54 = 28.35 points. The top is 841.89 - 28.35 =
    // 813.54, the width 2 x 28.35 = 56.69, and the height is negative because y grows down the
    // page while PDF coordinates grow up.
    f.pdf().PDFDrawRectangle(1, 1, 2, 1, QString());
    EXPECT_EQ(pagelines(f.pdf()), QStringList({"%DEBUT_RECT/%", "0 G", "", "28.35 813.54 56.69 -28.35 re s",
                                               "16.07 w S", "%FIN_RECT/%"}));
    // A new document writes its text with "0 g", as the text test below shows, so this white was
    // set by drawing the rectangle.
    EXPECT_EQ(f.pdf().textcolorop, QStringLiteral("1.000 1.000 1.000 rg"));
    // The position ends at the rectangle's left edge and its bottom, 1 + 1 = 2.
    EXPECT_EQ(f.pdf().curx, 1);
    EXPECT_EQ(f.pdf().cury, 2);
}

TEST(Content, PaintModesOfClosedShapes)
{
    // The colours column holds one operator for each expected line, parted by a bar. Mode 0
    // strokes, mode 1 fills and mode 2 does both, so only mode 2 expects two colour lines.
    const struct {
        int mode;
        const char *colours;
        const char *rectangle;
        const char *polygon;
    } rows[] = {{0, "0 G", "re s", "w s"}, {1, "0 g", "re f", "w h f"}, {2, "0 g|0 G", "re B", "w B"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mode);
        pdftest::Fixture f;
        f.pdf().PDFSetUnit(0);
        f.pdf().PDFSetDrawMode(row.mode);
        f.pdf().PDFDrawRectangle(10, 10, 20, 20, QString());
        const QStringList colours = QString::fromLatin1(row.colours).split(u'|');
        const QStringList rect = pagelines(f.pdf());
        EXPECT_EQ(rect.mid(1, colours.size()), colours);
        EXPECT_TRUE(rect[colours.size() + 2].endsWith(QLatin1String(row.rectangle)));
        // Emptying the buffer lets the polygon's lines count from 0. Its colours come before its
        // marker, and its paint operator stands just above the closing marker, hence size() - 2.
        f.pdf().pagebuf.clear();
        f.pdf().PDFDrawPolygon({{0, 0}, {10, 0}, {0, 10}});
        const QStringList poly = pagelines(f.pdf());
        EXPECT_EQ(poly.mid(0, colours.size()), colours);
        EXPECT_TRUE(poly[poly.size() - 2].endsWith(QLatin1String(row.polygon))) << poly.join(u'|').toStdString();
    }
    pdftest::Fixture f;
    f.pdf().PDFSetDrawMode(5);
    // An unknown mode leaves the empty string as the paint mode, together with one message box.
    EXPECT_EQ(f.pdf().drawmode, QString());
    ASSERT_EQ(f.boxes().size(), 1u);
    EXPECT_EQ(f.boxes()[0].text, QStringLiteral("Draw Mode set incorrectly : 5.\r\nDraw mode set to normal"));
    EXPECT_EQ(f.boxes()[0].title, QStringLiteral("Object Rectangle - LunokPDF 1.0"));
}

TEST(Content, LinesAndTheFillColour)
{
    pdftest::Fixture f;
    auto &pdf = f.pdf();
    pdf.PDFSetUnit(0);
    printing::colorrec red;
    red.kind = 1;
    red.html = QStringLiteral("#FF0000");
    pdf.PDFSetLineColor(red);
    EXPECT_EQ(pdf.linecolorop, QStringLiteral("1.000 0.000 0.000 RG"));
    EXPECT_EQ(red.html, QStringLiteral("#FF0000")); // kind 1 keeps its text
    pdf.PDFDrawLineHor(10, 20, 30);
    // Drawing a horizontal line also changes the fill colour: it becomes the line colour with the
    // operator in lower case, RG to rg. The vertical line below does the same with G and g.
    EXPECT_EQ(pdf.drawcolorop, QStringLiteral("1.000 0.000 0.000 rg"));
    EXPECT_EQ(pagelines(pdf), QStringList({"%DEBUT_LNH/%", "", "10.00 821.89 m", "40.00 821.89 l",
                                           "1.000 0.000 0.000 RG", "0.57 w S", "%FIN_LNH/%"}));
    EXPECT_EQ(pdf.curx, 40);
    EXPECT_EQ(pdf.cury, 20);
    pdf.pagebuf.clear();
    pdf.linecolorop = QStringLiteral("0 G");
    pdf.PDFDrawLineVer(10, 20, 5);
    EXPECT_EQ(pdf.drawcolorop, QStringLiteral("0 g"));
    EXPECT_EQ(pagelines(pdf)[3], QStringLiteral("10.00 816.89 l"));
    pdf.pagebuf.clear();
    pdf.drawcolorop = QStringLiteral("0.5 g");
    pdf.PDFDrawLine(30, 5, 10, 40);
    // Unlike the other two, the line between two free points leaves the fill colour alone.
    EXPECT_EQ(pdf.drawcolorop, QStringLiteral("0.5 g"));
    EXPECT_EQ(pagelines(pdf).first(), QStringLiteral("%DEBUT_LN/%"));
    // The position takes the x of the first point and the y of the second. With these numbers they
    // are also the larger x and the larger y, so the test does not tell the two rules apart.
    EXPECT_EQ(pdf.curx, 30);
    EXPECT_EQ(pdf.cury, 40);
}

TEST(Content, ColourKindsAndTheirMessages)
{
    pdftest::Fixture f;
    auto &pdf = f.pdf();
    printing::colorrec bytes;
    bytes.kind = 3;
    bytes.red = 255;
    bytes.green = 128;
    pdf.PDFSetDrawColor(bytes);
    // Kind 3 divides each byte by 255: 128 / 255 = 0.502. The setter takes the record by reference
    // and writes the finished operator back into html, so the caller's record changes too.
    EXPECT_EQ(pdf.drawcolorop, QStringLiteral("1.000 0.502 0.000 rg"));
    EXPECT_EQ(bytes.html, QStringLiteral("1.000 0.502 0.000 rg"));
    EXPECT_EQ(pdf.PDFGetDrawColor().html, bytes.html);
    printing::colorrec number;
    number.kind = 2;
    // The low byte of the number is red and the high byte blue, so 0xFF0000 is pure blue here,
    // whereas the same digits in an HTML colour are red.
    number.colornum = 0xFF0000;
    pdf.PDFSetTextColor(number);
    EXPECT_EQ(pdf.textcolorop, QStringLiteral("0.000 0.000 1.000 rg"));
    EXPECT_EQ(pdf.PDFGetTextColor().kind, 2);

    const struct {
        // A pointer to member lets one loop run the three setters. Titles and texts differ in
        // wording, dashes and spaces from one setter to another and are compared exactly.
        void (printing::LunokPDF::*set)(printing::colorrec &);
        const char *title;
        const char *text;
    } rows[] = {{&printing::LunokPDF::PDFSetTextColor, "Text Color LunokPDF 1.0",
                 "Invalid HTMl color setFF8000.\r\nSet color to  black."},
                {&printing::LunokPDF::PDFSetLineColor, "Line Color - LunokPDF 1.0",
                 "Invalid line color set FF8000.\r\nSetting line color to black."},
                {&printing::LunokPDF::PDFSetDrawColor, "Draw Color - LunokPDF 1.0",
                 "Invalid Draw Color set FF8000.\r\nUsing black."}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.title);
        f.boxes().clear();
        printing::colorrec html;
        html.kind = 1;
        // Without its leading # the text is refused: one message box appears and black is used, as
        // the line colour shows after the loop.
        html.html = QStringLiteral("FF8000");
        (pdf.*row.set)(html);
        ASSERT_EQ(f.boxes().size(), 1u);
        EXPECT_EQ(f.boxes()[0].title, QLatin1String(row.title));
        EXPECT_EQ(f.boxes()[0].text, QLatin1String(row.text));
    }
    EXPECT_EQ(pdf.linecolorop, QStringLiteral("0.000 0.000 0.000 RG"));
    f.boxes().clear();
    printing::colorrec odd;
    odd.kind = 7;
    pdf.PDFSetLineColor(odd);
    ASSERT_EQ(f.boxes().size(), 1u);
    EXPECT_EQ(f.boxes()[0].text, QStringLiteral("erreur de paramêtre couleur"));
    printing::colorrec nothex;
    nothex.kind = 1;
    // This text has the # and six characters, but G is no hexadecimal digit. The setter raises a
    // type mismatch instead of showing a box, and the line colour stays the black set before.
    nothex.html = QStringLiteral("#12345G");
    EXPECT_EQ(testenv::errorOf([&] { pdf.PDFSetLineColor(nothex); }), runtime::err::TypeMismatch);
    EXPECT_EQ(pdf.linecolorop, QStringLiteral("0.000 0.000 0.000 RG"));
    const printing::rgbrec rgb = printing::LunokPDF::htmltorgb(QStringLiteral("#FF8000"));
    EXPECT_EQ(rgb.red, 255);
    EXPECT_EQ(rgb.green, 128);
    EXPECT_EQ(rgb.blue, 0);
}

TEST(Content, CircleStartsAtItsLeftmostPoint)
{
    pdftest::Fixture f;
    f.pdf().PDFSetUnit(0);
    // A fourth argument of 0 asks for a circle, with the third as its diameter. The point given is
    // the corner of the enclosing square, not the centre.
    f.pdf().PDFDrawEllipse(100, 200, 40, 0, QString());
    const QStringList lines = pagelines(f.pdf());
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("0 G"));
    EXPECT_EQ(lines[1], QString());
    // Centre (120, 220), radius 20; the first curve ends at the top.
    EXPECT_EQ(lines[2], QStringLiteral("100.00 621.89 m"));
    // Control points lie 0.55 of the radius from the ends of each quarter, 20 x 0.55 = 11: 621.89
    // + 11 = 632.89 and 120 - 11 = 109. Four such curves make the circle.
    EXPECT_EQ(lines[3], QStringLiteral("100.00 632.89 109.00 641.89 120.00 641.89 c"));
    EXPECT_EQ(lines[6], QStringLiteral("109.00 601.89 100.00 610.89 100.00 621.89 c"));
    EXPECT_EQ(lines[7], QStringLiteral("0.57 w s"));
    EXPECT_EQ(f.pdf().curx, 100);
    EXPECT_EQ(f.pdf().cury, 220);
}

TEST(Content, PolygonOfThreePoints)
{
    pdftest::Fixture f;
    f.pdf().PDFSetUnit(0);
    // The path returns to its first point with a line of its own, so three points give one move
    // and three lines.
    f.pdf().PDFDrawPolygon({{10, 10}, {50, 10}, {30, 40}});
    EXPECT_EQ(pagelines(f.pdf()), QStringList({"0 G", "%DEBUT_POLY/%", "", "10.00 831.89 m", "50.00 831.89 l",
                                               "30.00 801.89 l", "10.00 831.89 l", "0.57 w s", "%FIN_POLY/%"}));
    // The position does not follow the polygon: none of its points has x = 1.
    EXPECT_EQ(f.pdf().curx, 1);
}

TEST(Content, FontsByCodeAndStyle)
{
    const struct {
        // The style is read digit by digit: 1 is italic, 2 bold and 3 underline. Order does not
        // matter, as 12 and 21 show. Underlining never enters the font's name, so style 3 leaves
        // ZapfDingbats as it is.
        int font;
        int style;
        const char *name;
        bool underline;
    } rows[] = {{0, 0, "Helvetica", false},           {0, 12, "Helvetica-BoldOblique", false},
                {0, 2, "Helvetica-Bold", false},       {0, 1, "Helvetica-Oblique", false},
                {2, 0, "Times-Roman", false},          {2, 1, "Times-Italic", false},
                {2, 21, "Times-BoldItalic", false},    {2, 2, "Times-Bold", false},
                {1, 123, "Courier-BoldOblique", true}, {3, 2, "Symbol-Bold", false},
                {4, 3, "ZapfDingbats", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pdftest::Fixture f;
        f.pdf().PDFSetFont(row.font, 12, row.style);
        EXPECT_EQ(f.pdf().fontname, QLatin1String(row.name));
        EXPECT_EQ(f.pdf().fontsize, 12);
        EXPECT_EQ(f.pdf().underline, row.underline);
        EXPECT_TRUE(f.boxes().empty());
    }
    pdftest::Fixture f;
    f.pdf().PDFSetFont(0, 12, 12);
    // The first call left bold and italic on. The wrong font code still applies its size and
    // style, so 14 is kept and style 0 clears both flags.
    f.pdf().PDFSetFont(7, 14, 0);
    EXPECT_EQ(f.pdf().fontname, QStringLiteral("Times-Roman"));
    EXPECT_EQ(f.pdf().fontsize, 14);
    EXPECT_FALSE(f.pdf().italic);
    EXPECT_FALSE(f.pdf().bold);
    ASSERT_EQ(f.boxes().size(), 1u);
    EXPECT_EQ(f.boxes()[0].text, QStringLiteral("Font name set incorrectly : 7.\r\nFont set to Times New Roman."));
    EXPECT_EQ(f.boxes()[0].title, QStringLiteral("Font name - LunokPDF 1.0"));
}

TEST(Content, TextLinesWithFontNumberAndEscaping)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFSetUnit(0);
    pdf.PDFSetFont(0, 0, 0); // Helvetica, the eighth file of the folder
    pdf.PDFTextOut(QStringLiteral("a\\b(c)"), 20, 30);
    // x is 20 plus the left margin of 1, and y is 841.89 - 30 = 811.89. Backslash and both
    // parentheses get a backslash, since they have a meaning inside a PDF string.
    EXPECT_EQ(pagelines(pdf), QStringList({"q 0 g ", "%DEBUT_TEXT/%", "BT", "21.00 811.89 Td", "/F8 10.00 Tf",
                                           "(a\\\\b\\(c\\)) Tj", "ET", "Q", "%FIN_TEXT/%"}));
    EXPECT_EQ(pdf.fontsize, 10);
    QString helvetica = QStringLiteral("Helvetica");
    // The position advances by the width of the text as given, without the added backslashes, and
    // starts from 20, not from the printed 21. The size of 0 asked for has become 10.
    EXPECT_DOUBLE_EQ(pdf.curx, 20 + pdf.PDFGetStringWidth(QStringLiteral("a\\b(c)"), helvetica, 10));
    EXPECT_EQ(pdf.cury, 40);

    // A font without a metric file is written, and measured, as the first.
    pdf.pagebuf.clear();
    pdf.fontname = QStringLiteral("Futura");
    pdf.PDFTextOut(QStringLiteral("x"), 20, 30);
    EXPECT_TRUE(pagelines(pdf).contains(QStringLiteral("/F1 10.00 Tf")));

    // Positions move in user units.
    pdf.PDFSetUnit(2);
    pdf.PDFSetFont(1, 10, 0);
    pdf.PDFTextOut(QStringLiteral("abc"), 2, 3);
    // Three Courier letters of 6 points are 18 points, or 0.635 centimetres.
    EXPECT_DOUBLE_EQ(pdf.curx, 2 + 18 / (72 / 2.54));
    EXPECT_DOUBLE_EQ(pdf.cury, 3 + 10 / (72 / 2.54));
}

TEST(Content, RotationServesTheNextTextOnly)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFSetUnit(0);
    pdf.PDFSetFont(0, 10, 0);
    pdf.PDFSetRotation(90);
    pdf.PDFTextOut(QStringLiteral("up"), 100, 100);
    const QStringList first = pagelines(pdf);
    // For 90 degrees the matrix is cos, sin, -sin, cos = 0, 1, -1, 0. The rotated text stands at x
    // = 100 without the left margin, which the flat text below adds to reach 101.
    EXPECT_TRUE(first.contains(QStringLiteral("0.00000 1.00000 -1.00000 0.00000 100.00 741.89 Tm")))
        << first.join(u'|').toStdString();
    EXPECT_FALSE(first.join(u'|').contains(QLatin1String(" Td")));
    pdf.pagebuf.clear();
    pdf.PDFTextOut(QStringLiteral("flat"), 100, 100);
    const QString second = pagelines(pdf).join(u'|');
    EXPECT_TRUE(second.contains(QLatin1String("101.00 741.89 Td")));
    EXPECT_FALSE(second.contains(QLatin1String(" Tm")));
}

TEST(Content, UnderlinedTextAfterItsText)
{
    pdftest::Fixture f(shippedmetrics());
    auto &pdf = f.pdf();
    pdf.PDFSetUnit(0);
    pdf.PDFSetFont(1, 10, 3);
    pdf.PDFTextOut(QStringLiteral("ab"), 20, 30);
    // The expected y is 841.89 - 30 + 12 / 1000 x 10 - 2 = 810.01, where 12 is the width of "up".
    const QStringList lines = pagelines(pdf);
    // Courier: "up" and "ab" are 12 points wide.
    EXPECT_EQ(lines[lines.size() - 3], QStringLiteral("21.00 810.01 12.00 -0.02 re f"));
    // The rectangle must come after ET, because a PDF text object may not hold path operators.
    EXPECT_EQ(lines[lines.size() - 4], QStringLiteral("ET"));
    // Underlining serves one text only: the flag is off again once the text is written.
    EXPECT_FALSE(pdf.underline);
}

// The share of pixels close to pink on a page rendered by pdftoppm.
double pinkshare(const QString &pdfpath, const QString &prefix)
{
    const QImage page = testenv::renderedpage(pdfpath, prefix, 20);
    // A null image has no pixels, and the share becomes 0.0 / 0, not a number, which fails the
    // caller's comparison as well.
    EXPECT_FALSE(page.isNull());
    int pink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The bands leave room for small shifts of colour in rendering. White paper drops out
            // because its green is above 215.
            if (c.red() > 240 && c.green() > 170 && c.green() < 215 && c.blue() > 180 && c.blue() < 225)
                ++pink;
        }
    return double(pink) / (page.width() * page.height());
}

TEST(Content, WatermarkLiesOnThePageInEveryUnit)
{
    for (int unit : {0, 2}) {
        SCOPED_TRACE(unit);
        pdftest::Fixture f(shippedmetrics());
        f.pdf().PDFSetUnit(unit);
        f.pdf().PDFWatermark(QStringLiteral("BROUILLON"));
        f.document(QStringLiteral("watermark.pdf"), 2);
        // A watermark placed off the page would leave hardly any pink, so a share above 0.4
        // percent shows that it landed.
        EXPECT_GT(pinkshare(f.path(QStringLiteral("watermark.pdf")), f.path(QStringLiteral("page"))), 0.004);
        EXPECT_EQ(f.pdf().fontname, QStringLiteral("Helvetica-Bold"));
    }
}

} // namespace
