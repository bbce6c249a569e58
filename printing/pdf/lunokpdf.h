#pragma once
// The PDF writer: a PDF 1.3 document written straight into a file, in user
// units (points, millimetres or centimetres) with the origin at the top left
// of the page and y growing downwards. A caller creates one, sets the
// options, names the file, begins the document, draws, starts new pages and
// ends it. Wrong arguments are reported in the writer's own boxes (English
// texts, titles ending in the version text) through the box it is given, and
// the operation goes on with a fallback value.
//
// The members keep their order and names; the settings are in lunokpdf.cpp,
// the document assembly in assembly.cpp, the fonts and metrics in fonts.cpp.
#include "platform/runtime/array.h"
#include "printing/pdf/pdffile.h"
#include "printing/pdf/pdfrecords.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace printing {

inline const QString pdfversion = QStringLiteral("LunokPDF 1.0");

// Shows a box: its text, its title and its icon code (16 the error icon).
using PdfBox = std::function<void(const QString &text, const QString &title, int style)>;

// The link annotations of every page, both indexes from 1. Each page keeps
// its own list, as long as its links: no fixed table of pages and links
// (which would also take a million records for a document without links).
class LinkTable {
public:
    linkrectrec &operator()(int page, int link);
    const linkrectrec &operator()(int page, int link) const;
    void clear() { rows_.clear(); }

private:
    std::map<int, std::vector<linkrectrec>> rows_;
};

class LunokPDF {
public:
    // The box defaults to the one the links give (the platform's message
    // box in the program).
    explicit LunokPDF(PdfBox box = {});

    // --- settings -------------------------------------------------------------
    void PDFPathConfiguration(const QString &folder);
    void PDFSetViewerPreferences(std::int32_t digits);
    void PDFWatermark(const QString &text);
    void PDFSetZoomMode(std::int32_t mode);
    std::int16_t PDFGetZoomMode() const;
    void PDFUseThumbs(bool on);
    void PDFUseOutlines(bool on);
    void PDFSetLayoutMode(std::int32_t mode);
    std::int16_t PDFGetLayoutMode() const;
    void PDFSetUnit(std::int32_t code);
    QString PDFGetUnit() const;
    void PDF_Orientation(std::int32_t code);
    void PDFFormatPage(std::int16_t code);
    std::int16_t PDFPageNumber() const;
    std::int16_t PDFNbPage() const;
    void PDFProducer(const QString &text);
    void PDFSubject(const QString &text);
    void PDFKeywords(const QString &text);
    void PDFCreator(const QString &text);
    void PDFAuthor(const QString &text);
    void PDFTitle(const QString &text);
    void PDFFileName(const QString &path);
    QString PDFGetFileName() const;
    void PDFConfirm(bool on);
    void PDFView(bool on);
    void PDFPageHeight(double height);
    double PDFGetPageHeight() const;
    void PDFPageWidth(double width);
    double PDFGetPageWidth() const;
    void PDFSetLeftMargin(double margin);
    double PDFGetLeftMargin() const;
    void PDFSetRightMargin(double margin);
    double PDFGetRightMargin() const;
    void PDFSetTopMargin(double margin);
    double PDFGetTopMargin() const;
    void PDFSetBottomMargin(double margin);
    double PDFGetBottomMargin() const;
    void PDFSetCellMargin(double margin);
    double PDFGetCellMargin() const;
    void PDFSetMargins(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);
    std::int16_t PDFGetX() const;
    std::int16_t PDFGetY() const;
    double PDFTextHeight() const;

