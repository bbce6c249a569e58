// The text routines: numbers written the same in every locale, the short
// decimal forms, offsets, escaping and colour numbers; and the output file.
#include "printing/pdf/pdffile.h"
#include "printing/pdf/pdftext.h"

#include "tests/common/testenv.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace printing;

TEST(PdfText, NumbersIgnoreTheLocale)
{
    // Holds the default locale for the restore at the end. The loop uses EXPECT rather than
    // ASSERT, so a failed row cannot skip that restore.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // French would write a decimal comma and group the thousands. The rows also cover a small
    // negative value that rounds to zero and must lose its sign: -0.001 gives "0.00".
    const struct {
        double value;
        int decimals;
        const char *text;
    } rows[] = {{1.5, 2, "1.50"},       {1234.567, 2, "1234.57"}, {-0.001, 2, "0.00"}, {-2.26, 1, "-2.3"},
                {123456789.126, 2, "123456789.13"}, {0, 2, "0.00"}, {-12.5, 2, "-12.50"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(pdfnum(row.value, row.decimals), QLatin1String(row.text));
    }
    QLocale::setDefault(previous);
}

TEST(PdfText, ShortDecimalForms)
{
    // The digits are significant ones, not decimals. With 7, 12345678 becomes 12345680, and the
    // leading zeros of 0.000012345678 do not count. No row may come out with an exponent, and
    // rounding hides the binary remainder of values such as 595.28f.
    const struct {
        double value;
        int digits;
        const char *text;
    } rows[] = {{595.28f, 7, "595.28"},   {841.89f, 7, "841.89"},   {612, 7, "612"},
                {1190.55f, 7, "1190.55"}, {12345678, 7, "12345680"}, {0.000012345678, 7, "0.00001234568"},
                {-0.0, 7, "0"},           {28.35 + 100, 15, "128.35"}, {1.0 / 3, 15, "0.333333333333333"},
                {-5.5, 15, "-5.5"},       {800.5 - 12.25, 15, "788.25"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(shortnum(row.value, row.digits), QLatin1String(row.text));
    }
}

TEST(PdfText, OffsetsLinesAndEscapes)
{
    EXPECT_EQ(padoffset(QStringLiteral("10")), QStringLiteral("0000000010"));
    // Ten digits are a minimum: a longer offset is kept whole, not cut.
    EXPECT_EQ(padoffset(QStringLiteral("12345678901")), QStringLiteral("12345678901"));
    QString buffer;
    appendline(buffer, QStringLiteral("q"));
    appendline(buffer, QString());
    EXPECT_EQ(buffer, QStringLiteral("q\r\n\r\n"));
    EXPECT_EQ(pdfescape(QStringLiteral("a\\b(c)")), QStringLiteral("a\\\\b\\(c\\)"));
}

TEST(PdfText, SplitColour)
{
    // Red is in the lowest byte, so 0x123456 gives red 0x56 and 255 is pure red.
    const struct {
        int colour;
        int red, green, blue;
    } rows[] = {{0, 0, 0, 0}, {0xFFFFFF, 255, 255, 255}, {0x123456, 0x56, 0x34, 0x12}, {255, 255, 0, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.colour);
        const rgbrec rgb = splitcolor(row.colour);
        EXPECT_EQ(rgb.red, row.red);
        EXPECT_EQ(rgb.green, row.green);
        EXPECT_EQ(rgb.blue, row.blue);
    }
    // Both neighbours of the valid range 0 to 0xFFFFFF raise an error instead of being masked.
    EXPECT_EQ(testenv::errorOf([] { splitcolor(-1); }), runtime::err::InvalidCall);
    EXPECT_EQ(testenv::errorOf([] { splitcolor(0x1000000); }), runtime::err::InvalidCall);
}

} // namespace

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // The text for an unreadable file keeps it distinct from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The document goes to a new file beside its target: the old file stays
// whole until close puts the new one in its place, and a document given up
// unclosed leaves the old file and nothing beside it.
TEST(PdfFileWrite, TheTargetChangesOnlyAtClose)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("plot.pdf"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old document");
    }
    {
        // The inner block destroys this writer without a close, which must discard its document.
        printing::PdfFile given;
        given.create(target);
        given.writeline(QStringLiteral("%PDF-1.4"));
    }
    EXPECT_EQ(bytesOf(target), QByteArray("old document"));
    printing::PdfFile file;
    file.create(target);
    file.writeline(QStringLiteral("%PDF-1.4"));
    EXPECT_EQ(bytesOf(target), QByteArray("old document"));
    file.close();
    EXPECT_EQ(bytesOf(target), QByteArray("%PDF-1.4\r\n"));
    // Hidden files are listed too, so a leftover working file would be noticed even under a hidden
    // name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plot.pdf")});
}

} // namespace
