/*
 * Prints through the PDF printer and judges the result from outside: page counts come from the
 * pdfinfo tool, the rest from the files on disk. The fixture gives a test its own temporary
 * directory and a printer whose output is out.pdf there; the test prints, ends or kills the
 * document, then looks at what the directory holds. Printing opens the document by itself, and
 * EndDoc or KillDoc closes it, so one printer can make several documents in turn. The tests
 * without the fixture check the printer collection, page setup, colour mode and the print dialog,
 * which a queued script answers in place of a user.
 */
#include "platform/gdi/dc.h"
#include "platform/printer/printer.h"
#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

namespace {

// The page count pdfinfo reads from a PDF file, -1 when it cannot read it.
int pdfPages(const QString &file)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    // waitForFinished is false for a program that could not start as well as for one that runs
    // over 30 seconds, so the exit code is looked at only after a finished run.
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return -1;
    // "Pages:" is six characters long, so mid(6) leaves the padding and the number: "Pages:   3"
    // gives 3. Text that is no number would give 0 from toInt, not -1.
    for (const QByteArray &line : pdfinfo.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

class PdfPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and the test body is then not run, so without the tool a
        // test counts as skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
        pdf.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
    }

    // Declared before the printer, so it is destroyed after it: the printer is gone by the time
    // the directory and its files are removed.
    QTemporaryDir dir;
    printer::PrinterObject pdf{printer::pdfPrinterName()};
};

TEST_F(PdfPrinter, PrintedPageIsOnePdfPage)
{
    pdf.Print(QStringLiteral("Quorel"));
    pdf.Line(1440, 1440, 4320, 2880, 0x0000FF, gdi::Box::B);
    pdf.Circle(3000, 5000, 700);
    // No call started the document; the drawing above opened it.
    EXPECT_TRUE(pdf.documentOpen());
    pdf.EndDoc();
    EXPECT_FALSE(pdf.documentOpen());
    EXPECT_EQ(pdfPages(pdf.outputFileName()), 1);
}

TEST_F(PdfPrinter, NewPageStartsTheNextPage)
{
    pdf.Print(QStringLiteral("one"));
    EXPECT_EQ(pdf.Page(), 1);
    pdf.NewPage();
    EXPECT_EQ(pdf.Page(), 2);
    // The new page starts again at the top, whatever height the text of the first page had
    // reached.
    EXPECT_DOUBLE_EQ(pdf.CurrentY(), 0);
    pdf.Print(QStringLiteral("two"));
    pdf.EndDoc();
    EXPECT_EQ(pdfPages(pdf.outputFileName()), 2);
}

// A new page that receives nothing before the end of the document is not
// printed; a blank page between two printed ones is.
TEST_F(PdfPrinter, NewPageOnlyPrintsWhatReceivesSomething)
{
    // A letter prints itself and a bar calls NewPage. "a||b" prints a, leaves page 2 blank and
    // prints b on page 3, hence 3; "a||" ends with two pages that received nothing, and both are
    // dropped, hence 1.
    const struct {
        const char *pages;
        int printed;
    } rows[] = {{"a|", 1}, {"a||", 1}, {"a||b", 3}, {"a|b|", 2}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.pages);
        for (const char *c = row.pages; *c; ++c) {
            if (*c == '|')
                pdf.NewPage();
            else
                pdf.Print(QString(QLatin1Char(*c)));
        }
        // Ends the row's document, so the next row's first letter opens a new one that takes the
        // place of out.pdf, and the count read is that of this row alone.
        pdf.EndDoc();
        EXPECT_EQ(pdfPages(pdf.outputFileName()), row.printed);
    }
}

TEST_F(PdfPrinter, PrintToFileWritesTheRawOutput)
{
    const QString prn = dir.filePath(QStringLiteral("fig.prn0"));
    pdf.setPrintToFile(prn);
    pdf.Print(QStringLiteral("to file"));
    pdf.EndDoc();
    QFile file(prn);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(5), QByteArray("%PDF-"));
    EXPECT_EQ(pdfPages(prn), 1);
    // The named file stands in for the printer's own one, so out.pdf must not appear beside it.
    EXPECT_FALSE(QFile::exists(pdf.outputFileName()));
}

