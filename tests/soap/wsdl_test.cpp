// The WSDL reader: services, ports, operations and parts of a description,
// document-literal and RPC, the refusals of what is not read, and the fetch
// with its limits on the loopback server.
#include "platform/runtime/vberror.h"
#include "platform/soap/http.h"
#include "platform/soap/wsdl.h"
#include "tests/common/loopback.h"
#include "tests/common/testenv.h"
#include "tests/common/wsdlsample.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The sample description the tests share. A file that does not open is noted as a failure, but the
// test goes on with the bytes it got, because a function that returns a value cannot use
// ASSERT_TRUE.
QByteArray calculator()
{
    QFile file(testenv::dataPath(QStringLiteral("webservices/calculator.wsdl")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The text of the error a load raised, empty when it loaded.
QString loadError(soap::WSDLReader &reader, const QByteArray &text)
{
    try {
        reader.LoadText(text);
    } catch (const runtime::vberror &error) {
        return error.description();
    }
    return QString();
}

QString partsOf(soap::WsdlOperation &op)
{
    QStringList lines;
    // Each part becomes index, name, type and namespace with colons between, and the order of the
    // parts is kept, so one comparison covers them all. The three texts go in with one arg call,
    // so a percent sign in one is not taken for a place marker.
    for (const soap::WsdlPart &p : op.Parts)
        lines << QStringLiteral("%1:%2:%3:%4").arg(p.CallIndex).arg(p.ElementName, p.ElementType, p.Namespace);
    return lines.join(QLatin1Char('|'));
}

} // namespace

TEST(WsdlReader, ADocumentLiteralOperationIsUnwrappedIntoItsElementsChildren)
{
    soap::WSDLReader reader;
    ASSERT_EQ(loadError(reader, calculator()), QString());
    // The enumeration keeps its own position: Next hands out the service and sets the count to 1,
    // then at the end gives null and 0.
    soap::Enumeration<soap::WsdlService> services = reader.GetSoapServices();
    int fetched = 0;
    soap::WsdlService *service = services.Next(fetched);
    ASSERT_EQ(fetched, 1);
    EXPECT_EQ(service->Name, QStringLiteral("Calculator"));
    EXPECT_EQ(service->Documentation, QStringLiteral("Simple arithmetic."));
    EXPECT_EQ(services.Next(fetched), nullptr);
    EXPECT_EQ(fetched, 0);

    // The SOAP 1.2 port is not offered.
    soap::Enumeration<soap::WsdlPort> ports = soap::ports(*service);
    ASSERT_EQ(ports.Count(), 1);
    soap::WsdlPort *port = ports.Find(QStringLiteral("CalculatorSoap"));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->Address, QStringLiteral("http://127.0.0.1/calculator.asmx"));

    soap::Enumeration<soap::WsdlOperation> operations = soap::operations(*port);
    soap::WsdlOperation *add = operations.Find(QStringLiteral("Add"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->SoapAction, QStringLiteral("http://tempuri.org/Add"));
    EXPECT_EQ(add->Documentation, QStringLiteral("Adds two integers."));
    // The result comes first, with the index -1; the arguments count from 0 in the order of the
    // call. Echo below has no output and so no entry with -1.
    EXPECT_EQ(partsOf(*add), QStringLiteral("-1:AddResult:int:http://tempuri.org/|0:intA:int:http://tempuri.org/|"
                                            "1:intB:int:http://tempuri.org/"));
    // An element of a named type, and an operation without an output.
    soap::WsdlOperation *echo = operations.Find(QStringLiteral("Echo"));
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(partsOf(*echo), QStringLiteral("0:text:string:http://tempuri.org/"));
    EXPECT_EQ(operations.Find(QStringLiteral("add")), nullptr) << "names are found with their case";
}

TEST(WsdlReader, AnRpcOperationListsTheMessagesParts)
{
    // The namespace of the body, urn:conv:body, differs from the target namespace urn:conv, so the
    // parts show which of the two they took. The binding describes only the input, and the result
    // part is expected in that same namespace.
    const QByteArray rpc = R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/"
        xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:xsd="http://www.w3.org/2001/XMLSchema"
        xmlns:tns="urn:conv" targetNamespace="urn:conv">
      <message name="In"><part name="celsius" type="xsd:double"/></message>
      <message name="Out"><part name="return" type="xsd:double"/></message>
      <portType name="P"><operation name="ToF"><input message="tns:In"/><output message="tns:Out"/></operation></portType>
      <binding name="B" type="tns:P"><soap:binding style="rpc" transport="http://schemas.xmlsoap.org/soap/http"/>
        <operation name="ToF"><soap:operation soapAction="urn:conv#ToF"/>
          <input><soap:body use="encoded" namespace="urn:conv:body"/></input></operation></binding>
      <service name="S"><port name="Q" binding="tns:B"><soap:address location="http://h/conv"/></port></service>
    </definitions>)";
    soap::WSDLReader reader;
    ASSERT_EQ(loadError(reader, rpc), QString());
    // The enumeration is gone at the end of this statement but op is used after it, so the service
    // has to be held elsewhere; the reader must stay in scope.
    soap::WsdlOperation &op = reader.GetSoapServices().Find(QStringLiteral("S"))->Ports.front().Operations.front();
    EXPECT_EQ(op.Style, QStringLiteral("rpc"));
    EXPECT_EQ(partsOf(op), QStringLiteral("-1:return:double:urn:conv:body|0:celsius:double:urn:conv:body"));
}

TEST(WsdlReader, WhatIsNotReadIsRefusedOrSaidSo)
{
    struct Row {
        const char *name;
        QByteArray text;
        const char *error;  // a part of the error text; "" when it loads
    };
    const Row rows[] = {
        {"no XML from the first line", "<html>oops", "Parser failed at linenumber 1"},
        {"an empty answer", "", "Parser failed at linenumber 1"},
        {"a document type declaration", "<?xml version=\"1.0\"?>\n<!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n<d>&e;</d>",
         "Parser failed at linenumber 2"},
        {"XML that is no WSDL", "<root/>", "not a WSDL"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        soap::WSDLReader reader;
        // The second load runs only when the check fails, to print the text of the error.
        EXPECT_TRUE(loadError(reader, r.text).contains(QLatin1String(r.error))) << loadError(reader, r.text).toStdString();
        EXPECT_EQ(reader.GetSoapServices().Count(), 0);
    }

    // An operation whose element lives in an imported schema lists no parts
    // and says why.
    QByteArray imported = calculator();
    // The opening tag is replaced by a schema that only imports, followed by one for urn:x that
    // takes over the old contents, so the namespace the message points to is no longer declared
    // here. A replace that finds nothing changes nothing, so both patterns must match the sample
    // file to the letter.
    imported.replace("<s:schema elementFormDefault=\"qualified\" targetNamespace=\"http://tempuri.org/\">",
                     "<s:schema targetNamespace=\"urn:other\"><s:import namespace=\"http://tempuri.org/\" "
                     "schemaLocation=\"http://127.0.0.1:1/types.xsd\"/></s:schema><s:schema targetNamespace=\"urn:x\">");
    imported.replace("<s:element name=\"Add\">", "<s:element name=\"Unused\">");
    soap::WSDLReader reader;
    ASSERT_EQ(loadError(reader, imported), QString());
    // The load succeeds and the operation is still listed; only its parts are missing, with the
    // reason in Note.
    soap::WsdlOperation &add = reader.GetSoapServices().Find(QStringLiteral("Calculator"))->Ports.front().Operations.front();
    EXPECT_TRUE(add.Parts.empty());
    EXPECT_TRUE(add.Note.contains(QLatin1String("imported schema"))) << add.Note.toStdString();
}

TEST(WsdlReader, ManyPortsOnABindingOfManyOperationsAreRefusedBeforeTheMemoryFills)
{
    // Each port gets its own copy of the binding's operations: ports x
    // operations of them. 100 x 100 is the most a description may offer.
    const auto description = [](int ports, int operations) {
        // The binding lists no operations, so each port takes them all from the port type: the
        // text grows with ports plus operations, what is read with ports times operations.
        QByteArray text = "<w:definitions xmlns:w=\"http://schemas.xmlsoap.org/wsdl/\" "
                          "xmlns:s=\"http://schemas.xmlsoap.org/wsdl/soap/\"><w:portType name=\"P\">";
        for (int k = 0; k < operations; ++k)
            text += "<w:operation name=\"o" + QByteArray::number(k) + "\"/>";
        text += "</w:portType><w:binding name=\"B\" type=\"P\"><s:binding style=\"rpc\"/></w:binding>"
                "<w:service name=\"S\">";
        for (int k = 0; k < ports; ++k)
            text += "<w:port name=\"p" + QByteArray::number(k) + "\" binding=\"B\"/>";
        return text + "</w:service></w:definitions>";
    };
    // 101 x 100 is 10100 and 1 x 10001 is one past the limit, so it is the product that counts.
    const struct {
        const char *name;
        int ports, operations;
        const char *error;  // "" when it loads
    } rows[] = {
        {"at the limit", 100, 100, ""},
        {"one port more", 101, 100, "more than 10000 operations"},
        {"one port of too many", 1, 10001, "more than 10000 operations"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        soap::WSDLReader reader;
        const QString error = loadError(reader, description(r.ports, r.operations));
        EXPECT_TRUE(error.contains(QLatin1String(r.error))) << error.toStdString();
        if (!*r.error) {
            ASSERT_EQ(reader.services().size(), 1u);
            EXPECT_EQ(reader.services().front().Ports.size(), std::size_t(r.ports));
            // Names count from o0, so the last of 100 is o99; finding it in the last port shows
            // that its copy reaches the end.
            EXPECT_EQ(reader.services().front().Ports.back().Operations.back().Name, QStringLiteral("o99"));
        }
    }
}

// A small description whose ports, operations and parts multiply is refused
// as too large, whatever its size; one as large whose parts do not multiply
// loads. Past 100,000 parts listed in all a description is too large.
TEST(WsdlReader, ADescriptionWhosePartsMultiplyIsTooLargeAndOneThatGrowsInProportionLoads)
{
    // The products are 102500, 102500000, 100000, 110000 and 100000 parts, so the limit itself
    // still loads. The second row also has 250 x 1000 operations, far past the 10000 allowed, and
    // the reason must still be the one about parts.
    const struct {
        const char *name;
        int ports, operations, parts;
        const char *error;  // "" when it loads
    } rows[] = {
        {"a small one that multiplies", 25, 100, 41, "too large: it offers more than 100000 parts"},
        {"ten times its size", 250, 1000, 410, "too large: it offers more than 100000 parts"},
        {"at the limit", 10, 100, 100, ""},
        {"one port more", 11, 100, 100, "too large: it offers more than 100000 parts"},
        {"large, in proportion", 1, 2500, 40, ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        soap::WSDLReader reader;
        const QString error = loadError(reader, testenv::multiplyingwsdl(r.ports, r.operations, r.parts));
        EXPECT_TRUE(error.contains(QLatin1String(r.error))) << error.toStdString();
        if (*r.error) {
            // Nothing of a refused description is kept, not even a share that would fit the limit.
            EXPECT_TRUE(reader.services().empty());
            continue;
        }
        std::size_t parts = 0;
        for (const soap::WsdlService &service : reader.services())
            for (const soap::WsdlPort &port : service.Ports)
                for (const soap::WsdlOperation &op : port.Operations)
                    parts += op.Parts.size();
        // Counted one by one, so a description cut short at the limit would not pass for a loaded
        // one. The first factor is a size_t, so the product is not formed in int.
        EXPECT_EQ(parts, std::size_t(r.ports) * r.operations * r.parts);
    }
}

TEST(HttpFetch, TheLimitsEndAFetchWithAReasonAndNeverWithAHang)
{
    testenv::LoopbackServer server;
    server.serve("/good.wsdl", {calculator()});
    server.serve("/big.wsdl", {QByteArray(5000, 'x')});
    // The answer comes after 1500 milliseconds and the limit is 300, so the fetch has to give up
    // well before it.
    testenv::LoopbackServer::Answer late{calculator()};
    late.delayMs = 1500;
    server.serve("/late.wsdl", late);
    soap::HttpLimits limits;
    limits.timeoutMs = 300;
    // The body of 5000 bytes is over this, and the sample file has to stay within it for the first
    // fetch to succeed.
    limits.maxBytes = 4000;

    const soap::HttpReply good = soap::httpget(server.url(QStringLiteral("/good.wsdl")), limits);
    EXPECT_TRUE(good.ok) << good.error.toStdString();
    EXPECT_EQ(good.body, calculator());
    struct Row {
        const char *path;
        const char *error;
    };
    const Row rows[] = {
        {"/big.wsdl", "larger than 4000 bytes"},
        {"/late.wsdl", "no answer within"},
        {"/missing.wsdl", "Connector:"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.path);
        const soap::HttpReply reply = soap::httpget(server.url(QString::fromLatin1(r.path)), limits);
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(reply.error.contains(QLatin1String(r.error))) << reply.error.toStdString();
        EXPECT_NE(reply.errornumber, 0);
    }
    const soap::HttpReply file = soap::httpget(QStringLiteral("file:///etc/hostname"), limits);
    EXPECT_FALSE(file.ok) << "only http addresses are fetched";
    // One good fetch and the three rows: a failed fetch is not tried again, and the file address
    // sends nothing to the server.
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST(WsdlReader, LoadFetchesTheAddressAndReportsAFailedFetch)
{
    testenv::LoopbackServer server;
    server.serve("/calc.wsdl", {calculator()});
    soap::WSDLReader reader;
    reader.Load(server.url(QStringLiteral("/calc.wsdl")), QString());
    EXPECT_EQ(reader.GetSoapServices().Count(), 1);
    // The same reader is used again, so the count below shows whether the failed load touched what
    // it held.
    const int number = testenv::errorOf([&] { reader.Load(server.url(QStringLiteral("/none.wsdl")), QString()); });
    EXPECT_LT(number, 0) << "the toolkit's errors are negative";
    EXPECT_EQ(reader.GetSoapServices().Count(), 1) << "a failed fetch leaves the last description";
}
