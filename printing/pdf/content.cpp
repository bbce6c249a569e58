// The page content: line style, width and paint mode, the three colours,
// the font, lines, rectangles, ellipses, polygons, text and the watermark.
// Every operation appends its operator lines to the page buffer; most frame
// them with a pair of marker comments naming the kind of object.
#include "printing/pdf/lunokpdf.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "printing/pdf/pdftext.h"

#include <cmath>

namespace printing {

namespace {

// The distance of a curve's control points from the ends of its quarter, as a part of the half
// axis. Four Bezier curves follow a circle closely at about 0.5523, and this value is 0.55. The
// operands are floating, since an integer 11 / 20 would be 0.
constexpr double kappa = 11.0 / 20.0;

// Option numbers are read as sets of decimal digits, so 12 and 21 both hold the options 1 and 2,
// and the order of the digits does not matter.
bool hasdigit(std::int32_t value, char digit)
{
    return QString::number(value).contains(QLatin1Char(digit));
}

// PDF colour components run from 0 to 1: 255 gives 1.000 and 192 gives 0.753.
QString component(int value)
{
    return QString::number(value / 255.0, 'f', 3);
}

// The suffix decides what the colour applies to: "rg" sets the fill colour, which also paints
// text, and "RG" the stroke colour.
QString coloroperator(const rgbrec &rgb, const char *suffix)
{
    return component(rgb.red) + QLatin1Char(' ') + component(rgb.green) + QLatin1Char(' ') + component(rgb.blue)
           + QLatin1Char(' ') + QLatin1String(suffix);
}

} // namespace

// A point in user units as the page has it: in points, from the bottom.
QString LunokPDF::point(double x, double y) const
{
    // User units count down from the top of the page, PDF points up from the bottom, so y is
    // subtracted from the page height of the current format. With centimetres on a page 841.89
    // points high, y = 10 is 283.46 points down and comes out at about 558.43.
    return pdfnum(x * unitscale, 2) + QLatin1Char(' ') + pdfnum(pageh[formatidx] - y * unitscale, 2);
}

QString LunokPDF::linewidthop() const
{
    return pdfnum(linewidth * unitscale, 2);
}

// The colour lines a closed shape writes before its path.
QString LunokPDF::paintcolours() const
{
    // The choice has to match paintop: "D" fills, so it needs the fill colour, "DB" fills and
    // strokes, so it needs both, and any other mode strokes.
    QString lines;
    if (drawmode == QLatin1String("D")) {
        appendline(lines, drawcolorop);
    } else if (drawmode == QLatin1String("DB")) {
        appendline(lines, drawcolorop);
        appendline(lines, linecolorop);
    } else {
        appendline(lines, linecolorop);
    }
    return lines;
}

// A rectangle's "re" closes its own path, so "f" is enough, while other shapes close with "h"
// first. "B" fills and strokes without closing, which is why the ellipse and the polygon lead
// their paths back to the starting point themselves. "s" closes and strokes.
QString LunokPDF::paintop(bool rectangle) const
{
    if (drawmode == QLatin1String("D"))
        return rectangle ? QStringLiteral("f") : QStringLiteral("h f");
    if (drawmode == QLatin1String("DB"))
        return QStringLiteral("B");
    return QStringLiteral("s");
}

// Writes nothing to the page: the pattern is kept in dashop, and each line or shape drawn later
// writes it before its path. The numbers in the brackets are lengths drawn and skipped in turn, so
// style 1 draws 16 points and skips 8, and an empty pair of brackets is a solid line.
void LunokPDF::PDFSetLineStyle(std::int32_t style)
{
    // The pattern is in points whatever the unit of the page: a dash of 16
    // user units would be 16 centimetres long in centimetres.
    const auto n = [](double length) { return QString::number(std::int32_t(runtime::Int(length))); };
    switch (style) {
    case 0:
        dashop = QStringLiteral("[] 0 d");
        return;
    case 1:
        dashop = QLatin1Char('[') + n(16) + QLatin1Char(' ') + n(8) + QStringLiteral(" ] 0 d");
        return;
    case 2:
        dashop = QLatin1Char('[') + n(8) + QLatin1Char(' ') + n(7) + QLatin1Char(' ') + n(2) + QLatin1Char(' ') + n(7)
                 + QStringLiteral(" ] 0 d");
        return;
    case 3:
        // A dash followed by two dots: 8 drawn, 4 skipped, then twice 2 drawn and 4 skipped.
        dashop = QLatin1Char('[') + n(8) + QLatin1Char(' ') + n(4) + QLatin1Char(' ') + n(2) + QLatin1Char(' ') + n(4)
                 + QLatin1Char(' ') + n(2) + QLatin1Char(' ') + n(4) + QStringLiteral(" ] 0 d");
        return;
    default:
        report(QStringLiteral("Line Style"), QStringLiteral("Line style set incorrectly : "), style,
               QStringLiteral("Line style set to solid."));
        dashop = QStringLiteral("[] 0 d");
    }
}

void LunokPDF::PDFSetLineWidth(double width)
{
    linewidth = width;
}

// The mode is kept as the text that paintcolours and paintop compare: empty strokes the outline,
// "D" fills and "DB" does both. An unknown mode is reported and strokes.
void LunokPDF::PDFSetDrawMode(std::int32_t mode)
{
    const QString text = QString::number(mode);
    if (text == QLatin1String("0")) {
        drawmode.clear();
    } else if (text == QLatin1String("1")) {
        drawmode = QStringLiteral("D");
    } else if (text == QLatin1String("2")) {
        drawmode = QStringLiteral("DB");
    } else {
        report(QStringLiteral("Object Rectangle"), QStringLiteral("Draw Mode set incorrectly : "), mode,
               QStringLiteral("Draw mode set to normal"));
        drawmode.clear();
    }
}

rgbrec LunokPDF::htmltorgb(const QString &text)
{
    // Padding on the left and keeping the last six characters drops the "#" of a full colour and
    // fills up short digits: "#FFC0CB" gives 255, 192, 203, and a bare "F00" becomes "000F00",
    // which is green 15. In "#F00" the "#" stays among the six and is refused below.
    const QString digits = (QStringLiteral("000000") + text).right(6);
    // The digits are checked first because toInt, called here without a success flag, would
    // quietly turn a bad pair into 0.
    for (const QChar c : digits) {
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hex)
            runtime::raise(runtime::err::TypeMismatch);
    }
    rgbrec rgb;
    rgb.red = std::uint8_t(digits.mid(0, 2).toInt(nullptr, 16));
    rgb.green = std::uint8_t(digits.mid(2, 2).toInt(nullptr, 16));
    rgb.blue = std::uint8_t(digits.mid(4, 2).toInt(nullptr, 16));
    return rgb;
}

