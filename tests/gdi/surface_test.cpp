#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"
#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>

#include <functional>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr long white = 0xFFFFFF;
constexpr long black = 0x000000;
constexpr long red = 0x0000FF;
constexpr long green = 0x00FF00;
constexpr long blue = 0xFF0000;
constexpr long yellow = 0x00FFFF;
constexpr long magenta = 0xFF00FF;

// A white surface counting in pixels, so that expected pixels read plainly.
struct PixelSurface : gdi::Surface {
    PixelSurface(int width = 200, int height = 150) : gdi::Surface(width, height)
    {
        setBackColor(white);
        setScaleMode(gdi::vbPixels);
    }

    // A line across the surface at height y drawn while AutoRedraw is on,
    // so that the surface keeps it; AutoRedraw is off afterwards.
    void keptline(int y, long color)
    {
        setAutoRedraw(true);
        Line(0, y, 199, y, color);
        setAutoRedraw(false);
    }
    // The red box from (20, 50) to (60, 90), filled: (40, 70) is inside.
    void redbox() { Line(20, 50, 60, 90, red, gdi::Box::BF); }
};

long pixelAt(const QImage &image, int x, int y)
{
    return gdi::fromPixel(image.pixel(x, y));
}

int countPixels(const QImage &image, const QRect &area, long color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += pixelAt(image, x, y) == color;
    return count;
}

TEST(Surface, DrawingSavedAsPngHasTheColoursAtTheirPixels)
{
    PixelSurface surface;
    surface.Line(10, 10, 100, 10, red);
    surface.Line(20, 30, 60, 60, blue, gdi::Box::B);
    surface.Line(70, 30, 90, 50, green, gdi::Box::BF);
    surface.Circle(150, 40, 20, magenta);
    surface.setFillStyle(gdi::vbFSSolid);
    surface.setFillColor(yellow);
    const QPointF triangle[] = {{10, 80}, {60, 80}, {35, 130}};
    surface.Polygon(triangle, 3);
    surface.setCurrentX(120);
    surface.setCurrentY(100);
    surface.Print(QStringLiteral("WWW"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("drawing.png"));
    ASSERT_TRUE(surface.image().save(file));
    const QImage saved(file);
    ASSERT_EQ(saved.size(), QSize(200, 150));

    struct Case { const char *what; int x, y; long color; };
    const Case cases[] = {
        {"line middle", 50, 10, red},
        {"line start", 10, 10, red},
        {"under the line", 50, 11, white},
        {"box left edge", 20, 45, blue},
        {"box right edge", 60, 45, blue},
        {"box bottom edge", 40, 60, blue},
        {"transparent box inside", 40, 45, white},
        {"filled box inside", 80, 40, green},
        {"filled box far corner", 90, 50, green},
        {"past the filled box", 91, 51, white},
        {"circle right", 170, 40, magenta},
        {"circle top", 150, 20, magenta},
        {"circle centre", 150, 40, white},
        {"polygon inside", 35, 100, yellow},
        {"polygon top edge", 35, 80, black},
        {"outside polygon", 10, 120, white},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pixelAt(saved, c.x, c.y), c.color);
    }
    const int textHeight = int(surface.TextHeight(QStringLiteral("W")));
    const int textWidth = int(surface.TextWidth(QStringLiteral("WWW")));
    EXPECT_GT(countPixels(saved, QRect(120, 100, textWidth, textHeight), black), 10);
    EXPECT_EQ(countPixels(saved, QRect(120 + textWidth + 1, 100, 10, textHeight), black), 0);
}

TEST(Surface, LengthsConvertBetweenScaleModesBothWays)
{
    gdi::Surface surface(1024, 768);
    struct Case { const char *what; double value; int from, to; double expected; };
    const Case cases[] = {
        {"twips to pixels", 15, gdi::vbTwips, gdi::vbPixels, 1},
        {"pixels to twips", 1, gdi::vbPixels, gdi::vbTwips, 15},
        {"inch to twips", 1, gdi::vbInches, gdi::vbTwips, 1440},
        {"points to twips", 1, gdi::vbPoints, gdi::vbTwips, 20},
        {"centimetres to millimetres", 2.54, gdi::vbCentimeters, gdi::vbMillimeters, 25.4},
        {"HiMetric to twips", 2540, gdi::vbHimetric, gdi::vbTwips, 1440},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(surface.ScaleX(c.value, c.from, c.to), c.expected, 1e-9);
        EXPECT_NEAR(surface.ScaleY(c.value, c.from, c.to), c.expected, 1e-9);
    }
    EXPECT_EQ(surface.ScaleMode(), gdi::vbTwips);
    EXPECT_DOUBLE_EQ(surface.ScaleWidth(), 1024 * 15);
    EXPECT_DOUBLE_EQ(surface.ScaleHeight(), 768 * 15);
    // The platform's default: from HiMetric to the current mode (twips).
    EXPECT_NEAR(surface.ScaleX(2540), 1440, 1e-9);
    EXPECT_NEAR(surface.ScaleY(1), 1440.0 / 2540, 1e-9);

    surface.setScaleMode(gdi::vbCharacters);
    EXPECT_NEAR(surface.ScaleX(120, gdi::vbTwips), 1, 1e-9);
    EXPECT_NEAR(surface.ScaleY(240, gdi::vbTwips), 1, 1e-9);
}

