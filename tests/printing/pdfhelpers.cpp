/*
 * Drives the PDF writer inside a temporary folder and takes the written file apart again. A
 * Fixture redirects the global printing::links to its metrics folder and clears them when
 * destroyed, so a second one alive at the same time would take over the first one's folder. Its
 * document() runs a whole document through check() and returns the bytes, from which object() cuts
 * single objects.
 */
#include "tests/printing/pdfhelpers.h"

#include "printing/pdf/links.h"
#include "tests/common/testenv.h"
#include "tests/common/writefile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace pdftest {

Fixture::Fixture(const QString &metrics)
{
    const QString folder = metrics.isEmpty() ? path(QStringLiteral("nometrics")) : metrics;
    QDir().mkpath(folder);
    printing::links = {};
    printing::links.programfolder = [folder] { return folder; };
    // The callback writes to boxes_ through this. boxes_ is declared before pdf_ and so outlives
    // the writer.
    pdf_ = std::make_unique<printing::LunokPDF>(
        [this](const QString &text, const QString &title, int style) { boxes_.push_back({text, title, style}); });
}

Fixture::~Fixture()
{
    printing::links = {};
}

void Fixture::writefile(const QString &name, const QByteArray &bytes) const
{
    testenv::writefile(path(name), bytes);
}

QByteArray Fixture::document(const QString &name, int pages)
{
    pdf_->PDFFileName(path(name));
    pdf_->PDFBeginDoc();
    // PDFBeginDoc already opens page 1, so pages = 3 makes two rounds.
    for (int page = 2; page <= pages; ++page) {
        pdf_->PDFEndPage();
        pdf_->PDFNewPage();
    }
    pdf_->PDFEndDoc();
    check(path(name));
    return contents(path(name));
}

QString shippedmetrics()
{
    return QDir::cleanPath(testenv::dataPath(QStringLiteral("../../data/afm")));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void check(const QString &path)
{
    // A failed assertion leaves only this function; the caller carries on.
    SCOPED_TRACE(path.toStdString());
    const QByteArray bytes = contents(path);
    ASSERT_TRUE(bytes.endsWith("%%EOF\r\n"));
    const qsizetype start = bytes.lastIndexOf("startxref\r\n");
    ASSERT_GE(start, 0);
    const qsizetype xref = bytes.mid(start + 11).split('\r').value(0).toLongLong();
    ASSERT_EQ(bytes.mid(xref, 6), QByteArray("xref\r\n"));
    const QList<QByteArray> lines = bytes.mid(xref).split('\n');
    const QList<QByteArray> range = lines.value(1).trimmed().split(' ');
    ASSERT_EQ(range.size(), 2);
    ASSERT_EQ(range[0], "0");
    const int count = range[1].toInt();
    ASSERT_GT(count, 1);
    EXPECT_EQ(lines.value(2), QByteArray("0000000000 65535 f\r"));
    for (int n = 1; n < count; ++n) {
        SCOPED_TRACE(n);
        const QByteArray entry = lines.value(2 + n);
        ASSERT_EQ(entry.size(), 19) << entry.toStdString();
        ASSERT_TRUE(entry.endsWith(" 00000 n\r"));
        const qsizetype offset = entry.left(10).toLongLong();
        const QByteArray head = QByteArray::number(n) + " 0 obj\r\n";
        EXPECT_EQ(bytes.mid(offset, head.size()), head);
    }
    EXPECT_EQ(lines.value(2 + count), QByteArray("trailer\r"));

    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    ASSERT_TRUE(qpdf.waitForFinished(30000)) << "qpdf did not run: install it (scripts/build.sh does)";
    const QByteArray output = qpdf.readAllStandardOutput() + qpdf.readAllStandardError();
    const int exitcode = qpdf.exitCode();
    EXPECT_EQ(exitcode, 0) << output.toStdString();
}

QByteArray withoutdate(QByteArray bytes)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]{14}\\)"));
    const QString text = QString::fromLatin1(bytes);
    const QRegularExpressionMatch match = date.match(text);
    EXPECT_TRUE(match.hasMatch());
    // The 17 characters of "/CreationDate (D:" are skipped. Fourteen replace fourteen, so the
    // file's offsets stay valid.
    if (match.hasMatch())
        bytes.replace(match.capturedStart() + 17, 14, QByteArray(14, 'x'));
    return bytes;
}

QByteArray object(const QByteArray &bytes, int n)
{
    const QByteArray head = QByteArray::number(n) + " 0 obj\r\n";
    // The line feed in front keeps object 1 from matching inside "11 0 obj".
    qsizetype from = bytes.startsWith(head) ? 0 : bytes.indexOf("\n" + head);
    if (from < 0)
        return {};
    if (from > 0)
        ++from;
    const qsizetype to = bytes.indexOf("endobj\r\n\r\n", from);
    return to < 0 ? QByteArray() : bytes.mid(from, to + 10 - from);
}

} // namespace pdftest