// The common part of the three colour setters. The kind of the colour selects its source: 1 the
// HTML text, 2 the colour number, 3 the separate components. The result goes to two places: op,
// the operator line written to the page, and stored, the copy the getter returns. After a reported
// error rgb keeps its initial value, and op and stored are still replaced.
void LunokPDF::setcolour(colorrec &colour, colorrec &stored, QString &op, const char *suffix, const QString &title,
                         const QString &first, const QString &second)
{
    rgbrec rgb;
    switch (colour.kind) {
    case 3:
        rgb = {colour.red, colour.green, colour.blue};
        break;
    case 1:
        if (!colour.html.startsWith(u'#'))
            reportas(title, first, colour.html, second);
        else
            rgb = htmltorgb(colour.html);
        break;
    case 2:
        rgb = splitcolor(colour.colornum);
        break;
    default:
        box_(QStringLiteral("erreur de paramêtre couleur"), pdfversion, 0);
    }
    op = coloroperator(rgb, suffix);
    // The caller's own colour is changed here, which is why it comes by reference. It must happen
    // before the copy below, so that the getter returns the operator line too. An HTML colour
    // keeps its text and can be passed in again.
    if (colour.kind > 1)
        colour.html = op;
    stored = colour;
}

void LunokPDF::PDFSetTextColor(colorrec &colour)
{
    // Text is painted with the fill colour, hence "rg". The line is not written here: PDFTextOut
    // and cellline put it between "q" and "Q", so the fill colour of the shapes is restored after
    // each text.
    setcolour(colour, textcolor, textcolorop, "rg", QStringLiteral("Text Color ") + pdfversion,
              QStringLiteral("Invalid HTMl color set"), QStringLiteral("Set color to  black."));
}