TEST(Surface, UserScaleMapsPointsOntoPixelsAndBack)
{
    PixelSurface surface(200, 100);
    surface.Scale(0, 100, 200, 0);  // y counts upwards
    EXPECT_EQ(surface.ScaleMode(), gdi::vbUser);
    EXPECT_DOUBLE_EQ(surface.ScaleHeight(), -100);
    surface.PSet(50, 75, red);
    EXPECT_EQ(pixelAt(surface.image(), 50, 25), red);
    EXPECT_EQ(surface.Point(50, 75), red);
    EXPECT_EQ(surface.Point(51, 75), white);
    EXPECT_EQ(surface.Point(-10, 50), -1);
    EXPECT_EQ(surface.Point(50, 150), -1);
    EXPECT_NEAR(surface.ScaleX(10, gdi::vbUser, gdi::vbPixels), 10, 1e-9);
    EXPECT_NEAR(surface.ScaleY(10, gdi::vbUser, gdi::vbPixels), -10, 1e-9);

    // The user scale stretches with the surface.
    surface.resize(400, 200);
    EXPECT_DOUBLE_EQ(surface.ScaleWidth(), 200);
    EXPECT_EQ(surface.image().size(), QSize(400, 200));
    EXPECT_EQ(pixelAt(surface.image(), 50, 25), red);
    EXPECT_EQ(pixelAt(surface.image(), 300, 150), white);
    surface.PSet(100, 50, blue);
    EXPECT_EQ(pixelAt(surface.image(), 200, 100), blue);
}

// A point drawn wider than one pixel is a dot as many pixels across as the
// draw width, on the point: a width of 2 that drew one pixel left the
// points of a plot too small to see.
TEST(Surface, APointIsADotAsWideAsTheDrawWidth)
{
    for (int width : {1, 2, 3, 5, 8}) {
        SCOPED_TRACE(width);
        PixelSurface surface(40, 40);
        surface.setDrawWidth(width);
        surface.PSet(20, 20, red);
        const QImage image = surface.image();
        QRect inked;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (pixelAt(image, x, y) == red)
                    inked |= QRect(x, y, 1, 1);
        EXPECT_EQ(inked.width(), width);
        EXPECT_EQ(inked.height(), width);
        EXPECT_TRUE(inked.contains(20, 20));
        EXPECT_EQ(pixelAt(image, 20, 20), red);
    }
}

// A resize keeps the pixels the old and the new sizes share, in their
// place, and shows the back colour everywhere else, whichever way each side
// changes; the kept image of AutoRedraw off follows the same way.
TEST(Surface, AResizeKeepsTheSharedPixelsAndFillsTheRestWithTheBackColour)
{
    const struct {
        int width, height;
    } rows[] = {{200, 150}, {300, 150}, {200, 250}, {300, 250}, {120, 150}, {200, 90},
                {120, 90}, {260, 60}, {80, 220}, {1, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        PixelSurface surface;
        surface.setAutoRedraw(true);
        surface.setBackColor(yellow);
        surface.Line(0, 0, 199, 149, blue, gdi::Box::BF);
        surface.Line(50, 40, 60, 50, red, gdi::Box::BF);
        surface.setAutoRedraw(false);
        surface.Line(100, 20, 110, 30, green, gdi::Box::BF);
        surface.resize(row.width, row.height);
        const QImage &image = surface.image();
        ASSERT_EQ(image.size(), QSize(row.width, row.height));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        for (int y = 0; y < row.height; ++y) {
            for (int x = 0; x < row.width; ++x) {
                const bool inside = x < 200 && y < 150;
                const bool square = x >= 50 && x <= 60 && y >= 40 && y <= 50;
                const bool drawn = x >= 100 && x <= 110 && y >= 20 && y <= 30;
                const long expected = !inside ? yellow : square ? red : drawn ? green : blue;
                ASSERT_EQ(pixelAt(image, x, y), expected) << "at " << x << "," << y;
            }
        }
        // An expose goes back to the kept image: the drawing made with
        // AutoRedraw off is lost, the rest kept at the new size.
        ASSERT_TRUE(surface.exposed());
        if (row.width > 105 && row.height > 25)
            EXPECT_EQ(pixelAt(surface.image(), 105, 25), blue);
        if (row.width > 250 && row.height > 50)
            EXPECT_EQ(pixelAt(surface.image(), 250, 50), yellow);
        EXPECT_EQ(surface.image().size(), QSize(row.width, row.height));
    }
}

// Whatever put the pixels there (a painter, a pixel set directly, the
// Picture), a resize keeps them; after a clearing it shows the back colour.
TEST(Surface, AResizeKeepsWhatEachKindOfDrawingLeft)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(QColor(0, 255, 0));
    const struct {
        const char *drawing;
        std::function<void(PixelSurface &)> draw;
        long expected;  // at (5, 5) after the resize
    } rows[] = {
        {"painter", [](PixelSurface &s) { s.Line(0, 0, 20, 20, red, gdi::Box::BF); }, red},
        {"pixel", [](PixelSurface &s) { s.PSet(5, 5, blue); }, blue},
        {"picture", [&](PixelSurface &s) { s.setPicture(gdi::Picture(picture)); }, green},
        {"cleared", [](PixelSurface &s) { s.PSet(5, 5, blue); s.Cls(); }, yellow},
        {"nothing", [](PixelSurface &) {}, yellow},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.drawing);
        PixelSurface surface;
        surface.setAutoRedraw(true);
        surface.setBackColor(yellow);
        row.draw(surface);
        for (const QSize size : {QSize(300, 200), QSize(100, 60)}) {
            surface.resize(size.width(), size.height());
            EXPECT_EQ(pixelAt(surface.image(), 5, 5), row.expected);
            EXPECT_EQ(pixelAt(surface.image(), 99, 59), yellow);
        }
    }
}

