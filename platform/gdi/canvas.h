// The drawing members shared by every surface the platform draws on (picture
// boxes, forms, printer pages, memory device contexts): the drawing state, the
// scale, and the graphics methods. The target is any QPaintDevice; a target
// that also offers its pixels (a QImage) gets the exact raster operations of
// DrawMode and Point.
#pragma once

#include "platform/gdi/color.h"
#include "platform/gdi/picture.h"

#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QFontMetricsF;
class QPainter;
class QPaintDevice;

namespace gdi {

using HDC = long;

// ScaleMode values.
enum ScaleModes {
    vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbCharacters = 4,
    vbInches = 5, vbMillimeters = 6, vbCentimeters = 7, vbHimetric = 8,
    // Only as an argument of ScaleX/ScaleY: the object's current ScaleMode.
    vbCurrentScale = -1
};

// DrawMode values (the binary raster operations of a pen).
enum DrawModes {
    vbBlackness = 1, vbNotMergePen, vbMaskNotPen, vbNotCopyPen, vbMaskPenNot,
    vbInvert, vbXorPen, vbNotMaskPen, vbMaskPen, vbNotXorPen, vbNop,
    vbMergeNotPen, vbCopyPen, vbMergePenNot, vbMergePen, vbWhiteness
};

// DrawStyle values.
enum DrawStyles {
    vbSolid = 0, vbDash, vbDot, vbDashDot, vbDashDotDot, vbInvisible, vbInsideSolid
};

// FillStyle values.
enum FillStyles {
    vbFSSolid = 0, vbFSTransparent, vbHorizontalLine, vbVerticalLine,
    vbUpwardDiagonal, vbDownwardDiagonal, vbCross, vbDiagonalCross
};

// Raster operation codes of PaintPicture and StretchBlt.
enum RasterOps : long {
    vbSrcCopy = 0x00CC0020, vbSrcPaint = 0x00EE0086, vbSrcAnd = 0x008800C6,
    vbSrcInvert = 0x00660046, vbSrcErase = 0x00440328, vbNotSrcCopy = 0x00330008,
    vbNotSrcErase = 0x001100A6, vbMergeCopy = 0x00C000CA, vbMergePaint = 0x00BB0226,
    vbPatCopy = 0x00F00021, vbPatPaint = 0x00FB0A09, vbPatInvert = 0x005A0049,
    vbDstInvert = 0x00550009, vbBlackness_ = 0x00000042, vbWhiteness_ = 0x00FF0062
};

// How a Print call ends: `Print x` (new line), `Print x;` (stay after the
// text), `Print x,` (move to the next print zone of 14 columns).
enum class PrintEnd { NewLine, Semicolon, Comma };

// Line's B and BF options.
enum class Box { None, B, BF };

// One point of a Line call; `step` makes it relative to CurrentX/CurrentY.
struct LinePoint {
    double x = 0, y = 0;
    bool step = false;
};

class Canvas {
public:
    Canvas();
    virtual ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // --- graphics methods (coordinates in the current scale) ---------------
    // Print text at CurrentX/CurrentY. Embedded line breaks ("\r\n" or "\n")
    // start new lines. After a line: CurrentX = ScaleLeft, CurrentY +=
    // TextHeight. Print() alone prints an empty line.
    void Print(const QString &text = QString(), PrintEnd end = PrintEnd::NewLine);
    void Cls();
    // Line (x1,y1)-(x2,y2), color, B|BF.
    void Line(double x1, double y1, double x2, double y2,
              std::optional<long> color = std::nullopt, Box box = Box::None);
    // Line [Step](x1,y1)-[Step](x2,y2), with either end relative.
    void Line(LinePoint from, LinePoint to,
              std::optional<long> color = std::nullopt, Box box = Box::None);
    // Line [Step]-(x2,y2): from CurrentX/CurrentY.
    void LineTo(LinePoint to, std::optional<long> color = std::nullopt, Box box = Box::None);
    void PSet(double x, double y, std::optional<long> color = std::nullopt, bool step = false);
    // Circle [Step](x,y), radius, color, start, end, aspect. Angles in radians,
    // a negative angle draws a radius to that end (pie slice). radius is
    // measured in horizontal units; with aspect > 1 it is the vertical radius.
    void Circle(double x, double y, double radius,
                std::optional<long> color = std::nullopt,
                std::optional<double> start = std::nullopt,
                std::optional<double> end = std::nullopt,
                std::optional<double> aspect = std::nullopt, bool step = false);
    // The colour of the pixel at (x,y); -1 outside the surface, or on a target
    // without pixels.
    long Point(double x, double y) const;
    // PaintPicture picture, x1, y1, [width1, height1, x2, y2, width2, height2, opcode].
    // Destination and source in the current scale; a missing size is the
    // picture's whole size.
    void PaintPicture(const Picture &picture, double x1, double y1,
                      std::optional<double> width1 = std::nullopt,
                      std::optional<double> height1 = std::nullopt,
                      std::optional<double> x2 = std::nullopt,
                      std::optional<double> y2 = std::nullopt,
                      std::optional<double> width2 = std::nullopt,
                      std::optional<double> height2 = std::nullopt,
                      long opcode = vbSrcCopy);
    // A run of points joined by straight lines in one painter call, with the
    // current pen; CurrentX/CurrentY end on the last point.
    void Polyline(const QPointF *points, int count, std::optional<long> color = std::nullopt);
    // The same for points already in device pixels, placed as Line places
    // its end points; CurrentX/CurrentY end on `last` (in the current scale).
    void PolylinePixels(const QPoint *pixels, int count, long color, QPointF last);
    // One-pixel points in device pixels in one painter call, as PSet draws
    // them with DrawWidth 1; CurrentX/CurrentY end on `last`.
    void PSetPixels(const QPoint *pixels, int count, long color, QPointF last);
    // A polygon in the current scale, outlined with ForeColor and filled with
    // FillColor/FillStyle.
    void Polygon(const QPointF *points, int count, bool winding = false);
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;