colorrec LunokPDF::PDFGetTextColor() const
{
    return textcolor;
}

void LunokPDF::PDFSetLineColor(colorrec &colour)
{
    setcolour(colour, linecolor, linecolorop, "RG", QStringLiteral("Line Color - ") + pdfversion,
              QStringLiteral("Invalid line color set "), QStringLiteral("Setting line color to black."));
}

colorrec LunokPDF::PDFGetLineColor() const
{
    return linecolor;
}

void LunokPDF::PDFSetDrawColor(colorrec &colour)
{
    setcolour(colour, drawcolor, drawcolorop, "rg", QStringLiteral("Draw Color - ") + pdfversion,
              QStringLiteral("Invalid Draw Color set "), QStringLiteral("Using black."));
}

colorrec LunokPDF::PDFGetDrawColor() const
{
    // This is the colour last passed to PDFSetDrawColor. The operator in use can differ from it,
    // because fillasstroke replaces drawcolorop alone.
    return drawcolor;
}

// A horizontal or vertical line gives the fill colour the stroke colour.
void LunokPDF::fillasstroke()
{
    // Only the operator at the end changes, the numbers stay: "1.000 0.000 0.000 RG" ends in "rg",
    // and the initial "0 G" of PDFInit becomes "0 g". The two-letter form needs its own branch,
    // since cutting one letter from it would leave the "R".
    if (linecolorop.endsWith(QLatin1String("RG")))
        drawcolorop = linecolorop.left(linecolorop.size() - 2) + QStringLiteral("rg");
    else
        drawcolorop = linecolorop.left(linecolorop.size() - 1) + QStringLiteral("g");
}

void LunokPDF::PDFDrawLineHor(double x, double y, double w)
{
    // The change outlasts the line: a shape filled afterwards takes the line colour until
    // PDFSetDrawColor is called again.
    fillasstroke();
    appendline(pagebuf, QStringLiteral("%DEBUT_LNH/%"));
    appendline(pagebuf, dashop);
    appendline(pagebuf, point(x, y) + QStringLiteral(" m"));
    appendline(pagebuf, point(x + w, y) + QStringLiteral(" l"));
    appendline(pagebuf, linecolorop);
    appendline(pagebuf, linewidthop() + QStringLiteral(" w S"));
    appendline(pagebuf, QStringLiteral("%FIN_LNH/%"));
    curx = x + w;
    cury = y;
}

void LunokPDF::PDFDrawLineVer(double x, double y, double h)
{
    fillasstroke();
    appendline(pagebuf, QStringLiteral("%DEBUT_LNV/%"));
    appendline(pagebuf, dashop);
    appendline(pagebuf, point(x, y) + QStringLiteral(" m"));
    appendline(pagebuf, point(x, y + h) + QStringLiteral(" l"));
    appendline(pagebuf, linecolorop);
    appendline(pagebuf, linewidthop() + QStringLiteral(" w S"));
    appendline(pagebuf, QStringLiteral("%FIN_LNV/%"));
    curx = x;
    cury = y + h;
}

