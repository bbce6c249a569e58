// quorel_mkafm URWFOLDER OUTFOLDER
//
// Writes the font metric files of the PDF writer's fonts (Courier,
// Helvetica and Times in four styles, Symbol, ZapfDingbats) from the
// metric-compatible URW base 35 fonts that Debian ships in fonts-urw-base35.
// The writer reads a character's width by its single-byte code, so each
// text font gets one line "C code ; WX width ; N name ;" per Windows-1252
// code that has a character, accented letters included; Symbol and
// ZapfDingbats keep their own codes. No line holds the code -1, which would
// end the writer's reading early.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

// Pairs a font of the PDF writer with the URW font whose widths it takes over.
struct Font {
    // Serves as the name of the output file and as the FontName inside it.
    const char *name;
    // The file name in the source folder, without its .afm ending.
    const char *source;
    // True where the codes of the source file are kept; false where the widths are looked up by
    // glyph name for Windows-1252.
    bool ownCodes;
};

// The files are written in this order, and the first failure ends the run, so the fonts after it
// are not written.
constexpr Font fonts[] = {
    {"Courier", "NimbusMonoPS-Regular", false},
    {"Courier-Bold", "NimbusMonoPS-Bold", false},
    {"Courier-Oblique", "NimbusMonoPS-Italic", false},
    {"Courier-BoldOblique", "NimbusMonoPS-BoldItalic", false},
    {"Helvetica", "NimbusSans-Regular", false},
    {"Helvetica-Bold", "NimbusSans-Bold", false},
    {"Helvetica-Oblique", "NimbusSans-Italic", false},
    {"Helvetica-BoldOblique", "NimbusSans-BoldItalic", false},
    {"Times-Roman", "NimbusRoman-Regular", false},
    {"Times-Bold", "NimbusRoman-Bold", false},
    {"Times-Italic", "NimbusRoman-Italic", false},
    {"Times-BoldItalic", "NimbusRoman-BoldItalic", false},
    {"Symbol", "StandardSymbolsPS", true},
    {"ZapfDingbats", "D050000L", true},
};

// The glyph of each Windows-1252 code from 32 on; null where the code page
// has no character. The no-break space and the soft hyphen are drawn as the
// space and the hyphen.
const char *const glyphs[256 - 32] = {
    "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle",
    "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash",
    "zero", "one", "two", "three", "four", "five", "six", "seven",
    "eight", "nine", "colon", "semicolon", "less", "equal", "greater", "question",
    "at", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "bracketleft", "backslash", "bracketright",
    "asciicircum", "underscore",
    "grave", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "braceleft", "bar", "braceright",
    "asciitilde", nullptr,
    // 128
    "Euro", nullptr, "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl",
    "circumflex", "perthousand", "Scaron", "guilsinglleft", "OE", nullptr, "Zcaron", nullptr,
    nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash",
    "tilde", "trademark", "scaron", "guilsinglright", "oe", nullptr, "zcaron", "Ydieresis",
    // 160
    "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section",
    "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered",
    "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters",
    "questiondown",
    // 192
    "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla",
    "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply",
    "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",
    // 224
    "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla",
    "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide",
    "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis",
};

// One character line of a source file. The width stays text because it is copied through without
// any arithmetic.
struct Glyph {
    // -1 for a glyph that has no code in the source font's own encoding.
    int code;
    QString width;
    QString name;
};

// The character metrics of a source file, in file order.
bool readMetrics(const QString &path, QList<Glyph> &glyphsRead)
{
    QFile file(path);
    // False means that the file cannot be opened. A file without character metrics returns true
    // and leaves the list empty; writeFont deals with that.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Set between the StartCharMetrics and EndCharMetrics lines, so header lines are not taken for
    // characters.
    bool inside = false;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("StartCharMetrics"))) {
            inside = true;
            continue;
        }
        // Kerning and composite data may follow this line and are of no use here.
        if (line.startsWith(QLatin1String("EndCharMetrics")))
            break;
        if (!inside)
            continue;
        // The line "C 65 ; WX 722 ; N A ; B 15 0 706 674 ;" gives code 65, width 722 and name A;
        // the bounding box after B matches no key and is passed over.
        Glyph glyph{-1, {}, {}};
        for (const QString &field : line.split(u';', Qt::SkipEmptyParts)) {
            const QStringList words = field.trimmed().split(u' ', Qt::SkipEmptyParts);
            // A key needs a value, and this also keeps words[1] below within the list.
            if (words.size() < 2)
                continue;
            if (words[0] == QLatin1String("C"))
                glyph.code = words[1].toInt();
            else if (words[0] == QLatin1String("WX"))
                glyph.width = words[1];
            else if (words[0] == QLatin1String("N"))
                glyph.name = words[1];
        }
        // The code is not asked for: glyphs with code -1, accented letters among them, are still
        // needed by the text fonts, which find them by name.
        if (!glyph.name.isEmpty() && !glyph.width.isEmpty())
            glyphsRead.append(glyph);
    }
    return true;
}

