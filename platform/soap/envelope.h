#pragma once
// The SOAP 1.1 side of the toolkit around the HTTP connector: the
// serializer that writes a request's envelope, the reader that reads an
// answer whole before any of it is used, the DOM nodes of the answer and
// the header-handler interface through which a client lets an object write
// the SOAP header of its requests.
#include <QByteArray>
#include <QDomDocument>
#include <QDomNode>
#include <QString>

#include <vector>

namespace soap {

struct WsdlOperation;

// XML character data: &, < and > as entity references, all else unchanged.
QString xmltext(const QString &text);
// An attribute value: ', ", &, < and > as entity references.
QString xmlattribute(const QString &text);

class SoapSerializer {
public:
    // The envelope with the SOAP envelope namespace and no encoding style;
    // the text is UTF-8.
    void startEnvelope();
    void startHeader();
    // Copies an XML fragment into the envelope unchanged.
    void writeXml(const QString &fragment);
    void endHeader();
    void startBody();
    // An element in namespace ns (none when empty); prefixed, when prefix is
    // not empty, else as the default namespace of its subtree.
    void startElement(const QString &name, const QString &ns = QString(), const QString &prefix = QString());
    void writeString(const QString &text);
    void endElement();
    void endBody();
    void endEnvelope();
    // The text written so far.
    QByteArray text() const { return text_.toUtf8(); }

private:
    QString text_;
    std::vector<QString> open_;
};

// Writes the input message of an operation from the values its parts were
// given: document style the input element in its namespace with the valued
// parameters as children, rpc style an element named after the operation.
void writeinput(const WsdlOperation &operation, SoapSerializer &serializer);

// A node of an answer: its text (all the text inside it), its child nodes
// and its base name (the local name without prefix; empty for a text node).
class DomNodeList;
class DomNode {
public:
    DomNode() = default;
    explicit DomNode(const QDomNode &node) : node_(node) {}
    bool isNull() const { return node_.isNull(); }
    QString text() const;
    QString baseName() const;
    DomNodeList childNodes() const;

private:
    QDomNode node_;
};

class DomNodeList {
public:
    explicit DomNodeList(const QDomNodeList &list) : list_(list) {}
    int length() const { return int(list_.length()); }
    // The node at index (from 0); a null node outside the list.
    DomNode item(int index) const { return DomNode(list_.item(index)); }

private:
    QDomNodeList list_;
};

class SoapReader {
public:
    // Reads an answer; false with the reason in error when it is not a SOAP
    // 1.1 envelope (no XML, a document type declaration, another root).
    bool load(const QByteArray &answer, QString &error);
    // The Fault element of the Body, null when the answer is no fault.
    DomNode fault() const;
    DomNode faultstring() const;
    // The first child element of the first element of the Body.
    DomNode rpcResult() const;
    // The elements of the Header, in order.
    std::vector<DomNode> headers() const;

private:
    QDomElement body() const;
    QDomDocument doc_;
};

// What a SOAP client asks of a header handler while it builds each request
// and reads each answer. object is the one on whose behalf the call runs.
class HeaderHandler {
public:
    virtual ~HeaderHandler() = default;
    virtual bool willWriteHeaders() = 0;
    virtual void writeHeaders(SoapSerializer &serializer, void *object) = 0;
    // True when the handler dealt with that header element.
    virtual bool readHeader(SoapReader &reader, const DomNode &header, void *object) = 0;
};

} // namespace soap