    // --- page content ---------------------------------------------------------
    void PDFSetLineStyle(std::int32_t style);
    void PDFSetLineWidth(double width);
    void PDFSetDrawMode(std::int32_t mode);
    void PDFSetFont(std::int32_t font, std::int16_t size, std::int32_t style);
    void PDFDrawEllipse(double x, double y, double w, double h, const QString &link);
    void PDFDrawLineHor(double x, double y, double w);
    void PDFDrawLineVer(double x, double y, double h);
    void PDFDrawLine(double x1, double y1, double x2, double y2);
    void PDFDrawRectangle(double x, double y, double w, double h, const QString &link);
    void PDFSetRotation(double angle);
    void PDFTextOut(const QString &text, double x, double y);
    // The colour setters hand the operator line back in the caller's
    // record (its html field) for the kinds above 1.
    void PDFSetTextColor(colorrec &colour);
    colorrec PDFGetTextColor() const;
    void PDFSetLineColor(colorrec &colour);
    colorrec PDFGetLineColor() const;
    void PDFSetDrawColor(colorrec &colour);
    colorrec PDFGetDrawColor() const;
    void PDFDrawPolygon(const std::vector<PdfPoint> &points);

    // --- cells and links ------------------------------------------------------
    void PDFSetAlignement(std::int32_t code);
    QString PDFGetAlignement() const;
    void PDFLink(double x, double y, const QString &text, const QString &uri);
    void PDFSetBorder(std::int32_t code);
    void PDFSetFill(bool on);
    void PDFCell(const QString &text, double x, double y, double w, double h, const QString &link);

    // --- images ---------------------------------------------------------------
    double PDFImageWidth(const QString &file);
    double PDFImageHeight(const QString &file);
    // w and h of 0 are derived from the picture; the caller's receive the
    // values used.
    void PDFImage(const QString &file, double x, double y, double &w, double &h, const QString &link);

    // --- outline --------------------------------------------------------------
    // A y of -1 is the current position; the result is always 1.
    std::int16_t PDFSetBookmark(const QString &text, std::int16_t level, double y);

    // --- document -------------------------------------------------------------
    void PDFBeginDoc();
    void PDFEndDoc();
    void PDFEndPage();
    void PDFNewPage();

    // --- fonts ----------------------------------------------------------------
    // An empty fontname stands for the current font, which is then also
    // stored into the caller's argument.
    double PDFGetStringWidth(const QString &text, QString &fontname, std::int16_t size);
    double PDFGetStringWidth(const QString &text, const QString &fontname, std::int16_t size);
    void PDFLoadAfm(const QString &folder);
    void PDFInit();

    // --- state ----------------------------------------------------------------
    QString afmfolder;
    QString viewerpath;
    runtime::DynArray<bookmarkrec> bookmarks;
    std::int16_t bookmarkcount = 0;
    runtime::DynArray<std::int16_t> pageobjs;
    PdfFile outstream;
    QString outpath;
    runtime::DynArray<QString> fontnames;
    std::int16_t xrefslot = 0;
    std::int16_t fontslot = 0;
    std::int16_t pageslot = 0;
    double unitscale = 0;
    std::int16_t formatidx = 0;
    double wordspacing = 0;
    double curx = 0;
    double cury = 0;
    double imagew = 0;
    double imageh = 0;
    QString linktext;
    QString linkkind;
    std::int32_t linkwidth = 0;
    QString textcolorop;
    QString linecolorop;
    QString drawcolorop;
    colorrec textcolor;
    colorrec linecolor;
    colorrec drawcolor;
    QString align;
    QString border;
    bool fill = false;
    QString dashop;
    double linewidth = 0;
    QString drawmode;
    std::int16_t zoommode = 0;
    std::int16_t layoutmode = 0;
    std::int16_t viewerprefs = 0;
    bool viewerprefset = false;
    bool watermarkon = false;
    QString watermark;
    double rotation = 0;
    QString fontname;
    std::int16_t fontsize = 0;
    bool underline = false;
    bool italic = false;
    bool bold = false;
    bool confirmdone = false;
    bool viewdone = false;
    bool usethumbs = false;
    bool useoutlines = false;
    bool imagelink = false;
    std::int16_t lmargin = 0;
    std::int16_t tmargin = 0;
    std::int16_t rmargin = 0;
    std::int16_t bmargin = 0;
    std::int16_t cmargin = 0;
    std::int16_t defmargin = 0;
    QString filename;
    QString doctitle;
    std::int16_t pageno = 0;
    std::int16_t pagelinks = 0;
    QString docauthor;
    QString doccreator;
    QString dockeywords;
    QString docsubject;
    QString docproducer;
    std::int16_t pagesobj = 0;
    std::int16_t resourcesobj = 0;
    std::int16_t catalogobj = 0;
    std::int16_t fontcount = 0;
    std::int16_t imagecount = 0;
    std::int16_t pagesdone = 0;
    runtime::DynArray<float> pagew;
    runtime::DynArray<float> pageh;
    runtime::DynArray<std::int16_t> pageorient;
    std::int16_t objcount = 0;
    std::int32_t filepos = 0;
    runtime::DynArray<std::int32_t> xrefoffsets;
    runtime::DynArray<std::int16_t> contentobjs;
    LinkTable linkrects;
    runtime::DynArray<float> mediaw;
    runtime::DynArray<float> mediah;
    runtime::DynArray<std::int16_t> fontobjs;
    runtime::DynArray<imagerec> images;
    // 1 when the page has link annotations (a byte: vector<bool> has no references).
    runtime::DynArray<std::uint8_t> pagehaslinks;
    runtime::DynArray<std::int16_t> pagelinkcount;
    QString imagebuf;
    QString objbuf;
    QString pagebuf;
    std::int16_t streamhead = 0;
    bool viewerfound = false;