TEST(Surface, StepPointsAreRelativeAndTheLastPointIsCurrent)
{
    PixelSurface surface;
    surface.setCurrentX(10);
    surface.setCurrentY(20);
    surface.Line({5, 5, true}, {30, 0, true}, red);  // (15,25)-(45,25)
    EXPECT_EQ(pixelAt(surface.image(), 15, 25), red);
    EXPECT_EQ(pixelAt(surface.image(), 44, 25), red);
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 45);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 25);
    surface.LineTo({45, 60}, blue);
    EXPECT_EQ(pixelAt(surface.image(), 45, 40), blue);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 60);
}

// A filled box covers both its corners whichever way it is drawn, also
// when they are one pixel apart.
TEST(Surface, AFilledBoxCoversItsCornersInEveryDirection)
{
    const struct {
        const char *name;
        double x1, y1, x2, y2;
    } rows[] = {
        {"down right", 50, 50, 51, 51},
        {"up right", 50, 51, 51, 50},
        {"down left", 51, 50, 50, 51},
        {"up left", 51, 51, 50, 50},
        {"up right, wider", 40, 60, 45, 55},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        PixelSurface surface;
        surface.Line(row.x1, row.y1, row.x2, row.y2, red, gdi::Box::BF);
        const QRect box = QRect(QPoint(int(std::min(row.x1, row.x2)), int(std::min(row.y1, row.y2))),
                                QPoint(int(std::max(row.x1, row.x2)), int(std::max(row.y1, row.y2))));
        EXPECT_EQ(countPixels(surface.image(), box, red), box.width() * box.height());
        EXPECT_EQ(countPixels(surface.image(), surface.image().rect(), red), box.width() * box.height());
    }
}

TEST(Surface, XorRubberBandDrawnTwiceLeavesThePicture)
{
    PixelSurface surface;
    surface.Line(0, 0, 199, 149, red);
    surface.Circle(100, 75, 40, blue);
    surface.Line(30, 30, 80, 80, green, gdi::Box::BF);
    const QImage before = surface.image().copy();

    for (int mode : {gdi::vbXorPen, gdi::vbInvert, gdi::vbNotXorPen}) {
        SCOPED_TRACE(mode);
        surface.setDrawMode(mode);
        surface.Line(20, 20, 120, 100, 0x808080, gdi::Box::B);
        EXPECT_NE(surface.image(), before);
        surface.Line(20, 20, 120, 100, 0x808080, gdi::Box::B);
        EXPECT_EQ(surface.image(), before);
    }
    // The XOR pen combines the colours bit by bit.
    surface.setDrawMode(gdi::vbXorPen);
    surface.Line(30, 40, 90, 40, 0x00FFFF);
    EXPECT_EQ(pixelAt(surface.image(), 50, 40), 0x00FF00 ^ 0x00FFFF);
    EXPECT_EQ(pixelAt(surface.image(), 85, 40), 0xFFFFFF ^ 0x00FFFF);
}

