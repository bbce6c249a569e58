// One whole document read back by other programs: a text line in every
// base font and style (accented letters included), a framed cell, a link, a
// JPEG picture and an outline. pdftotext gives back the texts, pdftoppm
// shows the picture where it was placed, and the link and the outline
// titles are in the file.
#include "tests/printing/pdfhelpers.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs a program to its end, for at most 30 seconds, and returns its standard output read as
// UTF-8. The arguments go as a list, without a shell, so paths need no quoting.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(Document, ReadBackByOtherPrograms)
{
    pdftest::Fixture f(pdftest::shippedmetrics());
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(f.path(QStringLiteral("blue.jpg")), "JPG"));

    auto &pdf = f.pdf();
    pdf.PDFUseOutlines(true);
    pdf.PDFTitle(QStringLiteral("Essai (complet)"));
    pdf.PDFFileName(f.path(QStringLiteral("whole.pdf")));
    pdf.PDFBeginDoc();
    pdf.PDFSetUnit(0);
    pdf.PDFSetBookmark(QStringLiteral("Polices accentuées"), 0, 40);
    QStringList expected;
    double y = 40;
    for (int font = 0; font <= 2; ++font) {
        for (int style : {0, 1, 2, 12}) {
            pdf.PDFSetFont(font, 11, style);
            // The text must be built after PDFSetFont, since it ends with the name that call
            // chose; a failure then shows the font. The oe ligature, the dash and the euro sign
            // lie outside Latin-1 but inside WinAnsi.
            const QString text = QStringLiteral("Déjà vu à Noël, œuvre n°5 — 10 € ") + pdf.fontname;
            pdf.PDFTextOut(text, 20, y);
            expected.append(text);
            y += 16;
        }
    }
    pdf.PDFSetFont(3, 11, 0);
    pdf.PDFTextOut(QStringLiteral("abg"), 20, y);
    // Every font is declared with WinAnsiEncoding, so the text reads back as
    // the letters written.
    expected.append(QStringLiteral("abg"));
    y += 16;
    pdf.PDFSetFont(4, 11, 0);
    // This line is drawn but not added to the expected texts, so its reading back is not checked.
    pdf.PDFTextOut(QStringLiteral("3456"), 20, y);
    y += 24;

    pdf.PDFSetBookmark(QStringLiteral("Cellule"), 1, y);
    pdf.PDFSetFont(0, 11, 0);
    pdf.PDFSetBorder(1);
    // At 200 points wide the cell keeps its text on one line; a break would split the string
    // searched for below.
    pdf.PDFCell(QStringLiteral("Cellule encadrée"), 20, y, 200, 20, QString());
    expected.append(QStringLiteral("Cellule encadrée"));
    y += 40;
    pdf.PDFLink(20, y, QStringLiteral("Site de Quorel"), QStringLiteral("http://quorel.example/(doc)"));
    expected.append(QStringLiteral("Site de Quorel"));
    pdf.PDFSetBookmark(QStringLiteral("Image bleue"), 0, 500);
    double w = 0, h = 0;
    // With w and h at 0 the picture should take one point for each pixel: x from 300 to 400 and y
    // from 500 to 550.
    pdf.PDFImage(f.path(QStringLiteral("blue.jpg")), 300, 500, w, h, QString());
    pdf.PDFEndDoc();

    const QString path = f.path(QStringLiteral("whole.pdf"));
    pdftest::check(path);
    // The last argument, a dash, sends the text to standard output, which run returns.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                           QStringLiteral("-")});
    for (const QString &line : expected) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(text.contains(line)) << text.toStdString();
    }

    // At 72 dots an inch one pixel is one point, so the page positions serve as pixel positions.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), path, f.path(QStringLiteral("page"))});
    const QImage page(f.path(QStringLiteral("page.png")));
    ASSERT_NEAR(page.width(), 595, 1);
    const QColor inside = page.pixelColor(350, 525);
    EXPECT_LT(inside.red(), 40);
    EXPECT_GT(inside.blue(), 215);
    // Each point lies 5 points beyond one edge of the picture. White paper has a high red there,
    // blue has almost none.
    for (const QPoint outside : {QPoint(295, 525), QPoint(405, 525), QPoint(350, 495), QPoint(350, 555)}) {
        SCOPED_TRACE(outside.x() * 1000 + outside.y());
        EXPECT_GT(page.pixelColor(outside).red(), 200);
    }

    const QByteArray bytes = pdftest::contents(path);
    EXPECT_TRUE(bytes.contains("/URI (http://quorel.example/\\(doc\\))"));
    // The title is stored with the single WinAnsi byte E9. The literal is cut after it because the
    // following e would be read as another hexadecimal digit.
    EXPECT_TRUE(bytes.contains("/Title (Polices accentu\xe9" "es)"));
    EXPECT_TRUE(bytes.contains("/Title (Cellule)"));
    EXPECT_TRUE(bytes.contains("/Title (Image bleue)"));
    EXPECT_TRUE(bytes.contains("/Title (Essai \\(complet\\))"));
}

} // namespace