// The PDF printer's document in its own file ends with a notice that names
// the file, which waits for nothing; a print to a file the user named tells
// nothing more.
TEST_F(PdfPrinter, TheEndOfADocumentInItsOwnFileSaysWhereItIs)
{
    // EndDoc hands back no reference to the notice, so it is looked up among the application's
    // top-level windows by its object name.
    const auto notices = [] {
        QList<QMessageBox *> found;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(window); box && box->objectName() == u"pdfwritten")
                found << box;
        return found;
    };
    for (bool tofile : {false, true}) {
        SCOPED_TRACE(tofile ? "print to file" : "the printer's own file");
        // Documents ended by earlier tests in the same process leave their notices open, and these
        // would be counted too. Deleting a box takes it off the list of top-level windows.
        for (QMessageBox *box : notices())
            delete box;
        const QString prn = dir.filePath(QStringLiteral("named.pdf"));
        if (tofile)
            pdf.setPrintToFile(prn);
        pdf.Print(QStringLiteral("where"));
        pdf.EndDoc();
        const QList<QMessageBox *> shown = notices();
        // An ASSERT, because shown[0] is read below and must exist.
        ASSERT_EQ(shown.size(), tofile ? 0 : 1);
        if (!tofile) {
            EXPECT_TRUE(shown[0]->isVisible());
            // Being not modal, the box is still up after EndDoc has returned, with nobody there to
            // press its button.
            EXPECT_FALSE(shown[0]->isModal());
            EXPECT_TRUE(shown[0]->text().contains(QDir::toNativeSeparators(pdf.outputFileName())))
                << shown[0]->text().toStdString();
            delete shown[0];
        }
    }
}