TEST(Surface, RasterOperationsFollowTheirTruthTables)
{
    const unsigned int p = 0xFF00F0F0u, d = 0xFF0FF00Fu, s = 0xFF3C3C3Cu;
    const auto rgb = [](unsigned int v) { return v & 0xFFFFFFu; };
    struct Case { int mode; unsigned int expected; };
    const Case binary[] = {
        {gdi::vbBlackness, 0}, {gdi::vbWhiteness, 0xFFFFFF}, {gdi::vbCopyPen, rgb(p)},
        {gdi::vbNotCopyPen, rgb(~p)}, {gdi::vbXorPen, rgb(p ^ d)}, {gdi::vbInvert, rgb(~d)},
        {gdi::vbMergePen, rgb(p | d)}, {gdi::vbMaskPen, rgb(p & d)}, {gdi::vbNop, rgb(d)},
        {gdi::vbMaskPenNot, rgb(p & ~d)}, {gdi::vbMergeNotPen, rgb(~p | d)},
    };
    for (const Case &c : binary) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(rgb(gdi::Canvas::rop2(c.mode, p, d)), c.expected);
    }
    struct Ternary { long rop; unsigned int expected; };
    const Ternary ternary[] = {
        {gdi::vbSrcCopy, rgb(s)}, {gdi::vbSrcInvert, rgb(s ^ d)}, {gdi::vbSrcAnd, rgb(s & d)},
        {gdi::vbSrcPaint, rgb(s | d)}, {gdi::vbNotSrcCopy, rgb(~s)}, {gdi::vbDstInvert, rgb(~d)},
        {gdi::vbSrcErase, rgb(s & ~d)}, {gdi::vbPatCopy, rgb(p)}, {gdi::vbMergeCopy, rgb(p & s)},
    };
    for (const Ternary &c : ternary) {
        SCOPED_TRACE(c.rop);
        EXPECT_EQ(rgb(gdi::Canvas::rop3(c.rop, p, s, d)), c.expected);
    }
}

TEST(Surface, PrintAdvancesLinesAndKeepsThePrintedTexts)
{
    PixelSurface surface;
    const double lineHeight = surface.TextHeight(QStringLiteral("A"));
    ASSERT_GT(lineHeight, 5);
    surface.Print(QStringLiteral("abc"), gdi::PrintEnd::Semicolon);
    EXPECT_DOUBLE_EQ(surface.CurrentX(), surface.TextWidth(QStringLiteral("abc")));
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 0);
    surface.Print(QStringLiteral("def"));
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), lineHeight);
    surface.Print(QStringLiteral("one\r\ntwo"));
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 3 * lineHeight);
    surface.Print(QStringLiteral("x"), gdi::PrintEnd::Comma);
    const double zone = surface.CurrentX();
    EXPECT_GT(zone, surface.TextWidth(QStringLiteral("x")));
    surface.Print(QStringLiteral("y"), gdi::PrintEnd::Comma);
    EXPECT_NEAR(surface.CurrentX(), 2 * zone, 1e-9);
    EXPECT_EQ(surface.printedTexts(),
              (QStringList{QStringLiteral("abcdef"), QStringLiteral("one"), QStringLiteral("two"),
                           QStringLiteral("x             y             ")}));

    surface.Cls();
    EXPECT_TRUE(surface.printedTexts().isEmpty());
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 0);
    EXPECT_EQ(countPixels(surface.image(), surface.image().rect(), white), 200 * 150);
}

// A text page grows down to keep every line printed past its bottom, in the
// same units per pixel, in a user scale as in pixels; Cls gives it back the
// height its widget gave it. A surface that does not grow keeps its size.
TEST(Surface, ATextPageGrowsToKeepWhatIsPrintedBelowItsBottom)
{
    struct Case {
        const char *name;
        bool user;
        bool grows;
    };
    for (const Case &c : {Case{"pixels", false, true}, Case{"user scale", true, true}, Case{"fixed", false, false}}) {
        SCOPED_TRACE(c.name);
        PixelSurface surface(200, 100);
        if (c.user)
            surface.Scale(0, 0, 640, 1000);
        surface.setGrowsDown(c.grows);
        const QPointF before = surface.toPixels(100, 50);
        for (int i = 0; i < 20; ++i)
            surface.Print(QStringLiteral("line %1").arg(i));
        const double last = surface.pixelsY(surface.CurrentY());
        if (!c.grows) {
            EXPECT_EQ(surface.sizePixels(), QSize(200, 100));
            continue;
        }
        EXPECT_GE(surface.sizePixels().height(), last);
        EXPECT_LT(surface.sizePixels().height(), last + 2);
        EXPECT_EQ(surface.sizePixels().width(), 200);
        EXPECT_EQ(surface.viewSize(), QSize(200, 100));
        EXPECT_EQ(surface.toPixels(100, 50), before);
        // The last line is drawn on the grown image, below the old bottom.
        const QImage &image = surface.image();
        const QRect below(0, 100, 200, image.height() - 100);
        EXPECT_LT(countPixels(image, below, white), below.width() * below.height());
        // A resize of its widget leaves a grown page its height.
        surface.resize(180, 120);
        EXPECT_EQ(surface.sizePixels().height(), image.height());
        surface.Cls();
        EXPECT_EQ(surface.sizePixels(), QSize(180, 120));
        // A user scale spans the page again, as the program set it.
        if (c.user)
            EXPECT_EQ(surface.ScaleHeight(), 1000);
        EXPECT_EQ(surface.toPixels(100, 50), c.user ? QPointF(100 * 180 / 640.0, 50 * 120 / 1000.0) : before);
    }
}

