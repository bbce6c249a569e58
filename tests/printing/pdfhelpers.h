#pragma once
// Helpers of the PDF writer's tests: a writer whose boxes are recorded and
// whose metrics folder is the test's own, the written file read back, and
// the structural check every written document goes through (the
// cross-reference entries, "startxref", "%%EOF", and qpdf --check).
#include "printing/pdf/lunokpdf.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace pdftest {

struct Box {
    QString text;
    QString title;
    int style;
};

class Fixture {
public:
    // The writer's default metrics folder is metrics (empty: a folder of
    // the fixture's own holding no metric file).
    explicit Fixture(const QString &metrics = {});
    ~Fixture();

    printing::LunokPDF &pdf() { return *pdf_; }
    std::vector<Box> &boxes() { return boxes_; }
    QString path(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }
    // Writes a metric file into the fixture's folder (made when missing).
    void writefile(const QString &name, const QByteArray &bytes) const;

    // Names the file, begins, runs pages - 1 page changes, ends; the file's
    // bytes after they passed check().
    QByteArray document(const QString &name, int pages = 1);

private:
    QTemporaryDir dir_;
    std::vector<Box> boxes_;
    std::unique_ptr<printing::LunokPDF> pdf_;
};

QByteArray contents(const QString &path);

// The folder of the metric files the program ships (data/afm).
QString shippedmetrics();

// Every cross-reference entry points at its object's "n 0 obj" line,
// "startxref" gives the offset of "xref", the file ends with "%%EOF", and
// qpdf --check accepts the file.
void check(const QString &path);

// The file with its creation date replaced by fourteen "x".
QByteArray withoutdate(QByteArray bytes);

// The text of object n, from its "n 0 obj" line to its "endobj" line and
// the blank line after it.
QByteArray object(const QByteArray &bytes, int n);

} // namespace pdftest
