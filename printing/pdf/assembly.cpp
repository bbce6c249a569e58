// The document assembly: every object is built in memory as lines ending
// CR LF and written with one line write, so each is followed by a blank
// line; the offset of every object is recorded as it is written, for the
// cross-reference table at the end.
//
// Objects in the file, for N pages, F fonts and I images: 1 the information
// dictionary; 2p and 2p + 1 the content stream of page p and its length;
// then the fonts, the page tree P, the resources R, the images, the pages
// (R + I + p), the outlines and last the catalog.
#include "printing/pdf/lunokpdf.h"

#include "platform/files/paths.h"
#include "platform/runtime/convert.h"
#include "printing/pdf/links.h"
#include "printing/pdf/pdftext.h"

#include <QDateTime>
#include <QFileInfo>

namespace printing {

namespace {

// The lines "stream", "endstream" and "endobj" with their CR LF.
constexpr int streamline = 8;
constexpr int endstreamline = 11;
constexpr int endobjline = 8;

template <typename T>
void growto(runtime::DynArray<T> &list, int last)
{
    if (list.size() == 0 || list.ubound() < last)
        list.redim(1, last, true);
}

template <typename T>
void restart(runtime::DynArray<T> &list)
{
    list.redim(1, 1);
}

QString ref(int object)
{
    return QString::number(object) + QStringLiteral(" 0 R");
}

} // namespace

void LunokPDF::PDFInit()
{
    viewerfound = false;
    if (afmfolder.isEmpty())
        afmfolder = links.programfolder();
    PDFLoadAfm(afmfolder);
    xrefslot = fontslot = pageslot = formatidx = 1;
    pagelinks = 0;
    underline = italic = bold = false;
    unitscale = 72 / 2.54;
    defmargin = runtime::CInt(unitscale / 28.35);
    PDFSetMargins(defmargin, defmargin, -1, -1);
    cmargin = runtime::CInt(defmargin / 10.0 * unitscale);
    linewidth = 0.567;
    curx = lmargin;
    cury = tmargin;
    objbuf.clear();
    imagebuf.clear();
    pagebuf.clear();
    linecolorop = QStringLiteral("0 G");
    drawcolorop = QStringLiteral("0 g");
    textcolorop = QStringLiteral("0 g");
    restart(pagew);
    restart(pageh);
    restart(pageorient);
    pagew[1] = 595.28f;
    pageh[1] = 841.89f;
    pageorient[1] = 1;
    docproducer.clear();
    docauthor.clear();
    doccreator.clear();
    dockeywords.clear();
    docsubject.clear();
}

void LunokPDF::recordoffset(std::int32_t length)
{
    filepos += length + 2;
    growto(xrefoffsets, xrefslot);
    xrefoffsets[xrefslot] = filepos;
    ++xrefslot;
}

void LunokPDF::writeline(const QString &text)
{
    outstream.writeline(text);
}

void LunokPDF::startobject()
{
    objbuf.clear();
    ++objcount;
    appendline(objbuf, QString::number(objcount) + QStringLiteral(" 0 obj"));
}

void LunokPDF::writeobject()
{
    recordoffset(std::int32_t(objbuf.size()));
    writeline(objbuf);
}

// One document per writer: a second one would reuse the slots of the first
// and write a broken file, so beginning again, or ending or paging a
// document never begun, is an invalid call.
void LunokPDF::PDFBeginDoc()
{
    if (pageno != 0)
        runtime::raise(runtime::err::InvalidCall);
    pageno = 1;
    xrefslot = 1;
    imagecount = objcount = pagesdone = fontcount = 0;
    filepos = 0;
    restart(xrefoffsets);
    restart(contentobjs);
    restart(mediaw);
    restart(mediah);
    restart(fontobjs);
    restart(pagehaslinks);
    restart(pagelinkcount);
    objbuf.clear();
    imagebuf.clear();
    putheader();
    putinfo();
    openstream();
}

void LunokPDF::putheader()
{
    objcount = 0;
    const QString header = QStringLiteral("%PDF-1.3");
    writeline(header);
    recordoffset(std::int32_t(header.size()));
}

// The information values are escaped as page texts are, so that a
// parenthesis or a backslash in a title cannot end its string early.
void LunokPDF::putinfo()
{
    startobject();
    const auto entry = [this](const char *key, const QString &value) {
        appendline(objbuf, QLatin1Char('/') + QLatin1String(key) + QStringLiteral(" (") + pdfescape(value)
                               + QLatin1Char(')'));
    };
    appendline(objbuf, QStringLiteral("<<"));
    entry("Producer", docproducer);
    entry("Author", docauthor);
    appendline(objbuf, QStringLiteral("/CreationDate (D:")
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))
                           + QLatin1Char(')'));
    entry("Creator", doccreator);
    entry("Keywords", dockeywords);
    entry("Subject", docsubject);
    entry("Title", doctitle);
    appendline(objbuf, QStringLiteral("/ModDate ()"));
    appendline(objbuf, QStringLiteral(">>"));
    appendline(objbuf, QStringLiteral("endobj"));
    writeobject();
}