TEST(Surface, OpaqueTextPaintsItsBackground)
{
    PixelSurface surface;
    surface.Line(0, 0, 199, 149, red, gdi::Box::BF);
    surface.setBackColor(green);  // erases the drawing
    EXPECT_EQ(pixelAt(surface.image(), 100, 100), green);
    surface.Line(0, 0, 199, 149, red, gdi::Box::BF);
    surface.setFontTransparent(false);
    surface.setCurrentX(0);
    surface.setCurrentY(0);
    surface.Print(QStringLiteral("i"));
    EXPECT_EQ(pixelAt(surface.image(), 0, 0), green);
}

// Counts the fonts Qt loads while it lives: each load that is not served by
// Qt's cache of loaded fonts matches the request against the font database
// and says so on its font matching category.
class FontLoads {
public:
    FontLoads()
    {
        loads() = 0;
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        previous_ = qInstallMessageHandler(&FontLoads::message);
    }
    ~FontLoads()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=false"));
    }
    int count() const { return loads(); }

private:
    static int &loads()
    {
        static int counted = 0;
        return counted;
    }
    static void message(QtMsgType, const QMessageLogContext &context, const QString &text)
    {
        if (context.category && std::string(context.category) == "qt.text.font.match"
            && text.startsWith(QStringLiteral("QFontDatabasePrivate::match")))
            ++loads();
    }
    QtMessageHandler previous_ = nullptr;
};

// Text on a surface is measured in the font it is drawn in: once a text has
// been measured, in any of the ways the program measures it, printing it
// loads no further font, opaque or not, held or not. Each case takes a size
// of its own, so that its font is not loaded yet.
TEST(Surface, TextMeasuredLoadsTheFontItIsDrawnIn)
{
    const QString text = QStringLiteral("x = 0.157080, y = 0.156434");
    struct Case {
        const char *measure;
        std::function<void(gdi::Surface &)> measured;
    };
    const std::vector<Case> cases = {
        {"TextWidth", [&](gdi::Surface &s) { s.TextWidth(text); }},
        {"TextHeight", [&](gdi::Surface &s) { s.TextHeight(text); }},
        {"a print zone", [&](gdi::Surface &s) { s.Print(QString(), gdi::PrintEnd::Comma); }},
        {"GetTextMetrics",
         [&](gdi::Surface &s) {
             gdi::TEXTMETRIC metrics;
             gdi::GetTextMetrics(s.hDC(), &metrics);
         }},
        {"GetTextExtentPoint32",
         [&](gdi::Surface &s) {
             gdi::SIZE size;
             gdi::GetTextExtentPoint32(s.hDC(), text, long(text.size()), &size);
         }},
    };
    double points = 31;
    for (const Case &c : cases) {
        for (const bool opaque : {false, true}) {
            for (const bool held : {false, true}) {
                points += 1.5;
                PixelSurface surface(400, 100);
                surface.setFontName(QStringLiteral("Arial"));
                surface.setFontSize(points);
                surface.setFontTransparent(!opaque);
                FontLoads loads;
                c.measured(surface);
                const int measuring = loads.count();
                if (held)
                    surface.holdTexts();
                surface.Print(text);
                surface.releaseTexts();
                EXPECT_GT(measuring, 0) << c.measure << " at " << points << " points loads the font";
                EXPECT_EQ(loads.count(), measuring)
                    << c.measure << " at " << points << " points, opaque " << opaque << ", held " << held;
            }
        }
    }
}

// A label held while an area is filled over its place shows over the area
// once released; a Cls drops what was held.
TEST(Surface, HeldTextsAreDrawnOverWhatWasFilledMeanwhile)
{
    PixelSurface surface;
    surface.setForeColor(black);
    surface.holdTexts();
    surface.setCurrentX(20);
    surface.setCurrentY(20);
    surface.Print(QStringLiteral("WWW"));
    EXPECT_EQ(surface.printedTexts(), QStringList{QStringLiteral("WWW")}) << "placed and recorded at once";
    const QRect label(20, 20, 30, 12);
    EXPECT_EQ(countPixels(surface.image(), label, black), 0) << "not drawn while held";
    surface.Line(10, 10, 80, 40, blue, gdi::Box::BF);
    surface.releaseTexts();
    EXPECT_GT(countPixels(surface.image(), label, black), 10) << "over the fill";
    EXPECT_FALSE(surface.holdingTexts());

    PixelSurface cleared;
    cleared.setForeColor(black);
    cleared.holdTexts();
    cleared.setCurrentX(20);
    cleared.setCurrentY(20);
    cleared.Print(QStringLiteral("WWW"));
    cleared.Cls();
    cleared.releaseTexts();
    EXPECT_EQ(countPixels(cleared.image(), label, black), 0) << "dropped by the Cls";
}

