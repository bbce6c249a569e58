/*
 * Writes the text of a SOAP 1.1 request and reads the parts of an answer back out of its DOM tree.
 * The serializer appends to one string in call order, so the caller has to pair the envelope,
 * header and body calls itself; elements opened by startElement are kept on a stack that
 * endElement and endBody unwind. writeinput drives it from the valued parts of an operation. The
 * reader keeps a document only once load has accepted it, and its accessors walk that document
 * anew at each call.
 */
#include "platform/soap/envelope.h"

#include "platform/soap/wsdl.h"
#include "platform/soap/xml.h"

#include <QDomElement>

namespace soap {

namespace {

const QString EnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString Prefix = QStringLiteral("SOAP-ENV:");

// One pass over the source text, so the & of an entity just written is not escaped again. With
// a<"b" the text form is a&lt;"b" and the attribute form a&lt;&quot;b&quot;.
QString escaped(const QString &text, bool attribute)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '\'': out += attribute ? QStringLiteral("&apos;") : QStringLiteral("'"); break;
        case '"': out += attribute ? QStringLiteral("&quot;") : QStringLiteral("\""); break;
        default: out += c;
        }
    }
    return out;
}

// Matches by namespace and local name, so the prefix an answer chose does not matter. This needs a
// tree parsed with namespace processing. A null parent gives a null element, which lets lookups be
// chained unchecked.
QDomElement firstchild(const QDomElement &parent, const QString &ns, const QString &name)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.namespaceURI() == ns && e.localName() == name)
            return e;
    }
    return QDomElement();
}

} // namespace

QString xmltext(const QString &text)
{
    return escaped(text, false);
}

QString xmlattribute(const QString &text)
{
    return escaped(text, true);
}

// --- serializer ----------------------------------------------------------------

void SoapSerializer::startEnvelope()
{
    text_ = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>");
    text_ += QLatin1Char('<') + Prefix + QLatin1String("Envelope xmlns:SOAP-ENV=\"") + EnvelopeNs + QLatin1String("\">");
}

void SoapSerializer::startHeader()
{
    text_ += QLatin1Char('<') + Prefix + QLatin1String("Header>");
}

// The fragment must be well formed by itself: it is not escaped, and elements it opens are unknown
// to open_, so endBody cannot close them.
void SoapSerializer::writeXml(const QString &fragment)
{
    text_ += fragment;
}

void SoapSerializer::endHeader()
{
    text_ += QLatin1String("</") + Prefix + QLatin1String("Header>");
}

void SoapSerializer::startBody()
{
    text_ += QLatin1Char('<') + Prefix + QLatin1String("Body>");
}

void SoapSerializer::startElement(const QString &name, const QString &ns, const QString &prefix)
{
    // The qualified name is what goes on the stack, so that the end tag repeats the prefix of its
    // start tag.
    const QString qname = prefix.isEmpty() ? name : prefix + QLatin1Char(':') + name;
    text_ += QLatin1Char('<') + qname;
    if (!ns.isEmpty()) {
        text_ += prefix.isEmpty() ? QStringLiteral(" xmlns=\"") : QStringLiteral(" xmlns:") + prefix + QLatin1String("=\"");
        text_ += xmlattribute(ns) + QLatin1Char('"');
    }
    text_ += QLatin1Char('>');
    open_.push_back(qname);
}

void SoapSerializer::writeString(const QString &text)
{
    text_ += xmltext(text);
}

void SoapSerializer::endElement()
{
    // Envelope, Header and Body are not on the stack, so a surplus call writes nothing instead of
    // closing one of them.
    if (open_.empty())
        return;
    text_ += QLatin1String("</") + open_.back() + QLatin1Char('>');
    open_.pop_back();
}

void SoapSerializer::endBody()
{
    // Elements still open are closed innermost first, which keeps the Body well formed when the
    // caller left some open.
    while (!open_.empty())
        endElement();
    text_ += QLatin1String("</") + Prefix + QLatin1String("Body>");
}

void SoapSerializer::endEnvelope()
{
    text_ += QLatin1String("</") + Prefix + QLatin1String("Envelope>");
}

void writeinput(const WsdlOperation &operation, SoapSerializer &serializer)
{
    const bool rpc = operation.Style == QLatin1String("rpc");
    const QString name = rpc || operation.InputName.isEmpty() ? operation.Name : operation.InputName;
    // For rpc, Add in urn:x becomes <m:Add xmlns:m="urn:x"> and its unprefixed children are in no
    // namespace. In document style the namespace is the default one, so the children inherit it.
    serializer.startElement(name, operation.InputNamespace, rpc ? QStringLiteral("m") : QString());
    for (const WsdlPart &part : operation.Parts) {
        // A negative CallIndex marks the result part, which is never sent. A part without a value
        // is left out entirely, not written as an empty element.
        if (part.CallIndex < 0 || !part.hasValue)
            continue;
        serializer.startElement(part.ElementName);
        serializer.writeString(part.Value);
        serializer.endElement();
    }
    serializer.endElement();
}

// --- answer ----------------------------------------------------------------------

QString DomNode::text() const
{
    // The DOM gives an element no node value, so its text is gathered from its descendants; a text
    // node carries its own.
    if (node_.isElement())
        return node_.toElement().text();
    return node_.nodeValue();
}

QString DomNode::baseName() const
{
    return node_.isElement() ? node_.localName() : QString();
}

DomNodeList DomNode::childNodes() const
{
    return DomNodeList(node_.childNodes());
}

bool SoapReader::load(const QByteArray &answer, QString &error)
{
    // Emptied first, so that after a failed load the accessors yield null nodes and not those of
    // an earlier answer.
    doc_ = QDomDocument();
    QDomDocument doc;
    if (!readxml(answer, doc, error))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.namespaceURI() != EnvelopeNs || root.localName() != QLatin1String("Envelope")
        || firstchild(root, EnvelopeNs, QStringLiteral("Body")).isNull()) {
        error = QStringLiteral("the answer is not a SOAP envelope");
        return false;
    }
    doc_ = doc;
    return true;
}

QDomElement SoapReader::body() const
{
    return firstchild(doc_.documentElement(), EnvelopeNs, QStringLiteral("Body"));
}

DomNode SoapReader::fault() const
{
    return DomNode(firstchild(body(), EnvelopeNs, QStringLiteral("Fault")));
}

DomNode SoapReader::faultstring() const
{
    const QDomElement faultelement = firstchild(body(), EnvelopeNs, QStringLiteral("Fault"));
    // SOAP 1.1 leaves faultstring unqualified, so it is looked up by its plain tag name, unlike
    // the Fault around it.
    return DomNode(faultelement.firstChildElement(QStringLiteral("faultstring")));
}

DomNode SoapReader::rpcResult() const
{
    // For a Body holding AddResponse with a child return, this is return. With a fault it would be
    // the first child of Fault, so fault() has to be asked first.
    return DomNode(body().firstChildElement().firstChildElement());
}

std::vector<DomNode> SoapReader::headers() const
{
    std::vector<DomNode> found;
    const QDomElement header = firstchild(doc_.documentElement(), EnvelopeNs, QStringLiteral("Header"));
    for (QDomElement e = header.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        found.push_back(DomNode(e));
    return found;
}

} // namespace soap
