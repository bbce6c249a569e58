// The SOAP envelope of a request as the serializer writes it, for both
// binding styles, and the reader of answers: what it refuses, the fault and
// the result element.
#include "platform/soap/envelope.h"
#include "platform/soap/wsdl.h"

#include <gtest/gtest.h>

namespace {

// Builds the operation by hand, without a description to read. Its request is named AddRequest and
// the operation Add, so the two styles can be told apart by the element they write.
soap::WsdlOperation operation(const QString &style)
{
    soap::WsdlOperation op;
    op.Name = QStringLiteral("Add");
    op.Style = style;
    op.InputName = QStringLiteral("AddRequest");
    op.InputNamespace = QStringLiteral("urn:calc");
    auto part = [](const QString &name, int index, const QString &value, bool valued) {
        soap::WsdlPart p;
        p.ElementName = name;
        p.CallIndex = index;
        p.Value = value;
        p.hasValue = valued;
        return p;
    };
    // Only a reaches the body: AddResult has the index -1, which marks the result and not an
    // argument, and b has no value. Either would show up in the written text if its rule broke.
    op.Parts = {part(QStringLiteral("AddResult"), -1, QStringLiteral("0"), true),
                part(QStringLiteral("a"), 0, QStringLiteral("1&2"), true), part(QStringLiteral("b"), 1, QString(), false)};
    return op;
}

// Starts and ends are paired by the caller, innermost closed first; writeinput adds only what
// stands inside the Body.
QByteArray envelope(const soap::WsdlOperation &op)
{
    soap::SoapSerializer s;
    s.startEnvelope();
    s.startBody();
    soap::writeinput(op, s);
    s.endBody();
    s.endEnvelope();
    return s.text();
}

} // namespace

TEST(SoapEnvelope, TheInputMessageFollowsTheBindingStyle)
{
    // Document style names the wrapper after the input element and sets a default namespace; rpc
    // names it after the operation and uses the prefix m. The rows span the whole Body, so a stray
    // part inside it fails them.
    const struct {
        const char *style;
        const char *body;
    } rows[] = {
        {"document", "<SOAP-ENV:Body><AddRequest xmlns=\"urn:calc\"><a>1&amp;2</a></AddRequest></SOAP-ENV:Body>"},
        {"rpc", "<SOAP-ENV:Body><m:Add xmlns:m=\"urn:calc\"><a>1&amp;2</a></m:Add></SOAP-ENV:Body>"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.style);
        const QByteArray text = envelope(operation(QString::fromLatin1(r.style)));
        EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?><SOAP-ENV:Envelope "
                                    "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"));
        EXPECT_TRUE(text.contains(r.body)) << text.toStdString();
        EXPECT_TRUE(text.endsWith("</SOAP-ENV:Envelope>"));
        // What is written reads back as an envelope whose result element is
        // the first parameter.
        soap::SoapReader reader;
        QString error;
        // The lines after this read the loaded envelope, so a failed load ends the test here.
        ASSERT_TRUE(reader.load(text, error)) << error.toStdString();
        EXPECT_TRUE(reader.fault().isNull());
        EXPECT_EQ(reader.rpcResult().baseName(), QStringLiteral("a"));
        EXPECT_EQ(reader.rpcResult().text(), QStringLiteral("1&2"));
    }
}

TEST(SoapEnvelope, TheReaderRefusesWhatIsNoEnvelopeAndFindsTheFault)
{
    // The third row is refused for its missing namespace and the fourth for its missing Body, both
    // with the same reason. The second is well-formed, but a declaration is refused as such.
    const struct {
        const char *name;
        const char *text;
        const char *reason;
    } refused[] = {
        {"no XML", "<html><body>", "XML Parser failed"},
        {"a declaration", "<!DOCTYPE a [<!ENTITY b \"c\">]><a>&b;</a>", "document type declaration"},
        {"another root", "<Envelope><Body/></Envelope>", "not a SOAP envelope"},
        {"no Body", "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"/>", "not a SOAP envelope"},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.name);
        soap::SoapReader reader;
        QString error;
        EXPECT_FALSE(reader.load(r.text, error));
        EXPECT_TRUE(error.contains(QLatin1String(r.reason))) << error.toStdString();
    }
    // What the parsers would take hours over is refused before they run:
    // deep nesting and a crowded tag, each just past its limit and at it.
    const QByteArray open = "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>";
    const QByteArray close = "</e:Body></e:Envelope>";
    // Envelope and Body are two of the levels: 257 asks for 255 nested elements, 256 for 254.
    const auto nested = [&](int levels) {
        return open + QByteArray("<a>").repeated(levels - 2) + QByteArray("</a>").repeated(levels - 2) + close;
    };
    // The names differ, a0, a1 and so on, since XML forbids a repeated attribute and the parser
    // would refuse the tag for that instead.
    const auto crowded = [&](int attributes) {
        QByteArray tag = "<r";
        for (int k = 0; k < attributes; ++k)
            tag += " a" + QByteArray::number(k) + "=\"1\"";
        return open + tag + "/>" + close;
    };
    const struct {
        const char *name;
        QByteArray text;
        const char *reason;
    } limits[] = {
        {"257 levels", nested(257), "nested deeper than 256 levels"},
        {"256 levels", nested(256), nullptr},
        {"257 attributes", crowded(257), "more than 256 attributes"},
        {"256 attributes", crowded(256), nullptr},
    };
    for (const auto &l : limits) {
        SCOPED_TRACE(l.name);
        soap::SoapReader reader;
        QString error;
        // A row without a reason must load, one with a reason must not.
        EXPECT_EQ(reader.load(l.text, error), l.reason == nullptr) << error.toStdString();
        if (l.reason) {
            EXPECT_TRUE(error.contains(QLatin1String(l.reason))) << error.toStdString();
        }
    }
    soap::SoapReader reader;
    QString error;
    ASSERT_TRUE(reader.load("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><e:Fault>"
                            "<faultcode>e:Client</faultcode><faultstring>bad input</faultstring></e:Fault></e:Body></e:Envelope>",
                            error));
    EXPECT_FALSE(reader.fault().isNull());
    EXPECT_EQ(reader.faultstring().text(), QStringLiteral("bad input"));
    // In a fault answer the first element inside the Body's first element is faultcode, so
    // rpcResult gives that, and its single child is the text e:Client. Only fault() tells such an
    // answer from a real result.
    const soap::DomNodeList children = reader.rpcResult().childNodes();
    ASSERT_EQ(children.length(), 1);
    EXPECT_EQ(children.item(0).baseName(), QString()) << "a text node has no base name";
    EXPECT_EQ(children.item(0).text(), QStringLiteral("e:Client"));
    // An index past the end gives a null node: the list holds one node, and 1 is asked for.
    EXPECT_TRUE(children.item(1).isNull());
}
