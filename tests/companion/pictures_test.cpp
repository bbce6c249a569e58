// The companion's ".bmc" picture format and its conversions, the ".xy" file
// association files, the writeable-folder test, and a picture opened into
// two memory contexts.
#include "platform/companion/association.h"
#include "platform/companion/bmc.h"
#include "platform/companion/folders.h"
#include "platform/companion/memdc.h"
#include "platform/companion/plotdialogs.h"
#include "platform/gdi/dc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Checks the picture, association and folder services on real files, with a temporary folder in
// each test that touches the disk. Paths reach most of the services as the counted array built
// here: element 0 holds the length, the codes follow from element 1 and the rest stays 0, so "ab"
// becomes {2, 97, 98, 0, ...}. The array has 256 elements, so a path may have at most 255 Latin-1
// bytes.
std::array<std::int16_t, 256> codesOf(const QString &text)
{
    std::array<std::int16_t, 256> codes{};
    const QByteArray bytes = text.toLatin1();
    codes[0] = std::int16_t(bytes.size());
    // The step through uint8_t keeps codes above 127 positive: é is 233 in the array, where a
    // signed char would give -23.
    for (int i = 0; i < bytes.size(); ++i)
        codes[size_t(i) + 1] = std::int16_t(std::uint8_t(bytes[i]));
    return codes;
}

TEST(BmcFormat, HandWrittenBytes)
{
    QImage image(2, 1, QImage::Format_RGB888);
    image.setPixelColor(0, 0, QColor(1, 2, 3));
    image.setPixelColor(1, 0, QColor(250, 128, 0));
    // The header is the four letters, then width 2 and height 1 as four-byte little-endian
    // numbers; the pixels follow as red, green, blue. That makes 4 + 4 + 4 + 6 = 18 bytes, with no
    // padding although QImage aligns its rows to four bytes. The length is passed because the zero
    // bytes would otherwise end the string early.
    const QByteArray expected("BMC1\x02\x00\x00\x00\x01\x00\x00\x00\x01\x02\x03\xfa\x80\x00", 18);
    EXPECT_EQ(companion::encodeBmc(image), expected);
    const auto decoded = companion::decodeBmc(expected);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelColor(1, 0), QColor(250, 128, 0));
}

TEST(BmcFormat, DamagedFilesAreRefused)
{
    const QByteArray good = companion::encodeBmc(QImage(3, 2, QImage::Format_RGB888));
    EXPECT_TRUE(companion::decodeBmc(good));
    // One byte short of the 12 + 3 * 2 * 3 = 30 that the header promises.
    EXPECT_FALSE(companion::decodeBmc(good.left(good.size() - 1)));
    EXPECT_FALSE(companion::decodeBmc(QByteArray("BMP1") + good.mid(4)));
    QByteArray zero = good;
    // Byte 4 is the low byte of the width; the other three are already 0 for a width of 3, so this
    // makes the width 0.
    zero[4] = 0;
    EXPECT_FALSE(companion::decodeBmc(zero));
}

TEST(BmcConversions, BmpToBmcAndBack)
{
    QTemporaryDir dir;
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    // One odd pixel in the last corner shows a flipped or shifted picture, which a single colour
    // would hide.
    image.setPixelColor(4, 3, QColor(255, 0, 0));
    const QString bmp = dir.filePath(QStringLiteral("pic.bmp"));
    ASSERT_TRUE(image.save(bmp, "BMP"));
    auto codes = codesOf(bmp);
    EXPECT_EQ(companion::convert_from_bmp(codes.data(), 0), 1);
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("pic.bmc"))));
    // With the source gone, the picture loaded below can only be the one convert_to_bmp wrote.
    QFile::remove(bmp);
    codes = codesOf(dir.filePath(QStringLiteral("pic.bmc")));
    EXPECT_EQ(companion::convert_to_bmp(codes.data(), 0, 0), 1);
    QImage back(bmp);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.pixelColor(4, 3), QColor(255, 0, 0));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(10, 200, 30));
    // A file that is no picture converts to nothing.
    codes = codesOf(dir.filePath(QStringLiteral("none.bmp")));
    EXPECT_EQ(companion::convert_from_bmp(codes.data(), 0), 0);
}

