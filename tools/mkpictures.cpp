// Draws the main window's two pictures, "inf2.gif" and "inf3.gif" (the
// background), and writes them as GIF files: Qt reads GIF but has no writer,
// so a small encoder of our own is here.
//
//   quorel_mkpictures <folder>
#include "platform/files/wholefile.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

// LZW codes packed from the lowest bit, as GIF stores them.
class BitPacker {
public:
    // Places the code above the bits still waiting and hands out whole bytes. At most 7 bits stay
    // behind, so a 9-bit code never needs more than 16 of the 32. From empty, 256 gives the byte 0
    // and leaves one bit set; a following 5 then gives 11 and leaves two bits. The code must fit
    // in the given number of bits, or it would run into the next one.
    void put(int code, int bits)
    {
        accumulator_ |= std::uint32_t(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes_.append(char(accumulator_ & 0xFF));
            accumulator_ >>= 8;
            count_ -= 8;
        }
    }
    // The last byte is filled up with zero bits. To be called once, after the last put, as the
    // waiting bits are not cleared.
    QByteArray finish()
    {
        if (count_ > 0)
            bytes_.append(char(accumulator_ & 0xFF));
        return bytes_;
    }

private:
    QByteArray bytes_;
    std::uint32_t accumulator_ = 0;
    int count_ = 0;
};

// Low byte first, as GIF wants its numbers: 800 becomes 0x20, 0x03. Values must stay below 65536.
void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// An 8-bit GIF whose image data are literal codes only: a clear code every
// 253 pixels keeps the decoder's table, and so the code width, at 9 bits.
QByteArray encodeGif(const QImage &source)
{
    // GIF pixels are indexes into a colour table, so the picture is first reduced to at most 256
    // colours.
    const QImage image = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QByteArray out("GIF89a");
    put16(out, image.width());
    put16(out, image.height());
    out.append(char(0xF7));  // global colour table of 256 entries
    out.append(char(0));
    out.append(char(0));
    const QList<QRgb> table = image.colorTable();
    // The header announces 256 entries, so a shorter table is filled up with black; otherwise the
    // decoder would read image data as colours.
    for (int i = 0; i < 256; ++i) {
        const QRgb rgb = i < table.size() ? table[i] : 0;
        out.append(char(qRed(rgb)));
        out.append(char(qGreen(rgb)));
        out.append(char(qBlue(rgb)));
    }
    // Begins the image descriptor: position 0, 0, the full size, and a zero flag byte for no
    // colour table of its own and no interlacing.
    out.append(',');
    put16(out, 0);
    put16(out, 0);
    put16(out, image.width());
    put16(out, image.height());
    out.append(char(0));
    out.append(char(8));  // minimum code size

    BitPacker packer;
    // With 8-bit pixels the codes 0 to 255 are literals, 256 clears and 257 ends. After a clear
    // the first pixel adds no table entry and each later one adds one from 258 on, so 253 pixels
    // reach entry 509, short of the 512 at which codes grow to 10 bits.
    constexpr int clear = 256, end = 257, run = 253;
    // Starting at the full count makes the very first code a clear.
    int sinceClear = run;
    for (int y = 0; y < image.height(); ++y) {
        // Fetched row by row, since QImage pads its rows to a multiple of four bytes.
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (sinceClear == run) {
                packer.put(clear, 9);
                sinceClear = 0;
            }
            packer.put(line[x], 9);
            ++sinceClear;
        }
    }
    packer.put(end, 9);
    const QByteArray data = packer.finish();
    // GIF carries the data in blocks of at most 255 bytes, each behind its length byte; the block
    // of length 0 written afterwards ends them.
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(';');
    return out;
}

// Everything is measured from the frame, so the large and the small picture share this code.
// Eleven lines each way divide the frame into ten by ten fields.
void drawCurves(QPainter &p, const QRectF &frame)
{
    p.setPen(QPen(QColor(90, 90, 120), 1));
    for (int i = 0; i <= 10; ++i) {
        const double x = frame.left() + frame.width() * i / 10;
        const double y = frame.top() + frame.height() * i / 10;
        p.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        p.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    }
    const QColor colours[] = {QColor(200, 30, 30), QColor(20, 110, 200), QColor(20, 150, 60)};
    for (int c = 0; c < 3; ++c) {
        QPainterPath path;
        for (int i = 0; i <= 200; ++i) {
            const double t = i / 200.0;
            // A damped sine that differs per curve: the first runs through three quarters of a
            // period and shrinks to about 0.55, the third through two and a quarter and to about
            // 0.17. The value stays within -1 and 1, so the factor 0.4 below keeps the curve
            // inside the frame; it is subtracted because y grows downwards.
            const double v = std::sin(t * 6.283 * (c + 1) * 0.75 + c) * std::exp(-t * (c + 1) * 0.6);
            const QPointF point(frame.left() + t * frame.width(), frame.center().y() - v * frame.height() * 0.4);
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        p.setPen(QPen(colours[c], 3));
        p.drawPath(path);
    }
}

QImage background()
{
    QImage image(800, 520, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 520);
    sky.setColorAt(0, QColor(230, 240, 255));
    sky.setColorAt(1, QColor(170, 195, 235));
    p.fillRect(image.rect(), sky);
    // The frame starts at 110, below the title's band from 20 to 100.
    drawCurves(p, QRectF(60, 110, 680, 360));
    QFont font(QStringLiteral("DejaVu Sans"), 40, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(30, 40, 110));
    p.drawText(QRectF(0, 20, 800, 80), Qt::AlignCenter, QStringLiteral("Vemo-Quorel"));
    return image;
}

QImage badge()
{
    QImage image(160, 120, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before anything is drawn.
    image.fill(QColor(255, 255, 230));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawCurves(p, QRectF(10, 10, 140, 100));
    p.setPen(QPen(QColor(30, 40, 110), 2));
    // The pen is 2 wide and centred on the rectangle, so one unit of inset puts the border exactly
    // on the picture's edge.
    p.drawRect(QRectF(1, 1, 158, 118));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Lets the tool run without a display, while a platform chosen by the caller is kept. It must
    // be set before the application object is built, which reads it; that object in turn is needed
    // for drawing text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // The second picture is not drawn when the first could not be written.
    if (!files::writewholefile(folder + QStringLiteral("/inf3.gif"), encodeGif(background()))
        || !files::writewholefile(folder + QStringLiteral("/inf2.gif"), encodeGif(badge()))) {
        std::fprintf(stderr, "%s: cannot write the pictures in %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
