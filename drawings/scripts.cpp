/*
 * Builds and writes the text of two scripts: one that creates document objects, sent to
 * dwg.fileno1, and a simple one, sent to dwg.fileno2. The statements for lines, borders, links and
 * rib segments are first built into tables in dwg and printed from there later, so the border
 * settings must stay the same in between. scr_headdoc writes the comment block, the pens and a
 * main function whose calls have to match the layer functions opened afterwards. Those functions
 * are opened without their closing brace, which has to be written once their statements are out.
 */
#include "drawings/scripts.h"

#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "platform/files/filenum.h"
#include "platform/runtime/events.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "plot/frame/frame.h"

namespace drawings {

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString tab = QStringLiteral("\t");

QString num(int value) { return QString::number(value); }

bool haslayernames() { return dwg.haslayers == 1; }

// --- the comment block, the same in both scripts -------------------------------

QString lengthline(int j, double length, const char *what)
{
    return QStringLiteral("*  ") + num(j) + QStringLiteral(" length = ") + runtime::CStr(length) + tab
           + QLatin1String(what);
}

QStringList commentlines(int n, float w)
{
    QStringList lines{
        QStringLiteral("/**"),
        QStringLiteral("* From : Vemo-Quorel"),
        QStringLiteral("* created on ") + scriptdate(),
        QStringLiteral("*"),
        QStringLiteral("* Données provenant de (formes) : ") + scriptcomment(dwg.inputfiles[1]),
        QStringLiteral("* Données provenant de (liaisons) : ") + scriptcomment(dwg.inputfiles[2]),
        QStringLiteral("* Données provenant de bordures de largeur : ") + runtime::CStr(w),
        QStringLiteral("*"),
    };
    for (int i = 1; i <= n; ++i) {
        const bool main = dwg.linetab[i].linetype >= 1;
        lines << QStringLiteral("*  ") + num(i) + QStringLiteral(" ") + scriptcomment(dwg.eqtext[i]) + tab
                     + (main ? QStringLiteral(" : main") : QStringLiteral(" : secondary"));
    }
    lines << QStringLiteral("*") << QStringLiteral("* longueur lignes principales et leurs bordures") << QStringLiteral("*");
    // No median line is ever computed, so none is listed.
    for (int j = 1; j <= n; ++j) {
        if (dwg.linetab[j].linetype < 1)
            continue;
        lines << lengthline(j, dwg.linetab[j].length, " ; main");
        // A border length is listed only when there is a border width and the line has that
        // border, by the same tests that decide whether the border is drawn.
        if (w > 0 && hasborder1(j))
            lines << lengthline(j, dwg.border1tab[j].length, " ; border 1");
        if (w > 0 && hasborder2(j))
            lines << lengthline(j, dwg.border2tab[j].length, " ; border 2");
    }
    lines << QStringLiteral("*") << QStringLiteral("* longueur lignes secondaires") << QStringLiteral("*");
    for (int j = 1; j <= n; ++j) {
        if (dwg.linetab[j].linetype == 0)
            lines << lengthline(j, dwg.linetab[j].length, " ; secondary");
    }
    lines << QStringLiteral("*") << QStringLiteral("*/");
    return lines;
}

// --- statements of the document-object script ----------------------------------

struct DocStatements {
    QString vectors, line, entity;
};

// The three statements of one object named by its prefixes and number.
DocStatements docstatements(const linerec &from, int number, const QString &pa, const QString &pb, const QString &lin)
{
    // The number is added to each prefix to make the variable names: number 3 with "pta", "ptb"
    // and "lin" gives pta3, ptb3 and lin3. Objects sharing a number therefore need different
    // prefixes, as the rib segments of a link have.
    const QString m = num(number);
    return {
        QStringLiteral("var ") + pa + m + QStringLiteral(", ") + pb + m + QStringLiteral(";") + crlf + pa + m
            + QStringLiteral("= new Vector(") + pointstr(from.x1) + QStringLiteral(",") + pointstr(from.y1)
            + QStringLiteral(")") + QStringLiteral(";") + crlf + pb + m + QStringLiteral("=new Vector(")
            + pointstr(from.x2) + QStringLiteral(",") + pointstr(from.y2) + QStringLiteral(");"),
        QStringLiteral("var ") + lin + m + QStringLiteral(";") + crlf + lin + m + QStringLiteral("= new Line(doc,")
            + pa + m + QStringLiteral(",") + pb + m + QStringLiteral(");"),
        QStringLiteral("doc.addEntity(") + lin + m + QStringLiteral(");"),
    };
}

DocStatements plainobject(const linerec &from, int number)
{
    return docstatements(from, number, QStringLiteral("pta"), QStringLiteral("ptb"), QStringLiteral("lin"));
}

// The order matters: the line statement uses the vectors, and the entity statement uses the line.
// Empty statements, as built for a zeroed segment, write nothing.
void printdoc(const QString &vectors, const QString &line, const QString &entity)
{
    scr_printif(dwg.fileno1, vectors);
    scr_printif(dwg.fileno1, line);
    scr_printif(dwg.fileno1, entity);
}

// Grows a table of two dimensions so that [outer][inner] exists, keeping
// every statement already built.
void reach(runtime::DynArray<runtime::DynArray<QString>> &table, int outer, int inner)
{
    // The size is tested first, so that ubound is not asked of a table that has no entries yet.
    // The table only grows; a smaller index leaves it as it is.
    if (table.size() == 0 || table.ubound() < outer)
        table.redim(0, outer, true);
    // Each row is sized on its own, so rows may differ in length.
    runtime::DynArray<QString> &row = table[outer];
    if (row.size() == 0 || row.ubound() < inner)
        row.redim(0, inner, true);
}

void printboth(const QStringList &doc, const QStringList &simple)
{
    for (const QString &line : doc)
        files::Print(dwg.fileno1, line);
    for (const QString &line : simple)
        files::Print(dwg.fileno2, line);
}

// The opening of a layer function: an empty line in both scripts, the
// function with its layer in the document-object script, the layer calls in
// the simple script.
void openlayer(const QString &function, const QString &layer, const QString &pen, const QString &colour)
{
    // Printed directly, since scr_printif would drop an empty text.
    files::Print(dwg.fileno1, QString());
    files::Print(dwg.fileno2, QString());
    // The name stands between single quotes in the script, so it has to be escaped before they are
    // put around it.
    const QString name = QStringLiteral("'") + scriptstring(layer) + QStringLiteral("'");
    printboth({function, QStringLiteral("doc.addLayer(") + name + QStringLiteral(",") + pen + QStringLiteral(");"),
               QStringLiteral("doc.setActiveLayer(") + name + QStringLiteral(");")},
              {simplelayer(layer, colour), simplecurrent(layer)});
}

} // namespace

