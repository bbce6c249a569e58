// The shipped metric files: what the metric tool writes from the URW fonts,
// one line per single-byte code, so that accented text is measured by the
// widths of its own glyphs.
#include "tests/printing/pdfhelpers.h"

#include "tests/common/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The tool run takes this folder as its source and glyphwidths reads from it too, so those tests
// depend on the fonts installed on the machine; neither is skipped when the folder is absent.
const QString urw = QStringLiteral("/usr/share/fonts/type1/urw-base35");

QString shippedfolder()
{
    // cleanPath folds the ".." steps by text alone, without touching the disk. The word test
    // compares this exact string with the afmfolder of its fixture.
    return QDir::cleanPath(testenv::dataPath(QStringLiteral("../../data/afm")));
}

// With ".afm" added, a name here is the name of a shipped file.
const QStringList fonts = {
    QStringLiteral("Courier"),         QStringLiteral("Courier-Bold"),          QStringLiteral("Courier-Oblique"),
    QStringLiteral("Courier-BoldOblique"), QStringLiteral("Helvetica"),     QStringLiteral("Helvetica-Bold"),
    QStringLiteral("Helvetica-Oblique"), QStringLiteral("Helvetica-BoldOblique"), QStringLiteral("Times-Roman"),
    QStringLiteral("Times-Bold"),      QStringLiteral("Times-Italic"),          QStringLiteral("Times-BoldItalic"),
    QStringLiteral("Symbol"),          QStringLiteral("ZapfDingbats")};

TEST(ShippedMetrics, AreWhatTheToolWrites)
{
    QTemporaryDir out;
    QProcess tool;
    // The path starts at the folder of the test program, not at the working directory, so the tool
    // has to be built into the neighbouring tools folder beforehand.
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/quorel_mkafm"), {urw, out.path()});
    // This is false for a tool that cannot start as well as for one still running after 30
    // seconds; stopping here keeps the next line from reading a meaningless exit code.
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QStringList written = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    // Both lists are sorted by name, so a file too many or too few on either side shows here. The
    // loop below goes by the names in fonts and would miss an extra file.
    EXPECT_EQ(written, QDir(shippedfolder()).entryList(QDir::Files, QDir::Name));
    for (const QString &font : fonts) {
        SCOPED_TRACE(font.toStdString());
        const QString name = font + QStringLiteral(".afm");
        const QByteArray made = pdftest::contents(out.path() + QLatin1Char('/') + name);
        EXPECT_EQ(made, pdftest::contents(shippedfolder() + QLatin1Char('/') + name));
        // Nothing before the end of the metrics stops the writer's reading.
        EXPECT_FALSE(made.left(made.indexOf("EndCharMetrics")).contains("-1 ;"));
    }
}

// The widths of a URW metric file by glyph name.
QMap<QString, int> glyphwidths(const QString &file)
{
    QMap<QString, int> widths;
    for (const QByteArray &line : pdftest::contents(urw + QLatin1Char('/') + file).split('\n')) {
        // In "C 65 ; WX 722 ; N A ;" wx is 7 and n is 14: the text from 10 on gives the width 722,
        // the text from 18 on the name A.
        const qsizetype wx = line.indexOf("WX ");
        const qsizetype n = line.indexOf("; N ");
        // Glyphs without a code, written "C -1", pass this test too, so they can be looked up by
        // name like the others.
        if (!line.startsWith("C ") || wx < 0 || n < 0)
            continue;
        const QByteArray name = line.mid(n + 4).split(' ').value(0);
        widths.insert(QString::fromLatin1(name), line.mid(wx + 3).split(' ').value(0).toInt());
    }
    return widths;
}

TEST(ShippedMetrics, AFrenchWordIsTheSumOfItsGlyphs)
{
    pdftest::Fixture f(shippedfolder());
    EXPECT_EQ(f.pdf().afmfolder, shippedfolder());
    ASSERT_EQ(f.pdf().fontnames.ubound(), 13);
    const struct {
        const char *font;
        const char *urwfile;
    } rows[] = {{"Helvetica", "NimbusSans-Regular.afm"},
                {"Times-Italic", "NimbusRoman-Italic.afm"},
                {"Courier-Bold", "NimbusMonoPS-Bold.afm"}};
    const QString word = QStringLiteral("Déjà l’été, œuvre à 5 €");
    const QStringList glyphs = {
        QStringLiteral("D"),     QStringLiteral("eacute"), QStringLiteral("j"),      QStringLiteral("agrave"),
        QStringLiteral("space"), QStringLiteral("l"),      QStringLiteral("quoteright"), QStringLiteral("eacute"),
        QStringLiteral("t"),     QStringLiteral("eacute"), QStringLiteral("comma"),  QStringLiteral("space"),
        QStringLiteral("oe"),    QStringLiteral("u"),      QStringLiteral("v"),      QStringLiteral("r"),
        QStringLiteral("e"),     QStringLiteral("space"),  QStringLiteral("agrave"), QStringLiteral("space"),
        QStringLiteral("five"),  QStringLiteral("space"),  QStringLiteral("Euro")};
    // This holds because the accented letters are single characters; an é typed as e plus a
    // combining accent would count twice.
    ASSERT_EQ(glyphs.size(), word.size());
    for (const auto &row : rows) {
        SCOPED_TRACE(row.font);
        const QMap<QString, int> widths = glyphwidths(QLatin1String(row.urwfile));
        int sum = 0;
        for (const QString &glyph : glyphs) {
            // value() would give 0 for a missing glyph and quietly shorten the sum.
            ASSERT_TRUE(widths.contains(glyph)) << glyph.toStdString();
            sum += widths.value(glyph);
        }
        // Metric widths are thousandths of the font size: a sum of 13800 at size 12 makes 165.6.
        // Dividing by 1000.0 keeps the fraction.
        EXPECT_DOUBLE_EQ(f.pdf().PDFGetStringWidth(word, QLatin1String(row.font), 12), sum * 12 / 1000.0);
    }
}

TEST(ShippedMetrics, StyledSymbolFontsTakeTheirBaseMetrics)
{
    pdftest::Fixture f(shippedfolder());
    for (const char *font : {"Symbol", "ZapfDingbats"}) {
        SCOPED_TRACE(font);
        const QString base = QLatin1String(font);
        const double width = f.pdf().PDFGetStringWidth(QStringLiteral("abc"), base, 10);
        // Without this check, widths of zero on both sides would pass the comparisons below.
        EXPECT_GT(width, 0);
        for (const char *style : {"-Bold", "-Oblique", "-BoldOblique"})
            EXPECT_EQ(f.pdf().PDFGetStringWidth(QStringLiteral("abc"), base + QLatin1String(style), 10), width);
    }
}

} // namespace