TEST(Surface, ExposedClearsUnlessAutoRedraw)
{
    PixelSurface surface;
    int changes = 0;
    surface.changed = [&] { ++changes; };
    surface.PSet(5, 5, red);
    EXPECT_EQ(changes, 1);
    surface.setAutoRedraw(true);
    EXPECT_FALSE(surface.exposed());
    EXPECT_EQ(surface.Point(5, 5), red);
    surface.setAutoRedraw(false);
    EXPECT_TRUE(surface.exposed());
    EXPECT_EQ(surface.Point(5, 5), white);
}

// An expose loses what was drawn while AutoRedraw was off, and only that:
// the frame drawn before it went off stays, the filled area drawn after goes.
TEST(Surface, ExposedKeepsWhatWasDrawnWhileAutoRedrawWasOn)
{
    PixelSurface surface;
    surface.keptline(10, blue);
    surface.redbox();
    ASSERT_EQ(surface.Point(40, 70), red);
    EXPECT_TRUE(surface.exposed());
    EXPECT_EQ(surface.Point(100, 10), blue);
    EXPECT_EQ(surface.Point(40, 70), white);
    // Drawn again after the expose (as the Paint event does), and lost again.
    surface.redbox();
    EXPECT_TRUE(surface.exposed());
    EXPECT_EQ(surface.Point(100, 10), blue);
    EXPECT_EQ(surface.Point(40, 70), white);
}

// A surface cleared while AutoRedraw is off keeps nothing of before.
TEST(Surface, ClearedWithAutoRedrawOffKeepsNothing)
{
    PixelSurface surface;
    surface.keptline(10, blue);
    surface.Cls();
    surface.redbox();
    EXPECT_TRUE(surface.exposed());
    EXPECT_EQ(surface.Point(100, 10), white);
    EXPECT_EQ(surface.Point(40, 70), white);
}

TEST(Surface, AutoRedrawOnAgainKeepsTheSurfaceAsItStands)
{
    PixelSurface surface;
    surface.keptline(10, blue);
    surface.redbox();
    surface.keptline(120, green);
    EXPECT_TRUE(surface.exposed());
    EXPECT_EQ(surface.Point(100, 10), blue);
    EXPECT_EQ(surface.Point(40, 70), red);
    EXPECT_EQ(surface.Point(100, 120), green);
}

TEST(Surface, KeptImageFollowsAResize)
{
    PixelSurface surface;
    surface.keptline(10, blue);
    surface.redbox();
    surface.resize(300, 200);
    EXPECT_TRUE(surface.exposed());
    EXPECT_EQ(surface.image().size(), QSize(300, 200));
    EXPECT_EQ(surface.Point(100, 10), blue);
    EXPECT_EQ(surface.Point(40, 70), white);
    EXPECT_EQ(surface.Point(250, 10), white);
}

TEST(Surface, RecorderListsTheCalls)
{
    PixelSurface surface;
    std::vector<QString> calls;
    surface.setRecorder(&calls);
    surface.Cls();
    surface.Line(10, 10, 100, 100, red);
    surface.Line(1, 2, 3, 4, std::nullopt, gdi::Box::BF);
    surface.PSet(7, 8, blue);
    surface.Circle(50, 50, 10, green, 0.5, -1.5);
    surface.Print(QStringLiteral("hello"), gdi::PrintEnd::Semicolon);
    const QPointF run[] = {{0, 0}, {1, 1}, {2, 0}};
    surface.Polyline(run, 3, red);
    surface.setRecorder(nullptr);
    surface.PSet(1, 1);
    EXPECT_EQ(calls, (std::vector<QString>{
                         QStringLiteral("Cls"), QStringLiteral("Line 10,10,100,100,255"),
                         QStringLiteral("Line 1,2,3,4,0,BF"), QStringLiteral("PSet 7,8,16711680"),
                         QStringLiteral("Circle 50,50,10,65280,0.5,-1.5,"),
                         QStringLiteral("Print hello;"), QStringLiteral("Polyline 3,255")}));
}

