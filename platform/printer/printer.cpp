/*
 * Lets a program draw on a printer as on another canvas, gathering the drawing into one document
 * at a time. The first drawing opens a painter on the current QPrinter, later ones go on with it,
 * and EndDoc or KillDoc closes it; an existing painter marks a document as begun. Output to a file
 * goes to a working file beside the target, which EndDoc renames into place. Settings live in the
 * object, so a fresh QPrinter can be built from them after each document. The Windows-style
 * functions reach printer objects through a device context handle.
 */
#include "platform/printer/printer.h"

#include "platform/files/wholefile.h"
#include "platform/files/working.h"
#include "platform/gdi/dc.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/printerlist.h"
#include "platform/ui/translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPageSize>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace printer {

namespace {

// A new file's name beside path, made (empty) so that no other writer takes
// it, and noted so that the next start removes it after a kill.
QString reserveBeside(const QString &path)
{
    QString name;
    // The descriptor serves only to create the file: it is closed at once, and the PDF output
    // later opens the file by its name.
    const int fd = files::makeworkingbeside(path, name);
    if (fd < 0)
        runtime::raise(runtime::err::PathFileAccess);
    ::close(fd);
    return name;
}

// Print resolution of every device: the resolution of the common laser
// printers, so page sizes in pixels are the same on every machine.
constexpr int PrinterDpi = 600;

PrinterInfo pdfPrinterInfo()
{
    return {pdfPrinterName(), QStringLiteral("winspool"), QStringLiteral("FILE:")};
}

PrinterInfo infoOf(const QPrinterInfo &printer)
{
    return {printer.printerName(), QStringLiteral("winspool"), QStringLiteral("CUPS:")};
}

QPageSize::PageSizeId pageSizeOf(int paperSize)
{
    switch (paperSize) {
    case vbPRPSLetter: return QPageSize::Letter;
    case vbPRPSLegal: return QPageSize::Legal;
    case vbPRPSExecutive: return QPageSize::Executive;
    case vbPRPSA3: return QPageSize::A3;
    case vbPRPSA4: return QPageSize::A4;
    case vbPRPSA5: return QPageSize::A5;
    case vbPRPSB5: return QPageSize::B5;
    // Custom stands for "not supported": setPaperSize refuses a number that ends up here.
    default: return QPageSize::Custom;
    }
}

QString defaultPdfOutput()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents.isEmpty() ? QDir::homePath() : documents).filePath(QStringLiteral("quorel.pdf"));
}

PrinterObject *printerOf(gdi::HDC hdc)
{
    // Null when the handle belongs to a canvas that is no printer; the callers test for it.
    return dynamic_cast<PrinterObject *>(gdi::canvasOf(hdc));
}

// CreateIC and CreateDC for a printer of the collection.
[[maybe_unused]] const bool factoryInstalled = [] {
    // The device is matched without regard to case, and a context for an unknown device is null.
    // An output name makes the context print to that file; an information context can be measured
    // but gives no painter.
    gdi::setDeviceContextFactory([](const QString &, const QString &device, const QString &output,
                                    bool informationOnly) -> std::unique_ptr<gdi::Canvas> {
        for (const PrinterInfo &info : Printers()) {
            if (info.DeviceName.compare(device, Qt::CaseInsensitive) != 0)
                continue;
            auto context = std::make_unique<PrinterObject>(info.DeviceName, informationOnly);
            if (!output.isEmpty())
                context->setPrintToFile(output);
            return context;
        }
        return nullptr;
    });
    return true;
}();

// The common print dialog lists the printer collection and starts on the
// printer object's device; a printer chosen there becomes its device.
[[maybe_unused]] const bool listInstalled = [] {
    ui::PrinterList &list = ui::printerList();
    list.names = [] {
        QStringList names;
        for (const PrinterInfo &info : Printers())
            names << info.DeviceName;
        return names;
    };
    // Printer() is called inside the lambdas, not while they are installed: this code runs during
    // static initialization, when no application object exists yet for a QPrinter.
    list.current = [] { return Printer().DeviceName(); };
    list.output = [](const QString &name) {
        return name == pdfPrinterName() ? Printer().outputFileName() : QString();
    };
    list.choose = [](const QString &name) { Printer().selectDevice(name); };
    return true;
}();

