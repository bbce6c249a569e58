// The simple script: the same drawing in flat calls, no pens, functions or
// objects.
#include "drawings/simplescript.h"

#include "drawings/numtexts.h"
#include "drawings/scripts.h"
#include "drawings/state.h"
#include "platform/files/filenum.h"

namespace drawings {

namespace {

QString addline(const linerec &line)
{
    return QStringLiteral("addLine(") + pointstr(line.x1) + QStringLiteral(",") + pointstr(line.y1)
           + QStringLiteral(",") + pointstr(line.x2) + QStringLiteral(",") + pointstr(line.y2) + QStringLiteral(");");
}

// Adds the quotes and escapes nothing: layer names pass through scriptstring first, while the
// colour goes in as it stands and so must hold no quote or backslash.
QString quoted(const QString &text)
{
    return QStringLiteral("'") + text + QStringLiteral("'");
}

} // namespace

QString simplelayer(const QString &name, const QString &colour)
{
    return QStringLiteral("addLayer(") + quoted(scriptstring(name)) + QStringLiteral(",") + quoted(colour)
           + QStringLiteral(",") + quoted(QStringLiteral("CONTINUOUS")) + QStringLiteral(",")
           + QStringLiteral("RLineweight.Weight025") + QStringLiteral(");");
}

QString simplecurrent(const QString &name)
{
    return QStringLiteral("setCurrentLayer(") + quoted(scriptstring(name)) + QStringLiteral(");");
}

void scr_lineadd(int k)
{
    dwg.simplelines[k] = addline(dwg.linetab[k]);
}

void scr_bordadd(int k, int, int, int)
{
    if (hasborder1(k))
        dwg.bord1simple[k] = addline(dwg.border1tab[k]);
    if (hasborder2(k))
        dwg.bord2simple[k] = addline(dwg.border2tab[k]);
    // No median is computed, so none is drawn.
}

void scr_linkadd(int k, int s)
{
    // The tables grow as links arrive. The size is tested before ubound, so that a table with no
    // elements is not asked for its bound.
    if (dwg.linksimple.size() == 0 || dwg.linksimple.ubound() < s)
        dwg.linksimple.redim(0, s, true);
    if (dwg.linksimple[s].size() == 0 || dwg.linksimple[s].ubound() < k)
        dwg.linksimple[s].redim(0, k, true);
    // A zeroed segment leaves an empty text in its place, so that index k goes on naming link k.
    dwg.linksimple[s][k] = zeroed(dwg.linklinetab[k]) ? QString() : addline(dwg.linklinetab[k]);
    // Link 1 gets no rib statement, even when the run has rib lines.
    if (k < 2 || dwg.hasriblines != 1)
        return;
    if (dwg.ribsimple.size() == 0)
        dwg.ribsimple.redim(0, 2);
    for (int family = 1; family <= 2; ++family) {
        if (dwg.ribsimple[family].size() == 0 || dwg.ribsimple[family].ubound() < k)
            dwg.ribsimple[family].redim(0, k, true);
    }
    const auto ribline = [](const linerec &segment) { return zeroed(segment) ? QString() : addline(segment); };
    dwg.ribsimple[1][k] = ribline(dwg.ribline1tab[k]);
    dwg.ribsimple[2][k] = ribline(dwg.ribline2tab[k]);
}

void scr_headsimple(int file, int n, int b, float w, const runtime::Array<QString, 0, 100> &)
{
    // The table goes in by reference and fillcomments runs before printlines is entered, so the
    // lines printed are the ones just built.
    printlines(file, dwg.scrcomments, fillcomments(n, w));
    auto &p = dwg.scrprogram;
    p.redim(1, b + 10);
    const QString crlf = QStringLiteral("\r\n");
    // Element 2 holds three script lines joined by line ends, so elements 1 to 8 print as ten
    // lines; 1, 3, 4, 5 and 8 are not set and come out empty.
    p[2] = simplelayer(QStringLiteral("signature"), QStringLiteral("black")) + crlf
           + simplecurrent(QStringLiteral("signature")) + crlf + QStringLiteral("addSimpleText(\"") + signaturetext()
           + QStringLiteral("\",0.0,-5.0,3.0,0.0,'standard',RS.VAlignTop,RS.HAlignLeft,false,false);");
    // The edges layer is made current last, so that line statements printed after the head fall on
    // it.
    const QString edges = dwg.haslayers == 1 ? QStringLiteral("edges_c1") : QStringLiteral("edges");
    p[6] = simplelayer(edges, QStringLiteral("blue"));
    p[7] = simplecurrent(edges);
    printlines(file, p, 8);
}

} // namespace drawings