// The content stream's head waits in objbuf while the page is drawn into
// pagebuf; nothing is written until the page is finished.
void LunokPDF::openstream()
{
    startobject();
    appendline(objbuf, QStringLiteral("<< /Length ") + ref(objcount + 1));
    appendline(objbuf, QStringLiteral(" >>"));
    streamhead = std::int16_t(objbuf.size());
    appendline(objbuf, QStringLiteral("stream"));
    pagebuf.clear();
}

void LunokPDF::closestream()
{
    objbuf += pagebuf;
    pagebuf.clear();
    appendline(objbuf, QStringLiteral("endstream"));
    appendline(objbuf, QStringLiteral("endobj"));
    writeobject();
    const std::int32_t length = std::int32_t(objbuf.size()) - streamhead - streamline - endstreamline - endobjline;
    startobject();
    appendline(objbuf, QString::number(length));
    appendline(objbuf, QStringLiteral("endobj"));
    writeobject();
}

void LunokPDF::PDFNewPage()
{
    if (pageno == 0)
        runtime::raise(runtime::err::InvalidCall);
    curx = lmargin;
    cury = tmargin;
    ++pageno;
    pagelinks = 0;
    growto(pagehaslinks, pageno);
    growto(pagelinkcount, pageno);
    closestream();
    openstream();
    drawwatermark();
}

void LunokPDF::PDFEndPage()
{
    ++formatidx;
    growto(pagew, formatidx);
    growto(pageh, formatidx);
    growto(pageorient, formatidx);
    if (pagew[formatidx] == 0) {
        pagew[formatidx] = pagew[formatidx - 1];
        pageh[formatidx] = pageh[formatidx - 1];
        pageorient[formatidx] = pageorient[formatidx - 1];
    }
    drawwatermark();
}

void LunokPDF::PDFEndDoc()
{
    if (pageno == 0)
        runtime::raise(runtime::err::InvalidCall);
    drawwatermark();
    closestream();
    putfonts();
    putpages();
    putresources();
    for (int image = 1; image <= imagecount; ++image)
        putimageobj(image);
    for (std::int16_t page = 1; page <= pageno; ++page)
        putpage(page);
    putoutlines();
    putcatalog();
    putxref();
    writeline(QStringLiteral("%%EOF"));
    outstream.close();
    if (confirmdone)
        box_(QStringLiteral("PDF file generated."), QStringLiteral("Generated PDF file - ") + pdfversion, 0);
    if (viewdone)
        links.view(QFileInfo(files::mapPath(outpath)).absoluteFilePath());
}

