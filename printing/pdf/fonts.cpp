// Fonts and metrics: the fonts of a document are the metric files (".afm")
// of one folder, each a Type1 object with WinAnsiEncoding; text widths come
// from the character widths of the font's metric file, read again for every
// measurement.
#include "printing/pdf/lunokpdf.h"

#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/texts.h"
#include "printing/pdf/pdftext.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <optional>

namespace printing {

namespace {

// A folder path joined to a name: a native folder with "/", a Windows one
// with "\".
QString infolder(const QString &folder, const QString &name)
{
    // Only the first character decides: "/srv/fonts" is joined with "/", while "C:\fonts" gets a
    // backslash, and so does a relative "fonts".
    return folder + (folder.startsWith(u'/') ? u'/' : u'\\') + name;
}

// GetAttr returns several flags in one number, so the directory bit is masked out; it is asked
// only once the path is known to exist.
bool isfolder(const QString &folder)
{
    return !folder.isEmpty() && files::exists(folder) && (files::GetAttr(folder) & files::vbDirectory) != 0;
}

// The second word of a field split at blanks: "C 65" gives "65".
QString secondword(const QString &field)
{
    const QString trimmed = runtime::Trim(field);
    if (runtime::countchar(trimmed, QStringLiteral(" ")) < 1)
        return {};
    // Empty parts are skipped so that several blanks in a row count as one; if there is no second
    // word, value(1) gives an empty string, which metricline then fails to parse.
    return trimmed.split(u' ', Qt::SkipEmptyParts).value(1);
}

// The width is in thousandths of the font size, which is why PDFGetStringWidth divides by 1000 at
// the end.
struct Metric {
    int code;
    int width;
};

// One metric line "C code ; WX width ; ...": nothing for a line that does
// not parse or whose code lies outside the width table.
std::optional<Metric> metricline(const QString &line)
{
    // Two semicolons guarantee at least three fields, so fields[0] and fields[1] exist below.
    if (runtime::countchar(line, QStringLiteral(";")) < 2)
        return std::nullopt;
    const QStringList fields = line.split(u';');
    bool codeok = false;
    bool widthok = false;
    const int code = secondword(fields[0]).toInt(&codeok);
    const double width = secondword(fields[1]).toDouble(&widthok);
    // The upper bound protects the 256-entry width table. Code 0 is refused as well because
    // PDFGetStringWidth uses 0 to mean that no first code has been seen.
    if (!codeok || !widthok || code < 1 || code > 255)
        return std::nullopt;
    // "C 65 ; WX 667 ; N A ;" gives code 65 and width 667.
    return Metric{code, int(runtime::Int(width))};
}

// Besides the closing keyword, a glyph without a code ("C -1 ; WX ...") ends the table, since no
// character of a text could select it.
bool endsmetrics(const QString &line)
{
    return line.contains(QStringLiteral("-1 ;")) || line.contains(QStringLiteral("EndCharMetrics"));
}

} // namespace

// Replaces the list of fonts and the metric folder together. A path that is no folder is reported,
// and a folder without metric files is passed over silently; both leave the earlier list and
// folder in use.
void LunokPDF::PDFLoadAfm(const QString &folder)
{
    if (!isfolder(folder)) {
        box_(QStringLiteral("répertoire des fonts introuvable"), pdfversion, 16);
        return;
    }
    try {
        QStringList found;
        // The first Dir call opens the listing and the calls without arguments continue it, so the
        // loop body must not start another listing.
        for (QString name = files::Dir(infolder(folder, QStringLiteral("*")), files::vbHidden | files::vbSystem);
             !name.isEmpty(); name = files::Dir()) {
            // "Courier.afm" is stored as "Courier"; metricpath puts the extension back when the
            // file is needed.
            if (runtime::LCase(infolder(folder, name)).contains(QStringLiteral(".afm")))
                found.append(name.left(name.size() - 4));
        }
        if (found.isEmpty())
            return;
        fontnames.redim(0, int(found.size()) - 1);
        for (int i = 0; i < found.size(); ++i)
            fontnames[i] = found[i];
        // Set after the listing has succeeded, so an error raised by Dir leaves the previous
        // folder and names untouched.
        afmfolder = folder;
    } catch (const runtime::vberror &) {
        box_(QStringLiteral("erreur inattendue"), pdfversion, 16);
    }
}

// The styled names of the two symbol fonts share one metric file: "Symbol-Bold" gives "Symbol",
// while "Arial-Bold" stays as it is.
QString LunokPDF::metricname(const QString &font)
{
    for (const QString &base : {QStringLiteral("Symbol"), QStringLiteral("ZapfDingbats")})
        if (font.startsWith(base + u'-'))
            return base;
    return font;
}

QString LunokPDF::metricpath(const QString &font) const
{
    return infolder(afmfolder, metricname(font) + QStringLiteral(".afm"));
}

// Fills a width table from the metric file, then adds up the widths of the text's characters. An
// empty font name is replaced by the current font in the caller's own variable. Characters outside
// the range of codes read add nothing.
double LunokPDF::PDFGetStringWidth(const QString &text, QString &font, std::int16_t size)
{
    if (font.isEmpty())
        font = fontname;
    std::array<std::int16_t, 256> widths{};
    int firstcode = 0;
    int lastcode = 0;
    int previous = 0;
    bool metrics = false;
    const QString native = files::mapPath(metricpath(font));
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        files::raiseFileError(file.exists() ? EACCES : ENOENT, native);
    while (!file.atEnd()) {
        QString line = runtime::cp1252::decode(file.readLine()).trimmed();
        // The keyword's own line holds no metric, so the next line is fetched at once and goes
        // through the same checks below.
        if (line.contains(QStringLiteral("StartCharMetrics"))) {
            line = runtime::cp1252::decode(file.readLine()).trimmed();
            metrics = true;
        }
        // lastcode is set only here, so the width range stays closed until the end of the table
        // has been met.
        if (endsmetrics(line)) {
            lastcode = previous;
            break;
        }
        if (!metrics)
            continue;
        const std::optional<Metric> metric = metricline(line);
        if (!metric)
            continue;
        // The range runs from the first code read to the last one read, which relies on the file
        // listing its codes in rising order.
        if (firstcode == 0)
            firstcode = metric->code;
        previous = metric->code;
        widths[std::size_t(metric->code)] = std::int16_t(metric->width);
    }
    qint64 sum = 0;
    for (const QChar c : text) {
        const int code = runtime::cp1252::encodeChar(c);
        if (code >= firstcode && code <= lastcode && code >= 1)
            sum += widths[std::size_t(code)];
    }
    // A sum of 1334 at size 12 gives 16008 and so a width of 16.008.
    return double(runtime::CLng(double(sum) * size)) / 1000;
}

// The copy takes the substituted name, so the caller's font stays unchanged. Being a non-const
// variable, it also selects the other overload instead of calling this one again.
double LunokPDF::PDFGetStringWidth(const QString &text, const QString &font, std::int16_t size)
{
    QString name = font;
    return PDFGetStringWidth(text, name, size);
}

void LunokPDF::putfonts()
{
    if (fontnames.size() == 0) {
        // With no metric file at all the document still needs a font for its
        // resources: the standard Helvetica, which every reader has.
        putfontobj(QStringLiteral("Type1"), QStringLiteral("Helvetica"), QStringLiteral("WinAnsiEncoding"));
        return;
    }
    // The order of the names fixes the /F numbers, because putfontobj counts up by one per call.
    for (int i = fontnames.lbound(); i <= fontnames.ubound(); ++i)
        putfontobj(QStringLiteral("Type1"), fontnames[i], QStringLiteral("WinAnsiEncoding"));
}

void LunokPDF::putfontobj(const QString &subtype, const QString &basefont, const QString &encoding)
{
    ++fontcount;
    startobject();
    // The table grows one slot at a time from 1, keeping the object numbers stored for earlier
    // fonts.
    if (fontobjs.ubound() < fontslot)
        fontobjs.redim(1, fontslot, true);
    fontobjs[fontslot] = objcount;
    ++fontslot;
    appendline(objbuf, QStringLiteral("<< /Type /Font"));
    appendline(objbuf, QStringLiteral("/Subtype /") + subtype);
    appendline(objbuf, QStringLiteral("/Name /F") + QString::number(fontcount));
    appendline(objbuf, QStringLiteral("/BaseFont /") + basefont);
    appendline(objbuf, QStringLiteral("/Encoding /") + encoding);
    appendline(objbuf, QStringLiteral(">>"));
    appendline(objbuf, QStringLiteral("endobj"));
    writeobject();
}

// Returns the PDF operators that fill a thin rectangle under the text. All widths are measured
// with the font that drawnfont names.
QString LunokPDF::underlinerect(std::int16_t flag, const QString &text, double x, double y)
{
    QString font = drawnfont();
    const double up = runtime::CInt(PDFGetStringWidth(QStringLiteral("up"), font, fontsize));
    const int blanks = runtime::countchar(text, QStringLiteral(" "));
    const double blank = PDFGetStringWidth(QStringLiteral(" "), font, fontsize);
    double w = PDFGetStringWidth(text, font, fontsize) + blanks * blank + blanks * wordspacing;
    // With word spacing on, one cell margin per word is taken off: two blanks mean three words and
    // three margins.
    if (wordspacing != 0)
        w -= (blanks + 1) * cmargin;
    // The negative height makes the rectangle hang down from its y. It follows the width: 200 wide
    // gives -0.4.
    const double h = -0.002 * w;
    const QString size = QLatin1Char(' ') + pdfnum(w, 2) + QLatin1Char(' ') + pdfnum(h, 2) + QStringLiteral(" re f");
    // With flag 0, x counts from the left margin and y down from the top of the page, so y is
    // subtracted from the page height. Otherwise x and y are already page coordinates, and the
    // width loses one cell margin.
    if (flag == 0) {
        const double left = runtime::CInt(lmargin * unitscale + x);
        const double top = pageh[formatidx] - y + up / 1000 * fontsize - 2;
        return pdfnum(left, 2) + QLatin1Char(' ') + pdfnum(top, 2) + size;
    }
    return pdfnum(x, 2) + QLatin1Char(' ') + pdfnum(y - 3, 2) + QStringLiteral(" ") + pdfnum(w - cmargin, 2)
           + QLatin1Char(' ') + pdfnum(h, 2) + QStringLiteral(" re f");
}

} // namespace printing
