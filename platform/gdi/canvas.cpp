/*
 * Draws lines, dots, circles, polygons, pictures and text on a surface measured in a user-chosen
 * scale. Coordinates arrive in scale units, are turned into pixels by the current origin and units
 * per pixel, and reach the surface through paintWithMode for shapes, paintText for text and blit
 * for pictures. The drawing methods share the pen, fill, font and current-position state, so the
 * order of property changes and calls decides the result. Text may be held back until releaseTexts
 * paints it. Beside the pixels, the code keeps text records of the calls, the printed lines and
 * the painted areas.
 */
#include "platform/gdi/canvas.h"

#include "platform/gdi/dc.h"
#include "platform/runtime/vberror.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace gdi {

namespace {

constexpr double TwipsPerInch = 1440.0;
// Print zones of `Print x,` are 14 columns of the font's average width.
constexpr int PrintZoneColumns = 14;

// Ten significant digits hide the rounding noise of unit conversions, so 0.1 + 0.2 is recorded as
// 0.3 and not with a tail of digits.
QString num(double value)
{
    return QString::number(value, 'g', 10);
}

// A style not listed gives a solid brush. vbFSTransparent does not get this far from applyFill,
// which returns before asking for a hatch.
Qt::BrushStyle hatchStyle(int fillStyle)
{
    switch (fillStyle) {
    case vbHorizontalLine: return Qt::HorPattern;
    case vbVerticalLine: return Qt::VerPattern;
    case vbUpwardDiagonal: return Qt::BDiagPattern;
    case vbDownwardDiagonal: return Qt::FDiagPattern;
    case vbCross: return Qt::CrossPattern;
    case vbDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

// The dash patterns of the styled one-pixel pens, in pixels.
QList<qreal> dashPattern(int drawStyle)
{
    switch (drawStyle) {
    case vbDash: return {18, 6};
    case vbDot: return {3, 3};
    case vbDashDot: return {9, 6, 3, 6};
    case vbDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// QPainter takes arc angles in sixteenths of a degree: a quarter turn, pi/2, becomes 90 * 16 =
// 1440.
double degrees16(double radians)
{
    return radians * 180.0 / M_PI * 16.0;
}

} // namespace

Canvas::Canvas()
{
    font_ = QFont(QStringLiteral("MS Sans Serif"), 8);
    // The second family is the fallback where the first is not installed; without it the system
    // would pick a substitute of its own.
    font_.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
}

Canvas::~Canvas()
{
    // Only a canvas whose hDC was asked for is registered, so only that one has an entry to take
    // back; left there, the handle would lead to a destroyed object.
    if (hdc_)
        unregisterCanvas(hdc_);
}

HDC Canvas::hDC()
{
    // The handle is made at the first request and kept, so later calls give the same one until the
    // canvas ends.
    if (!hdc_)
        hdc_ = registerCanvas(this);
    return hdc_;
}

void Canvas::record(const QString &call)
{
    // Without a recorder the call is dropped, but the caller has already built its string.
    if (recorder_)
        recorder_->push_back(call);
}

// --- scale ---------------------------------------------------------------------

double Canvas::unitsPerPixelX(int mode) const
{
    // How many units of the given mode one pixel covers. At 96 dpi a pixel is 1440 / 96 = 15
    // twips, and a character, 120 twips wide, is 8 pixels. Lengths are divided by this to get
    // pixels and multiplied by it to get units.
    const double dpi = dpiX();
    switch (mode) {
    case vbUser: {
        const int width = sizePixels().width();
        // The user scale spans the whole surface, so its unit changes when the surface is resized.
        // A width of 0 counts as 1 to keep the division defined; a negative scaleWidth_ gives a
        // negative result, an axis that runs leftwards.
        return scaleWidth_ / (width > 0 ? width : 1);
    }
    case vbTwips: return TwipsPerInch / dpi;
    case vbPoints: return 72.0 / dpi;
    case vbPixels: return 1.0;
    case vbCharacters: return TwipsPerInch / dpi / 120.0;
    case vbInches: return 1.0 / dpi;
    case vbMillimeters: return 25.4 / dpi;
    case vbCentimeters: return 2.54 / dpi;
    case vbHimetric: return 2540.0 / dpi;
    // Another mode, vbCurrentScale among them, means the scale in force. This ends after one step
    // because setScaleMode admits only the modes listed above.
    default: return unitsPerPixelX(scaleMode_);
    }
}

double Canvas::unitsPerPixelY(int mode) const
{
    switch (mode) {
    case vbUser: {
        const int height = sizePixels().height();
        return scaleHeight_ / (height > 0 ? height : 1);
    }
    // A character is 240 twips high but 120 wide, so it cannot share the square-unit rule below:
    // at 96 dpi it is 16 pixels high and 8 wide.
    case vbCharacters: return TwipsPerInch / dpiY() / 240.0;
    // This needs its own case: through the default branch a user or character scale would take its
    // vertical unit from the horizontal one.
    case vbCurrentScale: return unitsPerPixelY(scaleMode_);
    default:
        // The fixed units are square: the same length per inch both ways.
        return unitsPerPixelX(mode) * dpiX() / dpiY();
    }
}

void Canvas::updateStandardScale()
{
    // A user scale keeps its extent when the surface changes size; the other modes keep their
    // unit, so their extent follows the size. In twips at 96 dpi a surface 640 pixels wide has a
    // scaleWidth_ of 9600.
    if (scaleMode_ == vbUser)
        return;
    const QSize size = sizePixels();
    scaleWidth_ = size.width() * unitsPerPixelX(scaleMode_);
    scaleHeight_ = size.height() * unitsPerPixelY(scaleMode_);
}

void Canvas::setScaleMode(int mode)
{
    // The range check also protects unitsPerPixelX, whose default branch calls itself with
    // scaleMode_ and would not end on a mode it does not list.
    if (mode < vbUser || mode > vbHimetric)
        runtime::raise(runtime::err::InvalidPropertyValue);
    // Changing to vbUser alters the mode alone: origin, extent and current position keep their
    // numbers, and the extent left by the former mode now defines the unit.
    if (mode != vbUser) {
        // Positions keep their place on the surface in the new units.
        const QPointF current = toPixels(currentX_, currentY_);
        // The position above had to be taken in pixels under the old mode and origin, before these
        // change. At 96 dpi a CurrentX of 1500 twips is pixel 100, and after a change to vbPixels
        // it reads 100.
        scaleMode_ = mode;
        scaleLeft_ = scaleTop_ = 0;
        updateStandardScale();
        const QPointF moved = fromPixels(current);
        currentX_ = moved.x();
        currentY_ = moved.y();
    }
    scaleMode_ = mode;
}

void Canvas::Scale(double x1, double y1, double x2, double y2)
{
    record(QStringLiteral("Scale %1,%2,%3,%4").arg(num(x1), num(y1), num(x2), num(y2)));
    // The second corner may lie above or left of the first. Scale 0,100,100,0 gives a height of
    // -100, so on a surface 200 pixels high y = 100 is the top edge and y = 0 comes to (0 - 100) /
    // -0.5 = 200, the bottom. CurrentX and CurrentY keep their numbers and so may now name another
    // place.
    scaleMode_ = vbUser;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

void Canvas::Scale()
{
    record(QStringLiteral("Scale"));
    // Going through setScaleMode resets the origin to 0 and converts the current position, which
    // the form with corners does not do.
    setScaleMode(vbTwips);
}

void Canvas::setScaleLeft(double value)
{
    // Setting one edge turns a standard scale into a user scale but leaves its extent as it was,
    // so the units keep their size and only the origin moves.
    scaleMode_ = vbUser;
    scaleLeft_ = value;
}

void Canvas::setScaleTop(double value)
{
    scaleMode_ = vbUser;
    scaleTop_ = value;
}

void Canvas::setScaleWidth(double value)
{
    // A zero extent would make the units per pixel 0, and toPixels divides by them. A negative
    // extent is accepted and turns the axis round.
    if (value == 0)
        runtime::raise(runtime::err::InvalidPropertyValue);
    scaleMode_ = vbUser;
    scaleWidth_ = value;
}

void Canvas::setScaleHeight(double value)
{
    if (value == 0)
        runtime::raise(runtime::err::InvalidPropertyValue);
    scaleMode_ = vbUser;
    scaleHeight_ = value;
}

double Canvas::ScaleX(double width, int fromScale, int toScale) const
{
    // Converts a length by way of pixels, with no origin involved: 1440 twips at 96 dpi are 96
    // pixels, which are 1 inch.
    return width / unitsPerPixelX(fromScale) * unitsPerPixelX(toScale);
}

double Canvas::ScaleY(double height, int fromScale, int toScale) const
{
    return height / unitsPerPixelY(fromScale) * unitsPerPixelY(toScale);
}

QPointF Canvas::toPixels(double x, double y) const
{
    // The result keeps its fraction; each caller rounds for itself, so that fromPixels can give
    // back the same position.
    return QPointF((x - scaleLeft_) / unitsPerPixelX(scaleMode_),
                   (y - scaleTop_) / unitsPerPixelY(scaleMode_));
}

QPointF Canvas::fromPixels(QPointF pixels) const
{
    return QPointF(scaleLeft_ + pixels.x() * unitsPerPixelX(scaleMode_),
                   scaleTop_ + pixels.y() * unitsPerPixelY(scaleMode_));
}

double Canvas::pixelsX(double width) const
{
    // For lengths, so the origin stays out. The sign follows the scale: on an axis that runs
    // backwards a positive length becomes negative, which is why Circle takes the absolute value
    // and blit handles negative sizes.
    return width / unitsPerPixelX(scaleMode_);
}

double Canvas::pixelsY(double height) const
{
    return height / unitsPerPixelY(scaleMode_);
}

// --- drawing state ---------------------------------------------------------------

void Canvas::setBackColor(long color)
{
    backColor_ = color;
}

void Canvas::setDrawWidth(int width)
{
    if (width < 1)
        runtime::raise(runtime::err::InvalidPropertyValue);
    drawWidth_ = width;
}

void Canvas::setDrawMode(int mode)
{
    // rop2 uses the mode less one as a table of four bits, so the modes must stay within 1 to 16.
    if (mode < vbBlackness || mode > vbWhiteness)
        runtime::raise(runtime::err::InvalidPropertyValue);
    drawMode_ = mode;
}

void Canvas::applyPen(QPainter &painter, long color) const
{
    if (drawStyle_ == vbInvisible) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QPen pen(toQColor(color));
    pen.setWidth(drawWidth_);
    // A wide pen is drawn solid whatever its dash style. Dash lengths count in pen widths for
    // QPen, so at a width of 1 the patterns above are in pixels.
    if (drawWidth_ > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else if (drawStyle_ >= vbDash && drawStyle_ <= vbDashDotDot) {
        // Styled lines exist only one pixel wide, as on the platform.
        pen.setDashPattern(dashPattern(drawStyle_));
    }
    painter.setPen(pen);
}

void Canvas::applyFill(QPainter &painter) const
{
    // With no brush only the outline of a shape is drawn, and the background settings below do not
    // matter.
    if (fillStyle_ == vbFSTransparent) {
        painter.setBrush(Qt::NoBrush);
        return;
    }
    painter.setBrush(QBrush(toQColor(fillColor_), hatchStyle(fillStyle_)));
    // The gaps of a hatch show BackColor only when text is drawn opaque too.
    painter.setBackgroundMode(fontTransparent_ ? Qt::TransparentMode : Qt::OpaqueMode);
    painter.setBackground(toQColor(backColor_));
}

// --- raster operations -------------------------------------------------------------

unsigned int Canvas::rop2(int drawMode, unsigned int pen, unsigned int dst)
{
    // The 4-bit truth table of a binary raster operation is its number less
    // one; bit (P*2 + D) gives the result for pen bit P and destination bit D.
    const unsigned int table = unsigned(drawMode - 1);
    // For vbXorPen, mode 7, the table is 6, binary 0110: the second and third lines apply and
    // together give pen XOR destination. A pen byte of FF over 0F gives F0. The complements also
    // turn the alpha bits, so the last line replaces these with full opacity.
    unsigned int result = 0;
    if (table & 1) result |= ~pen & ~dst;
    if (table & 2) result |= ~pen & dst;
    if (table & 4) result |= pen & ~dst;
    if (table & 8) result |= pen & dst;
    return 0xFF000000u | (result & 0xFFFFFFu);
}

unsigned int Canvas::rop3(long rop, unsigned int pattern, unsigned int src, unsigned int dst)
{
    // The third byte of a ternary raster operation is its truth table; bit
    // (P*4 + S*2 + D) gives the result for pattern, source and destination bits.
    const unsigned int table = unsigned(rop >> 16) & 0xFF;
    // Each set bit of the table adds the pixel bits where pattern, source and destination have
    // that combination. For vbSrcAnd the table byte is 88 hex, bits 3 and 7: both need source and
    // destination set, one with the pattern clear and one with it set, which leaves source AND
    // destination.
    unsigned int result = 0;
    for (unsigned int index = 0; index < 8; ++index) {
        if (!(table & (1u << index)))
            continue;
        const unsigned int p = (index & 4) ? pattern : ~pattern;
        const unsigned int s = (index & 2) ? src : ~src;
        const unsigned int d = (index & 1) ? dst : ~dst;
        result |= p & s & d;
    }
    return 0xFF000000u | (result & 0xFFFFFFu);
}

void Canvas::paintWithMode(const std::function<void(QPainter &)> &paint)
{
    // Runs paint at most once in a call, which the callers rely on because their painting code
    // also notes filled areas. With vbNop it does not run, so nothing is drawn or noted, though
    // the caller still records the call and moves the current position. A surface without a pixel
    // image draws the remaining modes as a plain copy, since there is no destination to combine
    // with.
    QImage *target = pixels();
    if (drawMode_ == vbNop)
        return;
    if (drawMode_ == vbCopyPen || !target) {
        QPainter *painter = beginPaint();
        if (!painter)
            return;
        // The pen, brush and background that paint sets must not stay behind on the painter.
        painter->save();
        paint(*painter);
        painter->restore();
        endPaint(painter);
        return;
    }
    // QPainter's composition modes do not match the raster operations on
    // every colour, so the shape is drawn into a mask and combined here.
    QImage mask(target->size(), QImage::Format_ARGB32_Premultiplied);
    // Transparent marks what the shape leaves untouched. The painter is in a block of its own so
    // that painting on the mask has ended before its lines are read.
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        paint(painter);
    }
    for (int y = 0; y < target->height(); ++y) {
        const QRgb *maskLine = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        QRgb *line = reinterpret_cast<QRgb *>(target->scanLine(y));
        for (int x = 0; x < target->width(); ++x) {
            // Alpha tells only whether the shape touched the pixel; the colour comes from the
            // mask. Testing the colour instead would lose shapes drawn in black. The row pointers
            // need a target of 32 bits a pixel.
            if (qAlpha(maskLine[x]))
                line[x] = rop2(drawMode_, maskLine[x], line[x]);
        }
    }
}

// --- graphics methods ------------------------------------------------------------

void Canvas::Cls()
{
    record(QStringLiteral("Cls"));
    clearTarget();
    clearPrinted();
    // The texts held for a cleared picture go with it (a printer page is
    // not cleared and keeps them); the hold goes on for the next ones. A
    // display's picture with a size has pixels: they are not asked for,
    // since a cleared picture needs no image until it is drawn on.
    if (deviceCaps(TECHNOLOGY) == DT_RASDISPLAY && !sizePixels().isEmpty())
        held_.clear();
    // Home is the corner of the scale and not 0,0: after Scale 10,20,110,120 the next text starts
    // at 10,20.
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
    drawn();
}

void Canvas::Print(const QString &text, PrintEnd end)
{
    // The pair comes first in the pattern so that a carriage return with its line feed counts as
    // one break and not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text.split(lineBreak);
    record(QStringLiteral("Print ") + text
           + (end == PrintEnd::Semicolon ? QStringLiteral(";")
              : end == PrintEnd::Comma   ? QStringLiteral(",")
                                         : QString()));
    // The parts before the last end their line; the last one does so only with PrintEnd::NewLine.
    // "a", a break and "b" with a semicolon leave the position after "b" on the second line. An
    // empty text still gives one part, so it can end a line.
    for (int i = 0; i < lines.size(); ++i)
        printLine(lines[i], i + 1 < lines.size() || end == PrintEnd::NewLine);
    if (end == PrintEnd::Comma) {
        // A comma moves to the start of the next zone, even from the exact start of one. With an
        // average width of 6 pixels a zone is 84: from 100 the position goes to 168, and from 84
        // to 168 as well. The 1e-9 lets a position that rounding left just short of a zone's start
        // count as on it.
        const double column = QFontMetricsF(drawnFont(), metricsDevice()).averageCharWidth();
        const double zone = PrintZoneColumns * column * unitsPerPixelX(scaleMode_);
        if (zone != 0)
            currentX_ = scaleLeft_ + (std::floor((currentX_ - scaleLeft_) / zone + 1e-9) + 1) * zone;
        // The record pads by characters instead of widths: 5 characters are filled up to 14, and
        // 14 up to 28.
        const int padded = (pendingLine_.size() / PrintZoneColumns + 1) * PrintZoneColumns;
        pendingLine_ = pendingLine_.leftJustified(padded);
    }
    drawn();
}

void Canvas::printLine(const QString &text, bool endLine)
{
    if (!text.isEmpty()) {
        const QPointF at = toPixels(currentX_, currentY_);
        // The width is measured once, for CurrentX and for the background
        // of an opaque text: each measure shapes the text anew.
        const QFont drawn = drawnFont();
        QPaintDevice *device = metricsDevice();
        const QFontMetricsF metrics(drawn, device);
        const double width = metrics.horizontalAdvance(text);
        // Room is made down to the lower edge of the text, in pixels, before the text is held or
        // painted.
        makeRoom(at.y() + metrics.height());
        // Font, colours and place are fixed now, so a text held back is later painted as it was
        // printed, whatever the properties have become. The place is rounded to whole pixels, but
        // CurrentX below advances by the exact width, so rounding does not add up along a line.
        const HeldText placed{QPointF(std::round(at.x()), std::round(at.y())), drawn, foreColor_, backColor_,
                              fontTransparent_, text, width, device->logicalDpiY()};
        if (holding_)
            held_.push_back(placed);
        else
            paintText(placed);
        // The start of the text is noted, so this comes before CurrentX moves on. Filling the
        // three places in one arg call keeps a "%1" inside the printed text from being replaced.
        printedPlaces_ << QStringLiteral("%1 %2 %3").arg(num(currentX_), num(currentY_), text);
        currentX_ += width * unitsPerPixelX(scaleMode_);
        pendingLine_ += text;
    }
    if (endLine) {
        currentX_ = scaleLeft_;
        // Where the scale runs upwards TextHeight is negative, so adding it still moves down the
        // surface.
        currentY_ += TextHeight(QStringLiteral("A"));
        printedLines_ << pendingLine_;
        pendingLine_.clear();
    }
}

QFont Canvas::drawnFont() const
{
    QFont plain = font_;
    plain.setStyleStrategy(QFont::NoAntialias);
    // A font sized in pixels has a point size of -1 and is left unscaled. Measuring and drawing
    // both take their font from here; otherwise the widths would not fit the text.
    if (textScale_ != 1.0 && plain.pointSizeF() > 0)
        plain.setPointSizeF(plain.pointSizeF() * textScale_);
    return plain;
}

void Canvas::paintText(const HeldText &text)
{
    QPainter *painter = beginPaint();
    if (!painter)
        return;
    // A text that found no painter is neither drawn nor noted, since the method has already
    // returned.
    painter->save();
    // Text is drawn without smoothing, in the pure ForeColor.
    painter->setFont(text.font);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    // Fonts are loaded at the resolution of the device: a width measured at
    // another one is measured again.
    const QFontMetricsF metrics(text.font, painter->device());
    if (!text.transparent) {
        const double width = painter->device()->logicalDpiY() == text.measuredDpi
                                 ? text.width
                                 : metrics.horizontalAdvance(text.text);
        painter->fillRect(QRectF(text.topLeft, QSizeF(width, metrics.height())), toQColor(text.backColor));
    }
    painter->setPen(toQColor(text.foreColor));
    // drawText places the baseline, while the stored point is the top left corner, so the ascent
    // is added.
    painter->drawText(text.topLeft + QPointF(0, metrics.ascent()), text.text);
    painter->restore();
    endPaint(painter);
    noteText(text, metrics);
}

void Canvas::noteText(const HeldText &text, const QFontMetricsF &metrics)
{
    // Blanks pad fields and move a text along; the box is the one of what
    // shows.
    const QString shown = text.text.trimmed();
    if (shown.isEmpty())
        return;
    // The width of the leading blanks moves the box to the first visible character: for two blanks
    // and "12" the box starts two blanks in and is as wide as "12".
    const double lead = metrics.horizontalAdvance(text.text.left(text.text.indexOf(shown)));
    const QRectF box(text.topLeft + QPointF(lead, 0), QSizeF(metrics.horizontalAdvance(shown), metrics.height()));
    painted_.push_back({shown, box, QPolygonF()});
}

void Canvas::noteFill(const QPolygonF &area)
{
    // The empty text is what marks an entry as a fill for paintedRecord; noteText does not add an
    // entry with an empty text.
    painted_.push_back({QString(), area.boundingRect(), area});
}

QStringList Canvas::paintedRecord() const
{
    QStringList lines;
    for (const Painted &p : painted_) {
        if (!p.text.isEmpty()) {
            lines << QStringLiteral("text %1 %2 %3 %4 %5")
                         .arg(num(p.box.left()), num(p.box.top()), num(p.box.width()), num(p.box.height()), p.text);
            continue;
        }
        // The count of points comes first, then their pairs. A box made from a rectangle has 5,
        // because its polygon repeats the first corner to close itself.
        QString line = QStringLiteral("fill %1").arg(p.area.size());
        for (const QPointF &at : p.area)
            line += QStringLiteral(" %1 %2").arg(num(at.x()), num(at.y()));
        lines << line;
    }
    return lines;
}

void Canvas::releaseTexts()
{
    // Holding ends first, and the list is emptied by the swap before painting starts. The texts
    // are painted in the order printed, over whatever shapes were drawn meanwhile.
    holding_ = false;
    std::vector<HeldText> texts;
    texts.swap(held_);
    for (const HeldText &text : texts)
        paintText(text);
    if (!texts.empty())
        drawn();
}

void Canvas::discardHeldTexts()
{
    // The texts are dropped unpainted, yet the lines and places noted for them when they were
    // printed stay in the records.
    holding_ = false;
    held_.clear();
}

QStringList Canvas::printedTexts() const
{
    QStringList texts = printedLines_;
    // A line still open after a semicolon or comma is listed as it stands, without being ended.
    if (!pendingLine_.isEmpty())
        texts << pendingLine_;
    return texts;
}

double Canvas::TextWidth(const QString &text) const
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QFontMetricsF metrics(drawnFont(), metricsDevice());
    // The widest line counts, not the sum, and the result is in units of the current scale.
    double widest = 0;
    for (const QString &line : text.split(lineBreak))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest * unitsPerPixelX(scaleMode_);
}

double Canvas::TextHeight(const QString &text) const
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QFontMetricsF metrics(drawnFont(), metricsDevice());
    const int lines = int(text.split(lineBreak).size());
    // Each line is rounded up to whole pixels, so lines of 12.4 pixels step by 13. An empty text
    // counts as one line, and a break at the end adds one.
    return lines * std::ceil(metrics.height()) * unitsPerPixelY(scaleMode_);
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<long> color, Box box)
{
    Line(LinePoint{x1, y1, false}, LinePoint{x2, y2, false}, color, box);
}

void Canvas::LineTo(LinePoint to, std::optional<long> color, Box box)
{
    // A start of step 0,0 is the current position itself.
    Line(LinePoint{0, 0, true}, to, color, box);
}

void Canvas::Line(LinePoint from, LinePoint to, std::optional<long> color, Box box)
{
    // A stepped start counts from the current position, but a stepped end counts from the start.
    // From 100,100 a start of step 10,10 and an end of step 5,0 give a line from 110,110 to
    // 115,110.
    const double x1 = from.step ? currentX_ + from.x : from.x;
    const double y1 = from.step ? currentY_ + from.y : from.y;
    const double x2 = to.step ? x1 + to.x : to.x;
    const double y2 = to.step ? y1 + to.y : to.y;
    const long penColor = color.value_or(foreColor_);
    record(QStringLiteral("Line %1,%2,%3,%4,%5%6")
               .arg(num(x1), num(y1), num(x2), num(y2), QString::number(penColor),
                    box == Box::B ? QStringLiteral(",B") : box == Box::BF ? QStringLiteral(",BF") : QString()));
    const QPointF a = toPixels(x1, y1);
    const QPointF b = toPixels(x2, y2);
    const QPoint p1(qRound(a.x()), qRound(a.y()));
    const QPoint p2(qRound(b.x()), qRound(b.y()));
    // Both corners belong to the box whichever way it is drawn: QRect's
    // normalized() leaves a box of corners one pixel apart upwards empty.
    const QRect corners(QPoint(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y())),
                        QPoint(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y())));
    paintWithMode([&](QPainter &painter) {
        if (box == Box::None) {
            applyPen(painter, penColor);
            painter.drawLine(p1, p2);
        } else if (box == Box::BF) {
            // A filled box takes the line colour and ignores FillColor, FillStyle and DrawStyle.
            painter.fillRect(corners, toQColor(penColor));
            noteFill(QPolygonF(QRectF(corners.left(), corners.top(), corners.width(), corners.height())));
        } else {
            applyPen(painter, penColor);
            applyFill(painter);
            // drawRect with a one-pixel pen covers one pixel more than the given size each way.
            // Corners 2,2 and 5,4 span 4 by 3 pixels, so the outline is 3 by 2.
            QRectF outline(corners.left(), corners.top(), corners.width() - 1, corners.height() - 1);
            if (drawStyle_ == vbInsideSolid && drawWidth_ > 1) {
                // A pen lies half on each side of its path, so moving the outline in by half the
                // width keeps the whole line within the corners: 2 pixels for a width of 4.
                const double inset = drawWidth_ / 2.0;
                outline.adjust(inset, inset, -inset, -inset);
            }
            painter.drawRect(outline);
            if (fillStyle_ != vbFSTransparent)
                noteFill(QPolygonF(outline));
        }
    });
    // The position moves to the exact end, not the rounded pixel, and does so even when the draw
    // mode or the pen left nothing visible.
    currentX_ = x2;
    currentY_ = y2;
    drawn();
}

void Canvas::PSet(double x, double y, std::optional<long> color, bool step)
{
    if (step) {
        x += currentX_;
        y += currentY_;
    }
    const long penColor = color.value_or(foreColor_);
    record(QStringLiteral("PSet %1,%2,%3").arg(num(x), num(y), QString::number(penColor)));
    const QPointF at = toPixels(x, y);
    const QPoint pixel(qRound(at.x()), qRound(at.y()));
    paintWithMode([&](QPainter &painter) {
        if (drawWidth_ <= 1) {
            painter.fillRect(QRect(pixel, QSize(1, 1)), toQColor(penColor));
            return;
        }
        // A disc as many pixels across as the draw width, made of the
        // pixels whose centres it holds, row by row: the painter's own
        // ellipse, filled by pixel centres, loses a row or a column (a dot
        // of width 2 was one pixel).
        const int w = drawWidth_;
        // An odd width is centred on the pixel; an even one reaches one pixel further right and
        // down. Width 3 starts one pixel before it, width 2 at the pixel itself.
        const QPoint corner = pixel - QPoint((w - 1) / 2, (w - 1) / 2);
        const double centre = w / 2.0, radius2 = centre * centre;
        for (int row = 0; row < w; ++row) {
            const double dy = row + 0.5 - centre;
            // These starting values mean an empty row. A row of a disc has no gaps, so its first
            // and last pixel describe it. At width 4 the top row holds columns 1 and 2 (1.5² +
            // 0.5² = 2.5, within 4) but not 0 (4.5), and the next row holds all four.
            int first = w, last = -1;
            for (int column = 0; column < w; ++column) {
                const double dx = column + 0.5 - centre;
                if (dx * dx + dy * dy <= radius2) {
                    first = std::min(first, column);
                    last = column;
                }
            }
            if (last >= first)
                painter.fillRect(QRect(corner + QPoint(first, row), QSize(last - first + 1, 1)), toQColor(penColor));
        }
    });
    currentX_ = x;
    currentY_ = y;
    drawn();
}

void Canvas::Circle(double x, double y, double radius, std::optional<long> color,
                    std::optional<double> start, std::optional<double> end,
                    std::optional<double> aspect, bool step)
{
    if (step) {
        x += currentX_;
        y += currentY_;
    }
    const long penColor = color.value_or(foreColor_);
    const double ratio = aspect.value_or(1.0);
    record(QStringLiteral("Circle %1,%2,%3,%4,%5,%6,%7")
               .arg(num(x), num(y), num(radius), QString::number(penColor),
                    start ? num(*start) : QString(), end ? num(*end) : QString(),
                    aspect ? num(*aspect) : QString()));
    const QPointF centre = toPixels(x, y);
    // The radius is measured in horizontal units. With 100 pixels an aspect of 0.5 gives 100
    // across and 50 down from the centre; an aspect of 2 gives 50 across and 100 down. The sign of
    // the aspect is ignored.
    double rx = std::abs(pixelsX(radius));
    double ry = rx * std::abs(ratio);
    if (std::abs(ratio) > 1) {
        // With a tall aspect the radius is the vertical one.
        ry = rx;
        rx = ry / std::abs(ratio);
    }
    if (drawStyle_ == vbInsideSolid && drawWidth_ > 1) {
        // The ellipse shrinks by half the pen so that the line stays inside the radius; a pen
        // wider than the circle stops at 0 and does not turn the bounds inside out.
        rx = std::max(0.0, rx - drawWidth_ / 2.0);
        ry = std::max(0.0, ry - drawWidth_ / 2.0);
    }
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    paintWithMode([&](QPainter &painter) {
        applyPen(painter, penColor);
        if (!start && !end) {
            applyFill(painter);
            painter.drawEllipse(bounds);
            return;
        }
        // The sign of an angle only asks for a radius line, so the arc itself uses the absolute
        // value. A missing start is 0 and a missing end a full turn.
        const double from = std::abs(start.value_or(0.0));
        double to = std::abs(end.value_or(2 * M_PI));
        // The arc runs anticlockwise from start to end, past 0 if need be: from 3*pi/2 to pi/2 the
        // end becomes 5*pi/2 and the span pi, or 2880 sixteenths.
        if (to <= from)
            to += 2 * M_PI;
        const int startAngle = qRound(degrees16(from));
        const int span = qRound(degrees16(to - from));
        // Minus zero is not below 0, so an angle of 0 cannot ask for its radius this way.
        const bool pieStart = start && *start < 0;
        const bool pieEnd = end && *end < 0;
        // Only two radii close the shape, so only a pie is filled; an arc, even with one radius,
        // has no inside.
        if (pieStart && pieEnd) {
            applyFill(painter);
            painter.drawPie(bounds, startAngle, span);
            return;
        }
        painter.drawArc(bounds, startAngle, span);
        // A single negative angle draws only its own radius.
        const auto radiusTo = [&](double angle) {
            // The sine is subtracted because pixel rows count downwards while the angles run
            // anticlockwise.
            painter.drawLine(centre, centre + QPointF(rx * std::cos(angle), -ry * std::sin(angle)));
        };
        if (pieStart)
            radiusTo(from);
        if (pieEnd)
            radiusTo(to);
    });
    currentX_ = x;
    currentY_ = y;
    drawn();
}

long Canvas::Point(double x, double y) const
{
    // pixels() is not const, hence the cast. Without an image, or for a point outside it, the
    // answer is -1.
    QImage *target = const_cast<Canvas *>(this)->pixels();
    if (!target)
        return -1;
    const QPointF at = toPixels(x, y);
    // floor keeps points left of the surface outside: -1.2 gives -1, where cutting off the
    // fraction of -0.7 would give 0, a pixel on the edge.
    const int px = int(std::floor(at.x() + 0.5));
    const int py = int(std::floor(at.y() + 0.5));
    if (px < 0 || py < 0 || px >= target->width() || py >= target->height())
        return -1;
    return fromPixel(target->pixel(px, py));
}

void Canvas::PaintPicture(const Picture &picture, double x1, double y1,
                          std::optional<double> width1, std::optional<double> height1,
                          std::optional<double> x2, std::optional<double> y2,
                          std::optional<double> width2, std::optional<double> height2,
                          long opcode)
{
    if (picture.isNull())
        runtime::raise(runtime::err::InvalidPicture);
    const QImage &source = picture.image();
    // The full size is put into scale units so that given and missing sizes take the same way back
    // to pixels. On a reversed axis the two negative factors cancel, so a missing size does not
    // mirror the picture.
    const double fullWidth = source.width() * unitsPerPixelX(scaleMode_);
    const double fullHeight = source.height() * unitsPerPixelY(scaleMode_);
    const double w1 = width1.value_or(fullWidth);
    const double h1 = height1.value_or(fullHeight);
    record(QStringLiteral("PaintPicture %1,%2,%3,%4").arg(num(x1), num(y1), num(w1), num(h1)));
    const QPointF destination = toPixels(x1, y1);
    // The source offset counts from the picture's own corner, so it is converted as a length,
    // without the origin of the scale.
    const QPointF sourceAt = QPointF(pixelsX(x2.value_or(0)), pixelsY(y2.value_or(0)));
    const QRectF sourceRect(sourceAt, QSizeF(pixelsX(width2.value_or(fullWidth)),
                                             pixelsY(height2.value_or(fullHeight))));
    const QRectF destRect(destination, QSizeF(pixelsX(w1), pixelsY(h1)));
    blit(destRect.toRect(), source, sourceRect.toRect(), opcode);
    drawn();
}

void Canvas::blit(const QRect &destination, const QImage &source, const QRect &sourceRect, long rop)
{
    // A negative width or height mirrors the copy, as StretchBlt does.
    const QRect from = sourceRect.normalized();
    QImage piece = source.copy(from);
    // Only differing signs mirror: negative on both sides means two reversals, which cancel.
    const bool mirrorX = (destination.width() < 0) != (sourceRect.width() < 0);
    const bool mirrorY = (destination.height() < 0) != (sourceRect.height() < 0);
    if (mirrorX || mirrorY)
        piece = piece.mirrored(mirrorX, mirrorY);
    // A negative size extends left or up from the given corner: left 100 with width -40 covers 60
    // to 99.
    const QRect to = QRect(QPoint(std::min(destination.left(), destination.left() + destination.width()),
                                  std::min(destination.top(), destination.top() + destination.height())),
                           QSize(std::abs(destination.width()), std::abs(destination.height())));
    if (to.isEmpty() || piece.isNull())
        return;
    QImage *target = pixels();
    // The opcode alone decides how the picture combines; DrawMode plays no part. A surface without
    // pixels draws a plain copy whatever the opcode.
    if (rop == vbSrcCopy || !target) {
        QPainter *painter = beginPaint();
        if (!painter)
            return;
        painter->drawImage(to, piece);
        endPaint(painter);
        return;
    }
    const QImage scaled = piece.scaled(to.size()).convertToFormat(QImage::Format_RGB32);
    // The pattern of the operation is FillColor as a solid colour; FillStyle is not consulted.
    const unsigned int pattern = toPixel(fillColor_);
    // Clipping keeps the row and column indices inside the target; the scaled picture is then read
    // relative to the unclipped corner, so a picture hanging over the left edge shows its right
    // part.
    const QRect clipped = to.intersected(target->rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const QRgb *sourceLine = reinterpret_cast<const QRgb *>(scaled.constScanLine(y - to.top()));
        QRgb *line = reinterpret_cast<QRgb *>(target->scanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            line[x] = rop3(rop, pattern, sourceLine[x - to.left()], line[x]);
    }
}

void Canvas::Polyline(const QPointF *points, int count, std::optional<long> color)
{
    if (count < 1)
        return;
    const long penColor = color.value_or(foreColor_);
    record(QStringLiteral("Polyline %1,%2").arg(count).arg(penColor));
    const double left = scaleLeft_, top = scaleTop_;
    // The factors are worked out once for the whole run of points instead of through toPixels for
    // each, which would ask for the resolution or surface size every time.
    const double perX = 1.0 / unitsPerPixelX(scaleMode_);
    const double perY = 1.0 / unitsPerPixelY(scaleMode_);
    std::vector<QPoint> device(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        device[size_t(i)] = QPoint(qRound((points[i].x() - left) * perX), qRound((points[i].y() - top) * perY));
    paintWithMode([&](QPainter &painter) {
        applyPen(painter, penColor);
        painter.drawPolyline(device.data(), count);
    });
    // The last point is kept in scale units as given, so the next step starts without the rounding
    // of the pixels.
    currentX_ = points[count - 1].x();
    currentY_ = points[count - 1].y();
    drawn();
}

void Canvas::PolylinePixels(const QPoint *pixels, int count, long color, QPointF last)
{
    if (count < 1)
        return;
    record(QStringLiteral("Polyline %1,%2").arg(count).arg(color));
    // Each segment as its own line, so that every segment has the pixels
    // Line gives it (a polyline's joins may differ by a pixel).
    static thread_local std::vector<QLine> segments;
    // The buffer keeps its memory from call to call, one for each thread, so the segments of the
    // previous call must be cleared.
    segments.clear();
    for (int i = 1; i < count; ++i)
        segments.emplace_back(pixels[i - 1], pixels[i]);
    paintWithMode([&](QPainter &painter) {
        applyPen(painter, color);
        // A single point makes no segment and would otherwise draw nothing.
        if (count == 1)
            painter.drawPoint(pixels[0]);
        else
            painter.drawLines(segments.data(), int(segments.size()));
    });
    // The caller gives the end in scale units, since the pixels have lost its fraction.
    currentX_ = last.x();
    currentY_ = last.y();
    drawn();
}

void Canvas::PSetPixels(const QPoint *pixels, int count, long color, QPointF last)
{
    if (count < 1)
        return;
    record(QStringLiteral("PSets %1,%2").arg(count).arg(color));
    const QColor colour = toQColor(color);
    paintWithMode([&](QPainter &painter) {
        // Each point is one pixel whatever DrawWidth is, unlike PSet, and the whole batch goes
        // through one paintWithMode call and one record entry.
        for (int i = 0; i < count; ++i)
            painter.fillRect(QRect(pixels[i], QSize(1, 1)), colour);
    });
    currentX_ = last.x();
    currentY_ = last.y();
    drawn();
}

void Canvas::Polygon(const QPointF *points, int count, bool winding)
{
    if (count < 2)
        return;
    record(QStringLiteral("Polygon %1,%2,%3").arg(count).arg(foreColor_).arg(fillColor_));
    QPolygon device(count);
    for (int i = 0; i < count; ++i) {
        const QPointF at = toPixels(points[i].x(), points[i].y());
        device[i] = QPoint(qRound(at.x()), qRound(at.y()));
    }
    paintWithMode([&](QPainter &painter) {
        applyPen(painter, foreColor_);
        applyFill(painter);
        // The rule matters where the outline crosses itself: in a five-pointed star drawn in one
        // stroke, winding fills the middle and odd-even leaves it open.
        painter.drawPolygon(device, winding ? Qt::WindingFill : Qt::OddEvenFill);
        if (painter.brush().style() != Qt::NoBrush)
            noteFill(QPolygonF(device));
    });
    // The current position stays where it was, unlike after Polyline.
    drawn();
}

long Canvas::standardCaps(int index, QSize resolution, int technology) const
{
    // The caller supplies the resolution and the technology, while the sizes in millimetres follow
    // from this canvas's own dpi: 1920 pixels at 96 dpi are 508 mm.
    const double dpi = dpiX();
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return technology;
    case HORZSIZE: return std::lround(resolution.width() * 25.4 / dpi);
    case VERTSIZE: return std::lround(resolution.height() * 25.4 / dpiY());
    case HORZRES: return resolution.width();
    case VERTRES: return resolution.height();
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMBRUSHES: case NUMPENS: case NUMCOLORS: return -1;
    case CURVECAPS: case POLYGONALCAPS: return 255;
    case LINECAPS: return 254;
    case TEXTCAPS: return 0x7E07;
    case CLIPCAPS: return 1;
    case ASPECTX: case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX: return std::lround(dpi);
    case LOGPIXELSY: return std::lround(dpiY());
    case NUMRESERVED: return 20;
    case COLORRES: return 24;
    // An index not listed answers 0 instead of raising an error.
    default: return 0;
    }
}

} // namespace gdi
