#pragma once
// WSDL texts for the tests: services of one SOAP 1.1 port each, the port
// with one document-literal operation whose input element holds the given
// parameters and whose output element holds the return value, optionally
// in a schema of another namespace.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace wsdltext {

// The operation that make describes. The defaults give Add with two int parameters, so a test sets
// just the fields it cares about. The result has a name but no type of its own, since make
// declares it as int.
struct Operation {
    QString name = QStringLiteral("Add");
    QString result = QStringLiteral("AddResult");
    // name and type of each parameter
    std::vector<std::pair<QString, QString>> params{{QStringLiteral("intA"), QStringLiteral("int")},
                                                    {QStringLiteral("intB"), QStringLiteral("int")}};
    QString ns = QStringLiteral("http://tempuri.org/");
    // The namespace of the output element; ns when empty.
    QString outputns;
};

// The ports name address as their soap:address, or none when it is empty.
inline QByteArray make(const QStringList &services, const Operation &op = {}, const QString &address = {})
{
    // Resolved once here, because both the choice of schemas and the prefix of the output message
    // depend on it.
    const QString outns = op.outputns.isEmpty() ? op.ns : op.outputns;
    QString params;
    // Without parameters the string stays empty and the input element gets an empty sequence. The
    // types are names from XML Schema, as the prefix s is put before them.
    for (const auto &p : op.params)
        params += QStringLiteral("<s:element name=\"%1\" type=\"s:%2\"/>").arg(p.first, p.second);
    // Kept as a template because it is filled once or twice, depending on the namespaces.
    const QString schema = QStringLiteral("<s:schema elementFormDefault=\"qualified\" targetNamespace=\"%1\">%2</s:schema>");
    const QString input = QStringLiteral("<s:element name=\"%1\"><s:complexType><s:sequence>%2</s:sequence></s:complexType></s:element>")
                              .arg(op.name, params);
    const QString output = QStringLiteral("<s:element name=\"%1Response\"><s:complexType><s:sequence>"
                                          "<s:element name=\"%2\" type=\"s:int\"/></s:sequence></s:complexType></s:element>")
                               .arg(op.name, op.result);
    // A schema has one target namespace. Equal namespaces therefore share a schema that declares
    // both elements; different ones need a second schema for the output element.
    QString types = outns == op.ns ? schema.arg(op.ns, input + output) : schema.arg(op.ns, input) + schema.arg(outns, output);
    // The output message refers to its element through the prefix out, the input through tns. With
    // equal namespaces the two prefixes mean the same, so the template needs no second form. All
    // values go in through one call of arg, which replaces the markers in a single pass and does
    // not look for markers in the inserted text.
    QString text = QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                       "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
                       "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:s=\"http://www.w3.org/2001/XMLSchema\" "
                       "xmlns:tns=\"%1\" xmlns:out=\"%2\" targetNamespace=\"%1\">"
                       "<wsdl:types>%3</wsdl:types>"
                       "<wsdl:message name=\"In\"><wsdl:part name=\"parameters\" element=\"tns:%4\"/></wsdl:message>"
                       "<wsdl:message name=\"Out\"><wsdl:part name=\"parameters\" element=\"out:%4Response\"/></wsdl:message>"
                       "<wsdl:portType name=\"PT\"><wsdl:operation name=\"%4\"><wsdl:documentation>does %4</wsdl:documentation>"
                       "<wsdl:input message=\"tns:In\"/><wsdl:output message=\"tns:Out\"/></wsdl:operation></wsdl:portType>"
                       "<wsdl:binding name=\"B\" type=\"tns:PT\"><soap:binding transport=\"http://schemas.xmlsoap.org/soap/http\"/>"
                       "<wsdl:operation name=\"%4\"><soap:operation soapAction=\"%1%4\" style=\"document\"/>"
                       "<wsdl:input><soap:body use=\"literal\"/></wsdl:input><wsdl:output><soap:body use=\"literal\"/></wsdl:output>"
                       "</wsdl:operation></wsdl:binding>")
                       .arg(op.ns, outns, types, op.name);
    // Leaving the element out gives a port without an address, a case of its own for a test.
    const QString location =
        address.isEmpty() ? QString() : QStringLiteral("<soap:address location=\"%1\"/>").arg(address);
    // The services differ in name and documentation but share the binding B and the location. The
    // port is named after its service: Adder gets AdderSoap.
    for (const QString &service : services)
        text += QStringLiteral("<wsdl:service name=\"%1\"><wsdl:documentation>the %1 service</wsdl:documentation>"
                               "<wsdl:port name=\"%1Soap\" binding=\"tns:B\">%2</wsdl:port></wsdl:service>")
                    .arg(service, location);
    // The closing tag comes last, after the services; with an empty list the document is still
    // well formed but offers no service.
    return (text + QStringLiteral("</wsdl:definitions>")).toUtf8();
}