TEST_F(PdfPrinter, KillDocLeavesNoDocument)
{
    pdf.Print(QStringLiteral("abandoned"));
    pdf.KillDoc();
    EXPECT_FALSE(pdf.documentOpen());
    EXPECT_FALSE(QFile::exists(pdf.outputFileName()));
    // QDir::Hidden lists dot files too, so a working file left behind under a hidden name would
    // also be found.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A document goes to a new file beside its own, which EndDoc puts in its
// place: until then, and after a KillDoc, the old file is as it was.
TEST_F(PdfPrinter, TheOldFileStaysUntilTheDocumentEnds)
{
    {
        // The block closes the file when it ends, so its three bytes are on disk before printing
        // starts; the size 3 checked later stands for this old content.
        QFile old(pdf.outputFileName());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    pdf.Print(QStringLiteral("given up"));
    pdf.KillDoc();
    pdf.Print(QStringLiteral("kept"));
    pdf.NewPage();
    // One page of the new document is finished and a second begun, yet the file under the final
    // name still has the old size.
    EXPECT_EQ(QFileInfo(pdf.outputFileName()).size(), 3);
    pdf.Print(QStringLiteral("on the second page"));
    pdf.EndDoc();
    EXPECT_EQ(pdfPages(pdf.outputFileName()), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
}

// A disk that fills while the document is written (here a file size
// limit, which cuts the writes short as a full disk does): EndDoc reports
// the printer error and the old file stays as it was, with nothing beside.
TEST_F(PdfPrinter, ADocumentTheDiskCutShortNeverReplacesTheFile)
{
    {
        QFile old(pdf.outputFileName());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an error instead, which the printer can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // The limits let through nothing, 600 bytes or 2000 bytes, so the writing breaks off at
    // different points. The same printer serves the three rounds, so it must also take a new
    // document after a failed one.
    for (const rlim_t limit : {rlim_t(0), rlim_t(600), rlim_t(2000)}) {
        SCOPED_TRACE(limit);
        for (int line = 0; line < 40; ++line)
            pdf.Print(QStringLiteral("a line of the document that fills the page ") + QString::number(line));
        struct rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again afterwards.
        small.rlim_cur = limit;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        bool refused = false;
        // The error becomes a flag so that control reaches the line that restores the limit. The
        // limit holds for the whole process and would otherwise cut short other files written
        // later.
        try {
            pdf.EndDoc();
        } catch (const runtime::vberror &) {
            refused = true;
        }
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
        EXPECT_TRUE(refused);
        EXPECT_EQ(QFileInfo(pdf.outputFileName()).size(), 3);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
    }
    std::signal(SIGXFSZ, oldHandler);
}

TEST_F(PdfPrinter, StartDocThroughTheDeviceContext)
{
    const QString prn = dir.filePath(QStringLiteral("doc.prn"));
    const gdi::HDC hdc = pdf.hDC();
    // The document is opened through the handle of the printer's device context, yet pdf.Print
    // writes into it: both act on the same printer, and the handle closes it again. The second
    // value given is the output file.
    ASSERT_GT(printer::StartDoc(hdc, {QStringLiteral("Vemo-quorel_to_printer0"), prn}), 0);
    pdf.Print(QStringLiteral("x"));
    EXPECT_EQ(printer::EndDoc(hdc), 1);
    EXPECT_EQ(pdfPages(prn), 1);
}

TEST(Printer, CollectionEndsWithThePdfPrinter)
{
    const std::vector<printer::PrinterInfo> printers = printer::Printers();
    ASSERT_FALSE(printers.empty());
    EXPECT_EQ(printers.back().DeviceName, printer::pdfPrinterName());
    bool defaultListed = false;
    for (const printer::PrinterInfo &info : printers)
        defaultListed |= info.DeviceName == printer::defaultPrinter().DeviceName;
    EXPECT_TRUE(defaultListed);
    EXPECT_EQ(printer::Printer().DeviceName(), printer::defaultPrinter().DeviceName);
}

TEST(Printer, PageSetupChangesTheScaleAndCapabilities)
{
    printer::PrinterObject pdf(printer::pdfPrinterName());
    pdf.setPaperSize(printer::vbPRPSA4);
    // A4 is 210 by 297 mm and a unit is 1/1440 inch: 210 / 25.4 * 1440 is about 11905.5 and 297
    // gives about 16837.8. The tolerance of 2 leaves room for rounding to whole units or dots.
    EXPECT_NEAR(pdf.Width(), 210 / 25.4 * 1440, 2);
    EXPECT_NEAR(pdf.Height(), 297 / 25.4 * 1440, 2);
    const double portraitWidth = pdf.ScaleWidth();
    EXPECT_LT(portraitWidth, pdf.Width());
    pdf.setOrientation(printer::vbPRORLandscape);
    EXPECT_GT(pdf.ScaleWidth(), portraitWidth);
    // Landscape swaps the sides, so the width is now the 297 mm one.
    EXPECT_NEAR(pdf.Width(), 297 / 25.4 * 1440, 2);
    EXPECT_THROW(pdf.setOrientation(3), runtime::vberror);

    const QByteArray query(20, '\0');
    // The query reads the orientation through the device context, so the answer must follow the
    // landscape setting made above through the property.
    EXPECT_EQ(printer::Escape(pdf.hDC(), printer::GETSETPRINTORIENT, query), 2);

    const gdi::HDC ic = gdi::CreateIC(QStringLiteral("winspool"), printer::pdfPrinterName(), QString());
    ASSERT_NE(ic, 0);
    EXPECT_EQ(gdi::GetDeviceCaps(ic, gdi::LOGPIXELSX), 600);
    EXPECT_EQ(gdi::GetDeviceCaps(ic, gdi::TECHNOLOGY), gdi::DT_RASPRINTER);
    const long width = gdi::GetDeviceCaps(ic, gdi::HORZRES);
    // At 600 dots to the inch, 210 mm is about 4960 dots, so 4000 allows for the margins. The next
    // check adds the left offset to the printable width, and the sum must fit on the physical
    // sheet.
    EXPECT_GT(width, 4000);
    EXPECT_GE(gdi::GetDeviceCaps(ic, gdi::PHYSICALWIDTH),
              width + gdi::GetDeviceCaps(ic, gdi::PHYSICALOFFSETX));
    EXPECT_EQ(gdi::DeleteDC(ic), 1);
    EXPECT_EQ(gdi::CreateIC(QStringLiteral("winspool"), QStringLiteral("no such printer"), QString()), 0);
}

} // namespace

#include "platform/printer/printdialog.h"
#include "platform/ui/form.h"
#include "platform/ui/script.h"

namespace {

TEST(PrinterColourMode, MonochromeOrColourElseError380)
{
    printer::PrinterObject pdf{printer::pdfPrinterName()};
    EXPECT_EQ(pdf.ColorMode(), printer::vbPRCMColor);
    pdf.setColorMode(printer::vbPRCMMonochrome);
    EXPECT_EQ(pdf.ColorMode(), printer::vbPRCMMonochrome);
    // These values lie just outside the two modes, one on either side. ADD_FAILURE does not leave
    // the loop, so the second is tried even if the first was taken.
    for (int refused : {0, 3}) {
        try {
            pdf.setColorMode(refused);
            ADD_FAILURE() << refused << " taken";
        } catch (const runtime::vberror &error) {
            EXPECT_EQ(error.number(), runtime::err::InvalidPropertyValue);
        }
    }
    // A refused value leaves the mode set before it in place.
    EXPECT_EQ(pdf.ColorMode(), printer::vbPRCMMonochrome);
}

// The component's dialog reads back the printer of the collection chosen,
// with its driver and port, the colour mode, bin and quality; a printer the
// collection does not hold fails the script and cancels.
TEST(PrintDialogComponent, ReadsBackThePrinterAndItsSettings)
{
    // The script is one instance shared by the process, so it is emptied here to make the failure
    // counts below those of this test, and again at the end for the tests that follow.
    ui::Script::instance().reset();
    ui::Form owner(QStringLiteral("feuille0"));
    printer::PrintDialog dialog(&owner, QStringLiteral("prndlg"));
    // With this set, a cancelled dialog arrives as an exception, which the second half of the test
    // relies on.
    dialog.CancelError = true;
    // The answer has to be queued before ShowPrinter, which takes it instead of waiting for a
    // user.
    ui::Script::instance().queue(
        QStringLiteral("dialog printer=QUOREL PDF; copies=2; colour=1; bin=3; quality=-2; orientation=0; tofile"));
    dialog.ShowPrinter(owner.hWnd());
    EXPECT_EQ(dialog.PrinterName, printer::pdfPrinterName());
    EXPECT_EQ(dialog.Port, QStringLiteral("FILE:"));
    EXPECT_EQ(dialog.Copies, 2);
    EXPECT_EQ(dialog.ColorMode, 1);
    EXPECT_EQ(dialog.PaperBin, 3);
    EXPECT_EQ(dialog.PrintQuality, -2);
    EXPECT_EQ(dialog.Orientation, 0);
    // The "tofile" answer comes back as a bit of Flags; the mask leaves the other bits out of the
    // comparison.
    EXPECT_EQ(dialog.Flags & 0x20, 0x20);
    EXPECT_TRUE(ui::Script::instance().failures().isEmpty());

    ui::Script::instance().queue(QStringLiteral("dialog printer=Nowhere"));
    EXPECT_THROW(dialog.ShowPrinter(owner.hWnd()), runtime::vberror);
    EXPECT_EQ(ui::Script::instance().failures().size(), 1);
    // The cancelled dialog keeps the printer chosen the first time.
    EXPECT_EQ(dialog.PrinterName, printer::pdfPrinterName());
    ui::Script::instance().reset();
}

} // namespace
