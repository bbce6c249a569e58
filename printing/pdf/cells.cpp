// Text cells and URI links. A cell breaks its text into lines that fit its
// width (in points: the cell's width less its two inner margins), with the
// border spread over the lines; a link writes its text underlined and
// records a rectangle of the text's size for the page's annotations.
#include "printing/pdf/lunokpdf.h"

#include "platform/runtime/convert.h"
#include "printing/pdf/pdftext.h"

#include <QRegularExpression>

namespace printing {

void LunokPDF::PDFSetAlignement(std::int32_t code)
{
    static const char *const codes[] = {"C", "L", "R", "FJ"};
    if (code >= 0 && code <= 3) {
        align = QLatin1String(codes[code]);
        return;
    }
    reportas(QStringLiteral("Alignment - ") + pdfversion, QStringLiteral("Invalid alignment set. : "),
             QString::number(code), QStringLiteral("Using left alignment."));
    align = QStringLiteral("L");
}

QString LunokPDF::PDFGetAlignement() const
{
    if (align == QLatin1String("C"))
        return QStringLiteral("Center");
    if (align == QLatin1String("R"))
        return QStringLiteral("Right");
    return QStringLiteral("Left");
}

void LunokPDF::PDFSetBorder(std::int32_t code)
{
    static const char *const codes[] = {"0", "1", "T", "B", "L", "R"};
    if (code >= 0 && code <= 5) {
        border = QLatin1String(codes[code]);
        return;
    }
    const QString digits = QString::number(code);
    border.clear();
    const struct {
        char digit;
        char letter;
    } letters[] = {{'4', 'L'}, {'5', 'R'}, {'2', 'T'}, {'3', 'B'}};
    for (const auto &letter : letters)
        if (digits.contains(QLatin1Char(letter.digit)))
            border += QLatin1Char(letter.letter);
}

void LunokPDF::PDFSetFill(bool on)
{
    fill = on;
}

std::int16_t LunokPDF::countsubstr(const QString &text, const QString &part)
{
    if (part.isEmpty())
        return 0;
    std::int16_t count = 0;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
        ++count;
    return count;
}

namespace {

struct CellLine {
    QString text;
    // Lines broken at a blank, ended by a line break, and the last line
    // start one cell margin to the left; lines cut inside a word do not.
    bool shifted;
};

} // namespace

void LunokPDF::PDFCell(const QString &text, double x, double y, double w, double h, const QString &)
{
    if (fontsize == 0)
        fontsize = 10;
    const double limit = w * unitscale - 2 * cmargin;

    // The lines, paragraph by paragraph; a final line break ends nothing.
    QStringList paragraphs = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    std::vector<CellLine> lines;
    for (const QString &paragraph : paragraphs) {
        const int n = int(paragraph.size());
        const std::size_t before = lines.size();
        int start = 0;
        int lastspace = -1;
        std::int32_t acc = 0;
        int i = 0;
        while (i < n) {
            if (paragraph[i] == u' ')
                lastspace = i;
            QString font = drawnfont();
            acc += runtime::CInt(PDFGetStringWidth(paragraph.mid(i, 1), font, fontsize));
            if (acc <= limit) {
                ++i;
                continue;
            }
            if (lastspace < 0) {
                // A line holds at least one character.
                if (i == start)
                    ++i;
                lines.push_back({paragraph.mid(start, i - start), false});
            } else {
                lines.push_back({paragraph.mid(start, lastspace - start), true});
                i = lastspace + 1;
            }
            start = i;
            lastspace = -1;
            acc = 0;
        }
        // What is left after the last break; nothing is left when the text
        // ended at a cut or a blank, which adds no empty line.
        if (start < n || lines.size() == before)
            lines.push_back({paragraph.mid(start), true});
    }

    // The full frame is "1"; of a set of letters, the first line takes the
    // top, every line the sides and the last line the bottom.
    const QString letters = border == QLatin1String("1") ? QStringLiteral("LRTB") : border.toUpper();
    const bool framed = border != QLatin1String("0") && !border.isEmpty();
    appendline(pagebuf, QStringLiteral("%DEBUT_CELL/%"));
    double liney = y;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QString lineborder;
        if (framed) {
            for (const QChar side : {u'L', u'R'})
                if (letters.contains(side))
                    lineborder += side;
            if (i == 0 && letters.contains(u'T'))
                lineborder += u'T';
            if (i + 1 == lines.size() && letters.contains(u'B'))
                lineborder += u'B';
        }
        border = lineborder;
        cellline(lines[i].text, lines[i].shifted ? x - cmargin / unitscale : x, liney, w, h);
        liney = cury;
    }
    underline = false;
    if (align == QLatin1String("FJ")) {
        appendline(pagebuf, QStringLiteral("0 Tw"));
        wordspacing = 0;
    }
    appendline(pagebuf, QStringLiteral("%FIN_CELL/%"));
}

