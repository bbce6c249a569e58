#include "platform/soap/xml.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace soap {

namespace {

QString parserfailed(qint64 line, qint64 column, const QString &reason)
{
    return QStringLiteral("XML Parser failed at linenumber %1, lineposition %2, reason is: %3")
        .arg(line)
        .arg(column)
        .arg(reason);
}

} // namespace

bool readxml(const QByteArray &data, QDomDocument &doc, QString &error)
{
    // A first pass with the stream reader, which reports a declaration as a
    // token of its own before the DOM parser could act on it.
    QXmlStreamReader scan(data);
    while (!scan.atEnd()) {
        if (scan.readNext() == QXmlStreamReader::DTD) {
            error = parserfailed(scan.lineNumber(), scan.columnNumber(),
                                 QStringLiteral("a document type declaration is not allowed"));
            return false;
        }
    }
    if (scan.hasError()) {
        error = parserfailed(scan.lineNumber(), scan.columnNumber(), scan.errorString());
        return false;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(data, true, &message, &line, &column)) {
        error = parserfailed(line, column, message);
        return false;
    }
    return true;
}

} // namespace soap