void LunokPDF::PDFDrawLine(double x1, double y1, double x2, double y2)
{
    appendline(pagebuf, QStringLiteral("%DEBUT_LN/%"));
    appendline(pagebuf, dashop);
    appendline(pagebuf, point(x1, y1) + QStringLiteral(" m"));
    appendline(pagebuf, point(x2, y2) + QStringLiteral(" l"));
    appendline(pagebuf, linecolorop);
    appendline(pagebuf, linewidthop() + QStringLiteral(" w S"));
    appendline(pagebuf, QStringLiteral("%FIN_LN/%"));
    // The cursor goes to the lower right corner of the box around the line, whichever way it was
    // drawn: from (5, 2) to (1, 7) it ends at (5, 7).
    curx = std::max(x1, x2);
    cury = std::max(y1, y2);
}

// Puts a link on a shape through linkobject and PDFLink. For both shape kinds PDFLink prints an
// empty text and records just the clickable rectangle. An empty link records nothing.
void LunokPDF::shapelink(const QString &link, const QString &kind, double x, double y)
{
    colorrec white;
    white.kind = 2;
    white.colornum = 0xFFFFFF;
    PDFSetTextColor(white);
    // Both members must be set before the call: PDFLink takes the size of the link from linkkind,
    // using the width of linktext for an ellipse and linkwidth for a rectangle.
    linktext = QStringLiteral("LINK");
    linkkind = kind;
    linkobject(link, kind, x, y);
}

void LunokPDF::PDFDrawRectangle(double x, double y, double w, double h, const QString &link)
{
    appendline(pagebuf, QStringLiteral("%DEBUT_RECT/%"));
    pagebuf += paintcolours();
    appendline(pagebuf, dashop);
    // The point is the upper left corner, so the height is negative to make the rectangle extend
    // down the page.
    appendline(pagebuf, point(x, y) + QLatin1Char(' ') + pdfnum(w * unitscale, 2) + QLatin1Char(' ')
                            + pdfnum(-h * unitscale, 2) + QStringLiteral(" re ") + paintop(true));
    appendline(pagebuf, linewidthop() + QStringLiteral(" w S"));
    // Must come before shapelink, because PDFLink reads it as the width of the link.
    linkwidth = runtime::CLng(w);
    shapelink(link, QStringLiteral("RECTANGLE"), runtime::Int(x + 5), runtime::Int(y + h / 2));
    appendline(pagebuf, QStringLiteral("%FIN_RECT/%"));
    // PDFLink clears the kind itself, but it does not run when the link is empty. A kind left
    // behind would make the next plain link be measured as a shape and print no text.
    linkkind.clear();
    // Set after the link, whose PDFTextOut moves the cursor as well.
    curx = x;
    cury = y + h;
}

void LunokPDF::PDFDrawEllipse(double x, double y, double w, double h, const QString &link)
{
    // A height of 0 asks for a circle of diameter w.
    if (h == 0)
        h = w;
    const double a = w / 2;
    const double b = h / 2;
    const double cx = x + a;
    const double cy = y + b;
    pagebuf += paintcolours();
    appendline(pagebuf, dashop);
    // The path starts at the leftmost point and runs over the top, the right and the bottom back
    // to it. Each curve begins where the one before ended, so their order is fixed.
    appendline(pagebuf, point(x, cy) + QStringLiteral(" m"));
    const auto curve = [this](double x1, double y1, double x2, double y2, double x3, double y3) {
        appendline(pagebuf, point(x1, y1) + QLatin1Char(' ') + point(x2, y2) + QLatin1Char(' ') + point(x3, y3)
                                + QStringLiteral(" c"));
    };
    // For x = 2, y = 1, w = 4, h = 2 the half axes are 2 and 1 and the centre is (4, 2). This
    // quarter runs from (2, 2) to the top at (4, 1) with the control points (2, 1.45) and (2.9,
    // 1).
    curve(x, cy - kappa * b, cx - kappa * a, y, cx, y);
    curve(cx + kappa * a, y, x + w, cy - kappa * b, x + w, cy);
    curve(x + w, cy + kappa * b, cx + kappa * a, y + h, cx, y + h);
    curve(cx - kappa * a, y + h, x, cy + kappa * b, x, cy);
    appendline(pagebuf, linewidthop() + QStringLiteral(" w ") + paintop(false));
    shapelink(link, QStringLiteral("ELLIPSE"), runtime::Int(x - a), runtime::Int(cy - kappa * b));
    linkkind.clear();
    curx = x;
    cury = cy;
}