// Says where a document the PDF printer wrote is, in a notice that waits
// for nothing: the user reads it and closes it when done.
void announcewritten(const QString &path)
{
    // A message box needs a widget application; under another kind of application the notice is
    // left out.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QString text = ui::frenchDialogs() ? QStringLiteral("Le document PDF est écrit dans %1")
                                             : QStringLiteral("The PDF document is written to %1");
    auto *notice = new QMessageBox(QMessageBox::Information, pdfPrinterName(),
                                   text.arg(QDir::toNativeSeparators(path)), QMessageBox::Ok);
    notice->setObjectName(QStringLiteral("pdfwritten"));
    // Nothing else keeps the pointer, so the notice deletes itself when the user closes it.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setModal(false);
    // The window the program goes on in keeps the focus.
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->show();
}

} // namespace

QString pdfPrinterName()
{
    return QStringLiteral("Quorel PDF");
}

std::vector<PrinterInfo> Printers()
{
    std::vector<PrinterInfo> printers;
    for (const QPrinterInfo &printer : QPrinterInfo::availablePrinters())
        printers.push_back(infoOf(printer));
    // Added after the system's printers, so the collection is never empty, even on a machine
    // without a printer.
    printers.push_back(pdfPrinterInfo());
    return printers;
}

PrinterInfo defaultPrinter()
{
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    return system.isNull() ? pdfPrinterInfo() : infoOf(system);
}

PrinterObject::PrinterObject() : PrinterObject(defaultPrinter().DeviceName) {}

// Raises, as selectDevice does, when the name is not in the collection. On success device_ is set,
// which the other methods rely on without testing it.
PrinterObject::PrinterObject(const QString &deviceName, bool informationOnly)
    : informationOnly_(informationOnly), pdfOutput_(defaultPdfOutput())
{
    selectDevice(deviceName);
}

PrinterObject::~PrinterObject()
{
    // A painter has to end while the device it paints on still exists.
    if (painter_)
        painter_->end();
}

void PrinterObject::selectDevice(const QString &deviceName)
{
    // makeDevice replaces the QPrinter, which an open painter is still painting on, so the device
    // cannot change inside a document.
    if (painter_)
        runtime::raise(runtime::err::CantSetWithinPage);
    for (const PrinterInfo &info : Printers()) {
        if (info.DeviceName.compare(deviceName, Qt::CaseInsensitive) == 0) {
            info_ = info;
            makeDevice();
            return;
        }
    }
    runtime::raise(runtime::err::PrinterPropertyNotSupported);
}

// Builds a new QPrinter from the settings kept in the object. An output file name or a PDF format
// set for one document is dropped with the old QPrinter, so neither carries over to the next.
void PrinterObject::makeDevice()
{
    device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (info_.DeviceName == pdfPrinterName())
        device_->setOutputFormat(QPrinter::PdfFormat);
    else
        device_->setPrinterName(info_.DeviceName);
    // Comes before the page layout, whose scale is worked out from the page in device pixels: 8.5
    // inches of paper are 5100 pixels at 600 dpi.
    device_->setResolution(PrinterDpi);
    device_->setCopyCount(copies_);
    device_->setColorMode(colorMode_ == vbPRCMMonochrome ? QPrinter::GrayScale : QPrinter::Color);
    device_->setDocName(QStringLiteral("Quorel"));
    applyPageLayout();
}

