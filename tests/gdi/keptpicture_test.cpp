#include "platform/gdi/keptpicture.h"
#include "platform/runtime/vberror.h"
#include "tests/common/writefile.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A small picture of two halves, a colour of its own for each.
QImage halves(QRgb left, QRgb right, int width = 12, int height = 5)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? left : right);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(5000);
    return image;
}

void save(const QImage &image, const QString &file)
{
    gdi::SavePicture(gdi::Picture(image), file);
}

// The picture as LoadPicture reads the file: what a kept read must give.
void expectSameAsDecoded(const gdi::Picture &picture, const QString &file)
{
    const gdi::Picture decoded = gdi::LoadPicture(file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.image().format(), decoded.image().format());
    EXPECT_EQ(picture.image(), decoded.image());
    EXPECT_EQ(picture.image().dotsPerMeterX(), decoded.image().dotsPerMeterX());
    EXPECT_EQ(picture.image().dotsPerMeterY(), decoded.image().dotsPerMeterY());
    EXPECT_DOUBLE_EQ(picture.Width(), decoded.Width());
    EXPECT_DOUBLE_EQ(picture.Height(), decoded.Height());
}

// Sets the file's modification time to `seconds` since the epoch plus
// `nanoseconds`.
void setModified(const QString &file, qint64 seconds, long nanoseconds)
{
    const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
}

// A picture file and its kept pixels, in a folder of their own.
struct Files {
    QTemporaryDir dir;
    QString source = dir.filePath(QStringLiteral("picture.bmp"));
    QString kept = dir.filePath(QStringLiteral("cache/picture.pixels"));

    // The red and blue picture saved as the source and read once: its
    // pixels are kept.
    void keptonce() const
    {
        save(halves(qRgb(255, 0, 0), qRgb(0, 0, 255)), source);
        gdi::LoadKeptPicture(source, kept);
    }
};

TEST(KeptPicture, ASecondReadIsTheKeptPixelsAndTheSamePicture)
{
    Files t;
    const QString &source = t.source;
    const QString &kept = t.kept;
    save(halves(qRgb(255, 0, 0), qRgb(0, 0, 255)), source);
    const gdi::Picture first = gdi::LoadKeptPicture(source, kept);
    expectSameAsDecoded(first, source);
    ASSERT_TRUE(QFile::exists(kept));

    // The kept file's last pixel changed behind the program's back: the
    // second read shows it, so the pixels came from the kept file.
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(file.size() - 4);
        const QRgb green = qRgb(0, 255, 0);
        file.write(reinterpret_cast<const char *>(&green), 4);
    }
    const gdi::Picture second = gdi::LoadKeptPicture(source, kept);
    EXPECT_EQ(second.image().pixel(11, 4), qRgb(0, 255, 0));
    EXPECT_EQ(second.image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(second.image().dotsPerMeterY(), 5000);
}

TEST(KeptPicture, AChangedFileIsDecodedAgain)
{
    struct Change {
        const char *what;
        std::function<void(Files &)> apply;
    };
    const QImage other = halves(qRgb(0, 128, 0), qRgb(255, 255, 0));
    const Change changes[] = {
        // Same size of file and the same second: only the nanoseconds differ.
        {"rewritten within the same second", [&](Files &t) {
             save(other, t.source);
             setModified(t.source, 1700000000, 500);
         }},
        {"rewritten at another time", [&](Files &t) {
             save(other, t.source);
             setModified(t.source, 1600000000, 0);
         }},
        {"of another size at the same time", [&](Files &t) {
             save(halves(qRgb(0, 128, 0), qRgb(255, 255, 0), 14, 5), t.source);
             setModified(t.source, 1700000000, 0);
         }},
        {"another file read with the same kept file", [&](Files &t) {
             t.source = t.dir.filePath(QStringLiteral("other.bmp"));
             save(other, t.source);
             setModified(t.source, 1700000000, 0);
         }},
        {"a damaged kept file", [&](Files &t) {
             QFile file(t.kept);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.resize(file.size() - 1);
         }},
        // Four bytes a pixel past 536,870,911 would wrap a 32-bit row length
        // round to a small one that the kept rows seem to hold.
        {"a kept file whose width overflows its row length", [&](Files &t) {
             QFile file(t.kept);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.seek(32));
             const qint32 width = 0x20000001;
             ASSERT_EQ(file.write(reinterpret_cast<const char *>(&width), sizeof width), qint64(sizeof width));
         }},
        {"a kept file of no pixels", [&](Files &t) {
             testenv::writefile(t.kept, "QRLPIX1");
         }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        Files t;
        save(halves(qRgb(255, 0, 0), qRgb(0, 0, 255)), t.source);
        setModified(t.source, 1700000000, 0);
        gdi::LoadKeptPicture(t.source, t.kept);
        change.apply(t);
        expectSameAsDecoded(gdi::LoadKeptPicture(t.source, t.kept), t.source);
        // And kept anew: the next read gives the same again.
        expectSameAsDecoded(gdi::LoadKeptPicture(t.source, t.kept), t.source);
    }
}

