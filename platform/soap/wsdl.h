#pragma once
// The WSDL reader of the toolkit: a WSDL 1.1 description loaded from an
// address, offering its services, their ports, the ports' operations and the
// operations' parts through enumerations. Imported documents and schemas are
// not fetched: an operation whose parts live in one lists no parts and says
// so in its note.
//
// A document-literal operation is unwrapped: its parts are the children of
// its input element (call index 0 up), its return value the first child of
// its output element (call index -1). An RPC operation's parts are the parts
// of its messages.
#include <QString>

#include <cstddef>
#include <vector>

namespace soap {

struct WsdlPart {
    QString ElementName;
    // The local name of the part's type ("int", "string"), empty for an
    // inline type.
    QString ElementType;
    QString Namespace;
    int CallIndex = 0;
    // The value the caller gave the part; empty while it has none.
    QString Value;
    bool hasValue = false;
};

struct WsdlOperation {
    QString Name;
    QString Documentation;
    QString SoapAction;
    // "document" or "rpc", from the binding.
    QString Style;
    // The element (document) or operation (rpc) the request's body holds,
    // and its namespace.
    QString InputName;
    QString InputNamespace;
    std::vector<WsdlPart> Parts;
    // Why the operation lists no parts, when it needs what was not read.
    QString Note;
};

struct WsdlPort {
    QString Name;
    QString Documentation;
    // The endpoint of the port's soap:address.
    QString Address;
    std::vector<WsdlOperation> Operations;
};

struct WsdlService {
    QString Name;
    QString Documentation;
    std::vector<WsdlPort> Ports;
};

// An enumeration of the toolkit: fetch the next item, find one by name,
// start again from the first. It points into its reader's lists, which stay
// unchanged until the next load.
template <class T> class Enumeration {
public:
    Enumeration() = default;
    explicit Enumeration(std::vector<T> *items) : items_(items) {}

    // The next item, nullptr after the last; fetched is 1 or 0.
    T *Next(int &fetched)
    {
        if (!items_ || position_ >= items_->size()) {
            fetched = 0;
            return nullptr;
        }
        fetched = 1;
        return &(*items_)[position_++];
    }
    // The item of that name (case counts), nullptr when none.
    T *Find(const QString &name) const
    {
        if (!items_)
            return nullptr;
        for (T &item : *items_) {
            if (item.Name == name)
                return &item;
        }
        return nullptr;
    }
    void Reset() { position_ = 0; }
    int Count() const { return items_ ? int(items_->size()) : 0; }

private:
    std::vector<T> *items_ = nullptr;
    std::size_t position_ = 0;
};

class WSDLReader {
public:
    // Loads the description at wsdlurl; the WSML location is not used.
    // Raises a run-time error whose text says why the load failed ("XML
    // Parser failed at linenumber 1" for an answer that is no XML).
    void Load(const QString &wsdlurl, const QString &wsmlurl);
    // Reads a description already fetched; the same errors as Load.
    void LoadText(const QByteArray &text);

    bool LoadOnServer = true;

    Enumeration<WsdlService> GetSoapServices() { return Enumeration<WsdlService>(&services_); }
    const std::vector<WsdlService> &services() const { return services_; }

private:
    std::vector<WsdlService> services_;
};

// The enumerations of the lower levels.
inline Enumeration<WsdlPort> ports(WsdlService &service) { return Enumeration<WsdlPort>(&service.Ports); }
inline Enumeration<WsdlOperation> operations(WsdlPort &port) { return Enumeration<WsdlOperation>(&port.Operations); }
inline Enumeration<WsdlPart> parts(WsdlOperation &operation) { return Enumeration<WsdlPart>(&operation.Parts); }

} // namespace soap
