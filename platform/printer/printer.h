// The printer object and the printer collection, on Qt PrintSupport.
//
// A PrinterObject draws with the members of gdi::Canvas onto the pages of a
// QPrinter: the first drawing call starts the document, NewPage starts the
// next page, EndDoc sends the document, KillDoc abandons it.
//
// The collection lists the printers CUPS knows and, last, a built-in PDF
// printer ("Quorel PDF") writing to a file whose name is settable; on a
// machine without printers it is the only member and the default printer.
//
// Print to file (the ".prn" file of the print dialog, StartDoc with an output
// path): the raw output of our driver goes to the file, which for every
// printer is the PDF data Qt produces.
#pragma once

#include "platform/gdi/canvas.h"

#include <QString>

#include <memory>
#include <vector>

class QPrinter;

namespace printer {

// One member of the Printers collection.
struct PrinterInfo {
    QString DeviceName;
    QString DriverName;
    QString Port;
};

// The device name of the built-in PDF printer.
QString pdfPrinterName();
std::vector<PrinterInfo> Printers();
PrinterInfo defaultPrinter();

// Orientation and PaperSize values.
enum { vbPRORPortrait = 1, vbPRORLandscape = 2 };
enum { vbPRPQDraft = -1, vbPRPQLow = -2, vbPRPQMedium = -3, vbPRPQHigh = -4 };
enum { vbPRBNAuto = 7 };
enum { vbPRCMMonochrome = 1, vbPRCMColor = 2 };
enum {
    vbPRPSLetter = 1, vbPRPSLegal = 5, vbPRPSExecutive = 7, vbPRPSA3 = 8,
    vbPRPSA4 = 9, vbPRPSA5 = 11, vbPRPSB5 = 13
};

class PrinterObject : public gdi::Canvas {
public:
    // The default printer; `informationOnly` makes an information context
    // that answers questions but draws nothing.
    PrinterObject();
    explicit PrinterObject(const QString &deviceName, bool informationOnly = false);
    ~PrinterObject() override;

    // Set Printer = Printers(i): the device by its name. Error 484 for a
    // name the collection does not hold; error 396 while a document is open.
    void selectDevice(const QString &deviceName);
    QString DeviceName() const { return info_.DeviceName; }
    QString DriverName() const { return info_.DriverName; }
    QString Port() const { return info_.Port; }

    int Orientation() const;
    void setOrientation(int orientation);
    int Copies() const;
    void setCopies(int copies);
    int PaperSize() const { return paperSize_; }
    void setPaperSize(int paperSize);
    // -1 to -4 (draft, low, medium, high) or a resolution in dots per inch
    // up to the device's 600 (a finer one is error 380). Our driver always
    // renders at 600 dpi, so the value is only kept.
    int PrintQuality() const { return printQuality_; }
    void setPrintQuality(int quality);
    // The Windows paper-bin code, 1 to 15 (7 automatic); kept for the
    // caller, since CUPS chooses the tray by the job's options.
    int PaperBin() const { return paperBin_; }
    void setPaperBin(int bin);
    // 1 monochrome, 2 colour; anything else is error 380.
    int ColorMode() const { return colorMode_; }
    void setColorMode(int mode);
    // Whether the object follows later changes of the default printer.
    bool TrackDefault() const { return trackDefault_; }
    void setTrackDefault(bool on) { trackDefault_ = on; }
    // The paper's size in twips.
    double Width() const;
    double Height() const;
    int Page() const { return page_; }

    void NewPage();
    void EndDoc();
    void KillDoc();

    // The PDF printer's output file.
    QString outputFileName() const { return pdfOutput_; }
    void setOutputFileName(const QString &fileName) { pdfOutput_ = fileName; }
    // Sends the next document to `fileName` (the raw PDF data) in place of
    // the device; cleared by EndDoc and KillDoc.
    void setPrintToFile(const QString &fileName) { printToFile_ = fileName; }
    bool documentOpen() const { return painter_ != nullptr; }

    double dpiX() const override;
    double dpiY() const override;
    QSize sizePixels() const override;
    long deviceCaps(int index) const override;
    QPaintDevice *metricsDevice() const override;
    QPainter *beginPaint() override;
    void endPaint(QPainter *painter) override;

protected:
    // A page cannot be erased: Cls on a printer only moves CurrentX/CurrentY.
    void clearTarget() override {}

private:
    // Puts the document written beside its file in the file's place when
    // complete, or removes it; false when the file did not get it (true for
    // a document that goes to no file).
    bool putInPlace(bool complete);
    void makeDevice();
    void applyPageLayout();
    // Makes the page breaks asked for since something was last drawn.
    void turnPages();

    PrinterInfo info_;
    bool informationOnly_ = false;
    std::unique_ptr<QPrinter> device_;
    std::unique_ptr<QPainter> painter_;
    int paperSize_ = vbPRPSA4;
    int orientation_ = vbPRORPortrait;
    int copies_ = 1;
    int printQuality_ = -4;
    int paperBin_ = 7;
    int colorMode_ = vbPRCMColor;
    bool trackDefault_ = true;
    int page_ = 1;
    // New pages asked for that nothing was drawn on yet.
    int pendingPages_ = 0;
    QString pdfOutput_;
    QString printToFile_;
    QString documentFile_;  // where the open document goes
    QString writtenFile_;   // what is written, beside it, until EndDoc renames it
};

// The platform's Printer object (the default printer until selectDevice).
PrinterObject &Printer();
// Gives up the document the program ends with, as the spooler gives up the
// job of a program that ended without EndDoc (a plot left at a question
// after its print file was started): nothing of it is written. Called while
// the application still stands, for the document's end needs its fonts.
void releaseprinter();

// --- the profile of the [windows] section ---------------------------------------
// GetProfileString: copies at most size - 1 characters of the value into
// buffer and answers how many it copied. The key "device" of "windows" holds
// "name,driver,port" of the default printer, unless WriteProfileString
// stored another value; any other key answers the default.
long GetProfileString(const QString &section, const QString &key, const QString &fallback,
                      QString &buffer, long size);
// Stores the value of a key for this run; an empty value removes it, so that
// the key answers as before.
void WriteProfileString(const QString &section, const QString &key, const QString &value);

// --- GDI calls on a printer's device context -----------------------------------
struct DOCINFO {
    QString lpszDocName;
    QString lpszOutput;  // empty: the device
};
// Starts a document on the printer of `hdc`, to lpszOutput when given.
// Answers a positive job number, or 0 (SP_ERROR is -1 on a failed start).
long StartDoc(gdi::HDC hdc, const DOCINFO &info);
long EndDoc(gdi::HDC hdc);

enum { GETSETPRINTORIENT = 30 };
// Escape GETSETPRINTORIENT: `input` holds the 20-byte block whose first
// little-endian Long is the orientation to set (0 only asks); answers the
// orientation before the call, 1 portrait or 2 landscape. Other escapes: 0.
long Escape(gdi::HDC hdc, long escape, const QByteArray &input);

} // namespace printer