TEST(Surface, ArcsPiesAndAspect)
{
    PixelSurface surface;
    // An upper half arc: the top is drawn, the bottom is not.
    surface.Circle(50, 50, 30, red, 0.0, M_PI);
    EXPECT_EQ(surface.Point(50, 20), red);
    EXPECT_EQ(surface.Point(50, 80), white);
    // A pie from 0 to a quarter turn draws both radii.
    surface.Circle(150, 50, 30, blue, -1e-9, -M_PI / 2);
    EXPECT_EQ(surface.Point(165, 50), blue);
    EXPECT_EQ(surface.Point(150, 35), blue);
    // A flat ellipse: the horizontal radius is given, the vertical one halved.
    surface.Circle(100, 120, 40, green, std::nullopt, std::nullopt, 0.5);
    EXPECT_EQ(surface.Point(140, 120), green);
    EXPECT_EQ(surface.Point(100, 100), green);
    EXPECT_EQ(surface.Point(100, 80), white);
}

TEST(Surface, PaintPictureCopiesAndSavePictureWritesBmp)
{
    PixelSurface source(20, 10);
    source.Line(0, 0, 9, 9, red, gdi::Box::BF);
    source.Line(10, 0, 19, 9, blue, gdi::Box::BF);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.gif"));
    gdi::SavePicture(source.Image(), file);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.read(2), QByteArray("BM"));
    const gdi::Picture picture = gdi::LoadPicture(file);
    ASSERT_EQ(picture.image().size(), QSize(20, 10));
    EXPECT_NEAR(picture.Width(), 20 * 2540.0 / 96, 1);

    PixelSurface target;
    target.PaintPicture(picture, 100, 50);
    EXPECT_EQ(target.Point(105, 55), red);
    EXPECT_EQ(target.Point(115, 55), blue);
    EXPECT_EQ(target.Point(121, 55), white);
    // Stretched to twice the size, from the blue half only.
    target.PaintPicture(picture, 0, 0, 40, 40, 10, 0, 10, 10);
    EXPECT_EQ(target.Point(39, 39), blue);
    // XOR of the source over itself: black.
    target.PaintPicture(picture, 100, 50, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                        std::nullopt, std::nullopt, gdi::vbSrcInvert);
    EXPECT_EQ(target.Point(105, 55), black);

    try {
        gdi::LoadPicture(dir.filePath(QStringLiteral("missing.bmp")));
        FAIL() << "no error for a missing file";
    } catch (const runtime::vberror &error) {
        EXPECT_EQ(error.number(), 53);
    }
}

TEST(Surface, ColoursKeepRedInTheLowByte)
{
    EXPECT_EQ(gdi::RGB(255, 0, 0), 0x0000FF);
    EXPECT_EQ(gdi::RGB(1, 2, 3), 0x030201);
    EXPECT_EQ(gdi::QBColor(12), 0x0000FF);
    EXPECT_EQ(gdi::QBColor(10), 0x00FF00);
    EXPECT_EQ(gdi::QBColor(1), 0x800000);
    EXPECT_EQ(gdi::toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(gdi::fromQColor(QColor(0, 0, 255)), 0xFF0000);
    EXPECT_THROW(gdi::QBColor(16), runtime::vberror);
}

TEST(Surface, HatchedFillLeavesGapsTransparent)
{
    PixelSurface surface;
    surface.setFillStyle(gdi::vbHorizontalLine);
    surface.setFillColor(red);
    surface.Line(10, 10, 60, 60, black, gdi::Box::B);
    const QRect inside(11, 11, 49, 49);
    const int hatched = countPixels(surface.image(), inside, red);
    EXPECT_GT(hatched, 0);
    EXPECT_EQ(hatched + countPixels(surface.image(), inside, white), 49 * 49);
}

} // namespace