void LunokPDF::PDFDrawPolygon(const std::vector<PdfPoint> &points)
{
    // The path below starts from the first point, so an empty list is raised as an error before
    // anything is written.
    if (points.empty())
        runtime::raise(runtime::err::SubscriptOutOfRange);
    pagebuf += paintcolours();
    appendline(pagebuf, QStringLiteral("%DEBUT_POLY/%"));
    appendline(pagebuf, dashop);
    appendline(pagebuf, point(points[0].x, points[0].y) + QStringLiteral(" m"));
    for (std::size_t i = 1; i < points.size(); ++i)
        appendline(pagebuf, point(points[i].x, points[i].y) + QStringLiteral(" l"));
    appendline(pagebuf, point(points[0].x, points[0].y) + QStringLiteral(" l"));
    appendline(pagebuf, linewidthop() + QStringLiteral(" w ") + paintop(false));
    appendline(pagebuf, QStringLiteral("%FIN_POLY/%"));
}

// The digits of style add up: 1 italic, 2 bold, 3 underline. Style 12 with font 2 gives
// "Times-BoldItalic", with font 0 "Helvetica-BoldOblique". The Times names differ from the others
// in the slanted and the plain form.
void LunokPDF::PDFSetFont(std::int32_t font, std::int16_t size, std::int32_t style)
{
    static const char *const bases[] = {"Helvetica", "Courier", "Times", "Symbol", "ZapfDingbats"};
    if (font < 0 || font > 4) {
        report(QStringLiteral("Font name"), QStringLiteral("Font name set incorrectly : "), font,
               QStringLiteral("Font set to Times New Roman."));
        italic = bold = false;
        fontname = QStringLiteral("Times-Roman");
        fontsize = size;
        return;
    }
    italic = hasdigit(style, '1');
    bold = hasdigit(style, '2');
    // Underlining is only switched on here. PDFTextOut and PDFCell switch it off when they are
    // done, so it has to be asked for again for the next text.
    if (hasdigit(style, '3'))
        underline = true;
    const QString base = QLatin1String(bases[font]);
    const bool times = font == 2;
    if (italic && bold)
        fontname = base + (times ? QStringLiteral("-BoldItalic") : QStringLiteral("-BoldOblique"));
    else if (italic)
        fontname = times ? QStringLiteral("Times-Italic") : base + QStringLiteral("-Oblique");
    else if (bold)
        fontname = base + QStringLiteral("-Bold");
    else
        fontname = times ? QStringLiteral("Times-Roman") : base;
    fontsize = size;
}

// The position from 1 of the current font among the metric files; a font
// without a metric file of its own is written as the first font rather
// than as a font no resource defines.
std::int16_t LunokPDF::fontnumber() const
{
    if (fontname.isEmpty() || fontnames.size() == 0)
        return 1;
    const QString name = metricname(fontname);
    // The list counts from 0 and the font names in the page resources from /F1, hence the added 1.
    // The number returned is what the "Tf" operator writes.
    for (int i = fontnames.lbound(); i <= fontnames.ubound(); ++i)
        if (fontnames[i] == name)
            return std::int16_t(i + 1);
    return 1;
}

// The name of the font that fontnumber selects, fallback included. Widths are measured with this
// name rather than fontname, so that they belong to the glyphs really drawn.
QString LunokPDF::drawnfont() const
{
    return fontnames.size() == 0 ? fontname : fontnames[fontnumber() - 1];
}

void LunokPDF::PDFSetRotation(double angle)
{
    // The sign is turned for the matrix in PDFTextOut, so a positive angle turns the text
    // counterclockwise: 90 gives a sine of -1 there and the matrix 0 1 -1 0.
    rotation = -angle;
}