// A SOAP answer whose Body holds <NameResponse><NameResult>inner</...></...>.
inline QByteArray answer(const QString &inner, const QString &name = QStringLiteral("Add"))
{
    // The inner text may itself be markup, which is how result passes whole elements through here.
    // With "5" and the default name the Body holds AddResponse with an AddResult of 5. The
    // namespace is fixed, so it does not follow a changed Operation::ns.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                          "<%1Response xmlns=\"http://tempuri.org/\"><%1Result>%2</%1Result></%1Response>"
                          "</soap:Body></soap:Envelope>")
        .arg(name, inner)
        .toUtf8();
}


// One operation for provider. Parameter names are enough, since all types there are string; an
// empty list gives an input element with an empty sequence.
struct Op {
    QString name;
    QStringList params;
};

// A WSDL of one document-literal port at address offering the operations,
// each with string parameters and a string result.
inline QByteArray provider(const QString &address, const std::vector<Op> &ops)
{
    // The parts of one operation belong in four separate sections of the document, so the loop
    // collects each section by itself and the sections are joined at the end.
    QString elements;
    QString messages;
    QString porttype;
    QString binding;
    for (const Op &op : ops) {
        QString params;
        for (const QString &p : op.params)
            params += QStringLiteral("<s:element name=\"%1\" type=\"s:string\"/>").arg(p);
        elements += QStringLiteral("<s:element name=\"%1\"><s:complexType><s:sequence>%2</s:sequence></s:complexType></s:element>"
                                   "<s:element name=\"%1Response\"><s:complexType><s:sequence>"
                                   "<s:element name=\"%1Result\" type=\"s:string\"/></s:sequence></s:complexType></s:element>")
                        .arg(op.name, params);
        // Messages are found by name across the whole document, so with several operations each
        // needs its own pair, such as AddIn and AddOut; make has one operation and can do with In
        // and Out.
        messages += QStringLiteral("<wsdl:message name=\"%1In\"><wsdl:part name=\"parameters\" element=\"tns:%1\"/></wsdl:message>"
                                   "<wsdl:message name=\"%1Out\"><wsdl:part name=\"parameters\" element=\"tns:%1Response\"/></wsdl:message>")
                        .arg(op.name);
        porttype += QStringLiteral("<wsdl:operation name=\"%1\"><wsdl:input message=\"tns:%1In\"/><wsdl:output message=\"tns:%1Out\"/>"
                                   "</wsdl:operation>")
                        .arg(op.name);
        // The operation name here must equal the one in the port type, as that is how a binding
        // finds its operation.
        binding += QStringLiteral("<wsdl:operation name=\"%1\"><soap:operation soapAction=\"http://tempuri.org/%1\" style=\"document\"/>"
                                  "<wsdl:input><soap:body use=\"literal\"/></wsdl:input><wsdl:output><soap:body use=\"literal\"/>"
                                  "</wsdl:output></wsdl:operation>")
                       .arg(op.name);
    }
    // The markers follow the order of the sections: elements, messages, port type operations,
    // binding operations, address.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
               "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
               "xmlns:s=\"http://www.w3.org/2001/XMLSchema\" xmlns:tns=\"http://tempuri.org/\" targetNamespace=\"http://tempuri.org/\">"
               "<wsdl:types><s:schema elementFormDefault=\"qualified\" targetNamespace=\"http://tempuri.org/\">%1</s:schema></wsdl:types>"
               "%2<wsdl:portType name=\"PT\">%3</wsdl:portType>"
               "<wsdl:binding name=\"B\" type=\"tns:PT\"><soap:binding transport=\"http://schemas.xmlsoap.org/soap/http\"/>%4</wsdl:binding>"
               "<wsdl:service name=\"Provider\"><wsdl:port name=\"ProviderSoap\" binding=\"tns:B\"><soap:address location=\"%5\"/>"
               "</wsdl:port></wsdl:service></wsdl:definitions>")
        .arg(elements, messages, porttype, binding, address)
        .toUtf8();
}

// An answer whose result element holds the elements in order.
inline QByteArray result(const QString &operation, const std::vector<std::pair<QString, QString>> &items)
{
    QString inner;
    // Order and repeated names are kept, so a list can be written as pairs of the same name: for
    // operation List the pairs a, 1 and a, 2 give ListResult with two elements a, holding 1 and 2.
    for (const auto &item : items)
        inner += QStringLiteral("<%1>%2</%1>").arg(item.first, item.second);
    return answer(inner, operation);
}

} // namespace wsdltext
