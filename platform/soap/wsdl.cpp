/*
 * Reads a WSDL 1.1 description into the list of services, with the SOAP ports, operations and
 * parts a caller needs to build requests. Load fetches the document and hands it to LoadText,
 * which first gathers the declarations into Definitions, indexed by local name, and then resolves
 * them from service to port, binding, port type, message and schema element. Resolving has to wait
 * until the gathering is done, because a WSDL document may refer to names declared further on.
 * Failures are raised as runtime errors, and the size bounds are checked while the result grows.
 */
#include "platform/soap/wsdl.h"

#include "platform/runtime/vberror.h"
#include "platform/soap/http.h"
#include "platform/soap/xml.h"

#include <QDomDocument>
#include <QDomElement>

#include <map>

namespace soap {

namespace {

const QString WsdlNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString SoapNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString SchemaNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// The toolkit's number for a description it could not read.
constexpr int WsdlLoadFailed = -2147024809;
// The most operations the ports of a description may offer in all, and
// the most parts those operations may list in all. A port holds its own
// copy of its binding's operations, so a small description of many ports,
// operations and parts multiplies: the bounds keep the work and memory of a
// load in proportion to the document.
constexpr std::size_t MaxOperations = 10000;
constexpr std::size_t MaxParts = 100000;

// Every failure to read the description carries the same number, so only the text tells the causes
// apart.
[[noreturn]] void loadfailed(const QString &why)
{
    runtime::raise(WsdlLoadFailed, QStringLiteral("WSDLReader:") + why);
}

// Turns tns:Add into Add and leaves a name without a colon as it is. References are resolved by
// this local part alone, so two declarations of the same kind that differ only in namespace share
// one entry.
QString localname(const QString &qname)
{
    const int colon = qname.indexOf(QLatin1Char(':'));
    return colon < 0 ? qname : qname.mid(colon + 1);
}

// The children of parent in namespace ns with that local name.
std::vector<QDomElement> children(const QDomElement &parent, const QString &ns, const QString &name)
{
    std::vector<QDomElement> found;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.namespaceURI() == ns && child.localName() == name)
            found.push_back(child);
    }
    return found;
}

// The first match, or a null element. Attributes and children of a null element read as empty,
// which is why callers nest these lookups without checking each step.
QDomElement child(const QDomElement &parent, const QString &ns, const QString &name)
{
    const std::vector<QDomElement> found = children(parent, ns, name);
    return found.empty() ? QDomElement() : found.front();
}

QString documentation(const QDomElement &parent)
{
    return child(parent, WsdlNs, QStringLiteral("documentation")).text().trimmed();
}

// The declaration together with the target namespace of its schema, which the element itself does
// not state. The element is a handle into the parsed document, which LoadText keeps alive for as
// long as the definitions.
struct SchemaElement {
    QDomElement element;
    QString ns;
};

// Document style follows the element, rpc style uses the name and the type.
struct MessagePart {
    QString name;
    QString element;  // local name, when the part names an element
    QString type;     // local name, when it names a type
};

// Input and output are the local names of messages, to be looked up in Definitions; an empty one
// means that the operation has no such message.
struct PortTypeOperation {
    QString documentation;
    QString input;
    QString output;
};

struct BindingOperation {
    QString action;
    QString style;
    // Read by rpc style only; document style takes the namespace from the schema.
    QString bodyns;
};

struct Binding {
    // Stays false for a binding without a SOAP 1.1 binding element, and servicesof then passes
    // over the ports that use it.
    bool soap = false;
    QString porttype;
    // The default WSDL 1.1 lays down for a SOAP binding that states no style.
    QString style = QStringLiteral("document");
    std::map<QString, BindingOperation> operations;
};

// What the description declares, by local name: schemas are read from the
// types section only, never fetched.
struct Definitions {
    QString target;
    // Set by an import in the description or by an import or include in one of its schemas. It
    // only chooses the wording of the note on an operation whose input cannot be resolved.
    bool imports = false;
    std::map<QString, SchemaElement> elements;
    std::map<QString, SchemaElement> complextypes;
    std::map<QString, std::vector<MessagePart>> messages;
    std::map<QString, std::map<QString, PortTypeOperation>> porttypes;
    // The operation names of each port type, in the order of the document.
    std::map<QString, std::vector<QString>> porttypeorder;
    std::map<QString, Binding> bindings;
};