// A coordinate of 0 means the cursor, so texts can be chained, and exactly 0 cannot be asked for.
// The cursor ends at the right end of the text and one font size further down.
void LunokPDF::PDFTextOut(const QString &text, double x, double y)
{
    const QString escaped = pdfescape(text);
    if (x == 0)
        x = curx;
    if (y == 0)
        y = cury;
    const std::int16_t n = fontnumber();
    if (fontsize == 0)
        fontsize = 10;
    // The "q" here needs the "Q" at the end. Both depend on the same test, so textcolorop must not
    // change in between.
    if (!textcolorop.isEmpty())
        appendline(pagebuf, QStringLiteral("q ") + textcolorop + QLatin1Char(' '));
    const QString underlineop = underline ? underlinerect(0, text, x * unitscale, y * unitscale) : QString();
    appendline(pagebuf, QStringLiteral("%DEBUT_TEXT/%"));
    appendline(pagebuf, QStringLiteral("BT"));
    // Rotated text is placed at the point itself, while straight text is moved in by the left
    // margin. The rotation holds for one text and is then reset.
    if (rotation != 0) {
        const double a = rotation * 3.1416 / 180;
        appendline(pagebuf, pdfnum(std::cos(a), 5) + QLatin1Char(' ') + pdfnum(-std::sin(a), 5) + QLatin1Char(' ')
                                + pdfnum(std::sin(a), 5) + QLatin1Char(' ') + pdfnum(std::cos(a), 5) + QLatin1Char(' ')
                                + point(x, y) + QStringLiteral(" Tm"));
        rotation = 0;
    } else {
        appendline(pagebuf, pdfnum((lmargin + x) * unitscale, 2) + QLatin1Char(' ')
                                + pdfnum(pageh[formatidx] - y * unitscale, 2) + QStringLiteral(" Td"));
    }
    appendline(pagebuf, QStringLiteral("/F") + QString::number(n) + QLatin1Char(' ') + pdfnum(fontsize, 2)
                            + QStringLiteral(" Tf"));
    appendline(pagebuf, QLatin1Char('(') + escaped + QStringLiteral(") Tj"));
    appendline(pagebuf, QStringLiteral("ET"));
    // The underline is a shape and may not stand between "BT" and "ET". Before the "Q" it still
    // takes the colour of the text.
    if (underline)
        appendline(pagebuf, underlineop);
    if (!textcolorop.isEmpty())
        appendline(pagebuf, QStringLiteral("Q"));
    appendline(pagebuf, QStringLiteral("%FIN_TEXT/%"));
    underline = false;
    // The width and the size are in points; the position is in user units.
    QString font = drawnfont();
    // The unescaped text is measured, since the escaping backslashes are not drawn. The left
    // margin is left out because the next text adds it again. With centimetres, a width of 56.69
    // points moves the cursor by 2.
    curx = x + PDFGetStringWidth(text, font, fontsize) / unitscale;
    cury = y + fontsize / unitscale;
}

void LunokPDF::rotatedtext(double x, double y, const QString &text, double angle)
{
    PDFSetRotation(angle);
    PDFTextOut(text, x, y);
    PDFSetRotation(0);
}

// The place is computed in points (with the sine and cosine of 45 radians,
// as the watermark has always been placed) and drawn in user units.
void LunokPDF::drawwatermark()
{
    if (!watermarkon)
        return;
    // Helvetica at 50 points, with style 2 for bold.
    PDFSetFont(0, 50, 2);
    colorrec pink;
    pink.kind = 3;
    pink.red = 255;
    pink.green = 192;
    pink.blue = 203;
    PDFSetTextColor(pink);
    QString font;
    const double t = PDFGetStringWidth(watermark, font, 50);
    const double y = (t * std::sin(45.0) + PDFGetPageHeight()) / 2.15;
    const double x = (PDFGetPageWidth() - t * std::cos(45.0)) / 2.75;
    // point multiplies by unitscale again, so the place is divided by it here. The angle, unlike
    // the one above, is in degrees, and as rotated text the watermark gets no left margin added.
    rotatedtext(x / unitscale, y / unitscale, watermark, 45);
}

} // namespace printing
