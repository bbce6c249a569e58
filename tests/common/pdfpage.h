#pragma once
// A page of a PDF file as an image, rendered by pdftoppm (poppler-utils),
// for the tests that look at what a print put on paper.
#include "platform/printer/printer.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testenv {

// Whether pdftoppm is there to render a page: a test that needs one skips
// without it.
inline bool canrenderpdf() { return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(); }

// The program's printer on its PDF device, the pages it prints written to
// <pdf>.
inline printer::PrinterObject &pdfprinter(const QString &pdf)
{
    printer::PrinterObject &page = printer::Printer();
    page.selectDevice(printer::pdfPrinterName());
    page.setOutputFileName(pdf);
    return page;
}

// The first page of <pdf> rendered at <dpi> dots an inch into <prefix>.png,
// with pdftoppm's further <options>; a failed render is a test failure and
// gives a null image.
inline QImage renderedpage(const QString &pdf, const QString &prefix, int dpi, const QStringList &options = {})
{
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), QStringList{QStringLiteral("-r"), QString::number(dpi)} + options
                                                 + QStringList{QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                               pdf, prefix});
    if (!render.waitForFinished(30000)) {
        ADD_FAILURE() << "pdftoppm did not finish on " << pdf.toStdString();
        return {};
    }
    if (render.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed: " << render.readAllStandardError().toStdString();
        return {};
    }
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace testenv
