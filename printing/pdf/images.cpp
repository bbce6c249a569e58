// JPEG pictures: the size and colour layout read from the markers, the
// file's bytes embedded unchanged with the DCTDecode filter, and the
// picture drawn with a transformation matrix. Other formats are refused.
#include "printing/pdf/lunokpdf.h"

#include "platform/files/paths.h"
#include "platform/runtime/cp1252.h"
#include "printing/pdf/pdftext.h"

#include <QFile>

namespace printing {

namespace {

const QString imagetitle = QStringLiteral("Image File - ") + pdfversion;
const QString filetitle = QStringLiteral("File Image - ") + pdfversion;

// The cast keeps bytes from 0x80 up positive where char is signed; without it 0xFF could read as
// -1. The position is not checked here, so callers must stay within 1 and the size.
int byteat(const QByteArray &bytes, int position)
{
    return static_cast<unsigned char>(bytes[position - 1]);
}

} // namespace

// Positions from 1, as the markers are counted.
QString LunokPDF::hexword(const QByteArray &bytes, int position)
{
    // Each byte is padded to two digits and the result upper-cased, so 0x0A 0xFF gives "0AFF" and
    // can be compared with literals such as "FFD8".
    return QStringLiteral("%1%2")
        .arg(byteat(bytes, position), 2, 16, QLatin1Char('0'))
        .arg(byteat(bytes, position + 1), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// High byte first, as JPEG stores its numbers: 0x01 0x40 gives 320.
std::int32_t LunokPDF::beword(const QByteArray &bytes, int position)
{
    return byteat(bytes, position) * 256 + byteat(bytes, position + 1);
}

// Judges the name alone, before the file is opened. The endings are compared with case, so
// "scan.JPG" is refused.
bool LunokPDF::acceptimagename(const QString &file)
{
    if (!file.contains(u'.')) {
        box_(QStringLiteral("File ") + file
                 + QStringLiteral(" does not have an extension\r\nInvalid filename specified."),
             imagetitle, 16);
        return false;
    }
    if (!file.endsWith(QLatin1String("jpg")) && !file.endsWith(QLatin1String("jpeg"))) {
        box_(QStringLiteral("Image format not supported.\r\nOnly JPEG images are supported.\r\n"
                            "Impossible to include image in PDF file."),
             imagetitle, 16);
        return false;
    }
    return true;
}

// The walk reads only inside the file: a field past its end ends the walk,
// and a picture that gave no usable frame header is refused as a bad marker.
bool LunokPDF::readjpeginfo(const QString &file, imagerec &record)
{
    // The picture goes into the slot after the last counted one, and imagecount is not raised
    // here. A picture that is refused or only measured therefore leaves a slot that the next call
    // reuses; PDFImage claims it by counting.
    const int next = imagecount + 1;
    if (images.size() == 0 || images.ubound() < next)
        images.redim(1, next, true);
    imagerec &e = images[next];
    // Clears what an earlier picture may have left in the reused slot.
    e = {};
    QFile in(files::mapPath(file));
    // A file that cannot be opened reads as empty and so gets the same message as one that is too
    // short.
    const QByteArray b = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    const int size = int(b.size());
    if (size < 250) {
        box_(QStringLiteral("File Image is non JPEG\r\nCannot add image to PDF file."), filetitle, 16);
        return false;
    }
    const auto badmarker = [this] {
        box_(QStringLiteral("Invalid JPEG marker\r\nCannot add iamge to PDF file."), filetitle, 16);
        return false;
    };
    // A JPEG starts with FFD8 and ends with FFD9. The end marker must be the file's last two
    // bytes, so extra bytes after it cause a refusal.
    if (hexword(b, 1) != QLatin1String("FFD8") || hexword(b, size - 1) != QLatin1String("FFD9"))
        return badmarker();
    e.filesize = QString::number(size);
    const auto inside = [size](int position) { return position >= 1 && position <= size; };
    int components = 0;
    // Starts at 3, just past the start marker. Every turn needs four readable bytes: the marker
    // and its length.
    for (int p = 3; p < size - 1;) {
        if (!inside(p + 3))
            break;
        QString m = hexword(b, p);
        if (m == QLatin1String("FFFF")) {
            // A marker may be preceded by FF fill bytes; p moves to the last of them, so that m
            // holds FF and the marker's code.
            while (inside(p + 1) && byteat(b, p + 1) == 0xFF)
                ++p;
            // p may have moved towards the end, so the length bytes need a new check.
            if (!inside(p + 3))
                break;
            m = hexword(b, p);
        }
        const std::int32_t length = beword(b, p + 2);
        if (m == QLatin1String("FFE0")) {
            // In a JFIF header the unit byte follows the marker (2 bytes), the length (2), the
            // identifier (5) and the version (2), hence p + 11.
            if (!inside(p + 11))
                break;
            const int unit = byteat(b, p + 11);
            static const char *const units[] = {"Dots", "Dots/inch (DPI)", "Dots/cm"};
            // Checked before the lookup, as units has entries for 0 to 2 only.
            if (unit > 2) {
                box_(QStringLiteral("Invalid image resolution") + QString::number(unit)
                         + QStringLiteral("Valid resolution is: 0, 1, 2.\r\nCannot add image to PDF file."),
                     filetitle, 16);
                return false;
            }
            e.resunit = QLatin1String(units[unit]);
        }
        static const QStringList frames = {QStringLiteral("FFC0"), QStringLiteral("FFC1"), QStringLiteral("FFC2"),
                                           QStringLiteral("FFC3"), QStringLiteral("FFC5"), QStringLiteral("FFC6"),
                                           QStringLiteral("FFC7")};
        if (frames.contains(m)) {
            if (!inside(p + 9))
                break;
            // The frame header holds the height before the width. The byte at p + 4, the sample
            // precision, is passed over.
            e.height = QString::number(beword(b, p + 5));
            e.width = QString::number(beword(b, p + 7));
            components = byteat(b, p + 9);
        }
        // The length counts its own two bytes but not the marker's two: a marker at 3 with length
        // 16 puts the next one at 21. Even a length of 0 moves the walk on.
        p += length + 2;
    }
    // Indexed by the number of colour components. The null entries refuse 0 and 2, and 0 is also
    // what remains when the walk met no frame header.
    static const char *const spaces[] = {nullptr, "DeviceGray", nullptr, "DeviceRGB", "DeviceCMYK"};
    if (components < 1 || components > 4 || !spaces[components])
        return badmarker();
    e.colorspace = QLatin1String(spaces[components]);
    if (e.bpc.isEmpty())
        e.bpc = QStringLiteral("8");
    e.filter = QStringLiteral("DCTDecode");
    // The whole file is kept in memory until putimageobj writes it out.
    e.data = b;
    record = e;
    return true;
}

// The width is in pixels, not in the document's unit, and 0 after a refusal. The file is read in
// full but not counted as a picture of the document.
double LunokPDF::PDFImageWidth(const QString &file)
{
    imagerec record;
    if (!acceptimagename(file) || !readjpeginfo(file, record))
        return 0;
    return record.width.toDouble();
}

double LunokPDF::PDFImageHeight(const QString &file)
{
    imagerec record;
    if (!acceptimagename(file) || !readjpeginfo(file, record))
        return 0;
    return record.height.toDouble();
}

// w and h go both ways: zeros are filled in with the size used. A refused picture returns early,
// leaving them, the page and the current position unchanged.
void LunokPDF::PDFImage(const QString &file, double x, double y, double &w, double &h, const QString &link)
{
    imagerec record;
    if (!acceptimagename(file) || !readjpeginfo(file, record))
        return;
    const double width = record.width.toDouble();
    const double height = record.height.toDouble();
    // With both sizes zero, one pixel becomes one point, converted to the current unit.
    if (w == 0 && h == 0) {
        w = width / unitscale;
        h = height / unitscale;
    }
    if (w == 0)
        w = width * h / height;
    // Keeps the proportions: a picture of 400 by 200 pixels with w = 50 gets h = 25.
    if (h == 0)
        h = height * w / width;
    // Makes the slot filled by readjpeginfo permanent. The new count is also the number in the
    // /ImgJPEG name, which must match the one putimageobj writes.
    ++imagecount;
    appendline(pagebuf, QStringLiteral("q"));
    // PDF draws an image in a unit square, so the matrix scales it to w by h. Its y counts from
    // the bottom of the page: height 842, y 100 and h 50 in points give 692. The q and Q pair
    // keeps the matrix from affecting later drawing.
    appendline(pagebuf, pdfnum(w * unitscale, 2) + QStringLiteral(" 0 0 ") + pdfnum(h * unitscale, 2)
                            + QLatin1Char(' ') + pdfnum(x * unitscale, 2) + QLatin1Char(' ')
                            + pdfnum(pageh[formatidx] - (y + h) * unitscale, 2) + QStringLiteral(" cm /ImgJPEG")
                            + QString::number(imagecount) + QStringLiteral(" Do Q"));
    imagew = w;
    imageh = h;
    linkobject(link, QStringLiteral("IMAGE"), x, y);
    // The current position moves to the picture's lower right corner.
    curx = x + w;
    cury = y + h;
}

// The picture's bytes go into the file as they are; the stream's length
// counts them only, not the CR LF after them.
void LunokPDF::putimageobj(int n)
{
    const imagerec &image = images[n];
    ++objcount;
    imagebuf.clear();
    appendline(imagebuf, QString::number(objcount) + QStringLiteral(" 0 obj"));
    appendline(imagebuf, QStringLiteral("<</Type /XObject"));
    appendline(imagebuf, QStringLiteral("/Subtype /Image"));
    appendline(imagebuf, QStringLiteral("/Filter [/DCTDecode ]"));
    appendline(imagebuf, QStringLiteral("/Width ") + image.width);
    appendline(imagebuf, QStringLiteral("/Height ") + image.height);
    appendline(imagebuf, QStringLiteral("/ColorSpace /") + image.colorspace);
    appendline(imagebuf, QStringLiteral("/BitsPerComponent ") + image.bpc);
    appendline(imagebuf, QStringLiteral("/Length ") + QString::number(image.data.size()));
    appendline(imagebuf, QStringLiteral("/Name /ImgJPEG") + QString::number(n) + QStringLiteral(">>"));
    appendline(imagebuf, QStringLiteral("stream"));
    QString tail;
    // The empty line supplies the line break between the picture's last byte and endstream.
    appendline(tail, QString());
    appendline(tail, QStringLiteral("endstream"));
    appendline(tail, QStringLiteral("endobj"));
    // Only the text parts are encoded; the picture is joined in as raw bytes, since a detour
    // through a string could alter them.
    const QByteArray bytes = runtime::cp1252::encode(imagebuf) + image.data + runtime::cp1252::encode(tail);
    // Takes the size of the whole object, header and tail included, unlike the /Length entry.
    recordoffset(std::int32_t(bytes.size()));
    outstream.writebytes(bytes);
}

} // namespace printing