// A surface that held its back colour alone through a layout's resizes gives
// the image, the painted pixels and the drawing of a surface made at its
// last size, whatever happened to it meanwhile.
TEST(Surface, ASurfaceLeftBlankThroughResizesIsTheSameAsOneMadeAtItsSize)
{
    const struct {
        const char *what;
        std::function<void(gdi::Surface &)> before;
    } rows[] = {
        {"resized only", [](gdi::Surface &) {}},
        {"back colour set while blank", [](gdi::Surface &s) { s.setBackColor(yellow); }},
        {"cleared while blank", [](gdi::Surface &s) { s.Cls(); }},
        {"drawn on, then cleared", [](gdi::Surface &s) {
             s.Line(0, 0, 30, 30, red, gdi::Box::BF);
             s.Cls();
         }},
        {"exposed while blank", [](gdi::Surface &s) { s.exposed(); }},
        {"zero-sized meanwhile", [](gdi::Surface &s) { s.resize(0, 40); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        PixelSurface surface(50, 40);
        surface.resize(300, 10);
        row.before(surface);
        surface.resize(120, 90);
        surface.resize(81, 57);
        PixelSurface fresh(81, 57);
        fresh.setBackColor(surface.BackColor());
        EXPECT_EQ(surface.sizePixels(), QSize(81, 57));

        // Painted as the widget paints it, over a background of another
        // colour: the back colour over the surface's size.
        QImage painted(100, 70, QImage::Format_RGB32);
        painted.fill(Qt::black);
        {
            QPainter painter(&painted);
            surface.paint(painter, QPoint(5, 3));
        }
        QImage expected(100, 70, QImage::Format_RGB32);
        expected.fill(Qt::black);
        {
            QPainter painter(&expected);
            painter.drawImage(5, 3, fresh.image());
        }
        EXPECT_EQ(painted, expected);

        const QImage &image = surface.image();
        ASSERT_EQ(image.size(), QSize(81, 57));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.dotsPerMeterX(), fresh.image().dotsPerMeterX());
        EXPECT_EQ(image, fresh.image());
        EXPECT_EQ(surface.Point(80, 56), surface.BackColor());

        surface.Line(10, 10, 40, 30, blue, gdi::Box::BF);
        fresh.Line(10, 10, 40, 30, blue, gdi::Box::BF);
        EXPECT_EQ(surface.image(), fresh.image());
        EXPECT_EQ(surface.Image().image(), fresh.image());
    }
}

// A Picture given to a surface that had no image yet shows at once, and a
// zero-sized surface has none.
TEST(Surface, APictureOnASurfaceWithNoImageYetShows)
{
    PixelSurface source(20, 10);
    source.Line(0, 0, 19, 9, red, gdi::Box::BF);
    PixelSurface surface(10, 10);
    surface.resize(60, 30);
    surface.setPicture(source.Image());
    QImage painted(60, 30, QImage::Format_RGB32);
    {
        QPainter painter(&painted);
        surface.paint(painter, QPoint(0, 0));
    }
    EXPECT_EQ(pixelAt(painted, 19, 9), red);
    EXPECT_EQ(pixelAt(painted, 20, 9), white);
    EXPECT_EQ(painted, surface.image());

    PixelSurface empty(0, 0);
    empty.resize(40, 0);
    EXPECT_TRUE(empty.image().isNull());
    EXPECT_EQ(empty.sizePixels(), QSize(0, 0));
}

// A drawn surface resized many times before its image is needed again shows
// what the same resizes give when the image is read after each: what every
// size in between covered, the back colour elsewhere, and the kept image of
// an expose resized alike.
TEST(Surface, ResizesMadeBeforeTheImageIsNeededGiveWhatEachResizeGives)
{
    const struct {
        const char *what;
        std::vector<QSize> sizes;
    } chains[] = {
        {"narrower, then wider", {{120, 150}, {300, 150}}},
        {"taller, then lower, then taller", {{200, 260}, {200, 60}, {240, 200}}},
        {"back to the first size after a smaller one", {{150, 100}, {200, 150}}},
        {"zero-sized meanwhile", {{0, 150}, {220, 170}}},
        {"the same size again", {{200, 150}, {200, 150}}},
        {"smaller both ways only", {{181, 97}, {90, 40}}},
    };
    const struct {
        const char *what;
        std::function<QImage(gdi::Surface &)> look;
    } looks[] = {
        {"image", [](gdi::Surface &s) { return s.image(); }},
        {"painted", [](gdi::Surface &s) {
             QImage painted(320, 280, QImage::Format_RGB32);
             painted.fill(Qt::black);
             QPainter painter(&painted);
             s.paint(painter, QPoint(3, 4));
             painter.end();
             return painted;
         }},
        {"exposed", [](gdi::Surface &s) {
             s.exposed();
             return s.image();
         }},
        {"drawn on", [](gdi::Surface &s) {
             s.Line(5, 5, 70, 30, magenta, gdi::Box::BF);
             return s.image();
         }},
        {"drawn on, then exposed", [](gdi::Surface &s) {
             s.Line(5, 5, 70, 30, magenta, gdi::Box::BF);
             s.exposed();
             return s.image();
         }},
        {"cleared", [](gdi::Surface &s) {
             s.Cls();
             return s.image();
         }},
        {"back colour set", [](gdi::Surface &s) {
             s.setBackColor(green);
             return s.image();
         }},
        {"saved as a picture", [](gdi::Surface &s) { return s.Image().image(); }},
    };
    for (const auto &chain : chains) {
        for (const auto &look : looks) {
            SCOPED_TRACE(std::string(chain.what) + ", " + look.what);
            PixelSurface later, stepwise;
            for (PixelSurface *s : {&later, &stepwise}) {
                s->setBackColor(yellow);
                s->keptline(10, blue);
                s->redbox();
                s->Line(150, 100, 199, 149, black, gdi::Box::BF);
            }
            for (const QSize size : chain.sizes) {
                later.resize(size.width(), size.height());
                stepwise.resize(size.width(), size.height());
                (void)stepwise.image();
            }
            EXPECT_EQ(later.sizePixels(), stepwise.sizePixels());
            EXPECT_EQ(look.look(later), look.look(stepwise));
            EXPECT_EQ(later.image(), stepwise.image());
        }
    }
}