// The first arg fills the lowest marker, %1, and the second call fills the two left over. Code 65
// with width 722 and name A gives "C 65 ; WX 722 ; N A ;".
QString metricLine(int code, const QString &width, const QString &name)
{
    return QStringLiteral("C %1 ; WX %2 ; N %3 ;").arg(code).arg(width, name);
}

// The metric lines of the font, or an error text.
QStringList fontLines(const Font &font, const QList<Glyph> &source, QString &error)
{
    QStringList lines;
    // The range drops the glyphs without a code, whose -1 must not reach the output, and also code
    // 0.
    if (font.ownCodes) {
        for (const Glyph &glyph : source)
            if (glyph.code >= 1 && glyph.code <= 255)
                lines.append(metricLine(glyph.code, glyph.width, glyph.name));
        return lines;
    }
    // Looked up by name because one glyph can serve several codes: space is written for 32 and
    // 160, hyphen for 45 and 173. Should a name occur twice in the source, the later width counts.
    QMap<QString, QString> widths;
    for (const Glyph &glyph : source)
        widths.insert(glyph.name, glyph.width);
    for (int code = 32; code <= 255; ++code) {
        // The table begins at code 32, so code 65 reads entry 33, "A". A null entry, as for 127,
        // gives no line at all.
        const char *name = glyphs[code - 32];
        if (!name)
            continue;
        const QString glyph = QLatin1String(name);
        // One missing glyph gives up the whole font: the empty list together with the error text
        // tells writeFont not to write a file with a gap in it.
        if (!widths.contains(glyph)) {
            error = QStringLiteral("%1 has no glyph %2").arg(QLatin1String(font.source), glyph);
            return {};
        }
        lines.append(metricLine(code, widths.value(glyph), glyph));
    }
    return lines;
}

// Reads the source, maps it to codes and writes the result. The output file is opened only after
// the lines are complete, so an unusable source does not truncate an existing file.
bool writeFont(const Font &font, const QString &sourceDir, const QString &outDir, QString &error)
{
    QList<Glyph> source;
    const QString sourcePath = sourceDir + u'/' + QLatin1String(font.source) + QStringLiteral(".afm");
    if (!readMetrics(sourcePath, source)) {
        error = QStringLiteral("cannot read ") + sourcePath;
        return false;
    }
    const QStringList lines = fontLines(font, source, error);
    if (lines.isEmpty()) {
        // fontLines names a missing glyph itself. An empty list without an error comes from a font
        // with its own codes in which no glyph has a code from 1 to 255.
        if (error.isEmpty())
            error = sourcePath + QStringLiteral(" holds no character metrics");
        return false;
    }
    QFile out(outDir + u'/' + QLatin1String(font.name) + QStringLiteral(".afm"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("cannot write ") + out.fileName();
        return false;
    }
    QTextStream text(&out);
    text << "StartFontMetrics 2.0\n"
         << "Comment Widths of " << font.source << " (URW base 35) by single-byte code\n"
         << "FontName " << font.name << "\n"
         << "StartCharMetrics " << lines.size() << "\n";
    for (const QString &line : lines)
        text << line << "\n";
    text << "EndCharMetrics\n"
         << "EndFontMetrics\n";
    // The stream holds text back in a buffer; without the flush the status would be asked before
    // the last lines had reached the file.
    text.flush();
    return out.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as the first argument, so two folders make three.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: quorel_mkafm URWFOLDER OUTFOLDER\n");
        return 2;
    }
    // The result is not looked at here; a folder that could not be made shows when the first font
    // is opened for writing.
    QDir().mkpath(args[2]);
    for (const Font &font : fonts) {
        QString error;
        // Exit status 1 for a font that failed, against 2 for a wrong call. Files written before
        // the failure stay in the folder.
        if (!writeFont(font, args[1], args[2], error)) {
            std::fprintf(stderr, "quorel_mkafm: %s\n", qUtf8Printable(error));
            return 1;
        }
    }
    return 0;
}