void LunokPDF::putpages()
{
    startobject();
    pagesobj = objcount;
    appendline(objbuf, QStringLiteral("<< /Type /Pages"));
    appendline(objbuf, QStringLiteral("/Kids ["));
    for (int page = 1; page <= pageno; ++page) {
        appendline(objbuf, ref(page + pagesobj + imagecount + 1));
        // A page that had no format step of its own takes the last entry.
        const int entry = std::min(int(pageslot), pagew.ubound());
        growto(mediaw, pageslot);
        growto(mediah, pageslot);
        growto(contentobjs, pageslot);
        mediaw[pageslot] = pagew[entry];
        mediah[pageslot] = pageh[entry];
        contentobjs[pageslot] = std::int16_t(2 * page);
        ++pageslot;
    }
    appendline(objbuf, QStringLiteral("]"));
    appendline(objbuf, QStringLiteral("/Count ") + QString::number(pageno));
    appendline(objbuf, QStringLiteral(">>"));
    appendline(objbuf, QStringLiteral("endobj"));
    writeobject();
}

void LunokPDF::putresources()
{
    startobject();
    resourcesobj = objcount;
    appendline(objbuf, QStringLiteral("<< /ProcSet [ /PDF /Text /ImageC]"));
    appendline(objbuf, QStringLiteral("/XObject << "));
    for (int image = 1; image <= imagecount; ++image)
        appendline(objbuf, QStringLiteral("/ImgJPEG") + QString::number(image) + QLatin1Char(' ')
                               + ref(resourcesobj + image));
    appendline(objbuf, QStringLiteral(">>"));
    appendline(objbuf, QStringLiteral("/Font << "));
    for (int font = 1; font <= fontcount; ++font)
        appendline(objbuf, QStringLiteral("/F") + QString::number(font) + QLatin1Char(' ') + ref(fontobjs[font])
                               + QLatin1Char(' '));
    appendline(objbuf, QStringLiteral(">>"));
    appendline(objbuf, QStringLiteral(">>"));
    appendline(objbuf, QStringLiteral("endobj"));
    writeobject();
}

namespace {

QString annotation(const linkrectrec &link)
{
    QString text = QStringLiteral("<</Type /Annot /Subtype /Link /Rect [") + shortdouble(link.x) + QLatin1Char(' ')
                   + shortdouble(link.y) + QLatin1Char(' ') + shortdouble(link.x + link.w) + QLatin1Char(' ')
                   + shortdouble(link.y - link.h) + QStringLiteral("] /Border [0 0 0] ");
    if (link.uri.isEmpty())
        return text + QStringLiteral(">>");
    return text + QStringLiteral("/A <</S /URI /URI (") + pdfescape(link.uri) + QStringLiteral(")>>>>");
}

} // namespace

void LunokPDF::putpage(std::int16_t page)
{
    startobject();
    growto(pageobjs, page);
    pageobjs[page] = objcount;
    const int slot = pagesdone + 1;
    appendline(objbuf, QStringLiteral("<< /Type /Page"));
    appendline(objbuf, QStringLiteral("/Parent ") + ref(pagesobj));
    appendline(objbuf, QStringLiteral("/MediaBox [ 0 0 ") + shortsingle(mediaw[slot]) + QLatin1Char(' ')
                           + shortsingle(mediah[slot]) + QLatin1Char(']'));
    appendline(objbuf, QStringLiteral("/Resources ") + ref(resourcesobj));
    const bool haslinks = page <= pagehaslinks.ubound() && pagehaslinks[page] != 0;
    if (haslinks) {
        QString annots = QStringLiteral("/Annots [");
        for (int link = 1; link <= pagelinkcount[page]; ++link)
            appendline(annots, annotation(linkrects(page, link)));
        annots += QLatin1Char(']');
        appendline(objbuf, annots);
    }
    appendline(objbuf, QStringLiteral("/Contents ") + ref(contentobjs[slot]));
    appendline(objbuf, QStringLiteral(">>"));
    appendline(objbuf, QStringLiteral("endobj"));
    writeobject();
    ++pagesdone;
}

