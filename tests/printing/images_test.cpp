// JPEG pictures made by the test with Qt's writer, headers patched where a
// case needs it: the colour spaces, fill bytes before the frame header, the
// refused names and files, the placement line and the embedded bytes.
#include "tests/printing/pdfhelpers.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Encodes a one-colour picture in memory, so no file is needed before a test wants to patch the
// bytes. The format decides the component count the writer has to recognise: Grayscale8 gives one,
// RGB32 three. A failed save is recorded as a failure, but the function still returns.
QByteArray jpeg(int width, int height, QImage::Format format, QColor colour = Qt::red)
{
    QImage image(width, height, format);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG"));
    return bytes;
}

// Offset (from 0) of the first frame header.
qsizetype frameheader(const QByteArray &bytes)
{
    // FF C0 marks a baseline frame header. The offset must be above 0, because a JPEG file opens
    // with FF D8 and the frame comes later.
    const qsizetype at = bytes.indexOf("\xFF\xC0");
    EXPECT_GT(at, 0);
    return at;
}

TEST(Images, ColourSpacesFromTheComponentCount)
{
    QByteArray cmyk = jpeg(32, 16, QImage::Format_RGB32);
    // The component count lies nine bytes after the start of the marker: marker 2, length 2,
    // precision 1, height 2, width 2. Only this byte is changed; the coded picture still has three
    // components, so the expected DeviceCMYK can come only from the header.
    cmyk[frameheader(cmyk) + 9] = 4;
    const struct {
        const char *name;
        QByteArray bytes;
        const char *space;
    } rows[] = {{"grey.jpg", jpeg(32, 16, QImage::Format_Grayscale8), "DeviceGray"},
                {"rgb.jpeg", jpeg(32, 16, QImage::Format_RGB32), "DeviceRGB"},
                {"cmyk.jpg", cmyk, "DeviceCMYK"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pdftest::Fixture f;
        f.writefile(QLatin1String(row.name), row.bytes);
        printing::imagerec record;
        // A refusal ends the test here, because the fields compared below are meaningful only
        // after a successful read.
        ASSERT_TRUE(f.pdf().readjpeginfo(f.path(QLatin1String(row.name)), record));
        EXPECT_EQ(record.colorspace, QLatin1String(row.space));
        EXPECT_EQ(record.bpc, QStringLiteral("8"));
        EXPECT_EQ(record.width, QStringLiteral("32"));
        EXPECT_EQ(record.height, QStringLiteral("16"));
        EXPECT_EQ(record.filesize, QString::number(row.bytes.size()));
        // The record keeps the whole file, headers included, and not just the coded picture.
        EXPECT_EQ(record.data, row.bytes);
        EXPECT_TRUE(f.boxes().empty());
    }
}

TEST(Images, FillBytesBeforeAFrameHeader)
{
    QByteArray bytes = jpeg(40, 30, QImage::Format_RGB32);
    // FF C0 becomes FF FF FF C0, so a reader that takes the byte after the first FF as the marker
    // code misses the frame. Width 40 and height 30 differ so that swapped fields would show.
    bytes.insert(frameheader(bytes), "\xFF\xFF");
    pdftest::Fixture f;
    f.writefile(QStringLiteral("fill.jpg"), bytes);
    EXPECT_EQ(f.pdf().PDFImageWidth(f.path(QStringLiteral("fill.jpg"))), 40);
    EXPECT_EQ(f.pdf().PDFImageHeight(f.path(QStringLiteral("fill.jpg"))), 30);
    // Asking for a size must not register the picture; the count belongs to pictures placed in a
    // document.
    EXPECT_EQ(f.pdf().imagecount, 0);
}

TEST(Images, RefusedNamesAndFiles)
{
    pdftest::Fixture f;
    // This file has correct start and end marks but is only 2 + 245 + 2 = 249 bytes long. It is
    // expected to get the same text as a missing file.
    f.writefile(QStringLiteral("small.jpg"), QByteArray("\xFF\xD8") + QByteArray(245, 'x') + "\xFF\xD9");
    QByteArray late = QByteArray("\xFF\xD8\xFF\xFE\x01\x00") + QByteArray(254, 'c');
    late += "\xFF\xC0\x00\x11\xFF\xD9"; // a frame header whose fields lie past the end
    f.writefile(QStringLiteral("late.jpg"), late);
    QByteArray nomark = jpeg(8, 8, QImage::Format_RGB32);
    nomark[0] = 'x';
    f.writefile(QStringLiteral("nomark.jpg"), nomark);
    QByteArray twocomponents = jpeg(8, 8, QImage::Format_RGB32);
    // Two components match none of the colour spaces, which stand for one, three and four.
    twocomponents[frameheader(twocomponents) + 9] = 2;
    f.writefile(QStringLiteral("two.jpg"), twocomponents);
    QByteArray unit = jpeg(8, 8, QImage::Format_RGB32);
    // The offset patched next is fixed, so the test first makes sure that the APP0 segment
    // directly follows the start mark.
    ASSERT_EQ(unit.mid(2, 2), QByteArray("\xFF\xE0"));
    // The density unit comes eleven bytes into the segment: marker 2, length 2, the "JFIF" name
    // with its zero 5, version 2. The value 3 lies just above the accepted 0 to 2 and reappears in
    // the expected message.
    unit[2 + 11] = 3;
    f.writefile(QStringLiteral("unit.jpg"), unit);

    const QString notjpeg = QStringLiteral("Image format not supported.\r\nOnly JPEG images are supported.\r\n"
                                           "Impossible to include image in PDF file.");
    const QString nonjpeg = QStringLiteral("File Image is non JPEG\r\nCannot add image to PDF file.");
    const QString badmarker = QStringLiteral("Invalid JPEG marker\r\nCannot add iamge to PDF file.");
    // Refusals based on the name alone carry the title "Image File", those based on the file's
    // content "File Image". The first three names have no file behind them, so their texts show
    // that the extension is judged first, and "photo.JPG" that its case counts.
    const struct {
        QString name;
        QString text;
        const char *title;
    } rows[] = {
        {QStringLiteral("photo"),
         QStringLiteral("File photo does not have an extension\r\nInvalid filename specified."),
         "Image File - LunokPDF 1.0"},
        {QStringLiteral("photo.png"), notjpeg, "Image File - LunokPDF 1.0"},
        {QStringLiteral("photo.JPG"), notjpeg, "Image File - LunokPDF 1.0"},
        {f.path(QStringLiteral("missing.jpg")), nonjpeg, "File Image - LunokPDF 1.0"},
        {f.path(QStringLiteral("small.jpg")), nonjpeg, "File Image - LunokPDF 1.0"},
        {f.path(QStringLiteral("nomark.jpg")), badmarker, "File Image - LunokPDF 1.0"},
        {f.path(QStringLiteral("late.jpg")), badmarker, "File Image - LunokPDF 1.0"},
        {f.path(QStringLiteral("two.jpg")), badmarker, "File Image - LunokPDF 1.0"},
        {f.path(QStringLiteral("unit.jpg")),
         QStringLiteral("Invalid image resolution3Valid resolution is: 0, 1, 2.\r\nCannot add image to PDF file."),
         "File Image - LunokPDF 1.0"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        // The fixture is shared by all rows, so boxes left by the previous row's PDFImage call
        // must go before the count is taken.
        f.boxes().clear();
        EXPECT_EQ(f.pdf().PDFImageWidth(row.name), 0);
        ASSERT_EQ(f.boxes().size(), 1u);
        EXPECT_EQ(f.boxes()[0].text, row.text);
        EXPECT_EQ(f.boxes()[0].title, QLatin1String(row.title));
        EXPECT_EQ(f.boxes()[0].style, 16);
        double w = 0, h = 0;
        // Placing a refused picture must leave no trace: neither page operators nor a counted
        // image.
        f.pdf().PDFImage(row.name, 1, 1, w, h, QString());
        EXPECT_TRUE(f.pdf().pagebuf.isEmpty());
        EXPECT_EQ(f.pdf().imagecount, 0);
    }
}

TEST(Images, PlacementAndTheEmbeddedBytes)
{
    pdftest::Fixture f;
    const QByteArray bytes = jpeg(640, 480, QImage::Format_RGB32, QColor(0, 0, 255));
    f.writefile(QStringLiteral("photo.jpg"), bytes);
    auto &pdf = f.pdf();
    pdf.PDFFileName(f.path(QStringLiteral("image.pdf")));
    pdf.PDFBeginDoc();
    double w = 0, h = 0;
    pdf.PDFImage(f.path(QStringLiteral("photo.jpg")), 1, 2, w, h, QString());
    // Points per centimetre, the unit in force here. With w and h passed as 0 the picture takes
    // one point per pixel, so 640 pixels come back as 640 / 28.3465, about 22.58 cm.
    const double k = 72 / 2.54;
    EXPECT_DOUBLE_EQ(w, 640 / k);
    EXPECT_DOUBLE_EQ(h, 480 / k);
    // The matrix is in points: the size 640 by 480, then x, where 1 cm gives 28.35. The y value is
    // not compared here.
    EXPECT_TRUE(pdf.pagebuf.startsWith(QStringLiteral("q\r\n640.00 0 0 480.00 28.35 ")));
    EXPECT_TRUE(pdf.pagebuf.endsWith(QStringLiteral(" cm /ImgJPEG1 Do Q\r\n")));
    EXPECT_DOUBLE_EQ(pdf.curx, 1 + w);
    EXPECT_DOUBLE_EQ(pdf.cury, 2 + h);
    // A height of 0 with a given width keeps the proportions: 10 * 480 / 640 = 7.5.
    double w2 = 10, h2 = 0;
    pdf.PDFImage(f.path(QStringLiteral("photo.jpg")), 1, 10, w2, h2, QString());
    EXPECT_DOUBLE_EQ(h2, 7.5);
    // Placing the same file again counts as a new picture, which is why the document below holds
    // two image objects.
    EXPECT_EQ(pdf.imagecount, 2);
    pdf.PDFEndDoc();
    pdftest::check(f.path(QStringLiteral("image.pdf")));

    // 1 info, 2 and 3 the stream, 4 the font, 5 pages, 6 resources, 7 and 8
    // the pictures, each holding the file's bytes unchanged.
    const QByteArray pdfbytes = pdftest::contents(f.path(QStringLiteral("image.pdf")));
    EXPECT_NE(pdftest::object(pdfbytes, 6).indexOf("/XObject << \r\n/ImgJPEG1 7 0 R\r\n/ImgJPEG2 8 0 R\r\n>>"), -1);
    for (int n : {7, 8}) {
        SCOPED_TRACE(n);
        const QByteArray object = pdftest::object(pdfbytes, n);
        // DCTDecode lets the JPEG file serve as the stream as it is, so /Length is the file's
        // size. Object 7 is ImgJPEG1 and object 8 ImgJPEG2, hence n - 6.
        const QByteArray head = QByteArray::number(n) + " 0 obj\r\n<</Type /XObject\r\n/Subtype /Image\r\n"
                                "/Filter [/DCTDecode ]\r\n/Width 640\r\n/Height 480\r\n/ColorSpace /DeviceRGB\r\n"
                                "/BitsPerComponent 8\r\n/Length " + QByteArray::number(bytes.size())
                                + "\r\n/Name /ImgJPEG" + QByteArray::number(n - 6) + ">>\r\nstream\r\n";
        EXPECT_EQ(object, head + bytes + "\r\nendstream\r\nendobj\r\n\r\n");
    }
}

TEST(Images, LinkOverAPicture)
{
    pdftest::Fixture f(pdftest::shippedmetrics());
    f.writefile(QStringLiteral("photo.jpg"), jpeg(100, 50, QImage::Format_RGB32));
    auto &pdf = f.pdf();
    pdf.PDFFileName(f.path(QStringLiteral("imagelink.pdf")));
    pdf.PDFBeginDoc();
    // Unit 0 measures in points, so the 100 by 50 pixel picture gives a link of exactly 100 by 50.
    pdf.PDFSetUnit(0);
    double w = 0, h = 0;
    pdf.PDFImage(f.path(QStringLiteral("photo.jpg")), 30, 40, w, h, QStringLiteral("http://i.example/"));
    const printing::linkrectrec &link = pdf.linkrects(1, 1);
    EXPECT_EQ(link.x, 30);
    // The link's y counts from the bottom of the page: 841.89 - 40 = 801.89. The height is written
    // as a float because its rounding differs from the double 841.89 by more than the comparison
    // allows.
    EXPECT_DOUBLE_EQ(link.y, double(841.89f) - 40);
    EXPECT_EQ(link.w, 100);
    EXPECT_EQ(link.h, 50);
    EXPECT_EQ(link.uri, QStringLiteral("http://i.example/"));
    EXPECT_EQ(pdf.textcolorop, QStringLiteral("0.000 0.000 1.000 rg"));
    EXPECT_FALSE(pdf.imagelink);
    pdf.PDFEndDoc();
    pdftest::check(f.path(QStringLiteral("imagelink.pdf")));
}

TEST(Images, MarkerWords)
{
    const QByteArray bytes("\xFF\xD8\x01\x02", 4);
    // Offsets count from 1 here, unlike in frameheader. At 3 the bytes 01 02 give 1 * 256 + 2 =
    // 258; at 1, FF D8 gives 255 * 256 + 216 = 65496, so the result must not turn negative as a
    // signed 16-bit value would.
    EXPECT_EQ(printing::LunokPDF::hexword(bytes, 1), QStringLiteral("FFD8"));
    EXPECT_EQ(printing::LunokPDF::hexword(bytes, 3), QStringLiteral("0102"));
    EXPECT_EQ(printing::LunokPDF::beword(bytes, 3), 258);
    EXPECT_EQ(printing::LunokPDF::beword(bytes, 1), 65496);
}

} // namespace