void readschemas(const QDomElement &root, Definitions &defs)
{
    if (!children(root, WsdlNs, QStringLiteral("import")).empty())
        defs.imports = true;
    const QDomElement types = child(root, WsdlNs, QStringLiteral("types"));
    for (const QDomElement &schema : children(types, SchemaNs, QStringLiteral("schema"))) {
        const QString ns = schema.attribute(QStringLiteral("targetNamespace"));
        if (!children(schema, SchemaNs, QStringLiteral("import")).empty()
            || !children(schema, SchemaNs, QStringLiteral("include")).empty())
            defs.imports = true;
        // Only top-level declarations are indexed. A later one of the same name replaces the
        // earlier, across schemas too.
        for (const QDomElement &element : children(schema, SchemaNs, QStringLiteral("element")))
            defs.elements[element.attribute(QStringLiteral("name"))] = {element, ns};
        for (const QDomElement &type : children(schema, SchemaNs, QStringLiteral("complexType")))
            defs.complextypes[type.attribute(QStringLiteral("name"))] = {type, ns};
    }
}

void readmessages(const QDomElement &root, Definitions &defs)
{
    for (const QDomElement &message : children(root, WsdlNs, QStringLiteral("message"))) {
        // Taken by reference, so a message without parts still gets an entry, and a second message
        // of the same name adds its parts to the first.
        std::vector<MessagePart> &parts = defs.messages[message.attribute(QStringLiteral("name"))];
        for (const QDomElement &part : children(message, WsdlNs, QStringLiteral("part")))
            parts.push_back({part.attribute(QStringLiteral("name")), localname(part.attribute(QStringLiteral("element"))),
                             localname(part.attribute(QStringLiteral("type")))});
    }
}

void readporttypes(const QDomElement &root, Definitions &defs)
{
    for (const QDomElement &porttype : children(root, WsdlNs, QStringLiteral("portType"))) {
        const QString name = porttype.attribute(QStringLiteral("name"));
        auto &operations = defs.porttypes[name];
        std::vector<QString> &order = defs.porttypeorder[name];
        for (const QDomElement &operation : children(porttype, WsdlNs, QStringLiteral("operation"))) {
            PortTypeOperation op;
            op.documentation = documentation(operation);
            op.input = localname(child(operation, WsdlNs, QStringLiteral("input")).attribute(QStringLiteral("message")));
            op.output = localname(child(operation, WsdlNs, QStringLiteral("output")).attribute(QStringLiteral("message")));
            const QString opname = operation.attribute(QStringLiteral("name"));
            // A repeated operation name keeps its first place in the order but takes the content
            // of its last declaration. Listing it once keeps operationsof from making it twice.
            if (!operations.count(opname))
                order.push_back(opname);
            operations[opname] = op;
        }
    }
}

void readbindings(const QDomElement &root, Definitions &defs)
{
    for (const QDomElement &element : children(root, WsdlNs, QStringLiteral("binding"))) {
        Binding binding;
        binding.porttype = localname(element.attribute(QStringLiteral("type")));
        const QDomElement soapbinding = child(element, SoapNs, QStringLiteral("binding"));
        binding.soap = !soapbinding.isNull();
        if (binding.soap && soapbinding.hasAttribute(QStringLiteral("style")))
            binding.style = soapbinding.attribute(QStringLiteral("style"));
        for (const QDomElement &operation : children(element, WsdlNs, QStringLiteral("operation"))) {
            const QDomElement soapop = child(operation, SoapNs, QStringLiteral("operation"));
            BindingOperation op;
            op.action = soapop.attribute(QStringLiteral("soapAction"));
            // The style of the operation wins over that of the binding, so one binding may mix rpc
            // and document operations.
            op.style = soapop.attribute(QStringLiteral("style"), binding.style);
            op.bodyns = child(child(operation, WsdlNs, QStringLiteral("input")), SoapNs, QStringLiteral("body"))
                            .attribute(QStringLiteral("namespace"));
            binding.operations[operation.attribute(QStringLiteral("name"))] = op;
        }
        defs.bindings[element.attribute(QStringLiteral("name"))] = binding;
    }
}

// The element declarations of the sequence that an element's type holds,
// inline or named.
std::vector<QDomElement> sequenceof(const SchemaElement &element, const Definitions &defs)
{
    // An inline type is preferred; otherwise the type attribute is looked up among the named
    // types. A simple type such as string is not found there and gives an empty list, so the
    // element contributes no parts.
    QDomElement type = child(element.element, SchemaNs, QStringLiteral("complexType"));
    if (type.isNull()) {
        const auto named = defs.complextypes.find(localname(element.element.attribute(QStringLiteral("type"))));
        if (named == defs.complextypes.end())
            return {};
        type = named->second.element;
    }
    QDomElement sequence = child(type, SchemaNs, QStringLiteral("sequence"));
    if (sequence.isNull())
        sequence = child(type, SchemaNs, QStringLiteral("all"));
    // Only elements directly inside the sequence or all group count; those within a nested group
    // are not listed. A null group gives an empty list.
    return children(sequence, SchemaNs, QStringLiteral("element"));
}