TEST(KeptPicture, ErrorsAreThoseOfTheFileAsItStands)
{
    Files t;
    t.keptonce();
    const QString &source = t.source;
    const QString &kept = t.kept;
    struct Case {
        const char *what;
        QByteArray content; // empty: the file removed
        int error;
    };
    const Case cases[] = {
        {"the file removed since it was kept", {}, 53},
        {"the file no picture any more", QByteArray("not a picture"), 481},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(source);
        if (!c.content.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(testenv::writefile(source, c.content));
        }
        try {
            gdi::LoadKeptPicture(source, kept);
            ADD_FAILURE() << "no error";
        } catch (const runtime::vberror &error) {
            EXPECT_EQ(error.number(), c.error);
        }
    }
    EXPECT_TRUE(gdi::LoadKeptPicture(QString(), kept).isNull());
}

TEST(KeptPicture, AMappedPictureChangedByItsUserLeavesTheKeptFileAlone)
{
    Files t;
    t.keptonce();
    const QString &source = t.source;
    const QString &kept = t.kept;
    QImage changed = gdi::LoadKeptPicture(source, kept).image();
    changed.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(changed.pixel(0, 0), qRgb(1, 2, 3));
    expectSameAsDecoded(gdi::LoadKeptPicture(source, kept), source);
}

TEST(KeptPicture, AKeptFileThatCannotBeWrittenCostsOnlyTheDecoding)
{
    Files t;
    const QString &source = t.source;
    save(halves(qRgb(255, 0, 0), qRgb(0, 0, 255)), source);
    // The kept file's folder would be a file.
    const QString blocked = t.dir.filePath(QStringLiteral("picture.bmp/picture.pixels"));
    for (const QString &where : {blocked, QString()}) {
        SCOPED_TRACE(where.toStdString());
        expectSameAsDecoded(gdi::LoadKeptPicture(source, where), source);
        expectSameAsDecoded(gdi::LoadKeptPicture(source, where), source);
    }
}

// A disk that fills while the pixels are written (here a file size limit,
// which cuts a write short as a full disk does, then refuses the next):
// no file short of its pixels takes the kept file's name, and the next
// read decodes the picture and keeps it whole.
TEST(KeptPicture, ADiskThatFillsDuringTheWriteLeavesNoKeptFile)
{
    Files t;
    const QString &source = t.source;
    const QString &kept = t.kept;
    save(halves(qRgb(255, 0, 0), qRgb(0, 0, 255), 400, 300), source);

    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    for (const rlim_t limit : {rlim_t(100), rlim_t(20000), rlim_t(400 * 300 * 2)}) {
        SCOPED_TRACE(limit);
        struct rlimit small = old;
        small.rlim_cur = limit;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const gdi::Picture picture = gdi::LoadKeptPicture(source, kept);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
        expectSameAsDecoded(picture, source);
        EXPECT_FALSE(QFile::exists(kept)) << "a kept file short of its pixels";
    }
    std::signal(SIGXFSZ, oldHandler);

    expectSameAsDecoded(gdi::LoadKeptPicture(source, kept), source);
    ASSERT_TRUE(QFile::exists(kept));
    EXPECT_GT(QFile(kept).size(), 400 * 300 * 4);
    expectSameAsDecoded(gdi::LoadKeptPicture(source, kept), source);
}

} // namespace
