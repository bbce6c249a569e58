#include "platform/soap/xml.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace soap {

namespace {

// The deepest nesting of elements, and the most attributes of one tag.
constexpr int MaxDepth = 256;
constexpr int MaxAttributes = 256;

QString parserfailed(qint64 line, qint64 column, const QString &reason)
{
    return QStringLiteral("XML Parser failed at linenumber %1, lineposition %2, reason is: %3")
        .arg(line)
        .arg(column)
        .arg(reason);
}

// Where a tag holds more than MaxAttributes "=" signs, -1 when none does.
// Both parsers compare each attribute of a tag with all the ones before it,
// so that one tag of a few megabytes of attributes would take them hours;
// this count runs before them and is linear. It may count a comment's or a
// processing instruction's signs too, never fewer than a tag holds.
qsizetype crowdedtag(const QByteArray &data)
{
    bool intag = false;
    int signs = 0;
    for (qsizetype at = 0; at < data.size(); ++at) {
        const char c = data[at];
        if (c == '<') {
            intag = true;
            signs = 0;
        } else if (c == '>') {
            intag = false;
        } else if (c == '=' && intag && ++signs > MaxAttributes) {
            return at;
        }
    }
    return -1;
}

} // namespace

bool readxml(const QByteArray &data, QDomDocument &doc, QString &error)
{
    if (const qsizetype at = crowdedtag(data); at >= 0) {
        const qsizetype lineStart = data.lastIndexOf('\n', at) + 1;
        error = parserfailed(data.left(at).count('\n') + 1, at - lineStart + 1,
                             QStringLiteral("a tag holds more than %1 attributes").arg(MaxAttributes));
        return false;
    }
    // A first pass with the stream reader, which reports a declaration as a
    // token of its own before the DOM parser could act on it. It also bounds
    // the nesting: the DOM parser's time grows with the square of the depth,
    // so that a few megabytes of nested elements would hold the form for
    // hours.
    QXmlStreamReader scan(data);
    int depth = 0;
    while (!scan.atEnd()) {
        const QXmlStreamReader::TokenType token = scan.readNext();
        if (token == QXmlStreamReader::DTD) {
            error = parserfailed(scan.lineNumber(), scan.columnNumber(),
                                 QStringLiteral("a document type declaration is not allowed"));
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token == QXmlStreamReader::StartElement && ++depth > MaxDepth) {
            error = parserfailed(scan.lineNumber(), scan.columnNumber(),
                                 QStringLiteral("the elements are nested deeper than %1 levels").arg(MaxDepth));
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