namespace {

QString openaction(int firstpage, std::int16_t zoom)
{
    const QString head = QStringLiteral("/OpenAction [") + ref(firstpage);
    switch (zoom) {
    case 0:
        return head + QStringLiteral(" /Fit]");
    case 1:
        return head + QStringLiteral(" /FitH null]");
    case 2:
        return head + QStringLiteral(" /XYZ null null 1]");
    default:
        return head + QStringLiteral(" /XYZ null null ") + pdfnum(zoom / 100.0, 2) + QLatin1Char(']');
    }
}

// The viewer preferences by digit, in the order they are written.
struct Preference {
    char digit;
    const char *line;
};
constexpr Preference preferences[] = {{'2', "/HideMenubar true"},   {'1', "/HideToolbar true"},
                                      {'3', "/HideWindowUI true"},  {'6', "/DisplayDocTitle true"},
                                      {'5', "/CenterWindow true"},  {'4', "/FitWindow true"}};

} // namespace

void LunokPDF::putcatalog()
{
    startobject();
    catalogobj = objcount;
    appendline(objbuf, QStringLiteral("<<"));
    appendline(objbuf, QStringLiteral("/Type /Catalog"));
    appendline(objbuf, QStringLiteral("/Pages ") + ref(pagesobj));
    appendline(objbuf, openaction(pageobjs[1], zoommode));
    const char *layouts[] = {"/PageLayout /SinglePage", "/PageLayout /OneColumn", "/PageLayout /TwoColumnLeft"};
    if (layoutmode >= 0 && layoutmode <= 2)
        appendline(objbuf, QLatin1String(layouts[layoutmode]));
    // A dictionary names a key once: with outlines too, their page mode is
    // the one a reader would keep of the two.
    if (usethumbs && !useoutlines)
        appendline(objbuf, QStringLiteral("/PageMode /UseThumbs"));
    if (useoutlines) {
        // Without a bookmark there is no outline object to point at.
        if (bookmarkcount > 0)
            appendline(objbuf, QStringLiteral("/Outlines ") + ref(bookmarkcount));
        appendline(objbuf, QStringLiteral("/PageMode /UseOutlines"));
    }
    if (viewerprefset) {
        const QString digits = QString::number(viewerprefs);
        appendline(objbuf, QStringLiteral("/ViewerPreferences<<"));
        for (const Preference &preference : preferences)
            if (digits.contains(QLatin1Char(preference.digit)))
                appendline(objbuf, QLatin1String(preference.line));
        appendline(objbuf, QStringLiteral(">>"));
    }
    appendline(objbuf, QStringLiteral(">>"));
    appendline(objbuf, QStringLiteral("endobj"));
    writeobject();
}

// The table and trailer are one write but no object: the slot the catalog
// filled last already holds the offset of "xref".
void LunokPDF::putxref()
{
    QString text;
    appendline(text, QStringLiteral("xref"));
    appendline(text, QStringLiteral("0 ") + QString::number(catalogobj + 1));
    appendline(text, QStringLiteral("0000000000 65535 f"));
    for (int object = 1; object <= catalogobj; ++object)
        appendline(text, padoffset(QString::number(xrefoffsets[object])) + QStringLiteral(" 00000 n"));
    appendline(text, QStringLiteral("trailer"));
    appendline(text, QStringLiteral("<< /Size ") + QString::number(catalogobj + 1));
    appendline(text, QStringLiteral("/Root ") + ref(catalogobj));
    appendline(text, QStringLiteral("/Info 1 0 R"));
    appendline(text, QStringLiteral(">>"));
    appendline(text, QStringLiteral("startxref"));
    appendline(text, QString::number(xrefoffsets[catalogobj + 1]));
    writeline(text);
}

} // namespace printing