void LunokPDF::cellline(const QString &text, double x, double y, double w, double h)
{
    const double k = unitscale;
    const double X = x * k;
    QString font = drawnfont();
    const double tw = PDFGetStringWidth(text, font, fontsize);
    const QString escaped = pdfescape(text);
    const std::int16_t n = fontnumber();
    if (fontsize == 0)
        fontsize = 10;
    if (!linecolorop.isEmpty())
        appendline(pagebuf, linecolorop.trimmed());
    if (!drawcolorop.isEmpty())
        appendline(pagebuf, drawcolorop);
    QStringList frame;
    if (fill)
        frame.append(point(x, y) + QLatin1Char(' ') + pdfnum(w * k, 2) + QLatin1Char(' ') + pdfnum(-h * k, 2)
                     + QStringLiteral(" re f"));
    if (border != QLatin1String("0") && border != QLatin1String("1")) {
        appendline(pagebuf, linewidthop() + QStringLiteral(" w"));
        const QString sides = border.toUpper();
        const auto right = [&](double at) {
            return pdfnum(X + w * k, 2) + QLatin1Char(' ') + pdfnum(pageh[formatidx] - at * k, 2);
        };
        if (sides.contains(u'L'))
            frame.append(point(x, y) + QStringLiteral(" m ") + point(x, y + h) + QStringLiteral(" l S"));
        if (sides.contains(u'T'))
            frame.append(point(x, y) + QStringLiteral(" m ") + right(y) + QStringLiteral(" l S "));
        if (sides.contains(u'R'))
            frame.append(right(y) + QStringLiteral(" m ") + right(y + h) + QStringLiteral(" l S "));
        if (sides.contains(u'B'))
            frame.append(point(x, y + h) + QStringLiteral(" m ") + right(y + h) + QStringLiteral(" l S "));
    }
    border = QStringLiteral("0");
    if (align.isEmpty())
        align = QStringLiteral("L");
    double a = 0;
    if (align == QLatin1String("R")) {
        a = runtime::CInt(w * k - cmargin - runtime::CInt(tw));
    } else if (align == QLatin1String("C")) {
        a = runtime::CInt((w * k - runtime::CInt(tw)) / 2);
    } else if (align == QLatin1String("L")) {
        a = 2 * cmargin;
    } else if (align == QLatin1String("FJ")) {
        const int blanks = countsubstr(text, QStringLiteral(" "));
        wordspacing = (w * k - (blanks + 1) * cmargin - tw) / (blanks == 0 ? 1 : blanks);
        appendline(pagebuf, pdfnum(wordspacing * k, 3) + QStringLiteral(" Tw"));
        a = 2 * cmargin;
    }
    if (!frame.isEmpty())
        appendline(pagebuf, frame.join(u'\r'));
    const double ty = pageh[formatidx] - (y * k + k * h * 0.5 + fontsize * 0.3);
    const double tx = a + X;
    const QString underlineop = underline ? underlinerect(-1, text, tx, ty) : QString();
    if (!textcolorop.isEmpty())
        appendline(pagebuf, QStringLiteral("q ") + textcolorop + QLatin1Char(' '));
    if (underline)
        appendline(pagebuf, underlineop);
    appendline(pagebuf, QStringLiteral("BT"));
    appendline(pagebuf, QStringLiteral("/F") + QString::number(n) + QLatin1Char(' ') + QString::number(fontsize)
                            + QStringLiteral(" Tf"));
    appendline(pagebuf, pdfnum(tx, 2) + QLatin1Char(' ') + pdfnum(ty, 2) + QStringLiteral(" Td"));
    appendline(pagebuf, QLatin1Char('(') + escaped + QStringLiteral(") Tj"));
    appendline(pagebuf, QStringLiteral("ET"));
    if (!textcolorop.isEmpty())
        appendline(pagebuf, QStringLiteral("Q"));
    curx = x + w;
    cury = y + h;
}

void LunokPDF::PDFLink(double x, double y, const QString &text, const QString &uri)
{
    appendline(pagebuf, QStringLiteral("%DEBUT_LINK/%"));
    underline = true;
    if (x == 0)
        x = curx;
    if (y == 0)
        y = cury;
    const double size = fontsize == 0 ? 10 : fontsize;
    // The link's size in points.
    double w = 0;
    double h = size;
    QString shown;
    QString font = drawnfont();
    if (imagelink) {
        colorrec blue;
        blue.kind = 2;
        blue.colornum = 0xFF0000;
        PDFSetTextColor(blue);
        w = runtime::Int(imagew * unitscale);
        h = runtime::Int(imageh * unitscale);
    } else if (linkkind == QLatin1String("ELLIPSE")) {
        w = runtime::Int(PDFGetStringWidth(linktext, font, std::int16_t(size)));
    } else if (linkkind == QLatin1String("RECTANGLE")) {
        w = runtime::Int(linkwidth * unitscale);
    } else {
        w = runtime::Int(PDFGetStringWidth(text, font, std::int16_t(size)));
        shown = text;
    }
    PDFTextOut(shown, x, y);
    // A text is printed a left margin in; a shape's or an image's link stands
    // where the shape was drawn, without the margin.
    const double left = shown.isEmpty() ? x : lmargin + x;
    // A text's glyphs stand on its baseline at y: its link runs from there up
    // a font size, which holds the ascent of every font, so that the whole
    // word can be clicked.
    const double top = shown.isEmpty() ? y : y - h / unitscale;
    imagelink = false;
    underline = false;
    linkkind.clear();
    recordlink(left, top, w, h, text, uri.isEmpty() ? text : uri);
    appendline(pagebuf, QStringLiteral("%FIN_LINK/%"));
}

void LunokPDF::recordlink(double x, double y, double w, double h, const QString &text, const QString &uri)
{
    ++pagelinks;
    linkrects(pageno, pagelinks) = {x * unitscale, pageh[formatidx] - y * unitscale, w, h, uri.isEmpty() ? text : uri};
    if (pagehaslinks.size() == 0 || pagehaslinks.ubound() < pageno) {
        pagehaslinks.redim(1, pageno, true);
        pagelinkcount.redim(1, pageno, true);
    }
    pagehaslinks[pageno] = 1;
    pagelinkcount[pageno] = pagelinks;
}

void LunokPDF::linkobject(const QString &link, const QString &kind, double x, double y)
{
    imagelink = kind == QLatin1String("IMAGE");
    if (!link.isEmpty())
        PDFLink(x, y, link, QString());
    linktext.clear();
    imagelink = false;
}

} // namespace printing