// The index is the position of the argument in a call, counted from 0, or -1 for the part that
// holds the result.
WsdlPart partof(const QDomElement &declaration, const QString &ns, int index)
{
    WsdlPart part;
    part.ElementName = declaration.attribute(QStringLiteral("name"));
    part.ElementType = localname(declaration.attribute(QStringLiteral("type")));
    part.Namespace = ns;
    part.CallIndex = index;
    return part;
}

// The first part of a message that names an element, with the element's
// declaration; false when the message or its element is not declared here.
bool wrapper(const Definitions &defs, const QString &message, SchemaElement &found, QString &name)
{
    const auto parts = defs.messages.find(message);
    if (parts == defs.messages.end() || parts->second.empty())
        return false;
    // Set before the declaration is looked up, so that a caller told false still learns the
    // element's name. Only the first part of the message is considered.
    name = parts->second.front().element;
    const auto element = defs.elements.find(name);
    if (element == defs.elements.end())
        return false;
    found = element->second;
    return true;
}

void documentparts(const PortTypeOperation &source, const Definitions &defs, WsdlOperation &op)
{
    SchemaElement input;
    QString inputname;
    if (!wrapper(defs, source.input, input, inputname)) {
        // Without parts the operation is still offered. The name is kept if the message gave one;
        // if it is empty, writeinput falls back to the name of the operation.
        op.InputName = inputname;
        op.Note = defs.imports ? QStringLiteral("the types of this operation are in an imported schema, which is not read: no parts are listed")
                               : QStringLiteral("the input element of this operation is not declared: no parts are listed");
        return;
    }
    op.InputName = inputname;
    op.InputNamespace = input.ns;
    SchemaElement output;
    QString outputname;
    if (wrapper(defs, source.output, output, outputname)) {
        const std::vector<QDomElement> returned = sequenceof(output, defs);
        // The result goes in front with index -1, and only the first element of the output is
        // listed. An output of sum and an input of a and b give sum -1, a 0, b 1.
        if (!returned.empty())
            op.Parts.push_back(partof(returned.front(), output.ns, -1));
    }
    int index = 0;
    for (const QDomElement &declaration : sequenceof(input, defs))
        op.Parts.push_back(partof(declaration, input.ns, index++));
}

void rpcparts(const PortTypeOperation &source, const Definitions &defs, const BindingOperation &binding,
              WsdlOperation &op)
{
    // The namespace on the SOAP body of the binding's input takes precedence, and the target
    // namespace of the description stands in when there is none.
    const QString ns = binding.bodyns.isEmpty() ? defs.target : binding.bodyns;
    // Relies on operationsof having set the name before this call.
    op.InputName = op.Name;
    op.InputNamespace = ns;
    auto addpart = [&](const MessagePart &message, int index) {
        WsdlPart part;
        part.ElementName = message.name;
        part.ElementType = message.type;
        part.Namespace = ns;
        part.CallIndex = index;
        op.Parts.push_back(part);
    };
    const auto output = defs.messages.find(source.output);
    // A one-way operation has no output message and so gets no result part; its arguments are
    // still numbered from 0.
    if (output != defs.messages.end() && !output->second.empty())
        addpart(output->second.front(), -1);
    const auto input = defs.messages.find(source.input);
    if (input == defs.messages.end())
        return;
    int index = 0;
    for (const MessagePart &message : input->second)
        addpart(message, index++);
}

[[noreturn]] void toolarge(std::size_t bound, const char *what)
{
    loadfailed(QStringLiteral("the description is too large: it offers more than %1 %2").arg(bound).arg(
        QLatin1String(what)));
}

// What the ports listed so far hold in all, against the bounds.
struct Listed {
    std::size_t operations = 0;
    std::size_t parts = 0;

    // Raises as soon as a total passes its bound: 10000 operations are accepted, 10001 are not.
    // The totals are kept across calls, so one Listed has to serve the whole count.
    void add(std::size_t moreoperations, std::size_t moreparts)
    {
        operations += moreoperations;
        parts += moreparts;
        if (operations > MaxOperations)
            toolarge(MaxOperations, "operations");
        if (parts > MaxParts)
            toolarge(MaxParts, "parts");
    }
};

// The operations of a binding, made once however many ports use it.
struct BoundOperations {
    std::vector<WsdlOperation> operations;
    std::size_t parts = 0;
};