TEST(Association, WritesMimeTypeAndDesktopEntryUnderTheUsersDataFolder)
{
    QTemporaryDir dir;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // Sends the association files into the temporary folder, so the user's own data folder is not
    // touched.
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    EXPECT_EQ(companion::associationdesfichiers1(), 1);
    QFile mime(dir.filePath(QStringLiteral("mime/packages/quorel-xy.xml")));
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mime.readAll().contains("<glob pattern=\"*.xy\"/>"));
    QFile entry(dir.filePath(QStringLiteral("applications/quorel.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray desktop = entry.readAll();
    EXPECT_TRUE(desktop.contains("MimeType=application/x-quorel-xy;"));
    EXPECT_TRUE(desktop.contains("Exec=\""));
    // qgetenv gives an empty array both for an unset variable and for an empty one, so either case
    // ends as unset.
    if (previous.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);
    // The quotes hold the path with its space together, and the dollar sign is escaped because it
    // is reserved inside quotes in a desktop entry. The %f, which stands for the opened file, has
    // to stay outside the quotes.
    EXPECT_EQ(companion::desktopExec(QStringLiteral("/opt/my $app/quorel")), QLatin1String("\"/opt/my \\$app/quorel\" %f"));
}

TEST(WriteableFolder, NewUniqueFileOnlyAndNothingLeftBehind)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("nofile.txt")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    const auto codes = codesOf(dir.path());
    EXPECT_EQ(companion::isdirectorywriteable(codes.data()), 1);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
    // Hidden files are listed too, so a leftover probe file would make the count 2 whatever its
    // name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    const auto missing = codesOf(dir.filePath(QStringLiteral("absent")));
    EXPECT_EQ(companion::isdirectorywriteable(missing.data()), 0);
    EXPECT_FALSE(companion::isRemoteFolder(dir.path()));
    // After C++ unescaping the text is \\server\share, a network path recognised from its form.
    EXPECT_TRUE(companion::isRemoteFolder(QStringLiteral("\\\\server\\share")));
}

TEST(MemoryContexts, APictureFileOpensIntoTwoContexts)
{
    QTemporaryDir dir;
    QImage image(6, 3, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    const QString bmc = dir.filePath(QStringLiteral("pic.bmc"));
    const QString png = dir.filePath(QStringLiteral("pic.png"));
    ASSERT_TRUE(companion::writeBmcFile(bmc, image));
    ASSERT_TRUE(image.save(png, "PNG"));
    for (const QString &file : {bmc, png}) {
        SCOPED_TRACE(file.toStdString());
        const auto codes = codesOf(file);
        std::int32_t second = 0, width = 0, height = 0, a = 0, b = 0, c = 0;
        // The first context is the return value; the second and the picture's size come back
        // through the reference arguments.
        const std::int32_t first = companion::openmemdc(0, second, codes.data(), width, height, a, b, c, 0);
        ASSERT_NE(first, 0);
        ASSERT_NE(second, 0);
        EXPECT_NE(first, second);
        EXPECT_EQ(width, 6);
        EXPECT_EQ(height, 3);
        ASSERT_NE(gdi::imageOf(second), nullptr);
        // The last pixel of the 6 by 3 picture, so the whole area must have been filled.
        EXPECT_EQ(gdi::imageOf(second)->pixelColor(5, 2), QColor(0, 0, 255));
        // Released, and a second release passes over it.
        EXPECT_EQ(companion::deldc(first), 1);
        EXPECT_EQ(companion::deldc(second), 1);
        EXPECT_EQ(gdi::imageOf(second), nullptr);
        EXPECT_EQ(companion::deldc(second), 1);
    }
    // A missing file and a file that is no picture open nothing.
    for (const char *name : {"none.bmc", "none.png"}) {
        SCOPED_TRACE(name);
        const auto codes = codesOf(dir.filePath(QString::fromLatin1(name)));
        // The non-zero starting values show what a failed open writes: second is set to 0, while
        // width keeps its 7.
        std::int32_t second = 9, width = 7, height = 7, a = 0, b = 0, c = 0;
        EXPECT_EQ(companion::openmemdc(0, second, codes.data(), width, height, a, b, c, 0), 0);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(width, 7);
    }
}

} // namespace
