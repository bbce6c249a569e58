// The writer's settings: units, page formats and orientation, margins, the
// document information, the output file and the viewing options that the
// catalog writes.
#include "printing/pdf/lunokpdf.h"

#include "platform/runtime/convert.h"
#include "printing/pdf/links.h"

#include <limits>

namespace printing {

namespace {

constexpr double points = 1;
// Points per millimetre: an inch has 72 points and 25.4 mm, so 10 mm are about 28.35 points.
// Lengths in the document's unit are multiplied by such a factor.
constexpr double millimetres = 72 / 25.4;
constexpr double centimetres = 72 / 2.54;

// Values that must fit a 16-bit integer are refused with the overflow error.
std::int16_t short16(std::int32_t value)
{
    // Checked before the cast, which would otherwise turn 32768 into -32768 without notice.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        runtime::raise(runtime::err::Overflow);
    return std::int16_t(value);
}

// Sizes in points, upright; the code given to PDFFormatPage is the index into the table below.
struct PageFormat {
    float width;
    float height;
};

// The formats by code: A4, A3, A5, Letter, Legal.
constexpr PageFormat pageformats[] = {
    {595.28f, 841.89f}, {841.89f, 1190.55f}, {420.94f, 595.28f}, {612.0f, 792.0f}, {612.0f, 1008.0f}};

} // namespace

// Pages and links count from 1. Access creates what is missing: link 3 on a new page makes three
// records. A later call that lengthens the same page's row can move its records, so the reference
// should not be kept.
linkrectrec &LinkTable::operator()(int page, int link)
{
    // Tested before rows_[page], which would add an entry for the wrong page number.
    if (page < 1 || link < 1)
        runtime::raise(runtime::err::SubscriptOutOfRange);
    std::vector<linkrectrec> &row = rows_[page];
    if (int(row.size()) < link)
        row.resize(std::size_t(link));
    return row[std::size_t(link - 1)];
}

// The reading form never adds anything: a missing page or link gives a shared empty record, static
// so that the reference outlives the call.
const linkrectrec &LinkTable::operator()(int page, int link) const
{
    static const linkrectrec empty;
    if (page < 1 || link < 1)
        runtime::raise(runtime::err::SubscriptOutOfRange);
    const auto row = rows_.find(page);
    if (row == rows_.end() || int(row->second.size()) < link)
        return empty;
    return row->second[std::size_t(link - 1)];
}

LunokPDF::LunokPDF(PdfBox box) : box_(std::move(box))
{
    // The default looks up links.box at each report instead of copying it now, so a box wired
    // after this object was built is still used. box_ is filled before PDFInit runs, so that it
    // can be called from then on.
    if (!box_)
        box_ = [](const QString &text, const QString &title, int style) { links.box(text, title, style); };
    PDFInit();
}

// The message of a wrong code: the first part, the value, ".", CR LF and
// the second part, with the error icon.
void LunokPDF::report(const QString &title, const QString &first, std::int32_t value, const QString &second)
{
    reportas(title + QStringLiteral(" - ") + pdfversion, first, QString::number(value), second);
}

void LunokPDF::reportas(const QString &fulltitle, const QString &first, const QString &value, const QString &second)
{
    box_(first + value + QStringLiteral(".\r\n") + second, fulltitle, 16);
}

// Only sets where metricpath looks. The folder is not checked and the font list stays as it is;
// PDFLoadAfm does both.
void LunokPDF::PDFPathConfiguration(const QString &folder)
{
    afmfolder = folder;
}

void LunokPDF::PDFSetViewerPreferences(std::int32_t digits)
{
    // A value that does not fit raises here, before the flag is set, so both fields keep their
    // earlier state.
    viewerprefs = short16(digits);
    viewerprefset = true;
}

void LunokPDF::PDFWatermark(const QString &text)
{
    watermarkon = true;
    watermark = text;
}

// Only the 16-bit range is checked; unlike the layout mode, no value is replaced by a default.
void LunokPDF::PDFSetZoomMode(std::int32_t mode)
{
    zoommode = short16(mode);
}

std::int16_t LunokPDF::PDFGetZoomMode() const
{
    return zoommode;
}

void LunokPDF::PDFUseThumbs(bool on)
{
    usethumbs = on;
}

void LunokPDF::PDFUseOutlines(bool on)
{
    useoutlines = on;
}

void LunokPDF::PDFSetLayoutMode(std::int32_t mode)
{
    // Two kinds of wrong value end differently: 7 is reported and becomes 0, while 40000 raises
    // the overflow error here and leaves the mode as it was.
    const std::int16_t value = short16(mode);
    if (value >= 0 && value <= 3) {
        layoutmode = value;
        return;
    }
    report(QStringLiteral("Layout Mode"), QStringLiteral("Layout incorrect : "), mode,
           QStringLiteral("Layout will be set to simple single page."));
    layoutmode = 0;
}

std::int16_t LunokPDF::PDFGetLayoutMode() const
{
    return layoutmode;
}

// Changes only the factor. Lengths already stored, such as the margins, are not converted and
// count in the new unit from then on.
void LunokPDF::PDFSetUnit(std::int32_t code)
{
    switch (code) {
    case 0:
        unitscale = points;
        return;
    case 1:
        unitscale = millimetres;
        return;
    case 2:
        unitscale = centimetres;
        return;
    default:
        report(QStringLiteral("Error in measurement unit"), QStringLiteral("Incorrect Unit of Measure : "), code,
               QStringLiteral("Using centimeter "));
        unitscale = centimetres;
    }
}

QString LunokPDF::PDFGetUnit() const
{
    // Comparing doubles for equality works here because PDFSetUnit stores these very constants.
    if (unitscale == points)
        return QStringLiteral("pt");
    if (unitscale == millimetres)
        return QStringLiteral("mm");
    if (unitscale == centimetres)
        return QStringLiteral("cm");
    return {};
}

// Works on the size held for the current format index, so the page format has to be set first. Any
// code other than 0 keeps width and height in place; one that is not 1 is reported as well.
void LunokPDF::PDF_Orientation(std::int32_t code)
{
    // The sizes are rounded to whole points even for portrait: A4 becomes 595 by 842, and
    // landscape 842 by 595.
    const std::int16_t width = runtime::CInt(double(pagew[formatidx]));
    const std::int16_t height = runtime::CInt(double(pageh[formatidx]));
    if (code != 0 && code != 1)
        report(QStringLiteral("Error in orientation"), QStringLiteral("Orientation set incorrectly: "), code,
               QStringLiteral("Orientation set to portrait."));
    // The current flag is not looked at: landscape given twice swaps twice.
    const bool landscape = code == 0;
    pagew[formatidx] = landscape ? height : width;
    pageh[formatidx] = landscape ? width : height;
    pageorient[formatidx] = landscape ? 0 : 1;
}

// Writes the upright size but leaves pageorient alone, so a landscape page needs PDF_Orientation
// after this call. An unknown code such as 5 is reported and gives A4.
void LunokPDF::PDFFormatPage(std::int16_t code)
{
    PageFormat format = pageformats[0];
    if (code >= 0 && code < std::int16_t(std::size(pageformats)))
        format = pageformats[code];
    else
        report(QStringLiteral("Format Page"), QStringLiteral("Format page set incorrectly : "), code,
               QStringLiteral("Format page set to A4."));
    pagew[formatidx] = format.width;
    pageh[formatidx] = format.height;
}

std::int16_t LunokPDF::PDFPageNumber() const
{
    return pageno;
}

// The upper bound of the content table serves as the page count; short16 raises an error above
// 32767 instead of wrapping.
std::int16_t LunokPDF::PDFNbPage() const
{
    // Before the first document there is no content table yet.
    return short16(contentobjs.size() == 0 ? 0 : contentobjs.ubound());
}

void LunokPDF::PDFProducer(const QString &text)
{
    docproducer = text;
}

void LunokPDF::PDFSubject(const QString &text)
{
    docsubject = text;
}

void LunokPDF::PDFKeywords(const QString &text)
{
    dockeywords = text;
}

void LunokPDF::PDFCreator(const QString &text)
{
    doccreator = text;
}

void LunokPDF::PDFAuthor(const QString &text)
{
    docauthor = text;
}

void LunokPDF::PDFTitle(const QString &text)
{
    doctitle = text;
}

// The file is created at once, replacing one of that name; a path that
// cannot be created raises the platform's file error here rather than
// leaving the later writes to fail. No viewer window is closed to free a
// file in use: that failure reaches the caller too.
void LunokPDF::PDFFileName(const QString &path)
{
    // The name is kept even when empty, but an empty one leaves the output path and the open
    // stream as they were.
    filename = path;
    if (path.isEmpty())
        return;
    // Without a backslash lastIndexOf gives -1, so cut is 0 and the whole path is the name. For
    // "C:\out\a.pdf" cut is 7, and the folder keeps its final backslash.
    const qsizetype cut = path.lastIndexOf(u'\\') + 1;
    const QString folder = path.left(cut);
    const QString name = path.mid(cut);
    outpath = folder + name;
    outstream.create(outpath);
}

QString LunokPDF::PDFGetFileName() const
{
    return filename;
}

void LunokPDF::PDFConfirm(bool on)
{
    confirmdone = on;
}

void LunokPDF::PDFView(bool on)
{
    viewdone = on;
}

// In points, whatever the unit: the value is stored unscaled, and drawing code subtracts scaled
// lengths from it. Only the current format index is changed.
void LunokPDF::PDFPageHeight(double height)
{
    pageh[formatidx] = float(height);
}

double LunokPDF::PDFGetPageHeight() const
{
    return pageh[formatidx];
}

void LunokPDF::PDFPageWidth(double width)
{
    pagew[formatidx] = float(width);
}

double LunokPDF::PDFGetPageWidth() const
{
    return pagew[formatidx];
}

// Margins are rounded to whole numbers of the current unit: 12.4 is kept as 12, and in centimetres
// 1.2 becomes 1. The getter returns the rounded value.
void LunokPDF::PDFSetLeftMargin(double margin)
{
    lmargin = runtime::CInt(margin);
}

double LunokPDF::PDFGetLeftMargin() const
{
    return lmargin;
}

void LunokPDF::PDFSetRightMargin(double margin)
{
    rmargin = runtime::CInt(margin);
}

double LunokPDF::PDFGetRightMargin() const
{
    return rmargin;
}

void LunokPDF::PDFSetTopMargin(double margin)
{
    tmargin = runtime::CInt(margin);
}

double LunokPDF::PDFGetTopMargin() const
{
    return tmargin;
}

void LunokPDF::PDFSetBottomMargin(double margin)
{
    bmargin = runtime::CInt(margin);
}

double LunokPDF::PDFGetBottomMargin() const
{
    return bmargin;
}

void LunokPDF::PDFSetCellMargin(double margin)
{
    cmargin = runtime::CInt(margin);
}

double LunokPDF::PDFGetCellMargin() const
{
    return cmargin;
}

// -1 stands for a side not given: right then follows left and bottom follows top, so (10, 20, -1,
// -1) gives 10 on both sides and 20 above and below.
void LunokPDF::PDFSetMargins(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom)
{
    lmargin = left;
    tmargin = top;
    rmargin = right == -1 ? left : right;
    bmargin = bottom == -1 ? top : bottom;
}

// Rounded for the caller only: a position of 12.7 reads as 13, while curx keeps its fraction.
// Setting a position from this value can therefore shift it slightly.
std::int16_t LunokPDF::PDFGetX() const
{
    return runtime::CInt(curx);
}

std::int16_t LunokPDF::PDFGetY() const
{
    return runtime::CInt(cury);
}

double LunokPDF::PDFTextHeight() const
{
    return fontsize * unitscale;
}

} // namespace printing