void PrinterObject::applyPageLayout()
{
    device_->setPageSize(QPageSize(pageSizeOf(paperSize_)));
    device_->setPageOrientation(orientation_ == vbPRORLandscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    // A new paper size or orientation changes the page's pixel size, so the scale has to be worked
    // out again after both are set.
    updateStandardScale();
}

int PrinterObject::Orientation() const
{
    return orientation_;
}

void PrinterObject::setOrientation(int orientation)
{
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
        runtime::raise(runtime::err::InvalidPropertyValue);
    orientation_ = orientation;
    applyPageLayout();
}

int PrinterObject::Copies() const
{
    return copies_;
}

void PrinterObject::setCopies(int copies)
{
    if (copies < 1)
        runtime::raise(runtime::err::InvalidPropertyValue);
    // Kept in the object as well as set on the device, since the next makeDevice starts from the
    // kept value.
    copies_ = copies;
    device_->setCopyCount(copies);
}

void PrinterObject::setPaperSize(int paperSize)
{
    if (pageSizeOf(paperSize) == QPageSize::Custom)
        runtime::raise(runtime::err::InvalidPropertyValue);
    paperSize_ = paperSize;
    applyPageLayout();
}

void PrinterObject::setPrintQuality(int quality)
{
    // 0 lies between the named qualities and the dpi values and is refused by itself; 600 is the
    // highest dpi accepted, 601 raises.
    if (quality == 0 || quality < vbPRPQHigh || quality > PrinterDpi)
        runtime::raise(runtime::err::InvalidPropertyValue);
    printQuality_ = quality;
}

void PrinterObject::setPaperBin(int bin)
{
    if (bin < 1 || bin > 15)
        runtime::raise(runtime::err::InvalidPropertyValue);
    paperBin_ = bin;
}

void PrinterObject::setColorMode(int mode)
{
    if (mode != vbPRCMMonochrome && mode != vbPRCMColor)
        runtime::raise(runtime::err::InvalidPropertyValue);
    colorMode_ = mode;
    device_->setColorMode(mode == vbPRCMMonochrome ? QPrinter::GrayScale : QPrinter::Color);
}

double PrinterObject::Width() const
{
    // Measures the whole sheet, margins included, in twips: 215.9 mm / 25.4 is 8.5 inches, times
    // 1440 gives 12240.
    return device_->pageLayout().fullRect(QPageLayout::Millimeter).width() / 25.4 * 1440.0;
}

double PrinterObject::Height() const
{
    return device_->pageLayout().fullRect(QPageLayout::Millimeter).height() / 25.4 * 1440.0;
}

// Starts the document at the first drawing and hands out the same painter until the document ends.
// A print-to-file name wins over the PDF printer's own file; with neither, documentFile_ stays
// empty and the output goes to the printer.
QPainter *PrinterObject::beginPaint()
{
    if (informationOnly_)
        return nullptr;
    if (painter_) {
        // Page turns asked for by NewPage are made now, because something is about to be drawn on
        // the new page.
        turnPages();
        return painter_.get();
    }
    documentFile_.clear();
    if (!printToFile_.isEmpty())
        documentFile_ = printToFile_;
    else if (info_.DeviceName == pdfPrinterName()) {
        documentFile_ = pdfOutput_;
        // The documents folder the PDF printer writes into by default may
        // not exist yet on a new account.
        QDir().mkpath(QFileInfo(documentFile_).absolutePath());
    }
    writtenFile_.clear();
    if (!documentFile_.isEmpty()) {
        // The document is written beside its file and renamed over it by
        // EndDoc: a document given up or cut short never replaces the file.
        writtenFile_ = reserveBeside(documentFile_);
        // A ".prn" name has no ".pdf" suffix: the format is set before the name.
        device_->setOutputFormat(QPrinter::PdfFormat);
        device_->setOutputFileName(writtenFile_);
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_.get())) {
        // Emptied before raising: a painter left here would make the next drawing believe that a
        // document is open.
        painter_.reset();
        runtime::raise(runtime::err::PrinterError);
    }
    page_ = 1;
    return painter_.get();
}

// The painter stays open between drawings, since ending it would end the document; EndDoc and
// KillDoc do that.
void PrinterObject::endPaint(QPainter *) {}

void PrinterObject::NewPage()
{
    record(QStringLiteral("NewPage"));
    // The texts held for the page are printed on it.
    releaseTexts();
    // Only a document not begun yet is begun here: beginPaint would also
    // turn the pages asked for before.
    if (!painter_ && !beginPaint())
        return;
    if (informationOnly_)
        return;
    // The page is turned when the next page receives something, so that a
    // new page followed only by the end of the document is not printed.
    ++pendingPages_;
    // The page number moves at once, though the device turns later: after NewPage on page 1, page_
    // is 2 and pendingPages_ is 1 until the next drawing.
    ++page_;
    setCurrentX(0);
    setCurrentY(0);
}

void PrinterObject::turnPages()
{
    // Two NewPage calls in a row before a drawing turn two pages, which leaves an empty page
    // between.
    for (; pendingPages_ > 0; --pendingPages_)
        device_->newPage();
}