    // --- scale ---------------------------------------------------------------
    // Scale (x1,y1)-(x2,y2): a user scale (ScaleMode 0). Scale() with no
    // arguments goes back to twips.
    void Scale(double x1, double y1, double x2, double y2);
    void Scale();
    // Converts a width/height between scale modes; the defaults follow the
    // platform: from HiMetric, to the current ScaleMode.
    double ScaleX(double width, int fromScale = vbHimetric, int toScale = vbCurrentScale) const;
    double ScaleY(double height, int fromScale = vbHimetric, int toScale = vbCurrentScale) const;
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    void setScaleLeft(double value);
    void setScaleTop(double value);
    void setScaleWidth(double value);
    void setScaleHeight(double value);

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // --- drawing state ---------------------------------------------------------
    long ForeColor() const { return foreColor_; }
    void setForeColor(long color) { foreColor_ = color; }
    long BackColor() const { return backColor_; }
    // Setting BackColor erases the text and graphics (a printer page keeps them).
    virtual void setBackColor(long color);
    long FillColor() const { return fillColor_; }
    void setFillColor(long color) { fillColor_ = color; }
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int width);
    int DrawStyle() const { return drawStyle_; }
    void setDrawStyle(int style) { drawStyle_ = style; }
    int DrawMode() const { return drawMode_; }
    void setDrawMode(int mode);
    bool FontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool on) { fontTransparent_ = on; }

    QString FontName() const { return font_.family(); }
    void setFontName(const QString &name) { font_.setFamily(name); }
    double FontSize() const { return font_.pointSizeF(); }
    void setFontSize(double points) { font_.setPointSizeF(points); }
    bool FontBold() const { return font_.bold(); }
    void setFontBold(bool on) { font_.setBold(on); }
    bool FontItalic() const { return font_.italic(); }
    void setFontItalic(bool on) { font_.setItalic(on); }
    bool FontUnderline() const { return font_.underline(); }
    void setFontUnderline(bool on) { font_.setUnderline(on); }
    bool FontStrikethru() const { return font_.strikeOut(); }
    void setFontStrikethru(bool on) { font_.setStrikeOut(on); }
    const QFont &font() const { return font_; }
    void setFont(const QFont &font) { font_ = font; }
    // The font that text is drawn in: the font without smoothing, so that
    // its pixels read back as the colour the program chose. Text is measured
    // in it as well: the measure then shares the font engine, and the glyphs
    // loaded, of the drawing, where a measure in the smoothed font would
    // load a second engine of the same face and size.
    QFont drawnFont() const;
    // What is printed is drawn, and measured, at the font's size times this
    // factor (1: as the font says); FontSize still reads the program's own
    // points. A page that fills a large screen draws its text in proportion.
    void setTextScale(double factor) { textScale_ = factor > 0 ? factor : 1.0; }
    double textScale() const { return textScale_; }

    // The device-context handle for the GDI calls of platform/gdi/dc.h.
    HDC hDC();

    // The texts printed with Print since the last Cls, one entry per line
    // (a line still open after `Print x;` included).
    QStringList printedTexts() const;
    // Each text printed since the last Cls with the position it was printed
    // at, in the scale of that moment: "x y text", one entry per piece.
    const QStringList &printedPlaces() const { return printedPlaces_; }
    // What was painted since the last Cls, in the order it was painted, in
    // device pixels, for the checks of a picture's readability: "text L T W H
    // TEXT" for each text (its box without the blanks around it, as high as
    // a line of its font) and "fill N X Y X Y ..." for each filled area (a
    // box filled with Line BF, or a polygon painted with a brush).
    QStringList paintedRecord() const;
    // A filled area painted by a layer built on the canvas (a GDI polygon).
    void noteFill(const QPolygonF &area);

    // While held, printed texts are placed (CurrentX/CurrentY move and the
    // texts are recorded) but drawn only by releaseTexts, over what was drawn
    // in between: the labels of a plot go over areas filled after them.
    // Cls of a picture drops the texts it holds.
    void holdTexts() { holding_ = true; }
    void releaseTexts();
    void discardHeldTexts();
    bool holdingTexts() const { return holding_; }

    // Lists the calls made ("Line 10,10,100,100,255"), one per entry, while set.
    void setRecorder(std::vector<QString> *log) { recorder_ = log; }

    // --- geometry in device pixels, for the layers built on a canvas ----------
    QPointF toPixels(double x, double y) const;
    QPointF fromPixels(QPointF pixels) const;
    double pixelsX(double width) const;  // a width of the current scale in pixels
    double pixelsY(double height) const;
    virtual double dpiX() const = 0;
    virtual double dpiY() const = 0;
    virtual QSize sizePixels() const = 0;
    // GetDeviceCaps of this device.
    virtual long deviceCaps(int index) const = 0;

    // The painter of the target, for the GDI calls of dc.h (nullptr when the
    // target cannot be drawn on, e.g. an information context).
    virtual QPainter *beginPaint() = 0;
    virtual void endPaint(QPainter *painter) = 0;
    // The device that text is measured on (the target's resolution).
    virtual QPaintDevice *metricsDevice() const = 0;
    // The pen of a graphics method in `color`, with DrawWidth and DrawStyle;
    // the brush of FillColor and FillStyle.
    void applyPen(QPainter &painter, long color) const;
    void applyFill(QPainter &painter) const;
    // The pixels of the target, nullptr when it has none (a printer page).
    virtual QImage *pixels() { return nullptr; }
    // Called after every drawing call.
    virtual void drawn() {}

    // Paints with the current DrawMode: straight on the target for the copy
    // pen, else into a mask whose pixels are combined with the target's by the
    // binary raster operation. `paint` draws in device pixels.
    void paintWithMode(const std::function<void(QPainter &)> &paint);
    // Copies `sourceRect` of `source` onto `destination` (device pixels; a
    // negative width or height mirrors) with a ternary raster operation.
    void blit(const QRect &destination, const QImage &source, const QRect &sourceRect, long rop);
    // The raster operations on pixels, shared with StretchBlt.
    static unsigned int rop2(int drawMode, unsigned int pen, unsigned int dst);
    static unsigned int rop3(long rop, unsigned int pattern, unsigned int src, unsigned int dst);