// --- texts -----------------------------------------------------------------------------

QString scriptstring(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Each character is handled once, so the backslashes added here are not escaped again. Both
    // kinds of quote are escaped, which lets the result stand in a single-quoted layer name as
    // well as in the double-quoted signature.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\'': out += QStringLiteral("\\'"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\b': out += QStringLiteral("\\b"); break;
        case u'\f': out += QStringLiteral("\\f"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\v': out += QStringLiteral("\\v"); break;
        // JavaScript counts these two characters as line ends, and older engines do not accept
        // them raw inside a string literal.
        case 0x2028: out += QStringLiteral("\\u2028"); break;
        case 0x2029: out += QStringLiteral("\\u2029"); break;
        default:
            // The remaining control characters become two hex digits, padded with a zero: code 1
            // gives \x01 and code 31 gives \x1f.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QString scriptcomment(const QString &text)
{
    QString out = text;
    return out.replace(QStringLiteral("*/"), QStringLiteral("*\\/"));
}

QString scriptdate()
{
    return runtime::Format(runtime::Date(), QStringLiteral("Short Date"));
}

QString signaturetext()
{
    // Only the text from dwg is escaped here; the caller puts the quotes around the whole.
    return QStringLiteral("from Vemo-Quorel c3.1.2 : ") + scriptdate() + QStringLiteral(" ; ")
           + scriptstring(dwg.linescamera);
}

// Writes nothing for an empty text, not even an empty line, and returns the length of the text, so
// 0 means that nothing was written.
int scr_printif(int file, const QString &text)
{
    if (text.size() > 0)
        files::Print(file, text);
    return text.size();
}

bool hasborder1(int k)
{
    // In bordermode 2 each line but the first has this border; in bordermode 1 it is missing on
    // lines of linetype 2. With any other mode there are no borders.
    return (dwg.bordermode == 2 && k != 1) || (dwg.bordermode == 1 && dwg.linetab[k].linetype != 2);
}

// In bordermode 2 the last main line has no second border either: the
// corner models write none for it (the data set's curves leave it out), so
// a script would draw it as a line of length 0 at the origin.
bool hasborder2(int k)
{
    return (dwg.bordermode == 2 && k != 1 && k != dwg.nmainlines)
           || (dwg.bordermode == 1 && dwg.linetab[k].linetype != 3);
}

// An exact comparison is enough, because a side that was not kept is set to plain zeros and not
// computed.
bool zeroed(const linerec &segment)
{
    return segment.x1 == 0 && segment.y1 == 0 && segment.x2 == 0 && segment.y2 == 0;
}

// --- the document-object script ---------------------------------------------------

void scr_lineobj(int k)
{
    const DocStatements s = plainobject(dwg.linetab[k], k);
    dwg.docvectors[k] = s.vectors;
    dwg.doclines[k] = s.line;
    dwg.docentities[k] = s.entity;
}

void scr_bordobj(int k, int, int c1, int c2)
{
    // The borders are numbered from m on: with m = 6 the first is object 7 and the second object
    // 8. Both arguments are cut to 16 bits, so they must fit that range.
    const int m = plot::frame::maxint(std::int16_t(c1), std::int16_t(c2));
    // When a border is missing its table entries are not touched; scr_printborders repeats the
    // same test and so does not print them.
    if (hasborder1(k)) {
        const DocStatements s = plainobject(dwg.border1tab[k], m + 1);
        dwg.bord1vectors[k] = s.vectors;
        dwg.bord1lines[k] = s.line;
        dwg.bord1entities[k] = s.entity;
    }
    if (hasborder2(k)) {
        const DocStatements s = plainobject(dwg.border2tab[k], m + 2);
        dwg.bord2vectors[k] = s.vectors;
        dwg.bord2lines[k] = s.line;
        dwg.bord2entities[k] = s.entity;
    }
    // The median (number m + 5) is never computed: a statement from its
    // zeroed record would draw a point at the origin, so none is built.
}

void scr_linkobj(int k, int s, int offset)
{
    const linerec &line = dwg.linklinetab[k];
    // A zeroed link gets three empty statements, which keep its place in the tables but print
    // nothing through scr_printif.
    const DocStatements link = zeroed(line) ? DocStatements{} : plainobject(line, k + offset);
    // The row and the entry must exist before the assignments below; reach keeps the statements of
    // earlier links.
    for (auto *table : {&dwg.linkdocvectors, &dwg.linkdoclines, &dwg.linkdocentities})
        reach(*table, s, k);
    dwg.linkdocvectors[s][k] = link.vectors;
    dwg.linkdoclines[s][k] = link.line;
    dwg.linkdocentities[s][k] = link.entity;
    // Link 1 has no link before it, so rib segments start at link 2, and only in a run with rib
    // lines.
    if (k < 2 || dwg.hasriblines != 1)
        return;
    const auto ribstatements = [&](const linerec &segment, const QString &a, const QString &b, const QString &line) {
        return zeroed(segment) ? DocStatements{} : docstatements(segment, k + offset, a, b, line);
    };
    // Both segments carry the number of the link itself, so their own prefixes keep them apart
    // from it and from each other.
    const DocStatements first = ribstatements(dwg.ribline1tab[k], QStringLiteral("ptia"), QStringLiteral("ptib"),
                                              QStringLiteral("ilin"));
    const DocStatements second = ribstatements(dwg.ribline2tab[k], QStringLiteral("ptja"), QStringLiteral("ptjb"),
                                               QStringLiteral("jlin"));
    for (auto *table : {&dwg.ribdocvectors, &dwg.ribdoclines, &dwg.ribdocentities}) {
        // The outer index is the side here, 1 or 2, and not the layer index s used for the links.
        reach(*table, 1, k);
        reach(*table, 2, k);
    }
    dwg.ribdocvectors[1][k] = first.vectors;
    dwg.ribdoclines[1][k] = first.line;
    dwg.ribdocentities[1][k] = first.entity;
    dwg.ribdocvectors[2][k] = second.vectors;
    dwg.ribdoclines[2][k] = second.line;
    dwg.ribdocentities[2][k] = second.entity;
}

namespace {

QString layerlist(const runtime::Array<QString, 0, 100> &names)
{
    // Closes one quoted name and opens the next; the first quote and the last come from the texts
    // around the list.
    const QString sep = QStringLiteral("', '");
    // Outside the "%" and "atr" modes the list is fixed, with the first name added at its end.
    if (dwg.linklayers != QLatin1String("%") && dwg.linklayers != QLatin1String("atr"))
        return QStringLiteral("var layers=['signature', 'edges', 'links', 'right', 'left', 'top', 'bottom', "
                              "'diagonals', '")
               + scriptstring(names[1]) + QStringLiteral("'];");
    QString list = QStringLiteral("var layers=['edges");
    // Empty names are left out: with "a" as the only name the result is var layers=['edges',
    // 'a'];.
    for (int u = 1; u <= 10; ++u) {
        if (!names[u].isEmpty())
            list += sep + scriptstring(names[u]);
    }
    return list + QStringLiteral("'];");
}

// Without layer names there is a single edges function. With them there is one call for each
// layer: an upper bound of 2 gives output_l1_c1();output_l1_c2();, and each needs its function,
// the first opened by scr_headdoc and the later ones by scr_edgeslayer.
QString edgescall()
{
    if (!haslayernames())
        return QStringLiteral("output_l1();");
    QString calls;
    for (int l = 1; l <= dwg.layernames.ubound(); ++l)
        calls += QStringLiteral("output_l1_c") + num(l) + QStringLiteral("();");
    return calls;
}

QString edgeslayer1()
{
    return haslayernames() ? QStringLiteral("edges_c1") : QStringLiteral("edges");
}

} // namespace

int fillcomments(int n, float w)
{
    const QStringList lines = commentlines(n, w);
    // Room for the longest block: 16 fixed lines, one line for each of the n texts and at most
    // three lengths for each line, so 4n + 16. For n = 2 that is 24 lines in a table of 32.
    dwg.scrcomments.redim(1, 6 * n + 20);
    for (int i = 0; i < lines.size(); ++i)
        dwg.scrcomments[i + 1] = lines[i];
    return int(lines.size());
}

// Prints entries 1 to count, the empty ones as empty lines, unlike scr_printif.
void printlines(int file, const runtime::DynArray<QString> &lines, int count)
{
    for (int i = 1; i <= count; ++i)
        files::Print(file, lines[i]);
}


void scr_headdoc(int file, int n, int b, float w, const runtime::Array<QString, 0, 100> &names)
{
    printlines(file, dwg.scrcomments, fillcomments(n, w));

    auto &p = dwg.scrprogram;
    // The program has fixed places around the b layer calls: whatever comes after them is
    // addressed as a number plus b. The highest place filled is 38 + b, inside the bound of b +
    // 40.
    p.redim(1, b + 40);
    const QStringList head{
        QStringLiteral("var doc;       // current document"),
        QStringLiteral("var view;      // current document view"),
        QStringLiteral("var redpen;"),
        QStringLiteral("var bluepen;"),
        QStringLiteral("var greenpen;"),
        QStringLiteral("redpen=new Pen(255,0,0);"),
        QStringLiteral("bluepen=new Pen(0,0,255);"),
        QStringLiteral("greypen1=new Pen(100,100,100);"),
        QStringLiteral("greypen2=new Pen(200,200,200);"),
        QStringLiteral("blackpen1=new Pen(0,0,0);"),
        QStringLiteral("greenpen1=new Pen(0,255,0);"),
        QStringLiteral("greenpen2=new Pen(0,125,0);"),
    };
    for (int i = 0; i < head.size(); ++i)
        p[i + 1] = head[i];
    p[15] = QStringLiteral("var sidepen;");
    p[16] = QStringLiteral("var toppen;");
    p[17] = QStringLiteral("sidepen =new Pen(255,255,0);");
    p[18] = QStringLiteral("toppen=new Pen(255,0,255);");
    p[19] = QStringLiteral("function main(){");
    p[20] = QStringLiteral("doc = new Document;");
    p[21] = QStringLiteral("view = new View;");
    p[22] = layerlist(names);
    p[23] = edgescall();
    // The call needs the function that scr_borders opens, so that one has to be written in just
    // the runs where w is above 0.
    if (w > 0)
        p[24] = QStringLiteral("output_l0();");
    // The diagonals function exists only in a run whose links have rib
    // lines: a call to a missing function would break the script.
    if (dwg.hasriblines == 1)
        p[25] = QStringLiteral("diagonals();");
    // Layer j is drawn by function j + 1, because output_l1 holds the edges: b = 3 fills places 26
    // to 28 with the calls of output_l2 to output_l4.
    for (int j = 1; j <= b; ++j)
        p[25 + j] = QStringLiteral("output_l") + num(j + 1) + QStringLiteral("();");
    p[27 + b] = QStringLiteral("fsignature()");
    p[28 + b] = QStringLiteral("}");
    p[29 + b] = QStringLiteral("function fsignature() {");
    p[30 + b] = QStringLiteral("doc.addLayer('signature',bluepen);");
    p[31 + b] = QStringLiteral("doc.setActiveLayer('signature');");
    p[32 + b] = QStringLiteral("var text;");
    // This entry also holds the closing brace of fsignature, so nothing may be added to that
    // function after it.
    p[33 + b] = QStringLiteral("text = new Text(doc,\"") + signaturetext()
                + QStringLiteral("\",'standard',0.0,-5.0,3.0,0.0,1.0,'Top','Left');") + crlf
                + QStringLiteral("doc.addEntity(text);}");
    // Opened here and left open, so that the edge statements printed next become its body. The
    // name has to be the first one that edgescall calls.
    p[36 + b] = haslayernames() ? QStringLiteral("function output_l1_c1() {") : QStringLiteral("function output_l1() {");
    p[37 + b] = QStringLiteral("doc.addLayer('") + edgeslayer1() + QStringLiteral("',bluepen);");
    p[38 + b] = QStringLiteral("doc.setActiveLayer('") + edgeslayer1() + QStringLiteral("');");
    printlines(file, p, b + 40);
}

void scr_borders()
{
    openlayer(QStringLiteral("function output_l0() {"), QStringLiteral("borders"), QStringLiteral("blackpen1"),
              QStringLiteral("black"));
}

void scr_diagonals()
{
    openlayer(QStringLiteral("function diagonals() {"), QStringLiteral("diagonals"), QStringLiteral("greypen1"),
              QStringLiteral("darkgray"));
}

// Opens output_l2, the same function name as scr_firstlinklayer, so a script can hold only one of
// the two.
void scr_liaisons()
{
    openlayer(QStringLiteral("function output_l2() {"), QStringLiteral("liaisons"), QStringLiteral("greenpen1"),
              QStringLiteral("limegreen"));
}

void scr_firstlinklayer()
{
    openlayer(QStringLiteral("function output_l2() {"), dwg.linklayernames[1], QStringLiteral("greenpen1"),
              QStringLiteral("green"));
}

// The function number is one above the layer, to match the calls in main: layer 2 is output_l3.
void scr_linklayer(int u)
{
    openlayer(QStringLiteral("function output_l") + num(u + 1) + QStringLiteral("() {"), dwg.linklayernames[u],
              QStringLiteral("greenpen2"), QStringLiteral("green"));
}

// Starts the next edges layer by closing the function before it, so it is meant for layers from 2
// on; layer 1 is opened by scr_headdoc. The simple script has no functions to close and only gets
// the layer change.
void scr_edgeslayer(int l)
{
    const QString layer = QStringLiteral("edges_c") + num(l);
    scr_printif(dwg.fileno1, QStringLiteral("}"));
    scr_printif(dwg.fileno1, QStringLiteral("function output_l1_c") + num(l) + QStringLiteral("() {"));
    scr_printif(dwg.fileno1, QStringLiteral("doc.addLayer('") + layer + QStringLiteral("',bluepen);"));
    scr_printif(dwg.fileno1, QStringLiteral("doc.setActiveLayer('") + layer + QStringLiteral("');"));
    scr_printif(dwg.fileno2, simplelayer(layer, QStringLiteral("blue")));
    scr_printif(dwg.fileno2, simplecurrent(layer));
}

// Asks the same two questions as scr_bordobj, so bordermode, the line types and the number of main
// lines must be unchanged since the statements were built. Otherwise entries that were not built
// for this run could be printed.
void scr_printborders(int k)
{
    const bool one = hasborder1(k);
    const bool two = hasborder2(k);
    if (one)
        printdoc(dwg.bord1vectors[k], dwg.bord1lines[k], dwg.bord1entities[k]);
    if (two)
        printdoc(dwg.bord2vectors[k], dwg.bord2lines[k], dwg.bord2entities[k]);
    if (one)
        scr_printif(dwg.fileno2, dwg.bord1simple[k]);
    if (two)
        scr_printif(dwg.fileno2, dwg.bord2simple[k]);
}

} // namespace drawings