void PrinterObject::EndDoc()
{
    record(QStringLiteral("EndDoc"));
    // A document of the PDF printer that no print to file named goes to
    // its default file, which the user is told of.
    const bool announce = painter_ && printToFile_.isEmpty() && info_.DeviceName == pdfPrinterName();
    const QString document = documentFile_;
    releaseTexts();
    // Cleared only after the held texts are released, as drawing them may still need the pages
    // turned. What is left over are new pages that received nothing.
    pendingPages_ = 0;
    bool written = true;
    if (painter_) {
        // The painter has to end before putInPlace runs: the PDF gets its end marker only when the
        // document is finished, and putInPlace looks for it.
        written = painter_->end();
        painter_.reset();
        written = putInPlace(written);
    }
    page_ = 1;
    // A print-to-file name holds for one document only.
    printToFile_.clear();
    setCurrentX(0);
    setCurrentY(0);
    makeDevice();
    // Raised after the reset above, so that the object can begin another document even when this
    // one failed.
    if (!written)
        runtime::raise(runtime::err::PrinterError);
    if (announce)
        announcewritten(document);
}

namespace {

// The PDF engine does not tell a write the disk cut short: a document is
// whole only when it ends with its end-of-file marker.
bool endsWithEndMarker(const QString &path)
{
    QFile file(path);
    constexpr qint64 Tail = 32;
    // A file of 1000 bytes is read from offset 968; one shorter than 32 bytes is read from its
    // start. An empty file has no marker and counts as cut short.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, file.size() - Tail)))
        return false;
    return file.read(Tail).contains("%%EOF");
}

} // namespace

bool PrinterObject::putInPlace(bool complete)
{
    // The name is taken out of the object first, so that nothing later refers to a file that has
    // been renamed or removed. It is empty when the document went to a printer, and there is
    // nothing to move then.
    const QString written = std::exchange(writtenFile_, QString());
    if (written.isEmpty())
        return true;
    // The order matters: the target is replaced only by a document that ended well and has its end
    // marker. Otherwise the working file is removed and false makes EndDoc raise.
    if (complete && endsWithEndMarker(written) && files::replacefile(written, documentFile_))
        return true;
    QFile::remove(written);
    return false;
}

void PrinterObject::KillDoc()
{
    record(QStringLiteral("KillDoc"));
    // Held texts are dropped here, where EndDoc prints them; releasing them could even begin a
    // document.
    discardHeldTexts();
    if (painter_) {
        // The job is aborted before the painter ends, since ending it first would complete the
        // document. Only the working file is then removed; the target was never written.
        device_->abort();
        painter_->end();
        painter_.reset();
        if (!writtenFile_.isEmpty())
            QFile::remove(writtenFile_);
        writtenFile_.clear();
    }
    pendingPages_ = 0;
    page_ = 1;
    printToFile_.clear();
    // The aborted QPrinter is replaced by a new one with the same settings, ready for the next
    // document.
    makeDevice();
}

double PrinterObject::dpiX() const
{
    return device_->resolution();
}

double PrinterObject::dpiY() const
{
    return device_->resolution();
}

QSize PrinterObject::sizePixels() const
{
    // The printable area only, without the margins, unlike Width and Height.
    return device_->pageRect(QPrinter::DevicePixel).size().toSize();
}

long PrinterObject::deviceCaps(int index) const
{
    const QRectF page = device_->pageRect(QPrinter::DevicePixel);
    const QRectF paper = device_->paperRect(QPrinter::DevicePixel);
    switch (index) {
    case gdi::BITSPIXEL: return 24;
    case gdi::RASTERCAPS:
        return gdi::RC_BITBLT | gdi::RC_BANDING | gdi::RC_SCALING | gdi::RC_BITMAP64
               | gdi::RC_GDI20_OUTPUT | gdi::RC_DI_BITMAP | gdi::RC_DIBTODEV | gdi::RC_BIGFONT
               | gdi::RC_STRETCHBLT | gdi::RC_STRETCHDIB;
    case gdi::PHYSICALWIDTH: return std::lround(paper.width());
    case gdi::PHYSICALHEIGHT: return std::lround(paper.height());
    // How far the printable area starts inside the sheet's edge, in device pixels.
    case gdi::PHYSICALOFFSETX: return std::lround(page.left() - paper.left());
    case gdi::PHYSICALOFFSETY: return std::lround(page.top() - paper.top());
    case gdi::ASPECTX: case gdi::ASPECTY: return PrinterDpi;
    // The diagonal of a square with sides of 600: 848.53, rounded to 849.
    case gdi::ASPECTXY: return std::lround(PrinterDpi * std::sqrt(2.0));
    default: return standardCaps(index, sizePixels(), gdi::DT_RASPRINTER);
    }
}