protected:
    // Re-derives ScaleWidth/ScaleHeight of a standard ScaleMode from the size
    // of the target; a subclass calls it when the size changes.
    void updateStandardScale();
    void record(const QString &call);
    // The capabilities shared by the raster devices, for deviceCaps().
    long standardCaps(int index, QSize resolution, int technology) const;
    // Fills the whole target with BackColor (and what a subclass puts under
    // it, such as a Picture).
    virtual void clearTarget() = 0;
    // Called before a text is printed whose line ends `bottom` device pixels
    // down: a target that can grow makes room for it there.
    virtual void makeRoom(double bottom) { (void)bottom; }
    void clearPrinted()
    {
        printedLines_.clear();
        pendingLine_.clear();
        printedPlaces_.clear();
        painted_.clear();
    }

private:
    double unitsPerPixelX(int mode) const;
    double unitsPerPixelY(int mode) const;
    void printLine(const QString &text, bool endLine);

    int scaleMode_ = vbTwips;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    double currentX_ = 0, currentY_ = 0;
    long foreColor_ = 0x000000;
    long backColor_ = 0xFFFFFF;
    long fillColor_ = 0x000000;
    int fillStyle_ = vbFSTransparent;
    int drawWidth_ = 1;
    int drawStyle_ = vbSolid;
    int drawMode_ = vbCopyPen;
    bool fontTransparent_ = true;
    QFont font_;
    double textScale_ = 1.0;
    HDC hdc_ = 0;
    QStringList printedLines_;
    QString pendingLine_;
    QStringList printedPlaces_;
    // A text placed while held, with the state it is drawn in and its
    // width as measured when it was placed, at that resolution.
    struct HeldText {
        QPointF topLeft;  // device pixels
        QFont font;       // the drawn font
        long foreColor = 0, backColor = 0;
        bool transparent = true;
        QString text;
        double width = 0;  // pixels
        int measuredDpi = 0;
    };
    void paintText(const HeldText &text);
    void noteText(const HeldText &text, const QFontMetricsF &metrics);
    // One piece of the painted record: a text in its box, or a filled area.
    struct Painted {
        QString text;  // empty for a fill
        QRectF box;
        QPolygonF area;
    };
    std::vector<Painted> painted_;
    bool holding_ = false;
    std::vector<HeldText> held_;
    std::vector<QString> *recorder_ = nullptr;
};

} // namespace gdi