// The port type decides which operations exist and in what order; the binding only adds the SOAP
// details. An operation found in the binding alone is not listed, and an unknown port type gives
// an empty result.
BoundOperations operationsof(const Binding &binding, const Definitions &defs)
{
    BoundOperations made;
    const auto porttype = defs.porttypes.find(binding.porttype);
    if (porttype == defs.porttypes.end())
        return made;
    // The binding's own operations count against the bounds as they are
    // made, since a port lists them all.
    Listed own;
    // The lookups with at() cannot fail, because readporttypes fills the order and the operations
    // of a port type together.
    for (const QString &name : defs.porttypeorder.at(binding.porttype)) {
        const PortTypeOperation &source = porttype->second.at(name);
        const auto bound = binding.operations.find(name);
        // An operation the binding does not mention is still offered, with the style of the
        // binding and an empty SOAPAction.
        const BindingOperation bop = bound == binding.operations.end() ? BindingOperation{QString(), binding.style, QString()}
                                                                        : bound->second;
        WsdlOperation op;
        op.Name = name;
        op.Documentation = source.documentation;
        op.SoapAction = bop.action;
        op.Style = bop.style;
        if (op.Style == QLatin1String("rpc"))
            rpcparts(source, defs, bop, op);
        else
            documentparts(source, defs, op);
        // Counted one operation at a time, so that an oversized binding stops here and not after
        // its whole list has been made.
        own.add(1, op.Parts.size());
        made.operations.push_back(op);
    }
    made.parts = own.parts;
    return made;
}

std::vector<WsdlService> servicesof(const QDomElement &root, const Definitions &defs)
{
    std::vector<WsdlService> made;
    // Keyed by binding name, so that ports sharing a binding copy the finished list instead of
    // resolving it again.
    std::map<QString, BoundOperations> bindingoperations;
    Listed listed;
    for (const QDomElement &element : children(root, WsdlNs, QStringLiteral("service"))) {
        WsdlService service;
        service.Name = element.attribute(QStringLiteral("name"));
        service.Documentation = documentation(element);
        for (const QDomElement &portelement : children(element, WsdlNs, QStringLiteral("port"))) {
            const QString bindingname = localname(portelement.attribute(QStringLiteral("binding")));
            const auto binding = defs.bindings.find(bindingname);
            // Only SOAP 1.1 ports are offered: the caller speaks nothing else.
            if (binding == defs.bindings.end() || !binding->second.soap)
                continue;
            auto found = bindingoperations.find(bindingname);
            if (found == bindingoperations.end())
                found = bindingoperations.emplace(bindingname, operationsof(binding->second, defs)).first;
            // Counted before the copy, so that a refused description never
            // holds more than the bounds.
            listed.add(found->second.operations.size(), found->second.parts);
            WsdlPort port;
            port.Name = portelement.attribute(QStringLiteral("name"));
            port.Documentation = documentation(portelement);
            // A port without a SOAP address is kept, with an empty address.
            port.Address = child(portelement, SoapNs, QStringLiteral("address")).attribute(QStringLiteral("location"));
            port.Operations = found->second.operations;
            service.Ports.push_back(port);
        }
        // A service is listed even when none of its ports speaks SOAP 1.1; its port list is then
        // empty.
        made.push_back(service);
    }
    return made;
}

} // namespace

// The second argument is ignored. A failed fetch raises the connector's own number, so a time-out
// can be told from other failures, and it does so before LoadText clears the services of an
// earlier load.
void WSDLReader::Load(const QString &wsdlurl, const QString &)
{
    const HttpReply reply = httpget(wsdlurl);
    if (!reply.ok)
        runtime::raise(int(reply.errornumber), QStringLiteral("WSDLReader:Loading of the WSDL file failed - ") + reply.error);
    LoadText(reply.body);
}

void WSDLReader::LoadText(const QByteArray &text)
{
    // Cleared first and assigned last, so a description that fails to load leaves an empty list,
    // not the previous or a partial one.
    services_.clear();
    QDomDocument doc;
    QString error;
    if (!readxml(text, doc, error))
        loadfailed(error);
    const QDomElement root = doc.documentElement();
    if (root.namespaceURI() != WsdlNs || root.localName() != QLatin1String("definitions"))
        loadfailed(QStringLiteral("the document is not a WSDL 1.1 description"));
    Definitions defs;
    defs.target = root.attribute(QStringLiteral("targetNamespace"));
    // These four readers do not use each other's results, so their order is free, but servicesof
    // needs them all finished.
    readschemas(root, defs);
    readmessages(root, defs);
    readporttypes(root, defs);
    readbindings(root, defs);
    services_ = servicesof(root, defs);
}

} // namespace soap