QPaintDevice *PrinterObject::metricsDevice() const
{
    return device_.get();
}

PrinterObject &Printer()
{
    // Made at the first call, on the default printer of that moment, and shared by all callers
    // from then on.
    static PrinterObject instance;
    return instance;
}

void releaseprinter()
{
    // Giving up an open document also removes its working file.
    if (Printer().documentOpen())
        Printer().KillDoc();
}

namespace {

std::map<QString, QString> &profile()
{
    // Held in memory alone: values written here are gone when the program ends.
    static std::map<QString, QString> values;
    return values;
}

QString profileKey(const QString &section, const QString &key)
{
    // Lower case makes the lookup ignore case: "Windows" and "Device" give "windows/device".
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

} // namespace

// A value stored by WriteProfileString comes first, then the default printer for windows/device,
// and the fallback last.
long GetProfileString(const QString &section, const QString &key, const QString &fallback,
                      QString &buffer, long size)
{
    QString value = fallback;
    const auto stored = profile().find(profileKey(section, key));
    if (stored != profile().end()) {
        value = stored->second;
    } else if (profileKey(section, key) == QLatin1String("windows/device")) {
        const PrinterInfo printer = defaultPrinter();
        value = printer.DeviceName + QLatin1Char(',') + printer.DriverName + QLatin1Char(',') + printer.Port;
    }
    // The size counts a terminator, as in the Windows call: a size of 5 lets 4 characters through,
    // and 0 or 1 lets none.
    value.truncate(int(std::max(0L, size - 1)));
    // Overwrites the start of the buffer and keeps the rest, as a fixed-length string would: "abc"
    // over eight x's gives "abcxxxxx". The caller cuts it at the returned length, 3.
    buffer = value + buffer.mid(value.size());
    return value.size();
}

void WriteProfileString(const QString &section, const QString &key, const QString &value)
{
    // An empty value removes the entry, so windows/device answers with the default printer again.
    if (value.isEmpty())
        profile().erase(profileKey(section, key));
    else
        profile()[profileKey(section, key)] = value;
}

long StartDoc(gdi::HDC hdc, const DOCINFO &info)
{
    PrinterObject *printer = printerOf(hdc);
    if (!printer || printer->documentOpen())
        return -1;
    // Set before beginPaint, which reads the name when it begins the document.
    if (!info.lpszOutput.isEmpty())
        printer->setPrintToFile(info.lpszOutput);
    try {
        // An information context has no painter and so answers -1. A raised error becomes -1 as
        // well, because this function reports failure by its result.
        return printer->beginPaint() ? 1 : -1;
    } catch (const runtime::vberror &) {
        return -1;
    }
}

long EndDoc(gdi::HDC hdc)
{
    PrinterObject *printer = printerOf(hdc);
    if (!printer)
        return -1;
    printer->EndDoc();
    return 1;
}

long Escape(gdi::HDC hdc, long escape, const QByteArray &input)
{
    PrinterObject *printer = printerOf(hdc);
    if (!printer || escape != GETSETPRINTORIENT)
        return 0;
    // Read before any change, since the result is the orientation that held until now. Input
    // shorter than 4 bytes only asks for it.
    const long previous = printer->Orientation();
    if (input.size() >= 4) {
        // Four bytes, lowest first: 02 00 00 00 is 2, landscape. The unsigned cast keeps a byte
        // above 127 from turning negative and spoiling the higher bits.
        const auto byte = [&](int i) { return long((unsigned char)input[i]); };
        const long wanted = byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24);
        // Other values are ignored here, because setOrientation would raise an error for them.
        if (wanted == vbPRORPortrait || wanted == vbPRORLandscape)
            printer->setOrientation(int(wanted));
    }
    return previous;
}

} // namespace printer
