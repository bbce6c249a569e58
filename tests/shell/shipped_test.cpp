// The files the program ships in data/: the statistical tables hold the
// textbook 95% quantiles in their packed records, the main window's pictures
// read back as pictures, and the help texts are rich text in both languages.
#include "platform/files/bytes.h"
#include "platform/gdi/picture.h"
#include "tests/common/testenv.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// The path climbs two levels from the test data folder, so the tests read the files in data/
// themselves and not copies.
QString shipped(const QString &name)
{
    return testenv::dataPath(QStringLiteral("../../data/")) + name;
}

// A file that cannot be opened gives an empty array, which passes a check such as size % 6 == 0,
// so a caller must also check for content.
QByteArray contents(const QString &name)
{
    QFile file(shipped(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ShippedFiles, StudentAndChiSquareRows)
{
    const QByteArray student = contents(QStringLiteral("stat_tables/studnt95"));
    const QByteArray chi2 = contents(QStringLiteral("stat_tables/ki295"));
    // A Student record is a 16-bit df and one float, 6 bytes; a chi-square record is a 16-bit df
    // and two floats, 10 bytes.
    ASSERT_EQ(student.size() % 6, 0);
    ASSERT_EQ(chi2.size() % 10, 0);
    ASSERT_GE(student.size() / 6, 100);
    const struct {
        int df;
        float t, low, high;
    } rows[] = {{1, 12.706f, 0.000982f, 5.024f}, {2, 4.303f, 0.0506f, 7.378f}, {10, 2.228f, 3.247f, 20.483f},
                {30, 2.042f, 16.791f, 46.979f}, {100, 1.984f, 74.222f, 129.561f}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.df);
        // Records run from df 1 without gaps, so df 10 starts at byte 54 here and at byte 90 in
        // the chi-square table. The df read back proves the position before the quantile is
        // compared.
        files::ByteReader s(student, (row.df - 1) * 6);
        EXPECT_EQ(s.i16(), row.df);
        EXPECT_NEAR(s.f32(), row.t, 0.001);
        files::ByteReader c(chi2, (row.df - 1) * 10);
        EXPECT_EQ(c.i16(), row.df);
        // The tolerance is relative because the low quantiles start at 0.000982: a fixed 0.001
        // would accept zero there.
        EXPECT_NEAR(c.f32(), row.low, row.low * 0.001);
        EXPECT_NEAR(c.f32(), row.high, 0.001 * row.high);
    }
}

TEST(ShippedFiles, FisherGridWithItsDimensionsInTheLastRecord)
{
    const QByteArray fisher = contents(QStringLiteral("stat_tables/fisher95"));
    ASSERT_EQ(fisher.size() % 8, 0);
    // The last record belongs to the largest pair of degrees of freedom, so its two leading
    // integers are also the dimensions of the grid.
    files::ByteReader last(fisher, fisher.size() - 8);
    const int denominators = last.i16();
    const int numerators = last.i16();
    ASSERT_EQ(denominators * numerators * 8, fisher.size());
    const struct {
        int n, d;
        float f;
    } rows[] = {{1, 1, 161.45f}, {1, 10, 4.965f}, {5, 20, 2.711f}, {10, 10, 2.978f}, {2, 30, 3.316f}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.n) + "," + std::to_string(row.d));
        // The numerator runs fastest: n 5, d 20 is record 19 * numerators + 4, counted from zero.
        files::ByteReader r(fisher, ((row.d - 1) * numerators + row.n - 1) * 8);
        EXPECT_EQ(r.i16(), row.d);
        EXPECT_EQ(r.i16(), row.n);
        EXPECT_NEAR(r.f32(), row.f, 0.001 * row.f);
    }
}

TEST(ShippedFiles, PicturesReadBack)
{
    for (const char *name : {"inf2.gif", "inf3.gif"}) {
        SCOPED_TRACE(name);
        const gdi::Picture picture = gdi::LoadPicture(shipped(QString::fromLatin1(name)));
        ASSERT_FALSE(picture.isNull());
        // Not one flat colour: the curves and frame are drawn on it.
        const QImage image = picture.image();
        // Compares the centre with a point near the lower left corner, for 800 by 520 the pixels
        // (400, 260) and (2, 517).
        EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), image.pixel(2, image.height() - 3));
    }
    EXPECT_EQ(gdi::LoadPicture(shipped(QStringLiteral("inf3.gif"))).image().size(), QSize(800, 520));
}

TEST(ShippedFiles, HelpTextsInBothLanguages)
{
    const QByteArray english = contents(QStringLiteral("vemo-qua.rtf"));
    const QByteArray french = contents(QStringLiteral("vemo-quf.rtf"));
    EXPECT_TRUE(english.startsWith("{\\rtf1"));
    EXPECT_TRUE(french.startsWith("{\\rtf1"));
    EXPECT_TRUE(english.contains("Open an existing data file"));
    // Rich text writes the accented letter as the escape \'e9, so the search is for those four
    // characters and not for the letter.
    EXPECT_TRUE(french.contains("Ouvrir un fichier de donn\\'e9es existant"));
}

} // namespace