    // --- shared routines ------------------------------------------------------
    // Adds length and the CR LF of the line write to filepos and records the
    // position in the next slot of xrefoffsets.
    void recordoffset(std::int32_t length);
    // The rectangle fill that underlines text: flag 0 for a text placed at
    // (x, y) in user units, any other flag for a cell line at (x, y) in points.
    QString underlinerect(std::int16_t flag, const QString &text, double x, double y);

    // Helpers of the content routines, open to the tests.
    static std::int16_t countsubstr(const QString &text, const QString &part);
    static rgbrec htmltorgb(const QString &text);
    static QString hexword(const QByteArray &bytes, int position);
    static std::int32_t beword(const QByteArray &bytes, int position);
    bool readjpeginfo(const QString &file, imagerec &record);
    std::int16_t putoutlines();

private:
    void report(const QString &title, const QString &first, std::int32_t value, const QString &second);
    void reportas(const QString &fulltitle, const QString &first, const QString &value, const QString &second);
    QString point(double x, double y) const;
    QString paintcolours() const;
    QString paintop(bool rectangle) const;
    QString linewidthop() const;
    std::int16_t fontnumber() const;
    // The font the content names, whose metrics measure what is drawn.
    QString drawnfont() const;
    void setcolour(colorrec &colour, colorrec &stored, QString &op, const char *suffix, const QString &title,
                   const QString &first, const QString &second);
    void linkobject(const QString &link, const QString &kind, double x, double y);
    // The link of a drawn shape of kind, anchored at (x, y), after the text
    // colour is set back to white.
    void shapelink(const QString &link, const QString &kind, double x, double y);
    void recordlink(double x, double y, double w, double h, const QString &text, const QString &uri);
    void cellline(const QString &text, double x, double y, double w, double h);
    void rotatedtext(double x, double y, const QString &text, double angle);
    bool acceptimagename(const QString &file);
    void putimageobj(int n);
    void writeline(const QString &text);
    void writeobject();
    void startobject();
    void putheader();
    void putinfo();
    void openstream();
    void closestream();
    void putfonts();
    void putfontobj(const QString &subtype, const QString &basefont, const QString &encoding);
    void putpages();
    void putresources();
    void putpage(std::int16_t page);
    void putcatalog();
    void putxref();
    void drawwatermark();
    QString metricpath(const QString &font) const;
    // The metric file's name of a font: a styled Symbol or ZapfDingbats
    // has the metrics of its base font.
    static QString metricname(const QString &font);
    void fillasstroke();

    PdfBox box_;
};

} // namespace printing
